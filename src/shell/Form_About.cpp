/*
 * Builds the about box by hand: a version label, a sunken panel holding a banner painted when the
 * box is built, and an OK button that closes the dialog.
 */
#include "shell/Form_About.h"
#include "platform/Controls.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace {
QPixmap banner(int w, int h)
{
    QPixmap pm(w, h);
    QPainter p(&pm);
    // The gradient runs from corner to corner, dark at the top left and lighter at the bottom
    // right.
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(40, 28, 16));
    g.setColorAt(1, QColor(120, 82, 40));
    p.fillRect(0, 0, w, h, g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 190, 120), 2));
    for (int i = 0; i < 7; ++i) {
        // Seven hexagons of radius 10, with centres 20 px apart from x 24, alternately 9 px above
        // and below the middle; the last one reaches x 154, left of the text at 170.
        const int cx = 24 + i * 20, cy = h / 2 + ((i % 2) ? 9 : -9);
        QPolygonF hex;
        for (int k = 0; k < 6; ++k)
            hex << QPointF(cx + 10 * std::cos(k * M_PI / 3), cy + 10 * std::sin(k * M_PI / 3));
        p.drawPolygon(hex);
    }
    QFont f(QStringLiteral("Serif"), 22, QFont::Bold);
    p.setFont(f);
    p.setPen(QColor(240, 220, 170));
    // The title is centred in the band above the bottom 22 pixels; the smaller line sits 30 pixels
    // up from the bottom.
    p.drawText(QRect(170, 0, w - 180, h - 22), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("TAVORIN"));
    QFont s(QStringLiteral("Sans"), 9);
    p.setFont(s);
    p.drawText(QRect(170, h - 30, w - 180, 20), Qt::AlignLeft, QStringLiteral("Game Orvane"));
    return pm;
}
} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : TDialogForm(QStringLiteral("frmAbout"), parent)
{
    setWindowTitle(QStringLiteral("TAVORIN"));
    setFixedSize(429, 173);
    CentreOnDesktop = true;
    lblAbout = new QLabel(VersionText(), this);
    lblAbout->setObjectName(QStringLiteral("lblAbout"));
    lblAbout->setGeometry(8, 4, 200, 16);
    pnlAbout = new QFrame(this);
    pnlAbout->setObjectName(QStringLiteral("pnlAbout"));
    pnlAbout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlAbout->setGeometry(8, 22, 413, 109);
    imgAbout = new QLabel(pnlAbout);
    imgAbout->setObjectName(QStringLiteral("imgAbout"));
    imgAbout->setGeometry(8, 11, 397, 87);
    // Painted at the label's own size, 397 x 87, so it fills the label without scaling.
    imgAbout->setPixmap(banner(397, 87));
    btnAboutOK = new QPushButton(QStringLiteral("OK"), this);
    btnAboutOK->setObjectName(QStringLiteral("btnAboutOK"));
    btnAboutOK->setGeometry(177, 140, 75, 25);
    plat::onClick(btnAboutOK, [this] { btnAboutOKClick(); });
}

void TfrmAbout::btnAboutOKClick()
{
    Close();
}
