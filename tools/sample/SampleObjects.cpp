// The sample object library: furniture, walls and trees drawn here, each in
// one or more views. A view's picture is the object drawn turned by the
// view's angle into a rectangle of whole squares and cut into 40 x 40
// pieces, numbered row by row; fuchsia marks what lies outside the object.
// Also the four tile pictures the object chooser shows beside its layer
// buttons.
#include "Sample.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace {

// Draws each sample object with QPainter, renders every view it offers and writes each view as a
// folder of 40-pixel square bitmap pieces, with a format file giving its columns and rows. It also
// writes four layer tile bitmaps. sampleObjects lists each object's class, name, size in squares,
// angles and drawing function. writeObjectSample passes each object and angle to viewPicture,
// which turns the drawing into a grid-sized image, and names the view's folder with viewOf. Square
// is both the map square's size in pixels and the size of each cut piece.
constexpr int Square = 40;

// Draws the object at 0° into a rectangle of the given size in pixels.
using Drawing = std::function<void(QPainter&, QSizeF)>;

struct SampleObject {
    const char* cls;
    const char* name;
    int width, height;  // squares, at 0°
    QList<int> angles;  // the views offered
    Drawing draw;
};

// The view of the object at an angle: drawn turned around its centre into
// the smallest rectangle of whole squares that holds it. Pixels that are
// less than half covered become fuchsia, the others opaque, so no blended
// fringe shows around the object on the map.
QImage viewPicture(const SampleObject& o, int angle)
{
    const QSizeF base(o.width * Square, o.height * Square);
    const double a = angle * M_PI / 180.0;
    // These are the width and height of the rotated rectangle's bounding box; for the 4 x 1 fence
    // at 45°, bw = bh = (160 + 40) x 0.707 ≈ 141 pixels.
    const double bw = std::abs(base.width() * std::cos(a)) + std::abs(base.height() * std::sin(a));
    const double bh = std::abs(base.width() * std::sin(a)) + std::abs(base.height() * std::cos(a));
    // The 0.01 absorbs rounding. At 90° the cosine is a tiny nonzero number, so the 2 x 1 table's
    // 40-pixel width can come out a hair above 40 and would take two columns. The fence's 141
    // pixels give ceil(3.53 - 0.01) = 4 columns.
    const int cols = std::max(1, int(std::ceil(bw / Square - 0.01)));
    const int rows = std::max(1, int(std::ceil(bh / Square - 0.01)));
    QImage img(cols * Square, rows * Square, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Moves the origin to the image centre, turns by the angle in degrees, then shifts back by
        // half the unturned size, so the drawing turns about its own centre.
        p.translate(img.width() / 2.0, img.height() / 2.0);
        p.rotate(angle);
        p.translate(-base.width() / 2.0, -base.height() / 2.0);
        o.draw(p, base);
    }
    // The output has no alpha channel, so fuchsia is the only mark of empty space; a pixel with
    // alpha 128 or more keeps its own colour.
    QImage out(img.size(), QImage::Format_RGB888);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgba(img.pixel(x, y));
            out.setPixelColor(x, y, c.alpha() < 128 ? QColor(255, 0, 255) : QColor(c.red(), c.green(), c.blue()));
        }
    return out;
}

// Maps an angle to its view folder name: its 1-based position in the sixteen-angle table, padded
// to two digits, so 0 gives 01, 90 gives 05 and 330 gives 16. An angle not in the table gives an
// empty string; each angle listed in sampleObjects is in it.
QString viewOf(int angle)
{
    static const int angles[16] = {0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330};
    for (int i = 0; i < 16; ++i)
        if (angles[i] == angle) return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    return QString();
}

// ---- Drawings ----------------------------------------------------------

void table(QPainter& p, QSizeF s)
{
    const QRectF top(4, 6, s.width() - 8, s.height() - 12);
    p.setPen(QPen(QColor(70, 44, 20), 2));
    p.setBrush(QColor(150, 98, 52));
    p.drawRoundedRect(top, 4, 4);
    p.setPen(QPen(QColor(120, 78, 40), 1));
    for (double y = top.top() + 7; y < top.bottom() - 3; y += 7) p.drawLine(QPointF(top.left() + 3, y), QPointF(top.right() - 3, y));
    p.setBrush(QColor(230, 225, 200));
    p.setPen(QColor(120, 110, 90));
    p.drawEllipse(QPointF(s.width() * 0.3, s.height() / 2), 5, 5);
    p.drawEllipse(QPointF(s.width() * 0.7, s.height() / 2), 5, 5);
}

void roundTable(QPainter& p, QSizeF s)
{
    const QPointF c(s.width() / 2, s.height() / 2);
    p.setPen(QPen(QColor(70, 44, 20), 2));
    p.setBrush(QColor(96, 62, 34));
    for (int i = 0; i < 6; ++i) {
        // Six rim circles sit 60° apart at radius w/2 - 9, and the top, drawn after them with
        // radius w/2 - 14, covers their inner parts. At 80 pixels their centres lie 31 from the
        // middle with radius 7, so each shows from 26 to 38.
        const double a = i * M_PI / 3;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * (s.width() / 2 - 9), 7, 7);
    }
    p.setBrush(QColor(160, 108, 58));
    p.drawEllipse(c, s.width() / 2 - 14, s.height() / 2 - 14);
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(c, 6, 6);
}

void chair(QPainter& p, QSizeF s)
{
    p.setPen(QPen(QColor(60, 40, 20), 2));
    p.setBrush(QColor(140, 92, 48));
    p.drawRect(QRectF(9, 12, s.width() - 18, s.height() - 20));
    p.setBrush(QColor(100, 64, 32));
    p.drawRect(QRectF(8, 6, s.width() - 16, 7));
}

void bed(QPainter& p, QSizeF s)
{
    p.setPen(QPen(QColor(70, 44, 20), 2));
    p.setBrush(QColor(120, 80, 44));
    p.drawRect(QRectF(4, 3, s.width() - 8, s.height() - 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 90, 150));
    p.drawRect(QRectF(7, 26, s.width() - 14, s.height() - 32));
    p.setBrush(QColor(240, 236, 226));
    p.drawRoundedRect(QRectF(9, 8, s.width() - 18, 14), 4, 4);
}

void bookcase(QPainter& p, QSizeF s)
{
    p.setPen(QPen(QColor(50, 32, 16), 2));
    p.setBrush(QColor(110, 70, 36));
    p.drawRect(QRectF(2, 4, s.width() - 4, 18));
    const QColor spines[] = {QColor(150, 30, 30), QColor(40, 90, 40), QColor(30, 50, 120), QColor(170, 140, 40)};
    p.setPen(Qt::NoPen);
    // A spine goes every 6 pixels while its start stays under width - 8, so the 80-pixel bookcase
    // gets eleven spines cycling through the four colours.
    for (int i = 0; 6 + i * 6 < s.width() - 8; ++i) {
        p.setBrush(spines[i % 4]);
        p.drawRect(QRectF(6 + i * 6, 7, 5, 12));
    }
}

void stoneWall(QPainter& p, QSizeF s)
{
    // The wall is a 16-pixel band centred in a 40-pixel square, rows 12 to 28, whatever its
    // length.
    const QRectF wall(0, 12, s.width(), 16);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(130, 128, 122));
    p.drawRect(wall);
    // Two 8-pixel courses with joints every 14 pixels; the lower course is shifted by 7, so the
    // bricks are staggered.
    for (double x = 0; x < s.width(); x += 14) {
        p.drawLine(QPointF(x, wall.top()), QPointF(x, wall.top() + 8));
        p.drawLine(QPointF(x + 7, wall.top() + 8), QPointF(x + 7, wall.bottom()));
    }
    p.drawLine(QPointF(0, wall.top() + 8), QPointF(s.width(), wall.top() + 8));
}

void fence(QPainter& p, QSizeF s)
{
    p.setPen(QPen(QColor(80, 52, 24), 3));
    p.drawLine(QPointF(0, 16), QPointF(s.width(), 16));
    p.drawLine(QPointF(0, 24), QPointF(s.width(), 24));
    p.setPen(QPen(QColor(60, 38, 18), 1));
    p.setBrush(QColor(120, 80, 40));
    for (double x = 4; x < s.width(); x += 20) p.drawRect(QRectF(x, 12, 6, 16));
}

void gate(QPainter& p, QSizeF s)
{
    stoneWall(p, QSizeF(s.width(), s.height()));
    p.setPen(QPen(QColor(60, 38, 18), 2));
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(QRectF(s.width() / 2 - 24, 10, 48, 20));
    p.drawLine(QPointF(s.width() / 2, 10), QPointF(s.width() / 2, 30));
}

void crown(QPainter& p, QSizeF s, QColor dark, QColor light, int lobes)
{
    const QPointF c(s.width() / 2, s.height() / 2);
    // Lobes sit 0.55 r from the centre with radius 0.5 r, so they reach 1.05 r, which stays inside
    // the rectangle: r = 37 for an 80-pixel tree reaches 38.85 < 40.
    const double r = std::min(s.width(), s.height()) / 2 - 3;
    p.setPen(QPen(dark.darker(130), 1));
    p.setBrush(dark);
    for (int i = 0; i < lobes; ++i) {
        const double a = i * 2 * M_PI / lobes;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * (r * 0.55), r * 0.5, r * 0.5);
    }
    p.setBrush(light);
    p.drawEllipse(c + QPointF(-r * 0.15, -r * 0.15), r * 0.45, r * 0.45);
}

void oak(QPainter& p, QSizeF s) { crown(p, s, QColor(40, 100, 36), QColor(70, 140, 52), 7); }
void willow(QPainter& p, QSizeF s)
{
    crown(p, s, QColor(90, 130, 60), QColor(140, 170, 90), 9);
    p.setPen(QPen(QColor(70, 110, 50), 1));
    const QPointF c(s.width() / 2, s.height() / 2);
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 10, c + QPointF(std::cos(a), std::sin(a)) * (s.width() / 2 - 4));
    }
}

void pine(QPainter& p, QSizeF s)
{
    const QPointF c(s.width() / 2, s.height() / 2);
    p.setPen(QPen(QColor(20, 60, 30), 1));
    for (int ring = 0; ring < 3; ++ring) {
        p.setBrush(QColor(30 + ring * 15, 80 + ring * 20, 40 + ring * 10));
        QPainterPath star;
        // Radii 18, 13 and 8 pixels are fixed rather than scaled, which fits a 1-square tree.
        // Points alternate between r and 0.6 r, giving eight tips per star, and each smaller,
        // lighter star is painted over the larger one.
        const double r = 18 - ring * 5;
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * (i % 2 ? r * 0.6 : r);
            i == 0 ? star.moveTo(pt) : star.lineTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
    }
}

void fallenLog(QPainter& p, QSizeF s)
{
    p.setPen(QPen(QColor(60, 40, 20), 2));
    p.setBrush(QColor(118, 84, 50));
    p.drawRoundedRect(QRectF(3, 11, s.width() - 6, 18), 8, 8);
    p.setBrush(QColor(190, 150, 100));
    // A light oval closes the trunk's right end; the bark lines every 16 pixels start at 14 and
    // stop 20 short of the far edge.
    p.drawEllipse(QRectF(s.width() - 14, 11, 10, 18));
    p.setPen(QPen(QColor(90, 62, 34), 1));
    for (double x = 14; x < s.width() - 20; x += 16) p.drawLine(QPointF(x, 15), QPointF(x + 9, 15));
}

QList<SampleObject> sampleObjects()
{
    const QList<int> four{0, 90, 180, 270};
    return {
        {"Furniture", "Table", 2, 1, four, table},
        {"Furniture", "Round table", 2, 2, {0}, roundTable},
        {"Furniture", "Chair", 1, 1, {0, 45, 90, 135, 180, 225, 270, 315}, chair},
        {"Furniture", "Bed", 1, 2, four, bed},
        {"Furniture", "Bookcase", 2, 1, four, bookcase},
        {"Walls", "Stone wall", 3, 1, {0, 90}, stoneWall},
        {"Walls", "Wooden fence", 4, 1, {0, 45, 90, 135}, fence},
        {"Walls", "Town gate", 3, 1, {0, 90}, gate},
        {"Trees", "Oak", 2, 2, {0}, oak},
        {"Trees", "Willow", 2, 2, {0}, willow},
        {"Trees", "Pine", 1, 1, {0}, pine},
        {"Trees", "Fallen log", 3, 1, {0, 30, 60, 90, 120, 150}, fallenLog},
    };
}

// The tile pictures beside the chooser's four layer buttons.
QImage layerTile(int layer)
{
    QImage img(Square, Square, QImage::Format_RGB888);
    const QColor grounds[4] = {QColor(92, 156, 60), QColor(130, 128, 122), QColor(150, 104, 60), QColor(170, 60, 50)};
    // layer must be 1 to 4, since it indexes the four ground colours.
    img.fill(grounds[layer - 1]);
    QPainter p(&img);
    p.setPen(QPen(grounds[layer - 1].darker(150), 1));
    // Stripes run every 8 pixels, shifted down by the layer number so each layer's pattern
    // differs: layer 1 draws rows 1, 9, 17, 25 and 33.
    for (int i = 0; i < Square; i += 8) p.drawLine(0, i + layer, Square, i + layer);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, Square, Square), Qt::AlignCenter, QString::number(layer));
    return img;
}

} // namespace

void writeObjectSample(const SampleFolder& out)
{
    for (const SampleObject& o : sampleObjects()) {
        for (int angle : o.angles) {
            const QImage view = viewPicture(o, angle);
            // The division is exact, since viewPicture makes both sides whole multiples of Square.
            const int cols = view.width() / Square, rows = view.height() / Square;
            const QString folder =
                QStringLiteral("Objects/%1/%2/%3/").arg(QLatin1String(o.cls), QLatin1String(o.name), viewOf(angle));
            out.text(folder + QStringLiteral("ObjFormat.fmt"), {QString::number(cols), QString::number(rows)});
            // Pieces are numbered from 1, row by row, with four-digit names; in a 2 x 2 view,
            // 0003.bmp is column 0 of row 1.
            for (int n = 1; n <= cols * rows; ++n) {
                const int c = (n - 1) % cols, r = (n - 1) / cols;
                out.picture(folder + QStringLiteral("%1.bmp").arg(n, 4, 10, QLatin1Char('0')),
                            view.copy(c * Square, r * Square, Square, Square));
            }
        }
    }
    const QString set = QStringLiteral("Tilesets - Locations/Tavorin 2.x/");
    // Layer 1's tile is named 0001_1.bmp, while the other layers use 0001.bmp.
    out.picture(set + QStringLiteral("Layer1/0001_1.bmp"), layerTile(1));
    for (int layer = 2; layer <= 4; ++layer)
        out.picture(set + QStringLiteral("Layer%1/0001.bmp").arg(layer), layerTile(layer));
}
