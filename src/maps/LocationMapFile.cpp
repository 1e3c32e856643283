/*
 * Reads the location tileset layer files and the location map file, and formats map files. load
 * collects each set's layer entries into per-layer lists and fills a tile-to-colour hash per
 * layer, which previewColorText then consults for a square's tiles. read and readLines both go
 * through readFrom. readFrom checks the header counts, the distance and the file length before
 * sizing the grid, then fills each Square from its 16 lines. format writes the same layout back.
 */
#include "maps/LocationMapFile.h"
#include "platform/FileSystem.h"
#include "platform/LineIndex.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QHash>

// ---- Tilesets ----------------------------------------------------------------------

QVector<LocationLayerData> LocationTilesets::parseLayer(const QStringList& lines)
{
    QVector<LocationLayerData> out;
    // Entries take three lines each; a last group that is cut short gets an empty Name or
    // PreviewColor. For example, seven lines give three entries.
    for (int i = 0; i < lines.size(); i += 3) {
        LocationLayerData d;
        d.Tile = lines.at(i);
        if (i + 1 < lines.size()) d.Name = lines.at(i + 1);
        if (i + 2 < lines.size()) d.PreviewColor = lines.at(i + 2);
        out << d;
    }
    return out;
}

void LocationTilesets::load(const QString& appFolder, const QStringList& setNames)
{
    for (int layer = 0; layer < 4; ++layer) {
        // Both the list and the hash are cleared per layer, so a second load replaces the first
        // instead of adding to it.
        Layers[layer].clear();
        m_colours[layer].clear();
        const QString file = QStringLiteral("Layer%1.cfg").arg(layer + 1);
        for (const QString& set : setNames) {
            // Set names that plat::isSafeComponent rejects are skipped before any path is built.
            if (!plat::isSafeComponent(set)) continue;
            const QString path = plat::path(appFolder, QStringLiteral("Tilesets - Locations"), set, file);
            if (!plat::fileExists(path)) continue;
            const QVector<LocationLayerData> entries = parseLayer(plat::readLines(path));
            for (const LocationLayerData& d : entries) {
                Layers[layer] << d;
                // insert replaces an earlier entry of the same tile, so the last entry read across
                // all sets gives the colour.
                m_colours[layer].insert(d.Tile, d.PreviewColor);
            }
        }
    }
}

QString LocationTilesets::previewColorText(const Square& s) const
{
    QString colour;
    // Each later layer with a listed tile overwrites the colour, so layer 4 beats layer 1.
    for (int layer = 1; layer <= 4; ++layer) {
        const QString& tile = s.tile(layer);
        if (tile.isEmpty()) continue;
        const QString key = layer == 1 ? locationmapfile::previewKey(tile) : tile;
        const auto it = m_colours[layer - 1].constFind(key);
        if (it != m_colours[layer - 1].constEnd()) colour = *it;
    }
    return colour;
}

namespace locationmapfile {

namespace {

ReadResult readFrom(const plat::LineIndex& in, const QString& label, LocationMapData& map,
                    const std::function<void(int, int)>& perCell)
{
    maps::MapFileLines lines(in, label);
    ReadResult failure;
    int columns = 0;
    int rows = 0;
    if (!lines.counts(columns, rows, QStringLiteral("location"), failure)) return failure;
    double distance = 0;
    if (!plat::TryReadReal(in.text(2), distance))
        return lines.fail(3, QStringLiteral("'%1' is not a valid floating point value").arg(in.text(2)));
    // The cell count is multiplied in 64 bits so large column and row counts cannot overflow
    // before the length check.
    if (!lines.longEnough(qint64(columns) * rows, HeaderLines, CellLines, failure)) return failure;

    // The grid is resized only after the header checks, so a failure before this point leaves map
    // untouched.
    map.resize(columns, rows);
    map.SquareDistance = distance;
    int line = HeaderLines + 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            Square& s = map.at(c, r);
            // The read that follows takes the terrain name, the cell's ninth line, so
            // tilesAndOrientations moves line past the first eight.
            if (!lines.tilesAndOrientations(s, line, failure)) return failure;
            s.TerrainName = lines.text(line++);
            s.Object1Piece = lines.text(line++);
            s.Object1Placement = lines.text(line++);
            s.Object2Piece = lines.text(line++);
            s.Object2Placement = lines.text(line++);
            s.Population = lines.text(line++);
            s.MapLink = lines.text(line++);
            s.LinkTarget = lines.text(line++);
            // Member is never stored in the file and is reset on every read.
            s.Member.clear();
            if (perCell) perCell(c, r);
        }
    }
    ReadResult out;
    out.ok = true;
    return out;
}

} // namespace

QStringList tilesetNames(const QString& appFolder)
{
    return plat::listFolders(plat::path(appFolder, QStringLiteral("Tilesets - Locations")));
}

qint64 cellLine(int columns, int column, int row)
{
    // Example: 10 columns, column 2, row 1 gives 3 + 1 + 16 × 12 = 196.
    return HeaderLines + 1 + qint64(CellLines) * (qint64(row) * columns + column);
}

QString previewKey(const QString& tile1)
{
    const int cut = int(tile1.indexOf(QLatin1Char('_')));
    // "Grass_3.bmp" becomes "Grass_1.bmp", and a tile without "_" such as "Rock.bmp" becomes
    // "Rock.bmp_1.bmp". The cut is at the first "_" anywhere in the path, folders included.
    return (cut < 0 ? tile1 : tile1.left(cut)) + QStringLiteral("_1.bmp");
}

ReadResult read(const QString& path, const QString& label, LocationMapData& map,
                const std::function<void(int, int)>& perCell)
{
    const plat::LineIndex in = plat::LineIndex::read(path);
    return readFrom(in, label, map, perCell);
}

ReadResult readLines(const QStringList& lines, const QString& label, LocationMapData& map,
                     const std::function<void(int, int)>& perCell)
{
    return readFrom(plat::LineIndex::fromLines(lines), label, map, perCell);
}

QStringList format(const LocationMapData& map)
{
    QStringList out;
    out.reserve(HeaderLines + CellLines * map.Cells.size());
    // Writes the three header lines in the order readFrom expects them: columns, rows, distance.
    out << QString::number(map.Columns) << QString::number(map.Rows) << plat::FloatToStr(map.SquareDistance);
    for (int r = 0; r < map.Rows; ++r) {
        for (int c = 0; c < map.Columns; ++c) {
            const Square& s = map.at(c, r);
            out << s.Tile1 << s.Tile2 << s.Tile3 << s.Tile4;
            for (int layer = 1; layer <= 4; ++layer) out << QString::number(s.orientation(layer));
            out << s.TerrainName << s.Object1Piece << s.Object1Placement << s.Object2Piece << s.Object2Placement
                << s.Population << s.MapLink << s.LinkTarget;
        }
    }
    return out;
}

} // namespace locationmapfile
