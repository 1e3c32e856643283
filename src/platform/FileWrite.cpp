#include "platform/FileWrite.h"
#include "platform/FileFaults.h"
#include "platform/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// The whole file, every read checked: a file whose bytes cannot all be read
// is not replaced, since they could not be put back.
FileResult readAllOf(const QString& p, QByteArray& bytes)
{
    const int fd = ::open(encoded(p).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FileResult::failedWith(errno);
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return FileResult::failedWith(error);
        }
        bytes.append(buffer, n);
    }
    ::close(fd);
    return {};
}

// Asks the system whether the file may be written (or created in its
// folder), so that a refusal carries the system's reason ("Operation not
// permitted", "Read-only file system") and a read-only file is not replaced.
FileResult systemAllowsWriting(const QString& p)
{
    const QByteArray file = encoded(p);
    if (::access(file.constData(), F_OK) == 0) {
        if (::access(file.constData(), W_OK) != 0) return FileResult::failedWith(errno);
    }
    const QByteArray folder = encoded(folderOf(p));
    if (!folder.isEmpty() && ::access(folder.constData(), W_OK | X_OK) != 0) return FileResult::failedWith(errno);
    return {};
}

// A hidden name beside the target that no file has yet: ".<name>.<random>".
QString besideName(const QString& target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 8; ++i) suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(36)]);
    return folderOf(target) + QStringLiteral("/.") + fileNameOf(target) + QLatin1Char('.') + suffix;
}

// The hidden file beside the target that takes the new bytes. It is removed
// when it goes, unless it took the target's place.
class SideFile {
public:
    ~SideFile()
    {
        if (m_fd >= 0) ::close(m_fd);
        if (!m_path.isEmpty()) ::unlink(encoded(m_path).constData());
    }

    // Creates it with the permissions of the file it replaces (or those a
    // new file gets).
    FileResult create(const QString& target)
    {
        struct stat old {};
        const bool replacing = ::stat(encoded(target).constData(), &old) == 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString name = besideName(target);
            m_fd = ::open(encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd >= 0) {
                m_path = name;
                // Best effort: a file system without permissions keeps its own.
                if (replacing) (void)::fchmod(m_fd, old.st_mode & 07777);
                return {};
            }
            if (errno != EEXIST) return FileResult::failedWith(errno);
        }
        return FileResult::failedWith(EEXIST);
    }

    // Every byte, or the system's reason for the first it refused.
    FileResult write(const char* data, qint64 size)
    {
        while (size > 0) {
            const ssize_t n = ::write(m_fd, data, size_t(std::min<qint64>(size, qint64(1) << 30)));
            if (n < 0) {
                if (errno == EINTR) continue;
                return FileResult::failedWith(errno);
            }
            if (n == 0) return FileResult::failedWith(EIO);
            data += n;
            size -= n;
        }
        return {};
    }

    // Gives the file this modification time, before it takes the target's
    // name. Best effort: a file system that cannot hold the time still takes
    // the bytes.
    void setModified(const QDateTime& modified)
    {
        const qint64 ms = modified.toMSecsSinceEpoch();
        const qint64 seconds = ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
        const timespec times[2] = {{0, UTIME_OMIT}, {time_t(seconds), long(ms - seconds * 1000) * 1000000}};
        (void)::futimens(m_fd, times);
    }

    // Synced to the disk and closed; a file system that reports a write
    // error only here (a network share) fails here.
    FileResult finish()
    {
        if (::fsync(m_fd) != 0 && errno != EINVAL) return FileResult::failedWith(errno);
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR) return FileResult::failedWith(errno);
        return {};
    }

    // Takes the target's name in one step.
    FileResult replace(const QString& target)
    {
        if (::rename(encoded(m_path).constData(), encoded(target).constData()) != 0)
            return FileResult::failedWith(errno);
        m_path.clear();
        return {};
    }

private:
    QString m_path;
    int m_fd = -1;
};

// The file a path stands for: a symbolic link is written through to the
// file it points at, as an editor writing the file would.
QString finalTarget(const QString& p)
{
    const QFileInfo info(p);
    if (!info.isSymLink()) return p;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

} // namespace

FileResult writeWhole(const QString& resolvedPath, const QByteArray& bytes, const QDateTime& modified)
{
    const QString p = finalTarget(resolvedPath);
    if (QFileInfo(p).isDir()) return FileResult::failedWith(EISDIR);
    FileFaults* faults = FileFaults::active();
    if (const int locked = faults ? faults->blockingError(p) : 0) return FileResult::failedWith(locked);
    if (FileResult allowed = systemAllowsWriting(p); !allowed) return allowed;
    SideFile side;
    if (FileResult created = side.create(p); !created) return created;
    const qint64 room = faults ? faults->take(bytes.size()) : bytes.size();
    if (room < bytes.size()) {
        // The disk filled up part way: what was written is thrown away.
        side.write(bytes.constData(), room);
        return FileResult::failedWith(ENOSPC);
    }
    if (FileResult written = side.write(bytes.constData(), bytes.size()); !written) return written;
    if (modified.isValid()) side.setModified(modified);
    if (FileResult finished = side.finish(); !finished) return finished;
    if (FileResult replaced = side.replace(p); !replaced) return replaced;
    if (faults) faults->written << resolvedPath;
    return {};
}

FileReplacement::~FileReplacement()
{
    dropKept();
}

void FileReplacement::dropKept()
{
    if (!m_kept.isEmpty()) ::unlink(encoded(m_kept).constData());
    m_kept.clear();
}

FileResult FileReplacement::write(const QString& path, const QByteArray& bytes)
{
    dropKept();
    m_written = false;
    m_oldBytes.clear();
    m_leftAside.clear();
    const QString p = finalTarget(resolve(path));
    m_hadOld = QFileInfo(p).isFile();
    if (m_hadOld) {
        // A second name for the old file; where the file system has none,
        // its bytes are kept instead.
        const QString kept = besideName(p);
        if (::link(encoded(p).constData(), encoded(kept).constData()) == 0) m_kept = kept;
        else if (FileResult read = readAllOf(p, m_oldBytes); !read) return read;
    }
    const FileResult r = writeWhole(p, bytes);
    if (!r) {
        dropKept();
        return r;
    }
    m_path = p;
    m_written = true;
    return r;
}

FileResult FileReplacement::undo()
{
    if (!m_written) return {};
    m_written = false;
    if (!m_hadOld) return deleteFile(m_path);
    if (m_kept.isEmpty()) return writeWhole(m_path, m_oldBytes);
    if (::rename(encoded(m_kept).constData(), encoded(m_path).constData()) != 0) {
        const int error = errno;
        // The second name is now the old file's only one: it stays.
        m_leftAside = m_kept;
        m_kept.clear();
        return FileResult::failedWith(error);
    }
    m_kept.clear();
    return {};
}

QString FileReplacement::undoFailure(const FileResult& undone) const
{
    QString text = QStringLiteral("The file \"%1\" could not be put back as it was: %2.")
                       .arg(QDir::toNativeSeparators(m_path), undone.reason());
    if (!m_leftAside.isEmpty())
        text += QStringLiteral(" Its old content is kept in \"%1\".").arg(QDir::toNativeSeparators(m_leftAside));
    return text;
}

} // namespace plat
