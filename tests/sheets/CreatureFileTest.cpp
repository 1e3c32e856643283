/*
 * Checks the creature record formats of the built-in and GURPS rule systems. Each fixed line
 * number maps to one control name and back, and a record turns its lines into values plus five
 * marker-led description sections and back without moving a line. Play code reading a record
 * rejects an out-of-range hit dice value and names the file and line. The helpers build line lists
 * whose fixed lines all differ, so any shifted or lost line breaks an equality. Some tests read a
 * file written into a temporary program folder with creaturefile::read, while others build
 * RecordLines from lines held in memory.
 */
#include "game/MemberFill.h"
#include "platform/Random.h"
#include "sheets/CreatureFile.h"
#include "sheets/GURPSCreatureFile.h"
#include "sheets/MarkerSections.h"
#include "support/Fixture.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// One expected pairing of a 1-based file line with the name of the sheet control that holds it.
struct LineName {
    int line;
    const char* name;
};

template <class F>
void expectUniqueNames(int count, F controlName)
{
    QSet<QString> seen;
    for (int line = 1; line <= count; ++line) {
        const QString name = controlName(line);
        EXPECT_FALSE(name.isEmpty()) << line;
        // The failure prints the repeated name rather than a line, because the line that first
        // used the name is not kept.
        EXPECT_FALSE(seen.contains(name)) << name.toStdString();
        seen.insert(name);
    }
    EXPECT_TRUE(controlName(0).isEmpty());
    EXPECT_TRUE(controlName(count + 1).isEmpty());
}

// Lines with a text of their own each, then the five sections.
QStringList distinctLines(int fixed, const QList<QStringList>& sections)
{
    QStringList lines;
    // Fixed lines read "value 1", "value 2" and so on, so each differs from its neighbours and a
    // line read into the wrong place cannot pass the comparison.
    for (int i = 1; i <= fixed; ++i) lines << QStringLiteral("value %1").arg(i);
    // Each section is written as its marker followed by its lines; sections.value(s) yields an
    // empty list for a missing entry, so fewer than five lists still give all five markers.
    for (int s = 0; s < 5; ++s) lines << creaturefile::markers().at(s) << sections.value(s);
    return lines;
}

} // namespace

TEST(CreatureFileLayout, BuiltInLinesBelongToTheirControls)
{
    const LineName cases[] = {
        {1, "edtCreatureName"},           {3, "cmbCreatureAlignment"},         {4, "cmbCreatureFrequency"},
        {8, "edtCreatureMaxAppearing"},   {9, "cmbCreatureSize"},              {15, "cmbCreatureMovementWaterClass"},
        {17, "cmbCreatureMovementAirClass"}, {24, "edtCreature6thSense"},      {39, "edtCreatureAimModifier"},
        {40, "edtCreatureArmorClass"},    {41, "edtCreatureHitDice"},          {46, "edtCreatureCombatMeleeModifier"},
        {49, "edtCreatureShieldReg"},     {50, "edtCreatureAttack01"},         {51, "edtCreatureAttackPerc01"},
        {68, "edtCreatureAttack10"},      {69, "edtCreatureAttackPerc10"},     {70, "edtCreatureSaveReflex"},
        {77, "edtCreatureSaveMagic"},     {78, "edtCreatureSpecialAttacks"},   {79, "edtCreatureSpecialDefenses"},
        {80, "cmbCreatureSkill01"},       {81, "edtCreatureSkillPoints01"},    {82, "edtCreatureSkillNotes01"},
        {109, "edtCreatureSkillNotes10"}, {110, "edtCreatureLanguages"},       {111, "cmbCreatureClass"},
        {112, "edtCreatureSchool"},       {116, "edtCreaturePsyonicResistance"}, {117, "edtCreature1Level01"},
        {118, "cmbCreature1Level01"},     {148, "cmbCreature1Level16"},        {149, "edtCreature2Level01"},
        {436, "cmbCreature10Level16"},    {437, "edtCreatureImmortalLevel01"}, {500, "cmbCreatureImmortalLevel32"},
    };
    // Each case is checked in both directions, so a name that maps to a line but back to another
    // line fails.
    for (const LineName& c : cases) {
        EXPECT_EQ(creaturefile::controlName(c.line), QLatin1String(c.name)) << c.line;
        EXPECT_EQ(creaturefile::lineOf(QLatin1String(c.name)), c.line) << c.name;
    }
    // 500 is the fixed line count of a built-in record, the same count the round-trip test uses.
    expectUniqueNames(500, creaturefile::controlName);
    // An unknown name gives 0, the same out-of-range line that controlName maps to an empty name.
    EXPECT_EQ(creaturefile::lineOf("edtCreatureNothing"), 0);
}

TEST(CreatureFileLayout, GURPSLinesBelongToTheirControls)
{
    // GURPS rows run as follows: ten attack pairs from 40, eighteen advantage triples from 62 and
    // eighteen disadvantage triples from 116, nine cultural familiarity pairs from 172 and nine
    // language pairs from 190, and 36 skill triples from 208. Six college blocks of 63 lines
    // follow from 318, each a college combo and then 31 count/spell pairs. College 6 starts at 318
    // + 5 × 63 = 633, so its last pair is 694 and 695.
    const LineName cases[] = {
        {1, "edtGURPSCreatureName"},          {3, "cmbGURPSCreatureFrequency"},
        {7, "edtGURPSCreatureMaxAppearing"},  {8, "cmbGURPSCreatureSize"},
        {10, "edtGURPSCreatureHP"},           {11, "edtGURPSCreatureFatigue"},
        {16, "cmbGURPSCreatureMovementWaterClass"}, {21, "edtGURPSCreatureMovementPhasing"},
        {33, "edtGURPSCreaturePerceptionModifier"}, {39, "edtGURPSCreatureDodge"},
        {40, "edtGURPSCreatureAttack01"},     {59, "edtGURPSCreatureAttackPerc10"},
        {60, "edtGURPSCreatureSpecialAttacks"}, {61, "edtGURPSCreatureSpecialDefenses"},
        {62, "cmbGURPSCreatureAdvantage01"},  {63, "edtGURPSCreatureAdvantagePoints01"},
        {115, "edtGURPSCreatureAdvantageNotes18"}, {116, "cmbGURPSCreatureDisadvantage01"},
        {169, "edtGURPSCreatureDisadvantageNotes18"}, {170, "edtGURPSCreatureTechnology"},
        {171, "edtGURPSCreatureTechnologyLevel"}, {172, "edtGURPSCreatureCulturalFamiliriaty01"},
        {173, "edtGURPSCreatureCulturalFamiliriatyValue01"}, {190, "edtGURPSCreatureLanguage01"},
        {207, "edtGURPSCreatureLanguageValue09"}, {208, "cmbGURPSCreatureSkill01"},
        {315, "edtGURPSCreatureSkillNotes36"}, {316, "cmbGURPSCreatureClass"},
        {317, "edtGURPSCreatureMagicNotes"},  {318, "cmbGURPSCreatureCollege01"},
        {319, "edtGURPSCreature1College01"},  {320, "cmbGURPSCreature1College01"},
        {380, "cmbGURPSCreature1College31"},  {381, "cmbGURPSCreatureCollege02"},
        {633, "cmbGURPSCreatureCollege06"},   {694, "edtGURPSCreature6College31"},
        {695, "cmbGURPSCreature6College31"},
    };
    for (const LineName& c : cases) {
        EXPECT_EQ(gurpscreaturefile::controlName(c.line), QLatin1String(c.name)) << c.line;
        EXPECT_EQ(gurpscreaturefile::lineOf(QLatin1String(c.name)), c.line) << c.name;
    }
    // 695 is the fixed line count of a GURPS record, which ends with the last pair of college 6.
    expectUniqueNames(695, gurpscreaturefile::controlName);
}

TEST(CreatureFileLayout, PlayLinesKeepTheirNumbers)
{
    // The lines group play reads, as numbers a reader of the file sees them.
    EXPECT_EQ(creaturefile::MaxAppearing, 8);
    EXPECT_EQ(creaturefile::Size, 9);
    EXPECT_EQ(creaturefile::ExperienceValue, 11);
    EXPECT_EQ(creaturefile::MovementBurrow, 19);
    EXPECT_EQ(creaturefile::Strength, 26);
    EXPECT_EQ(creaturefile::Aim, 38);
    EXPECT_EQ(creaturefile::HitDice, 41);
    EXPECT_EQ(creaturefile::Attacks, 45);
    EXPECT_EQ(creaturefile::ShieldRegeneration, 49);
    // attackRowLine(n) gives the name line of attack row n at two lines per row, so 50 + (10 − 1)
    // × 2 = 68; GURPS rows start at 40, so its row 10 is 58.
    EXPECT_EQ(creaturefile::attackRowLine(1), 50);
    EXPECT_EQ(creaturefile::attackRowLine(10), 68);
    EXPECT_EQ(gurpscreaturefile::MaxAppearing, 7);
    EXPECT_EQ(gurpscreaturefile::HitPoints, 10);
    EXPECT_EQ(gurpscreaturefile::Fatigue, 11);
    EXPECT_EQ(gurpscreaturefile::MovementGround, 14);
    EXPECT_EQ(gurpscreaturefile::MovementBurrow, 20);
    EXPECT_EQ(gurpscreaturefile::attackRowLine(1), 40);
    EXPECT_EQ(gurpscreaturefile::attackRowLine(10), 58);
}

TEST(CreatureFileRecord, RoundTripsLineForLine)
{
    // The sections hold a blank line inside a paragraph, an empty section, another section's
    // marker inside the habitat text and a trailing empty line, all of which must survive reading
    // and writing.
    const QList<QStringList> sections{{"A grey beast.", "", "Second paragraph."},
                                      {},
                                      {"Lives in packs."},
                                      {"Dens under roots.", "##PHYSICAL_DESCRIPTION##"},
                                      {"Eats carrion.", ""}};
    // Capture-free lambdas convert to the plain function pointer, so one table drives both record
    // types.
    struct Case {
        int fixed;
        QStringList (*roundTrip)(const QStringList&);
    } cases[] = {
        {500, [](const QStringList& l) { return creaturefile::Record::fromLines(l).toLines(); }},
        {695, [](const QStringList& l) { return gurpscreaturefile::Record::fromLines(l).toLines(); }},
    };
    for (const Case& c : cases) {
        const QStringList lines = distinctLines(c.fixed, sections);
        // The streamed fixed count tells which record type failed.
        EXPECT_EQ(c.roundTrip(lines), lines) << c.fixed;
    }
    // A file as the sheet writes it has the fixed lines, five markers and the memo lines.
    EXPECT_EQ(creaturefile::Record().toLines().size(), 505);
    // 695 fixed lines plus the five markers, so a default GURPS record holds no memo lines either.
    EXPECT_EQ(gurpscreaturefile::Record().toLines().size(), 700);
}

TEST(CreatureFileRecord, SectionsEndOnlyAtTheNextMarker)
{
    // Named by section: P physical, C combat, U culture, H habitat and society, E ecology, in the
    // order a record writes them.
    const QString P = "##PHYSICAL_DESCRIPTION##", C = "##COMBAT_DESCRIPTION##", U = "##CULTURE_DESCRIPTION##",
                  H = "##HABITAT&SOCIETY_DESCRIPTION##", E = "##ECOLOGY_DESCRIPTION##";
    // Each case gives the tail after 500 empty fixed lines and the five sections expected from it.
    // In the first case the second C falls inside the combat section, which only a U ends, so it
    // stays an ordinary line.
    struct Case {
        const char* what;
        QStringList tail;  // the lines after the fixed ones
        QList<QStringList> sections;
    } cases[] = {
        {"the combat marker inside the physical description ends it",
         {P, "one", C, "two", C, "notes", U, H, E},
         {{"one"}, {"two", C, "notes"}, {}, {}, {}}},
        {"another section's marker is an ordinary line",
         {P, "one", E, "two", C, U, H, E, "eco"},
         {{"one", E, "two"}, {}, {}, {}, {"eco"}}},
        {"the first marker line is passed over whatever it holds",
         {"not a marker", "one", C, U, H, E},
         {{"one"}, {}, {}, {}, {}}},
        {"a missing marker runs its section to the end", {P, "one", C, "two", "three"}, {{"one"}, {"two", "three"}, {}, {}, {}}},
        {"an empty ecology ends the file", {P, C, U, H, E}, {{}, {}, {}, {}, {}}},
        {"a file that ends in the fixed lines", {}, {{}, {}, {}, {}, {}}},
        {"letter case counts in a marker", {P, "one", "##combat_description##", "two"},
         {{"one", "##combat_description##", "two"}, {}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        QStringList lines;
        for (int i = 1; i <= 500; ++i) lines << QString();
        lines << c.tail;
        const creaturefile::Record r = creaturefile::Record::fromLines(lines);
        EXPECT_EQ(r.sections, c.sections) << c.what;
    }
    // A file shorter than the fixed lines reads as empty values.
    const creaturefile::Record shortFile = creaturefile::Record::fromLines({"Wolf", "Forest"});
    EXPECT_EQ(shortFile.value(1), "Wolf");
    EXPECT_EQ(shortFile.value(2), "Forest");
    EXPECT_EQ(shortFile.value(500), "");
}

TEST(CreatureFileRecord, FindsMemoLinesThatWouldNotReadBack)
{
    // Output parameters for the first memo line that equals a marker; the first call below finds
    // none.
    int section = -1;
    QString marker;
    EXPECT_FALSE(sheetrecord::findMarkerLine({{"a"}, {"b"}}, creaturefile::markers(), section, marker));
    EXPECT_TRUE(sheetrecord::findMarkerLine({{"a"}, {"b", "##ECOLOGY_DESCRIPTION##"}}, creaturefile::markers(),
                                            section, marker));
    // The section index counts from 0, so 1 is the second memo list, the one holding the marker.
    EXPECT_EQ(section, 1);
    EXPECT_EQ(marker, "##ECOLOGY_DESCRIPTION##");
}

TEST(CreatureFilePlay, HitDiceAboveTheBoundFailNamingFileAndLine)
{
    // A temporary program folder gives the record a real file path for the error to name.
    ProgramFolder pf;
    struct Case {
        const char* dice;
        bool ok;
    } cases[] = {{"1", true}, {"10000", true}, {"10001", false}, {"2000000000", false}};
    for (const Case& c : cases) {
        QStringList lines;
        for (int i = 1; i <= 500; ++i) lines << QString();
        lines[creaturefile::Name - 1] = "Wolf";
        lines[creaturefile::Size - 1] = "Medium";
        // Movement, armor class and initiative get a valid 1, so hit dice is the only line that
        // can fail.
        for (int line : {creaturefile::MovementGround, creaturefile::MovementWater, creaturefile::MovementAir,
                         creaturefile::MovementBurrow, creaturefile::ArmorClass, creaturefile::Initiative})
            lines[line - 1] = "1";
        lines[creaturefile::HitDice - 1] = c.dice;
        pf.write("Data/Tavorin/Creatures/Wolf.mon", lines);
        RecordLines file = creaturefile::read(pf.file("Data/Tavorin/Creatures/Wolf.mon"));
        GroupMember m;
        // A fixed seed makes the rolled life the same on every run.
        plat::SeedRandom(7);
        memberfill::fillCreature(m, file);
        EXPECT_EQ(file.ok(), c.ok) << c.dice;
        if (c.ok) {
            // The bounds allow one to eight life per hit die.
            EXPECT_GE(m.TotalLife, m.HitDice);
            EXPECT_LE(m.TotalLife, 8 * m.HitDice);
        } else {
            // The error line is the 1-based file line of hit dice, 41.
            EXPECT_EQ(file.errorLine(), creaturefile::HitDice);
            EXPECT_TRUE(file.error().contains("Creature hit dice must not be greater than 10000.")) << file.error().toStdString();
            EXPECT_TRUE(file.error().contains("Wolf.mon")) << file.error().toStdString();
        }
    }
}

TEST(CreatureFilePlay, EmptyGURPSFatigueReadsAsZero)
{
    QStringList lines;
    for (int i = 1; i <= 695; ++i) lines << QString();
    lines[gurpscreaturefile::Name - 1] = "Gull";
    lines[gurpscreaturefile::HitPoints - 1] = "8";
    for (int line : {gurpscreaturefile::MovementGround, gurpscreaturefile::MovementWater, gurpscreaturefile::MovementAir,
                     gurpscreaturefile::MovementBurrow})
        lines[line - 1] = "0";
    // The record is built in memory under a file name alone; no file is written.
    RecordLines file(QStringLiteral("Gull.mon"), plat::TextLines(lines));
    GroupMember m;
    // Stun starts non-zero, so a zero afterwards shows fillGURPSCreature set it from the empty
    // fatigue line.
    m.Stun = 5;
    memberfill::fillGURPSCreature(m, file);
    EXPECT_TRUE(file.ok()) << file.error().toStdString();
    EXPECT_EQ(m.Stun, 0);
    // Total life comes from the hit points line, 8.
    EXPECT_EQ(m.TotalLife, 8);
}
