// INSERT OBJECT driven as a user does: a class picked with the keyboard,
// objects clicked in the list, view panels clicked, zoom buttons and the
// layer radios, then Insert or Cancel.
#include "maps/Form_InsertObject.h"
#include "ObjectLibraryData.h"
#include "platform/ScriptedPrompts.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh program folder holding a small object library, a prompts recorder and one
// insert-object dialog that is shown, driven and checked through its widgets and public fields.
class InsertObjectDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests below read back this library. Bench has view 01 (3 across, 1 down, piece 2
        // left out) and view 05 (1 across, 3 down). Armchair is one square, Long wall is 4 x 1 in
        // view 01 and 1 x 4 in view 05, and Oak is 2 x 2.
        objtest::addView(pf, "Furniture", "Bench", 1, 3, 1, {2});
        objtest::addView(pf, "Furniture", "Bench", 5, 1, 3);
        objtest::addView(pf, "Furniture", "Armchair", 1, 1, 1);
        objtest::addView(pf, "Walls", "Long wall", 1, 4, 1);
        objtest::addView(pf, "Walls", "Long wall", 5, 1, 4);
        objtest::addView(pf, "Walls", "Broken arch", 5, 2, 1);  // no view 01
        objtest::addView(pf, "trees", "Oak", 1, 2, 2);
        // Drawn in place of any piece the library lacks; its colour (1, 2, 3) is what the preview
        // check for Bench's piece 2 looks for.
        pf.writeBytes("Graphics/NoData.bmp", objtest::pieceBitmap(QColor(1, 2, 3)));
        const QString set = "Tilesets - Locations/Tavorin 2.x/";
        // One picture per layer for the four layer radios; a test deletes the layer 3 one to show
        // the dialog copes without it.
        pf.writeBytes(set + "Layer1/0001_1.bmp", objtest::pieceBitmap(Qt::green));
        pf.writeBytes(set + "Layer2/0001.bmp", objtest::pieceBitmap(Qt::gray));
        pf.writeBytes(set + "Layer3/0001.bmp", objtest::pieceBitmap(Qt::darkYellow));
        pf.writeBytes(set + "Layer4/0001.bmp", objtest::pieceBitmap(Qt::darkRed));
        dlg.AppFolder = pf.root();
        // The free space, in squares, that the chosen view must fit into. 10 x 10 takes every
        // object here, and the size test lowers it.
        dlg.SpaceColumns = 10;
        dlg.SpaceRows = 10;
    }

    void show()
    {
        dlg.show();
        // Lets the show handling and layout run before a test reads widget state.
        QApplication::processEvents();
    }

    // The class combo with the keyboard: Up or Down until the class is current.
    void pickClass(const QString& cls)
    {
        plat::TComboBox* combo = dlg.cmbInsertObjectClass;
        combo->setFocus();
        const int target = combo->findText(cls);
        ASSERT_GE(target, 0) << cls.toStdString();
        // At most ten key presses, so a class the keys never reach ends the loop and the assert
        // below reports it instead of hanging.
        for (int i = 0; i < 10 && combo->currentIndex() != target; ++i)
            QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(dlg.cmbInsertObjectClass->currentText(), cls);
    }

    void clickObject(const QString& object)
    {
        plat::TListBox* list = dlg.lstInsertObject;
        const auto found = list->findItems(object, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << object.toStdString();
        // Scrolling first keeps the item's rectangle inside the viewport, so the click lands on
        // it.
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }

    // Panels are numbered 1 to 16 like the views, while the array counts from 0.
    QLabel* panel(int view) const { return dlg.pnlObjectRotate[size_t(view - 1)]; }
    void clickPanel(int view) { QTest::mouseClick(panel(view), Qt::LeftButton); }
    QColor panelColour(int view) const { return panel(view)->palette().color(QPalette::Window); }
    QImage preview() const { return dlg.imgObjectPreview->pixmap().toImage(); }

    // Members are built in this order and destroyed in reverse, so the dialog goes before the
    // prompts recorder and the folder it reads from.
    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    TfrmInsertObject dlg;
};

} // namespace

TEST_F(InsertObjectDialog, EachShowingStartsAfresh)
{
    show();
    EXPECT_EQ(dlg.windowTitle(), "INSERT OBJECT");
    // Classes come sorted without regard to letter case, so trees sits between Furniture and
    // Walls.
    EXPECT_EQ(dlg.cmbInsertObjectClass->Items(), QStringList({"Furniture", "trees", "Walls"}));
    EXPECT_EQ(dlg.cmbInsertObjectClass->currentText(), "");
    EXPECT_EQ(dlg.lstInsertObject->count(), 0);
    for (int v = 1; v <= 16; ++v) {
        EXPECT_FALSE(panel(v)->isEnabled()) << v;
        // Before any object is chosen, all panels are disabled, with the first green and the rest
        // red. Once an object is chosen, its missing views take the button colour instead.
        EXPECT_EQ(panelColour(v), v == 1 ? QColor(0, 255, 0) : QColor(255, 0, 0)) << v;
    }
    EXPECT_EQ(panel(1)->text(), "0°");
    EXPECT_EQ(panel(5)->text(), "90°");
    EXPECT_EQ(panel(16)->text(), "330°");
    // 0° at the top, 90° at the right, 270° at the left.
    EXPECT_LT(panel(1)->y(), panel(5)->y());
    EXPECT_GT(panel(5)->x(), panel(1)->x());
    EXPECT_LT(panel(13)->x(), panel(1)->x());
    EXPECT_TRUE(dlg.lblInsertObjectHorizontalValue->isHidden());
    EXPECT_TRUE(dlg.imgObjectPreview->isHidden());
    EXPECT_FALSE(dlg.btnInsertObjectInsert->isEnabled());
    EXPECT_TRUE(dlg.radInsertObject[0]->isChecked());
    EXPECT_FALSE(dlg.imgInsertObjectLayer[3]->pixmap().isNull());

    // Insert with after layer 3, then show again: back to layer 1.
    pickClass("Furniture");
    clickObject("Armchair");
    // The radios count from 0 while AfterLayer counts from 1: the third radio gives 3.
    QTest::mouseClick(dlg.radInsertObject[2], Qt::LeftButton);
    QTest::mouseClick(dlg.btnInsertObjectInsert, Qt::LeftButton);
    EXPECT_EQ(dlg.AfterLayer, 3);
    EXPECT_FALSE(dlg.isVisible());
    // A second showing clears the earlier choice, so Insert is disabled again and a click on it
    // leaves the dialog open.
    show();
    EXPECT_TRUE(dlg.radInsertObject[0]->isChecked());
    EXPECT_FALSE(dlg.btnInsertObjectInsert->isEnabled());
    EXPECT_EQ(dlg.SelectedObject, "");
    QTest::mouseClick(dlg.btnInsertObjectInsert, Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(InsertObjectDialog, ChoosingAClassHighlightsItsFirstObjectWithoutLoadingIt)
{
    show();
    pickClass("Furniture");
    EXPECT_EQ(dlg.lstInsertObject->Items(), QStringList({"Armchair", "Bench"}));
    EXPECT_EQ(dlg.lstInsertObject->currentRow(), 0);
    // Choosing a class fills the list and highlights row 0, yet nothing is chosen until the list
    // is moved or clicked, so Insert stays off.
    EXPECT_EQ(dlg.SelectedObject, "");
    EXPECT_FALSE(dlg.btnInsertObjectInsert->isEnabled());
    EXPECT_TRUE(dlg.imgObjectPreview->isHidden());
    // Moving in the list with the keyboard chooses.
    dlg.lstInsertObject->setFocus();
    QTest::keyClick(dlg.lstInsertObject, Qt::Key_Down);
    EXPECT_EQ(dlg.SelectedObject, "Bench");
    EXPECT_TRUE(dlg.btnInsertObjectInsert->isEnabled());
    // Another class: Insert off again until an object is clicked.
    pickClass("trees");
    EXPECT_FALSE(dlg.btnInsertObjectInsert->isEnabled());
    EXPECT_TRUE(dlg.imgObjectPreview->isHidden());
    clickObject("Oak");
    EXPECT_EQ(dlg.choice().Class, "trees");
    EXPECT_EQ(dlg.choice().Object, "Oak");
}

TEST_F(InsertObjectDialog, AnObjectShowsItsExistingViewsAndItsPieces)
{
    show();
    pickClass("Furniture");
    clickObject("Bench");
    EXPECT_EQ(dlg.SelectedObject, "Bench");
    EXPECT_EQ(dlg.SelectedRotation, "01");
    for (int v = 1; v <= 16; ++v) {
        const bool exists = v == 1 || v == 5;
        EXPECT_EQ(panel(v)->isEnabled(), exists) << v;
        EXPECT_EQ(panelColour(v), exists ? QColor(0, 255, 0) : dlg.palette().color(QPalette::Button)) << v;
    }
    EXPECT_EQ(dlg.lblInsertObjectHorizontalValue->text(), "3");
    EXPECT_EQ(dlg.lblInsertObjectVerticalValue->text(), "1");
    EXPECT_TRUE(dlg.lblInsertObjectHorizontalValue->isVisible());
    const QImage img = preview();
    // Three 40-pixel pieces in one row give 120 x 40, so x = 10, 50 and 110 fall in pieces 1, 2
    // and 3.
    ASSERT_EQ(img.size(), QSize(120, 40));
    EXPECT_EQ(img.pixel(10, 10), objtest::pieceColour(1, 1).rgb());
    // Piece 2 is missing: the no-data picture stands in for it.
    EXPECT_EQ(QColor(img.pixel(50, 10)), QColor(1, 2, 3));
    EXPECT_EQ(img.pixel(110, 30), objtest::pieceColour(1, 3).rgb());
    EXPECT_EQ(dlg.PreviewWidth, 120);

    // The 90° view: its own size, the panels keep their colours.
    clickPanel(5);
    EXPECT_EQ(dlg.SelectedRotation, "05");
    EXPECT_EQ(dlg.lblInsertObjectHorizontalValue->text(), "1");
    EXPECT_EQ(dlg.lblInsertObjectVerticalValue->text(), "3");
    // View 05 is 1 across and 3 down, giving 40 x 120; y = 100 lies in the third piece, which
    // starts at 80.
    EXPECT_EQ(preview().size(), QSize(40, 120));
    EXPECT_EQ(preview().pixel(20, 100), objtest::pieceColour(5, 3).rgb());
    EXPECT_EQ(panelColour(5), QColor(0, 255, 0));
    // A disabled panel does nothing.
    clickPanel(9);
    EXPECT_EQ(dlg.SelectedRotation, "05");
    // After another class is picked the panels still turn the chosen bench.
    pickClass("Walls");
    // The panels act on the chosen object, not on the class in the combo, so panel 1 turns Bench
    // back to 01 without any prompt.
    clickPanel(1);
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(dlg.SelectedObject, "Bench");
    EXPECT_EQ(dlg.SelectedRotation, "01");
    EXPECT_EQ(preview().size(), QSize(120, 40));
}

TEST_F(InsertObjectDialog, ZoomStretchesThePreviewAndNormalSizeBringsItBack)
{
    show();
    pickClass("trees");
    clickObject("Oak");
    ASSERT_EQ(dlg.PreviewWidth, 80);
    QTest::mouseClick(dlg.spdObjectZoomIn, Qt::LeftButton);
    QTest::mouseClick(dlg.spdObjectZoomIn, Qt::LeftButton);
    EXPECT_EQ(dlg.lblObjectZoom02->text(), "120");
    // Two zoom-ins from 100 give 120, so each step is 10, and the preview is scaled to 120% of 80
    // pixels, which is 96.
    EXPECT_EQ(dlg.imgObjectPreview->width(), 120 * 80 / 100);
    EXPECT_TRUE(dlg.imgObjectPreview->hasScaledContents());
    QTest::mouseClick(dlg.spdObjectNormalSize, Qt::LeftButton);
    EXPECT_EQ(dlg.lblObjectZoom02->text(), "100");
    EXPECT_EQ(dlg.imgObjectPreview->size(), QSize(80, 80));
    EXPECT_FALSE(dlg.imgObjectPreview->hasScaledContents());
    // Zoom out goes down to a tenth and no further.
    for (int i = 0; i < 12; ++i) QTest::mouseClick(dlg.spdObjectZoomOut, Qt::LeftButton);
    // Twelve steps down from 100 would reach -20, but the zoom stops at 10, and 10% of 80 is 8.
    EXPECT_EQ(dlg.lblObjectZoom02->text(), "10");
    EXPECT_EQ(dlg.imgObjectPreview->size(), QSize(8, 8));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(InsertObjectDialog, InsertRefusesAViewTooBigForTheRoom)
{
    // In a 3 x 4 space, Long wall's view 01 is 4 across and too wide, while its view 05 is 1 x 4
    // and fits.
    dlg.SpaceColumns = 3;
    dlg.SpaceRows = 4;
    show();
    pickClass("Walls");
    clickObject("Long wall");
    QTest::mouseClick(dlg.btnInsertObjectInsert, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"The object is too big to fit in the selected position."});
    EXPECT_EQ(prompts.titles(), QStringList{"WARNING"});
    // The warning keeps the dialog open, so another view or layer can still be chosen.
    EXPECT_TRUE(dlg.isVisible());
    // The 90° view is one square wide and four high: it fits.
    clickPanel(5);
    // The second radio gives AfterLayer 2, which the choice carries along with the view's width
    // and height.
    QTest::mouseClick(dlg.radInsertObject[1], Qt::LeftButton);
    QTest::mouseClick(dlg.btnInsertObjectInsert, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    const mapobj::InsertChoice c = dlg.choice();
    EXPECT_EQ(c.Class, "Walls");
    EXPECT_EQ(c.Object, "Long wall");
    EXPECT_EQ(c.View, "05");
    EXPECT_EQ(c.Width, 1);
    EXPECT_EQ(c.Height, 4);
    EXPECT_EQ(c.AfterLayer, 2);
    // Too many rows is refused as well.
    dlg.SpaceRows = 3;
    show();
    pickClass("Walls");
    clickObject("Long wall");
    clickPanel(5);
    // Cleared so the check below sees only the prompt raised by this Insert.
    prompts.clear();
    QTest::mouseClick(dlg.btnInsertObjectInsert, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"The object is too big to fit in the selected position."});
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(InsertObjectDialog, CancelLeavesNoChoice)
{
    show();
    pickClass("Furniture");
    clickObject("Armchair");
    QTest::mouseClick(dlg.btnInsertObjectCancel, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.SelectedObject, "");
    EXPECT_EQ(dlg.SelectedRotation, "");
    // Escape is Cancel.
    show();
    pickClass("Furniture");
    clickObject("Armchair");
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.SelectedObject, "");
}

TEST_F(InsertObjectDialog, AnUnreadableViewKeepsTheChoiceBefore)
{
    show();
    pickClass("Furniture");
    clickObject("Bench");
    const QImage before = preview();
    pickClass("Walls");
    // Broken arch has only view 05, so reading its view 01 fails. The message names the format
    // file, with backslashes, and the line.
    clickObject("Broken arch");
    // The error box of the failed read names the file and the line; the
    // choice is still the bench.
    EXPECT_EQ(prompts.texts("error"),
              QStringList{"'' is not a valid integer value (Objects\\Walls\\Broken arch\\01\\ObjFormat.fmt, line 1)."});
    EXPECT_EQ(dlg.SelectedObject, "Bench");
    EXPECT_EQ(dlg.SelectedRotation, "01");
    EXPECT_EQ(preview(), before);
    // Insert stays off because another class was picked, even though the bench is still chosen.
    EXPECT_FALSE(dlg.btnInsertObjectInsert->isEnabled());
    // A view panel whose format file has become unreadable keeps the view
    // shown before.
    pickClass("Furniture");
    clickObject("Bench");
    clickPanel(5);
    // Two empty lines make the first line of Bench's view 05 unreadable. Panel 1 is clicked first,
    // so the rotation is 01 before the failing click on panel 5, which must keep it.
    pf.write("Objects/Furniture/Bench/05/ObjFormat.fmt", {"", ""});
    prompts.clear();
    clickPanel(1);
    clickPanel(5);
    EXPECT_EQ(prompts.texts("error"),
              QStringList{"'' is not a valid integer value (Objects\\Furniture\\Bench\\05\\ObjFormat.fmt, line 1)."});
    EXPECT_EQ(dlg.SelectedRotation, "01");
    EXPECT_EQ(dlg.lblInsertObjectHorizontalValue->text(), "3");
}

TEST_F(InsertObjectDialog, AMissingLayerPictureLeavesTheDialogUsable)
{
    // A missing layer picture raises no prompt and leaves that layer's image empty, and Insert
    // still turns on once an object is chosen.
    ASSERT_TRUE(QFile::remove(pf.file("Tilesets - Locations/Tavorin 2.x/Layer3/0001.bmp")));
    show();
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_TRUE(dlg.imgInsertObjectLayer[2]->pixmap().isNull());
    EXPECT_FALSE(dlg.btnInsertObjectInsert->isEnabled());
    pickClass("Furniture");
    clickObject("Armchair");
    EXPECT_TRUE(dlg.btnInsertObjectInsert->isEnabled());
}

TEST_F(InsertObjectDialog, TheInsertCommandPlacesWhatTheChooserReturns)
{
    QWidget main;
    mapobj::SlotGrid grid(6, 5);
    const mapobj::ObjectLibrary lib(pf.root());
    prompts.onModal<TfrmInsertObject>([](TfrmInsertObject* d) {
        // From (3, 3) in a 6 x 5 grid the chooser is asked for 3 columns and 2 rows, that is 6 - 3
        // and 5 - 3.
        EXPECT_EQ(d->SpaceColumns, 3);
        EXPECT_EQ(d->SpaceRows, 2);
        d->cmbInsertObjectClass->setFocus();
        // One Down from no class current reaches the first class, Furniture.
        QTest::keyClick(d->cmbInsertObjectClass, Qt::Key_Down);
        ASSERT_EQ(d->cmbInsertObjectClass->currentText(), "Furniture");
        auto* list = d->lstInsertObject;
        // Row 1 is Bench, after Armchair; the fourth radio puts it after layer 4.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QTest::mouseClick(d->radInsertObject[3], Qt::LeftButton);
        QTest::mouseClick(d->btnInsertObjectInsert, Qt::LeftButton);
    });
    const auto choose = [&](int columns, int rows) {
        return TfrmInsertObject::choose(&main, pf.root(), columns, rows);
    };
    EXPECT_TRUE(mapobj::insertObject(grid, lib, {3, 3}, choose));
    // Bench's view 01 runs from (3, 3) to (5, 3). The placement string carries the 4 from the
    // radio, the class, object and view, and 3?3 from the insert point. Slot (4, 3) gets no piece
    // because piece 2 is missing, while slot (5, 3) takes piece 3.
    EXPECT_EQ(grid.slot(5, 3, 1).Placement, "4#Furniture\\Bench:01|3?3");
    EXPECT_EQ(grid.slot(4, 3, 1).Piece, "");
    EXPECT_EQ(grid.slot(5, 3, 1).Piece, "Furniture\\Bench\\01\\0003.bmp");

    // Cancelled: nothing placed.
    prompts.onModal<TfrmInsertObject>([](TfrmInsertObject* d) {
        // The dialog shown again starts afresh. Cancel makes insertObject return false and leaves
        // slot (0, 0) empty.
        QTest::keyClick(d->cmbInsertObjectClass, Qt::Key_Down);
        QTest::mouseClick(d->btnInsertObjectCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(mapobj::insertObject(grid, lib, {0, 0}, choose));
    EXPECT_TRUE(grid.slot(0, 0, 1).empty());
    EXPECT_EQ(prompts.unanswered, 0);
}
