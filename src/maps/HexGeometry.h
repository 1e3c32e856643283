#pragma once
// The geometry of the world map's hexagons. Every hexagon is drawn into a
// 40 x 40 square: top and bottom edges from x 10 to 29, the left and right
// points on rows 19 and 20, the slanted sides one pixel outwards every two
// rows. Columns are 30 pixels apart (neighbouring squares overlap by 10),
// rows 40; every odd map column (counted from 1) lies 20 pixels lower.
//
// Map columns and rows of Group records count from 0; the view, the status
// texts and the scroll positions count from 1.
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

namespace hexgeo {

constexpr int HexSize = 40;
constexpr int ColumnStep = 30;
constexpr int RowStep = 40;
constexpr int LoweredBy = 20;

// True for a map column (from 1) drawn 20 pixels lower: the odd ones.
constexpr bool isLowered(int mapColumn) { return mapColumn % 2 != 0; }

// The top left corner of the square of map column j, row i (from 1) when the
// view begins at column a, row b.
QPoint hexagonOrigin(int column, int row, int firstColumn, int firstRow);

// The left edge of the hexagon on a pixel row of its square (the right edge
// mirrors it: 39 - left).
int hexLeft(int row);
bool insideHexagon(int x, int y);

// The mouse map: the hexagon with a black outline and a white inside, the
// corners outside it blue (top left), yellow (top right), lime (bottom left)
// and fuchsia (bottom right).
enum class MouseMapColour { Blue, Yellow, Lime, Fuchsia, Black, White };
MouseMapColour mouseMapColour(int x, int y);
QImage mouseMapImage();

// The hexagon under pixel (x, y) of the map image, in view coordinates from
// 1, for the horizontal scroll position. Below 1 or above the visible count
// plus 1 means no hexagon in view.
struct ViewCell {
    int column = 0;
    int row = 0;
    bool operator==(const ViewCell&) const = default;
};
ViewCell MouseToTile(int x, int y, int horizontalPosition);
bool inView(const ViewCell& cell, int visibleColumns, int visibleRows);

// Travel directions of a group, as the group window names them.
enum class HexDirection { N, NE, SE, S, SW, NW };
QString directionCode(HexDirection d);
std::optional<HexDirection> directionFromCode(const QString& code);
// The neighbour of column x, row y (from 0) in direction d; the row of a
// diagonal step depends on whether x is even or odd. May lie off the map.
QPoint neighbour(int x, int y, HexDirection d);
// The step, or none when it would leave a map of columns x rows.
std::optional<QPoint> step(int x, int y, HexDirection d, int columns, int rows);
// "Map boundaries have been reached. Cannot move in the north direction." and the like.
QString boundaryMessage(HexDirection d);

} // namespace hexgeo
