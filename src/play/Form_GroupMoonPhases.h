#pragma once
// The MOON PHASES dialog: one panel per moon of the world with its name and
// the picture of its phase on the group's day; the picture's hint tells the
// moon's tide strength that day.
#include "game/MoonTides.h"
#include "platform/Forms.h"

#include <QList>

class QLabel;
class QPushButton;
class QFrame;

class TfrmGroupMoonPhases : public plat::TDialogForm {
public:
    explicit TfrmGroupMoonPhases(QWidget* parent = nullptr);

    QString AppFolder;       // set by the opener
    QString WorldName;       // set by the opener
    qint64 AbsoluteDay = 1;  // set by the opener

    QPushButton* btnGroupMoonPhasesOK;
    // The panels, names and pictures of the moons shown, k from 0.
    QList<QFrame*> pnlMoons;
    QList<QLabel*> lblMoonsName;
    QList<QLabel*> imgMoons;

    void FormShow() override;
    void btnGroupMoonPhasesOKClick();

private:
    void clearMoons();
};
