/*
 * Draws die icons in code: a regular polygon whose corner count depends on the face count, filled
 * red, with the face count in bold white at its centre. It also builds tool buttons that show that
 * icon beside a "1dN" caption.
 */
#include "play/DiceIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QToolButton>
#include <cmath>

namespace dice {

namespace {
// Number of corners of the outline drawn for a die.
int cornersOf(int faces)
{
    switch (faces) {
    case 4: return 3;
    case 6: return 4;
    case 8: return 4;
    case 10: return 5;
    case 12: return 5;
    case 20: return 6;
    // Any other face count, 100 included, gets an octagon.
    default: return 8;
    }
}
} // namespace

QIcon dieIcon(int faces)
{
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int corners = cornersOf(faces);
    // The eight-sided die stands on a corner, the six-sided one on a side.
    const double start = faces == 6 ? M_PI / 4 : -M_PI / 2;
    QPolygonF outline;
    for (int k = 0; k < corners; ++k) {
        const double a = start + k * 2 * M_PI / corners;
        // Corners lie on a circle of radius 21 around (24, 25). For the eight-sided die the first
        // corner is at angle -π/2, the point (24, 4). For the six-sided one it is at π/4, which
        // gives a square with flat sides.
        outline << QPointF(24 + 21 * std::cos(a), 25 + 21 * std::sin(a));
    }
    p.setPen(QPen(QColor(40, 40, 48), 2.4));
    p.setBrush(QColor(196, 40, 40));
    p.drawPolygon(outline);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(faces >= 100 ? 15 : 17);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, faces == 4 ? 6 : 1, 48, 48), Qt::AlignCenter,
               faces == 100 ? QStringLiteral("%") : QString::number(faces));
    p.end();
    return QIcon(pm);
}

QToolButton* dieButton(const QString& name, int faces, const QString& hint, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(dieIcon(faces));
    b->setIconSize(QSize(22, 22));
    b->setText(QStringLiteral("1d%1").arg(faces));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setToolTip(hint);
    return b;
}

} // namespace dice
