#pragma once
// Real failures of the system, for tests of what the program does when a
// write, a rename or a delete is refused: not the file layer's fault seam
// (FileFaults), which fails an operation before the file is opened, but the
// system refusing the bytes themselves.
//
// Each one is undone when it goes out of scope. One that cannot be made here
// (no superuser for a mount, a file system without an immutable flag) says
// why in whyNot(), so the test can be skipped with that message.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <random>
#include <utility>

#include <sys/resource.h>

namespace realfaults {

// What every fault below has: whether it was made (and so is undone when it
// goes), and why not where it could not be made here. None is copied: the
// copy would undo it a second time.
class Fault {
public:
    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;
    bool active() const { return m_active; }
    QString whyNot() const { return m_whyNot; }

protected:
    Fault() = default;
    ~Fault() = default;
    bool m_active = false;
    QString m_whyNot;
};

// A file size limit for this process: the system refuses to write a byte
// past `bytes` into any file (write() fails with "File too large"; the
// signal it raises is ignored while the limit holds), as a disk that fills
// up part way refuses the rest. Needs no privileges.
class FileSizeLimit : public Fault {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    // The system's reason for a write it refuses: "File too large".
    static QString reason();

private:
    rlimit m_saved{};
    void (*m_previousHandler)(int) = nullptr;
};

// A full file system standing in for a folder: a small tmpfs is mounted
// over the folder, the folder's files (and sub-folders) are put on it, and
// the rest of it is filled with a hidden file, so that the next byte written
// there fails with "No space left on device". Needs the superuser; the
// folder's own files reappear unchanged when it is unmounted.
class FullFileSystem : public Fault {
public:
    explicit FullFileSystem(const QString& folder);
    ~FullFileSystem();
    // The system's reason for a write that does not fit: "No space left on device".
    static QString reason();

private:
    QString m_folder;
};

// A file that cannot be deleted, renamed or replaced for real: its folder
// made read-only when the tests do not run as the superuser (who ignores
// permissions), else the file given the system's immutable flag.
class SealedFile : public Fault {
public:
    explicit SealedFile(const QString& file);
    ~SealedFile();
    // The system's reason for refusing to delete the file.
    QString reason() const;

private:
    QString m_file;
    QString m_folder;
    int m_error = 0;  // errno of the refusal; 0 when not sealed
    bool m_immutable = false;
    unsigned m_folderMode = 0755;  // the folder's own, given back
};

// A file kept from being renamed, replaced or deleted while the holder
// that keep() returns lives: held by another program (the file layer's
// seam, which works everywhere) or sealed for real (SealedFile). keep()
// gives no holder when it cannot be done here, and whyNot says why;
// `reason` is the system's reason the program is to give.
struct FileKeeper {
    const char* what;
    std::function<std::shared_ptr<void>(const QString& file, QString& whyNot, QString& reason)> keep;
};
const FileKeeper& heldByAnotherProgram();
const FileKeeper& sealedForReal();

// Makes one of the faults above and hands it over to be held while it
// lasts; none when it cannot be made here, and then whyNot says why.
template <class F, class... Args>
std::shared_ptr<void> made(QString& whyNot, Args&&... args)
{
    auto fault = std::make_shared<F>(std::forward<Args>(args)...);
    whyNot = fault->whyNot();
    return fault->active() && whyNot.isEmpty() ? fault : nullptr;
}

// A program killed part way through its work, as a crash or a power cut
// stops it: `work` runs round after round in a child process, which is
// killed (SIGKILL) at a random moment up to `maxDelayMicros` after it
// finished its first round, so that the kill falls inside a later round.
// Empty when the child was killed so; else what went wrong (no child could
// be made, or it ended before it was killed).
QString killPartWay(const std::function<void()>& work, std::mt19937& random, int maxDelayMicros);

// A kernel that refuses one kind of call, as an older kernel, a system
// without /proc or another file system does: unnamed files (O_TMPFILE,
// "Operation not supported"), or giving one a name (linkat, "No such file or
// directory"). The refusal holds in a child process only, since it cannot be
// taken back: `work` runs there and its exit code (0 to 99) comes back; -1
// when it could not run, and then whyNot says why.
enum class Refusal { UnnamedFiles, NamingUnnamedFiles };
int runRefusing(Refusal refusal, const std::function<int()>& work, QString& whyNot);

// Sets or clears the system's immutable flag, which even the superuser
// cannot write past; false where the file system has no such flag or the
// process may not set it.
bool setImmutable(const QString& path, bool on);

} // namespace realfaults
