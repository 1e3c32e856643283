// Weather rolls with given draws, weather options, moon entries and tides,
// timed events, and the calendar events of the day.
#include "game/DayEvents.h"
#include "game/MoonTides.h"
#include "game/TimedEvents.h"
#include "game/Weather.h"
#include "support/Fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Month m's ten lines hold 10 x m + line offset, so any line read is known.
QStringList tableOfThreeMonths()
{
    QStringList l;
    // Month m with draw d is index (m - 1) x 10 + d and holds (m - 1) x 3 + d mod 3. For example,
    // month 3 with draw 4 is index 24 and holds 7.
    for (int m = 1; m <= 3; ++m)
        for (int i = 0; i < 10; ++i)
            l << QString::number((m - 1) * 3 + i % 3);  // kinds 0..8
    l[25] = "15";  // month 3, draw 5: outside the kinds
    // Indexes 26 and 27 hold a negative kind and a word, for the no-weather case and the abandoned
    // case.
    l[26] = "-1";
    l[27] = "rain";
    return l;
}

} // namespace

TEST(WeatherKinds, FixedOrder)
{
    // The value read from a weather table is an index into this list, so its order is fixed.
    const QStringList& k = weather::kinds();
    ASSERT_EQ(k.size(), 15);
    EXPECT_EQ(k.at(0), "Sunny");
    EXPECT_EQ(k.at(10), "Artic storm");
    EXPECT_EQ(k.at(14), "Acid rain");
    EXPECT_EQ(weather::kindIndex("Foggy"), 7);
    EXPECT_EQ(weather::kindIndex("Drizzle"), -1);
}

TEST(WeatherRoll, ReadsTheLineOfMonthAndDraw)
{
    const QStringList table = tableOfThreeMonths();
    struct Case {
        int month, draw;
        bool ok;
        int index;
        QString kind;
    };
    const Case cases[] = {
        {1, 0, true, 0, "Sunny"},
        {1, 9, true, 0, "Sunny"},        // line 10
        {2, 1, true, 4, "Rainy"},        // line 12
        {3, 0, true, 6, "Hurricane"},    // line 21
        {3, 4, true, 7, "Foggy"},        // line 25
        {3, 5, true, -1, ""},            // "15": no weather
        {3, 6, true, -1, ""},            // "-1"
        {3, 7, false, -1, ""},           // not a number: roll abandoned
        {4, 0, false, -1, ""},           // file too short for month 4
    };
    for (const Case& c : cases) {
        // roll reads the line of the given month and draw. A number outside 0-14 is still read but
        // gives index -1 and no kind. A non-number, or a month past the table's end, sets ok
        // false.
        const weather::Roll r = weather::roll(table, c.month, c.draw);
        EXPECT_EQ(r.ok, c.ok) << c.month << "/" << c.draw;
        EXPECT_EQ(r.index, c.index) << c.month << "/" << c.draw;
        EXPECT_EQ(r.kind, c.kind) << c.month << "/" << c.draw;
    }
}

TEST(WeatherOptions, BothFormsAndTheHint)
{
    // The new form starts with the marker line, then ground, water and air percents and vision
    // hexagons; every line after that is description.
    const weather::Options v205 =
        weather::parseOptions({"v2.05", "-20", "10", "0", "-1", "Rain falls.", "Roads turn to mud."});
    EXPECT_TRUE(v205.newForm);
    EXPECT_EQ(v205.groundPercent, -20);
    EXPECT_EQ(v205.waterPercent, 10);
    EXPECT_EQ(v205.visionHexagons, -1);
    EXPECT_EQ(v205.description, (QStringList{"Rain falls.", "Roads turn to mud."}));
    // Lines are joined by carriage returns, with none after the last.
    EXPECT_EQ(weather::hint("Rainy", &v205),
              "Rainy\rGround movement modifier: -20%\rWater movement modifier: 10%\r"
              "Air movement modifier: 0%\rVision modifier: -1 hexagon");

    // The old form has no marker: ground percent, vision, then description. Water and air read as
    // 0, and its hint leaves their lines out.
    const weather::Options old = weather::parseOptions({"-20", "-1", "Old text."});
    EXPECT_FALSE(old.newForm);
    EXPECT_EQ(old.groundPercent, -20);
    EXPECT_EQ(old.waterPercent, 0);
    EXPECT_EQ(old.airPercent, 0);
    EXPECT_EQ(old.visionHexagons, -1);
    EXPECT_EQ(old.description, QStringList{"Old text."});
    EXPECT_EQ(weather::hint("Rainy", &old), "Rainy\rGround movement modifier: -20%\rVision modifier: -1 hexagon");
    EXPECT_EQ(weather::hint("Rainy", nullptr), "Rainy\r");
}

TEST(WeatherFiles, UnsafeNamesHaveNoPath)
{
    // A world of .. or a kind containing a slash yields an empty path instead of one outside the
    // world's folder.
    EXPECT_TRUE(weather::tablePath("/a", "..", "Plains").isEmpty());
    EXPECT_TRUE(weather::tablePath("/a", "Vale", "x/y").isEmpty());
    EXPECT_TRUE(weather::tablePath("/a", "Vale", "Plains").endsWith("Worlds/Vale/Weather/Plains.wea"));
    EXPECT_TRUE(weather::optionsPath("/a", "Acid rain").endsWith("Utilities/Weather Options/Acid rain.cfg"));
}

TEST(MoonEntries, CycleEntryOfAbsoluteDay)
{
    const struct {
        qint64 day;
        int cycle;
        int entry;
    } cases[] = {{1, 28, 1}, {28, 28, 28}, {29, 28, 1}, {56, 28, 28}, {366, 28, 2}, {57, 28, 1}, {5, 1, 1}};
    // entryFor gives the 1-based place of a day in its cycle, ((day - 1) mod cycle) + 1. Day 366
    // in a 28-day cycle is 365 mod 28 = 1, plus 1, so entry 2.
    for (const auto& c : cases)
        EXPECT_EQ(moons::entryFor(c.day, c.cycle), c.entry) << c.day;
}

TEST(MoonEntries, FileAndTideSum)
{
    // The file holds the moon count, then for each moon a name, a number, the cycle length and
    // that many pairs. The second value of each pair is that entry's tide strength: Silvermoon has
    // 3, 1 and -2, Ember has -1 and 0.
    const QStringList lines{"2", "Silvermoon", "0", "3", "0", "3", "1", "1", "2", "-2",
                            "Ember", "7", "2", "4", "-1", "5", "0"};
    const moons::Result r = moons::parse(lines, "Vale.003");
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.moons.size(), 2);
    EXPECT_EQ(r.moons.at(1).Name, "Ember");
    EXPECT_EQ(r.moons.at(1).Phases.at(1), (MoonPhase{5, 0}));
    const struct {
        qint64 day;
        int tide;
    } cases[] = {{1, 3 - 1}, {2, 1 + 0}, {3, -2 - 1}, {4, 3 + 0}, {6, -2 + 0}};
    // Day 3 sums Silvermoon entry 3 (-2) and Ember entry 1 (-1), giving -3. Day 6 sums entry 3
    // (-2) and entry 2 (0), giving -2.
    for (const auto& c : cases)
        EXPECT_EQ(moons::tideStrength(r.moons, c.day), c.tide) << c.day;
    EXPECT_EQ(moons::tideStrength({}, 5), 0);

    QStringList bad = lines;
    bad[4] = "new";
    EXPECT_EQ(moons::parse(bad, "Vale.003").error, "Vale.003, line 5: 'new' is not a valid integer value");
    QStringList huge = lines;
    huge[3] = "2000000000";  // a cycle longer than the file is refused, not allocated
    EXPECT_FALSE(moons::parse(huge, "Vale.003").ok);
    // A cycle of 0 is refused as well.
    huge[3] = "0";
    EXPECT_FALSE(moons::parse(huge, "Vale.003").ok);
}

namespace {

// Runs passes at R = 10 rounds a minute and 60 minutes an hour unless told otherwise; pending
// counts the filled slots of both kinds.
struct Slots {
    timedevents::RoundSlots rounds;
    timedevents::MinuteSlots minutes;
    QStringList run(timedevents::Pass p, int r = 10, int mph = 60)
    {
        return timedevents::process(rounds, minutes, p, r, mph);
    }
    int pending() const
    {
        int n = 0;
        for (const QString& s : rounds)
            n += !s.isEmpty();
        for (const QString& s : minutes)
            n += !s.isEmpty();
        return n;
    }
};

} // namespace

TEST(TimedEvents, MinuteEventFiresByRoundsMinutesOrHour)
{
    using P = timedevents::Pass;
    const struct {
        P pass;
        int steps;  // the event fires on this step, not before
    } cases[] = {{P::Round, 20}, {P::Minute, 2}, {P::Hour, 1}, {P::DayOrLonger, 1}};
    // 20 rounds take 20 round passes or 2 minute passes, while an hour or longer pass covers them
    // at once.
    for (const auto& c : cases) {
        Slots s;
        // Only the text before the first semicolon is the count; the rest, later semicolons
        // included, is the message.
        s.minutes[1] = "20;Guards change; bring a torch";  // minute slot 2, R = 10
        for (int i = 1; i < c.steps; ++i)
            ASSERT_TRUE(s.run(c.pass).isEmpty()) << int(c.pass) << " step " << i;
        EXPECT_EQ(s.run(c.pass), QStringList{"Guards change; bring a torch"}) << int(c.pass);
        EXPECT_EQ(s.pending(), 0);
    }
}

TEST(TimedEvents, EventsMoveToTheSlotOfTheirCount)
{
    using P = timedevents::Pass;
    Slots s;
    s.minutes[1] = "20;A";
    s.run(P::Round);
    // The placements in these tests fit this rule: a count c of at least R sits in minute slot c /
    // R - 1 (integer division), and a smaller count sits in round slot c - 1.
    EXPECT_EQ(s.minutes[0], "19;A");  // 1 minute and 9 rounds
    s.run(P::Minute);
    // A minute pass takes R off the count: 19 becomes 9.
    EXPECT_EQ(s.rounds[8], "9;A");  // 9 rounds left
    Slots t;
    t.minutes[0] = "15;B";
    t.run(P::Minute);
    EXPECT_EQ(t.rounds[4], "5;B");
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(t.run(P::Round).isEmpty());
    EXPECT_EQ(t.run(P::Round), QStringList{"B"});
}

TEST(TimedEvents, RoundSlotFiresOnItsRoundOrNextLongerStep)
{
    using P = timedevents::Pass;
    for (P p : {P::Minute, P::Hour, P::DayOrLonger}) {
        Slots s;
        s.rounds[2] = "3;C";
        // Any pass of a minute or longer covers the 3 rounds left.
        EXPECT_EQ(s.run(p), QStringList{"C"});
    }
    Slots s;
    s.rounds[2] = "3;C";
    EXPECT_TRUE(s.run(P::Round).isEmpty());
    EXPECT_TRUE(s.run(P::Round).isEmpty());
    EXPECT_EQ(s.run(P::Round), QStringList{"C"});
}

TEST(TimedEvents, EventsDueInTheSameMinuteAreAllKeptAndAllFire)
{
    using P = timedevents::Pass;
    Slots s;
    s.minutes[1] = "29;first";   // 2 minutes 9 rounds
    s.minutes[2] = "30;second";  // 3 minutes
    // After this pass both counts map to minute slot 1. The first keeps that slot, and pending
    // shows the second is still held.
    s.run(P::Round);             // 28 and 29: both in the second minute
    EXPECT_EQ(s.pending(), 2);
    EXPECT_EQ(s.minutes[1], "28;first");
    s.run(P::Minute);  // 18 and 19: both in the first minute
    EXPECT_EQ(s.pending(), 2);
    EXPECT_EQ(s.minutes[0], "18;first");
    s.run(P::Minute);  // 8 and 9 rounds
    EXPECT_EQ(s.rounds[7], "8;first");
    EXPECT_EQ(s.rounds[8], "9;second");
    EXPECT_EQ(s.run(P::Minute), (QStringList{"first", "second"}));
    EXPECT_EQ(s.pending(), 0);
}

TEST(TimedEvents, DayFiresEverythingInSlotOrder)
{
    Slots s;
    s.minutes[179] = "1800;last";
    s.minutes[4] = "50;middle";
    s.rounds[8] = "9;first";
    s.rounds[0] = "1;zero";
    // Round slots fire before minute slots, each kind in index order, whatever the counts.
    EXPECT_EQ(s.run(timedevents::Pass::DayOrLonger), (QStringList{"zero", "first", "middle", "last"}));
    EXPECT_EQ(s.pending(), 0);
}

TEST(TimedEvents, UnreadableSlotIsLeftAlone)
{
    Slots s;
    s.rounds[3] = "soon;x";
    s.rounds[4] = "5;y";
    // An unreadable count neither fires nor moves, and it does not stop its neighbour from firing.
    EXPECT_EQ(s.run(timedevents::Pass::Minute), QStringList{"y"});
    EXPECT_EQ(s.rounds[3], "soon;x");
}

TEST(TimedEvents, CountBeyondRoundsPerMinuteStaysInTheLastRoundSlot)
{
    Slots s;
    s.minutes[0] = "24;late";  // R = 12: 2 minutes
    s.run(timedevents::Pass::Round, 12);
    EXPECT_EQ(s.minutes[0], "23;late");
    // Round slot 8 is the last, so an 11-round count at R = 12 stays there.
    s.run(timedevents::Pass::Minute, 12);  // 11 rounds left, more than nine
    EXPECT_EQ(s.rounds[8], "11;late");
    EXPECT_EQ(timedevents::firedMessage("late"), "An event occurs: 'late'.");
}

TEST(DayEvents, FindsOneTimeThenRecurrent)
{
    ProgramFolder pf;
    // Names start with an 8-digit date of year, month and day; recurrent files sit in Recurrent.
    pf.write("Worlds/Vale/Events/00120305 - Harvest.evt", {"Bring in the grain."});
    pf.write("Worlds/Vale/Events/00120305 - Market.evt", {"Stalls."});
    pf.write("Worlds/Vale/Events/Recurrent/00010305 - Feast.evt", {"Every year."});
    pf.write("Worlds/Vale/Events/Recurrent/00010710 - Midsummer.evt", {"Bonfires."});
    const dayevents::EventLists l = dayevents::list(pf.root(), "Vale");
    EXPECT_EQ(l.oneTime, (QStringList{"00120305 - Harvest", "00120305 - Market"}));
    EXPECT_EQ(l.recurrent, (QStringList{"00010305 - Feast", "00010710 - Midsummer"}));
    const struct {
        QString key;
        QString name;
        bool recurrent;
    } cases[] = {
        {"00120305", "00120305 - Market", false},  // the last of the day wins
        {"00130305", "00010305 - Feast", true},
        {"09990710", "00010710 - Midsummer", true},
        {"00120306", "", false},
    };
    // A one-time event wins over a recurrent one on the same day. Recurrent events match month and
    // day in any year, as 00130305 and 09990710 show.
    for (const auto& c : cases) {
        const dayevents::Found f = dayevents::find(pf.root(), "Vale", l, c.key);
        EXPECT_EQ(f.name, c.name) << c.key.toStdString();
        EXPECT_EQ(f.recurrent, c.recurrent) << c.key.toStdString();
    }
    // An entry whose file is gone is skipped.
    QFile::remove(pf.file("Worlds/Vale/Events/00120305 - Market.evt"));
    // l is not refreshed, so the skip of the deleted file happens inside find.
    EXPECT_EQ(dayevents::find(pf.root(), "Vale", l, "00120305").name, "00120305 - Harvest");
}

TEST(DayEvents, ListingCreatesRecurrentFolderAndSurvivesMissingEvents)
{
    ProgramFolder pf;
    pf.mkdir("Worlds/Vale/Events");
    // Listing an existing Events folder creates Recurrent beside it; a missing world or a world of
    // .. gives empty lists.
    EXPECT_TRUE(dayevents::list(pf.root(), "Vale").oneTime.isEmpty());
    EXPECT_TRUE(pf.exists("Worlds/Vale/Events/Recurrent"));
    const dayevents::EventLists none = dayevents::list(pf.root(), "Nowhere");
    EXPECT_TRUE(none.oneTime.isEmpty());
    EXPECT_TRUE(none.recurrent.isEmpty());
    EXPECT_TRUE(dayevents::list(pf.root(), "..").oneTime.isEmpty());
}

TEST(DayEvents, SaveMovesBetweenKindsAndRefusesBadNames)
{
    ProgramFolder pf;
    const QString base = dayevents::baseName("0012-03-05", "Harvest");
    EXPECT_EQ(base, "00120305 - Harvest");
    ASSERT_TRUE(dayevents::save(pf.root(), "Vale", base, false, {"Line 1", "Line 2"}));
    EXPECT_EQ(pf.read("Worlds/Vale/Events/00120305 - Harvest.evt"), (QStringList{"Line 1", "Line 2"}));
    // Saving as recurrent removes the one-time file, and read then reports the recurrent kind.
    ASSERT_TRUE(dayevents::save(pf.root(), "Vale", base, true, {"Moved"}));
    EXPECT_FALSE(pf.exists("Worlds/Vale/Events/00120305 - Harvest.evt"));
    const dayevents::Text t = dayevents::read(pf.root(), "Vale", base);
    EXPECT_TRUE(t.recurrent);
    EXPECT_EQ(t.lines, QStringList{"Moved"});

    // Every one of these characters, the full stop included, fails nameIsValid and makes save
    // return false.
    for (const char* bad : {"St. Bran", "a/b", "a\\b", "x:y", "q?", "\"q\"", "<a>", "a|b", "a*"}) {
        EXPECT_FALSE(dayevents::nameIsValid(bad)) << bad;
        EXPECT_FALSE(dayevents::save(pf.root(), "Vale", dayevents::baseName("0012-03-05", bad), false, {"x"}));
    }
    // nameOf keeps everything after the first " - ", so a name may itself contain that separator.
    EXPECT_TRUE(dayevents::nameIsValid(""));
    EXPECT_EQ(dayevents::nameOf("00120305 - Harvest - Feast"), "Harvest - Feast");
    EXPECT_EQ(dayevents::nameRuleMessage(),
              "Event name must not contain the following characters: \\ / : * ? \" < > | .");
}

TEST(WeatherDayNight, LabelTurnsOnlyAtTheChange)
{
    const struct {
        QString label;
        bool day;
        bool changed;
        QString after;
    } cases[] = {
        {"Day + Visibility", true, false, "Day + Visibility"},
        {"Night + Visibility", true, true, "Day + Visibility"},
        {"Day - Visibility: 3 hexagons", false, true, "Night - Visibility: 3 hexagons"},
        {"NIGHT - Visibility: 0 hexagons", true, true, "Day - Visibility: 0 hexagons"},
        {"Night - Visibility: 0 hexagons", false, false, "Night - Visibility: 0 hexagons"},
    };
    for (const auto& c : cases) {
        QString l = c.label;
        // settleDayNight rewrites the leading Day or Night word, in any letter case, only when it
        // disagrees with the flag, and reports whether it did.
        EXPECT_EQ(weather::settleDayNight(l, c.day), c.changed) << c.label.toStdString();
        EXPECT_EQ(l, c.after);
    }
}

TEST(WeatherDayNight, Visibility)
{
    const weather::Options foggy = weather::parseOptions({"v2.05", "0", "0", "0", "-3"});
    // With vision -3, 5 gives 2, while 2 would give -1 and is held at 0. With false the result
    // here is 0, and with no options the hexagons pass through unchanged.
    EXPECT_EQ(weather::visibility(5, &foggy, true), 2);
    EXPECT_EQ(weather::visibility(2, &foggy, true), 0);  // never below 0
    EXPECT_EQ(weather::visibility(5, &foggy, false), 0);
    EXPECT_EQ(weather::visibility(5, nullptr, true), 5);
    EXPECT_EQ(weather::visibilityLabel(true, 2), "Day - Visibility: 2 hexagons");
    EXPECT_EQ(weather::visibilityLabel(false, 0), "Night - Visibility: 0 hexagons");
}
