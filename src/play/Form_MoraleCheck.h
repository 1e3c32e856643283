#pragma once
// The MORALE CHECK dialog: a d100 against a creature's morale, changed by a
// modifier the game master sets with the spin edit's arrows.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmMoraleCheck : public plat::TDialogForm {
public:
    explicit TfrmMoraleCheck(QWidget* parent = nullptr);

    // While the modifier changes: the morale after it; after Check: the throw.
    int Roll = 0;
    QString Result;  // "SUCCESS" or "FAILED" after Check

    QLabel* lblMoraleCheckMember;
    plat::TEdit* edtMoraleCheckBase;
    plat::TSpinEdit* spnMoraleCheckModifier;
    plat::TEdit* edtMoraleCheckMorale;
    QPushButton* btnMoraleCheckCheck;
    QPushButton* btnMoraleCheckCancel;

    void FormShow() override;
    void spnMoraleCheckModifierChange();
    void btnMoraleCheckCheckClick();
    void btnMoraleCheckCancelClick();
};
