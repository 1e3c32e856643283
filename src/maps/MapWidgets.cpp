/*
 * Draws a picture from its top left corner and passes pointer events to optional handlers, with a
 * click counted only for a left press and release inside the box. The status panels split the
 * bar's width in two passes: given widths first, then spare room moved to panels whose text needs
 * it. Any text that still does not fit is cut with "..." and set as the panel's tooltip.
 */
#include "maps/MapWidgets.h"
#include "platform/Errors.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace maps {

TPictureBox::TPictureBox(QWidget* parent) : QWidget(parent)
{
    // Tracking lets OnMouseMove fire with no button held.
    setMouseTracking(true);
    // paintEvent fills the whole box itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictureBox::setPicture(const QImage& image)
{
    m_image = image;
    // With AutoSize, a box inside a scroll area resizes, so the scroll range follows the picture.
    if (AutoSize) resize(image.size());
    update();
}

void TPictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (!m_image.isNull()) p.drawImage(0, 0, m_image);
}

void TPictureBox::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    if (OnMouseEnter) plat::guarded(OnMouseEnter);
}

void TPictureBox::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove) plat::guarded([&] { OnMouseMove(e); });
}

void TPictureBox::mousePressEvent(QMouseEvent* e)
{
    // The recorded press marks the start of a possible click; m_pressed stays (-1, -1) when no
    // left press was seen.
    if (e->button() == Qt::LeftButton) m_pressed = e->position().toPoint();
    if (OnMouseDown) plat::guarded([&] { OnMouseDown(e); });
}

void TPictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    // A click needs a left release inside the box after a recorded press; the press is forgotten
    // after every release, so a later release alone is no click.
    const bool click = e->button() == Qt::LeftButton && rect().contains(at) && m_pressed != QPoint(-1, -1);
    m_pressed = QPoint(-1, -1);
    if (click && OnClick) plat::guarded([&] { OnClick(at); });
}

void TPictureBox::contextMenuEvent(QContextMenuEvent* e)
{
    if (OnContextMenu) plat::guarded([&] { OnContextMenu(e->pos()); });
}

TStatusPanels::TStatusPanels(int panels, QWidget* parent) : QFrame(parent)
{
    for (int i = 0; i < panels; ++i) {
        auto* l = new QLabel(this);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setContentsMargins(3, 0, 3, 0);
        l->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        m_panels << l;
        m_texts << QString();
        m_widths << 0;
    }
}

void TStatusPanels::setWidths(const QList<int>& widths)
{
    m_widths = widths;
    layoutPanels();
}

void TStatusPanels::setText(int panel, const QString& text)
{
    // Unchanged text skips the relayout.
    if (m_texts.at(panel) == text) return;
    m_texts[panel] = text;
    layoutPanels();
}

QString TStatusPanels::text(int panel) const
{
    return m_texts.at(panel);
}

void TStatusPanels::clearTexts()
{
    for (QString& t : m_texts) t.clear();
    layoutPanels();
}

int TStatusPanels::needed(int i) const
{
    const QLabel* l = m_panels.at(i);
    // An empty text needs nothing, so its panel's whole width is spare.
    if (m_texts.at(i).isEmpty()) return 0;
    const QMargins m = l->contentsMargins();
    // Text advance plus both margins, the frame on each side and 2 more pixels.
    return l->fontMetrics().horizontalAdvance(m_texts.at(i)) + m.left() + m.right() + 2 * l->frameWidth() + 2;
}

void TStatusPanels::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    layoutPanels();
}

void TStatusPanels::layoutPanels()
{
    // Panels of their given widths; the last (or a panel of width 0) takes the rest.
    const int n = int(m_panels.size());
    QList<int> widths(n);
    int x = 0;
    for (int i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        // Example: bar 400 wide, widths {100, 150, 0}: panels get 100, 150 and the rest, 150. A
        // panel given 0 before the last takes all remaining width, leaving later panels 0.
        widths[i] = last || m_widths.value(i) <= 0 ? qMax(0, width() - x) : m_widths.value(i);
        x += widths[i];
    }
    // A panel too narrow for its text takes what the others leave unused,
    // the panels before it first.
    for (int i = 0; i < n; ++i) {
        // Each short panel takes spare room (width minus need) from the others in index order, so
        // the total width is unchanged. Example: widths 100/150/150 needing 120/50/200: panel 0
        // takes 20 from panel 1 (120/130); panel 2 takes 50 of panel 1's spare 80, ending
        // 120/80/200.
        for (int j = 0; j < n && needed(i) > widths[i]; ++j) {
            if (j == i) continue;
            const int spare = widths[j] - needed(j);
            if (spare <= 0) continue;
            const int moved = qMin(spare, needed(i) - widths[i]);
            widths[j] -= moved;
            widths[i] += moved;
        }
    }
    x = 0;
    for (int i = 0; i < n; ++i) {
        QLabel* l = m_panels.at(i);
        l->setGeometry(x, 0, widths[i], height());
        x += widths[i];
        const bool whole = needed(i) <= widths[i];
        const QMargins m = l->contentsMargins();
        // The room for the cut text is the width less the same extras needed() adds.
        const int room = widths[i] - m.left() - m.right() - 2 * l->frameWidth() - 2;
        l->setText(whole ? m_texts.at(i) : l->fontMetrics().elidedText(m_texts.at(i), Qt::ElideRight, qMax(0, room)));
        // The tooltip is set only when the text is cut, and cleared otherwise.
        l->setToolTip(whole ? QString() : m_texts.at(i));
    }
}

} // namespace maps
