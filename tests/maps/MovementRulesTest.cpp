// Movement time, member movement and visibility.
#include "maps/MovementRules.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace movement;

namespace {

// Builds weather options from a five-line text: a version line, then the ground, water, air and
// vision percentages in that order. The Foggy file read later puts its third number, -30, into
// airPercent.
weather::Options weatherOf(int ground, int water, int air, int vision)
{
    return weather::parseOptions({"v2.05", QString::number(ground), QString::number(water), QString::number(air),
                                  QString::number(vision)});
}

// Only the name and own movement rate are set; every other field keeps its default. The older-form
// case in MediumPercentageTakesEveryMediumOfTheGroup shows that a default Group counts as on
// ground.
Group onGround(int rate)
{
    Group g;
    g.Name = "Wolves";
    g.MovementRate = rate;
    return g;
}

} // namespace

TEST(MovementTime, Texts)
{
    struct Case {
        int minutes, perHour;
        const char* text;
    };
    // The text is whole hours, a colon, then the remaining minutes padded to two digits. For
    // example, 205 minutes at 100 per hour gives 2 hours and 5 left over, so 2:05.
    const Case cases[] = {{65, 60, "1:05"}, {205, 100, "2:05"}, {0, 60, "0:00"}, {600, 60, "10:00"}, {59, 60, "0:59"},
                          {9, 60, "0:09"}, {10, 60, "0:10"}};
    for (const Case& c : cases) EXPECT_EQ(formatMovementTime(c.minutes, c.perHour), c.text) << c.minutes;
}

TEST(MovementTime, GroupCases)
{
    struct Case {
        const char* what;
        Group group;
        GroupTimeInput in;
        const char* text;
        std::optional<int> rate;
    };
    Group forced = onGround(24);
    forced.ForcedMovementRate = 12;

    Group carried = onGround(99);
    carried.Transport = "Wagon";
    carried.TransportGroundRate = 40;
    carried.TransportWaterRate = 5;
    carried.TransportCapacity = 1000;
    carried.LoadAffectsMovement = true;
    carried.Members.resize(2);
    carried.Members[0].Weight = 180;
    carried.Members[0].CarriedWeight = 20;
    carried.Members[1].Weight = 150;
    carried.Members[1].CarriedWeight = 50;
    carried.Members[1].TransportWeight = 100;

    Group underground = carried;
    underground.OnGround = false;
    underground.OnUnderground = true;
    underground.TransportUndergroundRate = 30;
    underground.LoadAffectsMovement = false;

    Group noCapacity = carried;
    noCapacity.TransportCapacity = 0;

    const weather::Options rain = weatherOf(-10, -20, -30, -1);
    // Every expected text fits minutes = distance × 8 × minutes-per-hour ÷ rate, rounded to the
    // nearest minute, with at least one minute for any nonzero crossing. For example, 6 × 480 ÷ 30
    // = 96 gives 1:36, and 4800 ÷ 18 = 266.7 gives 267, so 4:27. For the wagon, the five weights
    // sum to 500, half its capacity of 1000. Its rate of 40 halved to 20, less 10% for rain on
    // ground, gives 18, and a further 10% of terrain gives 16.
    const QList<Case> cases = {
        {"own rate 24, distance 24", onGround(24), {-40, true, rain, false, 60, 24}, "8:00", 24},
        {"own rate 30, distance 6", onGround(30), {0, true, {}, false, 60, 6}, "1:36", 30},
        {"own rate 100, distance 1 rounds 4.8 up", onGround(100), {0, true, {}, false, 60, 1}, "0:05", 100},
        {"forced rate 12 leaves the rate alone", forced, {-40, true, rain, false, 60, 24}, "16:00", std::nullopt},
        {"transport with load, terrain and weather", carried, {-10, true, rain, true, 60, 10}, "5:00", 16},
        {"the same without terrain", carried, {-10, false, rain, true, 60, 10}, "4:27", 18},
        {"transport file missing: the group's rate", carried, {-10, true, rain, false, 60, 10}, "0:48", 99},
        {"underground ignores every modifier", underground, {-50, true, rain, true, 60, 10}, "2:40", 30},
        {"underground without weather options keeps the terrain", underground, {-50, true, {}, true, 60, 10},
         "5:20", 15},
        {"terrain -150 stops the group", carried, {-150, true, {}, true, 60, 10}, "0:00", 0},
        {"no rate", onGround(0), {0, true, {}, false, 60, 10}, "0:00", std::nullopt},
        {"a calendar of 100 minutes", onGround(30), {0, true, {}, false, 100, 10}, "2:67", 30},
        {"a crossing that rounds to no minutes takes one", onGround(10000), {0, true, {}, false, 60, 1}, "0:01",
         10000},
        {"a rate that rounds to 0 moves nothing", carried, {-99, true, {}, true, 60, 10}, "0:00", 0},
        {"a transport of no capacity carries without slowing", noCapacity, {0, true, {}, true, 60, 10}, "2:00", 40},
    };
    for (const Case& c : cases) {
        const GroupTime t = groupMovementTime(c.group, c.in);
        EXPECT_EQ(t.text, c.text) << c.what;
        EXPECT_EQ(t.movementRate, c.rate) << c.what;
    }
}

TEST(MovementTime, MediumPercentageTakesEveryMediumOfTheGroup)
{
    const weather::Options w = weatherOf(-10, -20, -30, 0);
    Group g;
    g.OnGround = true;
    // The base percentage plus the weather figure of every medium the group is in. Ground alone
    // gives 5 - 10 = -5, ground and water give 5 - 10 - 20 = -25, and water and air give 5 - 20 -
    // 30 = -45. Once underground, the result is 0, and with no weather options it is the base
    // alone.
    EXPECT_EQ(mediumPercentage(5, g, w), -5);
    g.OnWater = true;
    EXPECT_EQ(mediumPercentage(5, g, w), -25);
    g.OnGround = false;
    g.OnAir = true;
    EXPECT_EQ(mediumPercentage(5, g, w), -45);
    g.OnUnderground = true;
    EXPECT_EQ(mediumPercentage(5, g, w), 0);
    EXPECT_EQ(mediumPercentage(5, g, std::nullopt), 5);
    // The older form: ground only.
    const weather::Options older = weather::parseOptions({"15", "-2"});
    g = Group();
    EXPECT_EQ(mediumPercentage(0, g, older), 15);
    g.OnGround = false;
    g.OnWater = true;
    EXPECT_EQ(mediumPercentage(0, g, older), 0);
}

TEST(MovementTime, MemberRates)
{
    struct Case {
        int rate, p, result;
    };
    // The rate is scaled by (100 + p)% and rounded half to even: 12.5 → 12, 11.5 → 12 and 10.5 →
    // 10. For example, -35 takes 12 to 7.8, so 8, and -150 gives 0, not a negative rate.
    const Case cases[] = {{12, -35, 8}, {12, -10, 11}, {12, 0, 12}, {12, -150, 0}, {10, 25, 12}, {10, 15, 12},
                          {10, 5, 10}, {0, 50, 0}};
    for (const Case& c : cases) EXPECT_EQ(memberMovement(c.rate, c.p), c.result) << c.rate << " " << c.p;
}

TEST(MovementTime, WeatherOptionsAreReadOnlyWhenTheirFileExists)
{
    ProgramFolder pf;
    // Nothing is loaded while the file is absent. The name is then matched regardless of letter
    // case ("FOGGY"), and a name holding path parts finds nothing.
    EXPECT_FALSE(loadWeatherOptions(pf.root(), "Foggy"));
    pf.write("Utilities/Weather Options/Foggy.cfg", {"v2.05", "-10", "-20", "-30", "-3", "Fog."});
    const auto fog = loadWeatherOptions(pf.root(), "FOGGY");
    ASSERT_TRUE(fog);
    EXPECT_EQ(fog->airPercent, -30);
    EXPECT_FALSE(loadWeatherOptions(pf.root(), "../Utilities/Weather Options/Foggy"));
}

TEST(Visibility, NumberedNames)
{
    // The number is padded to two digits and joined with an underscore, so 9 gives "_09" and 12
    // gives "_12".
    EXPECT_EQ(numberedName("Forest", 3), "Forest_03");
    EXPECT_EQ(numberedName("Forest", 9), "Forest_09");
    EXPECT_EQ(numberedName("Forest", 10), "Forest_10");
    EXPECT_EQ(numberedName("Dark Forest", 12), "Dark Forest_12");
}
