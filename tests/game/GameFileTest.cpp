/*
 * Tests the saved-game file. gamefile::format turns a SavedGame into text lines and encode turns
 * it into bytes. parse and read turn lines or a file back into a game, or into an error that names
 * the file and line. A game is a tag line, a group count, a fixed block of lines per group and
 * member, four closing lines and an optional populated-locations record, and an older form without
 * the tag and with fewer round-event lines must still load. Reals follow the platform decimal
 * separator, set through the DecimalSeparator guard, and token sets and group dates are checked
 * against files in a temporary ProgramFolder.
 */
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "game/GameFile.h"
#include "game/GameTestData.h"
#include "game/GroupClock.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace gametest;

namespace {

// Builds two groups, of three and two members, with the second group's second member a creature
// and all four closing fields set, so a round trip exercises each of them.
SavedGame twoGroupGame()
{
    SavedGame game;
    game.LoadedGroups << fullGroup("Wardens", 3) << fullGroup("Caravan", 2);
    game.LoadedGroups[1].Members[1].Kind = "Creature";
    game.GroupListText = "Wardens";
    game.ShownGroup = "Caravan";
    game.WorldShown = "Orlen";
    game.LocationShown = "Harbour";
    return game;
}

// The older form of a game written in the current form: no tag, six
// round-event lines per group.
QStringList olderForm(const SavedGame& game)
{
    // The older form starts directly with the group count and has no tag.
    QStringList out{QString::number(game.LoadedGroups.size())};
    for (const Group& g : game.LoadedGroups) {
        SavedGame one;
        one.LoadedGroups << g;
        // Each group is formatted alone as a one-group game. mid(2) then drops that game's tag and
        // count, leaving the group and member lines followed by four closing lines.
        QStringList lines = gamefile::format(one).mid(2);
        // 32 field lines, then 6 of the 9 round-event lines.
        lines = lines.mid(0, 32 + 6) + lines.mid(32 + 9);
        // The one-group game's own closing lines are cut off, because the real closing lines are
        // appended once after all groups.
        lines = lines.mid(0, lines.size() - 4);
        out << lines;
    }
    out << game.GroupListText << game.ShownGroup << game.WorldShown << game.LocationShown;
    return out;
}

// Sets the platform decimal separator for one scope and restores the previous separator on
// destruction, so one test's separator does not leak into later tests.
class DecimalSeparator {
public:
    explicit DecimalSeparator(QChar c) : m_old(plat::decimalSeparator()) { plat::setDecimalSeparator(c); }
    ~DecimalSeparator() { plat::setDecimalSeparator(m_old); }

private:
    // The separator that was in force before construction.
    QChar m_old;
};

} // namespace

TEST(GameFile, RoundTripGivesBackEveryField)
{
    ProgramFolder pf;
    writeTokens(pf);
    const SavedGame game = twoGroupGame();
    // The round trip runs under both separators, because reals are written with whichever
    // separator is current.
    for (QChar sep : {QChar('.'), QChar(',')}) {
        DecimalSeparator use(sep);
        const QStringList lines = gamefile::format(game);
        const auto read = gamefile::parse(lines, pf.root());
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        // Comparing whole games relies on the equality operator of SavedGame.
        EXPECT_EQ(read.game, game);
        // And written again, line for line.
        EXPECT_EQ(gamefile::format(read.game), lines);
    }
}

TEST(GameFile, WrittenBytesAreTheLinesInUTF8WithCRLF)
{
    SavedGame game = twoGroupGame();
    // Names beyond ASCII and Latin-1, the lowest int and a real with no exact binary form check
    // that encode gives exactly plat::encodeLines of the formatted lines, which means UTF-8 with
    // CR LF.
    game.LoadedGroups[0].Name = "Wächter";                    // not ASCII
    game.LoadedGroups[0].Members[0].Name = "Ælfwine \u263A";  // beyond Latin-1
    game.LoadedGroups[0].Members[0].ArmorClass = -2147483647 - 1;
    game.LoadedGroups[1].Members[0].CarriedWeight = 0.1;
    for (QChar sep : {QChar('.'), QChar(',')}) {
        DecimalSeparator use(sep);
        const QByteArray bytes = gamefile::encode(game);
        EXPECT_EQ(bytes, plat::encodeLines(gamefile::format(game)));
        EXPECT_TRUE(bytes.endsWith("Harbour\r\n"));
    }
    // The empty game is the tag v2.07, a count of 0 and four empty closing lines, each ended by CR
    // LF.
    EXPECT_EQ(gamefile::encode(SavedGame()), QByteArray("v2.07\r\n0\r\n\r\n\r\n\r\n\r\n"));
    // Reals are written as the platform writes them, whatever their size.
    const double reals[] = {0.1,    1.5,          33.25,  -2.75, 1e-5,   0.00012,   123456789012345.0,
                            1e15,   1.0 / 3,      200.0 / 3, 0.0, -0.0, 1e20,    5e-324,
                            -1e-300, 9.999999999999999e2, 0.1 + 0.2, 12.5e10};
    for (QChar sep : {QChar('.'), QChar(',')}) {
        DecimalSeparator use(sep);
        // Each real goes into DistanceThisRound of a one-member game, covering tiny, huge,
        // subnormal and negative-zero values under both separators.
        for (double r : reals) {
            SavedGame one;
            one.LoadedGroups << fullGroup("Wardens", 1);
            one.LoadedGroups[0].Members[0].DistanceThisRound = r;
            EXPECT_EQ(gamefile::encode(one), plat::encodeLines(gamefile::format(one))) << r;
        }
    }
}

TEST(GameFile, LayoutAndLineCounts)
{
    // The empty game: tag, count and four empty lines.
    EXPECT_EQ(gamefile::format(SavedGame()), QStringList({"v2.07", "0", "", "", "", ""}));
    SavedGame one;
    one.LoadedGroups << fullGroup("Wardens", 2);
    const QStringList lines = gamefile::format(one);
    // 2 + 222 + 2 × 166 + 4 = 560, which is the tag and count, the group's lines through its
    // member count, two member blocks and the four closing lines.
    EXPECT_EQ(lines.size(), 560);
    EXPECT_EQ(lines[2], "Wardens");
    // Group line k sits at index 2 + k, the first member block starts at 2 + 222 and the second
    // starts 166 lines later.
    EXPECT_EQ(lines[2 + 16], "True");   // IsLost
    EXPECT_EQ(lines[2 + 221], "2");     // member count after 221 group lines
    EXPECT_EQ(lines[2 + 222], "Character");
    EXPECT_EQ(lines[2 + 222 + 166], "Creature");
}

TEST(GameFile, PopulatedLocationsFollowTheLayoutLines)
{
    ProgramFolder pf;
    writeTokens(pf);
    SavedGame game = twoGroupGame();
    const QStringList layout = gamefile::format(game);
    // The record is added only after the layout was taken, so the layout is the same game without
    // the record.
    game.PopulatedLocations = QStringList{"Harbour", "Old Mill"};
    const QStringList lines = gamefile::format(game);
    // The layout lines stay as they are; the record comes after them.
    EXPECT_EQ(lines.mid(0, layout.size()), layout);
    EXPECT_EQ(lines.mid(layout.size()), (QStringList{"##POPULATED_LOCATIONS##", "Harbour", "Old Mill"}));
    EXPECT_EQ(gamefile::encode(game), plat::encodeLines(lines));

    struct Case {
        const char* what;
        QStringList lines;
        QStringList populated;
    };
    // Name lines after the marker are read with empty ones skipped. Lines after the layout without
    // the marker are ignored, and the older form accepts the record too. LocationShown staying
    // Harbour shows that the record never shifts the closing lines.
    const QList<Case> cases = {
        {"the record", lines, {"Harbour", "Old Mill"}},
        {"a game without it", layout, {}},
        {"the older form without it", olderForm(game), {}},
        {"the older form with it", olderForm(game) + QStringList{"##POPULATED_LOCATIONS##", "Harbour"}, {"Harbour"}},
        {"an empty record and empty lines", layout + QStringList{"##POPULATED_LOCATIONS##", "", "Keep", ""}, {"Keep"}},
        {"other lines after the layout", layout + QStringList{"Harbour"}, {}},
    };
    for (const Case& c : cases) {
        const auto read = gamefile::parse(c.lines, pf.root());
        ASSERT_TRUE(read.ok) << c.what << ": " << read.error.toStdString();
        EXPECT_EQ(read.game.PopulatedLocations, c.populated) << c.what;
        EXPECT_EQ(read.game.LocationShown, "Harbour") << c.what;
    }
}

TEST(GameFile, RealsUseTheUsersSeparatorAndReadEither)
{
    ProgramFolder pf;
    SavedGame game;
    game.LoadedGroups << fullGroup("Wardens", 1);
    // The carried weight sits two lines after this index.
    const int distanceLine = 2 + 222 + 148;  // member field 50 (block line 149)
    {
        DecimalSeparator comma(',');
        QStringList lines = gamefile::format(game);
        EXPECT_EQ(lines[distanceLine], "1,5");
        EXPECT_EQ(lines[distanceLine + 2], "33,25");
        lines[distanceLine] = "2.75";  // a file from another locale
        const auto read = gamefile::parse(lines, pf.root());
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        // A dot is still read while the comma is the separator.
        EXPECT_EQ(read.game.LoadedGroups[0].Members[0].DistanceThisRound, 2.75);
        EXPECT_EQ(read.game.LoadedGroups[0].Members[0].CarriedWeight, 33.25);
    }
    // The comma guard has already restored the earlier separator, and this guard then gives the
    // dot form 1.5.
    DecimalSeparator dot('.');
    EXPECT_EQ(gamefile::format(game)[distanceLine], "1.5");
}

TEST(GameFile, OlderFormLoads)
{
    ProgramFolder pf;
    writeTokens(pf);
    SavedGame game = twoGroupGame();
    // The older form holds only six round events, so the last three are cleared to make the saved
    // game match what can be read back.
    for (Group& g : game.LoadedGroups) g.RoundEvents[6] = g.RoundEvents[7] = g.RoundEvents[8] = QString();
    QStringList lines = olderForm(game);
    // An older colour word for the token set.
    lines[1 + 7] = "Red";
    const auto read = gamefile::parse(lines, pf.root());
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    // Without a tag, index 1 + 7 is the first group's token-set line. The bare word Red there
    // reads back as Tavorin - Red, so that is the only field that differs.
    SavedGame expected = game;
    expected.LoadedGroups[0].TokenSet = "Tavorin - Red";
    EXPECT_EQ(read.game, expected);
}

TEST(GameFile, TokenSetFallback)
{
    ProgramFolder pf;
    writeTokens(pf);
    // Both lookups fall back to Tavorin - Black when the text is empty, is not a plain name or
    // names no set, and a bare colour gains the Tavorin prefix. The expectations show Green
    // accepted only as a world set and Blue only as a location token.
    struct Case {
        QString line, world, location;
    } cases[] = {
        {"Tavorin - Green", "Tavorin - Green", "Tavorin - Black"},
        {"Tavorin - Blue", "Tavorin - Black", "Tavorin - Blue"},
        {"Yellow", "Tavorin - Yellow", "Tavorin - Yellow"},
        {"", "Tavorin - Black", "Tavorin - Black"},
        {"../../secret", "Tavorin - Black", "Tavorin - Black"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gamefile::worldTokenSet(c.line, pf.root()), c.world) << c.line.toStdString();
        EXPECT_EQ(gamefile::locationToken(c.line, pf.root()), c.location) << c.line.toStdString();
    }
}

TEST(GameFile, BrokenFilesFailWithTheLine)
{
    ProgramFolder pf;
    writeTokens(pf);
    const QStringList good = gamefile::format(twoGroupGame());
    // Each case breaks one line of a good file. parse must then fail, report the 1-based line as
    // "file, line N: ", and return no groups.
    struct Case {
        int index;  // 0-based line to break
        QString value;
    } cases[] = {
        {1, "two"},              // G
        {2 + 2, ""},             // WorldColumns
        {2 + 221, "many"},       // member count
        {2 + 222 + 3, "x"},      // LocationColumns of the first member
        {2 + 222 + 148, "far"},  // DistanceThisRound
        {1, "-1"},               // a negative count
    };
    for (const Case& c : cases) {
        QStringList lines = good;
        lines[c.index] = c.value;
        // The third argument is the name that error messages start with.
        const auto read = gamefile::parse(lines, pf.root(), "Games/Broken.gam");
        EXPECT_FALSE(read.ok) << c.index;
        EXPECT_TRUE(read.error.startsWith(QString("Games/Broken.gam, line %1: ").arg(c.index + 1)))
            << read.error.toStdString();
        EXPECT_TRUE(read.game.LoadedGroups.isEmpty());
    }
    // A file cut short fails; a missing file fails.
    const auto cut = gamefile::parse(good.mid(0, 500), pf.root());
    EXPECT_FALSE(cut.ok);
    // Reading a file that does not exist fails with an error that names the file.
    const auto missing = gamefile::read(pf.file("Data/Tavorin/Games/None.gam"), pf.root());
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains("None.gam"));
}

TEST(GameFile, FileCutShortIsRefusedAtTheFirstMissingLine)
{
    ProgramFolder pf;
    writeTokens(pf);
    SavedGame one;
    one.LoadedGroups << fullGroup("Wardens", 2);
    one.GroupListText = "Wardens";
    const QStringList whole = gamefile::format(one);
    ASSERT_EQ(whole.size(), 560);
    // The file keeps its first `kept` lines; line kept + 1 is the first missing.
    struct Case {
        int kept;
        const char* where;
    } cases[] = {
        {0, "an empty file"},
        {1, "the tag only"},
        {2 + 100, "inside the first group's minute events"},
        {2 + 222, "after the member count"},
        {2 + 222 + 166 + 152, "before the last member's weapon rows"},
        {2 + 222 + 166 + 160, "inside the last member's weapon rows"},
        {2 + 222 + 166 + 165, "before the last weapon row"},
        {556, "before the four closing lines"},
        {557, "after the group list's text"},
        {559, "before the location shown"},
    };
    const QString path = pf.file("Data/Tavorin/Games/Cut.gam");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Each case rewrites the file with only its first kept lines.
        pf.write("Data/Tavorin/Games/Cut.gam", whole.mid(0, c.kept));
        const auto read = gamefile::read(path, pf.root());
        EXPECT_FALSE(read.ok);
        // A failed read returns an empty game, not a partly filled one.
        EXPECT_EQ(read.game, SavedGame());
        // read shows the path with native separators and names line kept + 1, the first line that
        // is missing.
        EXPECT_EQ(read.error, QString("%1, line %2: the file ends before this line")
                                  .arg(QDir::toNativeSeparators(path))
                                  .arg(c.kept + 1));
    }
    // The whole file, and one with a line more than it needs, load.
    pf.write("Data/Tavorin/Games/Cut.gam", whole);
    EXPECT_TRUE(gamefile::read(path, pf.root()).ok);
    // A line beyond the layout that is not a populated-locations record is ignored.
    pf.write("Data/Tavorin/Games/Cut.gam", whole + QStringList{"extra"});
    EXPECT_TRUE(gamefile::read(path, pf.root()).ok);
    // The older form is held to its own line count.
    QStringList older = whole.mid(1);
    older = older.mid(0, 1 + 32 + 6) + older.mid(1 + 32 + 9);
    ASSERT_EQ(older.size(), 556);
    pf.write("Data/Tavorin/Games/Cut.gam", older);
    EXPECT_TRUE(gamefile::read(path, pf.root()).ok);
    pf.write("Data/Tavorin/Games/Cut.gam", older.mid(0, 555));
    const auto cut = gamefile::read(path, pf.root());
    EXPECT_FALSE(cut.ok);
    EXPECT_TRUE(cut.error.startsWith(QDir::toNativeSeparators(path) + ", line 556: ")) << cut.error.toStdString();
}

TEST(GameFile, GroupDatesAreHeldToTheClockAndToTheGroupsCalendar)
{
    ProgramFolder pf;
    writeTokens(pf);
    // Ten months of 30 days but the third of 31; 20 hours of 50 minutes of
    // 6 rounds.
    QStringList cal{"Short Year", "10"};
    // The calendar file holds its name, the month count, then each month's name followed by its
    // day count.
    for (int m = 1; m <= 10; ++m) cal << QString("M%1").arg(m) << (m == 3 ? "31" : "30");
    cal << "0" << "1" << "Day" << "20" << "50" << "6" << "5" << "15";
    struct Case {
        ClockTime t;
        bool calendar;  // the group names the calendar above, else one without a file
        int line;       // 0: read
    } cases[] = {
        // The clock's own range: days and months 1 to 98, hours and minutes
        // 0 to 98, rounds 1 to 98, years 0 to 9999.
        {{98, 98, 9999, 98, 98, 98}, false, 0},
        {{1, 1, 0, 0, 0, 1}, false, 0},
        {{99, 1, 0, 0, 0, 1}, false, 13},
        {{1, 99, 0, 0, 0, 1}, false, 14},
        {{1, 1, 10000, 0, 0, 1}, false, 15},
        {{1, 1, 0, 99, 0, 1}, false, 16},
        {{1, 1, 0, 0, 99, 1}, false, 17},
        {{1, 1, 0, 0, 0, 99}, false, 18},
        {{1, 1, 0, 0, 0, 0}, false, 18},
        // The calendar's: the day against its own month.
        {{31, 3, 5, 19, 49, 6}, true, 0},
        {{31, 4, 5, 0, 0, 1}, true, 13},
        {{1, 11, 5, 0, 0, 1}, true, 14},
        {{31, 11, 5, 0, 0, 1}, true, 14},  // the month is named, not the day
        {{1, 1, 5, 20, 0, 1}, true, 16},
        {{1, 1, 5, 0, 50, 1}, true, 17},
        {{1, 1, 5, 0, 0, 7}, true, 18},
    };
    pf.write("Utilities/Calendars/Short Year.cal", cal);
    // An out-of-range value is refused at its own line: day 13, month 14, year 15, hour 16, minute
    // 17, round 18. Long Year has no file, so only the clock's limits apply. With Short Year, day
    // 31 passes in month 3 and fails in month 4.
    for (const Case& c : cases) {
        SavedGame game;
        Group g = fullGroup("Wardens", 0);
        g.CalendarName = c.calendar ? "Short Year" : "Long Year";
        // toGroup writes the clock time into the group's date fields before the game is formatted.
        groupclock::toGroup(c.t, g);
        game.LoadedGroups << g;
        const auto read = gamefile::parse(gamefile::format(game), pf.root(), "Dates.gam");
        SCOPED_TRACE(read.error.toStdString());
        EXPECT_EQ(read.ok, c.line == 0);
        if (c.line) {
            EXPECT_TRUE(read.error.startsWith(QString("Dates.gam, line %1: ").arg(c.line)));
        }
    }
}
