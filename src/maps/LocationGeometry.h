#pragma once
// The geometry of the location map: 40 x 40 squares, the orientation codes of
// tile layers, the view's squares under the pointer, the four size presets of
// the window chosen from the screen size, and the size circles of members.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace locgeo {

constexpr int SquareSize = 40;

// Turns a picture 90 degrees clockwise: the new pixel (x, y) is the old
// pixel (y, oldHeight - 1 - x); width and height swap.
QImage TileRotate90(const QImage& image);
// Mirrors a picture left to right.
QImage TileMirror(const QImage& image);
// The picture as a layer's orientation code draws it: 1-3 turned that many
// times, 4 mirrored, 5-7 turned 1-3 times and then mirrored; any other code
// (0 included) as stored.
QImage oriented(const QImage& image, int code);

// A square of the view counted from 1 at its top left.
struct ViewSquare {
    int column = 0;
    int row = 0;
    bool operator==(const ViewSquare&) const = default;
};
// The view square under a point of the view (pixels).
ViewSquare mouseToTile(int x, int y);
// The view shows visibleColumns + 1 columns and visibleRows + 1 rows.
bool validViewSquare(ViewSquare v, int visibleColumns, int visibleRows);
// The map square (from 1) of a view square with the view's first column and row.
ViewSquare tileToArray(ViewSquare v, int firstColumn, int firstRow);
// The first column or row a drawing starts from: never past the last
// position that still fills the view; a map smaller than the view starts at 1.
int firstShown(int wanted, int mapSize, int visible);

struct LocationMapPreset {
    int number = 0;  // 0: the screen matched no preset (the design layout)
    int windowWidthChange = 0;
    int windowHeightChange = 0;
    QSize image{760, 640};
    QSize buffer{800, 640};
    int visibleColumns = 18;
    int visibleRows = 15;
    int jumpColumnOffset = 2;
    int jumpRowOffset = 3;
    int previewBoxShift = 0;  // left shift of chkShowMapPreview and chkShowTerrainDescription
    int sizeBoxShift = 0;     // left shift of chkShowMemberSize and chkRandomizeTerrainDescription
};
// The preset of maps::mapPresetNumber (MapPresets.h).
LocationMapPreset locationMapPreset(QSize screen);
// The preset of the smallest screens (1280 x 768).
LocationMapPreset smallestLocationMapPreset();

// The words of member sizes, in the order of the dimensions table's lines.
const QStringList& sizeWords();
// The radius in pixels of a member's size circle: the size limit of its size
// word over the distance per square, times half a square, rounded halves to
// even; 0 when no circle is drawn (an unknown word, a distance of 0 or less,
// a limit that is not a positive number).
int sizeCircleRadius(const QString& sizeWord, const QStringList& sizeLimits, double squareDistance);

// Location image and description names: "<terrain>_0<n>" for 1 to 9,
// "<terrain>_<n>" from 10 on.
QString numberedName(const QString& terrain, int n);

} // namespace locgeo
