// Hexagon positions, the pixel-to-hexagon test and the neighbours of travel.
#include "maps/HexGeometry.h"

#include <gtest/gtest.h>

using namespace hexgeo;

TEST(HexGeometry, SquaresOfTheView)
{
    struct Case {
        int column, row, a, b;
        QPoint origin;
    };
    const Case cases[] = {
        {2, 1, 1, 1, {30, 0}},   // even column: not lowered
        {1, 1, 1, 1, {0, 20}},   // odd column: 20 lower
        {3, 2, 1, 1, {60, 60}},
        {10, 7, 9, 5, {30, 80}},
        {9, 5, 10, 5, {-30, 20}},  // the margin column before the view
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexagonOrigin(c.column, c.row, c.a, c.b), c.origin) << c.column << "," << c.row;
}

TEST(HexGeometry, MouseMapRows)
{
    struct Case {
        int x, y;
        MouseMapColour colour;
    };
    const Case cases[] = {
        {0, 0, MouseMapColour::Blue},     {9, 0, MouseMapColour::Blue},    {10, 0, MouseMapColour::Black},
        {29, 0, MouseMapColour::Black},   {30, 0, MouseMapColour::Yellow}, {39, 0, MouseMapColour::Yellow},
        {8, 1, MouseMapColour::Blue},     {9, 1, MouseMapColour::Black},   {10, 1, MouseMapColour::White},
        {30, 1, MouseMapColour::Black},   {31, 1, MouseMapColour::Yellow}, {0, 18, MouseMapColour::Blue},
        {1, 18, MouseMapColour::Black},   {0, 19, MouseMapColour::Black},  {1, 19, MouseMapColour::White},
        {39, 20, MouseMapColour::Black},  {0, 21, MouseMapColour::Lime},   {1, 21, MouseMapColour::Black},
        {38, 21, MouseMapColour::Black},  {39, 21, MouseMapColour::Fuchsia}, {8, 38, MouseMapColour::Lime},
        {9, 38, MouseMapColour::Black},   {9, 39, MouseMapColour::Lime},   {10, 39, MouseMapColour::Black},
        {30, 39, MouseMapColour::Fuchsia}, {20, 20, MouseMapColour::White},
    };
    const QImage img = mouseMapImage();
    for (const Case& c : cases) {
        EXPECT_EQ(mouseMapColour(c.x, c.y), c.colour) << c.x << "," << c.y;
        const QRgb expected = c.colour == MouseMapColour::Blue      ? qRgb(0, 0, 255)
                              : c.colour == MouseMapColour::Yellow  ? qRgb(255, 255, 0)
                              : c.colour == MouseMapColour::Lime    ? qRgb(0, 255, 0)
                              : c.colour == MouseMapColour::Fuchsia ? qRgb(255, 0, 255)
                              : c.colour == MouseMapColour::Black   ? qRgb(0, 0, 0)
                                                                    : qRgb(255, 255, 255);
        EXPECT_EQ(img.pixel(c.x, c.y), expected) << c.x << "," << c.y;
    }
}

TEST(HexGeometry, MouseToTileWithEdgePixels)
{
    struct Case {
        int x, y, horizontal;
        ViewCell cell;
    };
    const Case cases[] = {
        {32, 75, 1, {1, 2}},  // lime corner: the previous column
        {95, 41, 1, {3, 1}},  // blue corner of a column that is not lowered: previous column, one up
        {95, 41, 2, {4, 1}},  // the same pixel in a lowered column is white: stays
        {31, 2, 1, {1, 0}},   // above the view: no hexagon
        {0, 0, 1, {1, 0}},    // above the lowered first column: the hexagon above the view
        {0, 20, 1, {0, 1}},   // top left corner of the first square: blue, the column before the view
        {0, 39, 1, {1, 1}},   // left point of the first hexagon
        {39, 40, 1, {1, 1}},  // right point of the first hexagon, in the strip of column 2
        {40, 40, 1, {2, 2}},  // top edge of column 2, row 2
        {10, 20, 1, {1, 1}},  // top edge of the first hexagon
        {9, 1, 2, {1, 1}},    // horizontal 2: the first view column is map column 2, not lowered
        {29, 59, 1, {1, 1}},  // bottom edge of the first hexagon
        {29, 60, 1, {1, 2}},
        {30, 59, 1, {2, 2}},  // left point of column 2, row 2
        {30, 61, 1, {1, 2}},  // just below it: lime, the right edge of column 1, row 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(MouseToTile(c.x, c.y, c.horizontal), c.cell) << c.x << "," << c.y << " h" << c.horizontal;
}

TEST(HexGeometry, EveryPixelInsideADrawnHexagonFindsThatHexagon)
{
    // Whatever the scroll position, a pixel inside the drawn hexagon of a
    // view cell maps back to it.
    for (int horizontal = 1; horizontal <= 2; ++horizontal) {
        for (int vc = 1; vc <= 4; ++vc) {
            for (int vr = 1; vr <= 3; ++vr) {
                const QPoint o = hexagonOrigin(vc + horizontal - 1, vr, horizontal, 1);
                for (int y = 0; y < HexSize; ++y)
                    for (int x = 0; x < HexSize; ++x)
                        if (insideHexagon(x, y) && o.x() + x >= 0 && o.y() + y >= 0) {
                            ASSERT_EQ(MouseToTile(o.x() + x, o.y() + y, horizontal), (ViewCell{vc, vr}))
                                << "pixel " << x << "," << y << " of " << vc << "," << vr << " h" << horizontal;
                        }
            }
        }
    }
}

TEST(HexGeometry, NeighboursAndBoundaries)
{
    struct Case {
        int x, y;
        HexDirection d;
        QPoint to;
    };
    const Case cases[] = {
        {4, 4, HexDirection::N, {4, 3}},  {4, 4, HexDirection::NE, {5, 4}}, {4, 4, HexDirection::SE, {5, 5}},
        {4, 4, HexDirection::S, {4, 5}},  {4, 4, HexDirection::SW, {3, 5}}, {4, 4, HexDirection::NW, {3, 4}},
        {5, 4, HexDirection::N, {5, 3}},  {5, 4, HexDirection::NE, {6, 3}}, {5, 4, HexDirection::SE, {6, 4}},
        {5, 4, HexDirection::S, {5, 5}},  {5, 4, HexDirection::SW, {4, 4}}, {5, 4, HexDirection::NW, {4, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(neighbour(c.x, c.y, c.d), c.to) << c.x << "," << c.y << " " << directionCode(c.d).toStdString();
        // Going back the opposite way returns to the start.
        const HexDirection back = HexDirection((int(c.d) + 3) % 6);
        EXPECT_EQ(neighbour(c.to.x(), c.to.y(), back), QPoint(c.x, c.y));
    }

    // A map of 10 x 8 hexagons.
    struct Edge {
        int x, y;
        HexDirection d;
        std::optional<QPoint> to;
    };
    const Edge edges[] = {
        {0, 0, HexDirection::N, std::nullopt},  {0, 0, HexDirection::NW, std::nullopt},
        {0, 0, HexDirection::NE, QPoint(1, 0)}, {0, 0, HexDirection::SW, std::nullopt},
        {1, 0, HexDirection::NE, std::nullopt}, {2, 0, HexDirection::NE, QPoint(3, 0)},
        {9, 3, HexDirection::NE, std::nullopt}, {9, 3, HexDirection::SE, std::nullopt},
        {4, 7, HexDirection::S, std::nullopt},  {4, 7, HexDirection::SE, std::nullopt},
        {5, 7, HexDirection::SE, QPoint(6, 7)}, {5, 7, HexDirection::SW, QPoint(4, 7)},
    };
    for (const Edge& e : edges)
        EXPECT_EQ(step(e.x, e.y, e.d, 10, 8), e.to) << e.x << "," << e.y << " " << directionCode(e.d).toStdString();

    const std::pair<HexDirection, const char*> messages[] = {
        {HexDirection::N, "Map boundaries have been reached. Cannot move in the north direction."},
        {HexDirection::NE, "Map boundaries have been reached. Cannot move in the north-east direction."},
        {HexDirection::SE, "Map boundaries have been reached. Cannot move in the south-east direction."},
        {HexDirection::S, "Map boundaries have been reached. Cannot move in the south direction."},
        {HexDirection::SW, "Map boundaries have been reached. Cannot move in the south-west direction."},
        {HexDirection::NW, "Map boundaries have been reached. Cannot move in the north-west direction."},
    };
    for (const auto& [d, text] : messages) {
        EXPECT_EQ(boundaryMessage(d), text);
        EXPECT_EQ(directionFromCode(directionCode(d)), d);
    }
    EXPECT_EQ(directionFromCode("E"), std::nullopt);
}
