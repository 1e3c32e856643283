#include "maps/WorldMapFile.h"
#include "platform/LineIndex.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <QHash>

#include <limits>

const QString& Hexagon::tile(int layer) const
{
    switch (layer) {
    case 1: return Tile1;
    case 2: return Tile2;
    case 3: return Tile3;
    default: return Tile4;
    }
}

int Hexagon::orientation(int layer) const
{
    switch (layer) {
    case 1: return Orientation1;
    case 2: return Orientation2;
    case 3: return Orientation3;
    default: return Orientation4;
    }
}

void Hexagon::setTile(int layer, const QString& path)
{
    (layer == 1 ? Tile1 : layer == 2 ? Tile2 : layer == 3 ? Tile3 : Tile4) = path;
}

void Hexagon::setOrientation(int layer, int value)
{
    (layer == 1 ? Orientation1 : layer == 2 ? Orientation2 : layer == 3 ? Orientation3 : Orientation4) = value;
}

void WorldMapData::resize(int columns, int rows)
{
    Columns = columns;
    Rows = rows;
    Cells.clear();
    Cells.resize(qsizetype(columns) * rows);
}

namespace worldmapfile {

namespace {

QString worldFile(const QString& appFolder, const QString& world, const QString& ext)
{
    return plat::path(appFolder, QStringLiteral("Worlds"), world, world + ext);
}

// Equal texts of a map share one string. Lines are looked up by their bytes,
// so a text seen before is found without decoding the line again.
class Interner {
public:
    explicit Interner(const plat::LineIndex& in) : m_in(in) {}
    QString get(int line)
    {
        const QByteArrayView v = m_in.bytes(line);
        if (v.isEmpty()) return QString();
        const QByteArray key = QByteArray::fromRawData(v.data(), v.size());
        auto it = m_strings.constFind(key);
        if (it != m_strings.constEnd()) return *it;
        const QString s = m_in.text(line);
        m_strings.insert(QByteArray(v.data(), v.size()), s);
        return s;
    }

private:
    const plat::LineIndex& m_in;
    QHash<QByteArray, QString> m_strings;
};

} // namespace

QString mapPath(const QString& appFolder, const QString& world)
{
    return worldFile(appFolder, world, QStringLiteral(".001"));
}

QString descriptionPath(const QString& appFolder, const QString& world)
{
    return worldFile(appFolder, world, QStringLiteral(".002"));
}

QString picturePath(const QString& appFolder, const QString& world)
{
    return worldFile(appFolder, world, QStringLiteral(".jpg"));
}

QString mapLabel(const QString& world)
{
    return QStringLiteral("Worlds\\") + world + QLatin1Char('\\') + world + QStringLiteral(".001");
}

qint64 cellLine(int columns, int column, int row)
{
    return HeaderLines + 1 + qint64(CellLines) * (qint64(row) * columns + column);
}

namespace {

ReadResult readFrom(const plat::LineIndex& in, const QString& label, WorldMapData& map,
                    const std::function<void(int, int)>& perCell)
{
    ReadResult out;
    auto fail = [&](int line, const QString& why) {
        out.line = line;
        out.error = QStringLiteral("%1 (%2, line %3).").arg(why, label).arg(line);
        return out;
    };
    // Line numbers count from 1; the index from 0.
    auto number = [&](int line, int& value) {
        const QByteArrayView v = in.bytes(line - 1);
        // The common case, one digit, without decoding the line.
        if (v.size() == 1 && v[0] >= '0' && v[0] <= '9') {
            value = v[0] - '0';
            return true;
        }
        return plat::TryStrToInt(in.text(line - 1), value);
    };
    auto notNumber = [&](int line) {
        return QStringLiteral("'%1' is not a valid integer value").arg(in.text(line - 1));
    };

    int columns = 0;
    int rows = 0;
    if (!number(1, columns)) return fail(1, notNumber(1));
    if (!number(2, rows)) return fail(2, notNumber(2));
    if (columns < 1) return fail(1, QStringLiteral("A world map needs at least one column"));
    if (rows < 1) return fail(2, QStringLiteral("A world map needs at least one row"));
    const QString distance = in.text(2);
    const QString calendar = in.text(3);

    // A file too short for its cells fails at the first orientation line it
    // lacks (a missing line reads as empty), before any memory is taken.
    const qint64 cells = qint64(columns) * rows;
    const qint64 available = in.count();
    const bool tooShort = cells > qMax<qint64>(0, available - HeaderLines) / CellLines + 1
                          || HeaderLines + CellLines * (cells - 1) + 8 > available;
    if (tooShort) {
        // The first line past the end, and the orientation line it falls on
        // or comes before.
        const qint64 missing = available + 1;
        const qint64 offset = qMax<qint64>(0, missing - HeaderLines - 1);
        const qint64 cell = offset / CellLines;
        const qint64 pos = missing <= HeaderLines ? 0 : offset % CellLines;
        const qint64 start = HeaderLines + 1 + CellLines * cell;
        const qint64 line = pos < 4 ? start + 4 : pos < 8 ? missing : start + CellLines + 4;
        return fail(int(qMin<qint64>(line, std::numeric_limits<int>::max())),
                    QStringLiteral("'' is not a valid integer value"));
    }

    map.resize(columns, rows);
    map.HexagonDistance = distance;
    map.CalendarName = calendar;
    Interner strings(in);
    int line = HeaderLines + 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            Hexagon& h = map.at(c, r);
            for (int layer = 1; layer <= 4; ++layer) h.setTile(layer, strings.get(line++ - 1));
            for (int layer = 1; layer <= 4; ++layer, ++line) {
                int o = 0;
                if (!number(line, o)) return fail(line, notNumber(line));
                h.setOrientation(layer, o);
            }
            h.TerrainName = strings.get(line++ - 1);
            h.MapLink = strings.get(line++ - 1);
            h.LinkTarget = strings.get(line++ - 1);
            h.Groups.clear();
            if (perCell) perCell(c, r);
        }
    }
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
            for (int layer = 1; layer <= 4; ++layer) out << QString::number(h.orientation(layer));
            out << h.TerrainName << h.MapLink << h.LinkTarget;
        }
    }
    return out;
}

} // namespace worldmapfile
