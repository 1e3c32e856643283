/*
 * Checks the rule functions for random encounters, combat, morale and experience by feeding fixed
 * throws or values into the encounters, combat, morale and experience namespaces and comparing
 * what comes back. Encounter tests build a temporary program folder with ProgramFolder and write
 * table and creature files into it. They then read those files back through tablePath, tableEntry,
 * maxAppearing and fillRandomCreature. Combat tests follow one attack from its attack and defence
 * values, to success and critical hit, to the split of damage between shield and defender, to the
 * fate after damage and to the experience gained. Random rolls are made repeatable with
 * plat::SeedRandom or replaced by a lambda that returns a chosen face.
 */
#include "game/Combat.h"
#include "game/Encounters.h"
#include "game/GameTestData.h"
#include "game/MoraleExperience.h"
#include "platform/Errors.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

using namespace gametest;

TEST(EncounterTable, D100ThrowPicksTheLineOfItsBand)
{
    struct Case {
        int d100, line;
    } cases[] = {{1, 1},   {9, 1},   {10, 2},  {18, 2},  {19, 3},  {27, 3},  {28, 4},  {36, 4},
                 {37, 5},  {45, 5},  {46, 6},  {52, 6},  {53, 7},  {59, 7},  {60, 8},  {66, 8},
                 {67, 9},  {73, 9},  {74, 10}, {80, 10}, {81, 11}, {84, 11}, {85, 12}, {88, 12},
                 {89, 13}, {92, 13}, {93, 14}, {96, 14}, {97, 15}, {98, 16}, {99, 17}, {100, 18}};
    // The throw is streamed into the failure message, so a wrong band names the throw that fell
    // into it.
    for (const Case& c : cases) EXPECT_EQ(encounters::tableLine(c.d100), c.line) << c.d100;
    // Every throw has exactly one line, and the lines never go back.
    int last = 1;
    // The walk also checks that consecutive throws move at most one line, so no line can be
    // skipped between the band ends tested above.
    for (int t = 1; t <= 100; ++t) {
        const int line = encounters::tableLine(t);
        EXPECT_GE(line, last);
        EXPECT_LE(line - last, 1);
        last = line;
    }
}

TEST(EncounterTable, ChanceAndFilesOfDayAndNight)
{
    // An encounter happens when the throw is at most the chance. A throw of 10 against 10 happens
    // and 11 does not. A chance of 0 never happens, even on a throw of 1, and 100 against 99
    // fails.
    struct Case {
        int d100, chance;
        bool happens;
    } cases[] = {{7, 10, true}, {10, 10, true}, {11, 10, false}, {1, 0, false}, {100, 100, true}, {100, 99, false}};
    for (const Case& c : cases) EXPECT_EQ(encounters::encounterHappens(c.d100, c.chance), c.happens) << c.d100;

    ProgramFolder pf;
    QStringList day;
    // Only the day table is written, with seven entries Day1 to Day7, and the night table is never
    // created.
    for (int i = 1; i <= 7; ++i) day << QStringLiteral("Day%1").arg(i);
    pf.write("Worlds/Erd/Random Encounters/Forest_D.enc", day);
    // The day flag picks the _D or _N file. The path is returned even for the night file, which
    // does not exist.
    const QString d = encounters::tablePath(pf.root(), "Erd", "Forest", true);
    const QString n = encounters::tablePath(pf.root(), "Erd", "Forest", false);
    EXPECT_TRUE(d.endsWith("Worlds/Erd/Random Encounters/Forest_D.enc"));
    EXPECT_TRUE(n.endsWith("Worlds/Erd/Random Encounters/Forest_N.enc"));
    EXPECT_EQ(encounters::tableEntry(d, encounters::tableLine(57)), "Day7");
    // A table shorter than the chosen line proposes no creature.
    EXPECT_EQ(encounters::tableEntry(d, encounters::tableLine(96)), "");
    // Reading the night table, which was never written, gives an empty entry instead of an error.
    EXPECT_EQ(encounters::tableEntry(n, 1), "");
    // Names that cannot be one path component give no table at all.
    EXPECT_EQ(encounters::tablePath(pf.root(), "..", "Forest", true), "");
    EXPECT_EQ(encounters::tablePath(pf.root(), "Erd", "a/b", true), "");
    EXPECT_EQ(encounters::tablePath(pf.root(), "Erd", "", true), "");
}

TEST(EncounterNumbers, NumberAppearingFromTheCreatureFile)
{
    ProgramFolder pf;
    pf.write("Data/Tavorin/Creatures/Orc.mon", recordLines(500, {{1, "Orc"}, {7, "wrong"}, {8, "6"}}));
    pf.write("Data/GURPS/Creatures/Wolf.mon", recordLines(695, {{1, "Wolf"}, {7, "4"}, {8, "wrong"}}));
    EXPECT_EQ(encounters::maxAppearing(pf.root(), "Tavorin", "Orc"), "6");
    EXPECT_EQ(encounters::maxAppearing(pf.root(), "GURPS", "Wolf"), "4");
    // A creature without a file gives no value at all, not an empty string.
    EXPECT_EQ(encounters::maxAppearing(pf.root(), "Tavorin", "Ghost"), std::nullopt);

    int asked = -1;
    // The die records how many faces it was asked for and returns that highest face, so the
    // proposed number shows the maximum that was rolled against.
    auto die = [&asked](int faces) {
        asked = faces;
        return faces;  // the highest face
    };
    // An empty, zero or negative maximum proposes 1 without rolling, so asked stays -1. A positive
    // maximum rolls a die with that many faces, so a maximum of 6 asks for six faces and proposes
    // 6.
    struct Case {
        QString max, proposed;
        int asked;
    } cases[] = {{"", "1", -1}, {"0", "1", -1}, {"1", "1", 1}, {"6", "6", 6}, {"-3", "1", -1}};
    for (const Case& c : cases) {
        // Resetting before each case lets a case that must not roll detect any roll, instead of
        // seeing the value left by the previous case.
        asked = -1;
        EXPECT_EQ(encounters::numberAppearing(c.max, die), c.proposed) << c.max.toStdString();
        EXPECT_EQ(asked, c.asked) << c.max.toStdString();
    }
    // A maximum that is not a number throws EConvertError instead of falling back to 1.
    EXPECT_THROW(encounters::numberAppearing("many", die), plat::EConvertError);
    // The proposed name is one past the count given, so a count of 4 gives New Group 5.
    EXPECT_EQ(encounters::proposedGroupName(4), "New Group 5");
}

TEST(EncounterNames, NeverRepeatALoadedName)
{
    // Names are the type followed by the lowest unused numbers from 1, skipping names already
    // loaded. With Orc2 loaded, three names are Orc1, Orc3 and Orc4, and a count of 0 gives an
    // empty list.
    struct Case {
        QStringList loaded;
        int count;
        QStringList names;
    } cases[] = {
        {{}, 3, {"Orc1", "Orc2", "Orc3"}},
        {{"Orc1", "Orc2"}, 2, {"Orc3", "Orc4"}},
        {{"Orc2"}, 3, {"Orc1", "Orc3", "Orc4"}},
        {{"orc1"}, 1, {"Orc1"}},  // letter case makes another name
        {{"Wolf1"}, 0, {}},
    };
    for (const Case& c : cases) {
        QSet<QString> taken(c.loaded.begin(), c.loaded.end());
        EXPECT_EQ(encounters::memberNames("Orc", c.count, taken), c.names) << c.loaded.join(',').toStdString();
    }
    // loadedMemberNames gathers names across every group, so Orc1 in one group and Orc2 in another
    // both block their numbers, leaving Orc3.
    Groups groups(2);
    groups[0].Members << encounters::bareCreature("Orc", "Orc1");
    groups[1].Members << encounters::bareCreature("Orc", "Orc2");
    EXPECT_EQ(encounters::memberNames("Orc", 1, encounters::loadedMemberNames(groups)), QStringList{"Orc3"});
}

TEST(EncounterGroup, PlacedCopiesTheMetGroupUnplacedStartsFresh)
{
    // The met group gets a position, weather, calendar, date and time, a lost flag and a
    // transport, so the test can see which of them carry over.
    Group met = newGroup("Scouts");
    met.X = 4;
    met.Y = 7;
    met.Weather = "Rain";
    met.CalendarName = "Default Modern";
    met.Day = 12;
    met.Month = 3;
    met.Year = 1204;
    met.Hour = 21;
    met.Minute = 15;
    met.Round = 4;
    met.IsLost = true;
    met.Transport = "Cart";

    // The brace list gives the placed flag, world, columns, rows and terrain. The new group copies
    // the met group's position, weather, calendar and clock but not its lost state or transport.
    // It gets the token set Tavorin - Red, ground travel, terrain-affected movement, no forced
    // rate and no members.
    const Group placed = encounters::encounterGroup("New Group 3", met, {true, "Erd", 30, 20, "Forest"});
    EXPECT_EQ(placed.Name, "New Group 3");
    EXPECT_EQ(placed.WorldName, "Erd");
    EXPECT_EQ(placed.WorldColumns, 30);
    EXPECT_EQ(placed.WorldRows, 20);
    EXPECT_EQ(placed.TerrainName, "Forest");
    EXPECT_EQ(placed.X, 4);
    EXPECT_EQ(placed.Y, 7);
    EXPECT_EQ(placed.TokenSet, "Tavorin - Red");
    EXPECT_EQ(placed.Weather, "Rain");
    EXPECT_EQ(placed.CalendarName, "Default Modern");
    EXPECT_EQ(QList<int>({placed.Day, placed.Month, placed.Year, placed.Hour, placed.Minute, placed.Round}),
              QList<int>({12, 3, 1204, 21, 15, 4}));
    EXPECT_FALSE(placed.IsLost);
    EXPECT_TRUE(placed.OnGround);
    EXPECT_TRUE(placed.Transport.isEmpty());
    EXPECT_TRUE(placed.TerrainAffectsMovement);
    EXPECT_EQ(placed.ForcedMovementRate, -1);
    EXPECT_TRUE(placed.Members.isEmpty());

    // An empty brace list makes an unplaced group that copies nothing from the met group: no
    // world, token set or calendar, position -1,-1, and a clock at day 1, month 1, year 0, 00:00,
    // round 1.
    const Group unplaced = encounters::encounterGroup("New Group 4", met, {});
    EXPECT_TRUE(unplaced.WorldName.isEmpty());
    EXPECT_TRUE(unplaced.TokenSet.isEmpty());
    EXPECT_TRUE(unplaced.CalendarName.isEmpty());
    EXPECT_EQ(unplaced.X, -1);
    EXPECT_EQ(unplaced.Y, -1);
    EXPECT_EQ(QList<int>({unplaced.Day, unplaced.Month, unplaced.Year, unplaced.Hour, unplaced.Minute, unplaced.Round}),
              QList<int>({1, 1, 0, 0, 0, 1}));
}

TEST(EncounterMembers, FilledFromEitherCreatureLayout)
{
    ProgramFolder pf;
    // The values are kept in a variable so that one line can be broken later and the file written
    // again.
    auto tav = creatureValues("Orc of the Hills");
    pf.write("Data/Tavorin/Creatures/Orc.mon", recordLines(500, tav));
    pf.write("Data/GURPS/Creatures/Hawk.mon", recordLines(695, gurpsCreatureValues("Grey Hawk")));
    // The seed makes the twenty fills repeatable, and twenty runs check several life rolls against
    // the range.
    plat::SeedRandom(11);
    for (int i = 0; i < 20; ++i) {
        GroupMember m = encounters::bareCreature("Orc", "Orc1");
        // A leftover token must be cleared by the fill.
        m.Token = "left over";
        QString error;
        ASSERT_TRUE(encounters::fillRandomCreature(m, pf.root(), "Tavorin", error)) << error.toStdString();
        EXPECT_EQ(m.Race, "Orc");  // keeps the type it was created with
        EXPECT_EQ(m.Size, "Large");
        EXPECT_EQ(m.Experience, 120);
        EXPECT_EQ(m.HitDice, 3);
        // 3 hit dice and modifier 2: 5 to 26.
        EXPECT_GE(m.TotalLife, 5);
        EXPECT_LE(m.TotalLife, 26);
        EXPECT_EQ(m.CurrentLife, m.TotalLife);
        EXPECT_EQ(m.ArmorClass, 5);
        EXPECT_EQ(m.Morale, 60);
        EXPECT_EQ(m.MovementRate, 9);
        EXPECT_EQ(m.TotalShield, 2);
        EXPECT_EQ(m.CurrentShield, 2);
        // Index 59 is slot 60, the last Bite, and index 60 is slot 61, the first Claw, so the
        // attack table is built from the creature's weighted rows.
        EXPECT_EQ(m.Attacks[59], "Bite");
        EXPECT_EQ(m.Attacks[60], "Claw");
        EXPECT_TRUE(m.Token.isEmpty());
        EXPECT_EQ(m.ForcedMovementRate, -1);
    }
    // The GURPS layout fills life, stun and movement but leaves hit dice and armour class at 0.
    GroupMember hawk = encounters::bareCreature("Hawk", "Hawk1");
    QString error;
    ASSERT_TRUE(encounters::fillRandomCreature(hawk, pf.root(), "GURPS", error));
    EXPECT_EQ(hawk.Race, "Grey Hawk");  // the GURPS layout names the race
    EXPECT_EQ(hawk.TotalLife, 9);
    EXPECT_EQ(hawk.CurrentLife, 9);
    EXPECT_EQ(hawk.Stun, 3);
    EXPECT_EQ(hawk.MovementRate, 7);
    EXPECT_EQ(hawk.HitDice, 0);
    EXPECT_EQ(hawk.ArmorClass, 0);
    EXPECT_EQ(hawk.Attacks[99], "Peck");

    // A line that must convert and does not: the reason names file and line.
    tav[43] = "fast";
    pf.write("Data/Tavorin/Creatures/Orc.mon", recordLines(500, tav));
    GroupMember bad = encounters::bareCreature("Orc", "Orc1");
    EXPECT_FALSE(encounters::fillRandomCreature(bad, pf.root(), "Tavorin", error));
    EXPECT_TRUE(error.contains("'fast' is not a valid integer value")) << error.toStdString();
    EXPECT_TRUE(error.contains("43")) << error.toStdString();
    // The message for an absent creature quotes the name it was given.
    EXPECT_EQ(encounters::missingCreatureMessage("Ghost"),
              "Cannot generate random creature \"Ghost\". Such creature does not exist.");
}

TEST(CombatRules, AttackAgainstDefenceAndCriticalHits)
{
    // In the first case, roll 12 with no bonus is 12, against armour 10 plus defence bonus 2, also
    // 12, so the attack just succeeds, while 11 just fails. In the third case, 9 + 3 = 12 against
    // 10 + 0 succeeds.
    struct Case {
        QString roll, bonus;
        int armor;
        QString defBonus, critical;
        bool success, crit;
        QString line1, line4shield;
    } cases[] = {
        {"12", "", 10, "2", "", true, false, "THE ATTACK IS SUCCESSFUL!", " The defender takes normal damage."},
        {"11", "", 10, "2", "", false, false, "THE ATTACK IS A FAILURE.", " The defender takes normal damage."},
        {"9", "3", 10, "", "", true, false, "THE ATTACK IS SUCCESSFUL!", " The defender takes normal damage."},
        {"19", "0", 10, "0", "19", true, true, "THE ATTACK IS SUCCESSFUL! CRITICL HIT!",
         " The defender takes critical damage."},
        // A failure with a critical roll still reports critical damage.
        {"20", "-15", 10, "0", "19", false, true, "THE ATTACK IS A FAILURE.", " The defender takes critical damage."},
        {"18", "5", 10, "-4", "19", true, false, "THE ATTACK IS SUCCESSFUL!", " The defender takes normal damage."},
    };
    for (const Case& c : cases) {
        const auto attack = combat::attackValue(c.roll, c.bonus);
        const auto defense = combat::defenseValue(c.armor, c.defBonus);
        ASSERT_TRUE(attack && defense);
        // attackSucceeds takes the defence bonus as a number, with an empty one as 0. It must
        // agree with comparing attackValue against defenseValue directly.
        const bool success = combat::attackSucceeds(*attack, c.armor, c.defBonus.isEmpty() ? 0 : c.defBonus.toInt());
        EXPECT_EQ(success, *attack >= *defense);
        EXPECT_EQ(success, c.success) << c.roll.toStdString();
        // Only the roll and the critical text decide a critical hit. Against 19, rolls of 19 and
        // 20 are critical and 18 is not, and an empty critical text never gives one.
        const bool crit = combat::criticalHit(c.roll.toInt(), c.critical);
        EXPECT_EQ(crit, c.crit) << c.roll.toStdString();
        EXPECT_EQ(combat::outcomeLine(success, crit), c.line1);
        // The critical flag, not success, chooses between normal and critical damage in the second
        // sentence. Only the first sentence depends on whether the shield applies.
        EXPECT_EQ(combat::protectionLine(false, crit), "Defender shield protection does not apply." + c.line4shield);
        EXPECT_EQ(combat::protectionLine(true, crit), "Defender shield protection applies." + c.line4shield);
    }
    // Texts that are not whole numbers leave the values unchanged (none here).
    EXPECT_FALSE(combat::attackValue("", "0"));
    // A lone minus sign is not a whole number, while an empty bonus counts as 0.
    EXPECT_FALSE(combat::attackValue("12", "-"));
    EXPECT_EQ(*combat::attackValue("12", ""), 12);
    EXPECT_FALSE(combat::defenseValue(10, "x"));
    EXPECT_EQ(*combat::defenseValue(10, ""), 10);
    // A range written as 19-20 is not one number, so it throws instead of returning false.
    EXPECT_THROW(combat::criticalHit(19, "19-20"), plat::EConvertError);
}

TEST(CombatRules, DamageSplitWithShields)
{
    // Damage goes to the shield first, up to its current value, and the rest to the defender. For
    // example, 8 against shield 5 puts 5 on the shield and 3 through. Without the shield flag all
    // 8 reach the defender, and an empty shield passes all 4 on.
    struct Case {
        int damage;
        bool shield;
        int currentShield, toDefender, toShield;
    } cases[] = {{8, true, 5, 3, 5}, {5, true, 5, 0, 5}, {3, true, 5, 0, 3}, {8, false, 5, 8, 0},
                 {0, true, 5, 0, 0}, {4, true, 0, 4, 0}};
    for (const Case& c : cases) {
        const combat::DamageSplit s = combat::splitDamage(c.damage, c.shield, c.currentShield);
        EXPECT_EQ(s.toDefender, c.toDefender) << c.damage << " " << c.shield;
        EXPECT_EQ(s.toShield, c.toShield) << c.damage << " " << c.shield;
    }
}

TEST(CombatRules, GainableExperienceRoundsHalvesToEven)
{
    // Gained experience is damage over total life times experience, rounded halves to even.
    // Examples: 7 × 120 / 16 = 52.5 gives 52, 7 × 130 / 20 = 45.5 gives 46, and 5 × 10 / 4 = 12.5
    // gives 12. Damage above life is not capped.
    struct Case {
        int damage, experience, life, gained;
    } cases[] = {{7, 120, 16, 52}, {7, 130, 20, 46}, {5, 10, 4, 12}, {0, 120, 16, 0}, {16, 120, 16, 120},
                 {3, 1, 2, 2}};
    // value_or(-99) makes a refused computation show up as a wrong number in the failure.
    for (const Case& c : cases)
        EXPECT_EQ(combat::gainableExperience(c.damage, c.experience, c.life).value_or(-99), c.gained)
            << c.damage << " " << c.experience << " " << c.life;
    // A defender without life: no division, a clear reason instead.
    QString why;
    EXPECT_FALSE(combat::gainableExperience(0, 120, 0, &why));
    EXPECT_EQ(why, "The defender's total life is 0: no experience can be computed.");
    // A product too large for an int is refused as well, instead of wrapping.
    EXPECT_FALSE(combat::gainableExperience(2000000000, 2000000000, 1, &why));
}

TEST(CombatRules, DeathStunAndAdvancement)
{
    // applyDamage takes toDefender off life, adds stunDamage to stun and takes toShield off the
    // shield. The member is stunned once stun reaches the remaining life, as with 7 and 7, and
    // dead once life is 0 or below. Death takes precedence over stun, and life may end negative.
    struct Case {
        int life, stun, shield, toDefender, stunDamage, toShield;
        combat::Fate fate;
        int lifeAfter, stunAfter, shieldAfter;
    } cases[] = {
        {10, 0, 5, 3, 7, 2, combat::Fate::Stunned, 7, 7, 3},  // stun equals life
        {10, 0, 5, 3, 6, 0, combat::Fate::Unharmed, 7, 6, 5},
        {10, 9, 0, 10, 5, 0, combat::Fate::Dead, 0, 14, 0},   // dead, not stunned
        {10, 0, 0, 12, 0, 0, combat::Fate::Dead, -2, 0, 0},
    };
    for (const Case& c : cases) {
        GroupMember m;
        m.CurrentLife = c.life;
        m.Stun = c.stun;
        m.CurrentShield = c.shield;
        EXPECT_EQ(combat::applyDamage(m, c.toDefender, c.stunDamage, c.toShield), c.fate) << c.life << " " << c.toDefender;
        EXPECT_EQ(m.CurrentLife, c.lifeAfter);
        EXPECT_EQ(m.Stun, c.stunAfter);
        EXPECT_EQ(m.CurrentShield, c.shieldAfter);
    }
    EXPECT_EQ(combat::fateMessage(combat::Fate::Dead, "Orc1"), "Orc1 is dead.");
    EXPECT_EQ(combat::fateTitle(combat::Fate::Dead), "DEATH");
    EXPECT_EQ(combat::fateMessage(combat::Fate::Stunned, "Orc1"), "Orc1 is stunned.");
    EXPECT_EQ(combat::fateTitle(combat::Fate::Stunned), "STUN");

    // gainExperience adds the amount and reports whether the total reached NextLevelExperience.
    // 900 + 99 = 999 falls short, and one more reaches exactly 1000, which counts.
    GroupMember hero;
    hero.Experience = 900;
    hero.NextLevelExperience = 1000;
    EXPECT_FALSE(combat::gainExperience(hero, 99));
    EXPECT_TRUE(combat::gainExperience(hero, 1));  // exactly the next level
    EXPECT_EQ(hero.Experience, 1000);
    EXPECT_EQ(combat::advancementMessage("Ayla"), "Character Ayla has advanced to the next level.");

    // Slots 1 to 60 hold Bite, 61 to 70 hold Claw and the rest stay empty. drawAttack takes a
    // 1-based throw, so a throw of 60 reads index 59.
    std::array<QString, GroupMember::AttackSlots> table;
    for (int i = 0; i < 70; ++i) table[i] = i < 60 ? "Bite" : "Claw";
    EXPECT_EQ(combat::drawAttack(table, 1), "Bite");
    EXPECT_EQ(combat::drawAttack(table, 60), "Bite");
    EXPECT_EQ(combat::drawAttack(table, 61), "Claw");
    EXPECT_EQ(combat::drawAttack(table, 71), "");  // an empty slot: no weapon
}

TEST(MoraleRules, ModifierKeepsWithinZeroToHundredAndThrowDecides)
{
    // withModifier adds the modifier and clamps the result to 0 to 100, even for a base already
    // above 100 with no modifier.
    struct Case {
        int base, modifier, morale;
    } clampCases[] = {{50, 10, 60}, {95, 20, 100}, {10, -30, 0}, {120, 0, 100}, {50, -100, 0}};
    for (const Case& c : clampCases) EXPECT_EQ(morale::withModifier(c.base, c.modifier), c.morale);

    // A morale check succeeds when the d100 is at most the morale. Morale 60 passes on 60 and
    // fails on 61, morale 0 never passes, and a morale above 100 passes on any throw.
    struct Throw {
        int morale, d100;
        bool success;
    } throws[] = {{60, 60, true}, {60, 61, false}, {0, 1, false}, {100, 100, true}, {120, 100, true}};
    for (const Throw& t : throws) EXPECT_EQ(morale::succeeds(t.morale, t.d100), t.success) << t.morale << " " << t.d100;
    // The report takes the morale as text and the throw as a number, then appends the result text.
    EXPECT_EQ(morale::report("Orc1", "60", 61, morale::resultText(false)),
              "Morale for creature 'Orc1' is 60%. The check was 61%. Check is FAILED.");
}

TEST(ExperienceRules, OperationsRoundHalvesToEvenAndGuardDivisionByZero)
{
    using experience::Operation;
    // Divide and Percentage round halves to even: 45 / 2 = 22.5 gives 22, 47 / 2 = 23.5 gives 24,
    // 2 % of 45 = 0.9 gives 1, and 50 % of 5 = 2.5 gives 2. Subtract may go below zero.
    struct Case {
        Operation op;
        int base, modifier, result;
    } cases[] = {
        {Operation::Add, 45, 2, 47},         {Operation::Subtract, 45, 2, 43},  {Operation::Multiply, 45, 2, 90},
        {Operation::Divide, 45, 2, 22},      {Operation::Divide, 47, 2, 24},    {Operation::Percentage, 45, 2, 1},
        {Operation::Percentage, 250, 10, 25}, {Operation::Percentage, 5, 50, 2}, {Operation::Subtract, 2, 45, -43},
        {Operation::Percentage, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(experience::apply(c.op, c.base, c.modifier).value_or(-999), c.result)
            << int(c.op) << " " << c.base << " " << c.modifier;
    QString why;
    // Dividing by zero is refused and the reason is written to why.
    EXPECT_FALSE(experience::apply(Operation::Divide, 45, 0, &why));
    EXPECT_EQ(why, "Cannot divide by 0: the modifier must not be 0.");
    // A product beyond the int range is refused with its own reason.
    EXPECT_FALSE(experience::apply(Operation::Multiply, 2000000000, 2, &why));
    EXPECT_EQ(why, "The result is too large.");
}
