#pragma once
// Colours as the data files write them: a colour name ("clGreen", letter case
// ignored) or a number in the blue-green-red byte order, decimal or
// hexadecimal after '$' or "0x" ("$00FF0000" is blue, "255" is red).
//
//   plat::TColor c;
//   if (plat::TryStringToColor(entry.PreviewColor, c)) painter.fillRect(r, plat::ColorToQColor(c));
//   plat::ColorToString(plat::clGreen) == "clGreen";
//   plat::ColorToString(0x00123456) == "$00123456";
#include <QColor>
#include <QString>

namespace plat {

// A colour value: $00BBGGRR for an ordinary colour.
using TColor = qint32;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
// No colour, and the control's own colour: neither is a colour to paint with.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// A colour name or a whole number (Numbers.h rules). False for anything else.
bool TryStringToColor(const QString& text, TColor& color);
// The same; a text that is neither throws EConvertError
// ("'<text>' is not a valid integer value").
TColor StringToColor(const QString& text);
// The colour's name when it has one, else "$" and eight upper-case hex digits.
QString ColorToString(TColor color);

// The colour to paint with. clNone, clDefault and other values with a high
// byte set (colours of the desktop scheme) give an invalid QColor.
QColor ColorToQColor(TColor color);
// The value of a QColor (its red, green and blue; alpha is ignored).
TColor QColorToColor(const QColor& color);

// Text straight to a QColor and back (invalid QColor for a text that is not a
// colour; an invalid QColor gives "clNone").
QColor colorFromText(const QString& text);
QString colorToText(const QColor& color);

} // namespace plat
