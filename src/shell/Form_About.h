#pragma once
#include "platform/Forms.h"

class QLabel;
class QFrame;
class QPushButton;

// The about box: the version text and a banner. Its version label is the one
// source of the version shown in the captions.
class TfrmAbout : public plat::TDialogForm {
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    static QString VersionText() { return QStringLiteral("v2.27"); }

    QLabel* lblAbout;
    QFrame* pnlAbout;
    QLabel* imgAbout;
    QPushButton* btnAboutOK;

    void btnAboutOKClick();
};
