#include "platform/TextFile.h"
#include "platform/LineIndex.h"
#include "platform/FileSystem.h"

#include <QUtf8StringView>

#include <algorithm>

namespace plat {

namespace {

// Windows-1252 code points for the bytes 0x80..0x9F; the rest match Latin-1.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out += (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

} // namespace

QStringList TextLines::from(int first) const
{
    return first >= m_lines.size() ? QStringList() : m_lines.mid(std::max(first, 0));
}

TextLines TextLines::read(const QString& path)
{
    return TextLines(readLines(path));
}

LineIndex LineIndex::decode(const QByteArray& bytes)
{
    LineIndex out;
    if (bytes.isEmpty()) return out;
    out.m_bytes = bytes;
    // The same choice as decodeText: UTF-8 (without its byte order mark)
    // when the whole file is valid UTF-8, else Windows-1252. Line ends are
    // the same bytes in both, so the lines are found in the bytes.
    out.m_utf8 = QUtf8StringView(bytes).isValidUtf8();
    const char* data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = out.m_utf8 && bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (start == n) {
        // Only a byte order mark: one empty line.
        out.m_spans.append({start, 0});
        return out;
    }
    // Lines end at CR LF, LF or a lone CR; a final line end closes the last
    // line and does not open another.
    const qsizetype crs = std::count(data + start, data + n, '\r');
    const qsizetype lfs = std::count(data + start, data + n, '\n');
    out.m_spans.reserve(crs + lfs + 1);
    for (qsizetype i = start; i < n; ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r') continue;
        out.m_spans.append({start, i - start});
        if (c == '\r' && i + 1 < n && data[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) out.m_spans.append({start, n - start});
    return out;
}

LineIndex LineIndex::read(const QString& path)
{
    return decode(readBytes(path));
}

LineIndex LineIndex::fromLines(const QStringList& lines)
{
    LineIndex out;
    out.m_spans.reserve(lines.size());
    for (const QString& l : lines) {
        const QByteArray b = l.toUtf8();
        out.m_spans.append({out.m_bytes.size(), b.size()});
        out.m_bytes += b;
    }
    return out;
}

QString LineIndex::text(int i) const
{
    const QByteArrayView b = bytes(i);
    if (b.isEmpty()) return QString();
    return m_utf8 ? QString::fromUtf8(b) : decodeCp1252(b.toByteArray());
}

QStringList decodeLines(const QByteArray& bytes)
{
    const LineIndex index = LineIndex::decode(bytes);
    QStringList lines;
    lines.reserve(index.count());
    for (int i = 0; i < index.count(); ++i) lines << index.text(i);
    return lines;
}

QStringList readLines(const QString& path)
{
    return decodeLines(readBytes(path));
}

QByteArray encodeLines(const QStringList& lines)
{
    qsizetype size = 0;
    for (const QString& l : lines) size += l.size() + 2;
    QByteArray out;
    out.reserve(size);
    for (const QString& l : lines) {
        const QChar* p = l.constData();
        const qsizetype n = l.size();
        qsizetype ascii = 0;
        while (ascii < n && p[ascii].unicode() < 0x80) ++ascii;
        if (ascii == n) {
            // Plain ASCII: one byte a character, without a converted copy.
            const qsizetype at = out.size();
            out.resize(at + n);
            char* d = out.data() + at;
            for (qsizetype i = 0; i < n; ++i) d[i] = char(p[i].unicode());
        } else {
            out += l.toUtf8();
        }
        out += "\r\n";
    }
    return out;
}

FileResult writeLines(const QString& path, const QStringList& lines)
{
    return writeBytes(path, encodeLines(lines));
}

} // namespace plat
