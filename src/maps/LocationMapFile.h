#pragma once
// The location map file Locations/<location>/<location>.001 and the location
// tilesets (Tilesets - Locations/<set>/Layer1.cfg .. Layer4.cfg).
//
// Map file: line 1 the column count C, line 2 the row count R, line 3 the
// distance per square (a real number), then C x R cells of 16 lines each,
// row by row from row 0 and column 0 first within a row:
//   1-4  tile pictures of layers 1 to 4 (relative to "Tilesets - Locations")
//   5-8  orientation codes of layers 1 to 4
//   9    terrain name
//   10-11 object 1 piece and placed, 12-13 object 2 piece and placed
//   14   population entry, 15 map link, 16 link target
// Nothing in the program writes the file (the sample generator does).
#include "maps/MapCells.h"
#include "maps/MapFileLines.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

// One square of a location map. Tiles are relative to "Tilesets - Locations";
// orientations: 0 as stored, 1-3 turned 90/180/270 clockwise, 4-7 the same
// then mirrored.
struct Square : MapCellLayers {
    QString TerrainName;
    QString Object1Piece;  // relative to "Objects"; empty = none
    QString Object1Placement;   // first character: the layer after which the object is drawn
    QString Object2Piece;
    QString Object2Placement;
    QString Population;  // "<kind>#<group>\<name>?<token>"; empty = none
    QString MapLink;     // empty, "0<world>" or "1<location>"
    QString LinkTarget;  // terrain name of the cell where the link arrives
    // Run-time only: "<group>?<member>" of the member standing here; empty = none.
    QString Member;
};

struct LocationMapData : MapGrid<Square> {
    double SquareDistance = 0;
};

// One entry of a location tileset layer file: three lines.
struct LocationLayerData {
    QString Tile;          // tile path relative to "Tilesets - Locations"
    QString Name;          // tile name
    QString PreviewColor;  // colour name or number of the map preview
};

// The entries of every location tileset, one list per layer, in tileset
// order and then file order.
class LocationTilesets {
public:
    std::array<QVector<LocationLayerData>, 4> Layers;

    // Reads Layer<L>.cfg of each named set below "Tilesets - Locations"; a set
    // without a layer's file adds nothing to that layer.
    void load(const QString& appFolder, const QStringList& setNames);
    // Entries from the lines of one layer file.
    static QVector<LocationLayerData> parseLayer(const QStringList& lines);

    // The preview colour text of a square: the topmost layer with a listed
    // tile wins, and among entries of one tile the later one; empty = none.
    // Layer 1 is looked up under its variant 1 ("<tile>_1.bmp").
    QString previewColorText(const Square& s) const;

private:
    // Tile path -> the colour of its last entry, per layer.
    std::array<QHash<QString, QString>, 4> m_colours;
};

namespace locationmapfile {

constexpr int HeaderLines = 3;
constexpr int CellLines = 16;

inline constexpr char Folder[] = "Locations";
using Files = maps::MapFiles<Folder>;
// The sub-folders of "Tilesets - Locations", in listing order.
QStringList tilesetNames(const QString& appFolder);

// The line (from 1) where the cell of column c and row r begins.
qint64 cellLine(int columns, int column, int row);
// The layer 1 key of the preview: the tile path up to its first "_" and "_1.bmp".
QString previewKey(const QString& tile1);

using ReadResult = maps::MapReadResult;

// Reads a map file into `map`; Member starts empty. perCell runs after each
// cell (column, row) in file order. On failure `map` holds what was read.
ReadResult read(const QString& path, const QString& label, LocationMapData& map,
                const std::function<void(int column, int row)>& perCell = {});
ReadResult readLines(const QStringList& lines, const QString& label, LocationMapData& map,
                     const std::function<void(int column, int row)>& perCell = {});

// The file's lines for a map (the sample generator, tests, benchmarks).
QStringList format(const LocationMapData& map);

} // namespace locationmapfile
