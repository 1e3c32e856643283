/*
 * Constructs the LOAD ADVANTAGE dialog on the shared load-dialog base with its captions and the
 * advantage texts, then sets the window-named members from the base's list and buttons.
 */
#include "library/Form_GURPS_LoadAdvantage.h"

TfrmGURPSLoadAdvantage::TfrmGURPSLoadAdvantage(QWidget* parent)
    : TAdvantageLoadDialogBase(QStringLiteral("frmGURPSLoadAdvantage"), QStringLiteral("LOAD ADVANTAGE"),
                               QStringLiteral("Available advantages:"), QStringLiteral("LoadAdvantage"),
                               lib::AdvantageTexts::Advantage(), parent)
{
    lstLoadAdvantage = List;
    btnLoadAdvantageOK = OKButton;
    btnLoadAdvantageCancel = CancelBtn;
    btnLoadAdvantageRename = RenameButton;
}
