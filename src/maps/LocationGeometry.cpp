#include "maps/LocationGeometry.h"
#include "platform/Numbers.h"

#include <cmath>

namespace locgeo {

QImage TileRotate90(const QImage& image)
{
    if (image.isNull()) return image;
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    const int w = src.width();
    const int h = src.height();
    QImage out(h, w, QImage::Format_RGB32);
    for (int y = 0; y < w; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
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
    return qMax(1, qMin(wanted, mapSize - visible));
}

namespace {

LocationMapPreset preset(int n)
{
    LocationMapPreset p;
    p.number = n;
    switch (n) {
    case 1:
        p.windowWidthChange = -162;
        p.windowHeightChange = -132;
        p.image = {600, 480};
        p.buffer = {600, 480};
        p.visibleColumns = 14;
        p.visibleRows = 11;
        p.jumpColumnOffset = 0;
        p.jumpRowOffset = 1;
        break;
    case 3:
        p.windowWidthChange = 240;
        p.windowHeightChange = 108;
        p.image = {1000, 720};
        p.buffer = {1040, 720};
        p.visibleColumns = 24;
        p.visibleRows = 17;
        p.jumpColumnOffset = 5;
        p.jumpRowOffset = 4;
        break;
    case 4:
        p.windowWidthChange = 480;
        p.windowHeightChange = 208;
        p.image = {1240, 840};
        p.buffer = {1280, 840};
        p.visibleColumns = 30;
        p.visibleRows = 20;
        p.jumpColumnOffset = 8;
        p.jumpRowOffset = 5;
        break;
    default: break;
    }
    return p;
}

} // namespace

LocationMapPreset locationMapPreset(QSize screen)
{
    const int w = screen.width();
    const int h = screen.height();
    if (w >= 1280 && w <= 1439 && h >= 768 && h <= 1024) return preset(1);
    if (w >= 1440 && w <= 1679 && h >= 900 && h <= 1200) return preset(2);
    if (w >= 1920 && h >= 1200) return preset(4);
    if (w >= 1680 && w <= 1920 && h >= 1050 && h <= 1199) return preset(3);
    const QSize smallest[] = {{1920, 1200}, {1680, 1050}, {1440, 900}};
    for (int i = 0; i < 3; ++i)
        if (w >= smallest[i].width() && h >= smallest[i].height()) return preset(4 - i);
    return preset(1);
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
    if (i < 0 || i >= sizeLimits.size() || !(squareDistance > 0)) return 0;
    double size = 0;
    if (!plat::TryReadReal(sizeLimits.at(i), size) || !(size > 0) || !std::isfinite(size)) return 0;
    const double ratio = size / squareDistance;
    // A circle never grows past the whole of a large view.
    return plat::RoundHalfEven(qMin(ratio * SquareSize / 2.0, 100000.0));
}

QString numberedName(const QString& terrain, int n)
{
    return terrain + (n < 10 ? QStringLiteral("_0") : QStringLiteral("_")) + QString::number(n);
}

} // namespace locgeo
