/*
 * Paints the coloured pages, fits a page control's tabs into its width and colours group boxes. In
 * each case the button-face code means the ordinary platform look rather than a fill.
 */
#include "sheets/ColouredTabSheet.h"

#include <QGroupBox>
#include <QPainter>
#include <QTabBar>

namespace sheets {

QColor PageColor::toQColor() const
{
    return plat::ColorToQColor(m_value);
}

TTabSheet::TTabSheet(const QString& componentName, QWidget* parent) : QWidget(parent)
{
    setObjectName(componentName);
}

void TTabSheet::setColor(plat::TColor color)
{
    if (m_color == color) return;
    m_color = color;
    // The count grows only when the colour really changes, because setting the same colour returns
    // earlier.
    ++Invalidations;
    update();
}

void TTabSheet::setColor(const QColor& color)
{
    setColor(plat::QColorToColor(color));
}

void TTabSheet::paintEvent(QPaintEvent* e)
{
    // For the button face the widget's own painting runs, and nothing is filled.
    if (m_color == clBtnFace) {
        QWidget::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), m_color.toQColor());
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent)
{
    setUsesScrollButtons(false);
}

void TPageControl::fitTabs()
{
    QTabBar* bar = tabBar();
    // The tabs get the control's width less 6 pixels.
    const int room = width() - 6;
    // When the tabs fit, nothing changes. This method never takes back a style sheet or a smaller
    // font that it set earlier.
    if (bar->sizeHint().width() <= room) return;
    // Less space around each caption: the tab keeps its look.
    bar->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 6px; margin-right: 1px; border: 1px solid palette(mid);"
        " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
        " background: palette(button); }"
        "QTabBar::tab:selected { background: palette(window); }"
        "QTabBar::tab:!selected { margin-top: 2px; }"));
    QFont font = bar->font();
    // The font shrinks in half-point steps and stops at 7 points. For example, from 9 points it
    // tries 8.5, 8, 7.5 and 7 in turn.
    while (bar->sizeHint().width() > room && font.pointSizeF() > 7) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        bar->setFont(font);
    }
    // Scroll buttons are a last resort, used only after the smallest font still does not fit.
    if (bar->sizeHint().width() > room) setUsesScrollButtons(true);
}

void setGroupBoxColor(QGroupBox* box, plat::TColor color)
{
    if (color == clBtnFace) {
        box->setAutoFillBackground(false);
        // An empty palette together with no auto-fill gives the box back its ordinary look.
        box->setPalette(QPalette());
        return;
    }
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, plat::ColorToQColor(color));
    box->setPalette(pal);
    // Auto-fill makes the box paint the Window colour of its palette as its background.
    box->setAutoFillBackground(true);
}

} // namespace sheets
