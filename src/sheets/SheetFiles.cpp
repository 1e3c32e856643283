#include "sheets/SheetFiles.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace sheets {

QString writeFile(const QString& path, const QByteArray& bytes)
{
    const QString p = plat::resolve(path);
    if (QFileInfo(p).isDir()) return QStringLiteral("a folder of that name is in the way");
    if (!QFileInfo(plat::folderOf(p)).isDir()) return QStringLiteral("its folder does not exist");
    QSaveFile f(p);
    if (!f.open(QIODevice::WriteOnly)) return f.errorString();
    if (f.write(bytes) != bytes.size()) {
        const QString why = f.errorString();
        f.cancelWriting();
        return why;
    }
    if (!f.commit()) return f.errorString();
    return QString();
}

QString writeFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("The file \"%1\" could not be written: %2.").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace sheets
