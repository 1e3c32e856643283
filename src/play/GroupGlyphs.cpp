/*
 * Draws the group window's toolbar pictures with QPainter shapes on a 24 by 24 logical grid.
 * icon() paints one glyph onto a transparent pixmap twice the requested size and scales the grid
 * to fit, and QIcon then shrinks it to the shown size. glyphButton wraps such an icon in a
 * focusless QToolButton, picking a 14 or 22 icon from the button height. draw() picks each glyph
 * with a switch and builds many of them from shared helpers: person, paw, plus and minus signs,
 * arrow and triangle.
 */
#include "play/GroupGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <cmath>

namespace groupglyphs {

namespace {

// These colours are shared by every glyph so the set looks alike.
const QColor kInk(40, 40, 48);
const QColor kGreen(70, 140, 60);
const QColor kBlue(40, 100, 190);
const QColor kRed(190, 40, 40);
const QColor kGold(210, 160, 30);
const QColor kSkin(230, 190, 150);
const QColor kFur(130, 95, 60);

// Everything is drawn on a 24 x 24 grid.
void person(QPainter& p, QPointF at, QColor coat)
{
    // The head is a circle of radius 3.2 set 5 above the anchor. The body is a rounded path from
    // the shoulders at 1.5 above it down to 7 below, 11 units wide.
    p.setPen(QPen(kInk, 1));
    p.setBrush(kSkin);
    p.drawEllipse(at + QPointF(0, -5), 3.2, 3.2);
    p.setBrush(coat);
    QPainterPath body;
    body.moveTo(at + QPointF(-5.5, 7));
    body.quadTo(at + QPointF(-5.5, -1.5), at + QPointF(0, -1.5));
    body.quadTo(at + QPointF(5.5, -1.5), at + QPointF(5.5, 7));
    body.closeSubpath();
    p.drawPath(body);
}

void paw(QPainter& p, QPointF at)
{
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kFur);
    // The pad is centred 3 below the anchor, with four toes in an arc above it.
    p.drawEllipse(at + QPointF(0, 3), 4.2, 3.4);
    for (QPointF toe : {QPointF(-4.5, -1.5), QPointF(-1.6, -4.2), QPointF(1.6, -4.2), QPointF(4.5, -1.5)})
        p.drawEllipse(at + toe, 1.6, 2);
}

void plusSign(QPainter& p, QPointF at, QColor c)
{
    // Each arm reaches 3 units from the centre, so the plus is 6 across.
    p.setPen(QPen(c, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at + QPointF(-3, 0), at + QPointF(3, 0));
    p.drawLine(at + QPointF(0, -3), at + QPointF(0, 3));
}

void minusSign(QPainter& p, QPointF at, QColor c)
{
    p.setPen(QPen(c, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at + QPointF(-3.5, 0), at + QPointF(3.5, 0));
}

// A filled arrow from the centre towards an angle (0 = north, clockwise, degrees).
void arrow(QPainter& p, double degrees, QColor c, double length = 8.5)
{
    // save and restore keep this arrow's translation and rotation out of later drawing.
    p.save();
    p.translate(12, 12);
    p.rotate(degrees);
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(c);
    // With the default length 8.5, the tip is at -8.5 and the barbs, 11 wide, sit at -2.5. The
    // 4-wide shaft ends at 6.5, so the arrow is 15 units long around the grid centre. Positive
    // rotation turns clockwise on screen, where y grows downward.
    QPolygonF shape{QPointF(0, -length), QPointF(5.5, -length + 6), QPointF(2, -length + 6), QPointF(2, length - 2),
                    QPointF(-2, length - 2), QPointF(-2, -length + 6), QPointF(-5.5, -length + 6)};
    p.drawPolygon(shape);
    p.restore();
}

// A member: a person for a character, a paw for a creature, centred on column x.
void member(QPainter& p, bool character, double x)
{
    // The paw is drawn one unit lower than the person so both look centred.
    if (character) person(p, QPointF(x, 12), kBlue);
    else paw(p, QPointF(x, 13));
}

void triangle(QPainter& p, bool up)
{
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kBlue);
    if (up) p.drawPolygon(QPolygonF{QPointF(12, 5), QPointF(19, 17), QPointF(5, 17)});
    else p.drawPolygon(QPolygonF{QPointF(12, 19), QPointF(19, 7), QPointF(5, 7)});
}

void draw(QPainter& p, Glyph g)
{
    switch (g) {
    case Glyph::AddCharacter:
    case Glyph::AddCreature:
        // Placing the member at column 9 leaves the top-right corner free for the sign at (18.5,
        // 6).
        member(p, g == Glyph::AddCharacter, 9);
        plusSign(p, QPointF(18.5, 6), kGreen);
        break;
    case Glyph::Disband:
        person(p, QPointF(7, 12), kBlue);
        person(p, QPointF(16, 13), kGreen);
        p.setPen(QPen(kRed, 2.4, Qt::SolidLine, Qt::RoundCap));
        // A red cross runs corner to corner over both people.
        p.drawLine(QPointF(4, 4), QPointF(20, 20));
        p.drawLine(QPointF(20, 4), QPointF(4, 20));
        break;
    case Glyph::Save:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(4, 4, 16, 16), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 4, 10, 6));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(7, 13, 10, 7));
        break;
    case Glyph::Notes:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(250, 245, 215));
        p.drawRect(QRectF(5, 3, 14, 18));
        p.setPen(QPen(QColor(90, 90, 120), 1));
        // The loop draws lines at y 7, 10, 13 and 16, which is four lines.
        for (int y = 7; y <= 17; y += 3) p.drawLine(QPointF(8, y), QPointF(16, y));
        break;
    case Glyph::Rename:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(250, 245, 215));
        p.drawRect(QRectF(3, 13, 13, 7));
        p.setBrush(kGold);
        p.save();
        // The pencil is turned 45 degrees about (15, 10) so its tip points down-left towards the
        // paper strip.
        p.translate(15, 10);
        p.rotate(45);
        p.drawRect(QRectF(-2, -9, 4, 13));
        p.setBrush(kSkin);
        p.drawPolygon(QPolygonF{QPointF(-2, 4), QPointF(2, 4), QPointF(0, 8)});
        p.restore();
        break;
    case Glyph::IsLost: {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(230, 230, 240));
        p.drawEllipse(QPointF(12, 12), 9, 9);
        QFont f = p.font();
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kRed);
        // The question mark is centred in the whole 24-unit cell.
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Glyph::Events:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(12, 6));
        p.drawLine(QPointF(12, 12), QPointF(16, 14));
        break;
    case Glyph::ForceEncounter:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kGold);
        p.drawPolygon(QPolygonF{QPointF(12, 2), QPointF(22, 20), QPointF(2, 20)});
        p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 8), QPointF(12, 14));
        p.drawPoint(QPointF(12, 17.5));
        break;
    case Glyph::OnGround:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(150, 120, 80));
        p.drawRect(QRectF(3, 15, 18, 5));
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF{QPointF(4, 15), QPointF(10, 6), QPointF(14, 11), QPointF(16, 8), QPointF(20, 15)});
        break;
    case Glyph::OnWater:
        p.setPen(QPen(kBlue, 2, Qt::SolidLine, Qt::RoundCap));
        for (int y : {8, 13, 18}) {
            QPainterPath wave;
            wave.moveTo(3, y);
            wave.cubicTo(6, y - 3, 9, y + 3, 12, y);
            wave.cubicTo(15, y - 3, 18, y + 3, 21, y);
            p.drawPath(wave);
        }
        break;
    case Glyph::OnAir:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(235, 240, 250));
        p.drawEllipse(QPointF(9, 13), 5, 4);
        p.drawEllipse(QPointF(15, 12), 6, 5);
        // The rectangle is drawn without an outline to cover the inner outlines where the two
        // ellipses overlap, in the same fill.
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(6, 12, 12, 4));
        p.setPen(QPen(kBlue, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 19), QPointF(12, 19));
        p.drawLine(QPointF(8, 21.5), QPointF(20, 21.5));
        break;
    case Glyph::OnUnderground:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(150, 120, 80));
        p.drawRect(QRectF(2, 4, 20, 17));
        p.setBrush(QColor(40, 30, 25));
        // drawChord takes angles in sixteenths of a degree. From 0 to 180*16 it draws the top half
        // of an ellipse spanning y 8..28, which is an arch from y 8 down to its flat base at y 18.
        p.drawChord(QRectF(6, 8, 12, 20), 0, 180 * 16);
        break;
    case Glyph::North: arrow(p, 0, kGreen); break;
    // The six compass arrows are 60 degrees apart (0, 60, ... 300), while the Step arrows below
    // are 90 degrees apart.
    case Glyph::NorthEast: arrow(p, 60, kGreen); break;
    case Glyph::SouthEast: arrow(p, 120, kGreen); break;
    case Glyph::South: arrow(p, 180, kGreen); break;
    case Glyph::SouthWest: arrow(p, 240, kGreen); break;
    case Glyph::NorthWest: arrow(p, 300, kGreen); break;
    case Glyph::StepNorth: arrow(p, 0, kBlue); break;
    case Glyph::StepEast: arrow(p, 90, kBlue); break;
    case Glyph::StepSouth: arrow(p, 180, kBlue); break;
    case Glyph::StepWest: arrow(p, 270, kBlue); break;
    case Glyph::Center:
        p.setPen(QPen(kRed, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
        p.drawLine(QPointF(12, 2), QPointF(12, 8));
        p.drawLine(QPointF(12, 16), QPointF(12, 22));
        p.drawLine(QPointF(2, 12), QPointF(8, 12));
        p.drawLine(QPointF(16, 12), QPointF(22, 12));
        break;
    case Glyph::MoveMemberCharacter:
    case Glyph::MoveMemberCreature:
        member(p, g == Glyph::MoveMemberCharacter, 7);
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF{QPointF(13, 9), QPointF(18, 9), QPointF(18, 5), QPointF(23, 12), QPointF(18, 19),
                                QPointF(18, 15), QPointF(13, 15)});
        break;
    case Glyph::RemoveMemberCharacter:
    case Glyph::RemoveMemberCreature:
        member(p, g == Glyph::RemoveMemberCharacter, 9);
        minusSign(p, QPointF(18.5, 6), kRed);
        break;
    case Glyph::SwapUp: triangle(p, true); break;
    case Glyph::SwapDown: triangle(p, false); break;
    case Glyph::Experience: {
        QPolygonF star;
        // The star has ten points alternating between radius 9.5 on even k and radius 4 on odd k,
        // 36 degrees apart, starting straight up. For example, k = 0 gives (12, 3.0).
        for (int k = 0; k < 10; ++k) {
            const double r = k % 2 ? 4 : 9.5;
            const double a = -M_PI / 2 + k * M_PI / 5;
            star << QPointF(12 + r * std::cos(a), 12.5 + r * std::sin(a));
        }
        p.setPen(QPen(kInk, 0.9));
        p.setBrush(kGold);
        p.drawPolygon(star);
        break;
    }
    case Glyph::Attack:
        p.save();
        p.translate(12, 12);
        // The sword is drawn upright about the centre and then turned 45 degrees, so it lies
        // diagonally.
        p.rotate(45);
        p.setPen(QPen(kInk, 0.9));
        p.setBrush(QColor(210, 215, 225));
        p.drawPolygon(QPolygonF{QPointF(0, -11), QPointF(2.2, -8), QPointF(2.2, 4), QPointF(-2.2, 4),
                                QPointF(-2.2, -8)});
        p.setBrush(kGold);
        p.drawRect(QRectF(-6, 4, 12, 2.5));
        p.setBrush(kFur);
        p.drawRect(QRectF(-1.5, 6.5, 3, 5));
        p.restore();
        break;
    case Glyph::Morale: {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kRed);
        QPainterPath heart;
        heart.moveTo(12, 20);
        heart.cubicTo(2, 13, 3, 4, 12, 8);
        heart.cubicTo(21, 4, 22, 13, 12, 20);
        p.drawPath(heart);
        break;
    }
    }
}

} // namespace

QIcon icon(Glyph glyph, int size)
{
    // For example, size 22 gives a 44 by 44 pixmap and a scale of 44/24, about 1.83.
    QPixmap pm(size * 2, size * 2);
    // The fill makes everything outside the shapes transparent.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size * 2 / 24.0, size * 2 / 24.0);
    draw(p, glyph);
    // The painter is ended before the pixmap is handed to QIcon.
    p.end();
    return QIcon(pm);
}

QToolButton* glyphButton(QWidget* parent, const QString& name, const QString& hint, Glyph glyph, const QRect& r,
                         bool enabled)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    // A button less than 24 high gets a 14-pixel icon, for example a 20-high button gets 14 by 14
    // drawn on a 28 by 28 pixmap; taller buttons get 22.
    b->setIcon(icon(glyph, r.height() < 24 ? 14 : 22));
    b->setIconSize(r.height() < 24 ? QSize(14, 14) : QSize(22, 22));
    b->setGeometry(r);
    b->setEnabled(enabled);
    // NoFocus stops a click on these buttons from taking keyboard focus away from the edits.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace groupglyphs
