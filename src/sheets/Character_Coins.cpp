// The character sheet's popup menus: moving carried rows to the possessions
// not carried, and setting, adding to, moving and renaming coins. A prompt
// that is cancelled changes nothing.
#include "sheets/Form_Character.h"
#include "sheets/SheetMessages.h"

#include "platform/Errors.h"
#include "sheets/CoinButtons.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QMenu>
#include <climits>

namespace cf = characterfile;

namespace {

// The order must match k = 1 to 5, because coinIndex returns the array index + 1 as k and matches
// spin box names against these words as suffixes.
const char* const kCoinWords[cf::CoinKinds] = {"Platinum", "Gold", "Electrum", "Silver", "Copper"};

void error(const QString& text)
{
    plat::ShowMessage(sheets::kError, text);
}

// The whole number a prompt's answer holds; an ERROR box when it holds none.
bool answerNumber(const QString& answer, int& value)
{
    // Any answer that is not a whole number shows the same "invalid" box and returns false, so
    // callers only need to return.
    if (plat::TryStrToInt(answer, value)) return true;
    error(QStringLiteral("The specified quantity is invalid."));
    return false;
}

} // namespace

// Each menu has to exist before item() adds actions to it. Every action runs its handler through
// plat::guarded. After that, the ten coin spin boxes get the coin menus.
void TfrmCharacter::buildMenus()
{
    auto menu = [this](const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    // The handler is a member pointer captured by value, so one helper wires all ten actions.
    auto item = [this](QMenu* m, const char* name, const char* caption, void (TfrmCharacter::*handler)()) {
        QAction* a = m->addAction(QLatin1String(caption));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, handler] { plat::guarded([&] { (this->*handler)(); }); });
        return a;
    };
    popArmorCarried = menu("popArmorCarried");
    popWeaponsCarried = menu("popWeaponsCarried");
    popWealthCarried = menu("popWealthCarried");
    popOtherCarried = menu("popOtherCarried");
    popCharacterCarriedCoins = menu("popCharacterCarriedCoins");
    popCharacterUncarriedCoins = menu("popCharacterUncarriedCoins");
    // The four carried menus share this one caption.
    const char* const transfer = "Transfer to uncarried equipment...";
    cmdArmorTransferToUncarried = item(popArmorCarried, "cmdArmorTransferToUncarried", transfer,
                                       &TfrmCharacter::cmdArmorTransferToUncarriedClick);
    cmdWeaponTransferToUncarried = item(popWeaponsCarried, "cmdWeaponTransferToUncarried", transfer,
                                        &TfrmCharacter::cmdWeaponTransferToUncarriedClick);
    cmdWealthTransferToUncarried = item(popWealthCarried, "cmdWealthTransferToUncarried", transfer,
                                        &TfrmCharacter::cmdWealthTransferToUncarriedClick);
    cmdOtherTransferToUncarriedClick = item(popOtherCarried, "cmdOtherTransferToUncarriedClick", transfer,
                                            &TfrmCharacter::cmdOtherTransferToUncarriedClickClick);
    cmdCharacterCarriedMoneySetValue = item(popCharacterCarriedCoins, "cmdCharacterCarriedMoneySetValue",
                                            "Set value...", &TfrmCharacter::cmdCharacterCarriedMoneySetValueClick);
    cmdCharacterCarriedMoneyAddValue = item(popCharacterCarriedCoins, "cmdCharacterCarriedMoneyAddValue",
                                            "Add value...", &TfrmCharacter::cmdCharacterCarriedMoneyAddValueClick);
    cmdCharacterCarriedMoneyTransfer = item(popCharacterCarriedCoins, "cmdCharacterCarriedMoneyTransfer",
                                            "Transfer to not carried...",
                                            &TfrmCharacter::cmdCharacterCarriedMoneyTransferClick);
    cmdCharacterUncarriedMoneySetValue = item(popCharacterUncarriedCoins, "cmdCharacterUncarriedMoneySetValue",
                                              "Set value...", &TfrmCharacter::cmdCharacterUncarriedMoneySetValueClick);
    cmdCharacterUncarriedMoneyAddValue = item(popCharacterUncarriedCoins, "cmdCharacterUncarriedMoneyAddValue",
                                              "Add value...", &TfrmCharacter::cmdCharacterUncarriedMoneyAddValueClick);
    cmdCharacterUncarriedMoneyTransfer = item(popCharacterUncarriedCoins, "cmdCharacterUncarriedMoneyTransfer",
                                              "Transfer to carried...",
                                              &TfrmCharacter::cmdCharacterUncarriedMoneyTransferClick);

    for (int k = 1; k <= cf::CoinKinds; ++k) {
        // Both count lines of coin k. For example, k = 2 gives 262 (carried) and 379 (uncarried).
        for (int line : {cf::carriedCoinLine(k) + 1, cf::uncarriedCoinLine(k) + 1}) {
            // controlName names count lines spnCharacterEquipment…, so the control is cast to a
            // spin box without a check.
            auto* spin = static_cast<plat::TSpinEdit*>(lineControl(line));
            // The spin box and its inner editor both get the custom menu, so a right click over
            // either one opens it.
            for (QWidget* w : {static_cast<QWidget*>(spin), static_cast<QWidget*>(spin->editor())}) {
                w->setContextMenuPolicy(Qt::CustomContextMenu);
                // pos is given in the coordinates of the widget that was clicked, so it is mapped
                // from w. The spin box itself is always passed, so the name checks in showPopup
                // see the spin box's name.
                connect(w, &QWidget::customContextMenuRequested, this, [this, spin, w](const QPoint& pos) {
                    plat::guarded([&] { showPopup(spin, w->mapToGlobal(pos)); });
                });
            }
        }
    }
}

void TfrmCharacter::showPopup(QWidget* on, const QPoint& globalPos)
{
    // Stored before choosing a menu, because the action handlers later read the clicked control
    // from PopupComponent.
    PopupComponent = on;
    const QString name = on->objectName();
    QMenu* menu = nullptr;
    // The "Other" prefix must be tested first, because "spnCharacterEquipment" also matches the
    // uncarried spin boxes.
    if (name.startsWith(QLatin1String("spnCharacterEquipmentOther"))) menu = popCharacterUncarriedCoins;
    else if (name.startsWith(QLatin1String("spnCharacterEquipment"))) menu = popCharacterCarriedCoins;
    else if (name.startsWith(QLatin1String("cmbCharacterEquipmentArmor"))) {
        menu = popArmorCarried;
        popArmorCarriedPopup();
    } else if (name.startsWith(QLatin1String("cmbCharacterEquipmentWeapon"))) {
        menu = popWeaponsCarried;
        popWeaponsCarriedPopup();
    } else if (name.startsWith(QLatin1String("cmbCharacterEquipmentWealth"))) {
        menu = popWealthCarried;
        popWealthCarriedPopup();
    } else if (name.startsWith(QLatin1String("cmbCharacterEquipmentOther"))
               && !name.startsWith(QLatin1String("cmbCharacterEquipmentOtherPossessions"))) {
        menu = popOtherCarried;
        popOtherCarriedPopup();
    }
    // A name that matches none of the prefixes shows no menu, but PopupComponent stays set to that
    // control.
    if (menu) menu->popup(globalPos);
}

void TfrmCharacter::carriedPopup(QAction* item)
{
    auto* box = dynamic_cast<plat::TComboBox*>(PopupComponent);
    // The transfer item shows only for a combo box that has text, so an empty row offers nothing
    // to move.
    item->setVisible(box && !box->Text().isEmpty());
}

void TfrmCharacter::transferToUncarried()
{
    auto* box = dynamic_cast<plat::TComboBox*>(PopupComponent);
    if (!box) return;
    // "cmbCharacterEquipment<family><rr>"
    const QString boxName = box->objectName();
    // "cmbCharacterEquipment" is 21 characters long and the row number takes the last 2. For
    // "cmbCharacterEquipmentArmor01", mid(21, 5) gives "Armor" and right(2) gives "01".
    const QString family = boxName.mid(21, boxName.size() - 23);
    const QString nn = boxName.right(2);
    auto* qtyEdit = control<plat::TEdit>(QStringLiteral("edtCharacterEquipment") + family + QStringLiteral("Qty") + nn);
    auto* notesEdit = control<plat::TEdit>(QStringLiteral("edtCharacterEquipment") + family + QStringLiteral("Notes") + nn);
    // Wealth rows have no in-use box, so inUse may be null, while the quantity and notes edits are
    // required.
    auto* inUse = control<plat::TCheckBox>(QStringLiteral("chkCharacterEquipment") + family + QStringLiteral("InUse") + nn);
    if (!qtyEdit || !notesEdit) return;
    const QString name = box->Text();
    // A quantity that is not a whole number goes to the default error box.
    const int quantity = plat::StrToInt(qtyEdit->text());
    // A row holding zero or less has nothing to move.
    if (quantity < 1) {
        error(QStringLiteral("The specified quantity is greater than the quantity available."));
        return;
    }
    int count = 1;
    // A single item moves without a prompt. Otherwise the user picks a count from 1 to quantity;
    // for example, with 5 held, an answer of 7 is refused.
    if (quantity >= 2) {
        QString answer = QStringLiteral("0");
        // Cancelling leaves both rows unchanged.
        if (!plat::InputQuery(QStringLiteral("QUANTITY TO TRANSFER"),
                              QStringLiteral("How many \"") + name + QStringLiteral("\" would you like to transfer?"),
                              answer))
            return;
        if (!answerNumber(answer, count)) return;
        if (count <= 0) {
            error(QStringLiteral("The specified quantity must be greater than zero."));
            return;
        }
        if (count > quantity) {
            error(QStringLiteral("The specified quantity is greater than the quantity available."));
            return;
        }
    }

    // The possession row that takes it: the first of the same name, else the first empty one.
    auto possession = [this](const char* part, int r) {
        return control<plat::TEdit>(QStringLiteral("edtCharacterEquipmentOtherPossessions") + QLatin1String(part)
                                    + cf::rowNumber(r));
    };
    auto possessionBox = [this](int r) {
        return control<plat::TComboBox>(QStringLiteral("cmbCharacterEquipmentOtherPossessions") + cf::rowNumber(r));
    };
    int same = 0, empty = 0;
    // The search stops at the first row with the same name. empty keeps the first empty row seen
    // before that, but a same-name row wins: with row 3 empty and row 7 holding the name, row 7
    // takes the items.
    for (int r = 1; r <= cf::PossessionRows && !same; ++r) {
        const QString held = possessionBox(r)->Text();
        if (held == name) same = r;
        else if (held.isEmpty() && !empty) empty = r;
    }
    if (same) {
        plat::TEdit* qty = possession("Qty", same);
        // An empty Qty counts as 0. The sum is taken in qint64 so that it is checked against
        // INT_MAX before anything is written.
        const qint64 total = qint64(qty->text().isEmpty() ? 0 : plat::StrToInt(qty->text())) + count;
        if (total > INT_MAX) {
            error(QStringLiteral("The specified quantity is invalid."));
            return;
        }
        qty->setText(QString::number(total));
    } else if (empty) {
        possessionBox(empty)->setText(name);
        possession("Qty", empty)->setText(QString::number(count));
        possession("Notes", empty)->setText(notesEdit->text());
    } else {
        error(QStringLiteral("The possessions not carried have no free row for \"") + name + QStringLiteral("\"."));
        return;
    }

    // Moving everything clears the whole carried row, including its in-use mark. Otherwise the
    // rest stays; for example, with 5 held and 2 moved, 3 remain.
    if (count == quantity) {
        if (inUse) inUse->setChecked(false);
        box->setText(QString());
        qtyEdit->setText(QString());
        notesEdit->setText(QString());
    } else {
        qtyEdit->setText(QString::number(quantity - count));
    }
    // Called after both rows have changed.
    CarriedEquipmentChange();
    markChanged();
}

namespace {
// Matches the suffix of the spin box name and returns k from 1 to 5, or 0 when no coin word
// matches. For example, "spnCharacterEquipmentOtherSilver" gives 4.
int coinIndex(const QString& spinName)
{
    for (int k = 0; k < cf::CoinKinds; ++k)
        if (spinName.endsWith(QLatin1String(kCoinWords[k]))) return k + 1;
    return 0;
}
} // namespace

void TfrmCharacter::setCoins(bool add)
{
    // Set and add share the prompt and the arithmetic of coinCommand.
    coinCommand(add ? coins::CoinCommand::Add : coins::CoinCommand::Set);
}

void TfrmCharacter::transferCoins()
{
    coinCommand(coins::CoinCommand::Transfer);
}

void TfrmCharacter::coinCommand(coins::CoinCommand command)
{
    auto* source = dynamic_cast<plat::TSpinEdit*>(PopupComponent);
    if (!source) return;
    // Spin boxes without "Other" in the name are the carried counts.
    const bool carried = !source->objectName().startsWith(QLatin1String("spnCharacterEquipmentOther"));
    const int k = coinIndex(source->objectName());
    if (!k) return;
    // The button sits on the caption line of the same side, and other is the count on the opposite
    // side. For example, the uncarried Gold spin box (k = 2) has its button on 378 and other on
    // 262.
    auto* button = static_cast<QPushButton*>(lineControl(carried ? cf::carriedCoinLine(k) : cf::uncarriedCoinLine(k)));
    auto* other =
        static_cast<plat::TSpinEdit*>(lineControl((carried ? cf::uncarriedCoinLine(k) : cf::carriedCoinLine(k)) + 1));
    const coins::CoinPrompt prompt = coins::coinPrompt(command, carried, sheets::coinName(button));
    // The prompt starts with the current count.
    QString answer = QString::number(source->Value());
    // A cancelled prompt changes nothing.
    if (!plat::InputQuery(prompt.title, prompt.text, answer)) return;
    // applyCoinCommand checks the answer and returns either error text or the new values; nothing
    // is written on error.
    const coins::CoinResult r = coins::applyCoinCommand(command, source->Value(), other->Value(), answer, sheets::coinName(button));
    if (!r.error.isEmpty()) {
        error(r.error);
        return;
    }
    source->setValue(r.source);
    // Only a transfer writes the opposite count; set and add leave it alone.
    if (command == coins::CoinCommand::Transfer) other->setValue(r.target);
    markChanged();
}

void TfrmCharacter::ChangeWealthButtons(QPushButton* sender)
{
    QString caption = sheets::coinName(sender);
    // The prompt starts with the current coin name. Cancelling keeps that name and leaves the
    // sheet unchanged.
    if (!plat::InputQuery(QStringLiteral("NEW BUTTON NAME"), QStringLiteral("Please specify a new name for the new button:"),
                          caption))
        return;
    sheets::setCoinName(sender, caption);
    // The caption is refitted after renaming, because the new name can differ in length.
    fitCaption(sender);
    markChanged();
}
