#include "sheets/SheetPicture.h"

#include "platform/WindowHelpers.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QDir>

namespace sheets {

namespace {
const QString kError = QStringLiteral("ERROR");
}

void SheetPicture::load(const QString& path, const QByteArray& placeholder)
{
    m_leaveFile = false;
    m_box->setJpeg(placeholder);
    if (path.isEmpty() || !plat::fileExists(path)) return;
    if (m_box->setJpeg(plat::readBytes(path))) return;
    m_leaveFile = true;
    plat::ShowMessage(kError, QStringLiteral("The picture \"") + QDir::toNativeSeparators(path)
                                  + QStringLiteral("\" could not be read. It is left as it is."));
}

bool SheetPicture::choose(const QString& folder)
{
    const QString chosen = plat::prompts().openPicture(folder);
    if (chosen.isEmpty()) return false;
    if (!m_box->setJpeg(plat::readBytes(chosen))) {
        plat::ShowMessage(kError, QStringLiteral("The chosen file \"") + QDir::toNativeSeparators(chosen)
                                      + QStringLiteral("\" is not a JPEG picture."));
        return false;
    }
    m_leaveFile = false;
    return true;
}

QByteArray SheetPicture::toSave() const
{
    return m_leaveFile ? QByteArray() : m_box->jpegBytes();
}

} // namespace sheets
