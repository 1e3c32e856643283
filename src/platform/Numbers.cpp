/*
 * Converts numbers between text and values. A whole number goes through parseWhole, which reads
 * sign, base and digits into an unsigned magnitude, and then signedValue, which fits it into 32 or
 * 64 bits. The Try functions return false on a bad text, the StrTo functions throw, and
 * StrToIntDef returns its fallback. A real goes through parseReal, which rewrites the text to
 * ASCII with '.' before strtod reads it. The decimal separator comes from the system locale on
 * first use and is cached, unless setDecimalSeparator was called first.
 */
#include "platform/Numbers.h"
#include "platform/Errors.h"

#include <QLocale>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <limits>

namespace plat {

namespace {

// g_separatorSet tells whether g_separator already holds a value.
QChar g_separator;
bool g_separatorSet = false;

// Only space and tab count as blanks before a whole number; nothing at all may follow its digits.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

[[noreturn]] void throwInt(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

[[noreturn]] void throwFloat(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

// Parses a real with the given separator; the other separator is refused.
bool parseReal(const QString& text, QChar separator, bool acceptBoth, double& value)
{
    // Blanks around the number are dropped. Inside it, every character must be an ASCII digit, a
    // sign, an exponent letter or a separator.
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    QString ascii;
    ascii.reserve(t.size());
    bool seenSeparator = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // isDigit alone would accept digits of other scripts; the < 128 test keeps only 0 to 9.
        if (c.isDigit() && c.unicode() < 128) {
            ascii += c;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            ascii += c;
        } else if (c == QLatin1Char('e') || c == QLatin1Char('E')) {
            ascii += QLatin1Char('e');
        } else if (c == separator || (acceptBoth && (c == QLatin1Char('.') || c == QLatin1Char(',')))) {
            if (seenSeparator) return false;
            seenSeparator = true;
            ascii += QLatin1Char('.');
        } else {
            return false;
        }
    }
    const QByteArray bytes = ascii.toLatin1();
    // Only digits, one sign at the start, one exponent with its own sign.
    int i = 0;
    const int n = int(bytes.size());
    if (i < n && (bytes[i] == '+' || bytes[i] == '-')) ++i;
    int digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(bytes[i]))) { ++i; ++digits; }
    if (i < n && bytes[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(bytes[i]))) { ++i; ++digits; }
    }
    // A lone "." or "-" has no digits and fails.
    if (digits == 0) return false;
    if (i < n && bytes[i] == 'e') {
        ++i;
        if (i < n && (bytes[i] == '+' || bytes[i] == '-')) ++i;
        int expDigits = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(bytes[i]))) { ++i; ++expDigits; }
        if (expDigits == 0) return false;
    }
    if (i != n) return false;
    char* end = nullptr;
    const double v = std::strtod(bytes.constData(), &end);
    // A text such as "1e999" overflows to infinity and fails instead of giving a huge value.
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

} // namespace

QChar decimalSeparator()
{
    // An empty locale decimal point falls back to '.'.
    if (!g_separatorSet) {
        const QString dp = QLocale::system().decimalPoint();
        g_separator = dp.isEmpty() ? QLatin1Char('.') : dp.at(0);
        g_separatorSet = true;
    }
    return g_separator;
}

// Also replaces the locale value for the first conversion, since the flag stops the lookup.
void setDecimalSeparator(QChar c)
{
    g_separator = c;
    g_separatorSet = true;
}

namespace {

// Reads the sign, the base and the digits of a whole number. The magnitude is
// checked before each step so that it never wraps: a text past 2^64 - 1
// fails. `hex` tells whether the digits were hexadecimal.
bool parseWhole(const QString& text, bool& negative, bool& hex, quint64& magnitude)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && isBlank(text.at(i))) ++i;
    negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    hex = false;
    if (i < n && text.at(i) == QLatin1Char('$')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text.at(i) == QLatin1Char('0')
               && (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    // A text that holds only a sign or a prefix ("-", "$", "0x") has no digits and fails, and so
    // does the empty text.
    if (i >= n) return false;
    const quint64 base = hex ? 16 : 10;
    const quint64 limit = std::numeric_limits<quint64>::max();
    quint64 acc = 0;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        quint64 d;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) d = c.unicode() - '0';
        else if (hex && c >= QLatin1Char('a') && c <= QLatin1Char('f')) d = c.unicode() - 'a' + 10;
        else if (hex && c >= QLatin1Char('A') && c <= QLatin1Char('F')) d = c.unicode() - 'A' + 10;
        else return false;
        // Tests acc * base + d <= 2^64 - 1 without computing it. Example in base 10: with acc at
        // 1844674407370955161, digit 5 still fits and gives 2^64 - 1, while 6 makes acc exceed
        // (limit - 6) / 10 and fails.
        if (acc > (limit - d) / base) return false;
        acc = acc * base + d;
    }
    magnitude = acc;
    return true;
}

// Applies the sign to a magnitude within `bits` bits. Decimal texts must lie
// in the signed range; hexadecimal texts may also give the bit pattern of a
// negative number ("$FFFFFFFF" is -1 as a 32-bit number).
bool signedValue(bool negative, bool hex, quint64 magnitude, int bits, qint64& value)
{
    // For 32 bits, top is 2^31 = 2147483648 and all is 2^32 - 1 = 4294967295.
    const quint64 top = quint64(1) << (bits - 1);  // 2^(bits-1)
    // A shift by 64 would be undefined, so the 64-bit maximum is taken directly.
    const quint64 all = bits == 64 ? std::numeric_limits<quint64>::max() : (quint64(1) << bits) - 1;
    if (hex && !negative && magnitude >= top && magnitude <= all) {
        // The pattern's two's complement value: magnitude - 2^bits.
        value = -qint64(all - magnitude) - 1;
        return true;
    }
    if (negative) {
        // A negative text may reach top itself: "-2147483648" fits 32 bits, "-2147483649" does
        // not. A sign turns off the bit-pattern reading, so "-$FFFFFFFF" fails here too.
        if (magnitude > top) return false;
        // -qint64(top) would overflow for 64 bits, so the minimum is built as -(top - 1) - 1.
        value = magnitude == top ? -qint64(top - 1) - 1 : -qint64(magnitude);
        return true;
    }
    // For 32 bits, "2147483648" fails here, and so does "$100000000", which is beyond the pattern
    // range.
    if (magnitude >= top) return false;
    value = qint64(magnitude);
    return true;
}

} // namespace

bool TryStrToInt64(const QString& text, qint64& value)
{
    bool negative = false, hex = false;
    quint64 magnitude = 0;
    if (!parseWhole(text, negative, hex, magnitude)) return false;
    return signedValue(negative, hex, magnitude, 64, value);
}

bool TryStrToInt(const QString& text, int& value)
{
    bool negative = false, hex = false;
    quint64 magnitude = 0;
    if (!parseWhole(text, negative, hex, magnitude)) return false;
    qint64 v = 0;
    if (!signedValue(negative, hex, magnitude, 32, v)) return false;
    // signedValue kept v within 32 bits, so the narrowing keeps its value.
    value = int(v);
    return true;
}

int StrToInt(const QString& text)
{
    int v = 0;
    // The message quotes the text as given, blanks included.
    if (!TryStrToInt(text, v)) throwInt(text);
    return v;
}

int StrToIntDef(const QString& text, int fallback)
{
    int v = 0;
    return TryStrToInt(text, v) ? v : fallback;
}

bool TryStrToFloat(const QString& text, double& value)
{
    return parseReal(text, decimalSeparator(), false, value);
}

double StrToFloat(const QString& text)
{
    double v = 0;
    if (!TryStrToFloat(text, v)) throwFloat(text);
    return v;
}

bool TryReadReal(const QString& text, double& value)
{
    return parseReal(text, decimalSeparator(), true, value);
}

QString IntToStr(qint64 value)
{
    return QString::number(value);
}

QString FloatToStr(double value)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // This also catches -0.0, which compares equal to 0.
    if (value == 0) return QStringLiteral("0");
    // General format with 15 significant digits: fixed notation unless the
    // exponent is below -4 or at least 15.
    char buf[64];
    // %.14e prints 15 significant digits. The exponent is read from this rounded text, so a value
    // that rounds up to the next power of ten gets the right exponent.
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    QString out;
    // Example: 1e20 gives mantissa "1.00000000000000", trimmed to "1", then "1E20"; 0.00001 has
    // exponent -5 and gives "1E-5".
    if (exponent < -4 || exponent >= 15) {
        QString mantissa = QString::fromLatin1(buf, int(std::strchr(buf, 'e') - buf));
        if (mantissa.contains(QLatin1Char('.'))) {
            while (mantissa.endsWith(QLatin1Char('0'))) mantissa.chop(1);
            if (mantissa.endsWith(QLatin1Char('.'))) mantissa.chop(1);
        }
        out = mantissa + QStringLiteral("E") + (exponent < 0 ? QStringLiteral("-") : QString())
              + QString::number(std::abs(exponent));
    } else {
        // Keeps the same 15 significant digits in fixed form. Example: 1234.5 has exponent 3, so
        // 11 decimals give "1234.50000000000", trimmed to "1234.5".
        const int decimals = std::max(0, 14 - exponent);
        std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
        out = QString::fromLatin1(buf);
        if (out.contains(QLatin1Char('.'))) {
            while (out.endsWith(QLatin1Char('0'))) out.chop(1);
            if (out.endsWith(QLatin1Char('.'))) out.chop(1);
        }
        if (out == QLatin1String("-0")) out = QStringLiteral("0");
    }
    // Only the separator is swapped; the output never holds grouping characters.
    out.replace(QLatin1Char('.'), decimalSeparator());
    return out;
}

int RoundHalfEven(double value)
{
    if (!std::isfinite(value)) throw EConvertError(QStringLiteral("Invalid floating point operation"));
    // Example: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    const double r = std::nearbyint(value);  // the default rounding mode sends halves to even
    // The range is tested on the rounded double before the cast, because casting an out-of-range
    // double to int is undefined.
    if (r < double(std::numeric_limits<qint32>::min()) || r > double(std::numeric_limits<qint32>::max()))
        throw EConvertError(QStringLiteral("Invalid floating point operation"));
    return int(r);
}

} // namespace plat
