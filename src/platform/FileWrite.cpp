#include "platform/FileWrite.h"
#include "platform/FileFaults.h"
#include "platform/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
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

const int kSideSuffixLength = 8;

// A hidden name beside the target: ".<name>.<tag><8 of a-z, 0-9>". The side
// names of a save have no tag; only they are cleared as left behind.
QString besideName(const QString& target, QLatin1String tag = {})
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < kSideSuffixLength; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(36)]);
    return folderOf(target) + QLatin1Char('.') + fileNameOf(target) + QLatin1Char('.') + tag + suffix;
}

// True when `name` is one of the side names of the file whose hidden prefix
// (".<name>.") is given.
bool isSideName(const QByteArray& name, const QByteArray& prefix)
{
    if (name.size() != prefix.size() + kSideSuffixLength || !name.startsWith(prefix)) return false;
    return std::all_of(name.end() - kSideSuffixLength, name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// The side names this process holds at the moment (a side file being
// written, the old file a replacement keeps aside): clearing what
// interrupted saves left never takes them.
class HeldNames {
public:
    void hold(const QString& path)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_paths.insert(encoded(path));
    }
    void release(const QString& path)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_paths.remove(encoded(path));
    }
    bool holds(const QByteArray& path) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_paths.contains(path);
    }

private:
    mutable std::mutex m_mutex;
    QSet<QByteArray> m_paths;
};

HeldNames& heldNames()
{
    static HeldNames names;
    return names;
}

// Removes what earlier saves of this file left beside it when they were
// killed part way (a crash, a power cut): its side names that no save in
// this process holds, and only ordinary files of those names. One that
// cannot be removed stays; the save goes on.
void clearLeftBehind(const QString& target)
{
    const QByteArray folder = encoded(folderOf(target));
    const QByteArray prefix = '.' + encoded(fileNameOf(target)) + '.';
    DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir) return;
    QList<QByteArray> found;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (isSideName(name, prefix)) found << folder + name;
    }
    ::closedir(dir);
    for (const QByteArray& path : found) {
        struct stat st {};
        if (heldNames().holds(path) || ::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        ::unlink(path.constData());
    }
}

// The file beside the target that takes the new bytes. Where the file
// system allows, it has no name while it is written (a save killed then
// leaves nothing) and takes its hidden side name only just before the
// target's. It is removed when it goes, unless it took the target's place.
class SideFile {
public:
    ~SideFile()
    {
        discard();
        if (!m_path.isEmpty()) {
            ::unlink(encoded(m_path).constData());
            heldNames().release(m_path);
        }
    }

    // A file without a name in the target's folder; false where the file
    // system or the kernel has none (or refuses it), and a named one is
    // made instead.
    bool createUnnamed(const QString& target)
    {
        const QByteArray folder = encoded(folderOf(target));
        m_fd = ::open(folder.isEmpty() ? "." : folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_fd < 0) return false;
        keepModeOf(target);
        return true;
    }

    // A file under a hidden side name of the target.
    FileResult createNamed(const QString& target)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString name = besideName(target);
            heldNames().hold(name);
            m_fd = ::open(encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd >= 0) {
                m_path = name;
                keepModeOf(target);
                return {};
            }
            const int error = errno;
            heldNames().release(name);
            if (error != EEXIST) return FileResult::failedWith(error);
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

    // Synced to the disk.
    FileResult sync()
    {
        if (::fsync(m_fd) != 0 && errno != EINVAL) return FileResult::failedWith(errno);
        return {};
    }

    // Gives an unnamed file its hidden side name, which the rename onto the
    // target needs; false when the system will not (no /proc, a file
    // system that refuses). A named file has one already.
    bool takeSideName(const QString& target)
    {
        if (!m_path.isEmpty()) return true;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString name = besideName(target);
            const QByteArray side = encoded(name);
            heldNames().hold(name);
            int linked = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, side.constData(), AT_SYMLINK_FOLLOW);
            if (linked != 0 && errno != EEXIST) linked = ::linkat(m_fd, "", AT_FDCWD, side.constData(), AT_EMPTY_PATH);
            if (linked == 0) {
                m_path = name;
                return true;
            }
            const int error = errno;
            heldNames().release(name);
            if (error != EEXIST) return false;
        }
        return false;
    }

    // Closed; a file system that reports a write error only here (a network
    // share) fails here.
    FileResult close()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR) return FileResult::failedWith(errno);
        return {};
    }

    // Closed without a word: an unnamed file is gone with it.
    void discard()
    {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

    // Takes the target's name in one step.
    FileResult replace(const QString& target)
    {
        if (::rename(encoded(m_path).constData(), encoded(target).constData()) != 0)
            return FileResult::failedWith(errno);
        heldNames().release(m_path);
        m_path.clear();
        return {};
    }

private:
    // The permissions of the file it replaces (or those a new file gets).
    // Best effort: a file system without permissions keeps its own.
    void keepModeOf(const QString& target)
    {
        struct stat old {};
        if (::stat(encoded(target).constData(), &old) == 0) (void)::fchmod(m_fd, old.st_mode & 07777);
    }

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

// Moves the old content of `target`, kept under its side name `kept`, to a
// name of its own (".<name>.old-<8 of a-z, 0-9>") that no save clears, and
// gives that name. Where the system refuses, it stays under its side name,
// which no save of this run clears either.
QString setAside(const QString& kept, const QString& target)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString aside = besideName(target, QLatin1String("old-"));
        if (::link(encoded(kept).constData(), encoded(aside).constData()) == 0) {
            ::unlink(encoded(kept).constData());
            heldNames().release(kept);
            return aside;
        }
        if (errno != EEXIST) break;
    }
    return kept;
}

} // namespace

FileResult writeWhole(const QString& resolvedPath, const QByteArray& bytes, const QDateTime& modified)
{
    const QString p = finalTarget(resolvedPath);
    if (QFileInfo(p).isDir()) return FileResult::failedWith(EISDIR);
    FileFaults* faults = FileFaults::active();
    if (const int locked = faults ? faults->blockingError(p) : 0) return FileResult::failedWith(locked);
    if (FileResult allowed = systemAllowsWriting(p); !allowed) return allowed;
    clearLeftBehind(p);
    SideFile side;
    if (!side.createUnnamed(p))
        if (FileResult created = side.createNamed(p); !created) return created;
    const qint64 room = faults ? faults->take(bytes.size()) : bytes.size();
    if (room < bytes.size()) {
        // The disk filled up part way: what was written is thrown away.
        side.write(bytes.constData(), room);
        return FileResult::failedWith(ENOSPC);
    }
    for (;;) {
        if (FileResult written = side.write(bytes.constData(), bytes.size()); !written) return written;
        if (modified.isValid()) side.setModified(modified);
        if (FileResult synced = side.sync(); !synced) return synced;
        if (side.takeSideName(p)) break;
        // The unnamed file cannot be given a name: the bytes go into a named
        // one instead.
        side.discard();
        if (FileResult created = side.createNamed(p); !created) return created;
    }
    if (FileResult closed = side.close(); !closed) return closed;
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
    if (m_kept.isEmpty()) return;
    ::unlink(encoded(m_kept).constData());
    heldNames().release(m_kept);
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
        heldNames().hold(kept);
        if (::link(encoded(p).constData(), encoded(kept).constData()) == 0) {
            m_kept = kept;
        } else {
            heldNames().release(kept);
            if (FileResult read = readAllOf(p, m_oldBytes); !read) return read;
        }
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
        // The second name is now the old file's only one: it stays, under
        // a name no later save clears.
        m_leftAside = setAside(m_kept, m_path);
        m_kept.clear();
        return FileResult::failedWith(error);
    }
    heldNames().release(m_kept);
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
