#pragma once
// One member's initiative: base + modifier + weapon speed + die roll, with a
// small dice bag for the die roll. The final value may be typed by hand.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;
class QToolButton;

class TfrmInitiativeModifiers : public plat::TDialogForm {
public:
    explicit TfrmInitiativeModifiers(QWidget* parent = nullptr);

    plat::TEdit *edtInitiativeModifiersBase, *edtInitiativeModifiersModifier, *edtInitiativeModifiersWeaponSpeed,
        *edtInitiativeModifiersDieRoll, *edtInitiativeModifiersFinal, *edtdN;
    QToolButton *spd1d4, *spd1d6, *spd1d8, *spd1d10, *spd1d12, *spd1d20, *spd1d100;
    QPushButton *btn1dN, *btnInitiativeModifiersOK, *btnInitiativeModifiersCancel;

    void FormShow() override;
    void UpdateInitiativeResultsInformation();
    void spd1d4Click();
    void spd1d6Click();
    void spd1d8Click();
    void spd1d10Click();
    void spd1d12Click();
    void spd1d20Click();
    void spd1d100Click();
    void btn1dNClick();
    void btnInitiativeModifiersOKClick();
    void btnInitiativeModifiersCancelClick();

private:
    // Writes one throw of a die of `faces` faces into the die roll.
    void rollDie(int faces);
};
