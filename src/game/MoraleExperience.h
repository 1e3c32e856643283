#pragma once
// The morale check of a creature and the experience arithmetic shared by the
// combat and experience dialogs, free of widgets.
#include <QString>
#include <optional>

namespace morale {

// The morale after the modifier, kept within 0 to 100.
int withModifier(int base, int modifier);
// The check succeeds when the d100 throw is at most the morale.
inline bool succeeds(int morale, int d100) { return d100 <= morale; }
inline QString resultText(bool success) { return success ? QStringLiteral("SUCCESS") : QStringLiteral("FAILED"); }
// "Morale for creature '<name>' is <morale>%. The check was <throw>%. Check is <result>."
QString report(const QString& name, const QString& morale, int d100, const QString& result);

} // namespace morale

namespace experience {

enum class Operation { Add, Subtract, Multiply, Divide, Percentage };

// base + modifier, base - modifier, base x modifier, round(base / modifier)
// and round(base x modifier / 100), rounding halves to the even neighbour.
// None (with the reason) for a division by 0 or a result that does not fit
// a whole number.
std::optional<int> apply(Operation op, int base, int modifier, QString* why = nullptr);
// "Cannot divide by 0: the modifier must not be 0."
QString divideByZeroMessage();
// "The result is too large."
QString tooLargeMessage();

} // namespace experience
