#pragma once
// Number conversion with the program's contracts.
//  - Whole numbers: optional leading blanks, a sign, decimal digits or
//    hexadecimal after '$' or "0x"; nothing after the digits; the empty text
//    fails. Decimal texts must lie in the signed range of the result (32 or
//    64 bits); hexadecimal texts may also spell the bit pattern of a negative
//    number ("$FFFFFFFF" is -1). A text out of range fails, however long: no
//    value wraps around.
//  - Reals typed by the user: the user's decimal separator, optional
//    exponent, blanks around allowed; the empty text fails.
//  - Reals read from data files accept both '.' and ',' so that a folder moved
//    between locales still loads.
//  - Output: reals with up to 15 significant digits and the user's decimal
//    separator; rounding sends halves to the even neighbour.
// A conversion without a fallback throws EConvertError with the message
// "'<text>' is not a valid integer value" (or "floating point value").
#include <QString>

namespace plat {

// The user's decimal separator (from the system locale unless set).
QChar decimalSeparator();
void setDecimalSeparator(QChar c);

bool TryStrToInt(const QString& text, int& value);
int StrToInt(const QString& text);  // throws EConvertError
int StrToIntDef(const QString& text, int fallback);
bool TryStrToInt64(const QString& text, qint64& value);

bool TryStrToFloat(const QString& text, double& value);  // user's separator
double StrToFloat(const QString& text);                  // throws EConvertError
// Data-file reals: '.' or ',' as the separator.
bool TryReadReal(const QString& text, double& value);

QString IntToStr(qint64 value);
// Up to 15 significant digits, no trailing zeros, the user's separator.
QString FloatToStr(double value);

// Rounds halves to the even neighbour. A NaN or a value outside the 32-bit
// range throws EConvertError instead of giving an undefined result.
int RoundHalfEven(double value);
} // namespace plat
