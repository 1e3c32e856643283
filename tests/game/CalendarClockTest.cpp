// Calendar file reading, weekdays and the group clock's steps on three
// calendars: a modern one, twelve 30-day months, and an odd one of 13 months
// with a 5-day week.
#include "game/Calendar.h"
#include "game/GameRecords.h"
#include "game/GroupClock.h"

#include <gtest/gtest.h>

namespace {

// Lines in file order are: title, month count, a name and length per month, an unused number, the
// weekday count and names, then hours per day, minutes per hour, rounds per minute, day start hour
// and night start hour.
QStringList modernLines()
{
    return {"Default Modern", "12",
            "January", "31", "February", "28", "March", "31", "April", "30",
            "May", "31", "June", "30", "July", "31", "August", "31",
            "September", "30", "October", "31", "November", "30", "December", "31",
            "0", "7", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
            "24", "60", "10", "6", "18"};
}

QStringList thirtyLines()
{
    // A 360-day year. The extra last line after the night start hour checks that reading stops
    // there.
    QStringList l{"Even Months", "12"};
    for (int m = 1; m <= 12; ++m)
        l << QStringLiteral("Month%1").arg(m) << "30";
    l << "5" << "7" << "D1" << "D2" << "D3" << "D4" << "D5" << "D6" << "D7"
      << "24" << "60" << "10" << "6" << "18" << "trailing line never read";
    return l;
}

// 13 months: twelve of 28 days and a short last month of 5; a 5-day week;
// 20 hours of 50 minutes of 4 rounds.
QStringList oddLines()
{
    QStringList l{"Thirteen Moons", "13"};
    for (int m = 1; m <= 12; ++m)
        l << QStringLiteral("Moon%1").arg(m) << "28";
    l << "Lastmoon" << "5";
    l << "0" << "5" << "Ash" << "Birch" << "Cedar" << "Dogwood" << "Elm"
      << "20" << "50" << "4" << "5" << "15";
    return l;
}

Calendar load(const QStringList& lines)
{
    // EXPECT_TRUE reports a failed read but still returns the calendar, so the calling test goes
    // on checking.
    const auto r = calendarfile::parse(lines, "test.cal");
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    return r.calendar;
}

// Arguments run year, month, day, while ClockTime is built day, month, year. Hours and minutes
// default to 0 and the round to 1, the first round of a minute.
ClockTime at(int y, int mo, int d, int h = 0, int mi = 0, int r = 1)
{
    return ClockTime{d, mo, y, h, mi, r};
}

} // namespace

TEST(CalendarFile, ReadsEveryValueInItsLine)
{
    const Calendar c = load(oddLines());
    EXPECT_EQ(c.Title, "Thirteen Moons");
    ASSERT_EQ(c.monthCount(), 13);
    EXPECT_EQ(c.Months.at(12), (CalendarMonth{"Lastmoon", 5}));
    EXPECT_EQ(c.WeekdayNames, (QStringList{"Ash", "Birch", "Cedar", "Dogwood", "Elm"}));
    EXPECT_EQ(c.HoursPerDay, 20);
    EXPECT_EQ(c.MinutesPerHour, 50);
    EXPECT_EQ(c.RoundsPerMinute, 4);
    EXPECT_EQ(c.DayStartHour, 5);
    EXPECT_EQ(c.NightStartHour, 15);
    // Twelve months of 28 days plus Lastmoon's 5 make 341 days.
    EXPECT_EQ(c.yearLength(), 12 * 28 + 5);
    // Lines after the night start are never read.
    EXPECT_EQ(load(thirtyLines()).NightStartHour, 18);
}

TEST(CalendarFile, RefusesZeroCountsAndBadNumbersWithFileAndLine)
{
    struct Case {
        int line;  // 1-based line to replace
        QString text;
        QString error;
    };
    // Modern: line 2 months, 3..26 months, 27 unused, 28 weekdays,
    // 29..35 names, 36 hours, 37 minutes, 38 rounds, 39 day, 40 night.
    const Case cases[] = {
        {2, "0", "test.cal, line 2: the number of months must be at least 1"},
        {4, "0", "test.cal, line 4: the number of days of a month must be at least 1"},
        {28, "0", "test.cal, line 28: the number of weekdays must be at least 1"},
        {36, "0", "test.cal, line 36: the number of hours per day must be at least 1"},
        {37, "0", "test.cal, line 37: the number of minutes per hour must be at least 1"},
        {38, "0", "test.cal, line 38: the number of rounds per minute must be at least 1"},
        {27, "x", "test.cal, line 27: 'x' is not a valid integer value"},
        {40, "", "test.cal, line 40: '' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        QStringList lines = modernLines();
        lines[c.line - 1] = c.text;
        const auto r = calendarfile::parse(lines, "test.cal");
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_EQ(r.error, c.error);
    }
    EXPECT_FALSE(calendarfile::parse({}, "empty.cal").ok);
    EXPECT_EQ(calendarfile::parse({}, "empty.cal").error,
              "empty.cal, line 2: '' is not a valid integer value");
}

TEST(CalendarFile, UnsafeNameHasNoPath)
{
    // A name with a parent step gets no path. A plain name is placed under Utilities/Calendars
    // with the .cal extension.
    EXPECT_TRUE(calendarfile::filePath("/app", "../x").isEmpty());
    EXPECT_TRUE(calendarfile::filePath("/app", "Default Modern").endsWith("Utilities/Calendars/Default Modern.cal"));
}

TEST(CalendarDays, AbsoluteDayAndWeekday)
{
    const Calendar modern = load(modernLines());
    const Calendar thirty = load(thirtyLines());
    const Calendar odd = load(oddLines());
    struct Case {
        const Calendar* cal;
        int y, m, d;
        qint64 absolute;
        int weekday;  // from 1
    };
    // Absolute days start at 1 on day 1 of year 0, and weekdays are counted from 1 here. The last
    // odd case gives 2 * 341 + 28 + 3 = 713, and weekday (712 mod 5) + 1 = 3.
    const Case cases[] = {
        {&modern, 0, 1, 1, 1, 1},
        {&modern, 1, 1, 1, 366, 2},   // 365 mod 7 = 1
        {&modern, 0, 3, 1, 60, 4},    // 31 + 28 + 1
        {&thirty, 1, 1, 1, 361, 4},   // 360 mod 7 = 3
        {&thirty, 0, 12, 30, 360, 3},
        {&odd, 0, 13, 5, 341, 1},     // 340 mod 5 = 0
        {&odd, 1, 1, 1, 342, 2},
        {&odd, 2, 2, 3, 2 * 341 + 28 + 3, (2 * 341 + 28 + 2) % 5 + 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calendar::absoluteDay(*c.cal, c.y, c.m, c.d), c.absolute) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(calendar::weekdayIndex(*c.cal, c.y, c.m, c.d) + 1, c.weekday) << c.y << "-" << c.m << "-" << c.d;
    }
    // March 1 of year 0 is the fourth weekday, Thursday in a week starting on Monday. Lastmoon 5
    // is the first weekday, Ash.
    EXPECT_EQ(calendar::monthAndDayName(modern, 0, 3, 1), "March - Thursday");
    EXPECT_EQ(calendar::monthAndDayName(odd, 0, 13, 5), "Lastmoon - Ash");
}

TEST(CalendarDays, DayAndNight)
{
    const Calendar modern = load(modernLines());
    const struct {
        int hour;
        bool day;
    } cases[] = {{0, false}, {5, false}, {6, true}, {17, true}, {18, false}, {23, false}};
    for (const auto& c : cases)
        EXPECT_EQ(calendar::isDay(modern, c.hour), c.day) << c.hour;
}

TEST(GroupClockSteps, CarriesAndBorrowsOnThreeCalendars)
{
    const Calendar modern = load(modernLines());
    const Calendar thirty = load(thirtyLines());
    const Calendar odd = load(oddLines());
    using S = ClockStep;
    struct Case {
        const Calendar* cal;
        ClockTime from;
        S step;
        ClockTime to;
        bool dayChanged;
    };
    // Each step is taken on its own and compared field by field. On the odd calendar the last
    // minute of a day is 19:49, since it has 20 hours of 50 minutes, and its year ends on Lastmoon
    // 5.
    const Case cases[] = {
        // Minute up through every boundary.
        {&thirty, at(5, 11, 30, 23, 59), S::MinuteUp, at(5, 12, 1, 0, 0), true},
        {&thirty, at(5, 12, 30, 23, 59), S::MinuteUp, at(6, 1, 1, 0, 0), true},
        {&thirty, at(5, 4, 10, 7, 59), S::MinuteUp, at(5, 4, 10, 8, 0), false},
        {&modern, at(3, 2, 28, 23, 59), S::MinuteUp, at(3, 3, 1, 0, 0), true},
        {&odd, at(7, 13, 5, 19, 49), S::MinuteUp, at(8, 1, 1, 0, 0), true},
        {&odd, at(7, 12, 28, 19, 49), S::MinuteUp, at(7, 13, 1, 0, 0), true},
        // Minute down borrows.
        {&thirty, at(5, 3, 1, 0, 0), S::MinuteDown, at(5, 2, 30, 23, 59), true},
        {&thirty, at(6, 1, 1, 0, 0), S::MinuteDown, at(5, 12, 30, 23, 59), true},
        {&modern, at(3, 3, 1, 0, 0), S::MinuteDown, at(3, 2, 28, 23, 59), true},
        {&odd, at(8, 1, 1, 0, 0), S::MinuteDown, at(7, 13, 5, 19, 49), true},
        // Rounds carry and borrow through everything.
        {&modern, at(0, 1, 1, 0, 0, 4), S::RoundUp, at(0, 1, 1, 0, 0, 5), false},
        {&modern, at(0, 1, 1, 0, 0, 10), S::RoundUp, at(0, 1, 1, 0, 1, 1), false},
        {&modern, at(4, 12, 31, 23, 59, 10), S::RoundUp, at(5, 1, 1, 0, 0, 1), true},
        {&odd, at(4, 13, 5, 19, 49, 4), S::RoundUp, at(5, 1, 1, 0, 0, 1), true},
        {&odd, at(5, 1, 1, 0, 0, 1), S::RoundDown, at(4, 13, 5, 19, 49, 4), true},
        {&modern, at(0, 1, 1, 0, 3, 1), S::RoundDown, at(0, 1, 1, 0, 2, 10), false},
        // Hours.
        {&modern, at(1, 12, 31, 23, 30), S::HourUp, at(2, 1, 1, 0, 30), true},
        {&odd, at(1, 1, 1, 0, 30), S::HourDown, at(0, 13, 5, 19, 30), true},
        {&thirty, at(1, 1, 1, 6, 30), S::HourDown, at(1, 1, 1, 5, 30), false},
        // Days.
        {&modern, at(1, 2, 28, 9), S::DayUp, at(1, 3, 1, 9), true},
        {&modern, at(1, 3, 1, 9), S::DayDown, at(1, 2, 28, 9), true},
        {&odd, at(1, 13, 5), S::DayUp, at(2, 1, 1), true},
        // Months keep the day, clamped to the new month.
        {&modern, at(1, 1, 31), S::MonthUp, at(1, 2, 28), true},
        {&modern, at(1, 12, 15), S::MonthUp, at(2, 1, 15), true},
        {&modern, at(2, 1, 15), S::MonthDown, at(1, 12, 15), true},
        {&odd, at(1, 12, 20), S::MonthUp, at(1, 13, 5), true},
        {&odd, at(2, 1, 20), S::MonthDown, at(1, 13, 5), true},
        // Years.
        {&modern, at(1, 6, 15, 3, 4, 5), S::YearUp, at(2, 6, 15, 3, 4, 5), true},
        {&modern, at(1, 6, 15), S::YearDown, at(0, 6, 15), true},
    };
    // t is changed in place. dayChanged is true whenever the date part moved.
    for (const Case& c : cases) {
        ClockTime t = c.from;
        const StepResult r = groupclock::step(*c.cal, t, c.step);
        // The step is printed as its enum number, so a failure names the calendar, the step and
        // the start date.
        const std::string where = c.cal->Title.toStdString() + " step " + std::to_string(int(c.step)) + " from " +
                                  groupclock::dateLabel(c.from).toStdString();
        EXPECT_TRUE(r.done) << where;
        EXPECT_EQ(t, c.to) << where << " gave " << groupclock::dateLabel(t).toStdString() << " " << t.Hour << ":"
                           << t.Minute << " r" << t.Round;
        EXPECT_EQ(r.dayChanged, c.dayChanged) << where;
    }
}

TEST(GroupClockSteps, NothingBeforeYearZeroOrAfterYear9999)
{
    const Calendar modern = load(modernLines());
    using S = ClockStep;
    // Year 0, day 1, 00:00, round 1 is the earliest time, and year 9999, December 31, 23:59, round
    // 10 is the latest. A step that would leave that range is refused, even when the date is not
    // at the very edge, as with MonthDown from January 15 or YearDown from March.
    const struct {
        ClockTime from;
        S step;
    } refused[] = {
        {at(0, 1, 1), S::DayDown},
        {at(0, 1, 1), S::MonthDown},
        {at(0, 1, 15), S::MonthDown},
        {at(0, 1, 1), S::YearDown},
        {at(0, 3, 15), S::YearDown},
        {at(0, 1, 1, 0, 0), S::MinuteDown},
        {at(0, 1, 1, 0, 0), S::HourDown},
        {at(0, 1, 1, 0, 0, 1), S::RoundDown},
        {at(9999, 6, 1), S::YearUp},
        {at(9999, 12, 3), S::MonthUp},
        {at(9999, 12, 31), S::DayUp},
        {at(9999, 12, 31, 23, 59, 10), S::RoundUp},
        {at(9999, 12, 31, 23, 59), S::MinuteUp},
        {at(9999, 12, 31, 23, 59), S::HourUp},
    };
    for (const auto& c : refused) {
        ClockTime t = c.from;
        const StepResult r = groupclock::step(modern, t, c.step);
        EXPECT_FALSE(r.done) << int(c.step);
        EXPECT_FALSE(r.dayChanged);
        // A refused step reports neither done nor a day change, and leaves every field of t as it
        // was.
        EXPECT_EQ(t, c.from) << int(c.step);
    }
}

TEST(GroupClockSteps, DateOutsideTheCalendarIsBroughtInsideFirst)
{
    const Calendar odd = load(oddLines());
    // The expected result matches clamping each field to its largest value (year 3, Lastmoon 5,
    // 19:49, round 4) and then carrying one minute into year 4. The round is kept.
    ClockTime t = at(3, 40, 60, 30, 70, 9);  // as a hand-edited game file may hold
    ASSERT_TRUE(groupclock::step(odd, t, ClockStep::MinuteUp).done);
    EXPECT_EQ(t, at(4, 1, 1, 0, 0, 4));
}

TEST(GroupClockSteps, RecordGetsEveryField)
{
    const Calendar modern = load(modernLines());
    Group g;
    // Comma operators set all six fields in one statement.
    g.Day = 31, g.Month = 12, g.Year = 7, g.Hour = 23, g.Minute = 59, g.Round = 3;
    ClockTime t = groupclock::fromGroup(g);
    groupclock::step(modern, t, ClockStep::MinuteUp);
    groupclock::toGroup(t, g);
    // Round 3 survives the minute carry, and fromGroup after toGroup returns the stepped time.
    EXPECT_EQ(groupclock::fromGroup(g), at(8, 1, 1, 0, 0, 3));
}

TEST(GroupClockEntry, DatePopupsValidateAndClamp)
{
    const Calendar modern = load(modernLines());
    using F = groupclock::DateField;
    struct Case {
        ClockTime from;
        F field;
        QString text;
        QString error;
        ClockTime to;
    };
    // Month and day entries clamp to the calendar: month 20 becomes 12, and day 45 in February
    // becomes 28. The year accepts 1 to 9999, so year 0, which steps can reach, cannot be typed.
    // Invalid text leaves t unchanged.
    const Case cases[] = {
        {at(1, 1, 31), F::Month, "2", "", at(1, 2, 28)},
        {at(1, 1, 31), F::Month, "20", "", at(1, 12, 31)},
        {at(1, 2, 3), F::Day, "45", "", at(1, 2, 28)},
        {at(1, 2, 3), F::Year, "9999", "", at(9999, 2, 3)},
        {at(1, 2, 3), F::Day, "x", "The day inserted is not valid.", at(1, 2, 3)},
        {at(1, 2, 3), F::Month, "", "The month inserted is not valid.", at(1, 2, 3)},
        {at(1, 2, 3), F::Year, "abc", "The year inserted is not valid.", at(1, 2, 3)},
        {at(1, 2, 3), F::Day, "0", "The day value must be between 1 and 99.", at(1, 2, 3)},
        {at(1, 2, 3), F::Month, "100", "The month value must be between 1 and 99.", at(1, 2, 3)},
        {at(1, 2, 3), F::Year, "0", "The year value must be between 1 and 9999.", at(1, 2, 3)},
        {at(1, 2, 3), F::Year, "10000", "The year value must be between 1 and 9999.", at(1, 2, 3)},
    };
    for (const Case& c : cases) {
        ClockTime t = c.from;
        EXPECT_EQ(groupclock::enterDate(modern, t, c.field, c.text), c.error) << c.text.toStdString();
        EXPECT_EQ(t, c.to) << c.text.toStdString();
    }
}

TEST(GroupClockEntry, DateKeyAndLabel)
{
    // The key is year, month and day zero-padded to 4, 2 and 2 digits, so keys sort as dates; the
    // label adds dashes between the parts.
    EXPECT_EQ(groupclock::dateKey(at(12, 3, 5)), "00120305");
    EXPECT_EQ(groupclock::dateLabel(at(12, 3, 5)), "0012-03-05");
    EXPECT_EQ(groupclock::dateKey(at(1234, 11, 25)), "12341125");
    EXPECT_EQ(groupclock::dateKey(at(0, 1, 1)), "00000101");
}

TEST(GroupClockSteps, RoundWithinTheMinuteChangesTheMembers)
{
    GroupMember a;
    // For a, stun 2 becomes 3 and shield 3 + 4 = 7 is capped at total 5. For b, stun 0 stays 0 and
    // shield becomes 1 + 1 = 2, and both distances go to 0. In these cases only the positive stun
    // grows.
    a.Stun = 2, a.CurrentShield = 3, a.ShieldRegeneration = 4, a.TotalShield = 5, a.DistanceThisRound = 7.5;
    GroupMember b;
    b.Stun = 0, b.CurrentShield = 1, b.ShieldRegeneration = 1, b.TotalShield = 5, b.DistanceThisRound = 1;
    GroupMember c;  // a shield above its total comes down to it
    c.Stun = -1, c.CurrentShield = 9, c.ShieldRegeneration = 2, c.TotalShield = 5;
    GroupMembers m{a, b, c};
    groupclock::applyRoundToMembers(m);
    EXPECT_EQ(m[0].Stun, 3);
    EXPECT_EQ(m[0].CurrentShield, 5);
    EXPECT_EQ(m[0].DistanceThisRound, 0);
    EXPECT_EQ(m[1].Stun, 0);
    EXPECT_EQ(m[1].CurrentShield, 2);
    EXPECT_EQ(m[1].DistanceThisRound, 0);
    EXPECT_EQ(m[2].Stun, -1);
    EXPECT_EQ(m[2].CurrentShield, 5);

    // Whether to apply it: the step says whether the round ran over.
    const Calendar modern = load(modernLines());
    // carried is false while the round stays within the 10 per minute, and true when round 10
    // rolls into the next minute.
    ClockTime t = at(0, 1, 1, 0, 0, 4);
    EXPECT_FALSE(groupclock::step(modern, t, ClockStep::RoundUp).carried);
    t.Round = 10;
    EXPECT_TRUE(groupclock::step(modern, t, ClockStep::RoundUp).carried);
}
