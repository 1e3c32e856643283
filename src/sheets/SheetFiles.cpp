/*
 * Writes a record sheet's files and words their failures. Saving a record with its picture runs in
 * a set order: it checks for a folder at the record's path, gives the opened file the new
 * spelling, writes the picture, then writes the record. When the record write fails, the picture
 * is put back as it was.
 */
#include "sheets/SheetFiles.h"
#include "library/EditorPattern.h"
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

plat::FileResult PictureWrite::write(const QString& path, const QByteArray& picture)
{
    if (picture.isEmpty()) return {};
    return m_replacement.write(path, picture);
}

plat::FileResult PictureWrite::undo()
{
    const plat::FileResult undone = m_replacement.undo();
    // A failed undo is shown here in its own box, and its result is still returned to the caller.
    if (!undone) plat::ShowMessage(QStringLiteral("ERROR"), m_replacement.undoFailure(undone));
    return undone;
}

bool writeRecordAndPicture(const QString& opened, const QString& recordPath, const QStringList& lines,
                           const QString& picturePath, const QByteArray& picture)
{
    auto refuse = [](const QString& path, const plat::FileResult& r) {
        plat::ShowMessage(QStringLiteral("ERROR"), writeFailure(path, r.reason()));
        return false;
    };
    // A folder standing where the record goes is told before anything is written.
    if (plat::folderExists(recordPath)) return refuse(recordPath, plat::FileResult::failed(plat::folderInTheWayReason()));
    // When the rename fails, the save stops here without a box from this function.
    if (!lib::renameToSpelling(opened, recordPath)) return false;
    PictureWrite pictureWrite;
    // A picture that cannot be written stops the save before the record file is touched.
    if (const plat::FileResult r = pictureWrite.write(picturePath, picture); !r) return refuse(picturePath, r);
    const plat::FileResult r = plat::writeLines(recordPath, lines);
    if (r) return true;
    // The old picture is put back first. When that also fails, the user sees two boxes: the
    // undo's, then the record's.
    pictureWrite.undo();
    return refuse(recordPath, r);
}

} // namespace sheets
