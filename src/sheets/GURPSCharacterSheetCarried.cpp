// What the GURPS character carries: the carried weight, the coin commands and
// the transfer of carried rows into the possessions not carried.
#include "sheets/Form_GURPS_Character.h"
#include "sheets/SheetMessages.h"

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"

#include <QMenu>

using namespace gurpscharacterfile;
using namespace gurpssheet;

// --- Carried weight ------------------------------------------------------------

void TfrmGURPSCharacter::CarriedEquipmentChange()
{
    // While recalculation is off, the change is dropped entirely, the changed flag included.
    if (!WeightRecalcEnabled) return;
    RecalculateWeight();
    Changed = true;
}

void TfrmGURPSCharacter::CarriedCoinsChanged(plat::TSpinEdit* spin)
{
    if (spin->Value() < 0) {
        // Setting 0 runs this handler again, which does the rest.
        spin->setValue(0);
        return;
    }
    // Unlike CarriedEquipmentChange, the sheet is marked changed even while recalculation is off.
    if (WeightRecalcEnabled) RecalculateWeight();
    Changed = true;
}

void TfrmGURPSCharacter::UncarriedCoinsChanged(plat::TSpinEdit* spin)
{
    if (spin->Value() < 0) {
        spin->setValue(0);
        return;
    }
    // Uncarried coins add no weight, so nothing is recalculated.
    Changed = true;
}

void TfrmGURPSCharacter::RecalculateWeight()
{
    // The weight comes from a fresh record of the controls, and each row's item file is read on
    // every call.
    const double total = gurpsrules::carriedWeight(collect(), AppFolder, RuleSystem);
    edtGURPSCharacterCarriedWeight->setText(plat::FloatToStr(total));
    Changed = true;
}

// --- Coins ---------------------------------------------------------------------------

void TfrmGURPSCharacter::coinCommand(coins::CoinCommand command, bool carried)
{
    // Finds the coin kind whose spin the menu opened on; the context-menu handlers set
    // PopupComponent just before showing the menu.
    int kind = -1;
    for (int k = 0; k < CoinCount; ++k)
        if (PopupComponent == coinCount(carried, k)) kind = k;
    if (kind < 0) return;
    plat::TSpinEdit* source = coinCount(carried, kind);
    // The same kind on the other side is the target of a transfer.
    plat::TSpinEdit* other = coinCount(!carried, kind);
    const QString coin = coinName(coinButton(carried, kind));
    const coins::CoinPrompt prompt = coins::coinPrompt(command, carried, coin);
    // The prompt starts with the current count.
    QString typed = QString::number(source->Value());
    // A cancelled prompt changes nothing.
    if (!plat::InputQuery(prompt.title, prompt.text, typed)) return;
    // Both counts are passed so a transfer can be checked and carried out; an error message leaves
    // both spins as they were.
    const coins::CoinResult r = coins::applyCoinCommand(command, source->Value(), other->Value(), typed, coin);
    if (!r.error.isEmpty()) {
        plat::ShowMessage(sheets::kError, r.error);
        return;
    }
    source->setValue(r.source);
    // Only a transfer changes the other side's count.
    if (command == coins::CoinCommand::Transfer) other->setValue(r.target);
    Changed = true;
}

void TfrmGURPSCharacter::ChangeWealthButtons(QPushButton* button)
{
    QString name = coinName(button);
    // The prompt starts with the button's current name, and cancelling keeps it.
    if (!plat::InputQuery(QStringLiteral("NEW BUTTON NAME"), QStringLiteral("Please specify a new name for the new button:"),
                          name))
        return;
    setCoinName(button, name);
    Changed = true;
}

// --- Transfers of carried rows ----------------------------------------------------------

void TfrmGURPSCharacter::popupCarried(Rows, QMenu* menu, QAction* item, QWidget* at, const QPoint& pos)
{
    // Remembered for transferToUncarried, which finds the row from it; the entry shows only on a
    // combo that names something.
    PopupComponent = at;
    auto* combo = dynamic_cast<plat::TComboBox*>(at);
    item->setVisible(combo && !combo->Text().isEmpty());
    menu->popup(pos);
}

namespace {
// Any table other than armour, weapons and wealth maps to the other-equipment family.
Family fileFamily(TfrmGURPSCharacter::Rows r)
{
    switch (r) {
    case TfrmGURPSCharacter::Rows::Armor: return Family::Armor;
    case TfrmGURPSCharacter::Rows::Weapons: return Family::Weapons;
    case TfrmGURPSCharacter::Rows::Wealth: return Family::Wealth;
    default: return Family::Other;
    }
}
} // namespace

void TfrmGURPSCharacter::transferToUncarried(Rows family)
{
    Rows r;
    int row = 0;
    // Acts only when the remembered control is a row of the table whose menu was used.
    if (!rowOf(PopupComponent, &r, &row) || r != family) return;
    const QString name = rowName(r, row)->Text();
    if (name.isEmpty()) return;
    const int quantity = plat::StrToInt(rowQuantity(r, row)->text());
    if (quantity < 1) {
        // Nothing of the row is carried: there is nothing to move.
        plat::ShowMessage(sheets::kError, QStringLiteral("The specified quantity is greater than the quantity available."));
        return;
    }
    // One item moves without a prompt; otherwise the typed amount must be from 1 to the row's
    // quantity, which transferToPossessions expects of its caller.
    int amount = 1;
    if (quantity >= 2) {
        const QString typed = plat::InputBox(QStringLiteral("QUANTITY TO TRANSFER"),
                                             QStringLiteral("How many \"") + name + QStringLiteral("\" would you like to transfer?"),
                                             QStringLiteral("0"));
        if (!plat::TryStrToInt(typed, amount)) {
            plat::ShowMessage(sheets::kError, QStringLiteral("The specified quantity is invalid."));
            return;
        }
        if (amount <= 0) {
            plat::ShowMessage(sheets::kError, QStringLiteral("The specified quantity must be greater than zero."));
            return;
        }
        if (amount > quantity) {
            plat::ShowMessage(sheets::kError, QStringLiteral("The specified quantity is greater than the quantity available."));
            return;
        }
    }
    // The transfer runs on a copy, and applyChanges gets both records, so a failed transfer never
    // reaches the controls.
    const GURPSCharacter before = collect();
    GURPSCharacter after = before;
    QString error;
    if (!gurpsrules::transferToPossessions(after, fileFamily(r), row, amount, &error)) {
        if (error.isEmpty()) return;  // the possessions are full
        // Conversion messages are thrown as EConvertError; any other error, such as the too-large
        // quantity, is shown in a box.
        if (error.endsWith(QLatin1String("valid integer value"))) throw plat::EConvertError(error);
        plat::ShowMessage(sheets::kError, error);
        return;
    }
    applyChanges(before, after);
    Changed = true;
}
