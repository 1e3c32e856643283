#pragma once
// Writing a record sheet's files so that a failure can be told with its
// reason: atomically (the old file stays whole when the write fails).
#include <QByteArray>
#include <QString>

namespace sheets {

// Writes the bytes to the file; empty on success, else why it failed.
QString writeFile(const QString& path, const QByteArray& bytes);
// "The file "<path>" could not be written: <reason>."
QString writeFailure(const QString& path, const QString& reason);

} // namespace sheets
