#pragma once
// How fast a group crosses a hexagon and how far it sees. A movement rate is
// a distance per eight hours of travel: crossing a hexagon of distance D at
// rate r takes minutesPerHour x 8 x D / r minutes. Terrain modifiers (the
// layer sum of the tilesets) and weather modifiers (the weather options
// file) are percentages; visibility modifiers are hexagons. Rounding sends
// halves to the even neighbour. The weather's modifiers come from its
// options file (game/Weather.h); without the file there are none.
#include "game/GameRecords.h"
#include "game/Weather.h"
#include "maps/LocationGeometry.h"

#include <QString>

#include <optional>

namespace movement {

// The medium percentage of a group: the terrain part plus the weather's
// modifier of every medium the group travels on; underground the whole
// percentage is 0 when the weather options exist (without them the
// underground flag changes nothing).
int mediumPercentage(int terrainPart, const Group& g, const std::optional<weather::Options>& weather);

// "h:mm" from minutes: hours, a colon and two-digit minutes.
QString formatMovementTime(int minutes, int minutesPerHour);

struct GroupTimeInput {
    // The layer sum of terrain modifiers of the group's hexagon (used only
    // when terrainAffects is set).
    int terrainSum = 0;
    bool terrainAffects = true;
    std::optional<weather::Options> weather;
    // Whether Data/<system>/Equipment/Transport/<Group.Transport>.equ exists.
    bool transportExists = false;
    int minutesPerHour = 60;
    int distance = 0;  // distance per hexagon
};

struct GroupTime {
    int baseRate = 0;       // b
    double rate = 0;        // r, at least 0
    // The movement rate the group gets when it has no forced rate (and its
    // window is open): round(r). None when the base rate is 0 or a forced
    // rate is set.
    std::optional<int> movementRate;
    int minutes = 0;
    QString text;  // Group.EstimatedMovementTime
};

// The estimated time for group g to cross one hexagon. A rate above 0 that
// rounds to 0 moves nothing ("0:00"); a time that would round to 0 minutes
// at a rate above 0 is one minute. A transport of capacity 0 is taken as
// carrying its load without slowing down.
GroupTime groupMovementTime(const Group& g, const GroupTimeInput& in);

// A member's movement rate on its group's hexagon: round(r + r x p / 100),
// at least 0, p the medium percentage (terrain part only when terrainAffects
// and the group is placed).
int memberMovement(int memberRate, int percentage);

// The options of a weather kind; none when its file is missing or the kind
// cannot be a file name.
std::optional<weather::Options> loadWeatherOptions(const QString& appFolder, const QString& kind);

// The name of a terrain's n-th description or location image: "Forest_03",
// "Forest_12"; numbered as on the location map.
using locgeo::numberedName;

} // namespace movement
