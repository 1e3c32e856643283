// A calendar file that claims more months or weekdays than it holds.
#include "game/Calendar.h"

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
        {1, "2000000000", "c.cal, line 16: the file ends before its months"},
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
