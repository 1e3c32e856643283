/*
 * Makes real refusals by the system for tests of failing writes, renames and deletes. It offers a
 * per-process file size limit, a tmpfs mounted and filled over a folder, a file sealed by a
 * read-only folder or the immutable flag, a child process killed part way through its work, and a
 * child under a seccomp filter that refuses one kind of call. Each fault's constructor either sets
 * m_active or leaves a whyNot message, and its destructor undoes only what was set, so the object
 * must stay alive for as long as the test relies on the refusal. The two FileKeeper functions put
 * the file layer's lock and SealedFile behind the same keep() call.
 */
#include "support/RealFaults.h"
#include "platform/FileFaults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <cstddef>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/fs.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace realfaults {

namespace {

QString systemReason(int code)
{
    // strerror's text in the local encoding is the reason the tests expect the program to show.
    return QString::fromLocal8Bit(std::strerror(code));
}

bool superuser()
{
    // Only the effective user id is checked, not individual capabilities.
    return ::geteuid() == 0;
}

} // namespace

// --- FileSizeLimit ---

FileSizeLimit::FileSizeLimit(long long bytes)
{
    // The limit read here is restored by the destructor.
    if (::getrlimit(RLIMIT_FSIZE, &m_saved) != 0) {
        m_whyNot = QStringLiteral("the file size limit cannot be read: ") + systemReason(errno);
        return;
    }
    // By default a write past the limit raises SIGXFSZ, which ends the process; ignoring it makes
    // the write fail with EFBIG instead.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = m_saved;
    // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise it
    // back without privileges. With bytes = 100, a file takes at most 100 bytes, and a write
    // starting at offset 100 fails with EFBIG.
    small.rlim_cur = rlim_t(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
        m_whyNot = QStringLiteral("the file size limit cannot be set: ") + systemReason(errno);
        // The destructor does nothing while m_active is false, so the handler is restored here.
        std::signal(SIGXFSZ, m_previousHandler);
        return;
    }
    m_active = true;
}

FileSizeLimit::~FileSizeLimit()
{
    if (!m_active) return;
    ::setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_previousHandler);
}

QString FileSizeLimit::reason()
{
    // The reason is the same whatever the limit is, hence static.
    return systemReason(EFBIG);
}

// --- FullFileSystem ---

namespace {

// One entry of the folder's tree, saved before the mount hides it.
struct Entry {
    QString rel;
    bool folder;
    QByteArray bytes;
};

// Reads every file whole into memory and adds its size to total, which sizes the tmpfs.
QList<Entry> contentsOf(const QString& folder, qint64& total)
{
    QList<Entry> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString rel = QDir(folder).relativeFilePath(p);
        if (it.fileInfo().isDir()) {
            out << Entry{rel, true, {}};
        } else {
            QFile f(p);
            f.open(QIODevice::ReadOnly);
            out << Entry{rel, false, f.readAll()};
            total += out.last().bytes.size();
        }
    }
    // Folders before the files in them.
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.folder && !b.folder; });
    return out;
}

// Writes until the file system refuses; true when it ended full.
bool fill(const QString& file)
{
    // O_TRUNC starts the filler empty, so it takes exactly the space that is left.
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const QByteArray chunk(4096, '\0');
    int error = 0;
    // Writes whole 4096-byte chunks until the first ENOSPC, then single bytes to use up any space
    // less than a chunk; the next ENOSPC ends the loop, as does any other errno.
    for (qsizetype size = chunk.size(); size > 0 && error == 0;) {
        const ssize_t n = ::write(fd, chunk.constData(), size_t(size));
        if (n < 0) {
            // An interrupted write is retried with the same size.
            if (errno == EINTR) continue;
            if (errno != ENOSPC) error = errno;
            else if (size == 1) break;
            else size = 1;  // the last page may take a few bytes more
        }
    }
    ::fsync(fd);
    ::close(fd);
    // True only when the loop ended on ENOSPC rather than on another error.
    return error == 0;
}

} // namespace

// The absolute path makes the mount point and every later path name the same folder, whatever the
// working directory is.
FullFileSystem::FullFileSystem(const QString& folder) : m_folder(QDir(folder).absolutePath())
{
    if (!superuser()) {
        m_whyNot = QStringLiteral("a full file system needs a tmpfs mount, which only the superuser may make");
        return;
    }
    qint64 total = 0;
    // The contents are read before mounting, because the tmpfs hides what lies below it.
    const QList<Entry> entries = contentsOf(m_folder, total);
    // One page for every whole 4096 bytes, one more per entry to cover each file's partial page,
    // and 16 spare. For example, 10000 bytes in 5 entries gives (2 + 5 + 16) * 4096 = 94208.
    const qint64 size = (total / 4096 + entries.size() + 16) * 4096;
    const QByteArray where = QFile::encodeName(m_folder);
    const QByteArray options = "size=" + QByteArray::number(size) + ",mode=755";
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_whyNot = QStringLiteral("a tmpfs could not be mounted on %1: %2").arg(m_folder, systemReason(errno));
        return;
    }
    // Set right after the mount so the destructor unmounts even when copying or filling fails;
    // made() still gives no holder then, because whyNot is set.
    m_active = true;
    for (const Entry& e : entries) {
        const QString p = m_folder + QLatin1Char('/') + e.rel;
        if (e.folder) {
            QDir().mkpath(p);
            continue;
        }
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(e.bytes) != e.bytes.size() || !f.flush()) {
            m_whyNot = QStringLiteral("the files of %1 do not fit on the tmpfs").arg(m_folder);
            return;
        }
    }
    // The hidden .full file takes whatever room the copied files left.
    if (!fill(m_folder + QStringLiteral("/.full")))
        m_whyNot = QStringLiteral("the tmpfs on %1 could not be filled").arg(m_folder);
}

FullFileSystem::~FullFileSystem()
{
    // MNT_DETACH lets the unmount proceed while descriptors on the tmpfs are still open; the
    // folder's own files then show again.
    if (m_active) ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

QString FullFileSystem::reason()
{
    return systemReason(ENOSPC);
}

// --- SealedFile ---

bool setImmutable(const QString& path, bool on)
{
    // Read-only access is enough for the flag ioctls; O_NONBLOCK keeps the open from waiting on a
    // special file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // The current flags are read first, so only the immutable bit changes.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

SealedFile::SealedFile(const QString& file) : m_file(file), m_folder(QFileInfo(file).absolutePath())
{
    // Without the superuser, the file is sealed by taking write permission from its folder, which
    // blocks deleting, renaming and creating entries there.
    if (!superuser()) {
        const QByteArray folder = QFile::encodeName(m_folder);
        struct stat st {};
        // If stat fails, the default 0755 is what gets restored.
        if (::stat(folder.constData(), &st) == 0) m_folderMode = st.st_mode & 07777;
        // access() confirms that the read-only mode really keeps this process out; otherwise the
        // mode is given back and the fault is not made.
        if (::chmod(folder.constData(), S_IRUSR | S_IXUSR | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH) == 0
            && ::access(folder.constData(), W_OK) != 0) {
            m_error = EACCES;
            m_active = true;
            return;
        }
        ::chmod(folder.constData(), m_folderMode);
        m_whyNot = QStringLiteral("the folder %1 could not be made read-only").arg(m_folder);
        return;
    }
    // The superuser ignores a read-only folder, but not the immutable flag.
    // Whether the file system holds to the flag is tried with a second name
    // for the file, which an immutable file cannot be given.
    if (setImmutable(m_file, true)) {
        // Set as soon as the flag is on, so the destructor clears it even when the probe shows the
        // flag has no effect.
        m_immutable = true;
        const QByteArray probe = QFile::encodeName(m_file + QStringLiteral(".probe"));
        // Only EPERM counts as proof; if the link succeeds or fails otherwise, the probe name is
        // removed and the fault is not made.
        if (::link(QFile::encodeName(m_file).constData(), probe.constData()) != 0 && errno == EPERM) {
            m_error = EPERM;
            m_active = true;
            return;
        }
        ::unlink(probe.constData());
    }
    m_whyNot = QStringLiteral("the tests run as the superuser, who ignores a read-only folder, and the file system "
                              "of %1 has no immutable flag")
                   .arg(m_folder);
}

SealedFile::~SealedFile()
{
    if (m_immutable) setImmutable(m_file, false);
    // The folder's mode is restored only on the read-only path, where m_error was set without the
    // immutable flag.
    if (!m_immutable && m_error != 0) ::chmod(QFile::encodeName(m_folder).constData(), m_folderMode);
}

QString SealedFile::reason() const
{
    // The message for the errno this seal produces: EACCES for a read-only folder, EPERM for an
    // immutable file.
    return systemReason(m_error);
}

// --- killPartWay ---

QString killPartWay(const std::function<void()>& work, std::mt19937& random, int maxDelayMicros)
{
    // The child writes one byte to this pipe after its first full round.
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return QStringLiteral("no pipe: ") + systemReason(errno);
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(ready[0]);
        ::close(ready[1]);
        return QStringLiteral("no child process: ") + systemReason(error);
    }
    if (child == 0) {
        // The child never returns into the test: it works until it is killed.
        ::close(ready[0]);
        // An exception from work ends the child with exit status 3; a failed signal write ends it
        // with 2.
        try {
            work();
            const char one = 1;
            if (::write(ready[1], &one, 1) != 1) ::_exit(2);
            ::close(ready[1]);
            // The first round is complete, so the kill lands inside a later round.
            for (;;) work();
        } catch (...) {
        }
        ::_exit(3);
    }
    ::close(ready[1]);
    char one = 0;
    ssize_t n;
    // The parent closed its write end first, so the read returns 0 instead of blocking if the
    // child ends without signalling; EINTR is retried.
    do n = ::read(ready[0], &one, 1);
    while (n < 0 && errno == EINTR);
    ::close(ready[0]);
    // The delay is drawn uniformly from 0 to maxDelayMicros inclusive, and only after the child
    // signalled.
    if (n == 1) ::usleep(useconds_t(std::uniform_int_distribution<int>(0, maxDelayMicros)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Reaps the child even if it had already exited, retrying on EINTR.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (n != 1) return QStringLiteral("the child ended before it finished its first round");
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return QStringLiteral("the child ended (status %1) before it was killed").arg(status);
    return {};
}

// --- runRefusing ---

namespace {

#if defined(__x86_64__)
// The filter's first check compares this architecture code with the one in seccomp_data.
constexpr unsigned kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kAuditArch = AUDIT_ARCH_AARCH64;
#else
// With 0, refuse() installs nothing and returns false.
constexpr unsigned kAuditArch = 0;
#endif

// Exit status 100 reports that the filter was not installed, and 101 that work threw, which is why
// work's own codes must lie in 0 to 99.
constexpr int kNoFilter = 100;

// Installs the filter that refuses the calls; false when the kernel will not.
bool refuse(Refusal refusal)
{
    // Calls made under another architecture are allowed. For openat, the low 32 bits of the flags
    // argument are tested against O_TMPFILE without its O_DIRECTORY bit, so a plain directory open
    // passes. Every linkat fails with ENOENT.
    const sock_filter prologue[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    // openat with the unnamed-file bit in its flags (the low word of its
    // third argument) fails as on a file system without unnamed files.
    const sock_filter unnamed[] = {
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args) + 2 * sizeof(__u64)),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    // linkat fails as without /proc and without the right to link by a
    // descriptor.
    const sock_filter naming[] = {
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOENT),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    QList<sock_filter> program(std::begin(prologue), std::end(prologue));
    // The prologue is followed by exactly one of the two refusals.
    if (refusal == Refusal::UnnamedFiles) program.append(QList<sock_filter>(std::begin(unnamed), std::end(unnamed)));
    else program.append(QList<sock_filter>(std::begin(naming), std::end(naming)));
    const sock_fprog fprog{static_cast<unsigned short>(program.size()), program.data()};
    // PR_SET_NO_NEW_PRIVS lets a process without privileges install a filter. The filter cannot be
    // removed once installed, which is why it is only ever set in a child.
    return kAuditArch != 0 && ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
        && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &fprog) == 0;
}

} // namespace

int runRefusing(Refusal refusal, const std::function<int()>& work, QString& whyNot)
{
    const pid_t child = ::fork();
    if (child < 0) {
        whyNot = QStringLiteral("no child process: ") + systemReason(errno);
        return -1;
    }
    if (child == 0) {
        // In the child, the refusal holds for work and for everything it calls.
        if (!refuse(refusal)) ::_exit(kNoFilter);
        int code = kNoFilter + 1;
        try {
            code = work();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gives no usable code.
    if (!WIFEXITED(status)) {
        whyNot = QStringLiteral("the child ended with status %1").arg(status);
        return -1;
    }
    if (WEXITSTATUS(status) == kNoFilter) {
        whyNot = QStringLiteral("the kernel does not let this process refuse its own calls (seccomp)");
        return -1;
    }
    return WEXITSTATUS(status);
}

// --- FileKeeper ---

const FileKeeper& heldByAnotherProgram()
{
    // Built once, on first use. keep() locks the file through the file layer's FileFaults, never
    // sets whyNot, and returns a holder that keeps the lock until the last copy goes.
    static const FileKeeper keeper{"held by another program",
                                   [](const QString& file, QString&, QString& reason) {
                                       auto faults = std::make_shared<plat::FileFaults>();
                                       faults->lock(file);
                                       reason = systemReason(EACCES);
                                       // A shared_ptr<void> made from a shared_ptr<FileFaults>
                                       // keeps the FileFaults deleter, so dropping the holder
                                       // destroys the real object.
                                       return std::shared_ptr<void>(faults);
                                   }};
    return keeper;
}

const FileKeeper& sealedForReal()
{
    static const FileKeeper keeper{"sealed by the system", [](const QString& file, QString& whyNot, QString& reason) {
                                       auto sealed = std::make_shared<SealedFile>(file);
                                       whyNot = sealed->whyNot();
                                       reason = sealed->reason();
                                       // When the seal was not made, the SealedFile is destroyed
                                       // here at once, giving back anything it changed.
                                       return sealed->active() ? std::shared_ptr<void>(sealed) : nullptr;
                                   }};
    return keeper;
}

} // namespace realfaults
