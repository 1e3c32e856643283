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

class TTabSheet : public QWidget {
public:
    explicit TTabSheet(QWidget* parent = nullptr);
    plat::TColor Color() const { return m_color; }
    void setColor(plat::TColor color);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    plat::TColor m_color = clBtnFace;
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
