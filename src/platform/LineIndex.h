#pragma once
// A text file's lines found in place, for large files, by the rules of
// TextFile.h (line ends, UTF-8 or Windows-1252, the byte order mark).
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace plat {

// The lines are found in the file's bytes, and a line is decoded only when
// its text is asked for, so a large file is split without a copy of each
// line and a line read as a number is never turned into text.
class LineIndex {
public:
    LineIndex() = default;
    static LineIndex decode(const QByteArray& bytes);
    static LineIndex read(const QString& path);
    // The lines of a list, as if read from a file that holds them.
    static LineIndex fromLines(const QStringList& lines);

    int count() const { return int(m_spans.size()); }
    // The bytes of line i counted from 0 (without its line end); empty past
    // the end. In either encoding the ASCII characters are their own bytes.
    QByteArrayView bytes(int i) const
    {
        if (i < 0 || i >= count()) return {};
        return QByteArrayView(m_bytes.constData() + m_spans[i].first, m_spans[i].second);
    }
    // The text of line i; empty past the end.
    QString text(int i) const;

private:
    QByteArray m_bytes;
    bool m_utf8 = true;  // else Windows-1252
    QList<std::pair<qsizetype, qsizetype>> m_spans;  // start and length of each line
};

} // namespace plat
