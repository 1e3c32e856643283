/*
 * Builds the "LOAD DISADVANTAGE" dialog on the shared advantage load base with the disadvantage
 * texts, then copies the base's list and button pointers into the disadvantage-named members.
 */
#include "library/Form_GURPS_LoadDisadvantage.h"

TfrmGURPSLoadDisadvantage::TfrmGURPSLoadDisadvantage(QWidget* parent)
    : TAdvantageLoadDialogBase(QStringLiteral("frmGURPSLoadDisadvantage"), QStringLiteral("LOAD DISADVANTAGE"),
                               QStringLiteral("Available disadvantages:"), QStringLiteral("LoadDisadvantage"),
                               lib::AdvantageTexts::Disadvantage(), parent)
{
    lstLoadDisadvantage = List;
    btnLoadDisadvantageOK = OKButton;
    btnLoadDisadvantageCancel = CancelBtn;
    btnLoadDisadvantageRename = RenameButton;
}
