#pragma once
// Questions the world map asks of its cells and of the world's folders:
// the terrain search, terrain descriptions, location images, the groups
// listed on a hexagon, and the world token sets.
#include "maps/WorldMapFile.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

namespace worldq {

// The terrain names of every cell (row by row, column by column) that
// contain `text`, the letters a to z compared without regard to case; an
// empty text finds the cells without a terrain name. One entry per cell.
QStringList findTerrain(const WorldMapData& map, const QString& text);
// The first cell, in the same order, whose terrain name is exactly `name`.
std::optional<QPoint> firstCellNamed(const WorldMapData& map, const QString& name);

// The description files of terrain t: the "*.des" files of
// Worlds/<world>/Terrain Descriptions whose names contain t (letter case
// counts), as the draw of a random description counts them.
QStringList terrainDescriptionFiles(const QString& appFolder, const QString& world, const QString& terrain);
QString terrainDescriptionPath(const QString& appFolder, const QString& world, const QString& name);

// Worlds/<world>/Locations/<terrain>_01.jpg, _02.jpg ... as long as they exist.
QStringList locationImages(const QString& appFolder, const QString& world, const QString& terrain);

// The entries of a Hexagon.Groups text: "Wolves?Scouts?" -> Wolves, Scouts.
QStringList groupEntries(const QString& groups);
QString joinGroupEntries(const QStringList& names);
// Removes every entry of the name; the others keep their order.
QString removeGroupEntry(const QString& groups, const QString& name);
// Replaces the whole entry oldName by newName in place (an empty newName
// removes it); an entry that is only a longer name ending in oldName is not
// touched. Unchanged when oldName is not an entry.
QString renameGroupEntry(const QString& groups, const QString& oldName, const QString& newName);
// The name of an entry text "Wolves?" -> "Wolves" (a text without "?" is kept).
QString entryName(const QString& entryText);

// The world token sets offered for placing a group: of the "*.bmp" files of
// Tokens/Worlds in name order every third from the first names a set (the
// name without ".bmp" and its last character); a set is offered when its
// three bitmaps <set>1.bmp to <set>3.bmp exist and measure 40 x 40.
QStringList worldTokenSets(const QString& appFolder);
QString tokenPath(const QString& appFolder, const QString& set, int k);

} // namespace worldq
