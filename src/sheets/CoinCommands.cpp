/*
 * Builds the prompt of a coin command and applies a typed amount to a source count and, for
 * transfers, to a target count, without touching any widget. The result starts as a copy of both
 * counts, so when the error text is set the counts come back unchanged. Only the changed count is
 * written back on success: Set and Add change the source, and Transfer changes both counts.
 */
#include "sheets/CoinCommands.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <limits>

namespace coins {

CoinPrompt coinPrompt(CoinCommand command, bool fromCarried, const QString& coin)
{
    // The coin's name is written in lower case in every prompt.
    const QString name = coin.toLower();
    switch (command) {
    case CoinCommand::Set:
        return {QStringLiteral("NEW CURRENCY AMOUNT"), QStringLiteral("Insert the new amount for ") + name + QLatin1Char('.')};
    case CoinCommand::Add:
        return {QStringLiteral("ADD CURRENCY AMOUNT"), QStringLiteral("Insert add amount for  ") + name + QLatin1Char('.')};
    case CoinCommand::Transfer:
        return {fromCarried ? QStringLiteral("TRANSFER CURRENCY TO NOT CARRIED")
                            : QStringLiteral("TRANSFER CURRENCY TO CARRIED"),
                QStringLiteral("How many ") + name + QStringLiteral(" would you like to transfer?")};
    }
    // Reached only for a value outside the three commands; the title and text are then empty.
    return {};
}

CoinResult applyCoinCommand(CoinCommand command, int source, int target, const QString& typed, const QString& coin)
{
    CoinResult r;
    r.source = source;
    r.target = target;
    int n = 0;
    // Text that does not parse as a whole number is refused before any command runs.
    if (!plat::TryStrToInt(typed, n)) {
        r.error = QStringLiteral("The specified quantity is invalid.");
        return r;
    }
    const QString tooLarge = QStringLiteral("The specified quantity is too large.");
    const QString aboveZero = QStringLiteral("The specified quantity must be greater than zero.");
    // Sums are taken in 64 bits and compared with this limit, so they cannot wrap. For example,
    // 2147483000 plus 1000 gives 2147484000, which is above the limit, so the amount is refused as
    // too large.
    constexpr qint64 kMax = std::numeric_limits<int>::max();
    switch (command) {
    case CoinCommand::Set:
        if (n < 0) r.error = QStringLiteral("The specified quantity must be greater or equal to zero.");
        else r.source = n;
        break;
    case CoinCommand::Add: {
        // A negative count is taken as 0. For example, a source of 5 and a typed -8 give a sum of
        // -3, which is refused as more than the 5 coins available.
        const qint64 sum = qint64(std::max(0, source)) + n;
        if (sum < 0)
            r.error = QStringLiteral("The specified quantity is greater than the quantity available (%1 %2).")
                          .arg(std::max(0, source))
                          .arg(coin.toLower());
        else if (sum > kMax) r.error = tooLarge;
        else r.source = int(sum);
        break;
    }
    case CoinCommand::Transfer:
        if (n < 1) r.error = aboveZero;
        else if (source < n) r.error = QStringLiteral("The specified quantity is greater than the quantity available.");
        else if (qint64(target) + n > kMax) r.error = tooLarge;
        else {
            r.source = source - n;
            // For example, a source of 10, a target of 3 and a typed 4 give a source of 6 and a
            // target of 7. A negative target is taken as 0 here.
            r.target = std::max(0, target) + n;
        }
        break;
    }
    return r;
}

} // namespace coins
