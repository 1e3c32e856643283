/*
 * Reads the world tilesets into four lists of entries, one per layer, and answers which entry a
 * hexagon's tile on each layer refers to. load clears both stores. Then, for each layer, it reads
 * every set's file, checks it with checkLayerFile and appends it with addLayerFile, which indexes
 * the new entries by matchKey. match and lastMatch look up that index. The worldtiles functions
 * build a hexagon's sums, preview colour and status texts from those matches.
 */
#include "maps/WorldTileset.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <limits>

void WorldTilesets::clear()
{
    for (auto& l : m_layers) l.clear();
    for (auto& i : m_index) i.clear();
}

void WorldTilesets::addLayerFile(int n, const QStringList& lines)
{
    // from marks where this file's entries begin, so index adds only the new entries to the
    // first-and-last table.
    QVector<LayerData>& layer = m_layers[n - 1];
    const int from = int(layer.size());
    int position = 1;
    for (const QString& line : lines) {
        if (position == 1) {
            layer.append(LayerData());
            layer.last().Tile = line;
        } else {
            LayerData& d = layer.last();
            const QString value = position >= 4 && line.isEmpty() ? QStringLiteral("0") : line;
            switch (position) {
            case 2: d.Name = value; break;
            case 3: d.PreviewColor = value; break;
            case 4: d.TerrainModifier = value; break;
            case 5: d.VisibilityModifier = value; break;
            case 6: d.EncounterChanceDay = value; break;
            default: d.EncounterChanceNight = value; break;
            }
        }
        // Nine lines give two entries: the first is complete, and the second has only Tile and
        // Name set.
        position = position == EntryLines ? 1 : position + 1;
    }
    index(n, from);
}

QString WorldTilesets::load(const QString& appFolder, const QStringList& setNames)
{
    // Clearing first means a second load replaces the tilesets instead of adding to them.
    clear();
    QString refusal;
    for (int n = 1; n <= 4; ++n) {
        const QString layerFile = QStringLiteral("Layer%1.cfg").arg(n);
        const auto fileOf = [&](const QString& set) {
            return plat::path(appFolder, QStringLiteral("Tilesets - Worlds"), set, layerFile);
        };
        const auto labelOf = [&](const QString& set) {
            return QStringLiteral("Tilesets - Worlds\\%1\\%2").arg(set, layerFile);
        };
        for (const QString& set : setNames) {
            const QString file = fileOf(set);
            if (!plat::fileExists(file)) continue;
            const QStringList lines = plat::readLines(file);
            // Only the first refusal is kept; later files are read without being checked.
            if (refusal.isEmpty()) {
                refusal = checkLayerFile(lines, labelOf(set));
                // The start-up copy's fault came from its source: the
                // source is the file to mend.
                const QString source = fileOf(kCurrentWorldTileset);
                // The source is checked for the same layer file, and its message replaces the
                // copy's only when the source fails too.
                if (!refusal.isEmpty() && set.compare(kOlderWorldTileset, Qt::CaseInsensitive) == 0
                    && plat::fileExists(source)) {
                    const QString sourceRefusal =
                        checkLayerFile(plat::readLines(source), labelOf(kCurrentWorldTileset));
                    if (!sourceRefusal.isEmpty()) refusal = sourceRefusal;
                }
            }
            // A refused file is still appended, so its entries can still be matched.
            addLayerFile(n, lines);
        }
    }
    return refusal;
}

QString WorldTilesets::checkLayerFile(const QStringList& lines, const QString& label)
{
    const auto refuse = [&](const QString& why, qsizetype index) {
        return QStringLiteral("%1 (%2, line %3).").arg(why, label).arg(index + 1);
    };
    for (qsizetype start = 0; start < lines.size(); start += EntryLines) {
        // Only positions 4 to 7 of each entry are checked, because the tile, name and colour lines
        // hold text.
        for (qsizetype index = start + 3; index < start + EntryLines; ++index) {
            if (index >= lines.size()) {
                // An entry without a tile is never matched; one with a tile
                // would fail every use of its missing numbers.
                if (lines.at(start).isEmpty()) break;
                return refuse(QStringLiteral("'' is not a valid integer value"), index);
            }
            const QString& line = lines.at(index);
            if (line.isEmpty()) continue;
            int value = 0;
            if (!plat::TryStrToInt(line, value))
                return refuse(QStringLiteral("'%1' is not a valid integer value").arg(line), index);
            if (value < -ValueLimit || value > ValueLimit)
                return refuse(QStringLiteral("'%1' lies outside the values a tileset may give (%2 to %3)")
                                  .arg(line)
                                  .arg(-ValueLimit)
                                  .arg(ValueLimit),
                              index);
        }
    }
    return QString();
}

void WorldTilesets::index(int n, int from)
{
    auto& idx = m_index[n - 1];
    const QVector<LayerData>& layer = m_layers[n - 1];
    for (int i = from; i < layer.size(); ++i) {
        // Files are indexed in load order, so the pair's first index points to the earliest set's
        // entry, and the last index moves to each later one.
        auto it = idx.find(layer[i].Tile);
        if (it == idx.end()) idx.insert(layer[i].Tile, qMakePair(i, i));
        else it->second = i;
    }
}

QString WorldTilesets::matchKey(int n, const QString& tile)
{
    if (n != 1) return tile;
    const int underscore = tile.indexOf(QLatin1Char('_'));
    // On layer 1, "Grass_3.bmp" becomes "Grass_1.bmp"; a tile without an underscore becomes just
    // "_1.bmp".
    return (underscore < 0 ? QString() : tile.left(underscore)) + QStringLiteral("_1.bmp");
}

const LayerData* WorldTilesets::match(int n, const QString& tile) const
{
    if (tile.isEmpty()) return nullptr;
    const auto& idx = m_index[n - 1];
    auto it = idx.constFind(matchKey(n, tile));
    // The returned pointer addresses an element of m_layers, so it holds only until the layers are
    // cleared or appended to.
    return it == idx.constEnd() ? nullptr : &m_layers[n - 1][it->first];
}

const LayerData* WorldTilesets::lastMatch(int n, const QString& tile) const
{
    if (tile.isEmpty()) return nullptr;
    const auto& idx = m_index[n - 1];
    auto it = idx.constFind(matchKey(n, tile));
    return it == idx.constEnd() ? nullptr : &m_layers[n - 1][it->second];
}

QStringList worldTilesetNames(const QString& appFolder)
{
    return plat::listFolders(plat::path(appFolder, QStringLiteral("Tilesets - Worlds")));
}

namespace worldtiles {

std::array<const LayerData*, 4> entriesOf(const WorldTilesets& sets, const Hexagon& h)
{
    return {sets.match(1, h.Tile1), sets.match(2, h.Tile2), sets.match(3, h.Tile3), sets.match(4, h.Tile4)};
}

// Any Field not named in the first three cases falls to EncounterChanceNight.
const QString& fieldOf(const LayerData& d, Field f)
{
    switch (f) {
    case Field::TerrainModifier: return d.TerrainModifier;
    case Field::VisibilityModifier: return d.VisibilityModifier;
    case Field::EncounterChanceDay: return d.EncounterChanceDay;
    default: return d.EncounterChanceNight;
    }
}

int layerSum(const WorldTilesets& sets, const Hexagon& h, Field f)
{
    // Opening a map keeps each value within ValueLimit; summed in 64 bits so
    // that tilesets read without that check cannot overflow either.
    qint64 sum = 0;
    for (const LayerData* d : entriesOf(sets, h))
        if (d) sum += plat::StrToInt(fieldOf(*d, f));
    // The 64-bit sum is clamped to the int range before it is returned.
    return int(std::clamp<qint64>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString previewColorText(const WorldTilesets& sets, const Hexagon& h)
{
    // Searching from layer 4 downwards lets the highest layer with a match decide the colour.
    for (int n = 4; n >= 1; --n)
        if (const LayerData* d = sets.lastMatch(n, h.tile(n))) return d->PreviewColor;
    return QString();
}

StatusTexts statusTexts(const WorldTilesets& sets, const Hexagon& h)
{
    QString terrain = QStringLiteral("Terr. mod.: ");
    QString vis = QStringLiteral(" / Vis. mod.: ");
    QString enc = QStringLiteral(" / Enc.: ");
    // Summed in 64 bits: four layers of values at the edge of a whole number
    // still add up to a number that can be shown.
    qint64 terrainSum = 0, visSum = 0, daySum = 0, nightSum = 0;
    const auto entries = entriesOf(sets, h);
    for (int n = 1; n <= 4; ++n) {
        const LayerData* d = entries[n - 1];
        // A layer without a match adds nothing to the texts or to the totals.
        if (!d) continue;
        // Only the layer 1 label lacks a leading space, so matches on layers 1 and 3 show "L1:10%
        // L3:-5%".
        const QString layer = (n == 1 ? QStringLiteral("L") : QStringLiteral(" L")) + QString::number(n) + QLatin1Char(':');
        terrain += layer + d->TerrainModifier + QLatin1Char('%');
        vis += layer + d->VisibilityModifier;
        // Each encounter part reads like "L2: day 5% - night 10%".
        enc += layer + QStringLiteral(" day ") + d->EncounterChanceDay + QStringLiteral("% - night ")
               + d->EncounterChanceNight + QLatin1Char('%');
        terrainSum += plat::StrToInt(d->TerrainModifier);
        visSum += plat::StrToInt(d->VisibilityModifier);
        daySum += plat::StrToInt(d->EncounterChanceDay);
        nightSum += plat::StrToInt(d->EncounterChanceNight);
    }
    StatusTexts out;
    out.details = terrain + vis + enc;
    // The totals are printed as 64-bit numbers without clamping, unlike layerSum.
    out.terrain = QStringLiteral("Tot. terr. mod.: %1% \u00B1 weather.").arg(terrainSum);
    out.visibility = QStringLiteral("Tot. vis. mod.: %1 \u00B1 weather.").arg(visSum);
    out.encounters = QStringLiteral("Tot. random enc.: day %1% - night %2%").arg(daySum).arg(nightSum);
    return out;
}

} // namespace worldtiles
