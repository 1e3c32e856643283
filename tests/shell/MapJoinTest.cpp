// The real group window and the real world map joined through the main
// window: each finds the other, and what one does reaches the other.
#include "maps/Form_WorldMap.h"
#include "maps/WorldTestData.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_Group.h"
#include "play/GroupWindowHost.h"
#include "play/WorldMapView.h"
#include "shell/Form_Orvane.h"
#include "shell/MapGroupWindows.h"
#include "shell/MapOpeners.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using plat::ScriptedPrompts;

namespace {

// Builds a group placed on the 30 by 20 world Erdan at column x, row y; the size matches the world
// written in SetUp.
Group onErdan(const QString& name, int x, int y)
{
    Group g = newGroup(name);
    g.WorldName = "Erdan";
    g.WorldColumns = 30;
    g.WorldRows = 20;
    g.X = x;
    g.Y = y;
    g.TokenSet = "Tavorin - Red";
    g.TerrainName = "Plains";
    g.CalendarName = "Default Modern";
    g.MovementRate = 12;
    return g;
}

class MapJoin : public ::testing::Test {
protected:
    // The world files exist before the frame is built, and the groups are loaded before the map is
    // opened, since later tests find the Scouts token in hexagon (3,4).
    void SetUp() override
    {
        worldtest::writeBase(pf);
        prompts.screen = QSize(1440, 900);
        worldtest::writeWorld(pf, "Erdan", 30, 20);
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1400, 1000);
        frm->Game.LoadedGroups = {onErdan("Scouts", 3, 4), onErdan("Pickets", 8, 2)};
        frm->cmbGroupList->addItem("Scouts");
        frm->cmbGroupList->addItem("Pickets");
        map = mapopen::openWorldMap(*frm, "Erdan");
        // On failure, the last prompt shown explains why the map did not open.
        ASSERT_NE(map, nullptr) << prompts.last().toStdString();
    }
    // Children are closed before the fixture's members are destroyed.
    void TearDown() override { frm->closeAllChildren(); }

    // Returns the group window only when exactly one is open, so a duplicate window makes the
    // caller's ASSERT fail.
    TfrmGroup* groupWindow() const
    {
        const auto windows = frm->childFormsWithPrefix("frmGroup");
        return windows.size() == 1 ? dynamic_cast<TfrmGroup*>(windows.first()) : nullptr;
    }

    ProgramFolder pf;
    ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;
    TfrmWorldMap* map = nullptr;
};

TEST_F(MapJoin, EachSideFindsTheOther)
{
    frm->ShowGroup("Pickets");
    TfrmGroup* window = groupWindow();
    ASSERT_NE(window, nullptr);

    // The map finds the group window by its caption and knows its group.
    maps::GroupWindowsView* windows = ShellGroupWindows::of(*frm);
    ASSERT_EQ(windows->openGroupWindows().size(), 1);
    maps::GroupWindowView* seen = windows->findByCaption("GROUP - Pickets");
    ASSERT_NE(seen, nullptr);
    // Index 1 is Pickets, the second entry in Game.LoadedGroups.
    EXPECT_EQ(seen->GroupIndex(), 1);
    EXPECT_EQ(windows->findByCaption("GROUP - Scouts"), nullptr);
    // Caption matching is case-sensitive.
    EXPECT_EQ(windows->findByCaption("GROUP - pickets"), nullptr);
    // The same view each time: one adapter per window.
    EXPECT_EQ(windows->findByCaption("GROUP - Pickets"), seen);

    // The group window finds its world's map.
    WorldMapView* world = window->groupWorldMap();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->WorldName(), "Erdan");
    EXPECT_EQ(window->Host->worldMaps().size(), 1);
}

TEST_F(MapJoin, WhatTheMapWritesReachesTheGroupWindowsControls)
{
    frm->ShowGroup("Scouts");
    TfrmGroup* window = groupWindow();
    ASSERT_NE(window, nullptr);
    maps::GroupWindowView* seen = ShellGroupWindows::of(*frm)->findByCaption("GROUP - Scouts");
    ASSERT_NE(seen, nullptr);

    // Controls are addressed by object name, and the text written can be read back through the
    // view.
    seen->setControlText("edtGroupEstimatedMovementTime", "2:30");
    EXPECT_EQ(window->edtGroupEstimatedMovementTime->text(), "2:30");
    EXPECT_EQ(seen->controlText("edtGroupEstimatedMovementTime"), "2:30");
    seen->setControlText("lblGroupDayOrNight", "Night");
    EXPECT_EQ(window->lblGroupDayOrNight->text(), "Night");

    // One call disables several controls; a later call re-enables only the ones it names.
    seen->setControlsEnabled({"spdGroupUp", "spdGroupDown"}, false);
    EXPECT_FALSE(window->spdGroupUp->isEnabled());
    EXPECT_FALSE(window->spdGroupDown->isEnabled());
    seen->setControlsEnabled({"spdGroupUp"}, true);
    EXPECT_TRUE(window->spdGroupUp->isEnabled());

    // Pressing a medium button down sets its state without running its handler.
    window->spdGroupOnWater->setChecked(false);
    // The button is unchecked first so the check shows pressDown itself set it.
    seen->pressDown("spdGroupOnWater");
    EXPECT_TRUE(window->spdGroupOnWater->isChecked());

    seen->setCalendarBox("Calendar 'Default Modern' and weather", "Default Modern");
    EXPECT_EQ(window->grpGroupCalendarAndWeather->title(), "Calendar 'Default Modern' and weather");
}

TEST_F(MapJoin, RenamingTheGroupRenamesItsTokenOnTheMap)
{
    frm->ShowGroup("Scouts");
    TfrmGroup* window = groupWindow();
    ASSERT_NE(window, nullptr);
    // Token names are stored in the hexagon's Groups list in the form used here.
    ASSERT_TRUE(map->WorldHexagons.at(3, 4).Groups.contains("Scouts?"));
    // The typed text answers the rename prompt raised by the button click.
    prompts.type("Rangers");
    QTest::mouseClick(window->spdRenameGroup, Qt::LeftButton);
    EXPECT_EQ(window->windowTitle(), "GROUP - Rangers");
    EXPECT_TRUE(map->WorldHexagons.at(3, 4).Groups.contains("Rangers?"));
    EXPECT_FALSE(map->WorldHexagons.at(3, 4).Groups.contains("Scouts?"));
    // After the rename, the view is found under the new caption.
    EXPECT_NE(ShellGroupWindows::of(*frm)->findByCaption("GROUP - Rangers"), nullptr);
}

TEST_F(MapJoin, AMoveThroughTheGroupWindowsViewMovesTheToken)
{
    frm->ShowGroup("Scouts");
    TfrmGroup* window = groupWindow();
    ASSERT_NE(window, nullptr);
    WorldMapView* world = window->groupWorldMap();
    ASSERT_NE(world, nullptr);
    Group& g = frm->Game.LoadedGroups[0];
    // The group's X is changed to 4 first; the call with index 0 and (3,4) then moves the token
    // from hexagon (3,4) to (4,4).
    g.X = 4;
    EXPECT_TRUE(world->DoMapMovement(0, 3, 4));
    EXPECT_FALSE(map->WorldHexagons.at(3, 4).Groups.contains("Scouts?"));
    EXPECT_TRUE(map->WorldHexagons.at(4, 4).Groups.contains("Scouts?"));
}

TEST_F(MapJoin, TheGroupWindowOpensItsWorldMapWhenNoneIsOpen)
{
    map->Close();
    // Flushing the deferred deletion leaves no world map open before the group window asks for
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frm->childFormsWithPrefix("frmWorldMap").isEmpty());
    frm->ShowGroup("Scouts");
    TfrmGroup* window = groupWindow();
    ASSERT_NE(window, nullptr);
    WorldMapView* opened = window->Host->openWorldMap("Erdan");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->WorldName(), "Erdan");
    EXPECT_EQ(frm->childFormsWithPrefix("frmWorldMap").size(), 1);
}

} // namespace
