/*
 * Answers the world map's lookups by scanning the cells of a WorldMapData row by row, or by
 * listing files under the world's folders below the application folder. The groups on a hexagon
 * are kept as one text of names, each ending in '?'. The split, join, remove and rename helpers
 * all pass through groupEntries and joinGroupEntries, so that ending stays the same everywhere.
 * Token sets are found by sampling the sorted bitmap list, then checking that each set's three
 * numbered files exist and measure 40 x 40.
 */
#include "maps/WorldQueries.h"
#include "maps/MovementRules.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QImageReader>

namespace worldq {

namespace {

// Upper case of the letters a to z only.
QString foldAscii(const QString& s)
{
    // Only ASCII letters are changed, so "for" finds "Forest", while any other letter must match
    // exactly.
    QString out = s;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return out;
}

} // namespace

QStringList findTerrain(const WorldMapData& map, const QString& text)
{
    QStringList out;
    const QString wanted = foldAscii(text);
    for (int r = 0; r < map.Rows; ++r) {
        for (int c = 0; c < map.Columns; ++c) {
            const QString& t = map.at(c, r).TerrainName;
            // An empty search looks for unnamed cells instead of matching every cell, since every
            // text contains the empty string.
            if (wanted.isEmpty() ? t.isEmpty() : foldAscii(t).contains(wanted)) out << t;
        }
    }
    return out;
}

std::optional<QPoint> firstCellNamed(const WorldMapData& map, const QString& name)
{
    for (int r = 0; r < map.Rows; ++r)
        for (int c = 0; c < map.Columns; ++c)
            if (map.at(c, r).TerrainName == name) return QPoint(c, r);
    return std::nullopt;
}

QStringList terrainDescriptionFiles(const QString& appFolder, const QString& world, const QString& terrain)
{
    if (!plat::isSafeComponent(world)) return {};
    QStringList out;
    const QString folder = plat::path(appFolder, QStringLiteral("Worlds"), world, QStringLiteral("Terrain Descriptions"));
    for (const QString& f : plat::listFiles(folder, QStringLiteral("*.des")))
        if (f.contains(terrain)) out << f;
    return out;
}

QString terrainDescriptionPath(const QString& appFolder, const QString& world, const QString& name)
{
    return plat::path(appFolder, QStringLiteral("Worlds"), world, QStringLiteral("Terrain Descriptions"),
                      name + QStringLiteral(".des"));
}

QStringList locationImages(const QString& appFolder, const QString& world, const QString& terrain)
{
    QStringList out;
    if (!plat::isSafeComponent(world) || !plat::isSafeComponent(terrain)) return out;
    const QString folder = plat::path(appFolder, QStringLiteral("Worlds"), world, QStringLiteral("Locations"));
    // Counting stops at the first number without a file, so _01 and _02 with no _03 give two
    // entries even when _04 exists.
    for (int n = 1;; ++n) {
        const QString file = movement::numberedName(terrain, n) + QStringLiteral(".jpg");
        if (!plat::fileExists(plat::path(folder, file))) break;
        out << file;
    }
    return out;
}

QStringList groupEntries(const QString& groups)
{
    QStringList names = groups.split(QLatin1Char('?'));
    // The text ends with "?": the last part is not an entry.
    if (!names.isEmpty() && names.last().isEmpty()) names.removeLast();
    return names;
}

QString joinGroupEntries(const QStringList& names)
{
    QString out;
    // Every name gets its own trailing '?', so ["Wolves", "Scouts"] becomes "Wolves?Scouts?" and
    // an empty list gives an empty text.
    for (const QString& n : names) out += n + QLatin1Char('?');
    return out;
}

QString removeGroupEntry(const QString& groups, const QString& name)
{
    QStringList names = groupEntries(groups);
    names.removeAll(name);
    return joinGroupEntries(names);
}

QString renameGroupEntry(const QString& groups, const QString& oldName, const QString& newName)
{
    QStringList names = groupEntries(groups);
    // Only the first entry equal to oldName is changed, and indexOf compares whole entries.
    const int i = int(names.indexOf(oldName));
    if (i < 0) return groups;
    if (newName.isEmpty()) names.removeAt(i);
    else names[i] = newName;
    return joinGroupEntries(names);
}

QString entryName(const QString& entryText)
{
    return entryText.endsWith(QLatin1Char('?')) ? entryText.chopped(1) : entryText;
}

QString tokenPath(const QString& appFolder, const QString& set, int k)
{
    return plat::path(appFolder, QStringLiteral("Tokens"), QStringLiteral("Worlds"),
                      set + QString::number(k) + QStringLiteral(".bmp"));
}

QStringList worldTokenSets(const QString& appFolder)
{
    const QString folder = plat::path(appFolder, QStringLiteral("Tokens"), QStringLiteral("Worlds"));
    const QStringList files = plat::listFiles(folder, QStringLiteral("*.bmp"));
    QStringList out;
    // Stepping by three assumes each set's three numbered files sit next to each other in the
    // sorted list.
    for (int i = 0; i < files.size(); i += 3) {
        // Dropping ".bmp" and one more character turns "Elf1.bmp" into the set "Elf".
        const QString set = files.at(i).chopped(4).chopped(1);
        if (set.isEmpty() || !plat::isSafeComponent(set)) continue;
        bool ok = true;
        for (int k = 1; k <= 3 && ok; ++k) {
            const QString file = tokenPath(appFolder, set, k);
            ok = plat::fileExists(file) && QImageReader(plat::resolve(file)).size() == QSize(40, 40);
        }
        if (ok) out << set;
    }
    return out;
}

} // namespace worldq
