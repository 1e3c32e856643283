#pragma once
// The page control of the GURPS character sheet: its pages are the record
// sheets' coloured pages, its tabs are laid out in as many rows as the
// captions need, so that all twelve pages show their whole caption on a
// window of the sheet's width.
#include "sheets/ColouredTabSheet.h"

#include <QTabWidget>
#include <QWidget>

namespace gurpssheet {

// The pages are the record sheets' coloured pages.
using sheets::TTabSheet;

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
