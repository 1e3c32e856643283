/*
 * Runs a morale check for one member. Nothing here writes the member label or the base field. Each
 * step of the modifier spin edit, limited to -100..100 and changed only with its arrows,
 * recomputes the morale with morale::withModifier into the Morale field and into Roll. Check seeds
 * the generator, throws a d100 into Roll, and tests it against the number in the Morale field with
 * morale::succeeds. It then stores the outcome text in Result and closes.
 */
#include "play/Form_MoraleCheck.h"
#include "game/MoraleExperience.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "play/DialogControls.h"
#include "play/GroupWidgets.h"

#include <QLabel>

using namespace dialogcontrols;

TfrmMoraleCheck::TfrmMoraleCheck(QWidget* parent) : TDialogForm(QStringLiteral("frmMoraleCheck"), parent)
{
    setWindowTitle(QStringLiteral("MORALE CHECK"));
    setFixedSize(240, 176);
    lblMoraleCheckMember = label(this, QStringLiteral("lblMoraleCheckMember"), QString(), QRect(10, 8, 220, 18));
    QFont bold = lblMoraleCheckMember->font();
    bold.setBold(true);
    lblMoraleCheckMember->setFont(bold);
    // The captions are not stored. Each is placed 3 pixels below its edit's top so the text lines
    // up with the 23-high edit beside it.
    auto caption = [this](const QString& text, int y) {
        auto* l = new QLabel(text, this);
        l->setGeometry(10, y + 3, 100, 18);
    };
    caption(QStringLiteral("Base %:"), 34);
    edtMoraleCheckBase = edit(this, QStringLiteral("edtMoraleCheckBase"), QRect(120, 34, 70, 23), true);
    caption(QStringLiteral("Modifier:"), 64);
    spnMoraleCheckModifier = new plat::TSpinEdit(this);
    spnMoraleCheckModifier->setObjectName(QStringLiteral("spnMoraleCheckModifier"));
    spnMoraleCheckModifier->MinValue = -100;
    spnMoraleCheckModifier->MaxValue = 100;
    spnMoraleCheckModifier->setValue(0);
    // Changed with the arrows only: typed characters are dropped.
    groupwidgets::installKeyFilter(spnMoraleCheckModifier->editor(), [](QChar& key) { key = QChar(); });
    spnMoraleCheckModifier->setGeometry(120, 64, 70, 23);
    caption(QStringLiteral("Morale %:"), 94);
    edtMoraleCheckMorale = edit(this, QStringLiteral("edtMoraleCheckMorale"), QRect(120, 94, 70, 23), true);
    btnMoraleCheckCheck =
        button(this, QStringLiteral("btnMoraleCheckCheck"), QStringLiteral("Check"), QRect(25, 134, 85, 27));
    btnMoraleCheckCancel =
        button(this, QStringLiteral("btnMoraleCheckCancel"), QStringLiteral("Cancel"), QRect(130, 134, 85, 27));
    CancelButton = btnMoraleCheckCancel;

    spnMoraleCheckModifier->OnChange = [this] { spnMoraleCheckModifierChange(); };
    plat::onClick(btnMoraleCheckCheck, [this] { btnMoraleCheckCheckClick(); });
    plat::onClick(btnMoraleCheckCancel, [this] { btnMoraleCheckCancelClick(); });
}

void TfrmMoraleCheck::FormShow()
{
    Cancelled = false;
    // Counts as a change only when the modifier held another value.
    spnMoraleCheckModifier->setValue(0);
}

void TfrmMoraleCheck::spnMoraleCheckModifierChange()
{
    // Text that is not a number counts as base 0, so morale comes from the modifier alone.
    const int base = plat::StrToIntDef(edtMoraleCheckBase->Text(), 0);
    // Roll holds the modified morale here, and Check later overwrites it with the throw.
    Roll = morale::withModifier(base, spnMoraleCheckModifier->Value());
    edtMoraleCheckMorale->setText(QString::number(Roll));
}

void TfrmMoraleCheck::btnMoraleCheckCheckClick()
{
    // The generator is seeded again before every throw.
    plat::Randomize();
    Roll = plat::RollDie(100);
    // The check uses the number currently in the Morale field, not a fresh calculation; empty text
    // gives 0.
    const int shown = plat::StrToIntDef(edtMoraleCheckMorale->Text(), 0);
    Result = morale::resultText(morale::succeeds(shown, Roll));
    // Cancelled is still false from FormShow, which marks a completed check.
    Close();
}

void TfrmMoraleCheck::btnMoraleCheckCancelClick()
{
    Cancelled = true;
    Close(QDialog::Rejected);
}
