// The GURPS character file: layout by literal line numbers, round trip,
// marks, counts, sections and the failures of a damaged file.
#include "GURPSCharacterTestData.h"
#include "platform/TextFile.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace gurpscharacterfile;
using namespace gurpstest;

TEST(GURPSCharacterFile, RoundTripGivesBackEveryLine)
{
    ProgramFolder pf;
    // Keeps the exact source lines so each written line can be compared with the one that was
    // read.
    const QStringList original = distinctFile();
    pf.write("Data/GURPS/Characters/Ilsa.chr", original);
    GURPSCharacter c;
    QString error;
    // filePath must lead to the same place pf.write used, Data/GURPS/Characters/Ilsa.chr under the
    // root; on failure the error text is printed.
    ASSERT_TRUE(read(filePath(pf.root(), "GURPS", "Ilsa"), c, &error)) << error.toStdString();
    const QStringList written = format(c);
    // Sizes are compared first, with ASSERT, so the per-line loop never indexes past the end of
    // written.
    ASSERT_EQ(written.size(), original.size());
    for (int i = 0; i < original.size(); ++i) EXPECT_EQ(written.at(i), original.at(i)) << "line " << i + 1;
}

TEST(GURPSCharacterFile, LayoutByLiteralLines)
{
    struct Case {
        int line;
        int expected;
    };
    // The optional last argument picks a line within a row, 0 being its first line, as
    // weaponRowLine(3) equal to rowLine(Weapons, 3, 0) shows; for example advantages row 18 at
    // offset 2 is 53 + 17 * 3 + 2 = 106, so advantage rows take three lines, while armour rows
    // take four (310 + 13 * 4 + 3 = 365), and colleges are 63 lines apart (611 + 5 * 63 = 926).
    const Case cases[] = {
        {rowLine(Family::Advantages, 1), 53},
        {rowLine(Family::Advantages, 18, 2), 106},
        {rowLine(Family::Disadvantages, 1), 107},
        {rowLine(Family::Disadvantages, 18, 2), 160},
        {rowLine(Family::CulturalFamiliarities, 9, 1), 180},
        {rowLine(Family::Languages, 1), 181},
        {rowLine(Family::Languages, 9, 1), 198},
        {rowLine(Family::Skills, 36, 2), 306},
        {rowLine(Family::Armor, 1), 310},
        {rowLine(Family::Armor, 14, 3), 365},
        {rowLine(Family::Weapons, 3, 0), 374},
        {rowLine(Family::Weapons, 3, 1), 375},
        {rowLine(Family::Weapons, 14, 3), 421},
        {weaponRowLine(3), 374},
        {coinNameLine(true, Platinum), 422},
        {coinCountLine(true, Platinum), 423},
        {coinCountLine(true, Copper), 431},
        {CoinWeight, 432},
        {rowLine(Family::Wealth, 1), 433},
        {rowLine(Family::Wealth, 6, 2), 450},
        {rowLine(Family::Other, 1), 451},
        {rowLine(Family::Other, 22, 3), 538},
        {coinNameLine(false, Platinum), 539},
        {coinCountLine(false, Copper), 548},
        {rowLine(Family::Possessions, 1), 549},
        {rowLine(Family::Possessions, 20, 2), 608},
        {MagicClass, 609},
        {MagicNotes, 610},
        {collegeNameLine(1), 611},
        {collegeRowLine(1, 31, 1), 673},
        {collegeNameLine(2), 674},
        {collegeNameLine(3), 737},
        {collegeRowLine(4, 31, 0), 861},
        {collegeRowLine(4, 31, 1), 862},
        {collegeNameLine(6), 926},
        {collegeRowLine(6, 31, 1), 988},
        {FixedLines, 988},
    };
    for (const Case& c : cases) EXPECT_EQ(c.line, c.expected);
    // Every one of the 988 fixed lines must be classified the way the two predicates say, with the
    // mark test taking precedence over the count test.
    for (int n = 1; n <= 988; ++n) {
        const LineKind expected = isMarkLine(n) ? LineKind::Mark : isCountLine(n) ? LineKind::Count : LineKind::Text;
        EXPECT_EQ(kindOf(n), expected) << "line " << n;
    }
}

TEST(GURPSCharacterFile, EmptySectionsEndTheFileWithTheirMarkers)
{
    GURPSCharacter c;
    // Only count lines get a value, the zero that format must write as a number; every other line
    // keeps its default.
    for (int n = 1; n <= 988; ++n)
        if (kindOf(n) == LineKind::Count) c.setCount(n, 0);
    const QStringList lines = format(c);
    // The 988 fixed lines plus the five section markers with no content: markers sit at indexes
    // 988 to 992, physical first and history last.
    ASSERT_EQ(lines.size(), 993);
    EXPECT_EQ(lines.at(988), "##PHYSICAL_DESCRIPTION##");
    EXPECT_EQ(lines.at(992), "##HISTORY_DESCRIPTION##");
}

TEST(GURPSCharacterFile, OnlyACapitalXAloneTicksAMark)
{
    const struct {
        QString text;
        bool ticked;
    } cases[] = {{"X", true}, {"x", false}, {"X ", false}, {" X", false}, {"", false}, {"Y", false}};
    for (const auto& k : cases) {
        QStringList lines = distinctFile();
        lines[374 - 1] = k.text;
        const GURPSCharacter c = parsed(lines);
        EXPECT_EQ(c.mark(374), k.ticked) << k.text.toStdString();
        EXPECT_EQ(format(c).at(373), k.ticked ? "X" : "");
    }
}

TEST(GURPSCharacterFile, AShortFileOrACountThatIsNotAWholeNumberStopsTheReadWithFileAndLine)
{
    ProgramFolder pf;
    const struct {
        int cut;     // lines kept (0: the whole file)
        int line;    // a line changed
        QString text;
        // The line number that the error message must name.
        int failsAt;
    } cases[] = {
        {300, 0, "", 301},     // a file cut short fails at its first missing line
        {590, 0, "", 591},
        {987, 0, "", 988},
        {0, 540, "many", 540},
        {0, 425, "1.5", 425},
        {0, 431, "99999999999", 431},
    };
    for (const auto& k : cases) {
        QStringList lines = distinctFile();
        // A cut keeps only the first cut lines, so reading fails at the line just after the cut,
        // as the first three cases show.
        if (k.cut) lines = lines.mid(0, k.cut);
        if (k.line) lines[k.line - 1] = k.text;
        pf.write("Data/GURPS/Characters/Bad.chr", lines);
        GURPSCharacter c;
        c.setLine(Name, "kept");
        QString error;
        EXPECT_FALSE(read(filePath(pf.root(), "GURPS", "Bad"), c, &error));
        // The error begins with the file's native path, then ", line N: ", before any further
        // text.
        EXPECT_TRUE(error.startsWith(QDir::toNativeSeparators(pf.file("Data/GURPS/Characters/Bad.chr"))
                                     + QStringLiteral(", line %1: ").arg(k.failsAt)))
            << error.toStdString();
        EXPECT_EQ(c.line(Name), "kept");
    }
    // The fixed lines whole, without the sections, read.
    pf.write("Data/GURPS/Characters/Bare.chr", distinctFile().mid(0, FixedLines));
    GURPSCharacter c;
    EXPECT_TRUE(read(filePath(pf.root(), "GURPS", "Bare"), c));
}

TEST(GURPSCharacterFile, ANegativeCountReadsAsItStands)
{
    QStringList lines = distinctFile();
    lines[425 - 1] = "-4";
    // Read accepts a negative count as it is; the rules decide what it means later.
    EXPECT_EQ(parsed(lines).count(425), -4);
}

TEST(GURPSCharacterFile, SectionsEndAtTheNextMarkerOrTheEndOfTheFile)
{
    // Only the fixed part of the file, so the sections can be built by hand below.
    QStringList fixed = distinctFile().mid(0, 988);
    // A missing marker: the physical description runs to the end.
    GURPSCharacter c = parsed(fixed + QStringList{"##PHYSICAL_DESCRIPTION##", "a", "b", "##CULTURE_DESCRIPTION##", "c"});
    // Markers are looked for in their order: after the physical marker only the combat marker ends
    // the section, so a culture marker met first is kept as text, and combat and the later
    // sections stay empty.
    EXPECT_EQ(c.sections[Physical], QStringList({"a", "b", "##CULTURE_DESCRIPTION##", "c"}));
    EXPECT_TRUE(c.sections[Combat].isEmpty());
    EXPECT_TRUE(c.sections[History].isEmpty());
    // A physical description holding the combat marker: the rest moves on.
    c = parsed(fixed + QStringList{"##PHYSICAL_DESCRIPTION##", "a", "##COMBAT_DESCRIPTION##", "b",
                                   "##COMBAT_DESCRIPTION##", "c", "##CULTURE_DESCRIPTION##"});
    EXPECT_EQ(c.sections[Physical], QStringList({"a"}));
    // A repeated combat marker inside combat is plain text too; the culture marker ends combat,
    // and culture is empty because nothing follows it.
    EXPECT_EQ(c.sections[Combat], QStringList({"b", "##COMBAT_DESCRIPTION##", "c"}));
    EXPECT_TRUE(c.sections[Culture].isEmpty());
}

TEST(GURPSCharacterFile, AMarkerLineInASectionIsFound)
{
    GURPSCharacter c = parsed(distinctFile());
    // The fixture's history holds a marker line.
    EXPECT_EQ(sectionHoldingMarker(c), History);
    c.sections[History] = QStringList{"clean"};
    // -1 means no section holds a marker line.
    EXPECT_EQ(sectionHoldingMarker(c), -1);
    c.sections[Culture] = QStringList{"##HISTORY_DESCRIPTION##"};
    // A marker belonging to another section is found just the same, and the culture section is
    // reported.
    EXPECT_EQ(sectionHoldingMarker(c), Culture);
}

TEST(GURPSCharacterFile, PathsLieInTheCharactersFolder)
{
    // The root's trailing slash does not double: paths are root, Data/<system>/Characters/, then
    // the name with ".chr" or ".jpg".
    EXPECT_EQ(filePath("/p/", "GURPS", "Ilsa Marrow"), "/p/Data/GURPS/Characters/Ilsa Marrow.chr");
    EXPECT_EQ(picturePath("/p/", "GURPS", "Ilsa Marrow"), "/p/Data/GURPS/Characters/Ilsa Marrow.jpg");
}
