#include "sheets/SheetFiles.h"
#include "platform/FileSystem.h"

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

} // namespace sheets
