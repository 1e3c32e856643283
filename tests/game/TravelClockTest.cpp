// The clock of a crossing: jumping from one day change or due event to the
// next gives what the minute arrow gives one step at a time.
#include "game/Calendar.h"
#include "game/GroupClock.h"
#include "game/TimedEvents.h"
#include "game/TravelClock.h"

#include <QList>
#include <gtest/gtest.h>

#include <random>

namespace {

using timedevents::MinuteSlots;
using timedevents::RoundSlots;
using travelclock::Stop;

// The whole state a crossing changes: the clock, round slots 0-8 and minute slots 0-179 of the
// timed events, the stops seen, and how many minute steps actually happened. Both walkers take it
// by value, so each starts from its own copy.
struct Walk {
    ClockTime time;
    RoundSlots rounds;
    MinuteSlots minutes;
    QList<Stop> stops;
    qint64 taken = 0;
};

// The minute arrow pressed `n` times: a step, then the minute pass of the events.
Walk minuteByMinute(const Calendar& cal, Walk w, qint64 n)
{
    // Every press is tried. A refused step (s.done false) processes no events and leaves taken
    // alone, so presses past the calendar's end leave taken short of n.
    for (qint64 k = 0; k < n; ++k) {
        const StepResult s = groupclock::step(cal, w.time, ClockStep::MinuteUp);
        if (!s.done) continue;
        ++w.taken;
        const QStringList fired = timedevents::process(w.rounds, w.minutes, timedevents::Pass::Minute,
                                                       cal.RoundsPerMinute, cal.MinutesPerHour);
        // A day change and the events fired in that minute make a single stop, which records the
        // time after the step. Minutes with neither leave no stop, and run must report stops the
        // same way.
        if (s.dayChanged || !fired.isEmpty()) w.stops << Stop{w.time, s.dayChanged, fired};
    }
    return w;
}

Walk jumping(const Calendar& cal, Walk w, qint64 n)
{
    // run's return value is compared with the slow walker's taken, so it must count only the
    // minutes it could actually advance.
    w.taken = travelclock::run(cal, w.time, w.rounds, w.minutes, n, [&](const Stop& s) { w.stops << s; });
    return w;
}

Calendar calendarOf(int months, int days, int lastDays, int hours, int minutes, int rounds)
{
    Calendar c;
    // Every month has `days` days except the last, which has `lastDays`; this is how the odd
    // calendar gets a 5-day final month.
    for (int m = 1; m <= months; ++m) c.Months << CalendarMonth{QStringLiteral("M%1").arg(m), m == months ? lastDays : days};
    c.WeekdayNames = {"A", "B", "C"};
    c.HoursPerDay = hours;
    c.MinutesPerHour = minutes;
    c.RoundsPerMinute = rounds;
    return c;
}

std::string describe(const Walk& w)
{
    // Puts a whole walk into one string, so a failed comparison prints all of its state at once:
    // the clock, taken, each stop with a day mark and its fired texts joined by '|', then the
    // slots.
    QString s = QStringLiteral("%1.%2.%3 %4:%5 r%6 taken %7;")
                    .arg(w.time.Day)
                    .arg(w.time.Month)
                    .arg(w.time.Year)
                    .arg(w.time.Hour)
                    .arg(w.time.Minute)
                    .arg(w.time.Round)
                    .arg(w.taken);
    for (const Stop& st : w.stops)
        s += QStringLiteral(" [%1.%2.%3 %4:%5%6 %7]")
                 .arg(st.time.Day)
                 .arg(st.time.Month)
                 .arg(st.time.Year)
                 .arg(st.time.Hour)
                 .arg(st.time.Minute)
                 .arg(st.dayChanged ? " day" : "")
                 .arg(st.fired.join('|'));
    // Every round slot is appended, an empty one as a bare space, but only filled minute slots
    // are.
    for (const QString& r : w.rounds) s += QLatin1Char(' ') + r;
    for (const QString& m : w.minutes)
        if (!m.isEmpty()) s += QLatin1Char(' ') + m;
    return s.toStdString();
}

void expectSameAsMinuteByMinute(const Calendar& cal, const Walk& start, qint64 n)
{
    const Walk slow = minuteByMinute(cal, start, n);
    const Walk fast = jumping(cal, start, n);
    // The field checks that follow also catch what describe leaves out, such as the round of each
    // stop's time.
    EXPECT_EQ(describe(fast), describe(slow));
    EXPECT_EQ(fast.time, slow.time);
    EXPECT_EQ(fast.rounds, slow.rounds);
    EXPECT_EQ(fast.minutes, slow.minutes);
    EXPECT_EQ(fast.stops, slow.stops);
    EXPECT_EQ(fast.taken, slow.taken);
}

} // namespace

TEST(TravelClock, JumpsGiveWhatTheMinuteStepsGive)
{
    const Calendar orlen = calendarOf(12, 30, 30, 24, 60, 10);
    const Calendar odd = calendarOf(13, 28, 5, 20, 50, 4);
    const Calendar single = calendarOf(1, 1, 1, 1, 1, 1);
    const Calendar largest = calendarOf(98, 98, 98, 99, 99, 98);

    struct Case {
        const char* name;
        const Calendar* cal;
        ClockTime start;  // day, month, year, hour, minute, round
        qint64 minutes;
        QList<QPair<int, QString>> events;  // slot (0-8 rounds, 9-188 minutes) and text
    };
    // With R = 10, slot 188 is minutes[179], and its count of 1800 rounds falls three hours ahead.
    // Slot 17 is already overdue at -5 and slot 18 cannot be read, so the jump must fire, skip or
    // keep each of them exactly as the minute steps do.
    const Case cases[] = {
        {"96 hours without events", &orlen, {4, 3, 12, 9, 0, 1}, 96 * 60, {}},
        {"events due together all fire, round slots first",
         &orlen,
         {4, 3, 12, 9, 0, 3},
         600,
         {{4, "5;Round five"},
          {9, "15;Fifteen"},
          {10, "20;Twenty"},
          {11, "25;Twenty-five"},
          {14, "55;Fifty-five"},
          {15, "50;Fifty"},
          {16, "0;Now"},
          {17, "-5;Overdue"},
          {18, "x;Unreadable"},
          {188, "1800;Three hours"},
          {30, "219;P"},
          {31, "211;Q"},
          {32, "213;R"}}},
        {"an event due at midnight and the day's change together",
         &orlen,
         {30, 12, 5, 23, 50, 1},
         70,
         {{9, "100;Midnight"}, {20, "660;After midnight"}}},
        {"the last minute of year 9999 refuses the rest", &orlen, {30, 12, 9999, 23, 57, 1}, 30, {{9, "40;Late"}}},
        {"already at the end", &orlen, {30, 12, 9999, 23, 59, 1}, 5, {{0, "1;Never"}}},
        {"a start outside the calendar is brought inside", &orlen, {45, 14, 3, 30, 70, 20}, 200, {{12, "35;Soon"}}},
        {"a short last month and carries into new years", &odd, {3, 13, 7, 18, 40, 2}, 20000, {{9, "7;A"}, {30, "90;B"}}},
        {"one minute hours and one day months", &single, {1, 1, 0, 0, 0, 1}, 500, {{9, "3;Three"}, {10, "3;Again"}}},
        {"the largest calendar", &largest, {97, 98, 4, 98, 90, 50}, 30000, {{11, "400;Later"}, {2, "3;Round"}}},
        {"nothing to run", &orlen, {45, 14, 3, 30, 70, 20}, 0, {{9, "10;Kept"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walk start;
        start.time = c.start;
        // Slot numbers below 9 index the round slots; the rest index minute slot number minus 9.
        for (const auto& s : c.events) (s.first < 9 ? start.rounds[s.first] : start.minutes[s.first - 9]) = s.second;
        expectSameAsMinuteByMinute(*c.cal, start, c.minutes);
    }
    // Midnight with the event: one stop that is both.
    Walk midnight;
    midnight.time = ClockTime{30, 12, 5, 23, 50, 1};
    // Ten steps from 23:50 on the last day of month 12 reach 0:00 on 1.1.6. At 10 rounds a minute,
    // the 100-round count falls due on that same step, so the day change and the firing share one
    // stop, and the remaining 60 minutes add none.
    midnight.minutes[0] = "100;Midnight";
    const Walk done = jumping(orlen, midnight, 70);
    ASSERT_EQ(done.stops.size(), 1);
    EXPECT_EQ(done.stops.first(), (Stop{ClockTime{1, 1, 6, 0, 0, 1}, true, {"Midnight"}}));
}

TEST(TravelClock, SeededSlotsAndCrossingsGiveWhatTheMinuteStepsGive)
{
    // The fixed seed repeats the same 60 cases on every run.
    std::mt19937 random(20261215);
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 60; ++round) {
        const int rounds = std::array<int, 5>{1, 2, 4, 10, 98}[draw(0, 4)];
        const Calendar cal = calendarOf(draw(1, 14), draw(1, 40), draw(1, 40), draw(1, 30), draw(1, 70), rounds);
        Walk start;
        // Each start field may lie beyond the calendar, and counts run from -3 to 2500, so overdue
        // events and out-of-range starts are mixed in.
        start.time = ClockTime{draw(1, 40), draw(1, 14), draw(0, 20), draw(0, 30), draw(0, 70), draw(1, 98)};
        const int events = draw(0, 12);
        for (int e = 0; e < events; ++e) {
            const int slot = draw(0, 188);
            const QString text = QStringLiteral("%1;Event %2").arg(draw(-3, 2500)).arg(e);
            (slot < 9 ? start.rounds[slot] : start.minutes[slot - 9]) = text;
        }
        SCOPED_TRACE(describe(start));
        expectSameAsMinuteByMinute(cal, start, draw(0, 8000));
    }
}

TEST(TravelClock, TheNextEventIsCountedInMinutePasses)
{
    RoundSlots rounds;
    MinuteSlots minutes;
    // At R = 10 the expected passes are a readable slot's count divided by 10 and rounded up,
    // taking the smallest over all slots. So 51 gives 6, 50 gives 5, and round slot 8's 9 gives 1.
    // With no readable slot the answer is 0.
    EXPECT_EQ(travelclock::passesToNextEvent(rounds, minutes, 10), 0);
    minutes[5] = "x;unreadable";
    EXPECT_EQ(travelclock::passesToNextEvent(rounds, minutes, 10), 0);
    minutes[4] = "51;Six passes";
    EXPECT_EQ(travelclock::passesToNextEvent(rounds, minutes, 10), 6);
    minutes[3] = "50;Five passes";
    EXPECT_EQ(travelclock::passesToNextEvent(rounds, minutes, 10), 5);
    rounds[8] = "9;Within the minute";
    EXPECT_EQ(travelclock::passesToNextEvent(rounds, minutes, 10), 1);
}
