#pragma once
// The count and faces rule shared by the dice bag and the initiative dialog,
// free of widgets. Throws come from plat::RollDice / plat::RollDie
// (Random.h): the program's one generator.
#include <QString>

namespace dice {

// The value of a count or faces text; a text that is not a whole number
// (empty, letters, a lone minus sign) counts as 1, and `replaced` tells the
// caller to show "1" in its place.
int countOrOne(const QString& text, bool* replaced = nullptr);

} // namespace dice
