// The character file: its line layout, the sections and a round trip.
#include "CharacterTestData.h"
#include "sheets/CharacterFile.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// A file whose every line is distinct: the coin counts are distinct whole
// numbers, every other fixed line its own text, every section line its own.
QStringList distinctLines()
{
    QStringList lines;
    for (int n = 1; n <= 835; ++n) lines << (cf::isCoinCountLine(n) ? QString::number(1000 + n) : QStringLiteral("v%1").arg(n));
    lines << "##PHYSICAL_DESCRIPTION##" << "tall" << "" << "scarred"
          << "##COMBAT_DESCRIPTION##" << "fights with a spear"
          << "##CULTURE_DESCRIPTION##"
          << "##POSSESSIONS_DESCRIPTION##" << "a farm" << "two goats"
          << "##HISTORY_DESCRIPTION##" << "born in the marsh" << "##COMBAT_DESCRIPTION##" << "  indented";
    return lines;
}

} // namespace

TEST(CharacterFile, ControlsOfLiteralLines)
{
    // A worked layout from these pairs: armor rows span 147 to 202, which is 56 = 14 rows × 4
    // lines (in-use box, name, quantity, notes), and weapons take 203 to 258 the same way. Wealth
    // rows span 270 to 287, which is 18 = 6 × 3, with no in-use box. Each spell level takes 32
    // lines as edit-then-combo pairs, so level 2 starts at 452 + 32 = 484, and level 10 ends at
    // 452 + 320 − 1 = 771.
    const QList<QPair<int, QString>> cases{
        {1, "edtCharacterName"},
        {8, "cmbCharacterSize"},
        {19, "cmbCharacterMovementWaterClass"},
        {28, "edtCharacter6thSense"},
        {31, "edtCharacterStrengthModifier"},
        {43, "edtCharacterAimModifier"},
        {46, "edtCharacterModifiedArmorClass"},
        {54, "edtCharacterShieldReg"},
        {55, "cmbCharacterWeaponProficiency01"},
        {69, "cmbCharacterWeaponProficiency15"},
        {77, "edtCharacterSaveMagic"},
        {79, "edtCharacterSpecialDefenses"},
        {80, "cmbCharacterSkill01"},
        {81, "edtCharacterSkillPoints01"},
        {139, "edtCharacterSkillNotes20"},
        {140, "edtCharacterLanguages"},
        {141, "edtCharacterMaxCarriableWeight"},
        {146, "edtCharacterEnergyRegeneration"},
        {147, "chkCharacterEquipmentArmorInUse01"},
        {148, "cmbCharacterEquipmentArmor01"},
        {202, "edtCharacterEquipmentArmorNotes14"},
        {203, "chkCharacterEquipmentWeaponInUse01"},
        {258, "edtCharacterEquipmentWeaponNotes14"},
        {259, "btnCharacterEquipmentPlatinum"},
        {260, "spnCharacterEquipmentPlatinum"},
        {268, "spnCharacterEquipmentCopper"},
        {269, "edtCharacterEquipmentWealthWeight"},
        {270, "cmbCharacterEquipmentWealth01"},
        {287, "edtCharacterEquipmentWealthNotes06"},
        {288, "chkCharacterEquipmentOtherInUse01"},
        {375, "edtCharacterEquipmentOtherNotes22"},
        {376, "btnCharacterEquipmentOtherPlatinum"},
        {385, "spnCharacterEquipmentOtherCopper"},
        {386, "cmbCharacterEquipmentOtherPossessions01"},
        {445, "edtCharacterEquipmentOtherPossessionsNotes20"},
        {446, "cmbCharacterClass"},
        {451, "edtCharacterPsyonicResistance"},
        {452, "edtCharacter1Level01"},
        {453, "cmbCharacter1Level01"},
        {484, "edtCharacter2Level01"},
        {501, "cmbCharacter2Level09"},
        {516, "edtCharacter3Level01"},
        {533, "cmbCharacter3Level09"},
        {771, "cmbCharacter10Level16"},
        {772, "edtCharacterImmortalLevel01"},
        {835, "cmbCharacterImmortalLevel32"},
    };
    for (const auto& [line, name] : cases) EXPECT_EQ(cf::controlName(line), name) << line;
    // Every fixed line has its own control.
    QSet<QString> names;
    for (int n = 1; n <= 835; ++n) {
        ASSERT_FALSE(cf::controlName(n).isEmpty()) << n;
        names.insert(cf::controlName(n));
    }
    EXPECT_EQ(names.size(), 835);
    EXPECT_TRUE(cf::controlName(836).isEmpty());
}

TEST(CharacterFile, RoundTripGivesBackEveryLine)
{
    const QStringList lines = distinctLines();
    // fromLines keeps the first 835 lines as fixed lines, read with line(n) counting from 1, and
    // reads the rest into the five sections.
    const cf::CharacterFile f = cf::CharacterFile::fromLines(lines);
    EXPECT_EQ(f.line(1), "v1");
    EXPECT_EQ(f.line(835), "v835");
    EXPECT_EQ(f.sections[cf::Physical], QStringList({"tall", "", "scarred"}));
    // The culture marker is directly followed by the possessions marker, so culture holds no line.
    EXPECT_TRUE(f.sections[cf::Culture].isEmpty());
    // A line equal to an earlier section's marker stays text of the history.
    EXPECT_EQ(f.sections[cf::History], QStringList({"born in the marsh", "##COMBAT_DESCRIPTION##", "  indented"}));
    EXPECT_EQ(f.toLines(), lines);
}

TEST(CharacterFile, Sections)
{
    QStringList fixed;
    for (int n = 1; n <= 835; ++n) fixed << QString();
    struct Case {
        const char* what;
        QStringList rest;
        std::array<QStringList, 5> sections;
    };
    // Sections are read in a fixed order, and each ends only at the next one's marker. In the
    // third case the culture marker is not the combat marker that physical waits for, so it and
    // "b" stay physical text.
    const Case cases[] = {
        {"all markers, nothing between", {"##PHYSICAL_DESCRIPTION##", "##COMBAT_DESCRIPTION##", "##CULTURE_DESCRIPTION##",
                                          "##POSSESSIONS_DESCRIPTION##", "##HISTORY_DESCRIPTION##"}, {}},
        {"line 836 is skipped whatever it holds", {"anything", "first", "##COMBAT_DESCRIPTION##", "second"},
         {QStringList{"first"}, QStringList{"second"}, {}, {}, {}}},
        {"a missing marker runs its section to the end", {"##PHYSICAL_DESCRIPTION##", "a", "##CULTURE_DESCRIPTION##", "b"},
         {QStringList{"a", "##CULTURE_DESCRIPTION##", "b"}, {}, {}, {}, {}}},
        {"the next marker ends a section early",
         {"##PHYSICAL_DESCRIPTION##", "a", "##COMBAT_DESCRIPTION##", "b", "##CULTURE_DESCRIPTION##", "c"},
         {QStringList{"a"}, QStringList{"b"}, QStringList{"c"}, {}, {}}},
        {"no sections at all", {}, {}},
    };
    for (const Case& c : cases) {
        const cf::CharacterFile f = cf::CharacterFile::fromLines(fixed + c.rest);
        for (int s = 0; s < 5; ++s) EXPECT_EQ(f.sections[s], c.sections[s]) << c.what << " section " << s;
    }
}

TEST(CharacterFile, LoadRefusesShortFilesAndCoinCountsThatAreNotWhole)
{
    ProgramFolder pf;
    const QString path = pf.file("Data/Tavorin/Characters/Aron.chr");
    QStringList good = validCharacter("Aron").toLines();
    pf.write("Data/Tavorin/Characters/Aron.chr", good);
    EXPECT_TRUE(cf::load(path).ok);

    struct Case {
        const char* what;
        int line;  // line to change, 0: cut the file
        QString text;
        int errorLine;
    };
    // Only coin counts are checked as whole numbers: a negative count loads, and a word on an
    // ordinary line such as 4 loads too.
    const Case cases[] = {
        {"cut after 259 lines", 0, "259", 260},
        {"empty file", 0, "0", 1},
        {"carried gold count is a word", 262, "many", 262},
        {"not-carried copper count is empty", 385, "", 385},
        {"a count of minus five loads", 260, "-5", 0},
        {"any other line may hold anything", 4, "high", 0},
    };
    for (const Case& c : cases) {
        QStringList lines = good;
        if (c.line == 0) lines = lines.mid(0, c.text.toInt());
        else lines[c.line - 1] = c.text;
        pf.write("Data/Tavorin/Characters/Aron.chr", lines);
        const cf::LoadResult r = cf::load(path);
        // ok must be true exactly when no error line is expected, and a success must report
        // errorLine 0.
        EXPECT_EQ(r.ok, c.errorLine == 0) << c.what;
        EXPECT_EQ(r.errorLine, c.errorLine) << c.what;
        if (c.errorLine) {
            // The message starts with the path in the platform's native separators, followed by ",
            // line N: ".
            EXPECT_TRUE(r.error.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(", line %1: ").arg(c.errorLine)))
                << c.what << r.error.toStdString();
        }
    }
    // A file that does not exist fails as well; its error line is not checked here.
    EXPECT_FALSE(cf::load(pf.file("Data/Tavorin/Characters/Nobody.chr")).ok);
}

TEST(CharacterFile, PathsOnlyForNamesThatAreFileNames)
{
    // Only the tail is compared, so the form of the base folder does not matter.
    EXPECT_TRUE(cf::filePath("/p/", "Tavorin", "Aron").endsWith("Data/Tavorin/Characters/Aron.chr"));
    // An empty name, "..", or a name holding either slash is no plain file name, so both the
    // record path and the picture path come back empty.
    for (const char* bad : {"", "..", "a/b", "a\\b"}) {
        EXPECT_TRUE(cf::filePath("/p/", "Tavorin", bad).isEmpty()) << bad;
        EXPECT_TRUE(cf::picturePath("/p/", "Tavorin", bad).isEmpty()) << bad;
    }
}

TEST(CharacterFile, MarkerInADescriptionIsFound)
{
    cf::CharacterFile f = validCharacter("Aron");
    // The valid sample holds no marker line in any section, so section -1 means no clash.
    EXPECT_EQ(cf::markerInSections(f).section, -1);
    // A section line equal to any marker, here history's marker inside possessions, is reported
    // with the section it is in and the marker found.
    f.sections[cf::Possessions] = {"a cart", "##HISTORY_DESCRIPTION##"};
    const cf::MarkerClash clash = cf::markerInSections(f);
    EXPECT_EQ(clash.section, cf::Possessions);
    EXPECT_EQ(clash.marker, "##HISTORY_DESCRIPTION##");
    // A marker with a blank before it is ordinary text.
    f.sections[cf::Possessions] = {" ##HISTORY_DESCRIPTION##"};
    // Only a whole line equal to a marker counts; a leading blank makes it ordinary text.
    EXPECT_EQ(cf::markerInSections(f).section, -1);
}
