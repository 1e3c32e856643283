#include "maps/LocationMapFile.h"
#include "platform/FileSystem.h"
#include "platform/LineIndex.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QHash>

#include <limits>

const QString& Square::tile(int layer) const
{
    switch (layer) {
    case 1: return Tile1;
    case 2: return Tile2;
    case 3: return Tile3;
    default: return Tile4;
    }
}

int Square::orientation(int layer) const
{
    switch (layer) {
    case 1: return Orientation1;
    case 2: return Orientation2;
    case 3: return Orientation3;
    default: return Orientation4;
    }
}

void Square::setTile(int layer, const QString& path)
{
    (layer == 1 ? Tile1 : layer == 2 ? Tile2 : layer == 3 ? Tile3 : Tile4) = path;
}

void Square::setOrientation(int layer, int value)
{
    (layer == 1 ? Orientation1 : layer == 2 ? Orientation2 : layer == 3 ? Orientation3 : Orientation4) = value;
}

void LocationMapData::resize(int columns, int rows)
{
    Columns = columns;
    Rows = rows;
    Cells.clear();
    Cells.resize(qsizetype(columns) * rows);
}

// ---- Tilesets ----------------------------------------------------------------------

QVector<LocationLayerData> LocationTilesets::parseLayer(const QStringList& lines)
{
    QVector<LocationLayerData> out;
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
        Layers[layer].clear();
        m_colours[layer].clear();
        const QString file = QStringLiteral("Layer%1.cfg").arg(layer + 1);
        for (const QString& set : setNames) {
            if (!plat::isSafeComponent(set)) continue;
            const QString path = plat::path(appFolder, QStringLiteral("Tilesets - Locations"), set, file);
            if (!plat::fileExists(path)) continue;
            const QVector<LocationLayerData> entries = parseLayer(plat::readLines(path));
            for (const LocationLayerData& d : entries) {
                Layers[layer] << d;
                m_colours[layer].insert(d.Tile, d.PreviewColor);
            }
        }
    }
}

QString LocationTilesets::previewColorText(const Square& s) const
{
    QString colour;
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

QString locationFile(const QString& appFolder, const QString& location, const QString& ext)
{
    return plat::path(appFolder, QStringLiteral("Locations"), location, location + ext);
}

ReadResult readFrom(const plat::LineIndex& in, const QString& label, LocationMapData& map,
                    const std::function<void(int, int)>& perCell)
{
    ReadResult out;
    auto fail = [&](int line, const QString& why) {
        out.line = line;
        out.error = QStringLiteral("%1 (%2, line %3).").arg(why, label).arg(line);
        return out;
    };
    auto number = [&](int line, int& value) {
        const QByteArrayView v = in.bytes(line - 1);
        if (v.size() == 1 && v[0] >= '0' && v[0] <= '9') {
            value = v[0] - '0';
            return true;
        }
        return plat::TryStrToInt(in.text(line - 1), value);
    };
    auto notNumber = [&](int line) {
        return QStringLiteral("'%1' is not a valid integer value").arg(in.text(line - 1));
    };
    // Equal texts share one string, so a big map of few tiles stays small.
    QHash<QByteArray, QString> strings;
    auto text = [&](int line) -> QString {
        const QByteArrayView v = in.bytes(line - 1);
        if (v.isEmpty()) return QString();
        const QByteArray key = QByteArray::fromRawData(v.data(), v.size());
        auto it = strings.constFind(key);
        if (it != strings.constEnd()) return *it;
        const QString s = in.text(line - 1);
        strings.insert(QByteArray(v.data(), v.size()), s);
        return s;
    };

    int columns = 0;
    int rows = 0;
    if (!number(1, columns)) return fail(1, notNumber(1));
    if (!number(2, rows)) return fail(2, notNumber(2));
    if (columns < 1) return fail(1, QStringLiteral("A location map needs at least one column"));
    if (rows < 1) return fail(2, QStringLiteral("A location map needs at least one row"));
    double distance = 0;
    if (!plat::TryReadReal(in.text(2), distance))
        return fail(3, QStringLiteral("'%1' is not a valid floating point value").arg(in.text(2)));

    // A file too short for its cells fails at the first orientation line it
    // lacks (a missing line reads as empty) before any memory is taken.
    const qint64 cells = qint64(columns) * rows;
    const qint64 available = in.count();
    if (HeaderLines + CellLines * (cells - 1) + 8 > available) {
        const qint64 missing = available + 1;
        const qint64 offset = qMax<qint64>(0, missing - HeaderLines - 1);
        const qint64 cell = offset / CellLines;
        const qint64 pos = offset % CellLines;
        const qint64 start = HeaderLines + 1 + CellLines * cell;
        const qint64 line = pos < 4 ? start + 4 : pos < 8 ? missing : start + CellLines + 4;
        return fail(int(qMin<qint64>(line, std::numeric_limits<int>::max())),
                    QStringLiteral("'' is not a valid integer value"));
    }

    map.resize(columns, rows);
    map.SquareDistance = distance;
    int line = HeaderLines + 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            Square& s = map.at(c, r);
            for (int layer = 1; layer <= 4; ++layer) s.setTile(layer, text(line++));
            for (int layer = 1; layer <= 4; ++layer, ++line) {
                int o = 0;
                if (!number(line, o)) return fail(line, notNumber(line));
                s.setOrientation(layer, o);
            }
            s.TerrainName = text(line++);
            s.Object1Piece = text(line++);
            s.Object1Placement = text(line++);
            s.Object2Piece = text(line++);
            s.Object2Placement = text(line++);
            s.Population = text(line++);
            s.MapLink = text(line++);
            s.LinkTarget = text(line++);
            s.Member.clear();
            if (perCell) perCell(c, r);
        }
    }
    out.ok = true;
    return out;
}

} // namespace

QString mapPath(const QString& appFolder, const QString& location)
{
    return locationFile(appFolder, location, QStringLiteral(".001"));
}

QString descriptionPath(const QString& appFolder, const QString& location)
{
    return locationFile(appFolder, location, QStringLiteral(".002"));
}

QString picturePath(const QString& appFolder, const QString& location)
{
    return locationFile(appFolder, location, QStringLiteral(".jpg"));
}

QString mapLabel(const QString& location)
{
    return QStringLiteral("Locations\\") + location + QLatin1Char('\\') + location + QStringLiteral(".001");
}

QStringList tilesetNames(const QString& appFolder)
{
    return plat::listFolders(plat::path(appFolder, QStringLiteral("Tilesets - Locations")));
}

qint64 cellLine(int columns, int column, int row)
{
    return HeaderLines + 1 + qint64(CellLines) * (qint64(row) * columns + column);
}

QString previewKey(const QString& tile1)
{
    const int cut = int(tile1.indexOf(QLatin1Char('_')));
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
