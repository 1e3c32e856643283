#pragma once
// The play values the character sheets show: those of the loaded members of
// the current game that are the character of a given name.
#include "game/CurrentGame.h"
#include "sheets/PlayValues.h"

namespace memberplay {

// Every member of kind "Character" named exactly `name` (letter case
// counts), in group and member order.
QVector<sheets::PlayValues> playValuesOf(const QVector<Group>& groups, const QString& name);
// A source that looks into the game each time a sheet asks; the game must
// outlive the sheets it is given to.
sheets::PlayValuesSource playValuesSource(const CurrentGame& game);

} // namespace memberplay
