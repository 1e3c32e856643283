/*
 * Tests the platform file layer against a scratch program folder built by the ProgramFolder
 * fixture. The layer covers path resolution that ignores letter case and accepts both separators,
 * checks on single name components, joining and splitting paths, reading and writing text files,
 * and listing, renaming, copying, moving and removing files and folders. Each test makes its own
 * ProgramFolder and writes its inputs through it. It calls the functions under test with paths
 * built from pf.root() or pf.file(), then checks the results through those functions and through
 * the fixture's read, bytes, exists and snapshot helpers.
 */
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace plat;

// resolve gives each existing component its on-disk spelling, whatever case or separator the
// caller used. Components that do not exist keep the caller's spelling, as the New.eqp and
// Missing/Deeper cases show, so a path for a file still to be created resolves as well.
TEST(Paths, ResolveIgnoresLetterCaseAndAcceptsBothSeparators)
{
    ProgramFolder pf;
    pf.write("Data/Tavorin/Equipment/Transport/Cart.eqp", {"Cart"});
    struct Case { const char* rel; const char* expected; };
    const Case cases[] = {
        {"Data/Tavorin/Equipment/Transport/Cart.eqp", "Data/Tavorin/Equipment/Transport/Cart.eqp"},
        {"DATA\\tavorin\\EQUIPMENT\\TRANSPORT\\cart.EQP", "Data/Tavorin/Equipment/Transport/Cart.eqp"},
        {"data/Tavorin\\Equipment/transport/New.eqp", "Data/Tavorin/Equipment/Transport/New.eqp"},
        {"Missing/Deeper/file.txt", "Missing/Deeper/file.txt"},
    };
    // The relative path is streamed after each check so that a failure names its case.
    for (const Case& c : cases)
        EXPECT_EQ(resolve(pf.root() + QString::fromLatin1(c.rel)), pf.root() + QString::fromLatin1(c.expected))
            << c.rel;
    // fileExists and folderExists resolve case first but still tell the kinds apart, so an
    // existing folder does not count as a file.
    EXPECT_TRUE(fileExists(pf.root() + "data\\TAVORIN\\equipment\\transport\\CART.eqp"));
    EXPECT_TRUE(folderExists(pf.root() + "DATA/TAVORIN"));
    EXPECT_FALSE(fileExists(pf.root() + "DATA/TAVORIN"));
}

// isSafeComponent accepts exactly one file or folder name. Empty and dot names, either separator,
// a parent reference and an embedded NUL are refused, while blanks, brackets and inner dots pass.
TEST(Paths, OnlySingleSafeComponentsAreAccepted)
{
    struct Case { QString name; bool safe; };
    const Case cases[] = {
        {"Sword", true},   {"Long sword (rusty)", true}, {"", false},     {".", false},
        {"..", false},     {"a/b", false},               {"a\\b", false}, {"..\\Config", false},
        {QString(QChar(0)), false}, {"Ser. Knight", true},
    };
    for (const Case& c : cases) EXPECT_EQ(isSafeComponent(c.name), c.safe) << qPrintable(c.name);
}

TEST(Paths, JoinAndSplit)
{
    // path joins its parts with a single forward slash, so the root's trailing slash is not
    // doubled, and backslashes inside a part become slashes.
    EXPECT_EQ(path(QStringLiteral("/p/"), QStringLiteral("Data"), QStringLiteral("Tables and Rules\\Main"),
                   QStringLiteral("x.tab")),
              QStringLiteral("/p/Data/Tables and Rules/Main/x.tab"));
    // fileNameOf also splits at backslashes, folderOf keeps the trailing slash, and baseNameOf
    // drops only the last extension, so the inner dot of "Long. sword" stays.
    EXPECT_EQ(fileNameOf(QStringLiteral("a\\b\\Sword.eqp")), QStringLiteral("Sword.eqp"));
    EXPECT_EQ(folderOf(QStringLiteral("/a/b/Sword.eqp")), QStringLiteral("/a/b/"));
    EXPECT_EQ(baseNameOf(QStringLiteral("Long. sword.eqp")), QStringLiteral("Long. sword"));
}

// readLines takes CRLF or LF endings and a missing final ending. It keeps blank lines between
// others, gives an empty list for an empty file and drops a leading UTF-8 byte-order mark.
TEST(TextFiles, ReadRules)
{
    ProgramFolder pf;
    struct Case { QByteArray bytes; QStringList lines; };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nc\r\n", {"a", "", "c"}},
        {"", {}},
        {"\xEF\xBB\xBFutf\r\n", {"utf"}},
        {"caf\xC3\xA9\r\n", {QString::fromUtf8("caf\xC3\xA9")}},
        // Not valid UTF-8: read as Windows-1252.
        {"men\xF9 \x80 \x93x\x94\r\n", {QString::fromUtf8("men\xC3\xB9 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D")}},
    };
    // Each case writes to its own file name (f0.txt, f1.txt and so on), so no case reads bytes
    // left by another.
    int n = 0;
    for (const Case& c : cases) {
        const QString rel = QStringLiteral("f%1.txt").arg(n++);
        pf.writeBytes(rel, c.bytes);
        EXPECT_EQ(readLines(pf.file(rel)), c.lines) << c.bytes.toStdString();
    }
    // A missing file reads as empty rather than failing. line() gives a null string for any index
    // out of range, a negative one included, and from() past the end gives an empty list.
    const TextLines missing = TextLines::read(pf.file("nothing.txt"));
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_EQ(missing.line(5), QString());
    const TextLines some(QStringList{"x", "y", "z"});
    EXPECT_EQ(some.line(1), QStringLiteral("y"));
    EXPECT_EQ(some.line(3), QString());
    EXPECT_EQ(some.line(-1), QString());
    EXPECT_EQ(some.from(1), QStringList({"y", "z"}));
    EXPECT_EQ(some.from(7), QStringList());
}

// Every line is ended with CRLF, the last one too, and the text is encoded as UTF-8. Reading the
// file back gives the same list, the blank line included.
TEST(TextFiles, WriteIsCrLfUtf8AndRoundTrips)
{
    ProgramFolder pf;
    const QStringList lines = {"first", "", QString::fromUtf8("men\xC3\xB9"), "last"};
    ASSERT_TRUE(writeLines(pf.file("out.txt"), lines));
    EXPECT_EQ(pf.bytes("out.txt"), QByteArray("first\r\n\r\nmen\xC3\xB9\r\nlast\r\n"));
    EXPECT_EQ(readLines(pf.file("out.txt")), lines);
}

TEST(TextFiles, AFailedWriteReportsAndLeavesTheOldFileWhole)
{
    ProgramFolder pf;
    // No such folder: the write fails and says so.
    EXPECT_FALSE(writeLines(pf.file("NoFolder/out.txt"), {"x"}));
    // A read-only folder: the old file stays as it was.
    pf.write("Locked/game.gam", {"old", "content"});
    QFile::setPermissions(pf.file("Locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool canStillWrite = QFileInfo(pf.file("Locked")).isWritable();  // root ignores permissions
    // The locked-folder checks run only where permissions are enforced, because otherwise the
    // write would simply succeed.
    if (!canStillWrite) {
        EXPECT_FALSE(writeLines(pf.file("Locked/game.gam"), {"new"}));
        EXPECT_EQ(pf.read("Locked/game.gam"), QStringList({"old", "content"}));
    }
    QFile::setPermissions(pf.file("Locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Writing over a folder fails and leaves it.
    pf.mkdir("AFolder.txt");
    EXPECT_FALSE(writeLines(pf.file("AFolder.txt"), {"x"}));
    EXPECT_TRUE(folderExists(pf.file("AFolder.txt")));
}

// A replacement keeps the old file's permission bits. The snapshot of the whole program folder
// lists only the folder and the one file, so the write leaves nothing beside it.
TEST(TextFiles, AReplacedFileKeepsItsPermissionsAndNothingIsLeftBeside)
{
    ProgramFolder pf;
    pf.write("Games/Evening.gam", {"v2.07", "0"});
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(pf.file("Games/Evening.gam"), own));
    ASSERT_TRUE(writeLines(pf.file("Games/Evening.gam"), {"v2.07", "1", "Wardens"}));
    // Owner, group and others; the toolkit adds the bits of the user running the test.
    EXPECT_EQ(QFile::permissions(pf.file("Games/Evening.gam")) & 0x7077, own & 0x7077);
    EXPECT_EQ(pf.snapshot().keys(), QStringList({"Games/", "Games/Evening.gam"}));
}

// Writing to a path spelled in another case updates the existing file under its own spelling. No
// second file appears, even where the file system tells the two spellings apart.
TEST(TextFiles, WritingAnExistingFileUnderAnotherSpellingKeepsOneFile)
{
    ProgramFolder pf;
    pf.write("Skills/Climbing.skl", {"Climbing"});
    ASSERT_TRUE(writeLines(pf.file("SKILLS/climbing.skl"), {"Climbing", "new"}));
    EXPECT_EQ(listFiles(pf.file("Skills")), QStringList({"Climbing.skl"}));
    EXPECT_EQ(pf.read("Skills/Climbing.skl"), QStringList({"Climbing", "new"}));
}

// listFiles sorts ignoring case, leaves out folders and names starting with a dot, and applies its
// optional mask without regard to case. listFolders skips dot folders the same way. The folder
// argument is resolved, so "s" finds "S", and a missing folder lists as empty.
TEST(Folders, ListingsAreSortedIgnoringCaseAndLeaveOutHiddenFiles)
{
    ProgramFolder pf;
    for (const char* f : {"beta.skl", "Alpha.skl", "gamma.SKL", ".hidden.skl", "notes.txt"})
        pf.write(QStringLiteral("S/") + QLatin1String(f), {"x"});
    pf.mkdir("S/zeta");
    pf.mkdir("S/Eta");
    pf.mkdir("S/.git");
    EXPECT_EQ(listFiles(pf.file("S"), "*.skl"), QStringList({"Alpha.skl", "beta.skl", "gamma.SKL"}));
    EXPECT_EQ(listFiles(pf.file("s")), QStringList({"Alpha.skl", "beta.skl", "gamma.SKL", "notes.txt"}));
    EXPECT_EQ(listFolders(pf.file("S")), QStringList({"Eta", "zeta"}));
    EXPECT_EQ(listFiles(pf.file("Missing")), QStringList());
    // A mask must match the whole name: "*.eqp" does not match a name ending in ".bak", and "?"
    // stands for one character.
    EXPECT_TRUE(matchesMask("Sword - Long.eqp", "*.EQP"));
    EXPECT_FALSE(matchesMask("Sword.eqp.bak", "*.eqp"));
    EXPECT_TRUE(matchesMask("Layer1.cfg", "Layer?.cfg"));
}

TEST(Folders, NamesAreSortedAfterTheirExtensionIsRemoved)
{
    ProgramFolder pf;
    for (const char* f : {"Rope.equ", "Rope Ladder.equ", "rope-end.EQU", "Harvest.equ Wraith.equ", ".hidden.equ",
                          "Rope.txt"})
        pf.write(QStringLiteral("N/") + QLatin1String(f), {"x"});
    EXPECT_EQ(listNames(pf.file("N"), ".equ"), QStringList({"Harvest.equ Wraith", "Rope", "Rope Ladder", "rope-end"}));
    EXPECT_EQ(listNames(pf.file("Missing"), ".equ"), QStringList());
}

// A rename that changes only letter case must succeed even where both spellings name one file, and
// it leaves a single entry with the new spelling.
TEST(Folders, RenameThatChangesOnlyLetterCaseRenamesInPlace)
{
    ProgramFolder pf;
    pf.write("Adv/foo.adv", {"foo", "text"});
    ASSERT_TRUE(renameFile(pf.file("Adv/foo.adv"), pf.file("Adv/Foo.adv")));
    EXPECT_EQ(listFiles(pf.file("Adv")), QStringList({"Foo.adv"}));
    EXPECT_EQ(pf.read("Adv/Foo.adv"), QStringList({"foo", "text"}));
    // samePath treats two spellings of one existing file as the same path.
    EXPECT_TRUE(samePath(pf.file("Adv/FOO.ADV"), pf.file("adv/foo.adv")));

    // Renaming onto another existing file is refused and loses nothing.
    pf.write("Adv/Bar.adv", {"bar"});
    // "bar.adv" resolves to the existing Bar.adv, so this rename would overwrite another file. It
    // is refused, and both files keep their content.
    EXPECT_FALSE(renameFile(pf.file("Adv/Foo.adv"), pf.file("Adv/bar.adv")));
    EXPECT_EQ(pf.read("Adv/Bar.adv"), QStringList({"bar"}));
    EXPECT_EQ(pf.read("Adv/Foo.adv"), QStringList({"foo", "text"}));
}

// copyFile refuses to overwrite unless its third argument is true. It resolves the target's case,
// so the copy lands on the existing one.txt, and it fails when the source is missing.
TEST(Folders, CopyMoveAndRemove)
{
    ProgramFolder pf;
    pf.write("A/one.txt", {"1"});
    pf.write("B/one.txt", {"old"});
    EXPECT_FALSE(copyFile(pf.file("A/one.txt"), pf.file("B/one.txt"), false));
    EXPECT_TRUE(copyFile(pf.file("A/one.txt"), pf.file("b/ONE.txt"), true));
    EXPECT_EQ(pf.read("B/one.txt"), QStringList({"1"}));
    EXPECT_EQ(listFiles(pf.file("B")), QStringList({"one.txt"}));
    EXPECT_FALSE(copyFile(pf.file("A/none.txt"), pf.file("B/none.txt")));

    // moveFolderInto moves the folder with its whole tree under the destination and keeps its
    // name.
    pf.write("Spells/Wizard/01/x.spl", {"x"});
    pf.mkdir("Dest");
    EXPECT_TRUE(moveFolderInto(pf.file("Spells/Wizard"), pf.file("Dest")));
    EXPECT_TRUE(pf.exists("Dest/Wizard/01/x.spl"));
    EXPECT_FALSE(pf.exists("Spells/Wizard"));

    // removeEmptyFolder refuses a folder that still holds files. folderHasNoFiles looks at every
    // level below, so a tree of empty folders counts as empty, and removeFolderTree removes it.
    EXPECT_FALSE(removeEmptyFolder(pf.file("Dest")));
    EXPECT_FALSE(folderHasNoFiles(pf.file("Dest")));
    pf.mkdir("Empty/Sub/Deeper");
    EXPECT_TRUE(folderHasNoFiles(pf.file("Empty")));
    EXPECT_TRUE(removeFolderTree(pf.file("Empty")));
    EXPECT_FALSE(pf.exists("Empty"));
}
