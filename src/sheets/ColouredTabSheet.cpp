#include "sheets/ColouredTabSheet.h"

#include <QGroupBox>
#include <QPainter>

namespace sheets {

TTabSheet::TTabSheet(QWidget* parent) : QWidget(parent)
{
}

void TTabSheet::setColor(plat::TColor color)
{
    if (color == m_color) return;
    m_color = color;
    ++m_repaints;
    update();
}

void TTabSheet::paintEvent(QPaintEvent* e)
{
    if (m_color == clBtnFace) {
        QWidget::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), plat::ColorToQColor(m_color));
}

void setGroupBoxColor(QGroupBox* box, plat::TColor color)
{
    if (color == clBtnFace) {
        box->setAutoFillBackground(false);
        box->setPalette(QPalette());
        return;
    }
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, plat::ColorToQColor(color));
    box->setPalette(pal);
    box->setAutoFillBackground(true);
}

} // namespace sheets
