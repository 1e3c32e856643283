#pragma once
#include "platform/Controls.h"
#include "platform/Forms.h"

class QGroupBox;
class QLabel;

// The rule-system dialog: chooses "Tavorin" or "GURPS" and, when its box is
// ticked, keeps the choice in Utilities/Config.sys. Left only through OK.
class TfrmRPGSystem : public plat::TDialogForm {
public:
    explicit TfrmRPGSystem(QWidget* parent = nullptr);

    QString AppFolder;   // set by the opener
    QString RuleSystem;  // the result
    // False when the choice could not be kept or forgotten: that was told,
    // and the preferences file is as it was before the dialog.
    bool ChoiceKept = true;

    QLabel* lblRPGSystem01;
    QLabel* lblRPGSystem02;
    QGroupBox* grpRPGSystem;
    plat::TRadioButton* radRPGSystem01;
    plat::TRadioButton* radRPGSystem02;
    plat::TCheckBox* chkRPGSystem;
    QPushButton* btnRPGSystemOK;

    void FormShow() override;
    void btnRPGSystemOKClick();
};
