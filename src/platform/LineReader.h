#pragma once
// Reads a large text file one line at a time, with the same rules as
// TextLines (UTF-8 with Windows-1252 as the fallback, CR LF, LF or CR line
// ends, a line past the end reads as empty) but without building a list of
// every line: a map of a quarter of a million cells stays small in memory.
//
//   plat::LineReader in(path);
//   while (...) { QStringView v = in.next(); ... in.lineNumber() ... }
#include <QString>
#include <QStringView>

namespace plat {

class LineReader {
public:
    LineReader() = default;
    // Reads the whole file; a missing file reads as no lines.
    explicit LineReader(const QString& path);
    static LineReader fromText(QString text);

    // The next line (valid until the reader is destroyed); empty past the end.
    QStringView next();
    // Skips n lines.
    void skip(int n);
    // The number of the line last returned by next(), counted from 1.
    int lineNumber() const { return m_line; }
    bool atEnd() const { return m_pos >= m_text.size(); }
    // How many lines the text holds (counted once, on the first call).
    int lineCount() const;

private:
    QString m_text;
    qsizetype m_pos = 0;
    int m_line = 0;
    mutable int m_count = -1;
};

} // namespace plat
