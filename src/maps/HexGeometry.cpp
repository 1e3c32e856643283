/*
 * Computes the pixel geometry of the hexagonal world map. It places hexagon squares in the view
 * and gives each hexagon's left and right edge per pixel row. From that outline it builds a colour
 * mouse map that settles which hexagon owns a pixel where two squares overlap. MouseToTile uses
 * that map to turn a pointer position into a view cell, and inView checks the result. The
 * direction functions convert group travel codes, find neighbours on the 0-based map grid and
 * refuse steps that leave the map.
 */
#include "maps/HexGeometry.h"

#include <QColor>

namespace hexgeo {

QPoint hexagonOrigin(int column, int row, int firstColumn, int firstRow)
{
    // Example: column 3, row 2 with the view starting at 1, 1 gives x 60 and y 40 + 20 = 60,
    // because column 3 is lowered.
    return QPoint(ColumnStep * (column - firstColumn),
                  RowStep * (row - firstRow) + (isLowered(column) ? LoweredBy : 0));
}

int hexLeft(int row)
{
    // Rows 0 and 39 are the flat top and bottom edges spanning x 10 to 29; negative rows also fall
    // here.
    if (row <= 0 || row >= HexSize - 1) return 10;
    // Row 1 gives 9, row 3 gives 8 and row 18 gives 1; row 21 gives 1 and row 38 gives 9, which
    // mirrors the top half.
    if (row <= 18) return 9 - (row - 1) / 2;
    if (row <= 20) return 0;
    return 1 + (row - 21) / 2;
}

bool insideHexagon(int x, int y)
{
    if (x < 0 || y < 0 || x >= HexSize || y >= HexSize) return false;
    const int left = hexLeft(y);
    return x >= left && x <= HexSize - 1 - left;
}

MouseMapColour mouseMapColour(int x, int y)
{
    const int left = hexLeft(y);
    const int right = HexSize - 1 - left;
    // Pixel rows 0 to 18 count as the top half, so row 19, one of the two point rows, already
    // counts as bottom.
    const bool top = y < 19;
    if (x < left) return top ? MouseMapColour::Blue : MouseMapColour::Lime;
    if (x > right) return top ? MouseMapColour::Yellow : MouseMapColour::Fuchsia;
    if (y == 0 || y == HexSize - 1 || x == left || x == right) return MouseMapColour::Black;
    return MouseMapColour::White;
}

QImage mouseMapImage()
{
    QImage img(HexSize, HexSize, QImage::Format_RGB32);
    for (int y = 0; y < HexSize; ++y) {
        for (int x = 0; x < HexSize; ++x) {
            QColor c;
            switch (mouseMapColour(x, y)) {
            case MouseMapColour::Blue: c = QColor(0, 0, 255); break;
            case MouseMapColour::Yellow: c = QColor(255, 255, 0); break;
            case MouseMapColour::Lime: c = QColor(0, 255, 0); break;
            case MouseMapColour::Fuchsia: c = QColor(255, 0, 255); break;
            case MouseMapColour::Black: c = Qt::black; break;
            case MouseMapColour::White: c = Qt::white; break;
            }
            img.setPixelColor(x, y, c);
        }
    }
    return img;
}

ViewCell MouseToTile(int x, int y, int horizontalPosition)
{
    ViewCell cell;
    // Example: x 75 gives column 3, with sx 15; since that is not below 10, the overlap check is
    // skipped.
    cell.column = x / ColumnStep + 1;
    // Lowering depends on the map column, not the view column, so the result changes with the
    // horizontal scroll position.
    const bool lowered = isLowered(cell.column + horizontalPosition - 1);
    const int d = lowered ? (y + LoweredBy) % RowStep : y % RowStep;
    // A lowered column's first square starts 20 pixels down. Adding 20 without the +1 means y 30
    // lands in row 1 at offset 10, while y 10 gives row 0, which is outside the view.
    cell.row = lowered ? (y + LoweredBy) / RowStep : y / RowStep + 1;
    // In the strip where this square overlaps the previous column's square,
    // the mouse map tells which hexagon the point belongs to.
    const int sx = x % ColumnStep;
    // Example: x 35, y 5, scroll 1 gives map column 2 (not lowered) and hexLeft(5) = 7. Since 5 <
    // 7 the pixel is Blue, so the cell moves to column 1, row 0.
    if (sx < 10) {
        switch (mouseMapColour(sx, d)) {
        case MouseMapColour::Lime:
            --cell.column;
            if (lowered) ++cell.row;
            break;
        case MouseMapColour::Blue:
            --cell.column;
            if (!lowered) --cell.row;
            break;
        default: break;
        }
    }
    return cell;
}

bool inView(const ViewCell& cell, int visibleColumns, int visibleRows)
{
    // The +1 admits the partly visible extra column and row at the right and bottom.
    return cell.column >= 1 && cell.column <= visibleColumns + 1 && cell.row >= 1 && cell.row <= visibleRows + 1;
}

QString directionCode(HexDirection d)
{
    switch (d) {
    case HexDirection::N: return QStringLiteral("N");
    case HexDirection::NE: return QStringLiteral("NE");
    case HexDirection::SE: return QStringLiteral("SE");
    case HexDirection::S: return QStringLiteral("S");
    case HexDirection::SW: return QStringLiteral("SW");
    default: return QStringLiteral("NW");
    }
}

std::optional<HexDirection> directionFromCode(const QString& code)
{
    // Comparison is exact and case-sensitive, so "ne" or "" gives no direction.
    for (HexDirection d : {HexDirection::N, HexDirection::NE, HexDirection::SE, HexDirection::S, HexDirection::SW,
                           HexDirection::NW})
        if (directionCode(d) == code) return d;
    return std::nullopt;
}

QPoint neighbour(int x, int y, HexDirection d)
{
    // Even columns (from 0) are the lowered ones: their diagonal neighbours
    // to the east and west share their row going up and lie one row lower
    // going down; odd columns the other way round.
    const bool even = x % 2 == 0;
    switch (d) {
    case HexDirection::N: return QPoint(x, y - 1);
    case HexDirection::NE: return QPoint(x + 1, even ? y : y - 1);
    case HexDirection::SE: return QPoint(x + 1, even ? y + 1 : y);
    case HexDirection::S: return QPoint(x, y + 1);
    case HexDirection::SW: return QPoint(x - 1, even ? y + 1 : y);
    default: return QPoint(x - 1, even ? y : y - 1);
    }
}

std::optional<QPoint> step(int x, int y, HexDirection d, int columns, int rows)
{
    const QPoint p = neighbour(x, y, d);
    // Example: NW from column 0 goes to x -1 and yields none, so the caller can show
    // boundaryMessage.
    if (p.x() < 0 || p.y() < 0 || p.x() >= columns || p.y() >= rows) return std::nullopt;
    return p;
}

QString boundaryMessage(HexDirection d)
{
    // Indexed by the enumerator's value, so this list must keep the enum's order N, NE, SE, S, SW,
    // NW.
    static const char* const names[] = {"north", "north-east", "south-east", "south", "south-west", "north-west"};
    return QStringLiteral("Map boundaries have been reached. Cannot move in the %1 direction.")
        .arg(QLatin1String(names[int(d)]));
}

} // namespace hexgeo
