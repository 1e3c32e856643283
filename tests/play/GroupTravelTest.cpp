// Group travel: the six direction buttons, the map's boundaries, the clock
// running for the crossing's time, and what follows a step.
#include "play/ClockTravelHarness.h"
#include "play/Form_ShowEvent.h"
#include "play/TravelRules.h"

#include <QSet>

using namespace grouptest;

namespace {

// Each test places the group with `at` or `placed`. `at` makes one ClockMap per test, as a child
// window of the frame's area, and reuses it on later calls. A loop of cases therefore shares one
// map, whose recorded calls must be cleared by hand.
class GroupTravelTest : public ClockWindowTest {
protected:
    // The group at a hexagon, crossing each hexagon in `estimate`.
    TfrmGroup* at(int x, int y, const QString& estimate = "0:10", int hour = 9, int minute = 0)
    {
        Group g = placed(4, 3, 12, hour, minute);
        g.X = x;
        g.Y = y;
        if (!map) {
            map = new ClockMap(frame().current, "Orlen");
            plat::addChildWindow(&frame().area, &frame(), map);
        }
        // The window shows this as the time to cross one hexagon, and a step runs the clock by it:
        // with "0:10", a move from 9:00 ends at 9:10.
        map->estimate = estimate;
        return open(g);
    }
    QToolButton* dir(const QString& name) { return button(name); }
    QPoint position() { return QPoint(shown().X, shown().Y); }
};

} // namespace

// From an even column, up-right keeps the row and down-right adds one. From an odd column,
// up-right takes one off and down-left keeps it, so 21,10 goes up-right to 22,9. A step that would
// leave columns 0..59 or rows 0..39 is refused with the direction's name, yet 3,39 may still go
// down-right to 4,39.
TEST_F(GroupTravelTest, ButtonsMoveToTheNeighbourOrMeetTheBoundary)
{
    struct Case {
        int x, y;
        const char* buttonName;
        QPoint to;            // where the group ends
        const char* refused;  // the boundary message's direction; empty: moved
    };
    // A 60 x 40 world; odd columns lie half a row higher.
    const Case cases[] = {
        {0, 0, "spdGroupUp", {0, 0}, "north"},
        {0, 0, "spdGroupUpLeft", {0, 0}, "north-west"},
        {0, 0, "spdGroupDownLeft", {0, 0}, "south-west"},
        {0, 0, "spdGroupUpRight", {1, 0}, ""},
        {0, 0, "spdGroupDownRight", {1, 1}, ""},
        {0, 0, "spdGroupDown", {0, 1}, ""},
        {1, 0, "spdGroupUpRight", {1, 0}, "north-east"},
        {1, 0, "spdGroupUpLeft", {1, 0}, "north-west"},
        {1, 0, "spdGroupDownRight", {2, 0}, ""},
        {1, 0, "spdGroupDownLeft", {0, 0}, ""},
        {20, 10, "spdGroupUpRight", {21, 10}, ""},
        {21, 10, "spdGroupUpRight", {22, 9}, ""},
        {20, 10, "spdGroupDownLeft", {19, 11}, ""},
        {21, 10, "spdGroupDownLeft", {20, 10}, ""},
        {59, 10, "spdGroupUpRight", {59, 10}, "north-east"},
        {59, 10, "spdGroupDownRight", {59, 10}, "south-east"},
        {2, 39, "spdGroupDown", {2, 39}, "south"},
        {2, 39, "spdGroupDownRight", {2, 39}, "south-east"},
        {2, 39, "spdGroupDownLeft", {2, 39}, "south-west"},
        {3, 39, "spdGroupDownRight", {4, 39}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2 %3").arg(c.x).arg(c.y).arg(c.buttonName).toStdString());
        at(c.x, c.y);
        // Clearing prompts and the map's calls leaves only what this click causes, since the map
        // and the prompt recorder live across all cases.
        prompts.clear();
        map->calls.clear();
        QTest::mouseClick(dir(c.buttonName), Qt::LeftButton);
        EXPECT_EQ(position(), c.to);
        // An empty refused string marks a case that moves. A refusal leaves the clock at 9:00 and
        // sends no Move to the map.
        if (*c.refused) {
            EXPECT_EQ(prompts.texts("message"),
                      QStringList({QStringLiteral("Map boundaries have been reached. Cannot move in the %1 direction.")
                                       .arg(c.refused)}));
            EXPECT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
            EXPECT_EQ(clock(), "4.3.12 9:00 r1");
            EXPECT_FALSE(map->calls.join(' ').contains("Move"));
        } else {
            EXPECT_TRUE(prompts.shown.isEmpty());
            // A move reports its start and end to the map first, then the clock advances by one
            // crossing.
            EXPECT_EQ(map->calls.first(), QStringLiteral("Move %1,%2>%3,%4").arg(c.x).arg(c.y).arg(c.to.x()).arg(c.to.y()));
            EXPECT_EQ(clock(), "4.3.12 9:10 r1");
        }
    }
}

// A crossing time of "0:00" refuses every step with a WARNING, whether the group is lost or not,
// and moves neither the group nor the clock.
TEST_F(GroupTravelTest, NoMovementTimeRefusesEveryDirection)
{
    for (bool lost : {false, true}) {
        at(20, 10, "0:00");
        if (lost) QTest::mouseClick(button("spdGroupIsLost"), Qt::LeftButton);
        ASSERT_EQ(frame().window->spdGroupIsLost->isChecked(), lost);
        prompts.clear();
        QTest::mouseClick(dir("spdGroupDown"), Qt::LeftButton);
        EXPECT_EQ(prompts.texts("message"),
                  QStringList({"The terrain and weather conditions are such that at the actual movement rate, no "
                               "movement is allowed."}));
        EXPECT_EQ(prompts.titles("message"), QStringList({"WARNING"}));
        EXPECT_EQ(position(), QPoint(20, 10));
        EXPECT_EQ(clock(), "4.3.12 9:00 r1");
    }
}

TEST_F(GroupTravelTest, TheClockRunsMinuteByMinuteThroughTheTimedEvents)
{
    Group g = placed(4, 3, 12, 9, 0);
    // Each entry is a count and a text. The expectations imply that the count falls by 10 and the
    // entry moves down one slot per minute. After 5 minutes, slot 9's 100 is slot 4's 50, while 30
    // reaches zero within the crossing, so Camp fire fires.
    g.MinuteEvents[2] = "30;Camp fire";
    g.MinuteEvents[9] = "100;Too late to see";
    map = new ClockMap(frame().current, "Orlen");
    plat::addChildWindow(&frame().area, &frame(), map);
    map->estimate = "0:05";
    TfrmGroup* win = open(g);
    EXPECT_EQ(win->edtGroupEstimatedMovementTime->text(), "0:05");
    QTest::mouseClick(dir("spdGroupDown"), Qt::LeftButton);
    EXPECT_EQ(clock(), "4.3.12 9:05 r1");
    EXPECT_EQ(prompts.texts("message"), QStringList({"An event occurs: 'Camp fire'."}));
    EXPECT_EQ(shown().MinuteEvents[4], "50;Too late to see");
    EXPECT_EQ(shown().Minute, 5);
    EXPECT_EQ(shown().Y, 11);
}

TEST_F(GroupTravelTest, ACrossingIntoTheNextDayShowsItsEventAndTheNight)
{
    pf.write("Worlds/Orlen/Events/00120305 - Harvest Fair.evt", {"Stalls on the green."});
    TfrmGroup* win = at(20, 10, "2:30", 22, 0);
    EXPECT_EQ(win->lblGroupDayOrNight->text(), "Night + Visibility");
    // The flag is cleared before the click, so any day change seen afterwards comes from this
    // crossing.
    frame().current.DayChanged = false;
    QString seen;
    // The handler reads the event dialog's name and date and presses OK, which ends the modal
    // dialog so the click can return.
    prompts.onModal<TfrmShowEvent>([&](TfrmShowEvent* d) {
        seen = d->edtCalendarEvent->text() + " " + d->lblCalendarEvent->text();
        QTest::mouseClick(d->btnCalendarEventOK, Qt::LeftButton);
    });
    map->calls.clear();
    QTest::mouseClick(dir("spdGroupUp"), Qt::LeftButton);
    // 2 hours and 30 minutes of 60: 150 minute steps.
    EXPECT_EQ(clock(), "5.3.12 0:30 r1");
    // The file name's leading digits give the date shown beside the name: "00120305 - Harvest
    // Fair" shows as "Harvest Fair 0012-03-05".
    EXPECT_EQ(seen, "Harvest Fair 0012-03-05");
    EXPECT_EQ(win->lblGroupMonthAndDayName->text(), "Month3 - Wd3");
    EXPECT_EQ(shown().Day, 5);
    EXPECT_EQ(shown().Hour, 0);
    EXPECT_TRUE(map->calls.contains("Visibility night Foggy"));
    // Neither description nor encounters while the map's boxes are unticked.
    EXPECT_FALSE(map->calls.join(' ').contains("Describe"));
    EXPECT_FALSE(map->calls.join(' ').contains("Encounters"));
}

// With description and encounters ticked, the last two map calls after the step are Describe, then
// Encounters. 17:30 plus one hour ends at 18:30, and the label also reports night.
TEST_F(GroupTravelTest, AfterTheStepTheMapDescribesAndChecksEncounters)
{
    at(20, 10, "1:00", 17, 30);
    map->describe = true;
    map->encounters = true;
    map->calls.clear();
    QTest::mouseClick(dir("spdGroupUp"), Qt::LeftButton);
    EXPECT_EQ(clock(), "4.3.12 18:30 r1");
    // The ASSERT stops the test before mid() could take the last two of fewer calls.
    ASSERT_GE(map->calls.size(), 2);
    // Travel that ends after nightfall: night for the encounter check.
    EXPECT_EQ(map->calls.mid(map->calls.size() - 2), QStringList({"Describe 0", "Encounters 0 night"}));
    EXPECT_EQ(frame().window->lblGroupDayOrNight->text(), "Night + Visibility");
}

TEST_F(GroupTravelTest, AHexagonTheMapRefusesStopsTheClock)
{
    at(20, 10, "1:00");
    // full marks 20,9, the up neighbour of 20,10, as refused, so the group stays and no time
    // passes.
    map->full = QPoint(20, 9);
    QTest::mouseClick(dir("spdGroupUp"), Qt::LeftButton);
    EXPECT_EQ(position(), QPoint(20, 10));
    EXPECT_EQ(clock(), "4.3.12 9:00 r1");
}

TEST_F(GroupTravelTest, ALostGroupGoesWhereChanceTakesIt)
{
    at(20, 10);
    QTest::mouseClick(button("spdGroupIsLost"), Qt::LeftButton);
    // A fixed seed makes the 24 random steps the same on every run.
    plat::SeedRandom(11);
    QSet<QString> directions;
    for (int k = 0; k < 24; ++k) {
        const QPoint from = position();
        prompts.clear();
        QTest::mouseClick(dir("spdGroupUp"), Qt::LeftButton);
        const QPoint to = position();
        QString went;
        // Each step must land on one neighbour of the previous hexagon in a 60 x 40 world; went
        // records which direction that was.
        for (const QString& d : travel::directions())
            if (travel::neighbour(from.x(), from.y(), d, 60, 40) == std::optional<QPoint>(to)) went = d;
        ASSERT_FALSE(went.isEmpty()) << k;
        directions << went;
    }
    // Not always north, whichever button was pressed.
    EXPECT_GE(directions.size(), 3);
}

TEST_F(GroupTravelTest, WithoutTheWorldMapNothingMoves)
{
    // Without a world map the window has nothing to move on. Even with a crossing time typed in, a
    // click changes neither place nor clock and shows no prompt.
    frame().opensWorldMaps = false;
    Group g = placed(4, 3, 12, 9, 0);
    TfrmGroup* win = open(g);
    ASSERT_EQ(win->groupWorldMap(), nullptr);
    win->edtGroupEstimatedMovementTime->setText("0:10");
    QTest::mouseClick(dir("spdGroupUp"), Qt::LeftButton);
    EXPECT_EQ(position(), QPoint(20, 10));
    EXPECT_EQ(clock(), "4.3.12 9:00 r1");
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST(TravelRules, MovementTimeInMinutesOfTheCalendar)
{
    // The hours are multiplied by the calendar's minutes per hour: 2 x 100 + 30 = 230. "0:00" is a
    // valid zero, unlike empty, non-numeric or negative text.
    EXPECT_EQ(travel::minutesOf("2:30", 60), 150);
    EXPECT_EQ(travel::minutesOf("2:30", 100), 230);
    EXPECT_EQ(travel::minutesOf("0:00", 60), 0);
    EXPECT_EQ(travel::minutesOf("", 60), std::nullopt);
    EXPECT_EQ(travel::minutesOf("1:xx", 60), std::nullopt);
    EXPECT_EQ(travel::minutesOf("-1:10", 60), std::nullopt);
}

TEST_F(GroupTravelTest, ALongCrossingFiresEveryDueEventAndShowsTheDaysEventOnce)
{
    pf.write("Worlds/Orlen/Events/00120305 - Harvest Fair.evt", {"Stalls on the green."});
    pf.write("Worlds/Orlen/Events/00120306 - Market Day.evt", {"Carts at dawn."});
    Group g = placed(4, 3, 12, 9, 0);
    // Two events due together in the 20th minute (they fire in the order of
    // the slots they have moved into by then), one in the 3rd, one an hour on.
    g.MinuteEvents[1] = "200;First";
    // By the count rule, 200 runs out at the end of the 20th minute and 195 halfway through it, so
    // both fire in that minute. 30 fires in the 3rd minute and 600 in the 60th.
    g.MinuteEvents[19] = "195;Second";
    g.MinuteEvents[2] = "30;Early";
    g.MinuteEvents[59] = "600;Hour";
    // This round event is reported before every minute event, even Early.
    g.RoundEvents[4] = "5;This minute";
    map = new ClockMap(frame().current, "Orlen");
    plat::addChildWindow(&frame().area, &frame(), map);
    map->estimate = "50:00";
    TfrmGroup* win = open(g);
    frame().current.DayChanged = false;
    QStringList shownEvents;
    // Three handlers are queued so that a second or third event dialog would be recorded instead
    // of blocking; only one is expected.
    for (int k = 0; k < 3; ++k)
        prompts.onModal<TfrmShowEvent>([&](TfrmShowEvent* d) {
            shownEvents << d->lblCalendarEvent->text();
            QTest::mouseClick(d->btnCalendarEventOK, Qt::LeftButton);
        });
    QTest::mouseClick(dir("spdGroupDown"), Qt::LeftButton);
    // 50 hours: two days and two hours on.
    EXPECT_EQ(clock(), "6.3.12 11:00 r1");
    EXPECT_EQ(prompts.texts("message"),
              QStringList({"An event occurs: 'This minute'.", "An event occurs: 'Early'.",
                           "An event occurs: 'Second'.", "An event occurs: 'First'.",
                           "An event occurs: 'Hour'."}));
    // Every minute slot is empty afterwards, since even the 600 count falls due within the 50
    // hours.
    for (const QString& slot : shown().MinuteEvents) EXPECT_TRUE(slot.isEmpty());
    // The calendar event of the day the crossing ends on, once.
    EXPECT_EQ(shownEvents, QStringList({"0012-03-06"}));
    EXPECT_EQ(win->lblGroupMonthAndDayName->text(), "Month3 - Wd4");
    EXPECT_EQ(shown().Day, 6);
    EXPECT_EQ(shown().Hour, 11);
}
