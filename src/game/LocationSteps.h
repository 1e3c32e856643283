#pragma once
// One step of a group member on a location map: a square north, east, south
// or west, refused at the map's edges with the message of its direction.
#include "game/GameRecords.h"

#include <QString>

namespace locsteps {

struct Step {
    bool ok = false;
    int x = 0;  // the new square when ok
    int y = 0;
    QString message;  // the refusal, titled "ERROR"
};

// direction: 'N', 'E', 'S' or 'W'; the member's LocationColumns and
// LocationRows give the map's size.
Step step(const GroupMember& m, QChar direction);

} // namespace locsteps
