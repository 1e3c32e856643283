// Objects on the open location map, through its popup menu as a game master
// uses it: the items offered on a square, insert through the chooser, move,
// rotate, switch, layer order and delete, each redrawing the view.
#include "ObjectLibraryData.h"
#include "maps/Form_InsertObject.h"
#include "maps/Form_LocationMap.h"
#include "maps/LocationTestData.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class LocationObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
        loctest::writeTileset(pf);
        pf.write("Data/Tavorin/Tables and Rules/Main/Character and Creature Dimensions.tab",
                 {"0.1", "0.5", "1", "1.5", "3", "6", "9", "12", "20"});
        objtest::addView(pf, "Furniture", "Table", 1, 2, 1);
        objtest::addView(pf, "Furniture", "Table", 5, 1, 2);
        objtest::addView(pf, "Trees", "Oak", 1, 1, 1);
        pf.writeBytes("Objects/Trees/Oak/01/0001.bmp", objtest::pieceBitmap(QColor(0, 90, 0)));
        prompts.screen = QSize(1440, 900);  // 18 x 15 squares in view
        loctest::writeMap(pf, "Square", loctest::makeMap(30, 25));
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1400, 1000);
        frm->show();
        map = new TfrmLocationMap();
        map->AppFolder = frm->Game.AppFolder;
        map->RuleSystem = frm->Game.RuleSystem;
        map->LocationName = "Square";
        map->Game = &frm->Game;
        frm->addChild(map);
        opened = map->PreMDI();
    }

    // Right click over the square (column, row from 0) of the view; the
    // visible commands in menu order.
    QStringList popupOver(int column, int row)
    {
        const QPoint at(column * 40 + 20, row * 40 + 20);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, map->imgLocation->mapToGlobal(at));
        QApplication::sendEvent(map->imgLocation, &e);
        QStringList out;
        for (QAction* a : map->popMapMenu->actions())
            if (a->isVisible() && !a->isSeparator()) out << a->text();
        map->popMapMenu->hide();
        return out;
    }

    // Chooses the item with that caption over the square.
    void command(int column, int row, const QString& caption)
    {
        const QStringList offered = popupOver(column, row);
        ASSERT_TRUE(offered.contains(caption)) << caption.toStdString() << " not in " << offered.join(", ").toStdString();
        for (QAction* a : map->popMapMenu->actions())
            if (a->text() == caption) a->trigger();
    }

    // The chooser as the user works it: the class with the keyboard, the
    // object with the mouse, a view panel, a layer, then Insert.
    void chooseNext(const QString& cls, const QString& object, int view, int layer)
    {
        prompts.onModal<TfrmInsertObject>([=](TfrmInsertObject* d) {
            d->cmbInsertObjectClass->setFocus();
            while (d->cmbInsertObjectClass->currentText() != cls) QTest::keyClick(d->cmbInsertObjectClass, Qt::Key_Down);
            auto* list = d->lstInsertObject;
            const auto found = list->findItems(object, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
            if (view != 1) QTest::mouseClick(d->pnlObjectRotate[size_t(view - 1)], Qt::LeftButton);
            QTest::mouseClick(d->radInsertObject[size_t(layer - 1)], Qt::LeftButton);
            QTest::mouseClick(d->btnInsertObjectInsert, Qt::LeftButton);
        });
    }

    QRgb shown(int column, int row) const
    {
        return map->LocationBackBuffer.pixel(column * 40 + 20, row * 40 + 20) & 0xFFFFFF;
    }
    static QRgb piece(int view, int n) { return objtest::pieceColour(view, n).rgb() & 0xFFFFFF; }
    const Square& at(int column, int row) const { return map->LocationSquares.at(column, row); }

    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;
    TfrmLocationMap* map = nullptr;
    bool opened = false;
};

} // namespace

TEST_F(LocationObjects, PlacedMovedTurnedAndDeletedThroughThePopup)
{
    ASSERT_TRUE(opened);
    const QRgb cobbles = shown(3, 2);
    EXPECT_EQ(popupOver(3, 2), QStringList({"Insert object..."}));

    chooseNext("Furniture", "Table", 1, 1);
    command(3, 2, "Insert object...");
    EXPECT_EQ(at(3, 2).Object1Placement, "1#Furniture\\Table:01|3?2");
    EXPECT_EQ(at(4, 2).Object1Piece, "Furniture\\Table\\01\\0002.bmp");
    EXPECT_EQ(shown(3, 2), piece(1, 1));
    EXPECT_EQ(shown(4, 2), piece(1, 2));
    EXPECT_EQ(popupOver(4, 2),
              QStringList({"Insert object...", "Refresh objects", "Move object 1 up", "Move object 1 down",
                           "Move object 1 left", "Move object 1 right", "Rotate object 1 left",
                           "Rotate object 1 right", "Bring object 1 forward", "Delete object 1"}));

    command(4, 2, "Move object 1 right");
    EXPECT_TRUE(at(3, 2).Object1Placement.isEmpty());
    EXPECT_EQ(at(5, 2).Object1Placement, "1#Furniture\\Table:01|4?2");
    EXPECT_EQ(shown(3, 2), cobbles);
    EXPECT_EQ(shown(5, 2), piece(1, 2));

    command(4, 2, "Rotate object 1 right");
    EXPECT_EQ(at(4, 3).Object1Placement, "1#Furniture\\Table:05|4?2");
    EXPECT_TRUE(at(5, 2).Object1Placement.isEmpty());
    EXPECT_EQ(shown(4, 3), piece(5, 2));

    command(4, 3, "Bring object 1 forward");
    EXPECT_EQ(at(4, 2).Object1Placement, "2#Furniture\\Table:05|4?2");
    EXPECT_TRUE(popupOver(4, 3).contains("Send object 1 back"));

    prompts.yes();
    command(4, 2, "Delete object 1");
    EXPECT_TRUE(at(4, 2).Object1Placement.isEmpty());
    EXPECT_TRUE(at(4, 3).Object1Placement.isEmpty());
    EXPECT_EQ(shown(4, 3), cobbles);
    EXPECT_EQ(prompts.texts("question"), QStringList{"Are you sure that you would like to remove object 1 from the map?"});
    EXPECT_EQ(prompts.unanswered, 0);
    // Nothing is written to any file.
    EXPECT_EQ(pf.read("Locations/Square/Square.001"), locationmapfile::format(loctest::makeMap(30, 25)));
}

TEST_F(LocationObjects, TwoObjectsOnASquareSwitchAndRefusalsLeaveTheViewAlone)
{
    ASSERT_TRUE(opened);
    chooseNext("Trees", "Oak", 1, 2);
    command(0, 0, "Insert object...");
    chooseNext("Furniture", "Table", 1, 1);
    command(0, 0, "Insert object...");
    // The table went into slot 2 over the oak's square and draws after layer 1.
    EXPECT_EQ(at(0, 0).Object2Placement, "1#Furniture\\Table:01|0?0");
    EXPECT_EQ(shown(1, 0), piece(1, 2));
    // Both slots taken: no insert offered there, switch is.
    const QStringList items = popupOver(0, 0);
    EXPECT_FALSE(items.contains("Insert object..."));
    EXPECT_TRUE(items.contains("Switch objects"));

    // The oak (after layer 2) lies over the table (after layer 1).
    const QRgb oak = qRgb(0, 90, 0) & 0xFFFFFF;
    EXPECT_EQ(shown(0, 0), oak);

    command(0, 0, "Switch objects");
    EXPECT_EQ(at(0, 0).Object1Placement, "1#Furniture\\Table:01|0?0");
    EXPECT_EQ(at(1, 0).Object1Placement, "1#Furniture\\Table:01|0?0");
    EXPECT_EQ(at(0, 0).Object2Placement, "2#Trees\\Oak:01|0?0");
    EXPECT_EQ(shown(0, 0), oak);
    // The table brought forward past the oak's layer lies over it; on the
    // same layer slot 2 lies over slot 1.
    command(0, 0, "Bring object 1 forward");
    command(0, 0, "Bring object 1 forward");
    EXPECT_EQ(at(1, 0).Object1Placement, "3#Furniture\\Table:01|0?0");
    EXPECT_EQ(shown(0, 0), piece(1, 1));
    command(1, 0, "Send object 1 back");
    EXPECT_EQ(shown(0, 0), oak);

    // Moving the table up leaves the map: the message, and nothing changes.
    prompts.clear();
    command(1, 0, "Move object 1 up");
    EXPECT_EQ(prompts.texts(), QStringList{"The limits of the map have been reached. Cannot move the object."});
    EXPECT_EQ(at(1, 0).Object1Placement, "2#Furniture\\Table:01|0?0");
    EXPECT_EQ(prompts.unanswered, 0);
}
