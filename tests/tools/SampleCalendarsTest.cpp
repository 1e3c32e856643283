// The sample program folder's calendars and Erdmark's calendar events read
// back through the program's own readers.
#include "game/Calendar.h"
#include "game/DayEvents.h"
#include "support/Fixture.h"
#include "tools/SampleProgram.h"

#include <gtest/gtest.h>

TEST(SampleCalendars, CalendarsAndEventsReadAsTheClockReadsThem)
{
    ProgramFolder pf;
    // Stops the test if writing the sample folder fails fatally.
    ASSERT_NO_FATAL_FAILURE(writeSampleFolder(pf));

    struct Case {
        const char* name;
        int months, weekdays, yearLength, hours, minutes, rounds;
    };
    // The month, weekday, day, hour, minute and round counts expected for each calendar of the
    // sample folder.
    for (const Case& c : {Case{"Default Modern", 12, 7, 365, 24, 60, 10}, Case{"Island Reckoning", 13, 5, 365, 24, 60, 10},
                          Case{"Harbour Almanac", 10, 6, 345, 20, 50, 6}}) {
        // Labels every failure inside the loop with the calendar's name.
        SCOPED_TRACE(c.name);
        const calendarfile::Result r = calendarfile::read(calendarfile::filePath(pf.root(), c.name));
        // A failed read stops the whole test, and the error text says why.
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.calendar.monthCount(), c.months);
        EXPECT_EQ(r.calendar.weekdayCount(), c.weekdays);
        EXPECT_EQ(r.calendar.yearLength(), c.yearLength);
        EXPECT_EQ(r.calendar.HoursPerDay, c.hours);
        EXPECT_EQ(r.calendar.MinutesPerHour, c.minutes);
        EXPECT_EQ(r.calendar.RoundsPerMinute, c.rounds);
        EXPECT_LT(r.calendar.DayStartHour, r.calendar.NightStartHour);
        EXPECT_LT(r.calendar.NightStartHour, c.hours);
    }

    // The day after the sample game's date has an event; the feasts come back every year.
    const dayevents::EventLists lists = dayevents::list(pf.root(), "Erdmark");
    EXPECT_EQ(lists.oneTime.size(), 2);
    EXPECT_EQ(lists.recurrent.size(), 4);
    // A one-time event is found by its own full date, which begins its name.
    const dayevents::Found next = dayevents::find(pf.root(), "Erdmark", lists, "10210413");
    EXPECT_EQ(next.name, "10210413 - The Herring Fleet Returns");
    EXPECT_FALSE(next.recurrent);
    // A recurrent event's name has 0000 in place of the first four digits, so 10300501 matches
    // 00000501 through its last four digits.
    const dayevents::Found fair = dayevents::find(pf.root(), "Erdmark", lists, "10300501");
    EXPECT_EQ(fair.name, "00000501 - May Fair");
    // The name that find returned reads back as an existing event.
    EXPECT_TRUE(dayevents::read(pf.root(), "Erdmark", fair.name).found);
}
