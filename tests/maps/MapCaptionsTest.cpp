// The map windows that size themselves by the screen (world map, location
// map, location image viewer, map links monitor) at the smallest screen of
// each size preset: every caption shows whole inside its window and covers
// no other control.
#include "WorldTestData.h"
#include "maps/Form_LocationImage.h"
#include "maps/Form_LocationMap.h"
#include "maps/Form_MapLinksMonitor.h"
#include "maps/Form_WorldMap.h"
#include "maps/LocationTestData.h"
#include "maps/MapWidgets.h"
#include "platform/Picture.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"
#include "shell/MapOpeners.h"
#include "support/CaptionFit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <gtest/gtest.h>

TEST(MapCaptions, EveryCaptionIsWholeInsideItsWindowAtEveryPreset)
{
    ProgramFolder pf;
    worldtest::writeBase(pf);
    worldtest::writeWorld(pf, "Erdan", 60, 40);
    loctest::writeTileset(pf);
    loctest::writeMap(pf, "Town", loctest::makeMap(40, 30, [](int, int, Square& s) { s.TerrainName = "Yard"; }));
    for (int n = 1; n <= 2; ++n) {
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(QColor(n * 60, 0, 0));
        pf.writeBytes(QString("Locations/Town/Locations/Yard_0%1.jpg").arg(n), plat::encodeJpeg(img));
    }
    pf.write("Locations/Town/Locations/Yard_01.loc", {"The yard."});

    // The left edges of each map's option boxes at each preset.
    QMap<QString, QList<int>> lefts;
    auto keepLefts = [&](QWidget* map) {
        for (const char* box : {"chkShowMapPreview", "chkShowTerrainDescription", "chkRandomizeTerrainDescription",
                                "chkGenerateRandomEncounters", "chkShowMemberSize"})
            if (auto* w = map->findChild<QWidget*>(box)) lefts[map->objectName() + "." + box] << w->x();
    };
    const QSize smallestScreens[] = {{1280, 768}, {1440, 900}, {1680, 1050}, {1920, 1200}};
    for (const QSize screen : smallestScreens) {
        const std::string preset = std::to_string(screen.width()) + " x " + std::to_string(screen.height());
        plat::ScriptedPrompts prompts;
        prompts.screen = screen;
        TfrmOrvane frm(pf.root());
        frm.FormShow();
        frm.resize(1900, 1300);
        frm.show();
        auto check = [&](plat::TMdiChild* window) {
            ASSERT_TRUE(window) << preset << ": " << prompts.last().toStdString();
            QCoreApplication::processEvents();
            ASSERT_TRUE(window->isVisible());
            for (const QString& fault : captionfit::faults(window))
                ADD_FAILURE() << window->objectName().toStdString() << " at " << preset << ": "
                              << fault.toStdString();
        };

        TfrmWorldMap* world = mapopen::openWorldMap(frm, "Erdan");
        check(world);
        keepLefts(world);
        TfrmLocationMap* location = mapopen::openLocationMap(frm, "Town", false);
        check(location);
        keepLefts(location);
        // The viewer of the pictures of a square, from the map's popup menu.
        ASSERT_TRUE(location);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, {5, 5}, location->imgLocation->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(location->imgLocation, &menu);
        location->popMapMenu->hide();
        location->cmdEnterLocationImage->trigger();
        check(frm.findChildForm("frmLocationImage"));
        frm.ShowMapLinksMonitor();
        check(frm.findChildForm("frmMapLinksMonitor"));
        for (plat::TMdiChild* c : frm.childForms()) c->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // On the smallest screens the boxes of the map preview and the terrain
    // description stand 150 pixels left of their place, the others 160; on
    // the larger ones they keep their place.
    ASSERT_EQ(lefts.size(), 2 * 4);
    for (auto it = lefts.cbegin(); it != lefts.cend(); ++it) {
        const bool first = it.key().endsWith("chkShowMapPreview") || it.key().endsWith("chkShowTerrainDescription");
        const int place = it.value().at(1);
        EXPECT_EQ(it.value(), QList<int>({place - (first ? 150 : 160), place, place, place})) << it.key().toStdString();
    }
}

TEST(MapStatusPanels, ATextTooWideTakesTheRoomOthersLeaveOrShowsWholeAsItsTooltip)
{
    // The world map's status bar at the smallest screen and at a large one.
    const QStringList texts{"X:64 Y:44", QString("Tot. terr. mod.: -10% \u00B1 weather."),
                            QString("Tot. vis. mod.: 1 \u00B1 weather."), "Tot. random enc.: day 100% - night 100%"};
    struct Case {
        int width;
        bool lastWhole;
    } cases[] = {{630, false}, {1600, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        maps::TStatusPanels bar(4);
        bar.setGeometry(0, 0, c.width, 20);
        bar.setWidths({55, 220, 220, 0});
        for (int i = 0; i < 4; ++i) bar.setText(i, texts.at(i));
        bar.show();
        int x = 0;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            QLabel* panel = bar.panel(i);
            EXPECT_EQ(bar.text(i), texts.at(i));
            EXPECT_EQ(panel->x(), x);
            x += panel->width();
            const int room = panel->contentsRect().width();
            if (i < 3 || c.lastWhole) {
                // Whole: its text, and room for it.
                EXPECT_EQ(panel->text(), texts.at(i));
                EXPECT_LE(panel->fontMetrics().horizontalAdvance(texts.at(i)), room);
                EXPECT_EQ(panel->toolTip(), "");
            } else {
                // Cut: it says so, and its tooltip holds it whole.
                EXPECT_TRUE(panel->text().endsWith(QChar(0x2026))) << panel->text().toStdString();
                EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), room);
                EXPECT_EQ(panel->toolTip(), texts.at(i));
            }
        }
        EXPECT_EQ(x, c.width);
        // Where every text fits, the panels keep their given widths.
        if (c.lastWhole) {
            bar.setText(0, "X:9 Y:3");
            EXPECT_EQ(bar.panel(0)->width(), 55);
            EXPECT_EQ(bar.panel(1)->width(), 220);
        }
        // Cleared, the panels stand at their given widths again.
        bar.clearTexts();
        EXPECT_EQ(bar.panel(0)->width(), 55);
        EXPECT_EQ(bar.panel(3)->text(), "");
        EXPECT_EQ(bar.panel(3)->toolTip(), "");
    }
}
