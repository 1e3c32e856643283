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
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace realfaults {

namespace {

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool superuser()
{
    return ::geteuid() == 0;
}

} // namespace

// --- FileSizeLimit ---

FileSizeLimit::FileSizeLimit(long long bytes)
{
    if (::getrlimit(RLIMIT_FSIZE, &m_saved) != 0) {
        m_whyNot = QStringLiteral("the file size limit cannot be read: ") + systemReason(errno);
        return;
    }
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = m_saved;
    small.rlim_cur = rlim_t(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
        m_whyNot = QStringLiteral("the file size limit cannot be set: ") + systemReason(errno);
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
    return systemReason(EFBIG);
}

// --- FullFileSystem ---

namespace {

struct Entry {
    QString rel;
    bool folder;
    QByteArray bytes;
};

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
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const QByteArray chunk(4096, '\0');
    int error = 0;
    for (qsizetype size = chunk.size(); size > 0 && error == 0;) {
        const ssize_t n = ::write(fd, chunk.constData(), size_t(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno != ENOSPC) error = errno;
            else if (size == 1) break;
            else size = 1;  // the last page may take a few bytes more
        }
    }
    ::fsync(fd);
    ::close(fd);
    return error == 0;
}

} // namespace

FullFileSystem::FullFileSystem(const QString& folder) : m_folder(QDir(folder).absolutePath())
{
    if (!superuser()) {
        m_whyNot = QStringLiteral("a full file system needs a tmpfs mount, which only the superuser may make");
        return;
    }
    qint64 total = 0;
    const QList<Entry> entries = contentsOf(m_folder, total);
    const qint64 size = (total / 4096 + entries.size() + 16) * 4096;
    const QByteArray where = QFile::encodeName(m_folder);
    const QByteArray options = "size=" + QByteArray::number(size) + ",mode=755";
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_whyNot = QStringLiteral("a tmpfs could not be mounted on %1: %2").arg(m_folder, systemReason(errno));
        return;
    }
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
    if (!fill(m_folder + QStringLiteral("/.full")))
        m_whyNot = QStringLiteral("the tmpfs on %1 could not be filled").arg(m_folder);
}

FullFileSystem::~FullFileSystem()
{
    if (m_active) ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

QString FullFileSystem::reason()
{
    return systemReason(ENOSPC);
}

// --- SealedFile ---

bool setImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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

SealedFile::SealedFile(const QString& file) : m_file(file), m_folder(QFileInfo(file).absolutePath())
{
    if (!superuser()) {
        const QByteArray folder = QFile::encodeName(m_folder);
        struct stat st {};
        if (::stat(folder.constData(), &st) == 0) m_folderMode = st.st_mode & 07777;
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
        m_immutable = true;
        const QByteArray probe = QFile::encodeName(m_file + QStringLiteral(".probe"));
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
    if (!m_immutable && m_error != 0) ::chmod(QFile::encodeName(m_folder).constData(), m_folderMode);
}

QString SealedFile::reason() const
{
    return systemReason(m_error);
}

// --- FileKeeper ---

const FileKeeper& heldByAnotherProgram()
{
    static const FileKeeper keeper{"held by another program",
                                   [](const QString& file, QString&, QString& reason) {
                                       auto faults = std::make_shared<plat::FileFaults>();
                                       faults->lock(file);
                                       reason = systemReason(EACCES);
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
                                       return sealed->active() ? std::shared_ptr<void>(sealed) : nullptr;
                                   }};
    return keeper;
}

} // namespace realfaults
