// The base of the sample program folder: the Utilities folder (without a
// preferences file, so the first start asks for the rule system), the
// placeholder pictures of Graphics, and the "Tavorin 2.x" world and location
// tilesets with their tile bitmaps. Every picture is drawn here.
#include "Sample.h"

#include "platform/Picture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <functional>
#include <memory>

namespace {

// Every world tile, location tile and object piece is 40 × 40 pixels. hexLeft's row numbers assume
// this size.
constexpr int TileSize = 40;
// Pixels left in this colour count as clear: they show what lies beneath and mark the outside of
// the hexagon on world tiles.
const QColor Fuchsia(255, 0, 255);

// A small fixed generator so that every run draws the same pictures.
class Noise {
public:
    // Scrambles the seed so that seeds one apart, as seedOf plus a variant number gives, start
    // from unrelated states. Unsigned arithmetic wraps modulo 2^32.
    explicit Noise(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    int next(int n)
    {
        // One linear congruential step. Wrapping of unsigned overflow is defined, so every run
        // yields the same sequence.
        m_state = m_state * 1664525u + 1013904223u;
        // Drops the low 8 bits, which repeat quickly, and reduces to 0 … n − 1. n must be at least
        // 1.
        return int((m_state >> 8) % std::uint32_t(n));
    }

private:
    std::uint32_t m_state;
};

// Hashes each UTF-16 unit of the name into 32 bits, so each picture kind gets a fixed seed from a
// word such as "grass" and looks the same on every run.
std::uint32_t seedOf(const QString& name)
{
    std::uint32_t h = 2166136261u;
    for (const QChar c : name) h = (h ^ c.unicode()) * 16777619u;
    return h;
}

// Left edge of the hexagon on a pixel row of its 40 x 40 square: the top and
// bottom edges run from x 10 to 29, the points lie on rows 19 and 20 at x 0
// and 39, and the slanted sides move one pixel every two rows.
int hexLeft(int row)
{
    // Rows 0 and 39 are the flat top and bottom edges, from x 10 to 29.
    if (row <= 0 || row >= 39) return 10;
    // Upper slant: rows 1 and 2 give 9, rows 3 and 4 give 8, down to row 18, which gives 1.
    if (row <= 18) return 9 - (row - 1) / 2;
    if (row <= 20) return 0;
    // Lower slant, mirroring the upper one: rows 21 and 22 give 1, and row 38 gives 1 + 17 / 2 =
    // 9.
    return 1 + (row - 21) / 2;
}

bool insideHex(int x, int y)
{
    const int left = hexLeft(y);
    // The right edge mirrors the left one: on row 0, x runs from 10 to 39 − 10 = 29.
    return x >= left && x <= TileSize - 1 - left;
}

QImage blankTile()
{
    // The format has no alpha channel, so clear pixels exist only as the fuchsia colour.
    QImage img(TileSize, TileSize, QImage::Format_RGB888);
    img.fill(Fuchsia);
    return img;
}

// A tile whose pixels inside the hexagon come from paint (x, y) and whose
// pixels outside are fuchsia. paint returns fuchsia to leave a pixel clear.
QImage hexTile(const std::function<QColor(int, int)>& paint)
{
    QImage img = blankTile();
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            if (insideHex(x, y)) img.setPixelColor(x, y, paint(x, y));
    return img;
}

QColor shade(const QColor& c, int delta)
{
    // Each channel is clamped to 0–255. shade((96,160,64), −14) gives (82,146,50), and large
    // deltas stop at black or white.
    return QColor(qBound(0, c.red() + delta, 255), qBound(0, c.green() + delta, 255),
                  qBound(0, c.blue() + delta, 255));
}

// A ground of one colour with a grain of lighter and darker pixels.
std::function<QColor(int, int)> grain(const QColor& base, std::uint32_t seed, int spread)
{
    // Held in a shared pointer, so every copy of the returned function advances one state instead
    // of each copy restarting the same grain.
    auto noise = std::make_shared<Noise>(seed);
    // next(2·spread + 1) gives 0 … 2·spread, so the offset runs from −spread to +spread. With
    // spread 14, that is −14 to +14 on every channel.
    return [=](int, int) { return shade(base, noise->next(2 * spread + 1) - spread); };
}

// Draws shapes over a picture without smoothing, so the edges stay exactly
// on the pixels (no blend with the transparent colour).
void drawOver(QImage& img, const std::function<void(QPainter&)>& draw)
{
    // The painter ends when it goes out of scope at the function's end, so the image holds all
    // strokes once drawOver returns.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    draw(p);
}

// Clears to fuchsia every pixel outside the hexagon (after shapes were drawn).
void clipToHex(QImage& img)
{
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            if (!insideHex(x, y)) img.setPixelColor(x, y, Fuchsia);
}

// ---- World tiles ---------------------------------------------------------

// One tile of a tileset: its picture file below the set's folder, the lines
// of its layer file entry after the path, and how to draw it.
struct Tile {
    // The path below the set's folder with backslashes, as it appears in the layer file. slashed
    // turns it into a disk path.
    QString file;
    QStringList entry;
    // Receives the variant number, from 1 to variants. Tiles with one look ignore it.
    std::function<QImage(int variant)> draw;
    int variants = 1;  // layer 1 tiles come as <name>_1.bmp, <name>_2.bmp ...
};

// A world entry after the path: name, preview colour, movement %,
// visibility in hexagons, encounter chance by day and by night.
QStringList worldEntry(const char* name, const char* preview, int movement, int visibility, int day, int night)
{
    // The numbers are stored as text lines in the order shown, after the name and preview colour.
    return {QString::fromLatin1(name), QString::fromLatin1(preview), QString::number(movement),
            QString::number(visibility), QString::number(day), QString::number(night)};
}

// A location entry after the path: name and preview colour.
QStringList locationEntry(const char* name, const char* preview)
{
    return {QString::fromLatin1(name), QString::fromLatin1(preview)};
}

QImage grassland(int variant)
{
    // The seed plus the variant makes Grassland_1 and Grassland_2 differ in grain. A second
    // generator, also offset by the variant, places the blades.
    QImage img = hexTile(grain(QColor(96, 160, 64), seedOf(QStringLiteral("grass")) + variant, 14));
    Noise n(77u + variant);
    drawOver(img, [&](QPainter& p) {
        p.setPen(QColor(60, 120, 40));
        for (int i = 0; i < 14; ++i) {
            // Each blade starts at x and y from 6 to 33 and rises two pixels. Ends near the
            // corners can leave the hexagon, which clipToHex clears afterwards.
            const int x = 6 + n.next(28), y = 6 + n.next(28);
            p.drawLine(x, y, x + 1, y - 2);
        }
        // Only the second variant gets the scattered yellow points.
        if (variant == 2) {
            p.setPen(QColor(230, 220, 90));
            for (int i = 0; i < 6; ++i) p.drawPoint(8 + n.next(24), 8 + n.next(24));
        }
    });
    // Shapes were drawn over the whole square, so anything that crossed the hexagon's edge is
    // cleared back to fuchsia.
    clipToHex(img);
    return img;
}

QImage forest(int variant)
{
    QImage img = hexTile(grain(QColor(56, 112, 44), seedOf(QStringLiteral("forest")) + variant, 10));
    Noise n(131u + variant);
    drawOver(img, [&](QPainter& p) {
        // Variant 1 gets 7 trees and variant 2 gets 8. The generator's draws per tree are fixed,
        // so positions repeat run to run.
        for (int i = 0; i < 7 + variant; ++i) {
            const int x = 6 + n.next(26), y = 6 + n.next(24);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(100, 70, 40));
            // The trunk is drawn first so the crown drawn next covers its top.
            p.drawRect(x + 3, y + 7, 1, 3);
            p.setBrush(QColor(24, 80 + n.next(30), 28));
            const QPoint tree[3] = {QPoint(x + 3, y), QPoint(x, y + 7), QPoint(x + 7, y + 7)};
            p.drawPolygon(tree, 3);
        }
    });
    clipToHex(img);
    return img;
}

QImage hills(int)
{
    QImage img = hexTile(grain(QColor(150, 150, 80), seedOf(QStringLiteral("hills")), 12));
    drawOver(img, [](QPainter& p) {
        p.setPen(QColor(100, 96, 48));
        p.setBrush(QColor(128, 128, 64));
        // Chord angles are in sixteenths of a degree: 0 to 180·16 keeps the upper half of the
        // ellipse, a hill standing on its flat chord.
        p.drawChord(QRect(5, 16, 16, 14), 0, 180 * 16);
        p.drawChord(QRect(18, 10, 16, 14), 0, 180 * 16);
        p.drawChord(QRect(14, 24, 14, 12), 0, 180 * 16);
    });
    clipToHex(img);
    return img;
}

QImage mountains(int)
{
    QImage img = hexTile(grain(QColor(128, 116, 100), seedOf(QStringLiteral("mountains")), 12));
    drawOver(img, [](QPainter& p) {
        // peak(14, 28, 18, 9) gives a body with its apex at (14,10) and its base from x 5 to 23 on
        // row 28. The snow cap takes the top third: apex (14,10), corners (11,16) and (17,16).
        auto peak = [&](int x, int base, int h, int w) {
            p.setPen(QColor(70, 62, 56));
            p.setBrush(QColor(104, 94, 84));
            const QPoint body[3] = {QPoint(x, base - h), QPoint(x - w, base), QPoint(x + w, base)};
            p.drawPolygon(body, 3);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 240, 244));
            const QPoint snow[3] = {QPoint(x, base - h), QPoint(x - w / 3, base - h + h / 3),
                                    QPoint(x + w / 3, base - h + h / 3)};
            p.drawPolygon(snow, 3);
        };
        peak(14, 28, 18, 9);
        peak(26, 32, 20, 10);
    });
    clipToHex(img);
    return img;
}

QImage desert(int)
{
    QImage img = hexTile(grain(QColor(220, 196, 128), seedOf(QStringLiteral("desert")), 10));
    drawOver(img, [](QPainter& p) {
        p.setPen(QColor(190, 160, 96));
        p.setBrush(Qt::NoBrush);
        // Three dune arcs on rows 10, 18 and 26. y % 16 gives 10, 2, 10, so they start at x 18, 10
        // and 18.
        for (int y = 10; y < 34; y += 8) p.drawArc(QRect(8 + (y % 16), y, 14, 6), 0, 180 * 16);
    });
    clipToHex(img);
    return img;
}

QImage sea(int variant)
{
    QImage img = hexTile(grain(QColor(40, 84, 170), seedOf(QStringLiteral("sea")) + variant, 8));
    drawOver(img, [&](QPainter& p) {
        p.setPen(QColor(120, 160, 220));
        p.setBrush(Qt::NoBrush);
        // Variant 1 starts its wave rows at y 10 and variant 2 at y 12, each repeating every 9
        // rows. The two sea tiles look different this way.
        for (int y = 8 + variant * 2; y < 34; y += 9) {
            p.drawArc(QRect(8, y, 8, 4), 0, 180 * 16);
            p.drawArc(QRect(22, y + 4, 8, 4), 0, 180 * 16);
        }
    });
    clipToHex(img);
    return img;
}

QImage swamp(int)
{
    QImage img = hexTile(grain(QColor(84, 104, 64), seedOf(QStringLiteral("swamp")), 12));
    Noise n(911u);
    drawOver(img, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 90, 100));
        for (int i = 0; i < 5; ++i) p.drawEllipse(6 + n.next(24), 8 + n.next(22), 7, 4);
        p.setPen(QColor(40, 70, 30));
        for (int i = 0; i < 8; ++i) {
            const int x = 6 + n.next(28), y = 8 + n.next(24);
            p.drawLine(x, y, x, y - 4);
        }
    });
    clipToHex(img);
    return img;
}

// Layers 2 to 4 are mostly clear: only the feature itself is drawn.
QImage river(int)
{
    // Starts all clear, so on this overlay layer only the drawn river covers the ground beneath.
    QImage img = blankTile();
    drawOver(img, [](QPainter& p) {
        // A 4-pixel pen running from row 0 to row 39. The river enters and leaves near x 20, the
        // middle of the hexagon's top and bottom edges.
        p.setPen(QPen(QColor(60, 110, 200), 4));
        p.drawLine(20, 0, 18, 12);
        p.drawLine(18, 12, 22, 26);
        p.drawLine(22, 26, 20, 39);
    });
    clipToHex(img);
    return img;
}

QImage road(int)
{
    QImage img = blankTile();
    drawOver(img, [](QPainter& p) {
        p.setPen(QPen(QColor(150, 110, 70), 3));
        // Straight down column 19, with lighter points on rows 2, 7 … 37.
        p.drawLine(19, 0, 19, 39);
        p.setPen(QColor(200, 170, 120));
        for (int y = 2; y < 38; y += 5) p.drawPoint(19, y);
    });
    clipToHex(img);
    return img;
}

QImage village(int)
{
    QImage img = blankTile();
    drawOver(img, [](QPainter& p) {
        auto house = [&](int x, int y) {
            p.setPen(QColor(60, 40, 30));
            p.setBrush(QColor(210, 190, 150));
            p.drawRect(x, y + 4, 8, 6);
            p.setBrush(QColor(170, 50, 40));
            // The roof's eaves reach one pixel past each wall of the 8-wide house body.
            const QPoint roof[3] = {QPoint(x - 1, y + 4), QPoint(x + 4, y), QPoint(x + 9, y + 4)};
            p.drawPolygon(roof, 3);
        };
        house(10, 12);
        house(22, 14);
        house(15, 24);
    });
    clipToHex(img);
    return img;
}

QImage castle(int)
{
    QImage img = blankTile();
    drawOver(img, [](QPainter& p) {
        p.setPen(QColor(50, 50, 56));
        p.setBrush(QColor(170, 170, 176));
        p.drawRect(11, 16, 18, 14);
        // Battlements at x 11, 15, 19, 23 and 27 along the top of the wall.
        for (int x = 11; x <= 27; x += 4) p.drawRect(x, 13, 2, 3);
        p.drawRect(9, 10, 6, 20);
        p.drawRect(25, 10, 6, 20);
        p.setBrush(QColor(70, 50, 30));
        p.drawRect(18, 23, 4, 7);
        p.setPen(QColor(200, 30, 30));
        p.drawLine(12, 4, 12, 10);
        p.drawLine(12, 4, 15, 5);
    });
    clipToHex(img);
    return img;
}

QImage snow(int)
{
    QImage img = blankTile();
    Noise n(4242u);
    drawOver(img, [&](QPainter& p) {
        p.setPen(QColor(250, 250, 255));
        // 40 points anywhere in the square, with repeats possible. Those outside the hexagon are
        // cleared by clipToHex.
        for (int i = 0; i < 40; ++i) p.drawPoint(n.next(40), n.next(40));
    });
    clipToHex(img);
    return img;
}

QImage mist(int)
{
    QImage img = blankTile();
    drawOver(img, [](QPainter& p) {
        p.setPen(QColor(220, 224, 230));
        // Lines on rows 8, 14, 20, 26 and 32. y % 12 alternates 8 and 2, so short lines (x 14–26)
        // alternate with long ones (x 8–32).
        for (int y = 8; y < 36; y += 6) p.drawLine(6 + (y % 12), y, 30 - (y % 12) + 4, y);
    });
    clipToHex(img);
    return img;
}

// The outer list's index is the layer number minus one. Only layer 1 tiles give a variant count
// above one, and their names end in _1.bmp for variantFile.
QList<QList<Tile>> worldLayers()
{
    return {
        {
            {QStringLiteral("Layer1\\Grassland_1.bmp"), worldEntry("Grassland", "clLime", 0, 0, 10, 15), grassland, 2},
            {QStringLiteral("Layer1\\Forest_1.bmp"), worldEntry("Forest", "clGreen", -25, -2, 15, 25), forest, 2},
            {QStringLiteral("Layer1\\Hills_1.bmp"), worldEntry("Hills", "clOlive", -25, 1, 10, 15), hills},
            {QStringLiteral("Layer1\\Mountains_1.bmp"), worldEntry("Mountains", "clGray", -50, 2, 15, 20), mountains},
            {QStringLiteral("Layer1\\Desert_1.bmp"), worldEntry("Desert", "$0080C0E0", -10, 1, 5, 10), desert},
            {QStringLiteral("Layer1\\Sea_1.bmp"), worldEntry("Sea", "clNavy", 0, 2, 5, 5), sea, 2},
            {QStringLiteral("Layer1\\Swamp_1.bmp"), worldEntry("Swamp", "clTeal", -50, -1, 20, 30), swamp},
        },
        {
            {QStringLiteral("Layer2\\River.bmp"), worldEntry("River", "clBlue", -10, 0, 5, 5), river},
            {QStringLiteral("Layer2\\Road.bmp"), worldEntry("Road", "$004080A0", 25, 0, 0, 5), road},
        },
        {
            {QStringLiteral("Layer3\\Village.bmp"), worldEntry("Village", "clMaroon", 0, 0, 0, 5), village},
            {QStringLiteral("Layer3\\Castle.bmp"), worldEntry("Castle", "clSilver", 0, 1, 0, 0), castle},
        },
        {
            {QStringLiteral("Layer4\\Snow.bmp"), worldEntry("Snow", "clWhite", -25, -1, 0, 5), snow},
            {QStringLiteral("Layer4\\Mist.bmp"), worldEntry("Mist", "clMedGray", 0, -2, 5, 10), mist},
        },
    };
}

// The variant file name: "Layer1\Forest_1.bmp" -> "Layer1\Forest_2.bmp".
QString variantFile(const QString& file, int variant)
{
    QString f = file;
    // A name without "_1.bmp" comes back unchanged. Variant 1 also returns the same name.
    return f.replace(QStringLiteral("_1.bmp"), QStringLiteral("_%1.bmp").arg(variant));
}

QString slashed(const QString& rel)
{
    QString r = rel;
    // Only the disk path is converted; the layer file keeps the backslashed form.
    return r.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Writes a tileset's four layer files (each entry: the tile path relative to
// the tilesets folder, then the entry's other lines) and its tile pictures.
void writeTileset(const SampleFolder& out, const QString& tilesets, const QList<QList<Tile>>& layers)
{
    // Both tilesets use this set name, under different parent folders.
    const QString set = QStringLiteral("Tavorin 2.x");
    for (int n = 0; n < layers.size(); ++n) {
        QStringList lines;
        for (const Tile& t : layers[n]) {
            // Each entry starts with the path to the first file, "Tavorin
            // 2.x\Layer1\Grassland_1.bmp", even when more variants are written. Then come the
            // entry's own lines.
            lines << set + QLatin1Char('\\') + t.file << t.entry;
            for (int v = 1; v <= t.variants; ++v) {
                // Only layer 1 (n == 0) renames files by variant. The other layers keep variants
                // at 1, so each writes its one file once.
                const QString file = n == 0 ? variantFile(t.file, v) : t.file;
                // Like every SampleFolder write, this skips a file added before or already there,
                // so a tile the user repainted stays as it is.
                out.picture(tilesets + QLatin1Char('/') + set + QLatin1Char('/') + slashed(file), t.draw(v));
            }
        }
        // For example "Tilesets - Worlds/Tavorin 2.x/Layer1.cfg". The first arg fills %1 and %2,
        // the second fills %3 with 1 to 4.
        out.text(QStringLiteral("%1/%2/Layer%3.cfg").arg(tilesets, set).arg(n + 1), lines);
    }
}

// ---- Location tiles --------------------------------------------------------

QImage squareTile(const std::function<QColor(int, int)>& paint)
{
    // Unlike hexTile, every pixel comes from paint, so a location ground square has no clear
    // pixels.
    QImage img(TileSize, TileSize, QImage::Format_RGB888);
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) img.setPixelColor(x, y, paint(x, y));
    return img;
}

QImage grassSquare(int variant)
{
    QImage img = squareTile(grain(QColor(92, 156, 60), seedOf(QStringLiteral("lgrass")) + variant, 16));
    Noise n(5u + variant);
    drawOver(img, [&](QPainter& p) {
        p.setPen(QColor(56, 116, 36));
        for (int i = 0; i < 18; ++i) {
            const int x = 2 + n.next(36), y = 3 + n.next(35);
            p.drawLine(x, y, x + 1, y - 2);
        }
    });
    return img;
}

QImage flagstones(int variant)
{
    QImage img = squareTile(grain(QColor(150, 146, 140), seedOf(QStringLiteral("stone")) + variant, 10));
    drawOver(img, [&](QPainter& p) {
        p.setPen(QColor(96, 92, 88));
        p.setBrush(Qt::NoBrush);
        // Variant 2 moves every vertical joint 10 pixels to the right, giving a second stone
        // pattern.
        const int shift = variant == 2 ? 10 : 0;
        for (int y = 0; y < TileSize; y += 10) p.drawLine(0, y, 39, y);
        for (int y = 0; y < TileSize; y += 10)
            for (int x = ((y / 10) % 2) * 10 + shift; x < TileSize; x += 20) p.drawLine(x, y, x, y + 9);
    });
    return img;
}

QImage woodFloor(int)
{
    QImage img = squareTile(grain(QColor(150, 104, 60), seedOf(QStringLiteral("wood")), 8));
    drawOver(img, [](QPainter& p) {
        p.setPen(QColor(104, 70, 40));
        for (int x = 0; x < TileSize; x += 8) p.drawLine(x, 0, x, 39);
        for (int x = 4; x < TileSize; x += 16) p.drawLine(x, 14, x + 3, 14);
        for (int x = 12; x < TileSize; x += 16) p.drawLine(x, 30, x + 3, 30);
    });
    return img;
}

QImage dirt(int)
{
    // Dirt is the grain alone, with the widest spread of the ground tiles.
    return squareTile(grain(QColor(128, 96, 64), seedOf(QStringLiteral("dirt")), 18));
}

QImage water(int)
{
    QImage img = squareTile(grain(QColor(48, 96, 180), seedOf(QStringLiteral("water")), 8));
    drawOver(img, [](QPainter& p) {
        p.setPen(QColor(130, 170, 230));
        p.setBrush(Qt::NoBrush);
        for (int y = 6; y < TileSize; y += 12) {
            p.drawArc(QRect(4, y, 10, 4), 0, 180 * 16);
            p.drawArc(QRect(24, y + 6, 10, 4), 0, 180 * 16);
        }
    });
    return img;
}

QImage wallSquare(int)
{
    QImage img = squareTile(grain(QColor(120, 112, 104), seedOf(QStringLiteral("wall")), 8));
    drawOver(img, [](QPainter& p) {
        p.setPen(QColor(70, 64, 60));
        for (int y = 0; y < TileSize; y += 8) p.drawLine(0, y, 39, y);
        for (int y = 0; y < TileSize; y += 8)
            for (int x = ((y / 8) % 2) * 8; x < TileSize; x += 16) p.drawLine(x, y, x, y + 7);
    });
    return img;
}

QImage clearSquare()
{
    // Location overlays start fully clear, just as the world overlays do.
    return blankTile();
}

QImage door(int)
{
    QImage img = clearSquare();
    drawOver(img, [](QPainter& p) {
        p.setPen(QColor(60, 40, 20));
        p.setBrush(QColor(140, 90, 40));
        p.drawRect(4, 16, 31, 7);
        p.setBrush(QColor(220, 200, 60));
        p.drawRect(28, 18, 2, 2);
    });
    return img;
}

QImage table(int)
{
    QImage img = clearSquare();
    drawOver(img, [](QPainter& p) {
        p.setPen(QColor(70, 44, 20));
        p.setBrush(QColor(160, 110, 60));
        p.drawRect(8, 10, 23, 19);
        p.setBrush(QColor(110, 70, 36));
        p.drawRect(4, 16, 3, 6);
        p.drawRect(32, 16, 3, 6);
    });
    return img;
}

QImage tree(int)
{
    QImage img = clearSquare();
    drawOver(img, [](QPainter& p) {
        p.setPen(QColor(20, 70, 20));
        p.setBrush(QColor(40, 120, 40));
        p.drawEllipse(5, 5, 29, 29);
        p.setBrush(QColor(70, 150, 60));
        p.drawEllipse(11, 9, 12, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(100, 70, 40));
        p.drawRect(18, 18, 4, 4);
    });
    return img;
}

QImage barrel(int)
{
    QImage img = clearSquare();
    drawOver(img, [](QPainter& p) {
        p.setPen(QColor(60, 40, 20));
        p.setBrush(QColor(150, 100, 50));
        p.drawEllipse(10, 10, 19, 19);
        p.setBrush(Qt::NoBrush);
        p.setPen(QColor(80, 80, 84));
        p.drawEllipse(13, 13, 13, 13);
    });
    return img;
}

QImage rubble(int)
{
    QImage img = clearSquare();
    Noise n(303u);
    drawOver(img, [&](QPainter& p) {
        p.setPen(QColor(70, 66, 60));
        for (int i = 0; i < 9; ++i) {
            p.setBrush(QColor(130 + n.next(40), 124 + n.next(30), 116));
            p.drawRect(4 + n.next(28), 4 + n.next(28), 3 + n.next(5), 2 + n.next(4));
        }
    });
    return img;
}

QImage roof(int)
{
    QImage img = clearSquare();
    drawOver(img, [](QPainter& p) {
        p.setPen(QColor(110, 30, 24));
        p.setBrush(QColor(170, 56, 44));
        // The roof covers the tile, with darker lines on rows 5, 11 … 35 as courses of tiles.
        p.drawRect(0, 0, 39, 39);
        for (int y = 5; y < TileSize; y += 6) p.drawLine(0, y, 39, y);
    });
    return img;
}

QImage shadow(int)
{
    // A chequer of dark pixels: what lies under it shows through the rest.
    QImage img = clearSquare();
    // Each row starts at x 0 or 1 in turn, so half the pixels are dark and the other half stay
    // fuchsia. The chequer hides half of what lies beneath.
    for (int y = 0; y < TileSize; ++y)
        for (int x = (y % 2); x < TileSize; x += 2) img.setPixelColor(x, y, QColor(16, 16, 24));
    return img;
}

// Same shape as the world layers but for squares. Grass and Flagstones come in two variants; every
// other tile has one.
QList<QList<Tile>> locationLayers()
{
    return {
        {
            {QStringLiteral("Layer1\\Grass_1.bmp"), locationEntry("Grass", "clLime"), grassSquare, 2},
            {QStringLiteral("Layer1\\Flagstones_1.bmp"), locationEntry("Flagstones", "clSilver"), flagstones, 2},
            {QStringLiteral("Layer1\\Planks_1.bmp"), locationEntry("Wooden floor", "$003C68A0"), woodFloor},
            {QStringLiteral("Layer1\\Dirt_1.bmp"), locationEntry("Dirt", "$00406080"), dirt},
            {QStringLiteral("Layer1\\Water_1.bmp"), locationEntry("Water", "clBlue"), water},
        },
        {
            {QStringLiteral("Layer2\\Wall.bmp"), locationEntry("Stone wall", "clGray"), wallSquare},
            {QStringLiteral("Layer2\\Door.bmp"), locationEntry("Door", "clMaroon"), door},
        },
        {
            {QStringLiteral("Layer3\\Table.bmp"), locationEntry("Table", "clOlive"), table},
            {QStringLiteral("Layer3\\Tree.bmp"), locationEntry("Tree", "clGreen"), tree},
            {QStringLiteral("Layer3\\Barrel.bmp"), locationEntry("Barrel", "$00305080"), barrel},
            {QStringLiteral("Layer3\\Rubble.bmp"), locationEntry("Rubble", "clMedGray"), rubble},
        },
        {
            {QStringLiteral("Layer4\\Roof.bmp"), locationEntry("Roof", "clRed"), roof},
            {QStringLiteral("Layer4\\Shadow.bmp"), locationEntry("Shadow", "clBlack"), shadow},
        },
    };
}

// ---- Placeholders ------------------------------------------------------------

// A grey picture with a framed landscape sign and "NO IMAGE" under it.
QImage noImage(int size)
{
    QImage img(size, size, QImage::Format_RGB888);
    img.fill(QColor(200, 200, 204));
    QPainter p(&img);
    // Smoothing is on here because these pictures are saved as JPEG and have no fuchsia key to
    // keep exact.
    p.setRenderHint(QPainter::Antialiasing, true);
    // Everything is scaled from a tenth of the size. At 200, u is 20, so the frame is 100 × 76 at
    // (50,44) and the text is 16 pixels high.
    const double u = size / 10.0;
    p.setPen(QPen(QColor(150, 150, 156), u * 0.12));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(u * 0.3, u * 0.3, size - u * 0.6, size - u * 0.6));
    const QRectF frame(u * 2.5, u * 2.2, u * 5, u * 3.8);
    p.setPen(QPen(QColor(120, 120, 128), u * 0.2));
    p.setBrush(QColor(228, 228, 232));
    p.drawRoundedRect(frame, u * 0.3, u * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 160));
    QPainterPath hills;
    hills.moveTo(frame.left() + u * 0.3, frame.bottom() - u * 0.3);
    hills.lineTo(frame.left() + u * 1.8, frame.top() + u * 1.6);
    hills.lineTo(frame.left() + u * 2.8, frame.top() + u * 2.6);
    hills.lineTo(frame.left() + u * 3.5, frame.top() + u * 2.0);
    hills.lineTo(frame.right() - u * 0.3, frame.bottom() - u * 0.3);
    hills.closeSubpath();
    p.drawPath(hills);
    p.drawEllipse(QPointF(frame.right() - u * 1.2, frame.top() + u * 1.0), u * 0.45, u * 0.45);
    // The family is asked for by name. Qt falls back to another font when that family is missing.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(int(u * 0.8));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(110, 110, 118));
    // "NO IMAGE" is centred in a band from 6.6u to 8u, below the frame, which ends at 6u.
    p.drawText(QRectF(0, u * 6.6, size, u * 1.4), Qt::AlignCenter, QStringLiteral("NO IMAGE"));
    return img;
}

// A missing object piece: a grey square with a red question mark of pixels.
QImage noData()
{
    // No clear pixels: the whole square is grey grain, so a missing piece shows plainly on any
    // ground.
    QImage img = squareTile(grain(QColor(176, 176, 176), seedOf(QStringLiteral("nodata")), 6));
    drawOver(img, [](QPainter& p) {
        p.setPen(QColor(90, 90, 90));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, 39, 39);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        // The question mark is built from five rectangles, with its dot apart at rows 28–30.
        p.drawRect(14, 8, 12, 3);
        p.drawRect(24, 10, 3, 8);
        p.drawRect(18, 17, 8, 3);
        p.drawRect(18, 19, 3, 6);
        p.drawRect(18, 28, 3, 3);
    });
    return img;
}

// A missing tile of layer 1: a grey ground with a diagonal hatch.
QImage noGround(bool hexagon)
{
    QImage img = squareTile([](int x, int y) {
        // Dark stripes two pixels wide run diagonally, one every 8 pixels, where (x + y) % 8 is 0
        // or 1.
        return (x + y) % 8 < 2 ? QColor(96, 96, 96) : QColor(150, 150, 150);
    });
    // World placeholders are cut to the hexagon, and location ones stay square.
    if (hexagon) clipToHex(img);
    return img;
}

// A missing tile of layers 2 to 4: a red cross over what lies beneath.
QImage noOverlay(bool hexagon)
{
    // All clear except the cross, so the ground beneath still shows around it.
    QImage img = blankTile();
    drawOver(img, [](QPainter& p) {
        p.setPen(QPen(QColor(220, 0, 0), 3));
        p.drawLine(12, 12, 27, 27);
        p.drawLine(27, 12, 12, 27);
    });
    if (hexagon) clipToHex(img);
    return img;
}

void writeGraphics(const SampleFolder& out)
{
    // Record placeholders are JPEG data (a record saved without a picture of
    // its own gets a copy of these bytes).
    out.bytes(QStringLiteral("Graphics/NoImage_Small.jpg"), plat::encodeJpeg(noImage(200)));
    // The larger placeholder is 250 pixels square and the small one 200. Both are written as
    // ready-made JPEG bytes rather than through picture.
    out.bytes(QStringLiteral("Graphics/NoImage_Large.jpg"), plat::encodeJpeg(noImage(250)));
    out.picture(QStringLiteral("Graphics/NoData.bmp"), noData());
    // 01 stands in for a missing ground tile and 02 for a missing overlay tile. The World pair is
    // hexagonal and the Location pair square.
    out.picture(QStringLiteral("Graphics/World - No Tile01.bmp"), noGround(true));
    out.picture(QStringLiteral("Graphics/World - No Tile02.bmp"), noOverlay(true));
    out.picture(QStringLiteral("Graphics/Location - No Tile01.bmp"), noGround(false));
    out.picture(QStringLiteral("Graphics/Location - No Tile02.bmp"), noOverlay(false));
}

} // namespace

// Writes the Utilities folder, the Graphics placeholders, both tilesets and the older world-set
// folder, in that order. Each write skips what was added before or is already there.
void writeBaseSample(const SampleFolder& out)
{
    // The preferences file is left out on purpose: the first start asks.
    out.folder(QStringLiteral("Utilities"));
    writeGraphics(out);
    // World tiles are cut to hexagons and location tiles stay square. Both sets are written under
    // the name "Tavorin 2.x".
    writeTileset(out, QStringLiteral("Tilesets - Worlds"), worldLayers());
    writeTileset(out, QStringLiteral("Tilesets - Locations"), locationLayers());
    // The older world set that start-up rewrites from the current one.
    out.folder(QStringLiteral("Tilesets - Worlds/Tavorin 1.x - Vessick"));
}
