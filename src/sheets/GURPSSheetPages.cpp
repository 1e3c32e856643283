/*
 * Draws a QTabWidget's tabs in as many rows as they need, in place of the tab widget's hidden
 * one-row bar. layoutFor must run before painting or clicks do anything, since paintEvent and
 * mousePressEvent use only the rectangles it last computed. A page change made elsewhere repaints
 * the rows through the currentChanged connection.
 */
#include "sheets/GURPSSheetPages.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace gurpssheet {

TMultiRowTabs::TMultiRowTabs(QTabWidget* tabs, QWidget* parent) : QWidget(parent), m_tabs(tabs)
{
    setObjectName(tabs->objectName() + QStringLiteral("Tabs"));
    // The tab widget's own bar is hidden so that its tabs are not shown twice.
    tabs->tabBar()->hide();
    connect(tabs, &QTabWidget::currentChanged, this, [this] { update(); });
}

int TMultiRowTabs::layoutFor(int width)
{
    m_rects.clear();
    const QFontMetrics fm(font());
    const int h = fm.height() + 10;
    int x = 0;
    int y = 0;
    for (int i = 0; i < m_tabs->count(); ++i) {
        // Each tab is its caption's width plus 24 pixels, and each row is the font's height plus
        // 10.
        const int w = fm.horizontalAdvance(m_tabs->tabText(i)) + 24;
        // A tab moves to a new row only when it would pass the width and is not first in its row.
        // Example: width 200, tabs 120 and 100 wide: the second starts at x 0, y h. A tab wider
        // than the width sits alone on its row and overhangs.
        if (x > 0 && x + w > width) {
            x = 0;
            y += h;
        }
        m_rects << QRect(x, y, w, h);
        x += w;
    }
    // With no tabs the height is 0; otherwise it is the last row's bottom edge plus one.
    return m_rects.isEmpty() ? 0 : m_rects.last().bottom() + 1;
}

QRect TMultiRowTabs::tabRect(int i) const
{
    return i >= 0 && i < m_rects.size() ? m_rects.at(i) : QRect();
}

void TMultiRowTabs::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    for (int i = 0; i < m_rects.size(); ++i) {
        QStyleOptionTab opt;
        opt.initFrom(this);
        opt.rect = m_rects.at(i);
        opt.text = m_tabs->tabText(i);
        opt.shape = QTabBar::RoundedNorth;
        opt.position = QStyleOptionTab::Middle;
        if (i == m_tabs->currentIndex()) opt.state |= QStyle::State_Selected;
        else opt.state &= ~QStyle::State_Selected;
        // The focus state is cleared so that no tab is drawn with a focus frame.
        opt.state &= ~QStyle::State_HasFocus;
        p.drawControl(QStyle::CE_TabBarTab, opt);
    }
}

void TMultiRowTabs::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    for (int i = 0; i < m_rects.size(); ++i)
        if (m_rects.at(i).contains(e->position().toPoint())) {
            m_tabs->setCurrentIndex(i);
            return;
        }
}

} // namespace gurpssheet
