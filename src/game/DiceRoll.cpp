/*
 * Parses a count or faces text, falling back to 1 and flagging the replacement.
 */
#include "game/DiceRoll.h"
#include "platform/Numbers.h"

namespace dice {

int countOrOne(const QString& text, bool* replaced)
{
    int value = 0;
    const bool whole = plat::TryStrToInt(text, value);
    if (replaced) *replaced = !whole;
    return whole ? value : 1;
}

} // namespace dice
