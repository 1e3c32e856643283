/*
 * Paints the toolbar and program icons with QPainter rather than loading image files. Each public
 * function passes a drawing lambda to drawn, which runs it on a transparent 56 by 56 pixmap and
 * wraps the result in a QIcon. Because of the painter's 2x scale, every drawing works in 28 by 28
 * units. Most outlines use the shared dark colour kInk.
 */
#include "shell/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

namespace icons {

namespace {
QIcon drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pm(56, 56);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // With the scale of 2, drawing coordinates run from 0 to 28 and each unit covers two pixels.
    p.scale(2, 2);
    draw(p);
    // Painting is ended before the pixmap is wrapped in the icon.
    p.end();
    return QIcon(pm);
}
const QColor kInk(40, 40, 48);
} // namespace

QIcon diceBag()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(QColor(236, 236, 240));
        // A light die sits behind and a red die overlaps its top right. The light die gets three
        // dark pips on a diagonal, and the red die gets four white pips.
        p.drawRoundedRect(QRectF(3, 9, 14, 14), 3, 3);
        p.setBrush(QColor(196, 40, 40));
        p.drawRoundedRect(QRectF(12, 4, 13, 13), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (QPointF d : {QPointF(7, 13), QPointF(10, 16), QPointF(13, 19)}) p.drawEllipse(d, 1.3, 1.3);
        p.setBrush(Qt::white);
        for (QPointF d : {QPointF(15.5, 7.5), QPointF(21.5, 7.5), QPointF(15.5, 13.5), QPointF(21.5, 13.5)})
            p.drawEllipse(d, 1.2, 1.2);
    });
}

QIcon switchMap()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(120, 170, 90));
        QPolygonF hex;
        // Six corners at 60 degree steps around (9, 9) with radius 6: k = 0 gives (15, 9), and k =
        // 3 gives (3, 9).
        for (int k = 0; k < 6; ++k) hex << QPointF(9 + 6 * std::cos(k * M_PI / 3), 9 + 6 * std::sin(k * M_PI / 3));
        p.drawPolygon(hex);
        p.setBrush(QColor(200, 180, 120));
        p.drawRect(QRectF(13, 13, 11, 11));
        p.setPen(QPen(QColor(30, 90, 180), 2));
        p.drawLine(QPointF(17, 5), QPointF(24, 5));
        p.drawLine(QPointF(24, 5), QPointF(21, 2.5));
        p.drawLine(QPointF(11, 25), QPointF(4, 25));
        p.drawLine(QPointF(4, 25), QPointF(7, 27.5));
    });
}

QIcon nameGenerator()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(250, 240, 210));
        p.drawRect(QRectF(3, 6, 22, 16));
        p.setBrush(QColor(150, 110, 70));
        p.drawEllipse(QPointF(10, 12), 3, 3);
        // Chord angles are in sixteenths of a degree, so 180 * 16 is the upper half of the 10 by
        // 10 box, which draws the shoulders under the head.
        p.drawChord(QRectF(5, 15, 10, 10), 0, 180 * 16);
        p.setPen(QPen(kInk, 1.4));
        p.drawLine(QPointF(16, 11), QPointF(22, 11));
        p.drawLine(QPointF(16, 15), QPointF(22, 15));
        p.drawLine(QPointF(16, 19), QPointF(20, 19));
    });
}

QIcon equipmentMonitor()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(230, 230, 236));
        p.drawRect(QRectF(3, 3, 22, 22));
        p.setBrush(QColor(70, 100, 160));
        p.drawRect(QRectF(3, 3, 22, 5));
        p.setPen(QPen(kInk, 1));
        for (int r = 0; r < 4; ++r) p.drawLine(QPointF(6, 12 + r * 4), QPointF(22, 12 + r * 4));
        p.setPen(QPen(QColor(150, 150, 160), 1.6));
        p.drawLine(QPointF(16, 10), QPointF(22, 24));
        p.drawLine(QPointF(22, 10), QPointF(16, 24));
    });
}

QIcon mapLinksMonitor()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 100), 2.6));
        p.setBrush(Qt::NoBrush);
        // Two overlapping rounded outlines with no fill form a pair of chain links.
        p.drawRoundedRect(QRectF(3, 10, 13, 8), 4, 4);
        p.drawRoundedRect(QRectF(12, 10, 13, 8), 4, 4);
        p.setPen(QPen(QColor(30, 90, 180), 1.4));
        p.drawEllipse(QPointF(5, 5), 2.5, 2.5);
        p.drawEllipse(QPointF(23, 23), 2.5, 2.5);
    });
}

QIcon saveGame()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(50, 80, 150));
        QPainterPath body;
        // The outline runs clockwise with its top right corner cut from (21, 4) to (24, 7).
        body.moveTo(4, 4);
        body.lineTo(21, 4);
        body.lineTo(24, 7);
        body.lineTo(24, 24);
        body.lineTo(4, 24);
        body.closeSubpath();
        p.drawPath(body);
        p.setBrush(QColor(235, 235, 240));
        p.drawRect(QRectF(8, 4, 11, 7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 15, 14, 9));
        p.setBrush(kInk);
        p.drawRect(QRectF(15, 5.5, 2.5, 4));
    });
}

QIcon program()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(90, 60, 20), 1.6));
        p.setBrush(QColor(200, 150, 70));
        QPolygonF hex;
        // The same hexagon shape as switchMap, with radius 11 around (14, 14), fills most of the
        // 28 unit canvas. The two lines form a T on it.
        for (int k = 0; k < 6; ++k) hex << QPointF(14 + 11 * std::cos(k * M_PI / 3), 14 + 11 * std::sin(k * M_PI / 3));
        p.drawPolygon(hex);
        p.setPen(QPen(QColor(60, 30, 10), 2.2));
        p.drawLine(QPointF(9, 9), QPointF(19, 9));
        p.drawLine(QPointF(14, 9), QPointF(14, 20));
    });
}

} // namespace icons
