// A calendar file that claims more months or weekdays than it holds, or
// counts that the group clock cannot run.
#include "game/Calendar.h"
#include "game/GroupClock.h"

#include <gtest/gtest.h>

TEST(CalendarLimits, CountsBeyondTheFileFailWithoutTakingMemory)
{
    const QStringList modern{"Modern", "2", "Jan", "31", "Feb", "28", "0", "2", "Mon", "Tue", "24", "60", "10", "6", "18"};
    ASSERT_TRUE(calendarfile::parse(modern, "c.cal").ok);
    struct Case {
        int index;
        const char* value;
        const char* error;
    };
    const Case cases[] = {
        {1, "98", "c.cal, line 16: the file ends before its months"},
        {7, "2000000000", "c.cal, line 16: the file ends before its weekdays"},
    };
    for (const Case& c : cases) {
        QStringList lines = modern;
        lines[c.index] = c.value;
        const auto r = calendarfile::parse(lines, "c.cal");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error.toStdString(), c.error);
    }
}

namespace {

// A calendar of `months` months of `days` days, 2 weekdays and the given
// hours, minutes and rounds.
QStringList sized(int months, int days, int hours, int minutes, int rounds)
{
    QStringList l{"Sized", QString::number(months)};
    for (int m = 1; m <= months; ++m) l << QStringLiteral("M%1").arg(m) << QString::number(days);
    l << "0" << "2" << "Odd" << "Even" << QString::number(hours) << QString::number(minutes)
      << QString::number(rounds) << "6" << "18";
    return l;
}

} // namespace

TEST(CalendarLimits, CountsTheClockCannotHoldAreRefusedNamingTheLine)
{
    // The clock's day, month, hour and minute fields hold up to 99 and a
    // carry needs one above the last value: 98 months of 98 days, 99 hours
    // of 99 minutes and 98 rounds are the most.
    const auto largest = calendarfile::parse(sized(98, 98, 99, 99, 98), "big.cal");
    ASSERT_TRUE(largest.ok) << largest.error.toStdString();
    ClockTime t{98, 98, 0, 98, 98, 98};
    const StepResult r = groupclock::step(largest.calendar, t, ClockStep::MinuteUp);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(t, (ClockTime{1, 1, 1, 0, 0, 98}));
    EXPECT_EQ(calendar::absoluteDay(largest.calendar, 9999, 98, 98), 9999LL * 98 * 98 + 97 * 98 + 98);

    struct Case {
        QStringList lines;
        const char* error;
    };
    // 98 months: line 2 months, the days of month m on line 2 + 2m, then the
    // unused number, the weekday count, two names, hours, minutes, rounds.
    const Case cases[] = {
        {sized(99, 30, 24, 60, 10), "big.cal, line 2: the number of months must be at most 98"},
        {sized(12, 120, 24, 60, 10), "big.cal, line 4: the number of days of a month must be at most 98"},
        {sized(1, 5000000, 24, 60, 10), "big.cal, line 4: the number of days of a month must be at most 98"},
        {sized(12, 30, 100, 60, 10), "big.cal, line 31: the number of hours per day must be at most 99"},
        {sized(12, 30, 24, 100, 10), "big.cal, line 32: the number of minutes per hour must be at most 99"},
        {sized(12, 30, 24, 60, 99), "big.cal, line 33: the number of rounds per minute must be at most 98"},
    };
    for (const Case& c : cases) {
        const auto read = calendarfile::parse(c.lines, "big.cal");
        EXPECT_FALSE(read.ok) << c.error;
        EXPECT_EQ(read.error.toStdString(), c.error);
    }
    // Month lengths near 2^31 would overflow the year's sum: the first is refused.
    QStringList huge = sized(3, 30, 24, 60, 10);
    huge[3] = huge[5] = huge[7] = "1073741824";
    EXPECT_EQ(calendarfile::parse(huge, "big.cal").error.toStdString(),
              "big.cal, line 4: the number of days of a month must be at most 98");
}
