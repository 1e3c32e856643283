#include "platform/TextFile.h"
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

} // namespace

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return decodeCp1252(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

QStringList TextLines::from(int first) const
{
    return first >= m_lines.size() ? QStringList() : m_lines.mid(std::max(first, 0));
}

TextLines TextLines::read(const QString& path)
{
    return TextLines(readLines(path));
}

QStringList decodeLines(const QByteArray& bytes)
{
    if (bytes.isEmpty()) return {};
    QString text = decodeText(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line end closes the last line; it does not open another.
    if (text.endsWith(QLatin1Char('\n'))) lines.removeLast();
    return lines;
}

QStringList readLines(const QString& path)
{
    return decodeLines(readBytes(path));
}

QByteArray encodeLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines) {
        out += l.toUtf8();
        out += "\r\n";
    }
    return out;
}

bool writeLines(const QString& path, const QStringList& lines)
{
    return writeBytes(path, encodeLines(lines));
}

} // namespace plat
