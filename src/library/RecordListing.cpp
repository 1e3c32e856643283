#include "library/RecordListing.h"

#include "platform/FileSystem.h"

#include <QHash>

namespace lib {

QStringList filesInNameOrder(const QString& folder, const QString& ext)
{
    // The folder is listed once; its names are put in order by the platform's
    // own name order and each is matched back to its file. Two files give one
    // name only when their extensions differ in letter case: they keep the
    // order they were listed in.
    const QStringList files = plat::listFiles(folder, QStringLiteral("*") + ext);
    QHash<QString, QStringList> filesOfName;
    QStringList names;
    names.reserve(files.size());
    for (const QString& file : files) {
        QString name = file.chopped(ext.size());
        filesOfName[name] << file;
        names << std::move(name);
    }
    plat::sortNames(names);
    QStringList out;
    out.reserve(files.size());
    for (const QString& name : names) out << filesOfName[name].takeFirst();
    return out;
}

} // namespace lib
