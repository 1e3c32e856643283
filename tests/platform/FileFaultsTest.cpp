// File operations under a full disk, a file held by another program and a
// folder in the way: nothing is half done, and each failure gives its reason.
#include "platform/FileFaults.h"
#include "platform/FileSystem.h"
#include "platform/TextFile.h"
#include "sheets/SheetFiles.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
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

TEST(FileFaults, ARealShortWriteLeavesTheTargetAsItWas)
{
    // A file size limit makes the system itself refuse the bytes past it, as a
    // full disk does; the signal it raises is ignored so the write just fails.
    ProgramFolder pf;
    pf.writeBytes("Old/Big.chr", QByteArray(64 * 1024, 'b'));
    pf.writeBytes("New/Big.chr", kOldTarget);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileResult copied = copyFile(pf.file("Old/Big.chr"), pf.file("New/Big.chr"));
    const FileResult written = writeBytes(pf.file("New/Big.chr"), QByteArray(64 * 1024, 'w'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(copied.ok());
    EXPECT_FALSE(copied.reason().isEmpty());
    EXPECT_FALSE(written.ok());
    EXPECT_EQ(pf.bytes("New/Big.chr"), kOldTarget);
    EXPECT_EQ(pf.bytes("Old/Big.chr"), QByteArray(64 * 1024, 'b'));
    EXPECT_EQ(QDir(pf.file("New")).entryList(QDir::Files | QDir::Hidden), QStringList({"Big.chr"}));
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
    ProgramFolder pf;
    pf.write("Games/Old.gam", {"v2.07", "0"});
    const QDateTime then = QDateTime::fromString("2004-05-06T07:08:09", Qt::ISODate);
    {
        QFile f(pf.file("Games/Old.gam"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(then, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(copyFile(pf.file("Games/Old.gam"), pf.file("Games/Copy.gam")));
    EXPECT_EQ(QFileInfo(pf.file("Games/Copy.gam")).lastModified(), then);
}

namespace {

// One way of writing a file as the program's callers do.
struct Writer {
    const char* what;
    std::function<FileResult(const QString& target, const QString& source)> write;
};

const QList<Writer>& writers()
{
    static const QList<Writer> all = {
        {"text lines", [](const QString& t, const QString&) { return writeLines(t, {"v2.07", "1", "Wardens"}); }},
        {"bytes", [](const QString& t, const QString&) { return writeBytes(t, QByteArray(40, 'b')); }},
        {"a copy", [](const QString& t, const QString& s) { return copyFile(s, t); }},
        {"a sheet's file",
         [](const QString& t, const QString&) {
             const QString reason = sheets::writeFile(t, "Aerin\r\n");
             return reason.isEmpty() ? FileResult() : FileResult::failed(reason);
         }},
    };
    return all;
}

// Sets or clears the system's immutable flag, which even the superuser
// cannot write past; false where the file system has no such flag.
bool setImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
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
            const FileResult r = w.write(pf.file("Games/EVENING.gam"), pf.file("Source.gam"));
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
    if (!setImmutable(file, true)) GTEST_SKIP() << "the file system has no immutable flag";
    const bool folderSealed = setImmutable(folder, true);
    struct Cleanup {
        QString file, folder;
        ~Cleanup()
        {
            setImmutable(file, false);
            setImmutable(folder, false);
        }
    } cleanup{file, folder};
    const auto before = pf.snapshot();
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.what);
        const FileResult replaced = w.write(file, pf.file("Source.gam"));
        EXPECT_EQ(replaced.reason(), systemReason(EPERM));
        if (folderSealed) {
            EXPECT_EQ(w.write(pf.file("Sealed/New.gam"), pf.file("Source.gam")).reason(), systemReason(EPERM));
            EXPECT_EQ(w.write(pf.file("Sealed/Old.gam"), pf.file("Source.gam")).reason(), systemReason(EPERM));
        }
    }
    EXPECT_EQ(renameFile(file, pf.file("Games/Morning.gam")).reason(), systemReason(EPERM));
    EXPECT_EQ(deleteFile(file).reason(), systemReason(EPERM));
    EXPECT_EQ(pf.snapshot(), before);
}
