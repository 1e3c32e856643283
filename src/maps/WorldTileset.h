#pragma once
// The world tilesets: every sub-folder of "Tilesets - Worlds" holds up to
// four layer files Layer1.cfg to Layer4.cfg, entries of 7 lines until the end
// of the file (tile path relative to "Tilesets - Worlds", tile name, preview
// colour, movement modifier %, visibility modifier in hexagons, encounter
// chance by day %, by night %). All tilesets are read together, in the
// alphabetical order of their folders; the values stay text and are
// converted where they are used.
//
// Tile matching: a cell's layer 1 tile "<base>_<n>.bmp" finds the entry of
// "<base>_1.bmp" (the key is the path up to its first underscore, then
// "_1.bmp"); layers 2 to 4 find the entry of their exact path. Letter case
// counts, and the first entry of the layer that matches wins.
#include "maps/WorldMapFile.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

struct LayerData {
    QString Tile;
    QString Name;
    QString PreviewColor;
    QString TerrainModifier;
    QString VisibilityModifier;
    QString EncounterChanceDay;
    QString EncounterChanceNight;
    bool operator==(const LayerData&) const = default;
};

class WorldTilesets {
public:
    static constexpr int EntryLines = 7;

    // The entries of every tileset's Layer<n>.cfg (n = 1..4), tilesets in
    // order, entries in file order (WorldLayerData1 to WorldLayerData4).
    const QVector<LayerData>& layer(int n) const { return m_layers[n - 1]; }

    // The largest size of a value at positions 4 to 7: the sums of four
    // layers and the weather's modifiers stay far inside the whole numbers.
    static constexpr int ValueLimit = 1000000;

    void clear();
    // Appends the entries of one layer file. An empty line at positions 4 to
    // 7 reads as "0"; a last entry cut short keeps its unread fields empty.
    void addLayerFile(int n, const QStringList& lines);
    // Reads Layer1.cfg to Layer4.cfg of every set (sub-folder names of
    // "Tilesets - Worlds", in order) that has them. Returns the refusal of
    // the first file that checkLayerFile refuses (its entries are read all
    // the same); empty when every file is sound. A refused layer file of
    // the start-up copy (below) whose source holds the fault too is refused
    // naming the source, the file whose mending lasts.
    QString load(const QString& appFolder, const QStringList& setNames);
    // Why a layer file cannot serve, naming `label` and the line; empty when
    // it can. Positions 4 to 7 of every entry hold whole numbers within
    // ValueLimit or nothing (read as 0); an entry with a tile that the file
    // cuts short before its numbers is refused at the first line it lacks.
    static QString checkLayerFile(const QStringList& lines, const QString& label);

    // The key a cell's tile path is compared with on layer n.
    static QString matchKey(int n, const QString& tile);
    // The first entry of layer n matching the tile; null for none (or an empty tile).
    const LayerData* match(int n, const QString& tile) const;
    // The last entry matching it: the map preview takes a tile's colour from
    // its last entry, where every other use takes the first.
    const LayerData* lastMatch(int n, const QString& tile) const;

private:
    void index(int n, int from);

    std::array<QVector<LayerData>, 4> m_layers;
    // key -> (first, last) entry index, per layer
    std::array<QHash<QString, QPair<int, int>>, 4> m_index;
};

// The sub-folders of "Tilesets - Worlds" in alphabetical order.
QStringList worldTilesetNames(const QString& appFolder);

// Every start of the program writes each layer file of the older world
// tileset as a copy of the same-named file of the current one, line for line
// (only the set's name in the tile paths changes). What is mended in such a
// copy is lost at the next start.
inline const QString kCurrentWorldTileset = QStringLiteral("Tavorin 2.x");
inline const QString kOlderWorldTileset = QStringLiteral("Tavorin 1.x - Vessick");

namespace worldtiles {

// The matching entries of a hexagon's four layers (null where none).
std::array<const LayerData*, 4> entriesOf(const WorldTilesets& sets, const Hexagon& h);

enum class Field { TerrainModifier, VisibilityModifier, EncounterChanceDay, EncounterChanceNight };
const QString& fieldOf(const LayerData& d, Field f);
// The sum of a field over the four layers' matching entries, each converted
// as a whole number (throws plat::EConvertError for one that is not).
int layerSum(const WorldTilesets& sets, const Hexagon& h, Field f);

// The topmost layer's last matching entry's preview colour text; empty when
// no layer matches.
QString previewColorText(const WorldTilesets& sets, const Hexagon& h);

// The status texts of a hexagon: barStatus02, and the three totals of
// barStatus01 panels 2 to 4. Throws like layerSum.
struct StatusTexts {
    QString details;
    QString terrain;
    QString visibility;
    QString encounters;
};
StatusTexts statusTexts(const WorldTilesets& sets, const Hexagon& h);

} // namespace worldtiles
