/*
 * Constructs the GURPS advantage editor on the shared base with the advantage texts, then sets
 * each window-named control member from the base's matching control.
 */
#include "library/Form_GURPS_Advantage.h"

TfrmGURPSAdvantage::TfrmGURPSAdvantage(QWidget* parent)
    : TAdvantageEditorBase(QStringLiteral("frmGURPSAdvantage"), lib::AdvantageTexts::Advantage(), parent)
{
    edtGURPSAdvantageName = NameEdit;
    edtGURPSAdvantageNumberOfPoints = PointsEdit;
    cmbGURPSAdvantageCategory = CategoryCombo;
    memGURPSAdvantageDescription = DescriptionMemo;
    btnGURPSAdvantageOK = OKButton;
    btnGURPSAdvantageCancel = CancelBtn;
}
