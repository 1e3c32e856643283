#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace plat {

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

bool deleteFile(const QString& path)
{
    const QString p = resolve(path);
    return QFileInfo(p).isFile() && QFile::remove(p);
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

bool copyFile(const QString& from, const QString& to, bool replace)
{
    const QString src = resolve(from);
    const QString dst = resolve(to);
    if (!QFileInfo(src).isFile()) return false;
    if (samePath(src, dst)) return true;
    if (QFileInfo::exists(dst)) {
        if (!replace) return false;
        // Write a copy beside the target first so that a failed copy leaves
        // the old target whole.
        QFile in(src);
        if (!in.open(QIODevice::ReadOnly)) return false;
        QSaveFile out(dst);
        if (!out.open(QIODevice::WriteOnly)) return false;
        out.write(in.readAll());
        return out.commit();
    }
    return QFile::copy(src, dst);
}

bool renameFile(const QString& from, const QString& to)
{
    const QString src = resolve(from);
    if (!QFileInfo::exists(src)) return false;
    if (samePath(src, to)) {
        // Same file: only the spelling of the name may change.
        const QString target = folderOf(src) + fileNameOf(to);
        if (target == src) return true;
        const QString tmp = src + QStringLiteral(".renaming");
        if (!QFile::rename(src, tmp)) return false;
        if (QFile::rename(tmp, target)) return true;
        QFile::rename(tmp, src);
        return false;
    }
    const QString dst = resolve(to);
    if (QFileInfo::exists(dst)) return false;
    return QFile::rename(src, dst);
}

bool moveFolderInto(const QString& folder, const QString& destFolder)
{
    const QString src = resolve(folder);
    const QString destParent = resolve(destFolder);
    if (!QFileInfo(src).isDir() || !QFileInfo(destParent).isDir()) return false;
    const QString target = joinPath(destParent, {fileNameOf(src)});
    if (!QFileInfo::exists(resolve(target))) return QDir().rename(src, target);
    // Merge into an existing folder of the same name, file by file.
    const QString existing = resolve(target);
    bool ok = true;
    for (const QString& f : QDir(src).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString dst = joinPath(existing, {f});
        if (QFileInfo::exists(resolve(dst)) && !QFile::remove(resolve(dst))) { ok = false; continue; }
        if (!QFile::rename(joinPath(src, {f}), dst)) ok = false;
    }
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

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    const QString p = resolve(path);
    if (QFileInfo(p).isDir()) return false;
    QSaveFile f(p);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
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

} // namespace plat
