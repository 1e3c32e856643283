/*
 * String helpers for '/'-separated paths, plus resolve(), which walks a path on disk and replaces
 * each missing component with the entry that matches it ignoring case. samePath compares two paths
 * after resolve and, when both exist, by canonical path as well. The name helpers only split
 * strings and never touch the disk.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace plat {

QString normalized(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString joinPath(const QString& folder, const QStringList& parts)
{
    QString out = normalized(folder);
    for (const QString& raw : parts) {
        const QString part = normalized(raw);
        if (part.isEmpty()) continue;
        if (!out.isEmpty() && !out.endsWith(QLatin1Char('/'))) out += QLatin1Char('/');
        // Only one leading '/' of a part is dropped, and only when something comes before it, so a
        // first part "/x" after an empty folder stays absolute. Example: "C:\\App" with "Data" and
        // "\\Rules" gives "C:/App/Data/Rules".
        out += part.startsWith(QLatin1Char('/')) && !out.isEmpty() ? part.mid(1) : part;
    }
    return out;
}

bool isSafeComponent(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0) return false;
    return true;
}

QString resolve(const QString& path)
{
    const QString p = normalized(path);
    if (p.isEmpty()) return p;
    const bool absolute = p.startsWith(QLatin1Char('/'));
    const bool trailing = p.endsWith(QLatin1Char('/')) && p.size() > 1;
    // Empty parts are skipped, so repeated slashes collapse to one.
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    // Once a component is not found, the later ones are appended as given without looking on disk.
    bool exists = true;
    for (const QString& part : parts) {
        QString next = current.isEmpty() || current.endsWith(QLatin1Char('/')) ? current + part
                                                                             : current + QLatin1Char('/') + part;
        // The exact spelling is tried first, and "." and ".." are kept as they are. A relative
        // path is looked up from the current folder.
        if (exists && part != QLatin1String(".") && part != QLatin1String("..")
            && !QFileInfo::exists(next)) {
            // Look for the one entry that matches ignoring case.
            const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
            // Listing in name order means that, when several entries differ only in case, the
            // first in that order is chosen.
            const QStringList entries =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDir::Name);
            QString match;
            for (const QString& e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    match = e;
                    break;
                }
            }
            if (match.isEmpty()) {
                exists = false;
            } else {
                next = current.isEmpty() || current.endsWith(QLatin1Char('/')) ? current + match
                                                                             : current + QLatin1Char('/') + match;
            }
        }
        current = next;
    }
    if (trailing) current += QLatin1Char('/');
    return current;
}

bool samePath(const QString& a, const QString& b)
{
    QString ra = resolve(a), rb = resolve(b);
    while (ra.size() > 1 && ra.endsWith(QLatin1Char('/'))) ra.chop(1);
    while (rb.size() > 1 && rb.endsWith(QLatin1Char('/'))) rb.chop(1);
    if (ra == rb) return true;
    const QFileInfo fa(ra), fb(rb);
    // Canonical paths also follow symbolic links, but they are compared only when both paths
    // exist; otherwise different text means different paths.
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

QString fileNameOf(const QString& path)
{
    QString p = normalized(path);
    while (p.endsWith(QLatin1Char('/'))) p.chop(1);
    const int i = p.lastIndexOf(QLatin1Char('/'));
    // Example: "a/b/c.txt" and "a/b/c.txt/" both give "c.txt".
    return i < 0 ? p : p.mid(i + 1);
}

QString folderOf(const QString& path)
{
    QString p = normalized(path);
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    const int i = p.lastIndexOf(QLatin1Char('/'));
    // Example: "a/b/c.txt" gives "a/b/"; a name without '/' gives the empty string, and "/" stays
    // "/".
    return i < 0 ? QString() : p.left(i + 1);
}

QString baseNameOf(const QString& fileName)
{
    const QString name = fileNameOf(fileName);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 is not an extension, so ".config" stays whole; "a.b.c" gives "a.b".
    return dot <= 0 ? name : name.left(dot);
}

} // namespace plat
