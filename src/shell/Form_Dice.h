#pragma once
// The dice bag: throws any number of dice of 4, 6, 8, 10, 12, 20, 100 or any
// number of faces and shows each row's sum. Nothing is kept between openings.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QToolButton;

class TfrmDice : public plat::TMdiChild {
public:
    explicit TfrmDice(QWidget* parent = nullptr);

    plat::TEdit *edt1d4, *edt1d6, *edt1d8, *edt1d10, *edt1d12, *edt1d20, *edt1d100, *edt1dN;
    QToolButton *spd1d4, *spd1d6, *spd1d8, *spd1d10, *spd1d12, *spd1d20, *spd1d100;
    plat::TEdit* edtdN;
    QPushButton* btn1dN;
    plat::TEdit *edtRes1d4, *edtRes1d6, *edtRes1d8, *edtRes1d10, *edtRes1d12, *edtRes1d20, *edtRes1d100,
        *edtRes1dN;
    QPushButton* btnDiceBagOK;

    void FormShow() override;
    void FormClose() override;
    void spd1d4Click();
    void spd1d6Click();
    void spd1d8Click();
    void spd1d10Click();
    void spd1d12Click();
    void spd1d20Click();
    void spd1d100Click();
    void btn1dNClick();
    void btnDiceBagOKClick();

    // The window's client size.
    static constexpr int ClientWidth = 162;
    static constexpr int ClientHeight = 305;

private:
    // Throws the dice of one row: a count that is not a whole number becomes "1".
    void throwRow(plat::TEdit* count, int faces, plat::TEdit* result);
};
