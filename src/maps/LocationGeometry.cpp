/*
 * Provides the location map's geometry helpers. Tile pictures are turned and mirrored pixel by
 * pixel to honour a layer's orientation code. Pointer positions become view squares, and view
 * squares become map squares. A drawing's first column or row is clamped to the map. A fixed table
 * of four window presets is chosen by screen size. Member size circles and numbered location names
 * are derived from plain inputs.
 */
#include "maps/LocationGeometry.h"
#include "maps/MapPresets.h"
#include "platform/Numbers.h"

#include <cmath>

namespace locgeo {

QImage TileRotate90(const QImage& image)
{
    if (image.isNull()) return image;
    // Converting to RGB32 lets each scan line be read as a QRgb array; any transparency is dropped
    // in the result.
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    const int w = src.width();
    const int h = src.height();
    QImage out(h, w, QImage::Format_RGB32);
    for (int y = 0; y < w; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Output row y takes column y of the source, read from the bottom source row upwards; a 3
        // x 2 picture becomes 2 x 3.
        for (int x = 0; x < h; ++x) line[x] = reinterpret_cast<const QRgb*>(src.constScanLine(h - 1 - x))[y];
    }
    return out;
}

QImage TileMirror(const QImage& image)
{
    if (image.isNull()) return image;
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    const int w = src.width();
    QImage out(w, src.height(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) to[x] = from[w - 1 - x];
    }
    return out;
}

QImage oriented(const QImage& image, int code)
{
    if (code < 1 || code > 7) return image;
    QImage out = image;
    // code % 4 gives the number of turns: code 5 turns once and then mirrors, while code 4 only
    // mirrors.
    for (int k = 0; k < code % 4; ++k) out = TileRotate90(out);
    if (code >= 4) out = TileMirror(out);
    return out;
}

ViewSquare mouseToTile(int x, int y)
{
    // Whole-number division towards zero, so a point left of the view is
    // column 0 (not valid) as well as a point just inside it.
    return {x / SquareSize + 1, y / SquareSize + 1};
}

bool validViewSquare(ViewSquare v, int visibleColumns, int visibleRows)
{
    return v.column >= 1 && v.row >= 1 && v.column <= visibleColumns + 1 && v.row <= visibleRows + 1;
}

ViewSquare tileToArray(ViewSquare v, int firstColumn, int firstRow)
{
    return {v.column + firstColumn - 1, v.row + firstRow - 1};
}

int firstShown(int wanted, int mapSize, int visible)
{
    // Example: wanted 50 on a 60-square map with 18 visible gives 42. A 10-square map gives -8,
    // which is raised to 1.
    return qMax(1, qMin(wanted, mapSize - visible));
}

namespace {

// Number; window width and height change; map image; back buffer; visible
// columns and rows; jump offsets; left shifts of the two check box columns.
const LocationMapPreset presets[] = {
    {1, -162, -132, {600, 480}, {600, 480}, 14, 11, 0, 1, 150, 160},
    {2, 0, 0, {760, 640}, {800, 640}, 18, 15, 2, 3, 0, 0},
    {3, 240, 108, {1000, 720}, {1040, 720}, 24, 17, 5, 4, 0, 0},
    {4, 480, 208, {1240, 840}, {1280, 840}, 30, 20, 8, 5, 0, 0},
};

} // namespace

LocationMapPreset locationMapPreset(QSize screen)
{
    // The preset number is used minus one as the index, so it must lie from 1 to 4.
    return presets[maps::mapPresetNumber(screen) - 1];
}

LocationMapPreset smallestLocationMapPreset()
{
    return presets[0];
}

const QStringList& sizeWords()
{
    static const QStringList words{QStringLiteral("Microscopic"), QStringLiteral("Tiny"),  QStringLiteral("Small"),
                                   QStringLiteral("Medium"),      QStringLiteral("Large"), QStringLiteral("Huge"),
                                   QStringLiteral("Giant"),       QStringLiteral("Gargantuan"),
                                   QStringLiteral("Colossal")};
    return words;
}

int sizeCircleRadius(const QString& sizeWord, const QStringList& sizeLimits, double squareDistance)
{
    const int i = int(sizeWords().indexOf(sizeWord));
    // indexOf gives -1 for an unknown word. Writing !(> 0) also rejects a NaN distance.
    if (i < 0 || i >= sizeLimits.size() || !(squareDistance > 0)) return 0;
    double size = 0;
    if (!plat::TryReadReal(sizeLimits.at(i), size) || !(size > 0) || !std::isfinite(size)) return 0;
    const double ratio = size / squareDistance;
    // A circle never grows past the whole of a large view.
    return plat::RoundHalfEven(qMin(ratio * SquareSize / 2.0, 100000.0));
}

QString numberedName(const QString& terrain, int n)
{
    // 7 gives "<terrain>_07" and 12 gives "<terrain>_12".
    return terrain + (n < 10 ? QStringLiteral("_0") : QStringLiteral("_")) + QString::number(n);
}

} // namespace locgeo
