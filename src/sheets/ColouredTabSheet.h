#pragma once
// A page of a record sheet's page control with a background colour of its
// own. While the colour is the button-face colour the page paints as any
// page does; any other colour fills the whole page. Assigning the colour the
// page already has changes nothing and repaints nothing.
#include "platform/Colors.h"

#include <QTabWidget>
#include <QWidget>

class QGroupBox;

namespace sheets {

// The system colour code of the button face: a code, not the RGB value that
// it stands for, so a page set to that RGB value still paints it itself.
constexpr plat::TColor clBtnFace = static_cast<plat::TColor>(0xFF00000Fu);

// The colour of a page: the platform's colour value (an RGB value, or a
// system colour code such as clBtnFace). It compares with a colour value and
// with the RGB colour it stands for.
class PageColor {
public:
    constexpr PageColor(plat::TColor value = clBtnFace) : m_value(value) {}
    constexpr operator plat::TColor() const { return m_value; }
    // The RGB colour; invalid for a system colour code.
    QColor toQColor() const;

    friend constexpr bool operator==(PageColor a, plat::TColor b) { return a.m_value == b; }
    friend bool operator==(PageColor a, const QColor& b) { return a.toQColor() == b; }

private:
    plat::TColor m_value;
};

// A page of a record sheet's page control, the one page class of every
// record sheet: a page with a background colour of its own. While the colour
// is the button face the page paints as any page does; any other colour fills
// the whole page. Assigning the colour the page already has changes nothing
// and repaints nothing.
class TTabSheet : public QWidget {
public:
    explicit TTabSheet(const QString& componentName = QString(), QWidget* parent = nullptr);
    PageColor Color() const { return m_color; }
    void setColor(plat::TColor color);
    // An RGB colour.
    void setColor(const QColor& color);
    // How often a colour change asked for a repaint.
    int Invalidations = 0;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    PageColor m_color;
};

// The page control of a record sheet. A sheet with more page captions than
// its width holds keeps every tab in sight: the tabs close in around their
// captions, then the captions get a little smaller; only a sheet that still
// does not fit scrolls its tabs.
class TPageControl : public QTabWidget {
public:
    explicit TPageControl(QWidget* parent = nullptr);
    void fitTabs();
};

// A group box that paints its own background in `color` (the button-face
// colour gives the ordinary look).
void setGroupBoxColor(QGroupBox* box, plat::TColor color);

} // namespace sheets
