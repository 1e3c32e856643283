#pragma once
// Writing a record sheet's files so that a failure can be told with its
// reason: atomically (the old file stays whole when the write fails).
#include "platform/FileSystem.h"
#include "platform/FileWrite.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sheets {

// The picture half of saving a record with its picture: writes the new
// picture, and when the record then cannot be written, undo() puts back what
// was there (the old picture, or no file), so a failed save replaces neither.
// Putting it back needs no room on the disk: a disk that filled up while the
// record was written cannot keep the old picture from coming back.
// An empty picture leaves the file as it is. A picture the system refuses
// to put back is told in an ERROR box, with where its old content stays.
class PictureWrite {
public:
    plat::FileResult write(const QString& path, const QByteArray& picture);
    plat::FileResult undo();

private:
    plat::FileReplacement m_replacement;
};

// Writes the bytes to the file; empty on success, else why it failed.
QString writeFile(const QString& path, const QByteArray& bytes);
// "The file "<path>" could not be written: <reason>."
QString writeFailure(const QString& path, const QString& reason);

// Saves a record opened from `opened` and its picture as one: the picture
// first, then the record; when the record cannot be written the picture file
// is put back as it was, so a failed save replaces neither. An empty picture
// leaves the picture file as it is. When `recordPath` names the opened file in
// other letter case, that file first takes the new spelling; when it cannot,
// nothing is written. A failure is shown in an ERROR box naming the file and
// the reason.
bool writeRecordAndPicture(const QString& opened, const QString& recordPath, const QStringList& lines,
                           const QString& picturePath, const QByteArray& picture);

} // namespace sheets
