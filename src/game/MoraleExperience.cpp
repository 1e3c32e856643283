/*
 * Computes the clamped morale, the morale report text and the five experience operations with
 * their failure messages. The sums are done in 64-bit or double arithmetic, so no int step
 * overflows before the range check.
 */
#include "game/MoraleExperience.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace morale {

int withModifier(int base, int modifier)
{
    // Base 95 with modifier 20 gives 100; base 10 with -30 gives 0.
    return int(std::clamp<qint64>(qint64(base) + modifier, 0, 100));
}

QString report(const QString& name, const QString& morale, int d100, const QString& result)
{
    return QStringLiteral("Morale for creature '%1' is %2%. The check was %3%. Check is %4.")
        .arg(name, morale, QString::number(d100), result);
}

} // namespace morale

namespace experience {

QString divideByZeroMessage() { return QStringLiteral("Cannot divide by 0: the modifier must not be 0."); }
QString tooLargeMessage() { return QStringLiteral("The result is too large."); }

std::optional<int> apply(Operation op, int base, int modifier, QString* why)
{
    double value = 0;
    switch (op) {
    case Operation::Add: value = double(qint64(base) + modifier); break;
    case Operation::Subtract: value = double(qint64(base) - modifier); break;
    case Operation::Multiply: value = double(base) * double(modifier); break;
    case Operation::Divide:
        if (modifier == 0) {
            if (why) *why = divideByZeroMessage();
            return std::nullopt;
        }
        value = double(base) / modifier;
        break;
    case Operation::Percentage: value = double(base) * double(modifier) / 100; break;
    }
    // The bounds lie half a unit past the int limits, so anything strictly inside rounds to a
    // valid int. For example, 2147483647 + 1 is refused, while 2147483647.4 rounds to 2147483647.
    if (!std::isfinite(value) || value <= -2147483648.5 || value >= 2147483647.5) {
        if (why) *why = tooLargeMessage();
        return std::nullopt;
    }
    // Divide 5 by 2 gives 2.5, rounded to 2; 7 by 2 gives 3.5, rounded to 4.
    return plat::RoundHalfEven(value);
}

} // namespace experience
