/*
 * Loads a record's picture into the sheet's picture box, lets the user choose a replacement JPEG,
 * and gives the bytes to save. m_leaveFile marks a picture file that could not be read. While it
 * is set, toSave gives an empty array, so the save leaves that file alone instead of writing the
 * placeholder over it.
 */
#include "sheets/SheetPicture.h"
#include "sheets/SheetMessages.h"

#include "platform/WindowHelpers.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include "platform/Picture.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace sheets {

const QByteArray& placeholderPicture()
{
    // The placeholder is drawn and encoded once, on the first call, and the same bytes are
    // returned from then on.
    static const QByteArray bytes = [] {
        QImage img(250, 250, QImage::Format_RGB32);
        img.fill(QColor(192, 192, 192));
        QPainter p(&img);
        p.setPen(Qt::black);
        QFont f = p.font();
        f.setPixelSize(18);
        p.setFont(f);
        p.drawText(QRect(0, 96, 250, 28), Qt::AlignCenter, QStringLiteral("Double-click"));
        p.drawText(QRect(0, 126, 250, 28), Qt::AlignCenter, QStringLiteral("to insert image"));
        p.end();
        return plat::encodeJpeg(img, 90);
    }();
    return bytes;
}


void SheetPicture::load(const QString& path, const QByteArray& placeholder)
{
    m_leaveFile = false;
    // The placeholder is shown first, so a missing file or an unreadable one leaves the
    // placeholder in the box.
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
    // A file the box refuses leaves m_leaveFile as it was.
    if (!m_box->setJpeg(plat::readBytes(chosen))) {
        plat::ShowMessage(kError, QStringLiteral("The chosen file \"") + QDir::toNativeSeparators(chosen)
                                      + QStringLiteral("\" is not a JPEG picture."));
        return false;
    }
    // An accepted choice clears the flag, so the chosen picture replaces even a file that could
    // not be read.
    m_leaveFile = false;
    return true;
}

QByteArray SheetPicture::toSave() const
{
    // An empty array tells the save to leave the picture file as it is.
    return m_leaveFile ? QByteArray() : m_box->jpegBytes();
}

} // namespace sheets
