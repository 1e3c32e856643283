// Values of the moon data and weather options files that are added up:
// those whose sums could overflow are refused naming the file and line.
#include "game/MoonTides.h"
#include "game/Weather.h"

#include <climits>
#include <gtest/gtest.h>

TEST(SumLimits, TideStrengthsThatCouldOverflowTheDaysSumAreRefused)
{
    struct Case {
        QStringList lines;
        const char* error;  // empty: read
    };
    // Two moons: a one-day cycle, then a two-day one; the strengths are on
    // lines 6, 11 and 13.
    auto two = [](const char* a, const char* b, const char* c) {
        return QStringList{"2", "Big", "0", "1", "0", a, "Small", "0", "2", "1", b, "2", c};
    };
    const Case cases[] = {
        {two("2000000000", "5", "-200000000"), "moons.003, line 13: the tide strengths of the moons add up to more "
                                               "than 2147483647"},
        {two("2147483647", "1", "0"), "moons.003, line 11: the tide strengths of the moons add up to more than "
                                      "2147483647"},
        {two("-2147483648", "0", "0"), "moons.003, line 6: the tide strengths of the moons add up to more than "
                                       "2147483647"},
        {two("1000000000", "-1147483647", "1147483647"), ""},
        {two("2147483647", "0", "0"), ""},
    };
    for (const Case& c : cases) {
        const moons::Result r = moons::parse(c.lines, "moons.003");
        EXPECT_EQ(r.ok, !*c.error) << c.error;
        EXPECT_EQ(r.error.toStdString(), c.error);
    }
    // The strongest days add up in 64 bits: 1000000000 + 1147483647 fits a
    // signed 32-bit number, and the tide of each day is their exact sum.
    const moons::Result r = moons::parse(two("1000000000", "-1147483647", "1147483647"), "moons.003");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(moons::tideStrength(r.moons, 1), 1000000000LL - 1147483647LL);
    EXPECT_EQ(moons::tideStrength(r.moons, 2), 1000000000LL + 1147483647LL);
}

TEST(SumLimits, WeatherModifiersBeyondAMillionAreRefused)
{
    struct Case {
        QStringList lines;
        const char* error;  // empty: read
    };
    const Case cases[] = {
        {{"v2.05", "2147483647", "0", "0", "0"},
         "Foggy.cfg, line 2: the movement modifier must be between -1000000 and 1000000"},
        {{"v2.05", "-20", "10", "-1000001", "0"},
         "Foggy.cfg, line 4: the movement modifier must be between -1000000 and 1000000"},
        {{"v2.05", "0", "0", "0", "2000000000"},
         "Foggy.cfg, line 5: the vision modifier must be between -1000000 and 1000000"},
        {{"-2147483648", "0", "Old form."}, "Foggy.cfg, line 1: the movement modifier must be between -1000000 and 1000000"},
        {{"15", "1000001", "Old form."}, "Foggy.cfg, line 2: the vision modifier must be between -1000000 and 1000000"},
        {{"v2.05", "1000000", "-1000000", "1000000", "-1000000", "Fierce."}, ""},
        // A line that is not a number still counts 0, as before.
        {{"v2.05", "lots", "0", "0", "0"}, ""},
    };
    for (const Case& c : cases) {
        const weather::Options o = weather::parseOptions(c.lines, "Foggy.cfg");
        EXPECT_EQ(o.error.toStdString(), c.error);
    }
    const weather::Options fierce = weather::parseOptions({"v2.05", "1000000", "-1000000", "1000000", "1000000"}, "F.cfg");
    EXPECT_EQ(fierce.groundPercent, 1000000);
    EXPECT_EQ(fierce.waterPercent, -1000000);
    // The visibility adds the tiles' modifiers and the weather's in 64 bits.
    EXPECT_EQ(weather::visibility(INT_MAX, &fierce, true), INT_MAX);
    EXPECT_EQ(weather::visibility(INT_MIN, &fierce, true), 0);
}
