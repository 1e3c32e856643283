/*
 * Splits the decoded text of a file lazily. next() scans from m_pos to the following CR or LF and
 * returns a view into m_text, so no line is copied. lineCount() scans the whole text once and
 * keeps the result in m_count.
 */
#include "platform/LineReader.h"
#include "platform/FileSystem.h"
#include "platform/TextFile.h"

namespace plat {

LineReader::LineReader(const QString& path) : m_text(decodeText(readBytes(path))) {}

LineReader LineReader::fromText(QString text)
{
    LineReader r;
    r.m_text = std::move(text);
    return r;
}

QStringView LineReader::next()
{
    ++m_line;
    const qsizetype size = m_text.size();
    // m_line still grows past the end, so lineNumber() keeps counting the empty lines read there.
    if (m_pos >= size) return {};
    const QChar* data = m_text.constData();
    qsizetype end = m_pos;
    while (end < size && data[end] != QLatin1Char('\n') && data[end] != QLatin1Char('\r')) ++end;
    const QStringView line(data + m_pos, end - m_pos);
    // A CR LF pair is stepped over as one line end, so "a\r\nb" gives two lines, not an empty one
    // between them.
    if (end < size && data[end] == QLatin1Char('\r') && end + 1 < size && data[end + 1] == QLatin1Char('\n')) ++end;
    m_pos = end + 1;
    return line;
}

void LineReader::skip(int n)
{
    for (int i = 0; i < n; ++i) next();
}

int LineReader::lineCount() const
{
    if (m_count >= 0) return m_count;
    int count = 0;
    const qsizetype size = m_text.size();
    const QChar* data = m_text.constData();
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == QLatin1Char('\n')) ++count;
        else if (data[i] == QLatin1Char('\r') && !(i + 1 < size && data[i + 1] == QLatin1Char('\n'))) ++count;
    }
    // A last line without a line end still counts.
    if (size > 0 && data[size - 1] != QLatin1Char('\n') && data[size - 1] != QLatin1Char('\r')) ++count;
    m_count = count;
    return count;
}

} // namespace plat
