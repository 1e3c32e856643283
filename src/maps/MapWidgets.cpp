#include "maps/MapWidgets.h"
#include "platform/Errors.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace maps {

TPictureBox::TPictureBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictureBox::setPicture(const QImage& image)
{
    m_image = image;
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
    if (e->button() == Qt::LeftButton) m_pressed = e->position().toPoint();
    if (OnMouseDown) plat::guarded([&] { OnMouseDown(e); });
}

void TPictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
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
    m_panels.at(panel)->setText(text);
}

QString TStatusPanels::text(int panel) const
{
    return m_panels.at(panel)->text();
}

void TStatusPanels::clearTexts()
{
    for (QLabel* l : m_panels) l->clear();
}

void TStatusPanels::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    layoutPanels();
}

void TStatusPanels::layoutPanels()
{
    // Panels of their given widths; the last (or a panel of width 0) takes the rest.
    int x = 0;
    for (int i = 0; i < m_panels.size(); ++i) {
        const bool last = i == m_panels.size() - 1;
        const int w = last || m_widths.value(i) <= 0 ? qMax(0, width() - x) : m_widths.value(i);
        m_panels.at(i)->setGeometry(x, 0, w, height());
        x += w;
    }
}

} // namespace maps
