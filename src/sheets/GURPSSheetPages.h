#pragma once
// The page control of the GURPS character sheet: coloured tab pages and the
// tabs laid out in as many rows as the captions need, so that all twelve
// pages show their whole caption on a window of the sheet's width.
#include <QColor>
#include <QTabWidget>
#include <QWidget>

namespace gurpssheet {

// A tab page with a colour of its own. Setting the colour it already has
// changes nothing; another colour is stored and the page is repainted. While
// the colour is the button face, the page is painted as any other.
class TTabSheet : public QWidget {
public:
    explicit TTabSheet(const QString& componentName, QWidget* parent = nullptr);
    QColor Color() const { return m_color; }
    void setColor(const QColor& color);
    // How often a colour change asked for a repaint.
    int Invalidations = 0;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_color;
};

// The tabs of a QTabWidget drawn in rows (the tab widget's own one-row bar is
// hidden). A click on a tab makes its page current, as the bar's would.
class TMultiRowTabs : public QWidget {
public:
    explicit TMultiRowTabs(QTabWidget* tabs, QWidget* parent = nullptr);
    // The rectangle of tab i in this widget.
    QRect tabRect(int i) const;
    // Lays the tabs out in rows for the given width; returns the height.
    int layoutFor(int width);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QTabWidget* m_tabs;
    QVector<QRect> m_rects;
};

} // namespace gurpssheet
