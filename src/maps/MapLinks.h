#pragma once
// Map links: a cell of a world or location map may lead to another map,
// "0<world>" or "1<location>", arriving at the first cell (row by row, column
// inner) of that map whose terrain name equals the link's target exactly.
#include <QString>

namespace maplinks {

enum class Kind { None, World, Location };

struct Link {
    Kind kind = Kind::None;
    QString mapName;
};
// A link text's kind digit and map name; Kind::None for an empty or unknown text.
Link parse(const QString& mapLink);

struct Arrival {
    bool ok = false;     // the linked map was read
    bool found = false;  // a cell bears the target
    QString error;       // why the map could not be read
    int column = -1;     // 0-based
    int row = -1;
    int columns = 0;     // the linked map's size
    int rows = 0;
    QString calendarName;  // worlds only
};

// Reads the linked map (its name must be one path component) and finds the
// arrival cell of `target`.
Arrival findWorldArrival(const QString& appFolder, const QString& world, const QString& target);
Arrival findLocationArrival(const QString& appFolder, const QString& location, const QString& target);

} // namespace maplinks
