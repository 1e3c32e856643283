#pragma once
// Lays out a benchmark's generated data: the lines as the program writes them
// (UTF-8, CR LF), straight to the exact path given, its folder made first.
// The program's own writer resolves every path without regard to letter case
// (a listing of each folder on the way) and syncs each file to disk: what a
// user's save needs, but it makes laying out thousands of generated files
// take minutes. The timed parts never write through this.
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace benchfiles {

inline void writeLines(const QString& path, const QStringList& lines)
{
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray bytes = plat::encodeLines(lines);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace benchfiles
