#include "platform/TextFile.h"
#include "platform/LineIndex.h"
#include "platform/FileSystem.h"

#include <QStringDecoder>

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

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return decodeCp1252(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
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
    out.m_text = decodeText(bytes);
    const QChar* data = out.m_text.constData();
    const qsizetype n = out.m_text.size();
    // Lines end at CR LF, LF or a lone CR; a final line end closes the last
    // line and does not open another.
    out.m_spans.reserve(n / 8 + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r') continue;
        out.m_spans.append({start, i - start});
        if (c == u'\r' && i + 1 < n && data[i + 1].unicode() == u'\n') ++i;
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
        out.m_spans.append({out.m_text.size(), l.size()});
        out.m_text += l;
    }
    return out;
}

QStringList decodeLines(const QByteArray& bytes)
{
    const LineIndex index = LineIndex::decode(bytes);
    QStringList lines;
    lines.reserve(index.count());
    for (int i = 0; i < index.count(); ++i) lines << index.line(i).toString();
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

bool writeLines(const QString& path, const QStringList& lines)
{
    return writeBytes(path, encodeLines(lines));
}

} // namespace plat
