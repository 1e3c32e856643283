#pragma once
// Text files as lists of lines. Reading: a missing file reads as no lines, a
// line past the end reads as empty, CR LF and LF are both accepted, UTF-8 with
// Windows-1252 as the fallback for a file that is not valid UTF-8. Writing:
// CR LF, UTF-8, atomically (a failed save leaves the old file whole); the
// write reports failure to its caller.
#include "platform/FileSystem.h"

#include <QString>
#include <QStringList>

namespace plat {

// Lines read from a file; line(i) past the end is empty.
class TextLines {
public:
    TextLines() = default;
    explicit TextLines(QStringList lines) : m_lines(std::move(lines)) {}
    static TextLines read(const QString& path);

    int count() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    // Line i counted from 0; empty past the end.
    QString line(int i) const { return i >= 0 && i < m_lines.size() ? m_lines.at(i) : QString(); }
    QString operator[](int i) const { return line(i); }
    // Lines from index first to the end (the free text that closes a record).
    QStringList from(int first) const;
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
};

// Decodes file bytes into lines by the rules above.
QStringList decodeLines(const QByteArray& bytes);
// Reads a file's lines; a missing file gives an empty list.
QStringList readLines(const QString& path);
// Writes the lines with CR LF, atomically. Fails with the system's reason
// when the file could not be written (the old file, if any, is then
// unchanged).
FileResult writeLines(const QString& path, const QStringList& lines);
// Encodes lines as written to disk.
QByteArray encodeLines(const QStringList& lines);

} // namespace plat
