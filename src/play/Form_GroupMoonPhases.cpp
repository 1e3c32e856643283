/*
 * Builds one sunken panel per moon read from the world's moon file, each showing the moon's name
 * and a picture of its phase on AbsoluteDay; the picture's hint gives the tide strength. The
 * panels are rebuilt from scratch on each FormShow and removed again when OK closes the dialog.
 */
#include "play/Form_GroupMoonPhases.h"
#include "platform/Controls.h"
#include "platform/Prompts.h"
#include "play/DialogControls.h"
#include "play/WeatherPictures.h"

#include <QFrame>
#include <QLabel>

using namespace dialogcontrols;

namespace {
// Ten moon panels fit above the OK button.
constexpr int kPanels = 10;
constexpr int kPanelHeight = 40;
} // namespace

TfrmGroupMoonPhases::TfrmGroupMoonPhases(QWidget* parent) : TDialogForm(QStringLiteral("frmGroupMoonPhases"), parent)
{
    setWindowTitle(QStringLiteral("MOON PHASES"));
    setFixedSize(284, 474);
    btnGroupMoonPhasesOK = button(this, QStringLiteral("btnGroupMoonPhasesOK"), QStringLiteral("OK"),
                                  QRect(100, 8 + kPanels * kPanelHeight + 20, 85, 27));
    plat::onClick(btnGroupMoonPhasesOK, [this] { btnGroupMoonPhasesOKClick(); });
}

void TfrmGroupMoonPhases::clearMoons()
{
    // Deleting the panels also deletes their name and picture labels, which are their children, so
    // those two lists only need clearing.
    qDeleteAll(pnlMoons);
    pnlMoons.clear();
    lblMoonsName.clear();
    imgMoons.clear();
}

void TfrmGroupMoonPhases::FormShow()
{
    clearMoons();
    const moons::Result read = moons::read(moons::filePath(AppFolder, WorldName));
    // On a failed read the dialog stays without panels after the message.
    if (!read.ok) {
        plat::ShowMessage(QStringLiteral("ERROR"), read.error);
        return;
    }
    for (int k = 0; k < read.moons.size(); ++k) {
        const MoonAndTides& moon = read.moons.at(k);
        const MoonPhase phase = moons::phaseOn(moon, AbsoluteDay);
        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("pnlMoons%1").arg(k));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setGeometry(8, 8 + kPanelHeight * k, 268, kPanelHeight);
        auto* name = label(panel, QStringLiteral("lblMoonsName%1").arg(k), moon.Name, QRect(8, 8, 208, 24));
        auto* image = label(panel, QStringLiteral("imgMoons%1").arg(k), QString(), QRect(224, 4, 32, 32));
        image->setPixmap(weatherpictures::moonPhase(phase.PhaseImage));
        image->setToolTip(QStringLiteral("Tide strength: ") + QString::number(phase.TideStrength));
        // Needed because a child added to a widget that is already shown is not shown by itself.
        panel->show();
        pnlMoons << panel;
        lblMoonsName << name;
        imgMoons << image;
    }
}

void TfrmGroupMoonPhases::btnGroupMoonPhasesOKClick()
{
    Close();
    clearMoons();
}
