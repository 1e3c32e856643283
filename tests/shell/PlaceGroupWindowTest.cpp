// "Place group..." on the real world map with the group's real window open:
// the window is ready for the calendar's moon and tides at once.
#include "maps/Form_PlaceGroup.h"
#include "maps/Form_WorldMap.h"
#include "maps/HexGeometry.h"
#include "maps/WorldTestData.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_Group.h"
#include "play/Form_GroupMoonPhases.h"
#include "shell/Form_Orvane.h"
#include "shell/MapOpeners.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using plat::ScriptedPrompts;

TEST(PlaceGroupWindow, MoonPhasesAndTideAreReadyAsSoonAsTheGroupIsPlaced)
{
    ProgramFolder pf;
    ScriptedPrompts prompts;
    prompts.screen = QSize(1440, 900);
    worldtest::writeBase(pf);
    worldtest::writeWorld(pf, "Erdan", 30, 20);
    // One moon of two days: 3 on the first, 5 on the second.
    pf.write("Worlds/Erdan/Erdan.003", {"1", "Selva", "0", "2", "0", "3", "4", "5"});
    auto frm = std::make_unique<TfrmOrvane>(pf.root());
    frm->FormShow();
    frm->resize(1400, 1000);
    Group drifters = newGroup("Drifters");
    drifters.MovementRate = 12;
    frm->Game.LoadedGroups = {drifters};
    frm->cmbGroupList->addItem("Drifters");
    TfrmWorldMap* map = mapopen::openWorldMap(*frm, "Erdan");
    ASSERT_NE(map, nullptr) << prompts.last().toStdString();

    // The group stands nowhere yet: its window has no calendar.
    frm->ShowGroup("Drifters");
    const auto windows = frm->childFormsWithPrefix("frmGroup");
    ASSERT_EQ(windows.size(), 1);
    auto* window = dynamic_cast<TfrmGroup*>(windows.first());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->btnGroupMoonPhases->isEnabled());
    EXPECT_FALSE(window->edtGroupTideStrength->isEnabled());

    // A right click on a hexagon, "Place group...", the group and OK.
    prompts.onModal<TfrmPlaceGroup>([&](TfrmPlaceGroup* d) {
        const int row = d->lstPlaceGroupGroups->indexOf("Drifters");
        ASSERT_GE(row, 0);
        QTest::mouseClick(d->lstPlaceGroupGroups->viewport(), Qt::LeftButton, {},
                          d->lstPlaceGroupGroups->visualItemRect(d->lstPlaceGroupGroups->item(row)).center());
        d->btnPlaceGroupOK->click();
    });
    const QPoint at = hexgeo::hexagonOrigin(6, 4, 1, 1) + QPoint(20, 20);
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, map->imgWorld->mapToGlobal(at));
    QApplication::sendEvent(map->imgWorld, &right);
    ASSERT_TRUE(map->cmdPlaceGroup->isVisible());
    map->popMapMenu->hide();
    map->cmdPlaceGroup->trigger();
    ASSERT_EQ(frm->Game.LoadedGroups.at(0).WorldName, "Erdan");

    // The same window, without reopening it.
    ASSERT_EQ(frm->childFormsWithPrefix("frmGroup").value(0), window);
    EXPECT_TRUE(window->CalendarLoaded);
    EXPECT_TRUE(window->btnGroupMoonPhases->isEnabled());
    EXPECT_TRUE(window->edtGroupTideStrength->isEnabled());
    EXPECT_EQ(window->edtGroupTideStrength->text(), "3");
    bool phases = false;
    prompts.onModal<TfrmGroupMoonPhases>([&](TfrmGroupMoonPhases* d) {
        phases = true;
        d->btnGroupMoonPhasesOK->click();
    });
    QTest::mouseClick(window->btnGroupMoonPhases, Qt::LeftButton);
    EXPECT_TRUE(phases);
    frm->closeAllChildren();
}
