#pragma once
// The coin commands both character sheets offer on a coin count, free of
// widgets: set the count, add to it (a negative amount spends coins) or move
// coins to the same kind on the other side (carried or not carried).
#include <QString>

namespace coins {

enum class CoinCommand { Set, Add, Transfer };

struct CoinPrompt {
    QString title;
    QString text;
};
// The prompt of a command on one side; coin is the coin's name as the source
// side's button shows it (it is written in lower case).
CoinPrompt coinPrompt(CoinCommand command, bool fromCarried, const QString& coin);

struct CoinResult {
    QString error;  // the ERROR message; empty when the command applies
    int source = 0;
    int target = 0;  // the same kind on the other side (transfers only)
};
// The counts after a command with the typed amount. Set takes 0 or more;
// Add takes any amount whose sum is 0 or more (a sum below 0 is refused
// naming the coins available); Transfer takes 1 or more, at most the source
// count. A result beyond the whole-number range is refused.
CoinResult applyCoinCommand(CoinCommand command, int source, int target, const QString& typed, const QString& coin);

} // namespace coins
