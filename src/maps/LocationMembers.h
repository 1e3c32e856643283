#pragma once
// Group members on a location map. A square holds at most one member, marked
// "<group>?<member>" in Square.Member; the member's record names the location
// and its square (GroupMember.LocationName, X, Y).
#include "game/CurrentGame.h"
#include "maps/LocationMapFile.h"

#include <QString>
#include <utility>

namespace locmembers {

QString mark(const QString& group, const QString& member);
// Group and member name of a mark, split at its first "?".
std::pair<QString, QString> splitMark(const QString& mark);
// A mark with one whole entry replaced (letter case counts): `from` is the
// group entry "<group>?" (the mark up to and with its first "?") or the
// whole mark, and `to` takes its place; an empty `to` for the whole mark
// clears it. Any other `from` leaves the mark as it is, so a name is never
// replaced inside a longer one.
QString replaceEntry(const QString& mark, const QString& from, const QString& to);

// The loaded group and member a mark names (the first of each name); null when none.
const GroupMember* findMarked(const CurrentGame& game, const QString& mark);

// Marks every loaded member whose record names this location on its square.
// Members whose square lies off the map, or on a square another member holds,
// are not marked; a message for each is added to `skipped`.
void markLoadedMembers(const CurrentGame& game, LocationMapData& map, const QString& location,
                       QStringList& skipped);

// Puts a group's member on square (column, row), 0-based, with a token. A
// member already on this location leaves its old square. False (nothing
// changed) when the group or member is not loaded or the square is taken.
bool placeMember(CurrentGame& game, LocationMapData& map, const QString& location, const QString& group,
                 const QString& member, const QString& token, int column, int row);

// Takes the member off square (column, row): every loaded member of the mark
// loses its location.
void takeOff(CurrentGame& game, LocationMapData& map, int column, int row);

// After the group window stored a member's new square: moves its mark from
// (oldColumn, oldRow), sets its terrain and adds the distance per square to
// the round's distance. A square off the map or held by another member
// refuses the step: the member goes back to its old square and `refusal`
// says why.
bool moveMark(CurrentGame& game, LocationMapData& map, int groupIndex, int memberIndex, int oldColumn, int oldRow,
              QString& refusal);

} // namespace locmembers
