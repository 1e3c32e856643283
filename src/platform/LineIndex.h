#pragma once
// A text file's lines found in place, for large files: the text is decoded
// once by the rules of TextFile.h and each line is a view into it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

namespace plat {

// line(i) is a view into the text, valid while this object lives, so a
// large file is split without a copy of each line.
class LineIndex {
public:
    LineIndex() = default;
    static LineIndex decode(const QByteArray& bytes);
    static LineIndex read(const QString& path);
    // The lines of a list, as if read from a file that holds them.
    static LineIndex fromLines(const QStringList& lines);

    int count() const { return int(m_spans.size()); }
    // Line i counted from 0; empty past the end.
    QStringView line(int i) const
    {
        if (i < 0 || i >= count()) return {};
        return QStringView(m_text).mid(m_spans[i].first, m_spans[i].second);
    }

private:
    QString m_text;
    QList<std::pair<qsizetype, qsizetype>> m_spans;  // start and length of each line
};

} // namespace plat
