/*
 * Constructs the GURPS disadvantage editor on the shared base with the disadvantage texts, then
 * sets each window-named control member from the base's matching control.
 */
#include "library/Form_GURPS_Disadvantage.h"

TfrmGURPSDisadvantage::TfrmGURPSDisadvantage(QWidget* parent)
    : TAdvantageEditorBase(QStringLiteral("frmGURPSDisadvantage"), lib::AdvantageTexts::Disadvantage(), parent)
{
    edtGURPSDisadvantageName = NameEdit;
    edtGURPSDisadvantageNumberOfPoints = PointsEdit;
    cmbGURPSDisadvantageCategory = CategoryCombo;
    memGURPSDisadvantageDescription = DescriptionMemo;
    btnGURPSDisadvantageOK = OKButton;
    btnGURPSDisadvantageCancel = CancelBtn;
}
