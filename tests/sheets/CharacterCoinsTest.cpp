// Coins, transfers to the possessions not carried and the recalculations
// they start, driven through the sheet's popup menus.
#include "CharacterTestData.h"

#include <QAction>
#include <QKeySequence>
#include <QTabBar>
#include <QTest>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

plat::TSpinEdit* spin(TfrmCharacter* s, const QString& name)
{
    return ctl<plat::TSpinEdit>(s, name);
}

// Opens the popup menu of a control with the right mouse button and clicks an item.
void popupClick(TfrmCharacter* s, QWidget* on, QAction* item)
{
    // For a combo box or spin edit, the request goes out from its inner editor rather than the
    // outer control.
    QWidget* target = on;
    if (auto* c = qobject_cast<QComboBox*>(on)) target = c->lineEdit();
    if (auto* sp = dynamic_cast<plat::TSpinEdit*>(on)) target = sp->editor();
    // The signal is emitted directly instead of a mouse event; the sheet's handler then sets which
    // items are visible.
    emit target->customContextMenuRequested(QPoint(4, 4));
    QMenu* menu = qobject_cast<QMenu*>(item->parent());
    ASSERT_NE(menu, nullptr);
    // A visible item shows that the handler offered this command for this control.
    ASSERT_TRUE(item->isVisible());
    // The menu is closed before the item fires, so no popup stays open during later prompts.
    menu->hide();
    item->trigger();
    Q_UNUSED(s);
}

// The sheet gets Chain (weight 7.5, rating 3) and Rope (weight 5). The character file is written
// before the sheet opens. `app` is declared before `s`, so it is built first.
struct CoinSheet {
    SheetApp app;
    TfrmCharacter* s = nullptr;
    explicit CoinSheet(const QList<QPair<int, QString>>& set = {})
    {
        cf::CharacterFile f = validCharacter("Aron");
        for (const auto& [n, v] : set) f.setLine(n, v);
        app.item("Armor", "Chain", {{EquipmentLine::Weight, "7.5"}, {EquipmentLine::ArmorRating, "3"}});
        app.item("Normal", "Rope", {{EquipmentLine::Weight, "5"}});
        app.writeCharacter(f);
        s = app.openSheet("Aron");
    }
};

} // namespace

TEST(CharacterCoins, SetAddAndTransferCoins)
{
    // A coin's line holds its name and the next line its count: 10 carried gold, 4 gold and 8
    // silver not carried, each coin weighing 0.5.
    CoinSheet t({{cf::carriedCoinLine(2) + 1, "10"}, {cf::uncarriedCoinLine(2) + 1, "4"},
                 {cf::uncarriedCoinLine(4) + 1, "8"}, {cf::CoinWeight, "0.5"}});
    TfrmCharacter* s = t.s;
    auto& prompts = t.app.prompts;
    auto* gold = spin(s, "spnCharacterEquipmentGold");
    auto* hoardGold = spin(s, "spnCharacterEquipmentOtherGold");
    auto* silver = spin(s, "spnCharacterEquipmentSilver");
    auto* hoardSilver = spin(s, "spnCharacterEquipmentOtherSilver");
    // Shows the coin page before its controls are used.
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage42);

    // Queues the answer the next prompt will receive.
    prompts.type("3");
    popupClick(s, gold, s->cmdCharacterCarriedMoneyTransfer);
    EXPECT_EQ(prompts.shown.last().title, "TRANSFER CURRENCY TO NOT CARRIED");
    EXPECT_EQ(prompts.shown.last().text, "How many gold coins would you like to transfer?");
    // 3 of 10 gold move to the coins not carried, 4 + 3 = 7, and the carried weight becomes 7 ×
    // 0.5 = 3.5.
    EXPECT_EQ(gold->Value(), 7);
    EXPECT_EQ(hoardGold->Value(), 7);
    EXPECT_EQ(spin(s, "spnCharacterEquipmentPlatinum")->Value(), 0);
    EXPECT_EQ(s->edtCharacterCarriedWeight->text(), "3.5");
    EXPECT_TRUE(s->Changed);

    prompts.type("8");
    popupClick(s, hoardSilver, s->cmdCharacterUncarriedMoneyTransfer);
    EXPECT_EQ(prompts.shown.last().title, "TRANSFER CURRENCY TO CARRIED");
    EXPECT_EQ(hoardSilver->Value(), 0);
    EXPECT_EQ(silver->Value(), 8);
    // The 8 silver join the 7 gold: 15 × 0.5 = 7.5.
    EXPECT_EQ(s->edtCharacterCarriedWeight->text(), "7.5");

    prompts.type("5");
    popupClick(s, gold, s->cmdCharacterCarriedMoneyAddValue);
    EXPECT_EQ(prompts.shown.last().title, "ADD CURRENCY AMOUNT");
    EXPECT_EQ(prompts.shown.last().text, "Insert add amount for  gold coins.");
    EXPECT_EQ(gold->Value(), 12);

    // A negative amount spends coins.
    prompts.type("-4");
    popupClick(s, gold, s->cmdCharacterCarriedMoneyAddValue);
    EXPECT_EQ(gold->Value(), 8);
    // 12 − 4 = 8 gold plus 8 silver is 16 coins, weighing 8.
    EXPECT_EQ(s->edtCharacterCarriedWeight->text(), "8");
    prompts.type("-8");
    popupClick(s, gold, s->cmdCharacterCarriedMoneyAddValue);
    EXPECT_EQ(gold->Value(), 0);
    // Only the 8 silver remain: 8 × 0.5 = 4.
    EXPECT_EQ(s->edtCharacterCarriedWeight->text(), "4");

    prompts.type("0");
    popupClick(s, gold, s->cmdCharacterCarriedMoneySetValue);
    EXPECT_EQ(prompts.shown.last().title, "NEW CURRENCY AMOUNT");
    EXPECT_EQ(prompts.shown.last().text, "Insert the new amount for gold coins.");
    EXPECT_EQ(gold->Value(), 0);

    // A renamed coin is named so in the prompts of its own group only.
    prompts.type("Crowns");
    ctl<QPushButton>(s, "btnCharacterEquipmentPlatinum")->click();
    EXPECT_EQ(prompts.shown.last().title, "NEW BUTTON NAME");
    EXPECT_EQ(ctl<QPushButton>(s, "btnCharacterEquipmentPlatinum")->text(), "Crowns");
    prompts.type("2");
    popupClick(s, spin(s, "spnCharacterEquipmentPlatinum"), s->cmdCharacterCarriedMoneySetValue);
    // The carried prompt uses the new name in lower case, while the platinum that is not carried
    // keeps its own name.
    EXPECT_EQ(prompts.shown.last().text, "Insert the new amount for crowns.");
    prompts.type("1");
    popupClick(s, spin(s, "spnCharacterEquipmentOtherPlatinum"), s->cmdCharacterUncarriedMoneySetValue);
    EXPECT_EQ(prompts.shown.last().text, "Insert the new amount for platinum coins.");
    // No error message came up anywhere in the sequence.
    EXPECT_TRUE(prompts.texts("message").isEmpty());
}

TEST(CharacterCoins, CoinNamesAreShownAsTyped)
{
    // An ampersand in a coin's name is part of the name, not a shortcut mark.
    CoinSheet t({{cf::carriedCoinLine(2), "Gold&Gems"}, {cf::uncarriedCoinLine(4), "Salt & Pepper"}});
    TfrmCharacter* s = t.s;
    auto& prompts = t.app.prompts;
    auto* gold = ctl<QPushButton>(s, "btnCharacterEquipmentGold");
    auto* salt = ctl<QPushButton>(s, "btnCharacterEquipmentOtherSilver");
    // What a button shows: a doubled ampersand is one, a single one marks a shortcut.
    auto shown = [](const QPushButton* b) {
        QString text = b->text();
        return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    };
    QTabBar* tabs = s->tabTabSheet->tabBar();
    // A real click on the tab, rather than setting the page, so the buttons are laid out as a user
    // would see them.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(s->tabTabSheet->indexOf(s->pagCharacterPage42)).center());
    EXPECT_EQ(shown(gold), "Gold&Gems");
    // An empty mnemonic means the text holds no shortcut mark.
    EXPECT_TRUE(QKeySequence::mnemonic(gold->text()).isEmpty());
    EXPECT_EQ(shown(salt), "Salt & Pepper");

    // The prompts name the coin as typed, and renaming offers it so.
    prompts.type("2");
    popupClick(s, spin(s, "spnCharacterEquipmentGold"), s->cmdCharacterCarriedMoneySetValue);
    // The prompt uses the typed name in lower case, ampersand included.
    EXPECT_EQ(prompts.shown.last().text, "Insert the new amount for gold&gems.");
    prompts.type("Crowns & Marks");
    QTest::mouseClick(gold, Qt::LeftButton);
    EXPECT_EQ(prompts.shown.last().title, "NEW BUTTON NAME");
    EXPECT_EQ(shown(gold), "Crowns & Marks");
    EXPECT_TRUE(QKeySequence::mnemonic(gold->text()).isEmpty());

    // Saved as typed.
    prompts.yes();
    QTest::mouseClick(s->btnCharacterOK, Qt::LeftButton);
    t.app.settle();
    EXPECT_TRUE(prompts.texts("message").isEmpty()) << prompts.last().toStdString();
    const QStringList saved = t.app.character("Aron");
    // The saved list is zero-based, hence the − 1. Both names are stored without doubled
    // ampersands.
    EXPECT_EQ(saved.value(cf::carriedCoinLine(2) - 1), "Crowns & Marks");
    EXPECT_EQ(saved.value(cf::uncarriedCoinLine(4) - 1), "Salt & Pepper");
}

TEST(CharacterCoins, RefusedAnswersAndCancelsChangeNothing)
{
    struct Case {
        const char* what;
        const char* spin;
        // Indexes the columns of `commands` below.
        int command;  // 0 set, 1 add, 2 transfer
        // std::nullopt cancels the prompt.
        std::optional<QString> answer;
        QString message;  // empty: no message
    };
    const Case cases[] = {
        {"cancelled set", "spnCharacterEquipmentGold", 0, std::nullopt, ""},
        {"cancelled add", "spnCharacterEquipmentGold", 1, std::nullopt, ""},
        {"cancelled transfer", "spnCharacterEquipmentGold", 2, std::nullopt, ""},
        {"set a word", "spnCharacterEquipmentGold", 0, "lots", "The specified quantity is invalid."},
        {"set a negative count", "spnCharacterEquipmentGold", 0, "-5",
         "The specified quantity must be greater or equal to zero."},
        {"spend more than there is", "spnCharacterEquipmentOtherGold", 1, "-5",
         "The specified quantity is greater than the quantity available (4 gold coins)."},
        {"add a word", "spnCharacterEquipmentGold", 1, "some", "The specified quantity is invalid."},
        {"add past the largest count", "spnCharacterEquipmentGold", 1, "2147483647", "The specified quantity is too large."},
        {"transfer a negative amount", "spnCharacterEquipmentGold", 2, "-2",
         "The specified quantity must be greater than zero."},
        {"transfer more than there is", "spnCharacterEquipmentGold", 2, "13",
         "The specified quantity is greater than the quantity available."},
    };
    for (const Case& c : cases) {
        // Each case starts from 12 carried gold and 4 gold not carried.
        CoinSheet t({{cf::carriedCoinLine(2) + 1, "12"}, {cf::uncarriedCoinLine(2) + 1, "4"}});
        TfrmCharacter* s = t.s;
        // Each case queues one answer; std::nullopt stands for a cancelled prompt.
        t.app.prompts.inputs << c.answer;
        QAction* const commands[2][3] = {
            {s->cmdCharacterCarriedMoneySetValue, s->cmdCharacterCarriedMoneyAddValue, s->cmdCharacterCarriedMoneyTransfer},
            {s->cmdCharacterUncarriedMoneySetValue, s->cmdCharacterUncarriedMoneyAddValue,
             s->cmdCharacterUncarriedMoneyTransfer}};
        // Spin edits with "Other" in the name belong to the coins not carried and select the
        // second row of commands.
        const bool uncarried = QString(c.spin).contains("Other");
        popupClick(s, spin(s, c.spin), commands[uncarried][c.command]);
        EXPECT_EQ(spin(s, "spnCharacterEquipmentGold")->Value(), 12) << c.what;
        EXPECT_EQ(spin(s, "spnCharacterEquipmentOtherGold")->Value(), 4) << c.what;
        // A refused or cancelled command leaves the sheet unchanged. "Add past the largest count"
        // fails because 12 + 2147483647 goes beyond a 32-bit int.
        EXPECT_FALSE(s->Changed) << c.what;
        EXPECT_EQ(t.app.prompts.texts("message"), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.what;
    }
}

TEST(CharacterCoins, TypedCountsBelowZeroBecomeZeroAndRecalculate)
{
    CoinSheet t({{cf::CoinWeight, "1"}});
    TfrmCharacter* s = t.s;
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage42);
    auto* copper = spin(s, "spnCharacterEquipmentCopper");
    copper->editor()->setFocus();
    copper->editor()->selectAll();
    // The typed "-3" ends up as "0" in the editor.
    QTest::keyClicks(copper->editor(), "-3");
    EXPECT_EQ(copper->Text(), "0");
    QTest::keyClicks(copper->editor(), "4");
    QTest::keyClick(copper->editor(), Qt::Key_Tab);
    EXPECT_EQ(copper->Value(), 4);
    // With a coin weight of 1, 4 copper weigh 4.
    EXPECT_EQ(s->edtCharacterCarriedWeight->text(), "4");
    // Coins not carried weigh nothing.
    auto* hoard = spin(s, "spnCharacterEquipmentOtherCopper");
    hoard->setValue(50);
    // The 50 copper not carried leave the weight at 4, though the sheet is marked changed.
    EXPECT_EQ(s->edtCharacterCarriedWeight->text(), "4");
    EXPECT_TRUE(s->Changed);
}

TEST(CharacterCoins, CarriedRowsRecalculateWithoutRewritingTheUsersText)
{
    CoinSheet t;
    TfrmCharacter* s = t.s;
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage41);
    EXPECT_EQ(s->edtCharacterCarriedWeight->text(), "0");
    typeText(ctl<plat::TComboBox>(s, "cmbCharacterEquipmentArmor03"), "Chain");
    typeText(ctl(s, "edtCharacterEquipmentArmorQty03"), "2");
    // 2 × 7.5 = 15. The armor class stays at 10 because the row is not yet in use.
    EXPECT_EQ(s->edtCharacterCarriedWeight->text(), "15");
    EXPECT_EQ(s->edtCharacterModifiedArmorClass->text(), "10");
    ctl<plat::TCheckBox>(s, "chkCharacterEquipmentArmorInUse03")->click();
    // In use: 10 + 2 × 3 = 16.
    EXPECT_EQ(s->edtCharacterModifiedArmorClass->text(), "16");
    typeText(ctl(s, "edtCharacterEquipmentArmorQty03"), "abc");
    // An invalid quantity is left as typed, while the totals drop the row.
    EXPECT_EQ(ctl(s, "edtCharacterEquipmentArmorQty03")->text(), "abc");
    EXPECT_EQ(s->edtCharacterCarriedWeight->text(), "0");
    EXPECT_EQ(s->edtCharacterModifiedArmorClass->text(), "10");
    typeText(ctl(s, "edtCharacterEquipmentArmorQty03"), "1");

    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage2);
    typeText(s->edtCharacterArmorClassModifier, "-2");
    // Base 10 + 1 × 3 − 2 = 11.
    EXPECT_EQ(s->edtCharacterModifiedArmorClass->text(), "11");
    // Typed key by key: "5" counts, "5-" is no whole number and leaves the result of "5".
    typeText(s->edtCharacterBaseArmorClass, "5-");
    EXPECT_EQ(s->edtCharacterBaseArmorClass->text(), "5-");
    // 5 + 3 − 2 = 6.
    EXPECT_EQ(s->edtCharacterModifiedArmorClass->text(), "6");
    typeText(s->edtCharacterBaseArmorClass, "7");
    // 7 + 3 − 2 = 8.
    EXPECT_EQ(s->edtCharacterModifiedArmorClass->text(), "8");
}

TEST(CharacterCoins, TransferOfCarriedRows)
{
    const int armor1 = cf::armorRowLine(1), other2 = cf::otherRowLine(2), poss4 = cf::possessionRowLine(4);
    // Possession row 1 holds Cart, so the first empty possession row is 2. Possession row 4
    // already holds 2 Rope with notes.
    CoinSheet t({{armor1, "X"},
                 {armor1 + cf::NameOffset, "Chain"},
                 {armor1 + cf::QuantityOffset, "1"},
                 {armor1 + cf::NotesOffset, "dented"},
                 {other2 + cf::NameOffset, "Rope"},
                 {other2 + cf::QuantityOffset, "5"},
                 {poss4, "Rope"},
                 {poss4 + 1, "2"},
                 {poss4 + 2, "in the barn"},
                 {cf::possessionRowLine(1), "Cart"}});
    TfrmCharacter* s = t.s;
    auto& prompts = t.app.prompts;
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage41);
    auto* chain = ctl<plat::TComboBox>(s, "cmbCharacterEquipmentArmor01");

    // Quantity 1 moves without a question, notes included, into the first empty row.
    popupClick(s, chain, s->cmdArmorTransferToUncarried);
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(chain->Text(), "");
    EXPECT_EQ(ctl(s, "edtCharacterEquipmentArmorQty01")->text(), "");
    EXPECT_EQ(ctl(s, "edtCharacterEquipmentArmorNotes01")->text(), "");
    EXPECT_FALSE(ctl<plat::TCheckBox>(s, "chkCharacterEquipmentArmorInUse01")->isChecked());
    EXPECT_EQ(ctl<plat::TComboBox>(s, "cmbCharacterEquipmentOtherPossessions02")->Text(), "Chain");
    EXPECT_EQ(ctl(s, "edtCharacterEquipmentOtherPossessionsQty02")->text(), "1");
    EXPECT_EQ(ctl(s, "edtCharacterEquipmentOtherPossessionsNotes02")->text(), "dented");
    // Before the move, 7.5 + 5 × 5 = 32.5; after it, only the 25 of the ropes remain.
    EXPECT_EQ(s->edtCharacterCarriedWeight->text(), "25");
    EXPECT_TRUE(s->Changed);

    // Part of a row joins the possession of the same name; its notes stay.
    s->tabTabSheet->setCurrentWidget(s->pagCharacterPage42);
    auto* rope = ctl<plat::TComboBox>(s, "cmbCharacterEquipmentOther02");
    prompts.type("3");
    popupClick(s, rope, s->cmdOtherTransferToUncarriedClick);
    EXPECT_EQ(prompts.shown.last().title, "QUANTITY TO TRANSFER");
    EXPECT_EQ(prompts.shown.last().text, "How many \"Rope\" would you like to transfer?");
    // 5 − 3 = 2 ropes stay carried, 2 × 5 = 10 in weight, while possession row 4 becomes 2 + 3 =
    // 5.
    EXPECT_EQ(ctl(s, "edtCharacterEquipmentOtherQty02")->text(), "2");
    EXPECT_EQ(ctl(s, "edtCharacterEquipmentOtherPossessionsQty04")->text(), "5");
    EXPECT_EQ(ctl(s, "edtCharacterEquipmentOtherPossessionsNotes04")->text(), "in the barn");
    EXPECT_EQ(s->edtCharacterCarriedWeight->text(), "10");

    struct Refusal {
        std::optional<QString> answer;
        QString message;
    };
    // 6 is more than the 2 left, 0 and a word are refused, and std::nullopt cancels. None of them
    // changes either row.
    for (const Refusal& r : {Refusal{"6", "The specified quantity is greater than the quantity available."},
                             Refusal{"0", "The specified quantity must be greater than zero."},
                             Refusal{"two", "The specified quantity is invalid."}, Refusal{std::nullopt, ""}}) {
        prompts.clear();
        prompts.inputs << r.answer;
        popupClick(s, rope, s->cmdOtherTransferToUncarriedClick);
        EXPECT_EQ(prompts.texts("message"), r.message.isEmpty() ? QStringList() : QStringList{r.message});
        EXPECT_EQ(ctl(s, "edtCharacterEquipmentOtherQty02")->text(), "2");
        EXPECT_EQ(ctl(s, "edtCharacterEquipmentOtherPossessionsQty04")->text(), "5");
    }

    // Quantity 0 moves nothing.
    typeText(ctl(s, "edtCharacterEquipmentOtherQty02"), "0");
    prompts.clear();
    popupClick(s, rope, s->cmdOtherTransferToUncarriedClick);
    EXPECT_EQ(prompts.texts("message"), QStringList{"The specified quantity is greater than the quantity available."});

    // An empty row's menu has no transfer item.
    emit ctl<plat::TComboBox>(s, "cmbCharacterEquipmentWealth01")->lineEdit()->customContextMenuRequested(QPoint(2, 2));
    EXPECT_FALSE(s->cmdWealthTransferToUncarried->isVisible());
    // Closes the menu that the emitted request opened.
    s->popWealthCarried->hide();
}

TEST(CharacterCoins, AFullPossessionListSaysSoAndKeepsTheRow)
{
    QList<QPair<int, QString>> set{{cf::weaponRowLine(1) + cf::NameOffset, "Sword"},
                                   {cf::weaponRowLine(1) + cf::QuantityOffset, "1"}};
    // Fills all 20 possession rows, so no row is free for the sword.
    for (int r = 1; r <= 20; ++r) set << qMakePair(cf::possessionRowLine(r), QStringLiteral("Thing %1").arg(r));
    CoinSheet t(set);
    TfrmCharacter* s = t.s;
    auto* sword = ctl<plat::TComboBox>(s, "cmbCharacterEquipmentWeapon01");
    popupClick(s, sword, s->cmdWeaponTransferToUncarried);
    EXPECT_EQ(t.app.prompts.texts("message"),
              QStringList{"The possessions not carried have no free row for \"Sword\"."});
    // The refused transfer leaves the weapon row's name and quantity as they were.
    EXPECT_EQ(sword->Text(), "Sword");
    EXPECT_EQ(ctl(s, "edtCharacterEquipmentWeaponQty01")->text(), "1");
}
