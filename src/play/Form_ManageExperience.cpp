/*
 * Takes a base and a modifier typed as digits, and computes an experience amount from them with
 * one of five operation buttons through experience::apply. The result goes into the read-only Mod
 * field, which is what Modify leaves for the opener to read. The Mod field copies the base on
 * every base change, so Modify can be used with the plain base. The operation buttons need both
 * fields filled. Errors reported by apply are shown in a message box, and the Mod field keeps its
 * last value.
 */
#include "play/Form_ManageExperience.h"
#include "game/MoraleExperience.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"
#include "play/DialogControls.h"
#include "play/GroupRules.h"
#include "play/GroupWidgets.h"

#include <QGroupBox>
#include <QToolButton>

using namespace dialogcontrols;

TfrmManageExperience::TfrmManageExperience(QWidget* parent) : TDialogForm(QStringLiteral("frmManageExperience"), parent)
{
    setWindowTitle(QStringLiteral("MANAGE CHARACTER EXPERIENCE"));
    setFixedSize(330, 262);
    lblManageExperienceCurrent01 = label(this, QStringLiteral("lblManageExperienceCurrent01"),
                                         QStringLiteral("Character current experience: "), QRect(10, 8, 228, 18));
    lblManageExperienceCurrent02 = label(this, QStringLiteral("lblManageExperienceCurrent02"), QString(), QRect(240, 8, 80, 18));
    lblManageExperienceNextLevel01 = label(this, QStringLiteral("lblManageExperienceNextLevel01"),
                                           QStringLiteral("Character experience for next level: "), QRect(10, 28, 228, 18));
    lblManageExperienceNextLevel02 =
        label(this, QStringLiteral("lblManageExperienceNextLevel02"), QString(), QRect(240, 28, 80, 18));
    grpManageExperience = groupBox(this, QStringLiteral("grpManageExperience"),
                                   QStringLiteral("Add/subtract the following experience"), QRect(10, 54, 310, 150));
    label(grpManageExperience, QStringLiteral("lblManageExperienceBase"), QStringLiteral("Base experience:"),
          QRect(10, 27, 120, 18));
    edtManageExperienceBase = edit(grpManageExperience, QStringLiteral("edtManageExperienceBase"), QRect(135, 24, 90, 23));
    label(grpManageExperience, QStringLiteral("lblManageExperienceModifier"), QStringLiteral("Modifier:"),
          QRect(10, 57, 120, 18));
    edtManageExperienceModifier =
        edit(grpManageExperience, QStringLiteral("edtManageExperienceModifier"), QRect(135, 54, 90, 23));
    // Places the operation buttons on one row at y 84. Each is 28 wide and they sit 30 apart (x
    // 135, 165, 195, 225, 255), leaving a 2-pixel gap between them.
    auto speed = [this](const QString& name, const QString& caption, int x) {
        return dialogcontrols::speed(grpManageExperience, name, caption, QString(), QRect(x, 84, 28, 25));
    };
    spdManageExperienceAdd = speed(QStringLiteral("spdManageExperienceAdd"), QStringLiteral("+"), 135);
    spdManageExperienceSubtract = speed(QStringLiteral("spdManageExperienceSubtract"), QStringLiteral("-"), 165);
    spdManageExperienceDivide = speed(QStringLiteral("spdManageExperienceDivide"), QStringLiteral("/"), 195);
    spdManageExperienceMultiply = speed(QStringLiteral("spdManageExperienceMultiply"), QStringLiteral("X"), 225);
    spdManageExperiencePercentage = speed(QStringLiteral("spdManageExperiencePercentage"), QStringLiteral("%"), 255);
    label(grpManageExperience, QStringLiteral("lblManageExperienceMod"), QStringLiteral("Mod. experience:"),
          QRect(10, 119, 120, 18));
    edtManageExperienceMod = edit(grpManageExperience, QStringLiteral("edtManageExperienceMod"), QRect(135, 116, 90, 23));
    // The Mod field is written only by the base mirror and by the operations, never typed into.
    edtManageExperienceMod->setReadOnly(true);
    btnManageExperienceModify =
        button(this, QStringLiteral("btnManageExperienceModify"), QStringLiteral("Modify"), QRect(70, 220, 85, 27));
    btnManageExperienceCancel =
        button(this, QStringLiteral("btnManageExperienceCancel"), QStringLiteral("Cancel"), QRect(175, 220, 85, 27));
    CancelButton = btnManageExperienceCancel;

    // Only the two input edits are filtered; the Mod field is read-only and needs no filter.
    groupwidgets::installKeyFilter(edtManageExperienceBase, &TfrmManageExperience::CheckKey);
    groupwidgets::installKeyFilter(edtManageExperienceModifier, &TfrmManageExperience::CheckKey);
    edtManageExperienceBase->OnChange = [this] { edtManageExperienceBaseChange(); };
    edtManageExperienceModifier->OnChange = [this] { edtManageExperienceModifierChange(); };
    // Modify's enabled state follows the Mod text, whatever writes it.
    edtManageExperienceMod->OnChange = [this] { edtManageExperienceModChange(); };
    plat::onClick(spdManageExperienceAdd, [this] { spdManageExperienceAddClick(); });
    plat::onClick(spdManageExperienceSubtract, [this] { spdManageExperienceSubtractClick(); });
    plat::onClick(spdManageExperienceMultiply, [this] { spdManageExperienceMultiplyClick(); });
    plat::onClick(spdManageExperienceDivide, [this] { spdManageExperienceDivideClick(); });
    plat::onClick(spdManageExperiencePercentage, [this] { spdManageExperiencePercentageClick(); });
    plat::onClick(btnManageExperienceModify, [this] { btnManageExperienceModifyClick(); });
    plat::onClick(btnManageExperienceCancel, [this] { btnManageExperienceCancelClick(); });
}

void TfrmManageExperience::FormShow()
{
    Cancelled = false;
    // The buttons are disabled explicitly afterwards, so the state is the same whether or not
    // clearing these edits fires their OnChange handlers.
    edtManageExperienceBase->setText(QString());
    edtManageExperienceModifier->setText(QString());
    edtManageExperienceMod->setText(QString());
    for (QToolButton* b : {spdManageExperienceAdd, spdManageExperienceSubtract, spdManageExperienceDivide,
                           spdManageExperienceMultiply, spdManageExperiencePercentage})
        b->setEnabled(false);
    btnManageExperienceModify->setEnabled(false);
}

void TfrmManageExperience::enableOperations()
{
    // Both fields must be non-empty; a filled base with an empty modifier keeps all five
    // operations disabled.
    const bool both = !edtManageExperienceBase->Text().isEmpty() && !edtManageExperienceModifier->Text().isEmpty();
    for (QToolButton* b : {spdManageExperienceAdd, spdManageExperienceSubtract, spdManageExperienceDivide,
                           spdManageExperienceMultiply, spdManageExperiencePercentage})
        b->setEnabled(both);
}

void TfrmManageExperience::edtManageExperienceBaseChange()
{
    // A new base replaces any computed result. For example, typing base 120 shows 120 in Mod
    // before any operation is pressed.
    edtManageExperienceMod->setText(edtManageExperienceBase->Text());
    enableOperations();
}

void TfrmManageExperience::edtManageExperienceModifierChange()
{
    enableOperations();
}

void TfrmManageExperience::edtManageExperienceModChange()
{
    btnManageExperienceModify->setEnabled(!edtManageExperienceMod->Text().isEmpty());
}

// Each press starts again from the base and the modifier, not from the Mod field, so operations do
// not chain. With base 100 and modifier 10, pressing + twice shows 110 both times. The int op is
// cast back to experience::Operation.
void TfrmManageExperience::operation(int op)
{
    const QString base = edtManageExperienceBase->Text();
    const QString modifier = edtManageExperienceModifier->Text();
    // This guards against a call made while a field is empty, even though the buttons are disabled
    // in that state.
    if (base.isEmpty() || modifier.isEmpty()) return;
    QString why;
    const auto result =
        experience::apply(experience::Operation(op), plat::StrToInt(base), plat::StrToInt(modifier), &why);
    // On failure, the reason filled in by apply is shown and the Mod field keeps its previous
    // value.
    if (!result) {
        plat::ShowMessage(QStringLiteral("ERROR"), why);
        return;
    }
    edtManageExperienceMod->setText(QString::number(*result));
}

// Each button passes its own Operation value, cast to int, to the shared handler.
void TfrmManageExperience::spdManageExperienceAddClick() { operation(int(experience::Operation::Add)); }
void TfrmManageExperience::spdManageExperienceSubtractClick() { operation(int(experience::Operation::Subtract)); }
void TfrmManageExperience::spdManageExperienceMultiplyClick() { operation(int(experience::Operation::Multiply)); }
void TfrmManageExperience::spdManageExperienceDivideClick() { operation(int(experience::Operation::Divide)); }
void TfrmManageExperience::spdManageExperiencePercentageClick() { operation(int(experience::Operation::Percentage)); }

// Modify only closes; the opener takes the amount from the Mod field.
void TfrmManageExperience::btnManageExperienceModifyClick()
{
    Cancelled = false;
    Close();
}

void TfrmManageExperience::btnManageExperienceCancelClick()
{
    Cancelled = true;
    Close(QDialog::Rejected);
}

void TfrmManageExperience::CheckKey(QChar& key)
{
    // A key refused by keyAllowed is replaced with a null QChar.
    if (!grouprules::keyAllowed(key, false)) key = QChar();
}
