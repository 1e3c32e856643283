/*
 * Reads and formats the lines of the world map file. read and readText each build a line index and
 * share readFrom. readFrom checks the counts and the length, then resizes the map and fills each
 * hexagon in file order, calling perCell after each one. format writes the same layout from a map.
 */
#include "maps/WorldMapFile.h"
#include "platform/LineIndex.h"
#include "platform/Paths.h"

namespace worldmapfile {

qint64 cellLine(int columns, int column, int row)
{
    // Lines count from 1; for example, with 10 columns the cell at column 2, row 1 begins at 4 + 1
    // + 11 x 12 = 137.
    return HeaderLines + 1 + qint64(CellLines) * (qint64(row) * columns + column);
}

namespace {

ReadResult readFrom(const plat::LineIndex& in, const QString& label, WorldMapData& map,
                    const std::function<void(int, int)>& perCell)
{
    maps::MapFileLines lines(in, label);
    ReadResult failure;
    int columns = 0;
    int rows = 0;
    if (!lines.counts(columns, rows, QStringLiteral("world"), failure)) return failure;
    const QString distance = in.text(2);
    const QString calendar = in.text(3);
    // The full length is checked before the resize, so during the cell loop only the tile and
    // orientation lines can fail.
    if (!lines.longEnough(qint64(columns) * rows, HeaderLines, CellLines, failure)) return failure;

    map.resize(columns, rows);
    map.HexagonDistance = distance;
    map.CalendarName = calendar;
    int line = HeaderLines + 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            Hexagon& h = map.at(c, r);
            // Consumes the 8 tile and orientation lines, leaving the 3 text lines that complete
            // the 11-line cell.
            if (!lines.tilesAndOrientations(h, line, failure)) return failure;
            h.TerrainName = lines.text(line++);
            h.MapLink = lines.text(line++);
            h.LinkTarget = lines.text(line++);
            // Groups is run-time only and not stored in the file, so each read clears it.
            h.Groups.clear();
            if (perCell) perCell(c, r);
        }
    }
    ReadResult out;
    out.ok = true;
    return out;
}

} // namespace

ReadResult read(const QString& path, const QString& label, WorldMapData& map,
                const std::function<void(int, int)>& perCell)
{
    const plat::LineIndex in = plat::LineIndex::read(path);
    return readFrom(in, label, map, perCell);
}

ReadResult readText(QString text, const QString& label, WorldMapData& map,
                    const std::function<void(int, int)>& perCell)
{
    const plat::LineIndex in = plat::LineIndex::decode(text.toUtf8());
    return readFrom(in, label, map, perCell);
}

QStringList format(const WorldMapData& map)
{
    QStringList out;
    out.reserve(HeaderLines + CellLines * map.Cells.size());
    out << QString::number(map.Columns) << QString::number(map.Rows) << map.HexagonDistance << map.CalendarName;
    for (int r = 0; r < map.Rows; ++r) {
        for (int c = 0; c < map.Columns; ++c) {
            const Hexagon& h = map.at(c, r);
            out << h.Tile1 << h.Tile2 << h.Tile3 << h.Tile4;
            // Orientations are written as numbers in layer order 1 to 4, after the four tiles.
            for (int layer = 1; layer <= 4; ++layer) out << QString::number(h.orientation(layer));
            out << h.TerrainName << h.MapLink << h.LinkTarget;
        }
    }
    return out;
}

} // namespace worldmapfile
