// A group travels across a real world map from its real group window, opened
// through the main window: the token moves hexagon by hexagon, the clock runs
// for each crossing into the next day, the tides follow the moons the map
// read, and the calendar event of the new day is shown once.
#include "maps/Form_WorldMap.h"
#include "maps/WorldTestData.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_Group.h"
#include "play/Form_ShowEvent.h"
#include "shell/Form_Orvane.h"
#include "shell/MapOpeners.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class GroupTravelEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        worldtest::writeBase(pf);  // calendar "Default Modern": Frost and Bloom of 30 days, Mon to Sun
        prompts.screen = QSize(1440, 900);
        // Four miles a hexagon: two hours at the pace of the slower member.
        worldtest::writeWorld(pf, "Erdan", 30, 20, {}, "Default Modern", "4");
        // One moon of a 4-day cycle pulling 1, 2, 3 and 4.
        pf.write("Worlds/Erdan/Erdan.003", {"1", "Ashmoon", "0", "4", "0", "1", "2", "2", "4", "3", "6", "4"});
        pf.write("Worlds/Erdan/Events/00000102 - Market Day.evt", {"Stalls in every village square."});
        pf.write("Worlds/Erdan/Weather/Plains.wea", QStringList(20, "1"));  // partly cloudy all year

        Group g = newGroup("Scouts");
        g.WorldName = "Erdan";
        g.WorldColumns = 30;
        g.WorldRows = 20;
        g.X = 3;
        g.Y = 4;
        g.TokenSet = "Tavorin - Red";
        g.TerrainName = "Plains";
        g.CalendarName = "Default Modern";
        g.Weather = "Sunny";
        g.MovementRate = 16;
        for (const auto& [name, rate] : {std::pair<QString, int>{"Aerin", 20}, {"Brom", 16}}) {
            GroupMember m;
            m.Kind = "Character";
            m.Name = name;
            m.Race = "Human";
            m.OnGround = true;
            m.GroundMovement = rate;
            m.MovementRate = rate;
            m.ForcedMovementRate = -1;
            g.Members << m;
        }
        g.Day = 1;
        g.Month = 1;
        g.Year = 0;
        g.Hour = 20;
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1400, 1000);
        frm->Game.LoadedGroups = {g};
        frm->cmbGroupList->addItem("Scouts");
        map = mapopen::openWorldMap(*frm, "Erdan");
        ASSERT_NE(map, nullptr) << prompts.last().toStdString();
        frm->ShowGroup("Scouts");
        const auto windows = frm->childFormsWithPrefix("frmGroup");
        ASSERT_EQ(windows.size(), 1);
        window = dynamic_cast<TfrmGroup*>(windows.first());
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { frm->closeAllChildren(); }

    // Minutes since day 1 of month 1 of year 0 by the window's spins.
    int minutesShown() const
    {
        const ClockTime t = window->clockTime();
        return (((t.Month - 1) * 30 + t.Day - 1) * 24 + t.Hour) * 60 + t.Minute;
    }

    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;
    TfrmWorldMap* map = nullptr;
    TfrmGroup* window = nullptr;
};

TEST_F(GroupTravelEndToEnd, AGroupTravelsSeveralHexagonsWithItsClockRunning)
{
    ASSERT_TRUE(window->CalendarLoaded);
    EXPECT_EQ(window->lblGroupMonthAndDayName->text(), "Frost - Mon");
    EXPECT_EQ(window->edtGroupTideStrength->text(), "1");
    // The map answered with the time to cross one hexagon and the night's visibility.
    const QString estimate = window->edtGroupEstimatedMovementTime->text();
    ASSERT_TRUE(estimate.contains(':')) << estimate.toStdString();
    const int perHexagon = estimate.section(':', 0, 0).toInt() * 60 + estimate.section(':', 1).toInt();
    ASSERT_EQ(estimate, "2:00");
    EXPECT_TRUE(window->lblGroupDayOrNight->text().startsWith("Night - Visibility: ")) << window->lblGroupDayOrNight->text().toStdString();

    int shownEvents = 0;
    prompts.onModal<TfrmShowEvent>([&](TfrmShowEvent* d) {
        ++shownEvents;
        EXPECT_EQ(d->edtCalendarEvent->text(), "Market Day");
        EXPECT_EQ(d->lblCalendarEvent->text(), "0000-01-02");
        QTest::mouseClick(d->btnCalendarEventOK, Qt::LeftButton);
    });

    // South three times, then south-east from an odd column: (3,4) > (3,7) > (4,7).
    const int start = minutesShown();
    const QPoint path[] = {{3, 5}, {3, 6}, {3, 7}, {4, 7}};
    QToolButton* buttons[] = {window->spdGroupDown, window->spdGroupDown, window->spdGroupDown, window->spdGroupDownRight};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        const QPoint from(frm->Game.LoadedGroups[0].X, frm->Game.LoadedGroups[0].Y);
        QTest::mouseClick(buttons[step], Qt::LeftButton);
        const Group& g = frm->Game.LoadedGroups[0];
        EXPECT_EQ(QPoint(g.X, g.Y), path[step]);
        EXPECT_TRUE(map->WorldHexagons.at(g.X, g.Y).Groups.contains("Scouts?"));
        EXPECT_FALSE(map->WorldHexagons.at(from.x(), from.y()).Groups.contains("Scouts?"));
        EXPECT_EQ(minutesShown() - start, perHexagon * (step + 1));
        // The record holds the clock the spins show.
        EXPECT_EQ(groupclock::fromGroup(g), window->clockTime());
    }
    // Past midnight: the second day of Frost, its event shown once, the tide of day 2.
    const ClockTime now = window->clockTime();
    ASSERT_EQ(now.Day, 2) << "a crossing of " << perHexagon << " minutes";
    EXPECT_EQ(window->lblGroupMonthAndDayName->text(), "Frost - Tue");
    EXPECT_EQ(shownEvents, 1);
    EXPECT_EQ(window->edtGroupTideStrength->text(), "2");
    EXPECT_EQ(prompts.unanswered, 0);
    // The window's caption still names the group; the map shows the token where the record says.
    EXPECT_EQ(window->windowTitle(), "GROUP - Scouts");
}

} // namespace
