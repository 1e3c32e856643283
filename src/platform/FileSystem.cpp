#include "platform/FileSystem.h"
#include "platform/FileFaults.h"
#include "platform/FileWrite.h"
#include "platform/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace plat {

FileResult FileResult::failed(const QString& reason)
{
    FileResult r;
    r.m_failed = true;
    r.m_reason = reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
    return r;
}

FileResult FileResult::failedWith(int errorCode)
{
    return failed(QString::fromLocal8Bit(std::strerror(errorCode)));
}

QString FileResult::reasonNote() const
{
    return m_failed ? QStringLiteral(" (") + m_reason + QLatin1Char(')') : QString();
}

QString folderInTheWayReason()
{
    return QString::fromLocal8Bit(std::strerror(EISDIR));
}

namespace {

// The error a file the seam holds locked fails with; 0 when it is free.
int seamError(const QString& resolvedPath)
{
    const FileFaults* faults = FileFaults::active();
    return faults ? faults->blockingError(resolvedPath) : 0;
}

bool lockedBySeam(const QString& resolvedPath)
{
    return seamError(resolvedPath) != 0;
}

// The reason the seam gives for a locked file.
FileResult lockedFile(const QString& resolvedPath)
{
    return FileResult::failedWith(seamError(resolvedPath));
}

// Renames one file with the system's own call, so that a failure carries
// its reason. A move to another disk is a copy whose every byte was written,
// then the delete of the source; when the source cannot be deleted the copy
// goes again, so the move is done whole or not at all.
FileResult renameBySystem(const QString& src, const QString& dst)
{
    if (::rename(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) == 0) return {};
    const int error = errno;
    if (error != EXDEV) return FileResult::failedWith(error);
    if (FileResult copied = copyFile(src, dst, false); !copied) return copied;
    if (::unlink(QFile::encodeName(src).constData()) == 0) return {};
    const int kept = errno;
    ::unlink(QFile::encodeName(dst).constData());
    return FileResult::failedWith(kept);
}

// Renames a file onto dst in one step, replacing a file already there, so
// that a failure leaves both files as they were.
FileResult renameReplacing(const QString& src, const QString& dst)
{
    if (lockedBySeam(src)) return lockedFile(src);
    if (lockedBySeam(dst)) return lockedFile(dst);
    if (QFileInfo(dst).isDir()) return FileResult::failedWith(EISDIR);
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(src.toStdU16String()),
                            std::filesystem::path(dst.toStdU16String()), ec);
    if (ec) return FileResult::failed(QString::fromLocal8Bit(ec.message().c_str()));
    return {};
}

} // namespace

bool fileExists(const QString& path)
{
    return QFileInfo(resolve(path)).isFile();
}

bool folderExists(const QString& path)
{
    return QFileInfo(resolve(path)).isDir();
}

bool createFolder(const QString& path)
{
    const QString p = resolve(path);
    if (QFileInfo(p).isDir()) return true;
    QString parent = folderOf(p);
    if (!parent.isEmpty() && !QFileInfo(parent).isDir()) return false;
    return QDir().mkdir(p);
}

bool createFolders(const QString& path)
{
    const QString p = resolve(path);
    return QFileInfo(p).isDir() || QDir().mkpath(p);
}

FileResult deleteFile(const QString& path)
{
    const QString p = resolve(path);
    if (!QFileInfo(p).isFile()) return FileResult::failedWith(ENOENT);
    if (lockedBySeam(p)) return lockedFile(p);
    if (::unlink(QFile::encodeName(p).constData()) != 0) return FileResult::failedWith(errno);
    return {};
}

bool removeEmptyFolder(const QString& path)
{
    const QString p = resolve(path);
    return QFileInfo(p).isDir() && QDir().rmdir(p);
}

bool removeFolderTree(const QString& path)
{
    const QString p = resolve(path);
    if (!QFileInfo(p).isDir()) return false;
    return QDir(p).removeRecursively();
}

bool folderHasNoFiles(const QString& path)
{
    QDirIterator it(resolve(path), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    return !it.hasNext();
}

FileResult copyFile(const QString& from, const QString& to, bool replace)
{
    const QString src = resolve(from);
    const QString dst = resolve(to);
    if (!QFileInfo(src).isFile()) return FileResult::failedWith(ENOENT);
    if (samePath(src, dst)) return {};
    if (QFileInfo::exists(dst) && !replace) return FileResult::failedWith(EEXIST);
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly)) return FileResult::failed(in.errorString());
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError || bytes.size() != in.size()) return FileResult::failed(in.errorString());
    const QDateTime modified = QFileInfo(src).lastModified();
    in.close();
    // The copy keeps the source's modification time, as a file manager's
    // copy does: the saved games are listed by it.
    return writeWhole(dst, bytes, modified);
}

FileResult renameFile(const QString& from, const QString& to)
{
    const QString src = resolve(from);
    if (!QFileInfo::exists(src)) return FileResult::failedWith(ENOENT);
    if (lockedBySeam(src)) return lockedFile(src);
    if (samePath(src, to)) {
        // Same file: only the spelling of the name may change.
        const QString target = folderOf(src) + fileNameOf(to);
        if (target == src) return {};
        const QString tmp = src + QStringLiteral(".renaming");
        if (FileResult r = renameBySystem(src, tmp); !r) return r;
        if (FileResult r = renameBySystem(tmp, target); !r) {
            renameBySystem(tmp, src);
            return r;
        }
        return {};
    }
    const QString dst = resolve(to);
    if (QFileInfo(dst).isDir()) return FileResult::failedWith(EISDIR);
    if (QFileInfo::exists(dst)) return FileResult::failedWith(EEXIST);
    if (lockedBySeam(dst)) return lockedFile(dst);
    return renameBySystem(src, dst);
}

bool moveFolderInto(const QString& folder, const QString& destFolder)
{
    const QString src = resolve(folder);
    const QString destParent = resolve(destFolder);
    if (!QFileInfo(src).isDir() || !QFileInfo(destParent).isDir()) return false;
    const QString target = joinPath(destParent, {fileNameOf(src)});
    if (!QFileInfo::exists(resolve(target))) return !lockedBySeam(src) && QDir().rename(src, target);
    // Merge into an existing folder of the same name, file by file; each file
    // replaces a same-named one in one step.
    const QString existing = resolve(target);
    bool ok = true;
    for (const QString& f : QDir(src).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!renameReplacing(joinPath(src, {f}), resolve(joinPath(existing, {f})))) ok = false;
    for (const QString& d : QDir(src).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!moveFolderInto(joinPath(src, {d}), existing)) ok = false;
    if (ok) QDir().rmdir(src);
    return ok;
}

QDateTime fileTime(const QString& path)
{
    const QFileInfo info(resolve(path));
    return info.exists() ? info.lastModified() : QDateTime();
}

QByteArray readBytes(const QString& path)
{
    QFile f(resolve(path));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

FileResult writeBytes(const QString& path, const QByteArray& bytes)
{
    return writeWhole(resolve(path), bytes);
}

// The name with every character case-folded, as a comparison that ignores
// letter case sees it.
static QString foldedKey(const QString& name)
{
    QString key;
    key.reserve(name.size());
    const char16_t* p = reinterpret_cast<const char16_t*>(name.utf16());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = p[i];
        if (c < 0x80) {
            key += QChar(c >= 'A' && c <= 'Z' ? c + 32 : c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            c = QChar::surrogateToUcs4(char16_t(c), p[i + 1]);
            ++i;
        }
        const char32_t folded = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(folded)) {
            key += QChar(QChar::highSurrogate(folded));
            key += QChar(QChar::lowSurrogate(folded));
        } else {
            key += QChar(char16_t(folded));
        }
    }
    return key;
}

void sortNames(QStringList& names)
{
    // Each name is folded once, then the keys are compared as plain text:
    // the same order as comparing the names ignoring letter case.
    struct Keyed {
        QString key;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) keyed.push_back({foldedKey(names[i]), i});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return QStringView(a.key).compare(QStringView(b.key), Qt::CaseSensitive) < 0;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Keyed& k : keyed) sorted << names[k.index];
    names = std::move(sorted);
}

static bool matchesAll(const QString& mask)
{
    return mask.isEmpty() || mask == QLatin1String("*") || mask == QLatin1String("*.*");
}

static QRegularExpression maskExpression(const QString& mask)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(
                                  QRegularExpression::wildcardToRegularExpression(
                                      mask, QRegularExpression::UnanchoredWildcardConversion)),
                              QRegularExpression::CaseInsensitiveOption);
}

bool matchesMask(const QString& name, const QString& mask)
{
    return matchesAll(mask) || maskExpression(mask).match(name).hasMatch();
}

static QStringList listEntries(const QString& folder, QDir::Filters filters, const QString& mask)
{
    const QDir dir(resolve(folder));
    if (!dir.exists()) return {};
    const bool all = matchesAll(mask);
    // "*.ext", the usual mask, is an ending; other masks are matched in full.
    const QString ending = mask.startsWith(QLatin1Char('*')) ? mask.mid(1) : QString();
    const bool byEnding = !all && !ending.isEmpty() && !ending.contains(QLatin1Char('*'))
                          && !ending.contains(QLatin1Char('?')) && !ending.contains(QLatin1Char('['));
    const QRegularExpression re = all || byEnding ? QRegularExpression() : maskExpression(mask);
    QStringList out;
    for (const QString& e : dir.entryList(filters | QDir::NoDotAndDotDot, QDir::Unsorted))
        if (!e.startsWith(QLatin1Char('.'))
            && (all || (byEnding ? e.endsWith(ending, Qt::CaseInsensitive) : re.match(e).hasMatch())))
            out << e;
    sortNames(out);
    return out;
}

QStringList listFiles(const QString& folder, const QString& mask)
{
    return listEntries(folder, QDir::Files, mask);
}

QStringList listFolders(const QString& folder)
{
    return listEntries(folder, QDir::Dirs, QStringLiteral("*"));
}

QStringList listNames(const QString& folder, const QString& ext)
{
    QStringList names = listFiles(folder, QStringLiteral("*") + ext);
    for (QString& name : names) name.chop(ext.size());
    sortNames(names);
    return names;
}

} // namespace plat
