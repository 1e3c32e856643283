#include "sheets/SheetFiles.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

#include <QDir>

namespace sheets {

QString writeFile(const QString& path, const QByteArray& bytes)
{
    return plat::writeBytes(path, bytes).reason();
}

QString writeFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("The file \"%1\" could not be written: %2.").arg(QDir::toNativeSeparators(path), reason);
}

bool writeRecordAndPicture(const QString& recordPath, const QStringList& lines, const QString& picturePath,
                           const QByteArray& picture)
{
    auto refuse = [](const QString& path, const plat::FileResult& r) {
        plat::ShowMessage(QStringLiteral("ERROR"), writeFailure(path, r.reason()));
        return false;
    };
    // A folder standing where the record goes is told before anything is written.
    if (plat::folderExists(recordPath)) return refuse(recordPath, plat::FileResult::failed(plat::folderInTheWayReason()));
    const bool hadPicture = !picture.isEmpty() && plat::fileExists(picturePath);
    const QByteArray oldPicture = hadPicture ? plat::readBytes(picturePath) : QByteArray();
    if (!picture.isEmpty())
        if (const plat::FileResult r = plat::writeBytes(picturePath, picture); !r) return refuse(picturePath, r);
    const plat::FileResult r = plat::writeLines(recordPath, lines);
    if (r) return true;
    if (hadPicture) plat::writeBytes(picturePath, oldPicture);
    else if (!picture.isEmpty()) plat::deleteFile(picturePath);
    return refuse(recordPath, r);
}

} // namespace sheets
