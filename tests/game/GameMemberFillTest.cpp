/*
 * Tests memberfill, which turns character and creature sheets into a GroupMember. It covers the
 * movement rate from the load carried, the attack table from weighted rows, hit-dice life rolls,
 * and the fillers for built-in and GURPS characters and creatures. Each filler reads a RecordLines
 * built from numbered lines, which keeps the first conversion error with its file and line, so
 * every test checks file.ok() after filling. plat::SeedRandom makes the rolls repeatable.
 */
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "game/GameTestData.h"
#include "game/MemberFill.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace gametest;

TEST(GameMovementRate, FollowsTheShareOfTheLoadCarried)
{
    // The rate is ground movement times the unloaded share 1 − carried / maxLoad, rounded halves
    // to even and never below 0. Examples: 12 × 0.75 = 9, 5 × 0.5 = 2.5 gives 2, 5 × 0.3 = 1.5
    // gives 2, and 10 × (1 − 2.5 / 12.5) = 8.
    struct Case {
        double maxLoad, carried;
        int ground, rate;
    } cases[] = {
        {100, 25, 12, 9},   // 75 %
        {100, 150, 12, 0},  // overloaded
        {100, 50, 5, 2},    // 2.5 goes to the even neighbour
        {100, 70, 5, 2},    // 1.5 goes to the even neighbour
        {100, 100, 12, 0},  // fully loaded
        {100, 0, 12, 12},
        {0, 0, 10, 10},     // nothing to carry against: unloaded, not NaN
        {0, 5, 10, 0},      // anything carried without a maximum: overloaded
        {12.5, 2.5, 10, 8},
    };
    for (const Case& c : cases) {
        const auto rate = memberfill::movementRate(c.ground, c.maxLoad, c.carried);
        ASSERT_TRUE(rate.has_value()) << c.maxLoad << " " << c.carried;
        EXPECT_EQ(*rate, c.rate) << c.maxLoad << " " << c.carried << " " << c.ground;
    }
    // A rate that does not fit a whole number is refused rather than overflowing.
    EXPECT_FALSE(memberfill::movementRate(2000000000, 1, -1000).has_value());
}

TEST(GameAttackTable, FillsSlotsByRunningTotal)
{
    // Rows take consecutive slots by running total. Bite 60 and Claw 40 give Bite in slots 1 to 60
    // and Claw in 61 to 100. Rows with no name and 0 take no slots, slots past the total stay
    // empty, and a total over 100 is cut at slot 100.
    struct Case {
        QVector<memberfill::AttackRow> rows;
        QString at1, at60, at61, at100;
    } cases[] = {
        {{{"Bite", 60}, {"Claw", 40}}, "Bite", "Bite", "Claw", "Claw"},
        {{{"", 0}, {"Claw", 50}}, "Claw", "", "", ""},
        {{{"Bite", 70}, {"Claw", 50}}, "Bite", "Bite", "Bite", "Claw"},  // 120: the rest left out
        {{{"Bite", 20}, {"", 0}, {"Tail", 30}}, "Bite", "", "", ""},
        {{}, "", "", "", ""},
    };
    for (const Case& c : cases) {
        const auto t = memberfill::attackTable(c.rows);
        EXPECT_EQ(t[0], c.at1);
        EXPECT_EQ(t[59], c.at60);
        EXPECT_EQ(t[60], c.at61);
        EXPECT_EQ(t[99], c.at100);
    }
    // Slots 1 to 20 hold the first row and 21 to 50 the third.
    const auto t = memberfill::attackTable({{"Bite", 20}, {"", 0}, {"Tail", 30}});
    EXPECT_EQ(t[19], "Bite");
    EXPECT_EQ(t[20], "Tail");
    EXPECT_EQ(t[49], "Tail");
    EXPECT_EQ(t[50], "");
}

TEST(GameHitDiceLife, RollsEightFacedDicePlusModifier)
{
    // Life is the sum of eight-faced dice plus the modifier, so 3 dice with +2 give 5 to 26. No
    // dice give just the modifier, and a negative dice count gives 0.
    struct Case {
        int dice, modifier, low, high;
    } cases[] = {{3, 2, 5, 26}, {1, 0, 1, 8}, {0, 4, 4, 4}, {-2, 0, 0, 0}, {10, -3, 7, 77}};
    for (const Case& c : cases) {
        // Two hundred seeds per case check the range over many different rolls.
        for (quint32 seed = 1; seed <= 200; ++seed) {
            plat::SeedRandom(seed);
            const int life = memberfill::rollHitDiceLife(c.dice, c.modifier);
            EXPECT_GE(life, c.low);
            EXPECT_LE(life, c.high);
        }
    }
    // With a seeded generator the roll is repeatable, and not always the same.
    plat::SeedRandom(42);
    const int first = memberfill::rollHitDiceLife(3, 2);
    plat::SeedRandom(42);
    EXPECT_EQ(memberfill::rollHitDiceLife(3, 2), first);
    // Fifty seeds must give more than five distinct results, so the roll really varies.
    QSet<int> seen;
    for (quint32 seed = 1; seed <= 50; ++seed) {
        plat::SeedRandom(seed);
        seen.insert(memberfill::rollHitDiceLife(3, 2));
    }
    EXPECT_GT(seen.size(), 5);
}

namespace {
// Wraps numbered lines in a RecordLines under a fixed character path, which starts every error
// message.
RecordLines record(int count, const QMap<int, QString>& values)
{
    return RecordLines("Data/Tavorin/Characters/Test.chr", plat::TextLines(recordLines(count, values)));
}
} // namespace

TEST(GameFillers, BuiltInCharacterTakesItsSheetValues)
{
    RecordLines file = record(900, characterValues("Aerin"));
    GroupMember m;
    m.Kind = "Character";
    m.Name = "Aerin";
    // The preset race and attack slot show that the filler overwrites the race from the sheet and
    // clears the attack table.
    m.Race = "from group file";
    m.Attacks[5] = "stale";
    memberfill::fillCharacter(m, file);
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    EXPECT_EQ(m.Race, "Elf");
    EXPECT_EQ(m.Class, "Ranger");
    EXPECT_EQ(m.Level, 3);
    EXPECT_EQ(m.Size, "Medium");
    EXPECT_EQ(m.Weight, 60);
    EXPECT_EQ(m.TotalLife, 24);
    EXPECT_EQ(m.CurrentLife, 20);
    EXPECT_EQ(m.Stun, 1);
    EXPECT_EQ(m.Experience, 4200);
    EXPECT_EQ(m.NextLevelExperience, 8000);
    EXPECT_EQ(m.GroundMovement, 12);
    EXPECT_EQ(m.WaterMovement, 4);
    EXPECT_EQ(m.BurrowMovement, 1);
    EXPECT_EQ(m.ArmorClass, 6);
    EXPECT_EQ(m.Initiative, 3);
    EXPECT_EQ(m.InitiativeModifier, -1);
    EXPECT_EQ(m.MeleeModifier, 2);
    EXPECT_EQ(m.RangedModifier, 3);
    EXPECT_EQ(m.TotalShield, 5);
    EXPECT_EQ(m.CurrentShield, 4);
    EXPECT_EQ(m.ShieldRegeneration, 1);
    EXPECT_EQ(m.MaxLoad, 100);
    EXPECT_EQ(m.CarriedWeight, 25.0);
    // 9 comes from ground movement 12 with 25 of 100 carried, the 75 % case of movementRate.
    EXPECT_EQ(m.MovementRate, 9);
    EXPECT_EQ(m.Weapons[0], "Short Bow");
    EXPECT_EQ(m.Weapons[1], "Long Knife");
    EXPECT_EQ(m.WeaponInUse, "Long Knife");
    EXPECT_EQ(m.HitDice, 0);
    for (const QString& a : m.Attacks) EXPECT_TRUE(a.isEmpty());
}

TEST(GameFillers, CharacterDetailsOfTheSheet)
{
    // The last marked weapon row wins; empty experience and initiative
    // modifier read as 0; a maximum load with decimals rounds halves to even;
    // a carried weight with either separator is read.
    struct Case {
        QString maxLoad, carried;
        int expectLoad;
        double expectCarried;
    } cases[] = {{"12.5", "2,5", 12, 2.5}, {"13,5", "2.5", 14, 2.5}, {"100", "0", 100, 0}};
    // A maximum load of 12.5 rounds to 12 and 13,5 rounds to 14.
    for (const Case& c : cases) {
        auto v = characterValues("Aerin");
        v[219] = "X";  // weapon row 5: mark and name
        v[220] = "Axe";
        v[15] = "";  // experience
        v[48] = "";  // initiative modifier
        v[141] = c.maxLoad;
        v[142] = c.carried;
        RecordLines file = record(900, v);
        GroupMember m;
        memberfill::fillCharacter(m, file);
        ASSERT_TRUE(file.ok()) << file.error().toStdString();
        EXPECT_EQ(m.WeaponInUse, "Axe");
        EXPECT_EQ(m.Experience, 0);
        EXPECT_EQ(m.InitiativeModifier, 0);
        EXPECT_EQ(m.MaxLoad, c.expectLoad);
        EXPECT_DOUBLE_EQ(m.CarriedWeight, c.expectCarried);
    }
}

TEST(GameFillers, ALineThatDoesNotConvertNamesFileAndLine)
{
    // Each case breaks one sheet line, including an empty total life and a maximum load too large
    // for an int. The filler must report that line both in errorLine() and at the start of the
    // message.
    struct Case {
        int line;
        QString value;
    } cases[] = {{4, "three"}, {11, ""}, {142, "heavy"}, {141, "1e300"}};  // level, total life, carried, max load
    for (const Case& c : cases) {
        auto v = characterValues("Aerin");
        v[c.line] = c.value;
        RecordLines file = record(900, v);
        GroupMember m;
        memberfill::fillCharacter(m, file);
        EXPECT_FALSE(file.ok());
        EXPECT_EQ(file.errorLine(), c.line);
        EXPECT_TRUE(file.error().startsWith(QString("Data/Tavorin/Characters/Test.chr, line %1: ").arg(c.line)))
            << file.error().toStdString();
    }
}

TEST(GameFillers, GURPSCharacterKeepsRaceAndReadsItsCurrentFatigue)
{
    auto v = gurpsCharacterValues();
    v[14] = "7";  // current fatigue
    RecordLines file = record(500, v);
    GroupMember m;
    m.Kind = "Character";
    // The race from the group is kept, unlike with the built-in character filler.
    m.Race = "Halfling";
    memberfill::fillGURPSCharacter(m, file);
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    EXPECT_EQ(m.Race, "Halfling");
    EXPECT_EQ(m.Stun, 7);
    EXPECT_EQ(m.Class, "Scout");
    EXPECT_EQ(m.TotalLife, 12);
    EXPECT_EQ(m.CurrentLife, 11);
    EXPECT_EQ(m.MaxLoad, 40);
    EXPECT_EQ(m.MovementRate, 4);  // 6 x 75 % = 4.5, halves to even
    EXPECT_EQ(m.WeaponInUse, "Spear");
    EXPECT_EQ(m.Weapons[2], "Spear");

    // An empty fatigue, which the sheet accepts, is none; one that is not a
    // number is refused with its line.
    const struct {
        QString fatigue;
        bool ok;
        int stun;
    } cases[] = {{"", true, 0}, {"-2", true, -2}, {"tired", false, 0}};
    for (const auto& c : cases) {
        v[14] = c.fatigue;
        RecordLines f = record(500, v);
        GroupMember g;
        memberfill::fillGURPSCharacter(g, f);
        EXPECT_EQ(f.ok(), c.ok) << c.fatigue.toStdString();
        if (c.ok) EXPECT_EQ(g.Stun, c.stun);
        else EXPECT_EQ(f.error(), "Data/Tavorin/Characters/Test.chr, line 14: 'tired' is not a valid integer value");
    }
}

TEST(GameFillers, BuiltInCreatureRollsLifeAndBuildsAttacks)
{
    // The seed makes the life roll repeatable.
    plat::SeedRandom(7);
    RecordLines file = record(600, creatureValues("Marsh Wolf"));
    GroupMember m;
    m.Kind = "Creature";
    m.Race = "Marsh Wolf";
    memberfill::fillCreature(m, file);
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    EXPECT_EQ(m.Race, "Marsh Wolf");
    EXPECT_EQ(m.HitDice, 3);
    EXPECT_GE(m.TotalLife, 5);
    EXPECT_LE(m.TotalLife, 26);
    EXPECT_EQ(m.CurrentLife, m.TotalLife);
    EXPECT_EQ(m.MovementRate, 9);
    EXPECT_EQ(m.Morale, 60);
    // A built-in creature gets no ranged modifier or shield regeneration and starts with full life
    // and a full shield.
    EXPECT_EQ(m.RangedModifier, 0);
    EXPECT_EQ(m.TotalShield, 2);
    EXPECT_EQ(m.CurrentShield, 2);
    EXPECT_EQ(m.ShieldRegeneration, 0);
    EXPECT_EQ(m.Attacks[59], "Bite");
    EXPECT_EQ(m.Attacks[60], "Claw");
    EXPECT_EQ(m.Attacks[99], "Claw");
}

TEST(GameFillers, GURPSCreatureWithEmptyFatigue)
{
    auto v = gurpsCreatureValues("Rock Gull");
    v[11] = "";  // fatigue
    RecordLines file = record(100, v);
    GroupMember m;
    // The GURPS creature filler takes the race from the sheet and puts its one attack at both ends
    // of the table.
    memberfill::fillGURPSCreature(m, file);
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    EXPECT_EQ(m.Race, "Rock Gull");
    EXPECT_EQ(m.Stun, 0);
    EXPECT_EQ(m.TotalLife, 9);
    EXPECT_EQ(m.CurrentLife, 9);
    EXPECT_EQ(m.MovementRate, 7);
    EXPECT_EQ(m.AirMovement, 5);
    EXPECT_EQ(m.Attacks[0], "Peck");
    EXPECT_EQ(m.Attacks[99], "Peck");
    EXPECT_EQ(m.HitDice, 0);
}
