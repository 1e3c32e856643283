#include "platform/Numbers.h"
#include "game/GameFile.h"
#include "game/GameTestData.h"

#include <gtest/gtest.h>

using namespace gametest;

namespace {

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
    QStringList out{QString::number(game.LoadedGroups.size())};
    for (const Group& g : game.LoadedGroups) {
        SavedGame one;
        one.LoadedGroups << g;
        QStringList lines = gamefile::format(one).mid(2);
        lines = lines.mid(0, gamefile::GroupFieldLines + 6) + lines.mid(gamefile::GroupFieldLines + 9);
        lines = lines.mid(0, lines.size() - 4);
        out << lines;
    }
    out << game.GroupListText << game.ShownGroup << game.WorldShown << game.LocationShown;
    return out;
}

class DecimalSeparator {
public:
    explicit DecimalSeparator(QChar c) : m_old(plat::decimalSeparator()) { plat::setDecimalSeparator(c); }
    ~DecimalSeparator() { plat::setDecimalSeparator(m_old); }

private:
    QChar m_old;
};

} // namespace

TEST(GameFile, RoundTripGivesBackEveryField)
{
    ProgramFolder pf;
    writeTokens(pf);
    const SavedGame game = twoGroupGame();
    for (QChar sep : {QChar('.'), QChar(',')}) {
        DecimalSeparator use(sep);
        const QStringList lines = gamefile::format(game);
        const auto read = gamefile::parse(lines, pf.root());
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        EXPECT_EQ(read.game, game);
        // And written again, line for line.
        EXPECT_EQ(gamefile::format(read.game), lines);
    }
}

TEST(GameFile, LayoutAndLineCounts)
{
    // The empty game: tag, count and four empty lines.
    EXPECT_EQ(gamefile::format(SavedGame()), QStringList({"v2.07", "0", "", "", "", ""}));
    SavedGame one;
    one.LoadedGroups << fullGroup("Wardens", 2);
    const QStringList lines = gamefile::format(one);
    EXPECT_EQ(lines.size(), 560);
    EXPECT_EQ(lines[2], "Wardens");
    EXPECT_EQ(lines[2 + 16], "True");   // IsLost
    EXPECT_EQ(lines[2 + 221], "2");     // member count after 221 group lines
    EXPECT_EQ(lines[2 + 222], "Character");
    EXPECT_EQ(lines[2 + 222 + 166], "Creature");
}

TEST(GameFile, RealsUseTheUsersSeparatorAndReadEither)
{
    ProgramFolder pf;
    SavedGame game;
    game.LoadedGroups << fullGroup("Wardens", 1);
    const int distanceLine = 2 + 222 + 148;  // member field 50 (block line 149)
    {
        DecimalSeparator comma(',');
        QStringList lines = gamefile::format(game);
        EXPECT_EQ(lines[distanceLine], "1,5");
        EXPECT_EQ(lines[distanceLine + 2], "33,25");
        lines[distanceLine] = "2.75";  // a file from another locale
        const auto read = gamefile::parse(lines, pf.root());
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        EXPECT_EQ(read.game.LoadedGroups[0].Members[0].DistanceThisRound, 2.75);
        EXPECT_EQ(read.game.LoadedGroups[0].Members[0].CarriedWeight, 33.25);
    }
    DecimalSeparator dot('.');
    EXPECT_EQ(gamefile::format(game)[distanceLine], "1.5");
}

TEST(GameFile, OlderFormLoads)
{
    ProgramFolder pf;
    writeTokens(pf);
    SavedGame game = twoGroupGame();
    for (Group& g : game.LoadedGroups) g.RoundEvents[6] = g.RoundEvents[7] = g.RoundEvents[8] = QString();
    QStringList lines = olderForm(game);
    // An older colour word for the token set.
    lines[1 + 7] = "Red";
    const auto read = gamefile::parse(lines, pf.root());
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    SavedGame expected = game;
    expected.LoadedGroups[0].TokenSet = "Tavorin - Red";
    EXPECT_EQ(read.game, expected);
}

TEST(GameFile, TokenSetFallback)
{
    ProgramFolder pf;
    writeTokens(pf);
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
        const auto read = gamefile::parse(lines, pf.root(), "Games/Broken.gam");
        EXPECT_FALSE(read.ok) << c.index;
        EXPECT_TRUE(read.error.contains(QString("line %1 of").arg(c.index + 1))) << read.error.toStdString();
        EXPECT_TRUE(read.game.LoadedGroups.isEmpty());
    }
    // A file cut short fails; a missing file fails.
    const auto cut = gamefile::parse(good.mid(0, 500), pf.root());
    EXPECT_FALSE(cut.ok);
    const auto missing = gamefile::read(pf.file("Data/Tavorin/Games/None.gam"), pf.root());
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains("None.gam"));
}
