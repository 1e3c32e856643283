/*
 * Draws each weather kind's picture and each moon phase into a new pixmap with QPainter, so no
 * image files are read. picture() fills the kind's sky colour and has art() draw its shapes in an
 * 80 x 49 space, built from the four shape helpers. That space is scaled into the area above the
 * name band. picture() then shades the band and writes the name with labelFont() and
 * labelColour(). moonPhase() builds its lit part by adding or subtracting paths on a disc. No
 * state is kept between calls.
 */
#include "play/WeatherPictures.h"
#include "game/Weather.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace weatherpictures {

namespace {

// Eight rays at 45-degree steps run from r+3 to r+7 out from the centre, leaving a 3-pixel gap
// around the disc, which is then filled without an outline.
void sun(QPainter& p, QPointF c, double r, QColor colour)
{
    p.setPen(QPen(colour, 2));
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * (r + 3), c + QPointF(std::cos(a), std::sin(a)) * (r + 7));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
}

// Three overlapping ellipses, offset and sized by scale from `at`; simplified() merges them, so
// the darker outline follows only their combined edge and not the inner arcs.
void cloud(QPainter& p, QPointF at, double scale, QColor colour)
{
    p.setPen(QPen(colour.darker(130), 1));
    p.setBrush(colour);
    QPainterPath path;
    path.addEllipse(at + QPointF(0, 6) * scale, 12 * scale, 8 * scale);
    path.addEllipse(at + QPointF(10, 0) * scale, 11 * scale, 10 * scale);
    path.addEllipse(at + QPointF(21, 6) * scale, 11 * scale, 8 * scale);
    p.drawPath(path.simplified());
}

// Spreads count lines of offset (dx, dy) over the area without randomness, so every call draws the
// same pattern. Step k starts at k*37 modulo the width and k*13 modulo the height. With a width of
// 70, k = 2 starts 74 mod 70 = 4 pixels from the left. Line ends may pass the area's edge by dx
// and dy.
void streaks(QPainter& p, QRectF area, QColor colour, double dx, double dy, int count, double width = 1.5)
{
    p.setPen(QPen(colour, width));
    for (int k = 0; k < count; ++k) {
        const double x = area.left() + std::fmod(k * 37.0, area.width());
        const double y = area.top() + std::fmod(k * 13.0, area.height());
        p.drawLine(QPointF(x, y), QPointF(x + dx, y + dy));
    }
}

// Same fixed scattering as streaks, with steps 29 and 11, placing filled dots of radius 1.8.
void flakes(QPainter& p, QRectF area, QColor colour, int count)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int k = 0; k < count; ++k) {
        const double x = area.left() + std::fmod(k * 29.0, area.width());
        const double y = area.top() + std::fmod(k * 11.0, area.height());
        p.drawEllipse(QPointF(x, y), 1.8, 1.8);
    }
}

const QColor kSkies[] = {
    {110, 170, 235}, {130, 175, 220}, {150, 190, 215}, {150, 160, 175}, {110, 120, 140},
    {60, 60, 85},    {70, 80, 90},    {190, 195, 200}, {205, 215, 230}, {220, 228, 240},
    {170, 200, 230}, {240, 190, 110}, {200, 160, 100}, {25, 25, 60},    {120, 140, 70}};

// A sky counts as dark when Qt's grey level of its colour is below 128. This picks both the name's
// colour and whether the band is shaded towards black or white.
bool darkSky(int index) { return qGray(kSkies[index].rgb()) < 128; }

// The drawing of kind `index` on an area of kArtWidth x kHeight.
constexpr int kArtWidth = 80;

// Coordinates are in the 80 x 49 art space, because picture() has already scaled the painter.
// Indexes outside 0 to 14 match no case and draw nothing.
void art(QPainter& p, int index)
{
    // The strip below the cloud position that several kinds fill with streaks or flakes.
    const QRectF rain(4, 26, 70, 20);
    switch (index) {
    case 0: sun(p, {36, 24}, 10, QColor(255, 220, 60)); break;
    case 1:
        sun(p, {30, 20}, 9, QColor(255, 220, 60));
        cloud(p, {32, 18}, 1.0, Qt::white);
        break;
    case 2:
        p.setPen(QPen(Qt::white, 2));
        for (int k = 0; k < 3; ++k) {
            QPainterPath w;
            w.moveTo(8, 12 + 12 * k);
            w.cubicTo(30, 4 + 12 * k, 45, 20 + 12 * k, 70, 10 + 12 * k);
            p.setBrush(Qt::NoBrush);
            p.drawPath(w);
        }
        break;
    case 3:
        cloud(p, {6, 8}, 1.0, QColor(225, 225, 230));
        cloud(p, {34, 14}, 1.1, QColor(240, 240, 245));
        break;
    case 4:
        cloud(p, {18, 4}, 1.1, QColor(200, 200, 210));
        streaks(p, rain, QColor(40, 80, 200), -3, 7, 14);
        break;
    case 5:
        cloud(p, {18, 4}, 1.1, QColor(100, 100, 115));
        streaks(p, rain, QColor(120, 150, 230), -3, 7, 10);
        p.setPen(QPen(QColor(255, 240, 80), 2));
        p.drawPolyline(QPolygonF({{44, 22}, {38, 32}, {46, 32}, {40, 44}}));
        break;
    case 6:
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        // Four arcs of radius 4, 9, 14 and 19 around (36, 24), each 270 degrees long. The start
        // angle, in sixteenths of a degree, grows with r: r = 4 starts at 480 (30 degrees), and r
        // = 9 at 1080 (67.5 degrees).
        for (int r = 4; r <= 20; r += 5) p.drawArc(QRectF(36 - r, 24 - r, 2 * r, 2 * r), 30 * 16 * r / 4, 270 * 16);
        break;
    case 7:
        p.setPen(QPen(QColor(235, 235, 235), 4));
        for (int k = 0; k < 5; ++k) p.drawLine(6 + (k % 2) * 10, 8 + 8 * k, 66 + (k % 2) * 4, 8 + 8 * k);
        break;
    case 8:
        cloud(p, {18, 4}, 1.1, QColor(235, 235, 240));
        flakes(p, rain, Qt::white, 16);
        break;
    case 9:
        streaks(p, QRectF(2, 2, 70, 44), Qt::white, 10, 3, 22, 2);
        flakes(p, QRectF(2, 2, 70, 44), Qt::white, 20);
        break;
    case 10:
        cloud(p, {18, 4}, 1.1, QColor(210, 230, 250));
        streaks(p, rain, QColor(160, 220, 255), 6, 4, 16, 2);
        break;
    case 11: sun(p, {36, 24}, 13, QColor(255, 120, 30)); break;
    case 12:
        p.setBrush(QColor(170, 120, 60));
        p.setPen(Qt::NoPen);
        p.drawRect(0, 36, 80, 13);
        streaks(p, QRectF(2, 6, 70, 30), QColor(150, 100, 50), 12, 2, 24, 2);
        break;
    case 13:
        flakes(p, QRectF(4, 4, 70, 40), QColor(255, 255, 220), 12);
        p.setPen(QPen(QColor(255, 200, 90), 2));
        for (int k = 0; k < 4; ++k) p.drawLine(10 + 15 * k, 6 + 6 * k, 22 + 15 * k, 14 + 6 * k);
        break;
    case 14:
        cloud(p, {18, 4}, 1.1, QColor(160, 180, 100));
        streaks(p, rain, QColor(180, 240, 40), -3, 7, 14);
        break;
    }
}

} // namespace

QRect labelBand()
{
    return QRect(0, kHeight - kLabelHeight, kWidth, kLabelHeight);
}

QFont labelFont(int index)
{
    QFont f;
    // Starts at 10 pixels and the loop below shrinks it by one until the name is at most 108
    // pixels wide. It stops at 6 pixels even if the name is still wider.
    f.setPixelSize(kLabelHeight - 2);
    if (index < 0 || index >= weather::kKindCount) return f;
    // Smaller until the whole name fits on the band's one line.
    const QString name = weather::kinds().at(index);
    while (f.pixelSize() > 6 && QFontMetrics(f).horizontalAdvance(name) > kWidth - 4) f.setPixelSize(f.pixelSize() - 1);
    return f;
}

QColor labelColour(int index)
{
    return index >= 0 && index < weather::kKindCount && darkSky(index) ? Qt::white : Qt::black;
}

QPixmap picture(int index)
{
    QPixmap pm(kWidth, kHeight);
    if (index < 0 || index >= weather::kKindCount) {
        pm.fill(QColor(200, 200, 200));
        return pm;
    }
    const QColor sky = kSkies[index];
    pm.fill(sky);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing above the band, scaled to its height and centred.
    const QRect band = labelBand();
    // The band top is 49 - 12 = 37, so scale is 37/49, about 0.755. The 80-wide art becomes about
    // 60.4 pixels wide and is shifted (112 - 60.4)/2, about 25.8 pixels, to the right. Its height
    // of 49 shrinks to 37 and ends exactly at the band.
    const double scale = double(band.top()) / kHeight;
    p.save();
    p.translate((kWidth - kArtWidth * scale) / 2, 0);
    p.scale(scale, scale);
    // The clip is in art coordinates, so shapes that overshoot the 80 x 49 space stay out of the
    // band and the side margins.
    p.setClipRect(QRectF(0, 0, kArtWidth, kHeight));
    art(p, index);
    // Undoes the transform and the clip, so the band and the name are painted in plain pixmap
    // coordinates.
    p.restore();
    // The kind's name on a band of its own, whole, so the picture reads
    // without a hint.
    const QColor towards = darkSky(index) ? QColor(Qt::black) : QColor(Qt::white);
    // The band is 55 percent sky and 45 percent white on light skies, or black on dark ones. A sky
    // red of 100 mixed with white gives (100*55 + 255*45)/100 = 169.
    const auto mix = [](int a, int b) { return (a * 55 + b * 45) / 100; };
    p.fillRect(band, QColor(mix(sky.red(), towards.red()), mix(sky.green(), towards.green()),
                            mix(sky.blue(), towards.blue())));
    p.setPen(labelColour(index));
    p.setFont(labelFont(index));
    p.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, weather::kinds().at(index));
    return pm;
}

QPixmap moonPhase(int index)
{
    // Brings any int, negative ones included, into 0 to 7: -1 gives ((-1 % 8) + 8) % 8 = 7.
    index = ((index % 8) + 8) % 8;
    QPixmap pm(kMoonSide, kMoonSide);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(3, 3, 26, 26);
    p.setPen(QPen(QColor(90, 90, 100), 1));
    p.setBrush(QColor(40, 40, 55));
    p.drawEllipse(disc);
    // The lit part: the disc cut by an ellipse whose width follows the phase.
    const double lit = index / 4.0;  // 0 new, 1 full, back to 0
    // f is the lit fraction: 0 at phase 0, 0.5 at 2 and 1 at 4, then down again, reaching 0.25 at
    // 7.
    const double f = lit <= 1 ? lit : 2 - lit;
    QPainterPath litPath;
    // Phases 0 to 4 build the right half-disc and 5 to 7 the left. arcTo starts at -90 or 90
    // degrees and sweeps 180 counter-clockwise, and the path is closed through the centre.
    const bool rightLit = index <= 4;
    QPainterPath half;
    half.moveTo(disc.center());
    half.arcTo(disc, rightLit ? -90 : 90, 180);
    half.closeSubpath();
    // The ellipse is as tall as the disc and w wide: 13 pixels at f = 0.25 or 0.75, 0 at f = 0.5,
    // and the full 26 at f = 1.
    const double w = std::abs(1 - 2 * f) * disc.width();
    QPainterPath inner;
    inner.addEllipse(QRectF(disc.center().x() - w / 2, disc.top(), w, disc.height()));
    // Below half lit, the ellipse is cut out of the half-disc, leaving a crescent. From half up,
    // it is added, bulging past the centre line. At phase 4 the full-width ellipse gives the whole
    // disc, and at phase 2 w is 0, leaving the plain half-disc.
    litPath = f >= 0.5 ? half.united(inner) : half.subtracted(inner);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 240, 200));
    // At phase 0 only the dark disc is drawn.
    if (index != 0) p.drawPath(litPath);
    return pm;
}

} // namespace weatherpictures
