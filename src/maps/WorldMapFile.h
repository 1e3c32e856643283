#pragma once
// The world map file Worlds/<world>/<world>.001: line 1 the column count C,
// line 2 the row count R, line 3 the distance per hexagon, line 4 the
// calendar name, then C x R cells of 11 lines each, row by row from row 0
// and column 0 first within a row. Lines after the last cell are ignored;
// nothing in the program writes the file (the sample generator does).
#include "maps/MapCells.h"
#include "maps/MapFileLines.h"

#include <QString>
#include <QStringList>

#include <functional>

// One hexagon of a world map. Tiles are relative to "Tilesets - Worlds";
// orientations: 0 as drawn, 1 mirrored, 2 flipped, 3 both.
struct Hexagon : MapCellLayers {
    QString TerrainName;
    QString MapLink;     // empty, "0<world>" or "1<location>"
    QString LinkTarget;  // terrain name of the cell where the link arrives
    // Run-time only: the groups standing here, each name followed by "?".
    QString Groups;
};

struct WorldMapData : MapGrid<Hexagon> {
    QString HexagonDistance;  // kept as text: converted where it is used
    QString CalendarName;
};

namespace worldmapfile {

constexpr int HeaderLines = 4;
constexpr int CellLines = 11;

inline constexpr char Folder[] = "Worlds";
using Files = maps::MapFiles<Folder>;

// The line (from 1) where the cell of column c and row r begins.
qint64 cellLine(int columns, int column, int row);

using ReadResult = maps::MapReadResult;

// Reads a map file into `map`. perCell runs after each cell (column, row),
// in file order. On failure `map` holds what was read so far. Equal texts
// share one copy in memory, so a big map of few tiles stays small.
ReadResult read(const QString& path, const QString& label, WorldMapData& map,
                const std::function<void(int column, int row)>& perCell = {});
// The same from text already in memory.
ReadResult readText(QString text, const QString& label, WorldMapData& map,
                    const std::function<void(int column, int row)>& perCell = {});

// The file's lines for a map (the sample generator, tests, benchmarks).
QStringList format(const WorldMapData& map);

} // namespace worldmapfile
