/*
 * Checks that SpellFile maps lines both ways: read puts the first nine lines into the named fields
 * and the remaining lines into Description, and write gives the same list back. The first test
 * also saves to the path FilePath builds and reads the file from disk. The second shows what a
 * file shorter than nine lines gives.
 */
#include "library/SpellFile.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

// The spell file: every line read into its field and written back unchanged.
TEST(SpellSearchFileTest, ReadAndWriteGiveBackEveryLine)
{
    // Nine field lines and three description lines, one of them blank. The blank line still
    // counts, which makes a Description of size 3.
    const QStringList lines{QStringLiteral("Wizard"),       QStringLiteral("Frost"),
                            QStringLiteral("03"),           QStringLiteral("Rime Lance"),
                            QStringLiteral("Kel vashti"),   QStringLiteral("1 round"),
                            QStringLiteral("30 yards"),     QStringLiteral("One target"),
                            QStringLiteral("Instant"),      QStringLiteral("A spear of ice."),
                            QString(),                      QStringLiteral("Second paragraph.")};
    const SpellFile s = SpellFile::read(plat::TextLines(lines));
    EXPECT_EQ(s.Class, QStringLiteral("Wizard"));
    EXPECT_EQ(s.School, QStringLiteral("Frost"));
    EXPECT_EQ(s.Level, QStringLiteral("03"));
    EXPECT_EQ(s.Name, QStringLiteral("Rime Lance"));
    EXPECT_EQ(s.MagicWords, QStringLiteral("Kel vashti"));
    EXPECT_EQ(s.CastingTime, QStringLiteral("1 round"));
    EXPECT_EQ(s.Range, QStringLiteral("30 yards"));
    EXPECT_EQ(s.AreaOfEffect, QStringLiteral("One target"));
    EXPECT_EQ(s.Duration, QStringLiteral("Instant"));
    EXPECT_EQ(s.Description.size(), 3);
    EXPECT_EQ(s.write(), lines);

    // Through a file on disk as well.
    ProgramFolder pf;
    // The path read back below shows the layout FilePath builds: Spells/<class>/<level>/<school> -
    // <name>.spe under the data folder.
    const QString path = SpellFile::FilePath(pf.root() + QStringLiteral("Data/Tavorin/"), QStringLiteral("Wizard"),
                                             QStringLiteral("03"), QStringLiteral("Frost"),
                                             QStringLiteral("Rime Lance"));
    // The level folder is made before saving, so this test does not depend on save creating it.
    pf.mkdir(QStringLiteral("Data/Tavorin/Spells/Wizard/03"));
    ASSERT_TRUE(s.save(path));
    EXPECT_EQ(pf.read(QStringLiteral("Data/Tavorin/Spells/Wizard/03/Frost - Rime Lance.spe")), lines);
}

TEST(SpellSearchFileTest, ShortFileReadsMissingLinesAsEmpty)
{
    const SpellFile s = SpellFile::read(plat::TextLines({QStringLiteral("Wizard"), QStringLiteral("Frost")}));
    EXPECT_EQ(s.School, QStringLiteral("Frost"));
    EXPECT_TRUE(s.Level.isEmpty());
    EXPECT_TRUE(s.MagicWords.isEmpty());
    EXPECT_TRUE(s.Description.isEmpty());
    // write still gives all nine field lines, with empty ones for the missing fields. The empty
    // description adds none.
    EXPECT_EQ(s.write().size(), 9);
    // EntryName drops the ".spe" extension, giving the text the load dialog lists.
    EXPECT_EQ(SpellFile::EntryName(QStringLiteral("Frost - Rime Lance.spe")), QStringLiteral("Frost - Rime Lance"));
}
