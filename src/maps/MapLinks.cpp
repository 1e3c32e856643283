/*
 * Parses map-link texts and, for a link's target, reads the linked world or location map and
 * searches it for the arrival cell. Both finders use one template, find. It checks the name, then
 * that the file exists, then the read result, and puts the first failure into Arrival.error.
 */
#include "maps/MapLinks.h"
#include "maps/LocationMapFile.h"
#include "maps/WorldMapFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace maplinks {

Link parse(const QString& mapLink)
{
    Link l;
    // A text needs the kind digit and at least one name character. For example, "0Ash" gives World
    // "Ash", while "" or "0" gives Kind::None.
    if (mapLink.size() < 2) return l;
    if (mapLink.at(0) == QLatin1Char('0')) l.kind = Kind::World;
    else if (mapLink.at(0) == QLatin1Char('1')) l.kind = Kind::Location;
    else return l;
    l.mapName = mapLink.mid(1);
    return l;
}

namespace {

template <class Map, class ReadFn>
Arrival find(const QString& name, const QString& path, const QString& label, const QString& target, ReadFn read)
{
    Arrival a;
    if (!plat::isSafeComponent(name)) {
        a.error = QStringLiteral("\"%1\" cannot be a map name.").arg(name);
        return a;
    }
    if (!plat::fileExists(path)) {
        a.error = QStringLiteral("The map file %1 was not found.").arg(label);
        return a;
    }
    Map map;
    const auto r = read(path, label, map);
    if (!r.ok) {
        a.error = r.error;
        return a;
    }
    // ok only says the map was read; found may stay false, leaving column and row at -1 while
    // columns and rows are filled.
    a.ok = true;
    a.columns = map.Columns;
    a.rows = map.Rows;
    // The loop conditions stop at the first match, so the earliest row, then the earliest column
    // in it, wins.
    for (int row = 0; row < map.Rows && !a.found; ++row)
        for (int c = 0; c < map.Columns && !a.found; ++c)
            if (map.at(c, row).TerrainName == target) {
                a.found = true;
                a.column = c;
                a.row = row;
            }
    // Chosen at compile time, so CalendarName is only used for WorldMapData and LocationMapData
    // needs no such member.
    if constexpr (std::is_same_v<Map, WorldMapData>) a.calendarName = map.CalendarName;
    return a;
}

} // namespace

Arrival findWorldArrival(const QString& appFolder, const QString& world, const QString& target)
{
    return find<WorldMapData>(world, worldmapfile::Files::mapPath(appFolder, world), worldmapfile::Files::mapLabel(world), target,
                              [](const QString& p, const QString& l, WorldMapData& m) {
                                  return worldmapfile::read(p, l, m);
                              });
}

Arrival findLocationArrival(const QString& appFolder, const QString& location, const QString& target)
{
    return find<LocationMapData>(location, locationmapfile::Files::mapPath(appFolder, location),
                                 locationmapfile::Files::mapLabel(location), target,
                                 [](const QString& p, const QString& l, LocationMapData& m) {
                                     return locationmapfile::read(p, l, m);
                                 });
}

} // namespace maplinks
