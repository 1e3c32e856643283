// File operations under a full disk, a file held by another program, a
// folder in the way and a program killed while it saves: nothing is half
// done, nothing is left behind for good, and each failure gives its reason.
#include "game/GroupFile.h"
#include "platform/FileFaults.h"
#include "platform/FileSystem.h"
#include "platform/FileWrite.h"
#include "platform/ScriptedPrompts.h"
#include "platform/TextFile.h"
#include "sheets/SheetFiles.h"
#include "support/Fixture.h"
#include "support/Printers.h"
#include "support/RealFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace plat;

namespace {

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

const QByteArray kSource = QByteArray("Aerin\r\nElf\r\n") + QByteArray(300, 'x') + "\r\n";
const QByteArray kOldTarget = "the old target\r\n";

} // namespace

TEST(FileFaults, ACopyIsDoneOnlyWhenEveryByteWasWritten)
{
    struct Case { const char* what; bool targetThere; qint64 room; bool done; };
    const Case cases[] = {
        {"replacing, the disk full", true, 0, false},
        {"replacing, the disk full part way", true, 100, false},
        {"replacing, one byte short", true, kSource.size() - 1, false},
        {"replacing, just enough room", true, kSource.size(), true},
        {"new, the disk full part way", false, 100, false},
        {"new, room enough", false, -1, true},
    };
    for (const Case& c : cases) {
        ProgramFolder pf;
        pf.writeBytes("Old/Aerin.chr", kSource);
        pf.mkdir("New");
        if (c.targetThere) pf.writeBytes("New/Aerin.chr", kOldTarget);
        FileFaults faults;
        if (c.room >= 0) faults.diskFull(c.room);
        const FileResult r = copyFile(pf.file("Old/Aerin.chr"), pf.file("New/Aerin.chr"));
        EXPECT_EQ(r.ok(), c.done) << c.what;
        EXPECT_EQ(pf.bytes("Old/Aerin.chr"), kSource) << c.what;
        if (c.done) {
            EXPECT_EQ(pf.bytes("New/Aerin.chr"), kSource) << c.what;
            EXPECT_TRUE(r.reason().isEmpty());
        } else {
            EXPECT_EQ(r.reason(), systemReason(ENOSPC)) << c.what;
            if (c.targetThere) EXPECT_EQ(pf.bytes("New/Aerin.chr"), kOldTarget) << c.what;
            else EXPECT_FALSE(pf.exists("New/Aerin.chr")) << c.what;
        }
        // Nothing is left behind beside the target.
        EXPECT_EQ(QDir(pf.file("New")).entryList(QDir::Files | QDir::Hidden),
                  c.targetThere || c.done ? QStringList({"Aerin.chr"}) : QStringList())
            << c.what;
    }
}

TEST(FileFaults, EachFailedWriteSaysWhy)
{
    struct Case { const char* what; std::function<void(ProgramFolder&, FileFaults&)> arrange; QString reason; };
    const Case cases[] = {
        {"a full disk", [](ProgramFolder&, FileFaults& f) { f.diskFull(3); }, systemReason(ENOSPC)},
        {"a locked file", [](ProgramFolder& pf, FileFaults& f) { f.lock(pf.file("Games/Evening.gam")); },
         systemReason(EACCES)},
        {"a file nobody may change",
         [](ProgramFolder& pf, FileFaults& f) { f.lock(pf.file("Games/Evening.gam"), EPERM); }, systemReason(EPERM)},
        {"a folder in the way",
         [](ProgramFolder& pf, FileFaults&) {
             QFile::remove(pf.file("Games/Evening.gam"));
             pf.mkdir("Games/Evening.gam");
         },
         systemReason(EISDIR)},
        {"no folder to write into",
         [](ProgramFolder& pf, FileFaults&) { QDir(pf.file("Games")).removeRecursively(); }, systemReason(ENOENT)},
    };
    QStringList reasons;
    for (const Case& c : cases) {
        ProgramFolder pf;
        pf.write("Games/Evening.gam", {"v2.07", "0"});
        FileFaults faults;
        c.arrange(pf, faults);
        const auto before = pf.snapshot();
        const FileResult r = writeLines(pf.file("Games/evening.GAM"), {"v2.07", "1", "Wardens"});
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.reason(), c.reason) << c.what << ": " << r.reason().toStdString();
        EXPECT_EQ(r.reasonNote(), " (" + c.reason + ")");
        EXPECT_EQ(pf.snapshot(), before) << c.what;
        EXPECT_TRUE(faults.written.isEmpty());
        reasons << r.reason();
    }
    // A full disk and a locked file are told apart.
    EXPECT_EQ(QSet<QString>(reasons.begin(), reasons.end()).size(), reasons.size());
    EXPECT_TRUE(FileResult().reasonNote().isEmpty());
}

TEST(FileFaults, ALockedFileIsNeitherDeletedNorRenamedNorReplaced)
{
    ProgramFolder pf;
    pf.write("Adv/Old.adv", {"Old"});
    pf.write("Adv/Other.adv", {"Other"});
    FileFaults faults;
    faults.lock(pf.file("adv/old.adv"));
    EXPECT_EQ(deleteFile(pf.file("Adv/Old.adv")).reason(), systemReason(EACCES));
    EXPECT_FALSE(renameFile(pf.file("Adv/Old.adv"), pf.file("Adv/New.adv")));
    EXPECT_FALSE(copyFile(pf.file("Adv/Other.adv"), pf.file("Adv/Old.adv")));
    EXPECT_EQ(pf.read("Adv/Old.adv"), QStringList({"Old"}));
    // Reading it still works: a copy from it is made.
    EXPECT_TRUE(copyFile(pf.file("Adv/Old.adv"), pf.file("Adv/Copy.adv")));
    EXPECT_EQ(pf.read("Adv/Copy.adv"), QStringList({"Old"}));
    faults.unlock(pf.file("Adv/Old.adv"));
    EXPECT_TRUE(deleteFile(pf.file("Adv/Old.adv")));
    EXPECT_FALSE(pf.exists("Adv/Old.adv"));
    EXPECT_EQ(deleteFile(pf.file("Adv/Old.adv")).reason(), systemReason(ENOENT));
}

TEST(FileFaults, MergingFoldersReplacesInOneStepSoAFailedMoveLeavesBothFiles)
{
    ProgramFolder pf;
    pf.write("Spells/Wizard/01/Light - Glow.spl", {"old layout"});
    pf.write("Spells/Wizard/01/Light - Flash.spl", {"old flash"});
    pf.write("Spells/Wizard/02/Fire - Bolt.spl", {"old bolt"});
    pf.write("Dest/Wizard/01/Light - Glow.spl", {"new layout"});
    pf.write("Dest/Wizard/02/FIRE - BOLT.spl", {"new bolt"});
    {
        FileFaults faults;
        faults.lock(pf.file("Spells/Wizard/01/Light - Glow.spl"));
        EXPECT_FALSE(moveFolderInto(pf.file("Spells/Wizard"), pf.file("Dest")));
        // The locked file stays, and so does the file it was to replace.
        EXPECT_EQ(pf.read("Spells/Wizard/01/Light - Glow.spl"), QStringList({"old layout"}));
        EXPECT_EQ(pf.read("Dest/Wizard/01/Light - Glow.spl"), QStringList({"new layout"}));
        // The others moved, replacing the same name in any letter case.
        EXPECT_EQ(pf.read("Dest/Wizard/01/Light - Flash.spl"), QStringList({"old flash"}));
        EXPECT_EQ(listFiles(pf.file("Dest/wizard/02")), QStringList({"FIRE - BOLT.spl"}));
        EXPECT_EQ(pf.read("Dest/wizard/02/FIRE - BOLT.spl"), QStringList({"old bolt"}));
        EXPECT_TRUE(pf.exists("Spells/Wizard/01"));
    }
    // Unlocked, the rest moves over and the old folder goes.
    EXPECT_TRUE(moveFolderInto(pf.file("Spells/Wizard"), pf.file("Dest")));
    EXPECT_EQ(pf.read("Dest/Wizard/01/Light - Glow.spl"), QStringList({"old layout"}));
    EXPECT_FALSE(pf.exists("Spells/Wizard"));
}

TEST(FileFaults, ACopyKeepsTheSourcesTime)
{
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "replacing a file" : "a new file");
        ProgramFolder pf;
        pf.write("Games/Old.gam", {"v2.07", "0"});
        if (replacing) pf.write("Games/Copy.gam", {"v2.07", "1"});
        const QDateTime then = QDateTime::fromString("2004-05-06T07:08:09.250", Qt::ISODateWithMs);
        {
            QFile f(pf.file("Games/Old.gam"));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(then, QFileDevice::FileModificationTime));
        }
        ASSERT_TRUE(copyFile(pf.file("Games/Old.gam"), pf.file("Games/Copy.gam")));
        EXPECT_EQ(QFileInfo(pf.file("Games/Copy.gam")).lastModified(), then);
        EXPECT_EQ(pf.read("Games/Copy.gam"), QStringList({"v2.07", "0"}));
    }
}

namespace {

// One way of writing a file as the program's callers do: the content, or a
// copy of the source file that holds it.
struct Writer {
    const char* what;
    std::function<FileResult(const QString& target, const QString& source, const QByteArray& content)> write;
    FileResult operator()(const QString& target, const QString& source) const
    {
        return write(target, source, plat::readBytes(source));
    }
};

const QList<Writer>& writers()
{
    static const QList<Writer> all = {
        {"text lines",
         [](const QString& t, const QString&, const QByteArray& c) { return writeLines(t, decodeLines(c)); }},
        {"bytes", [](const QString& t, const QString&, const QByteArray& c) { return writeBytes(t, c); }},
        {"a copy", [](const QString& t, const QString& s, const QByteArray&) { return copyFile(s, t); }},
        {"a sheet's file",
         [](const QString& t, const QString&, const QByteArray& c) {
             const QString reason = sheets::writeFile(t, c);
             return reason.isEmpty() ? FileResult() : FileResult::failed(reason);
         }},
    };
    return all;
}

} // namespace

TEST(FileFaults, EveryWayOfWritingFailsWithTheSystemsReason)
{
    struct Fault { const char* what; std::function<void(ProgramFolder&, FileFaults&)> arrange; int error; };
    const Fault faults[] = {
        {"a folder standing where the file goes",
         [](ProgramFolder& pf, FileFaults&) {
             QFile::remove(pf.file("Games/Evening.gam"));
             pf.mkdir("Games/Evening.gam");
             pf.write("Games/Evening.gam/inside.txt", {"kept"});
         },
         EISDIR},
        {"a file nobody may change", [](ProgramFolder& pf, FileFaults& f) { f.lock(pf.file("Games/Evening.gam"), EPERM); },
         EPERM},
        {"a full disk", [](ProgramFolder&, FileFaults& f) { f.diskFull(5); }, ENOSPC},
    };
    for (const Writer& w : writers()) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(w.what) + ", " + fault.what);
            ProgramFolder pf;
            pf.write("Games/Evening.gam", {"v2.07", "0"});
            pf.write("Source.gam", {"v2.07", "2", "Wardens", "Keep"});
            FileFaults seam;
            fault.arrange(pf, seam);
            const auto before = pf.snapshot();
            const FileResult r = w(pf.file("Games/EVENING.gam"), pf.file("Source.gam"));
            EXPECT_FALSE(r.ok());
            EXPECT_EQ(r.reason(), systemReason(fault.error)) << r.reason().toStdString();
            EXPECT_EQ(pf.snapshot(), before);
        }
    }
    // A rename onto a folder, or of a file nobody may change.
    ProgramFolder pf;
    pf.write("Groups/Wardens.grp", {"Character"});
    pf.mkdir("Groups/Keepers.grp");
    FileFaults seam;
    EXPECT_EQ(renameFile(pf.file("Groups/Wardens.grp"), pf.file("Groups/keepers.GRP")).reason(), systemReason(EISDIR));
    seam.lock(pf.file("Groups/Wardens.grp"), EPERM);
    EXPECT_EQ(renameFile(pf.file("Groups/Wardens.grp"), pf.file("Groups/Riders.grp")).reason(), systemReason(EPERM));
    EXPECT_EQ(deleteFile(pf.file("Groups/Wardens.grp")).reason(), systemReason(EPERM));
    EXPECT_EQ(pf.read("Groups/Wardens.grp"), QStringList({"Character"}));
    // A file standing where the folder goes.
    EXPECT_EQ(writeLines(pf.file("Groups/Wardens.grp/Notes.txt"), {"x"}).reason(), systemReason(ENOTDIR));
}

TEST(FileFaults, AFileTheSystemWillNotLetChangeIsToldInTheSystemsWords)
{
    // The system's immutable flag refuses even the superuser; the refusal is
    // told as the system tells it, not as the toolkit's "is not writable".
    ProgramFolder pf;
    pf.write("Games/Evening.gam", {"v2.07", "0"});
    pf.write("Sealed/Old.gam", {"v2.07", "0"});
    pf.write("Source.gam", {"v2.07", "1", "Wardens"});
    const QString file = pf.file("Games/Evening.gam");
    const QString folder = pf.file("Sealed");
    if (!realfaults::setImmutable(file, true)) GTEST_SKIP() << "the file system has no immutable flag";
    const bool folderSealed = realfaults::setImmutable(folder, true);
    struct Cleanup {
        QString file, folder;
        ~Cleanup()
        {
            realfaults::setImmutable(file, false);
            realfaults::setImmutable(folder, false);
        }
    } cleanup{file, folder};
    const auto before = pf.snapshot();
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.what);
        const FileResult replaced = w(file, pf.file("Source.gam"));
        EXPECT_EQ(replaced.reason(), systemReason(EPERM));
        if (folderSealed) {
            EXPECT_EQ(w(pf.file("Sealed/New.gam"), pf.file("Source.gam")).reason(), systemReason(EPERM));
            EXPECT_EQ(w(pf.file("Sealed/Old.gam"), pf.file("Source.gam")).reason(), systemReason(EPERM));
        }
    }
    EXPECT_EQ(renameFile(file, pf.file("Games/Morning.gam")).reason(), systemReason(EPERM));
    EXPECT_EQ(deleteFile(file).reason(), systemReason(EPERM));
    EXPECT_EQ(pf.snapshot(), before);
}

namespace {

// A real refusal of the bytes by the system, made once the files are in
// place; none when it cannot be made here (whyNot says why).
struct RealFault {
    const char* what;
    std::function<std::shared_ptr<void>(ProgramFolder&, QString& whyNot)> make;
    QString reason;
};

// Every way of writing, small files and large, over an old target: each
// fails with the system's reason, and the old target and everything else on
// disk stay as they were, with nothing left beside the target.
void expectEveryWriterRefused(const RealFault& fault, const QList<qsizetype>& sizes)
{
    for (const qsizetype size : sizes) {
        const QByteArray content = QByteArray("v2.07\r\n") + QByteArray(size, 'g') + "\r\n";
        for (const Writer& w : writers()) {
            SCOPED_TRACE(std::string(w.what) + ", " + fault.what + ", " + std::to_string(size) + " bytes");
            ProgramFolder pf;
            pf.write("Games/Evening.gam", {"v2.07", "0"});
            pf.writeBytes("Source.gam", content);
            QString whyNot;
            std::shared_ptr<void> made = fault.make(pf, whyNot);
            if (!made) GTEST_SKIP() << whyNot.toStdString();
            const auto before = pf.snapshot();
            const FileResult r = w(pf.file("Games/EVENING.gam"), pf.file("Source.gam"));
            const auto after = pf.snapshot();
            made.reset();
            EXPECT_FALSE(r.ok());
            EXPECT_EQ(r.reason(), fault.reason) << r.reason().toStdString();
            EXPECT_EQ(after, before);
        }
    }
}

} // namespace

TEST(FileFaults, AFileSizeLimitRefusingTheBytesLeavesTheOldFileAndSaysWhy)
{
    // The limit lets the system itself refuse the bytes past it, as a disk
    // that fills up part way does: after the file was opened, during the
    // write or when buffered bytes are flushed.
    const QList<qsizetype> sizes = {4, 2000, 64 * 1024};
    for (const long long limit : {0LL, 4LL, 1024LL}) {
        const std::string what = "a file size limit of " + std::to_string(limit) + " bytes";
        expectEveryWriterRefused({what.c_str(),
                                  [=](ProgramFolder&, QString& whyNot) {
                                      return realfaults::made<realfaults::FileSizeLimit>(whyNot, limit);
                                  },
                                  realfaults::FileSizeLimit::reason()},
                                 sizes.mid(limit < 1024 ? 0 : 1));
    }
}

TEST(FileFaults, AFullFileSystemRefusingTheBytesLeavesTheOldFileAndSaysWhy)
{
    expectEveryWriterRefused({"a full file system",
                              [](ProgramFolder& pf, QString& whyNot) {
                                  return realfaults::made<realfaults::FullFileSystem>(whyNot, pf.file("Games"));
                              },
                              realfaults::FullFileSystem::reason()},
                             {4, 64 * 1024});
}

TEST(FileFaults, AReplacementIsTakenBackWithoutNeedingRoomOnTheDisk)
{
    // The first file of a save of two was replaced, then the disk refused the
    // second: the first comes back as it was, although the disk has no room
    // for its old bytes any more.
    struct Case { const char* what; bool oldThere; };
    for (const Case& c : {Case{"an old file replaced", true}, Case{"a new file", false}}) {
        SCOPED_TRACE(c.what);
        ProgramFolder pf;
        if (c.oldThere) pf.writeBytes("Characters/Aerin.jpg", QByteArray(8 * 1024, 'o'));
        pf.write("Characters/Aerin.chr", {"Aerin"});
        const auto before = pf.snapshot();
        realfaults::FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.active()) << limit.whyNot().toStdString();
        {
            FileReplacement picture;
            ASSERT_TRUE(picture.write(pf.file("characters/AERIN.jpg"), QByteArray(100, 'n')));
            EXPECT_EQ(pf.bytes("Characters/Aerin.jpg"), QByteArray(100, 'n'));
            EXPECT_EQ(writeBytes(pf.file("Characters/Aerin.chr"), QByteArray(2048, 'r')).reason(),
                      realfaults::FileSizeLimit::reason());
            EXPECT_TRUE(picture.undo());
        }
        EXPECT_EQ(pf.snapshot(), before);
    }
    // Kept, the replacement leaves nothing beside the file.
    ProgramFolder pf;
    pf.writeBytes("Characters/Aerin.jpg", QByteArray(8 * 1024, 'o'));
    {
        FileReplacement picture;
        ASSERT_TRUE(picture.write(pf.file("Characters/Aerin.jpg"), QByteArray(100, 'n')));
    }
    EXPECT_EQ(pf.snapshot().keys(), QStringList({"Characters/", "Characters/Aerin.jpg"}));
    EXPECT_EQ(pf.bytes("Characters/Aerin.jpg"), QByteArray(100, 'n'));
}

TEST(FileFaults, AReplacementTheSystemWillNotTakeBackLeavesTheOldContentUnderItsSecondName)
{
    ProgramFolder pf;
    const QByteArray old(8 * 1024, 'o');
    pf.writeBytes("Characters/Aerin.jpg", old);
    QString leftAside, told;
    bool folderWritable = false;
    {
        FileReplacement picture;
        ASSERT_TRUE(picture.write(pf.file("Characters/Aerin.jpg"), QByteArray(100, 'n')));
        realfaults::SealedFile sealed(pf.file("Characters/Aerin.jpg"));
        if (!sealed.active()) GTEST_SKIP() << sealed.whyNot().toStdString();
        folderWritable = ::access(QFile::encodeName(pf.file("Characters")).constData(), W_OK) == 0;
        const FileResult undone = picture.undo();
        ASSERT_FALSE(undone);
        leftAside = picture.leftAside();
        told = picture.undoFailure(undone);
        EXPECT_TRUE(told.startsWith("The file \"" + QDir::toNativeSeparators(pf.file("Characters/Aerin.jpg"))
                                    + "\" could not be put back as it was: " + undone.reason() + "."))
            << told.toStdString();
    }
    // The replacement has gone: the old content is still there, and the
    // message says where.
    ASSERT_FALSE(leftAside.isEmpty());
    EXPECT_TRUE(told.endsWith(" Its old content is kept in \"" + QDir::toNativeSeparators(leftAside) + "\"."))
        << told.toStdString();
    QFile kept(leftAside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    EXPECT_EQ(pf.bytes("Characters/Aerin.jpg"), QByteArray(100, 'n'));
    // It is not taken for what an interrupted save left: the next saves of
    // the picture keep it. Where the folder let it be renamed, its name is
    // none a save takes for that (in a later run too); in a read-only folder
    // it keeps its second name, which no save of this run takes.
    if (folderWritable)
        EXPECT_FALSE(
            QRegularExpression("^\\.Aerin\\.jpg\\.[a-z0-9]{8}$").match(QFileInfo(leftAside).fileName()).hasMatch())
            << leftAside.toStdString();
    for (int save = 0; save < 2; ++save) {
        FileReplacement picture;
        ASSERT_TRUE(picture.write(pf.file("Characters/Aerin.jpg"), QByteArray(50, 'l')));
    }
    EXPECT_EQ(plat::readBytes(leftAside), old);
}

TEST(FileFaults, AReplacementKeepsItsOldFileWhileThatFileIsWrittenAgain)
{
    // A save clears what interrupted saves of its file left beside it, but
    // not the second name a replacement still holds: taking it back still
    // gives the old content.
    ProgramFolder pf;
    const QByteArray old(8 * 1024, 'o');
    pf.writeBytes("Characters/Aerin.jpg", old);
    FileReplacement picture;
    ASSERT_TRUE(picture.write(pf.file("Characters/Aerin.jpg"), QByteArray(100, 'n')));
    ASSERT_TRUE(writeBytes(pf.file("Characters/aerin.JPG"), QByteArray(200, 'm')));
    {
        FileReplacement again;
        ASSERT_TRUE(again.write(pf.file("Characters/Aerin.jpg"), QByteArray(300, 'a')));
    }
    EXPECT_TRUE(picture.undo());
    EXPECT_EQ(pf.bytes("Characters/Aerin.jpg"), old);
    EXPECT_EQ(pf.snapshot().keys(), QStringList({"Characters/", "Characters/Aerin.jpg"}));
}

namespace {

const char kRecord[] = "Data/Tavorin/Characters/Aerin Vell.chr";
const char kPicture[] = "Data/Tavorin/Characters/Aerin Vell.jpg";
const char kGroup[] = "Data/Tavorin/Groups/Wardens.grp";

// One version of a character's save with its group: each has sizes of its
// own, so that a file cut short or mixed matches none.
struct SavedVersion {
    QStringList record;
    QByteArray picture;
    Group group;
};

SavedVersion savedVersion(int v)
{
    SavedVersion s;
    s.record = {"Aerin Vell", "Elf", QString::number(v), QString(300 + 37 * v, QChar('a' + v % 26))};
    s.picture = QByteArray(48 * 1024 + 101 * v, char('A' + v % 26));
    s.group.Name = "Wardens";
    for (int i = 0; i <= v % 4; ++i) {
        GroupMember m;
        m.Kind = "Character";
        m.Name = QStringLiteral("Aerin Vell %1").arg(v);
        m.Race = "Elf";
        s.group.Members << m;
    }
    return s;
}

// Saves as the sheet and the group window do: the record with its picture,
// then the group file, answering Yes to replacing it.
void saveVersion(const ProgramFolder& pf, const SavedVersion& s, ScriptedPrompts& prompts)
{
    prompts.shown.clear();
    sheets::writeRecordAndPicture(pf.file(kRecord), pf.file(kRecord), s.record, pf.file(kPicture), s.picture);
    prompts.yes();
    SaveGroup(pf.root(), "Tavorin", s.group);
}

// Which version each of the three files holds whole; -1 for one that holds
// none of them.
QList<int> versionsOnDisk(const ProgramFolder& pf, int versions)
{
    QList<int> found = {-1, -1, -1};
    const QByteArray record = pf.bytes(kRecord), picture = pf.bytes(kPicture), group = pf.bytes(kGroup);
    for (int v = 0; v < versions; ++v) {
        const SavedVersion s = savedVersion(v);
        if (record == encodeLines(s.record)) found[0] = v;
        if (picture == s.picture) found[1] = v;
        if (group == encodeLines(groupfile::format(s.group.Members))) found[2] = v;
    }
    return found;
}

// The names of everything in a folder, hidden ones included, " | " between.
QString everythingIn(const ProgramFolder& pf, const QString& folder)
{
    return QDir(pf.file(folder))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)
        .join(" | ");
}

} // namespace

TEST(FileFaults, SavesKilledPartWayLeaveNothingBehindAfterTheNextSave)
{
    // A program killed while it saves (a crash, a power cut) leaves each
    // file whole, old or new; the next save of each file clears whatever
    // the killed saves left beside it.
    ProgramFolder pf;
    pf.mkdir("Data/Tavorin/Characters");
    pf.mkdir("Data/Tavorin/Groups");
    ScriptedPrompts prompts;
    const int versions = 8;
    saveVersion(pf, savedVersion(0), prompts);
    ASSERT_EQ(versionsOnDisk(pf, versions), QList<int>({0, 0, 0}));
    std::mt19937 random(20240611);
    int leftSomething = 0;
    for (int kill = 0; kill < 40; ++kill) {
        int round = kill;
        const QString trouble = realfaults::killPartWay(
            [&] { saveVersion(pf, savedVersion(1 + round++ % (versions - 2)), prompts); }, random, 15000);
        ASSERT_TRUE(trouble.isEmpty()) << trouble.toStdString();
        const QList<int> found = versionsOnDisk(pf, versions);
        EXPECT_FALSE(found.contains(-1)) << "kill " << kill << ": a file holds no version whole";
        if (everythingIn(pf, "Data/Tavorin/Characters") != "Aerin Vell.chr | Aerin Vell.jpg"
            || everythingIn(pf, "Data/Tavorin/Groups") != "Wardens.grp")
            ++leftSomething;
    }
    saveVersion(pf, savedVersion(versions - 1), prompts);
    EXPECT_FALSE(prompts.titles().contains("ERROR")) << prompts.texts().join('\n').toStdString();
    EXPECT_EQ(everythingIn(pf, "Data/Tavorin/Characters"), "Aerin Vell.chr | Aerin Vell.jpg")
        << leftSomething << " of the kills left something beside the files";
    EXPECT_EQ(everythingIn(pf, "Data/Tavorin/Groups"), "Wardens.grp");
    EXPECT_EQ(versionsOnDisk(pf, versions), QList<int>({versions - 1, versions - 1, versions - 1}));
}

TEST(FileFaults, ASaveClearsWhatInterruptedSavesOfThatFileLeftAndNothingElse)
{
    struct Case { const char* file; bool cleared; };
    const Case cases[] = {
        {"Data/Tavorin/Characters/.Aerin Vell.chr.abcdefgh", true},   // the new bytes under their side name
        {"Data/Tavorin/Characters/.Aerin Vell.jpg.0x7cn2db", true},   // the old picture's second name
        {"Data/Tavorin/Groups/.Wardens.grp.q1w2e3r4", true},
        {"Data/Tavorin/Characters/.Aerin Vell.chr.abc", false},       // too short
        {"Data/Tavorin/Characters/.Aerin Vell.chr.abcdefghi", false}, // too long
        {"Data/Tavorin/Characters/.Aerin Vell.chr.ABCDEFGH", false},  // never drawn
        {"Data/Tavorin/Characters/.Aerin Vell.chr.abc_efgh", false},
        {"Data/Tavorin/Characters/.Aerin Vell.chr.old.abcdefgh", false},
        {"Data/Tavorin/Characters/.Aerin Vell.chr.old-abcdefgh", false},
        {"Data/Tavorin/Characters/.Other.chr.abcdefgh", false},       // another file's
        {"Data/Tavorin/Characters/.aerin vell.chr.abcdefgh", false},  // another spelling's
        {"Data/Tavorin/Characters/Aerin Vell.chr.abcdefgh", false},   // not hidden
        {"Data/Tavorin/Characters/.Aerin Vell.chr", false},
        {"Data/Tavorin/Groups/.Aerin Vell.chr.abcdefgh", false},      // another folder
    };
    ProgramFolder pf;
    pf.mkdir("Data/Tavorin/Groups");
    for (const Case& c : cases) pf.writeBytes(c.file, "left\r\n");
    // A folder of such a name is no file left behind.
    pf.write("Data/Tavorin/Characters/.Aerin Vell.jpg.folder00/inside.txt", {"kept"});
    ScriptedPrompts prompts;
    saveVersion(pf, savedVersion(1), prompts);
    for (const Case& c : cases) EXPECT_EQ(pf.exists(c.file), !c.cleared) << c.file;
    EXPECT_EQ(pf.read("Data/Tavorin/Characters/.Aerin Vell.jpg.folder00/inside.txt"), QStringList({"kept"}));
    EXPECT_EQ(versionsOnDisk(pf, 2), QList<int>({1, 1, 1}));
}

TEST(FileFaults, AMoveToAFullDiskLeavesTheFileWhereItWas)
{
    ProgramFolder pf;
    pf.write("Groups/Wardens.grp", {"Character", "Aerin", "Elf"});
    pf.mkdir("Elsewhere");
    realfaults::FullFileSystem full(pf.file("Elsewhere"));
    if (!full.active() || !full.whyNot().isEmpty()) GTEST_SKIP() << full.whyNot().toStdString();
    const auto before = pf.snapshot();
    const FileResult moved = renameFile(pf.file("Groups/Wardens.grp"), pf.file("Elsewhere/Wardens.grp"));
    EXPECT_EQ(moved.reason(), realfaults::FullFileSystem::reason());
    EXPECT_EQ(pf.snapshot(), before);
}

TEST(FileFaults, WhereUnnamedFilesAreRefusedASaveIsStillWholeAndLeavesNothingBeside)
{
    // An older kernel, a system without /proc or a file system without
    // unnamed files: the bytes go into a file under its side name instead,
    // with the same outcome.
    using realfaults::Refusal;
    struct Case { const char* what; Refusal refusal; long long sizeLimit; };
    const Case cases[] = {
        {"no unnamed files", Refusal::UnnamedFiles, -1},
        {"unnamed files that cannot be named", Refusal::NamingUnnamedFiles, -1},
        {"no unnamed files, a file size limit", Refusal::UnnamedFiles, 1024},
        {"unnamed files that cannot be named, a file size limit", Refusal::NamingUnnamedFiles, 1024},
    };
    const QByteArray source = QByteArray("v2.07\r\n") + QByteArray(4000, 'g') + "\r\n";
    const QDateTime then = QDateTime::fromString("2004-05-06T07:08:09.250", Qt::ISODateWithMs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder pf;
        pf.write("Games/Evening.gam", {"v2.07", "0"});
        ASSERT_EQ(::chmod(QFile::encodeName(pf.file("Games/Evening.gam")).constData(), 0640), 0);
        pf.writeBytes("Games/.Evening.gam.abcdefgh", "left\r\n");
        pf.writeBytes("Source.gam", source);
        {
            QFile f(pf.file("Source.gam"));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(then, QFileDevice::FileModificationTime));
        }
        QString whyNot;
        const int code = realfaults::runRefusing(
            c.refusal,
            [&] {
                std::unique_ptr<realfaults::FileSizeLimit> limit;
                if (c.sizeLimit >= 0) limit = std::make_unique<realfaults::FileSizeLimit>(c.sizeLimit);
                const FileResult r = copyFile(pf.file("Source.gam"), pf.file("Games/evening.GAM"));
                if (!limit) return r.ok() ? 0 : 1;
                return r.reason() == realfaults::FileSizeLimit::reason() ? 0 : 2;
            },
            whyNot);
        if (code < 0) GTEST_SKIP() << whyNot.toStdString();
        EXPECT_EQ(code, 0);
        if (c.sizeLimit < 0) {
            EXPECT_EQ(pf.bytes("Games/Evening.gam"), source);
            EXPECT_EQ(QFileInfo(pf.file("Games/Evening.gam")).lastModified(), then);
        } else {
            EXPECT_EQ(pf.read("Games/Evening.gam"), QStringList({"v2.07", "0"}));
        }
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(pf.file("Games/Evening.gam")).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(everythingIn(pf, "Games"), "Evening.gam");
    }
}
