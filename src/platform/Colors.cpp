/*
 * Converts between colour texts, TColor values and QColor. Parsing tries the name table first,
 * then a whole number. Writing looks the value up in the same table before falling back to hex
 * digits.
 */
#include "platform/Colors.h"

#include "platform/Numbers.h"


namespace plat {

namespace {

struct NamedColor {
    TColor value;
    const char* name;
};

// The order decides the name written for a value.
constexpr NamedColor Names[] = {
    {clBlack, "clBlack"},   {clMaroon, "clMaroon"},         {clGreen, "clGreen"},
    {clOlive, "clOlive"},   {clNavy, "clNavy"},             {clPurple, "clPurple"},
    {clTeal, "clTeal"},     {clGray, "clGray"},             {clSilver, "clSilver"},
    {clRed, "clRed"},       {clLime, "clLime"},             {clYellow, "clYellow"},
    {clBlue, "clBlue"},     {clFuchsia, "clFuchsia"},       {clAqua, "clAqua"},
    {clWhite, "clWhite"},   {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},   {clMedGray, "clMedGray"},       {clNone, "clNone"},
    {clDefault, "clDefault"},
};

} // namespace

bool TryStringToColor(const QString& text, TColor& color)
{
    for (const NamedColor& n : Names) {
        if (text.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
            color = n.value;
            return true;
        }
    }
    int value = 0;
    // A name match always wins, so "clRed" is read as the name and never tried as a number.
    if (!TryStrToInt(text, value)) return false;
    color = value;
    return true;
}

TColor StringToColor(const QString& text)
{
    TColor color = 0;
    if (TryStringToColor(text, color)) return color;
    return StrToInt(text);  // throws the conversion error with its message
}

QString ColorToString(TColor color)
{
    for (const NamedColor& n : Names) {
        if (n.value == color) return QLatin1String(n.name);
    }
    // The cast to quint32 keeps negative values to eight digits: -1 gives "$FFFFFFFF".
    return QLatin1Char('$') + QString::number(quint32(color), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

QColor ColorToQColor(TColor color)
{
    if (quint32(color) >> 24 != 0) return QColor();
    // The low byte is red: clSkyBlue 0xF0CAA6 gives red 0xA6, green 0xCA and blue 0xF0.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor QColorToColor(const QColor& color)
{
    if (!color.isValid()) return clNone;
    // Alpha is dropped and the high byte stays zero, so the result never equals clNone or
    // clDefault.
    return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}

QColor colorFromText(const QString& text)
{
    TColor color = 0;
    if (!TryStringToColor(text, color)) return QColor();
    return ColorToQColor(color);
}

QString colorToText(const QColor& color)
{
    return ColorToString(QColorToColor(color));
}

} // namespace plat
