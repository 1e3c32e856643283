// The GURPS character sheet's commands driven as a user would: the
// encumbrance table and its key filter, the carried weight, coins, transfers,
// magic class and colleges, the lists of each page, editors opened from rows,
// the maneuverability tables and the exchange of rows by drag and drop.
#include "GURPSSheetHarness.h"
#include "library/Form_EquipmentType.h"
#include "library/Form_GURPS_Advantage.h"
#include "library/Form_GURPS_Equipment.h"
#include "library/Form_GURPS_Skill.h"
#include "library/Form_GURPS_Spell.h"
#include "library/Form_TableAirManeuverabilityClasses.h"
#include "library/Form_TableWaterManeuverabilityClasses.h"

#include <QLabel>
#include <QTabWidget>

using namespace gurpstest;
using Rows = TfrmGURPSCharacter::Rows;
using gurpscharacterfile::Gold;
using gurpscharacterfile::Silver;

namespace {
// Collects the texts of five labels in order, one per encumbrance level, so a whole table row can
// be compared in a single expectation.
QStringList texts(const std::array<QLabel*, 5>& labels)
{
    QStringList out;
    for (QLabel* l : labels) out << l->text();
    return out;
}
} // namespace

// --- Encumbrance table ------------------------------------------------------------

TEST(GURPSCharacterSheetEncumbrance, ShownOnPage2AndFollowingItsThreeSources)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow", {{16, "7"}, {49, "-3"}});
    auto* s = app.open("Ilsa Marrow");
    // The move row is still empty because the encumbrance table is only filled when page 2 (tab
    // index 1) is first shown.
    EXPECT_EQ(texts(s->lblGURPSCharacterMoveValue), QStringList({"", "", "", "", ""}));
    clickTab(s, 1);
    // The five levels are 1, 2, 3, 6 and 10 times a basic lift of 20, giving 20, 40, 60, 120 and
    // 200.
    EXPECT_EQ(texts(s->lblGURPSCharacterEncumbranceValue), QStringList({"20", "40", "60", "120", "200"}));
    // Move 7 is scaled by 1, 0.8, 0.6, 0.4 and 0.2 per level, for example 7 × 0.6 = 4.2 at the
    // third level.
    EXPECT_EQ(texts(s->lblGURPSCharacterMoveValue), QStringList({"7", "5.6", "4.2", "2.8", "1.4"}));
    // Dodge loses one point per level, so -3 runs down to -7 at the fifth level.
    EXPECT_EQ(texts(s->lblGURPSCharacterDodgeValue), QStringList({"-3", "-4", "-5", "-6", "-7"}));
    // Filling the table on first show must not mark the sheet as changed.
    EXPECT_FALSE(s->Changed);

    typeText(s->edtGURPSCharacterDodge, "2");
    // A new dodge of 2 shifts the whole row at once: 2, 1, 0, -1, -2.
    EXPECT_EQ(texts(s->lblGURPSCharacterDodgeValue), QStringList({"2", "1", "0", "-1", "-2"}));
    EXPECT_TRUE(s->Changed);

    clickTab(s, 0);
    // An empty basic lift empties only the encumbrance row; the move row, fed by another edit,
    // keeps its values.
    typeText(s->edtGURPSCharacterBasicLift, "");
    EXPECT_EQ(texts(s->lblGURPSCharacterEncumbranceValue), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(texts(s->lblGURPSCharacterMoveValue), QStringList({"7", "5.6", "4.2", "2.8", "1.4"}));
    // Pasted text is not filtered: 12a empties the move row without a message.
    s->edtGURPSCharacterBasicMove->setText("12a");
    // setText bypasses the key filter, so the unparsable move "12a" reaches the recalculation,
    // which blanks the row instead of raising a prompt.
    EXPECT_EQ(texts(s->lblGURPSCharacterMoveValue), QStringList({"", "", "", "", ""}));
    EXPECT_TRUE(app.prompts.shown.isEmpty());
}

TEST(GURPSCharacterSheetEncumbrance, OnlyDigitsAreTypedIntoTheFourFilteredEdits)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow");
    auto* s = app.open("Ilsa Marrow");
    // The same key filter is checked on each of the four edits that feed the encumbrance table.
    for (plat::TEdit* e : {s->edtGURPSCharacterBasicSpeed, s->edtGURPSCharacterBasicMove, s->edtGURPSCharacterBasicLift,
                           s->edtGURPSCharacterDodge}) {
        typeText(e, "-1.5 a2");
        // Only the digits of "-1.5 a2" survive typing, so the sign, the dot, the space and the
        // letter are all dropped.
        EXPECT_EQ(e->text(), "152") << e->objectName().toStdString();
        QTest::keyClick(e, Qt::Key_End);
        // Backspace is still accepted, removing the last digit of "152".
        QTest::keyClick(e, Qt::Key_Backspace);
        EXPECT_EQ(e->text(), "15");
        QApplication::clipboard()->setText("99");
        // Pasting with Ctrl+V is refused even though the clipboard holds digits only; the text
        // stays "15".
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->text(), "15");
    }
    // Other edits take any text.
    typeText(s->edtGURPSCharacterAge, "-1.5");
    // The age edit has no filter, so the sign and dot are kept.
    EXPECT_EQ(s->edtGURPSCharacterAge->text(), "-1.5");
}

// --- Carried weight -------------------------------------------------------------

TEST(GURPSCharacterSheetWeight, FollowsTheCarriedRowsAndNeverRewritesTyping)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow");
    auto* s = app.open("Ilsa Marrow");
    // Tab index 5 is the armour and weapons page; the weight is already computed before it is
    // shown.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "19");
    clickTab(s, 5);
    // Ticking an in-use box recalculates without changing the sum.
    QTest::mouseClick(s->rowInUse(Rows::Armor, 1), Qt::LeftButton);
    // The in-use tick triggers a recalculation, shown here with two decimals.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "19.47");
    EXPECT_TRUE(s->Changed);
    // A quantity being typed is left as typed; its row adds nothing meanwhile.
    typeText(s->rowQuantity(Rows::Armor, 1), "2.5");
    EXPECT_EQ(s->rowQuantity(Rows::Armor, 1)->text(), "2.5");
    // While "2.5" is not a whole quantity the row counts as zero, so the drop from 19.47 to 12.47
    // shows the row weighs 7 per item.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "12.47");
    typeText(s->rowQuantity(Rows::Armor, 1), "3");
    // With quantity 3 the row adds 3 × 7 = 21, giving 12.47 + 21 = 33.47.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "33.47");
    // A name chosen from the list is weighed from the row's own folder.
    typeText(s->rowName(Rows::Weapons, 2), "dagger");
    typeText(s->rowQuantity(Rows::Weapons, 2), "2");
    // Two typed daggers add 1 to the total, 33.47 to 34.47.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "34.47");
    chooseByKeyboard(s->rowName(Rows::Weapons, 2), "Rope");
    // Choosing "Rope" from the list replaces the dagger weight by the rope weight looked up in the
    // weapons row's own folder, raising the total by 17 for the two items.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "51.47");
    // Coins: an empty coin weight leaves the coins out and stays empty.
    clickTab(s, 6);
    typeText(s->edtGURPSCharacterEquipmentWealthWeight, "");
    EXPECT_EQ(s->edtGURPSCharacterEquipmentWealthWeight->text(), "");
    // Without a coin weight the coins add nothing, so the 0.47 they contributed disappears and
    // 51.47 becomes 51.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "51");
    typeText(s->edtGURPSCharacterEquipmentWealthWeight, "1");
    // A coin weight of 1 counts each carried coin as 1, so the 47 carried coins raise 51 to 98.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "98");
    // A carried count typed below zero becomes 0 and is weighed; one not
    // carried becomes 0 and weighs nothing.
    typeText(s->spnCarriedCoin[Silver], "-3");
    EXPECT_EQ(s->spnCarriedCoin[Silver]->Text(), "0");
    // Silver dropping to 0 removes 30 from the total, 98 to 68, so 30 silver coins were carried.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "68");
    clickTab(s, 7);
    typeText(s->spnUncarriedCoin[Gold], "-3");
    EXPECT_EQ(s->spnUncarriedCoin[Gold]->Text(), "0");
    // Coins not carried are never weighed, so clamping them to 0 leaves the total at 68.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "68");
    // Possessions weigh nothing.
    typeText(s->rowQuantity(Rows::Possessions, 1), "40");
    // Tab index 7 holds the possessions, which are excluded from the carried weight whatever their
    // quantity.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "68");
}

// --- Coins ------------------------------------------------------------------------------

TEST(GURPSCharacterSheetCoins, SetAddAndTransferThroughTheCountsMenus)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow", {{425, "15"}, {542, "7"}});
    auto* s = app.open("Ilsa Marrow");
    clickTab(s, 6);
    plat::TSpinEdit* gold = s->spnCarriedCoin[Gold];
    plat::TSpinEdit* goldAway = s->spnUncarriedCoin[Gold];

    // Transfer 12 of 15 carried gold coins to the 7 not carried.
    app.prompts.type("12");
    clickEntry(rightClick(gold, s->popGURPSCharacterCarriedCoins), s->cmdGURPSCharacterCarriedMoneyTransfer);
    EXPECT_EQ(app.prompts.shown.last().title, "TRANSFER CURRENCY TO NOT CARRIED");
    EXPECT_EQ(app.prompts.shown.last().text, "How many gold coins would you like to transfer?");
    EXPECT_EQ(gold->Value(), 3);
    // The transfer moves 12 coins: carried 15 − 12 = 3 and not carried 7 + 12 = 19.
    EXPECT_EQ(goldAway->Value(), 19);
    EXPECT_EQ(s->spnCarriedCoin[Silver]->Value(), 30);
    // The silver count is untouched by a gold transfer; the weight still includes the 3 remaining
    // gold coins.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "19.38");
    EXPECT_TRUE(s->Changed);

    // One more than there is.
    app.prompts.type("4");
    clickEntry(rightClick(gold, s->popGURPSCharacterCarriedCoins), s->cmdGURPSCharacterCarriedMoneyTransfer);
    // Asking for 4 when only 3 are carried is refused, and the count is left as it was.
    EXPECT_EQ(app.prompts.last(), "The specified quantity is greater than the quantity available.");
    EXPECT_EQ(gold->Value(), 3);

    // Cancelled prompts change nothing.
    for (QAction* entry : {s->cmdGURPSCharacterCarriedMoneySetValue, s->cmdGURPSCharacterCarriedMoneyAddValue,
                           s->cmdGURPSCharacterCarriedMoneyTransfer}) {
        // A cancelled input prompt must leave both counts unchanged for each of the three menu
        // entries.
        app.prompts.cancelInput();
        clickEntry(rightClick(gold, s->popGURPSCharacterCarriedCoins), entry);
        EXPECT_EQ(gold->Value(), 3);
        EXPECT_EQ(goldAway->Value(), 19);
    }

    // Add and Set on the side not carried.
    clickTab(s, 7);
    app.prompts.type("5");
    clickEntry(rightClick(goldAway, s->popGURPSCharacterUncarriedCoins), s->cmdGURPSCharacterUncarriedMoneyAddValue);
    EXPECT_EQ(app.prompts.shown.last().text, "Insert add amount for  gold coins.");
    // Adding 5 to 19 gives 24.
    EXPECT_EQ(goldAway->Value(), 24);
    // A negative amount spends coins, down to none; more than there is is refused.
    app.prompts.type("-3");
    clickEntry(rightClick(goldAway, s->popGURPSCharacterUncarriedCoins), s->cmdGURPSCharacterUncarriedMoneyAddValue);
    // Adding -3 spends coins: 24 − 3 = 21.
    EXPECT_EQ(goldAway->Value(), 21);
    app.prompts.type("-22");
    clickEntry(rightClick(goldAway, s->popGURPSCharacterUncarriedCoins), s->cmdGURPSCharacterUncarriedMoneyAddValue);
    // Spending 22 of 21 is refused, and the message quotes the count available.
    EXPECT_EQ(app.prompts.last(), "The specified quantity is greater than the quantity available (21 gold coins).");
    EXPECT_EQ(goldAway->Value(), 21);
    app.prompts.type("-3");
    clickEntry(rightClick(gold, s->popGURPSCharacterCarriedCoins), s->cmdGURPSCharacterCarriedMoneyAddValue);
    // Spending exactly all 3 carried coins is allowed and reaches 0.
    EXPECT_EQ(gold->Value(), 0);
    // Losing 3 gold coins lowers the weight from 19.38 to 19.35, so each gold coin weighs 0.01
    // here.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "19.35");
    app.prompts.type("3");
    // Adding 3 back restores the carried count the saved file is expected to hold at the end.
    clickEntry(rightClick(gold, s->popGURPSCharacterCarriedCoins), s->cmdGURPSCharacterCarriedMoneyAddValue);
    app.prompts.type("0");
    clickEntry(rightClick(goldAway, s->popGURPSCharacterUncarriedCoins), s->cmdGURPSCharacterUncarriedMoneySetValue);
    EXPECT_EQ(goldAway->Value(), 0);
    app.prompts.type("-5");
    clickEntry(rightClick(goldAway, s->popGURPSCharacterUncarriedCoins), s->cmdGURPSCharacterUncarriedMoneySetValue);
    // Setting a negative value is refused; the count stays at the 0 set just before.
    EXPECT_EQ(app.prompts.last(), "The specified quantity must be greater or equal to zero.");
    app.prompts.type("ten");
    clickEntry(rightClick(goldAway, s->popGURPSCharacterUncarriedCoins), s->cmdGURPSCharacterUncarriedMoneySetValue);
    EXPECT_EQ(app.prompts.last(), "The specified quantity is invalid.");
    // The invalid-number message is shown under the title "ERROR".
    EXPECT_EQ(app.prompts.titles("message").last(), "ERROR");
    EXPECT_EQ(goldAway->Value(), 0);

    // Back to carried.
    app.prompts.type("0");
    clickEntry(rightClick(goldAway, s->popGURPSCharacterUncarriedCoins), s->cmdGURPSCharacterUncarriedMoneyTransfer);
    EXPECT_EQ(app.prompts.titles("query").last(), "TRANSFER CURRENCY TO CARRIED");
    // A transfer of zero coins is refused after the transfer query is shown.
    EXPECT_EQ(app.prompts.last(), "The specified quantity must be greater than zero.");

    // Saved counts.
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    const QStringList saved = app.pf.read(app.chr("Ilsa Marrow"));
    EXPECT_EQ(saved.at(425 - 1), "3");
    EXPECT_EQ(saved.at(542 - 1), "0");
}

TEST(GURPSCharacterSheetCoins, EachSideNamesItsCoinsItself)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow");
    auto* s = app.open("Ilsa Marrow");
    clickTab(s, 6);
    app.prompts.type("Crowns & Marks");
    // Clicking a coin button asks for its new name through an input prompt.
    QTest::mouseClick(s->btnCarriedCoin[Gold], Qt::LeftButton);
    EXPECT_EQ(app.prompts.shown.last().title, "NEW BUTTON NAME");
    EXPECT_EQ(app.prompts.shown.last().text, "Please specify a new name for the new button:");
    EXPECT_EQ(TfrmGURPSCharacter::coinName(s->btnCarriedCoin[Gold]), "Crowns & Marks");
    EXPECT_TRUE(s->Changed);
    app.prompts.type("1");
    clickEntry(rightClick(s->spnCarriedCoin[Gold], s->popGURPSCharacterCarriedCoins),
               s->cmdGURPSCharacterCarriedMoneySetValue);
    // The set-value prompt names the coins in lower case, taken from the renamed carried button.
    EXPECT_EQ(app.prompts.shown.last().text, "Insert the new amount for crowns & marks.");
    clickTab(s, 7);
    app.prompts.type("1");
    clickEntry(rightClick(s->spnUncarriedCoin[Gold], s->popGURPSCharacterUncarriedCoins),
               s->cmdGURPSCharacterUncarriedMoneySetValue);
    // The side not carried keeps its own button names, so it still says "gold coins".
    EXPECT_EQ(app.prompts.shown.last().text, "Insert the new amount for gold coins.");
    // Cancelled renaming keeps the name; an empty one is taken.
    app.prompts.cancelInput();
    QTest::mouseClick(s->btnUncarriedCoin[Silver], Qt::LeftButton);
    // A cancelled rename keeps the old button name.
    EXPECT_EQ(TfrmGURPSCharacter::coinName(s->btnUncarriedCoin[Silver]), "Silver coins");
    app.prompts.type("");
    QTest::mouseClick(s->btnUncarriedCoin[Silver], Qt::LeftButton);
    // An empty answer is accepted as the new name, unlike a cancel.
    EXPECT_EQ(TfrmGURPSCharacter::coinName(s->btnUncarriedCoin[Silver]), "");
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    const QStringList saved = app.pf.read(app.chr("Ilsa Marrow"));
    EXPECT_EQ(saved.at(424 - 1), "Crowns & Marks");
    EXPECT_EQ(saved.at(545 - 1), "");
    EXPECT_EQ(saved.at(541 - 1), "Gold coins");
}

// --- Transfers of carried rows -------------------------------------------------------

TEST(GURPSCharacterSheetTransfers, TheRowMenuMovesARowIntoThePossessions)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow", {{368, "5"}});
    auto* s = app.open("Ilsa Marrow");
    clickTab(s, 5);
    // An empty row's menu has no transfer entry.
    rightClick(s->rowName(Rows::Armor, 2), s->popGURPSArmorCarried);
    // The transfer entry is hidden when the clicked row has no item.
    EXPECT_FALSE(s->cmdGURPSArmorTransferToUncarried->isVisible());
    s->popGURPSArmorCarried->hide();

    // A single item moves whole, without a prompt.
    clickEntry(rightClick(s->rowName(Rows::Armor, 1), s->popGURPSArmorCarried), s->cmdGURPSArmorTransferToUncarried);
    EXPECT_TRUE(app.prompts.shown.isEmpty());
    // The moved row lands in the first free possessions row, row 2, carrying its name, quantity
    // and notes.
    EXPECT_EQ(s->rowName(Rows::Possessions, 2)->Text(), "Leather Jerkin");
    EXPECT_EQ(s->rowQuantity(Rows::Possessions, 2)->text(), "1");
    EXPECT_EQ(s->rowNotes(Rows::Possessions, 2)->text(), "worn");
    EXPECT_EQ(s->rowName(Rows::Armor, 1)->Text(), "");
    // The emptied armour row also loses its in-use mark.
    EXPECT_FALSE(s->rowInUse(Rows::Armor, 1)->isChecked());
    // The moved item's weight leaves the carried total, since possessions weigh nothing.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "27.47");
    EXPECT_TRUE(s->Changed);

    // Two of five spears.
    app.prompts.type("2");
    clickEntry(rightClick(s->rowName(Rows::Weapons, 1), s->popGURPSWeaponsCarried), s->cmdGURPSWeaponTransferToUncarried);
    EXPECT_EQ(app.prompts.shown.last().title, "QUANTITY TO TRANSFER");
    EXPECT_EQ(app.prompts.shown.last().text, "How many \"Spear\" would you like to transfer?");
    // Of 5 spears, 2 move and 3 stay, and the remaining row keeps its in-use mark.
    EXPECT_EQ(s->rowQuantity(Rows::Weapons, 1)->text(), "3");
    EXPECT_TRUE(s->rowInUse(Rows::Weapons, 1)->isChecked());
    // The part moved fills the next free possessions row, row 3.
    EXPECT_EQ(s->rowQuantity(Rows::Possessions, 3)->text(), "2");

    // Refused amounts.
    const struct {
        // std::nullopt queues an input with no answer, which is refused with the same message as
        // -1.
        std::optional<QString> typed;
        QString message;
    } refused[] = {{QString("three"), "The specified quantity is invalid."},
                   {QString("4"), "The specified quantity is greater than the quantity available."},
                   {QString("-1"), "The specified quantity must be greater than zero."},
                   {std::nullopt, "The specified quantity must be greater than zero."}};
    for (const auto& r : refused) {
        app.prompts.inputs << r.typed;
        clickEntry(rightClick(s->rowName(Rows::Weapons, 1), s->popGURPSWeaponsCarried),
                   s->cmdGURPSWeaponTransferToUncarried);
        EXPECT_EQ(app.prompts.last(), r.message);
        // Each refused amount leaves the spear row at 3.
        EXPECT_EQ(s->rowQuantity(Rows::Weapons, 1)->text(), "3");
    }

    // A row whose quantity is not a whole number tells the conversion error.
    clickTab(s, 6);
    typeText(s->rowQuantity(Rows::Other, 1), "one");
    clickEntry(rightClick(s->rowName(Rows::Other, 1), s->popGURPSOtherCarried), s->cmdGURPSOtherTransferToUncarriedClick);
    EXPECT_EQ(app.prompts.shown.last().kind, "error");
    // A row quantity that is not a whole number reports the integer conversion message as an error
    // prompt.
    EXPECT_EQ(app.prompts.last(), "'one' is not a valid integer value");
    // A row with no item carried cannot be moved.
    typeText(s->rowQuantity(Rows::Other, 1), "0");
    clickEntry(rightClick(s->rowName(Rows::Other, 1), s->popGURPSOtherCarried), s->cmdGURPSOtherTransferToUncarriedClick);
    // With 0 carried, any transfer exceeds what is available, so the row stays in place.
    EXPECT_EQ(app.prompts.last(), "The specified quantity is greater than the quantity available.");
    EXPECT_EQ(s->rowName(Rows::Other, 1)->Text(), "Lantern");

    // Wealth rows have their own menu.
    app.prompts.type("2");
    clickEntry(rightClick(s->rowName(Rows::Wealth, 1), s->popGURPSWealthCarried), s->cmdGURPSWealthTransferToUncarried);
    // The silver ring goes to possessions row 4, after the two rows already filled by this test.
    EXPECT_EQ(s->rowName(Rows::Possessions, 4)->Text(), "Silver Ring");
    EXPECT_EQ(s->rowName(Rows::Wealth, 1)->Text(), "");
}

// --- Lists, magic class and colleges -------------------------------------------------

TEST(GURPSCharacterSheetLists, EachPageFillsItsListsOnItsFirstShowAndKeepsTheTexts)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow", {{56, "Forgotten Gift"}});
    auto* s = app.open("Ilsa Marrow");
    // The lists of a page are empty until that page is first shown.
    EXPECT_TRUE(s->rowName(Rows::Advantages, 1)->Items().isEmpty());
    clickTab(s, 2);
    EXPECT_EQ(s->rowName(Rows::Advantages, 2)->Items(), QStringList({"Fit", "Luck"}));
    // Filling the list keeps a row text that is not one of the listed names.
    EXPECT_EQ(s->rowName(Rows::Advantages, 2)->Text(), "Forgotten Gift");
    EXPECT_EQ(s->rowName(Rows::Disadvantages, 18)->Items(), QStringList({"Greed"}));
    // Filling the lists on first show does not mark the sheet as changed.
    EXPECT_FALSE(s->Changed);
    clickTab(s, 4);
    EXPECT_EQ(s->rowName(Rows::Skills, 36)->Items(), QStringList({"Boating", "Climbing"}));
    clickTab(s, 5);
    EXPECT_EQ(s->rowName(Rows::Armor, 14)->Items(), QStringList({"Leather Jerkin", "Round Shield"}));
    EXPECT_EQ(s->rowName(Rows::Weapons, 1)->Items(), QStringList({"Dagger", "Rope", "Spear"}));
    clickTab(s, 6);
    EXPECT_EQ(s->rowName(Rows::Wealth, 6)->Items(),
              QStringList({"Broken Scale", "Lantern", "Rope", "Silver Ring"}));
    clickTab(s, 7);
    // A name in two folders is listed twice.
    EXPECT_EQ(s->rowName(Rows::Possessions, 20)->Items(),
              QStringList({"Broken Scale", "Cart", "Dagger", "Lantern", "Leather Jerkin", "Leather Jerkin", "Rope",
                           "Rope", "Round Shield", "Silver Ring", "Spear", "Timber Beam"}));
    EXPECT_EQ(s->rowName(Rows::Possessions, 1)->Text(), "Cart");
    // A user's choice keeps working after the fill.
    chooseByMouse(s->rowName(Rows::Possessions, 5), "Timber Beam");
    EXPECT_EQ(s->rowName(Rows::Possessions, 5)->Text(), "Timber Beam");
    // A name chosen from the filled list is taken and marks the sheet changed.
    EXPECT_TRUE(s->Changed);
}

TEST(GURPSCharacterSheetLists, NamesAreSortedWithoutTheirExtension)
{
    GURPSApp app;
    // "Rope Ladder.equ" sorts before "Rope.equ"; the names sort the other way.
    app.pf.write("Data/GURPS/Equipment/Normal/Rope Ladder.equ", equipmentFile("Rope Ladder", "4"));
    app.pf.write("Data/GURPS/Skills/Climbing Walls.ski", {"Climbing Walls"});
    app.writeCharacter("Ilsa Marrow");
    auto* s = app.open("Ilsa Marrow");
    clickTab(s, 4);
    // Skills sort the same way: "Climbing" before "Climbing Walls".
    EXPECT_EQ(s->rowName(Rows::Skills, 1)->Items(), QStringList({"Boating", "Climbing", "Climbing Walls"}));
    clickTab(s, 6);
    const QStringList normal{"Broken Scale", "Lantern", "Rope", "Rope Ladder", "Silver Ring"};
    EXPECT_EQ(s->rowName(Rows::Wealth, 1)->Items(), normal);
    EXPECT_EQ(s->rowName(Rows::Other, 22)->Items(), normal);
    // Typing the shorter name and leaving the box keeps it.
    typeText(s->rowName(Rows::Other, 3), "Rope");
    // Leaving the box after typing "Rope" must not complete it to the longer "Rope Ladder".
    EXPECT_EQ(s->rowName(Rows::Other, 3)->Text(), "Rope");
}

TEST(GURPSCharacterSheetMagic, ClassAndCollegesCascadeIntoTheSpellLists)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow", {{737, "Light"}, {738, "3"}, {739, "Glow Stone"}});
    auto* s = app.open("Ilsa Marrow");
    // Page 6.2 shown before 6.1: its spells come from the texts of the file.
    clickTab(s, 9);
    // Tab index 9 is page 6.2; shown first, it does not fill the college combos, which belong to
    // page 6.1.
    EXPECT_TRUE(s->cmbGURPSCharacterCollege[2]->Items().isEmpty());
    EXPECT_TRUE(s->rowName(gurpssheet::collegeRows(3), 1)->Items().isEmpty());  // Light is no Hedge Magic college
    clickTab(s, 8);
    // Page 6.1 (tab index 8) fills each college combo with the class's colleges.
    EXPECT_EQ(s->cmbGURPSCharacterCollege[0]->Items(), QStringList({"Fire", "Plant"}));
    EXPECT_EQ(s->cmbGURPSCharacterCollege[5]->Items(), QStringList({"Fire", "Plant"}));
    // Combo index 0 pairs with collegeRows(1), so combo indices are zero-based while collegeRows
    // is one-based.
    EXPECT_EQ(s->rowName(gurpssheet::collegeRows(1), 31)->Items(), QStringList({"Spark", "Warm Hands"}));
    EXPECT_EQ(s->rowName(gurpssheet::collegeRows(2), 1)->Items(), QStringList({"Quick Sprout"}));
    EXPECT_FALSE(s->Changed);

    // Typing a class letter by letter: the colleges change once it names a
    // class folder (one made after the class list was filled).
    app.pf.mkdir("Data/GURPS/Spells/Runes/Stone");
    app.pf.write("Data/GURPS/Spells/Runes/Stone/Stone Ward.spe", {"Runes", "Stone", "Stone Ward"});
    plat::TComboBox* cls = s->cmbGURPSCharacterClass;
    cls->lineEdit()->setFocus();
    QTest::keyClick(cls->lineEdit(), Qt::Key_End);
    QTest::keyClick(cls->lineEdit(), Qt::Key_Home, Qt::ShiftModifier);
    // Selecting all the class text and deleting it empties the class.
    QTest::keyClick(cls->lineEdit(), Qt::Key_Delete);
    // With no class chosen there are no colleges (nor spells) to offer.
    for (plat::TComboBox* college : s->cmbGURPSCharacterCollege) EXPECT_TRUE(college->Items().isEmpty());
    // Emptying the class clears the college lists, but each college keeps its typed text.
    EXPECT_EQ(s->cmbGURPSCharacterCollege[0]->Text(), "Fire");
    EXPECT_TRUE(s->rowName(gurpssheet::collegeRows(1), 1)->Items().isEmpty());
    QTest::keyClicks(cls->lineEdit(), "Rune");
    // "Rune" names no class folder, so nothing is offered yet.
    EXPECT_TRUE(s->cmbGURPSCharacterCollege[0]->Items().isEmpty());
    EXPECT_TRUE(s->rowName(gurpssheet::collegeRows(1), 1)->Items().isEmpty());
    QTest::keyClicks(cls->lineEdit(), "s");
    // "Runes" matches the new folder, and its only college "Stone" is offered.
    EXPECT_EQ(s->cmbGURPSCharacterCollege[0]->Items(), QStringList({"Stone"}));
    EXPECT_EQ(s->cmbGURPSCharacterCollege[0]->Text(), "Fire");  // every college keeps its text
    EXPECT_EQ(s->cmbGURPSCharacterCollege[2]->Text(), "Light");
    EXPECT_TRUE(s->Changed);
    // A class change marks page 6.2 as unfilled, so its spell lists are rebuilt when it is next
    // shown.
    EXPECT_FALSE(s->PageFilled[gurpscharacterchecks::PageMagic2]);
    // Tab leaves the class edit before the next choice.
    QTest::keyClick(cls->lineEdit(), Qt::Key_Tab);

    // Another existing class replaces every college list.
    chooseByKeyboard(cls, "Court Magic");
    EXPECT_EQ(s->cmbGURPSCharacterCollege[5]->Items(), QStringList({"Light", "Mind"}));

    // Choosing a college fills only that college's spells.
    chooseByKeyboard(s->cmbGURPSCharacterCollege[1], "Mind");
    EXPECT_EQ(s->rowName(gurpssheet::collegeRows(2), 31)->Items(), QStringList({"Calm Voice"}));
    // The row keeps its text even though it is no spell of the new college.
    EXPECT_EQ(s->rowName(gurpssheet::collegeRows(2), 1)->Text(), "Quick Sprout");
    // The other colleges' spell lists stay empty, since only the chosen college is filled.
    EXPECT_TRUE(s->rowName(gurpssheet::collegeRows(1), 1)->Items().isEmpty());

    // Page 6.2 shown again fills from the new class.
    clickTab(s, 9);
    // Page 6.2 refills from the Court Magic class, where the third college "Light" holds "Glow
    // Stone".
    EXPECT_EQ(s->rowName(gurpssheet::collegeRows(3), 1)->Items(), QStringList({"Glow Stone"}));

    // An empty class offers no colleges; a class that cannot be a folder name
    // offers nothing new.
    clickTab(s, 8);
    typeText(cls, "");
    EXPECT_TRUE(s->cmbGURPSCharacterCollege[0]->Items().isEmpty());
    // A path such as "../.." is not used as a class folder, so no colleges are offered.
    typeText(cls, "../..");
    EXPECT_TRUE(s->cmbGURPSCharacterCollege[0]->Items().isEmpty());
    EXPECT_TRUE(s->rowName(gurpssheet::collegeRows(1), 1)->Items().isEmpty());
    // A class without colleges gives empty college lists.
    typeText(cls, "court Minor");
    EXPECT_TRUE(s->cmbGURPSCharacterCollege[3]->Items().isEmpty());
}

// --- Editors opened from rows ---------------------------------------------------------

TEST(GURPSCharacterSheetEditors, ADoubleClickedRowOpensItsRecordOrSaysItIsMissing)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow", {{314, ""}, {315, "Leather Jerkin"}, {371, "Rope"}});
    auto* s = app.open("Ilsa Marrow");
    clickTab(s, 2);
    doubleClick(s->rowName(Rows::Advantages, 1));
    const auto adv = app.windows<TfrmGURPSAdvantage>();
    // ASSERT stops the test here, so first() below is only reached with one window.
    ASSERT_EQ(adv.size(), 1);
    EXPECT_EQ(adv.first()->AdvantageName, "Luck");
    doubleClick(s->rowName(Rows::Advantages, 2));
    // A row whose name has no record file shows a message instead of a window.
    EXPECT_EQ(app.prompts.last(), "The advantage does not exist.");
    doubleClick(s->rowName(Rows::Disadvantages, 2));
    EXPECT_EQ(app.prompts.last(), "The disadvantage does not exist.");
    clickTab(s, 4);
    doubleClick(s->rowName(Rows::Skills, 1));
    doubleClick(s->rowName(Rows::Skills, 1));
    // Skill editors are not limited to one, so two double clicks open two windows.
    EXPECT_EQ(app.windows<TfrmGURPSSkill>().size(), 2);
    EXPECT_FALSE(s->Changed);

    // Equipment: one folder opens at once, two ask for the category.
    clickTab(s, 7);
    // "Cart" is found in one folder only, so its editor opens without asking for a category.
    doubleClick(s->rowName(Rows::Possessions, 1));
    ASSERT_EQ(app.windows<TfrmGURPSEquipment>().size(), 1);
    EXPECT_EQ(app.windows<TfrmGURPSEquipment>().last()->EquipmentCategory, "Transport");
    clickTab(s, 5);
    // The handler runs when the category dialog opens modally; itemClicked is emitted by hand
    // because setCurrentItem alone emits no click.
    app.prompts.onModal<TfrmEquipmentType>([](TfrmEquipmentType* d) {
        EXPECT_EQ(d->lstEquipmentType->Items(), QStringList({"Armor", "Construction"}));
        const QList<QListWidgetItem*> found = d->lstEquipmentType->findItems("Construction", Qt::MatchExactly);
        d->lstEquipmentType->setCurrentItem(found.first());
        emit d->lstEquipmentType->itemClicked(found.first());
        d->btnEquipmentTypeOK->click();
    });
    doubleClick(s->rowName(Rows::Armor, 2));
    ASSERT_EQ(app.windows<TfrmGURPSEquipment>().size(), 2);
    // The category chosen in the dialog is passed to the editor.
    EXPECT_EQ(app.windows<TfrmGURPSEquipment>().last()->EquipmentCategory, "Construction");
    doubleClick(s->rowName(Rows::Armor, 3));
    EXPECT_EQ(app.prompts.last(), "The equipment does not exist.");

    // Spells: class and college of the row's college.
    clickTab(s, 8);
    doubleClick(s->rowName(gurpssheet::collegeRows(2), 1));
    ASSERT_EQ(app.windows<TfrmGURPSSpell>().size(), 1);
    EXPECT_EQ(app.windows<TfrmGURPSSpell>().last()->SpellCollege, "Plant");
    // A spell row opens with its own college and the sheet's class.
    EXPECT_EQ(app.windows<TfrmGURPSSpell>().last()->SpellClass, "Hedge Magic");
    doubleClick(s->rowName(gurpssheet::collegeRows(2), 2));
    EXPECT_EQ(app.prompts.last(), "The spell does not exist.");
    // A college text of ".." does not lead to a spell file, so no editor opens.
    typeText(s->cmbGURPSCharacterCollege[0], "..");
    doubleClick(s->rowName(gurpssheet::collegeRows(1), 1));
    EXPECT_EQ(app.prompts.last(), "The spell does not exist.");
    EXPECT_EQ(app.windows<TfrmGURPSSpell>().size(), 1);
}

TEST(GURPSCharacterSheetTables, ADoubleClickedClassOpensItsTableOnce)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow");
    auto* s = app.open("Ilsa Marrow");
    doubleClick(s->cmbGURPSCharacterMovementWaterClass);
    // The first double click opens the water table without any prompt.
    EXPECT_EQ(app.windows<TfrmTableWaterManeuverabilityClasses>().size(), 1);
    EXPECT_TRUE(app.prompts.shown.isEmpty());
    doubleClick(s->cmbGURPSCharacterMovementWaterClass);
    EXPECT_EQ(app.windows<TfrmTableWaterManeuverabilityClasses>().size(), 1);
    // A second double click only reports that the table is already open.
    EXPECT_EQ(app.prompts.last(), "Water maneuvrability class table is already open.");
    // The air table opened from the main window's menu also counts as open for the sheet.
    app.frm->cmdTableAirManeuverabilityClasses->trigger();
    doubleClick(s->cmbGURPSCharacterMovementAirClass);
    EXPECT_EQ(app.prompts.last(), "Air maneuvrability class table is already open.");
    EXPECT_EQ(app.windows<TfrmTableAirManeuverabilityClasses>().size(), 1);
    app.windows<TfrmTableWaterManeuverabilityClasses>().first()->Close();
    // settle lets the close finish before the window count is checked.
    app.settle();
    doubleClick(s->cmbGURPSCharacterMovementWaterClass);
    // Once closed, the table can be opened again.
    EXPECT_EQ(app.windows<TfrmTableWaterManeuverabilityClasses>().size(), 1);
    EXPECT_FALSE(s->Changed);
}

// --- Row exchange ------------------------------------------------------------------------

TEST(GURPSCharacterSheetDrag, RowsOfOneTableExchangeAndOthersAreRefused)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow", {{65, "Fit"}, {66, "5"}, {67, "breath"}, {314, ""}, {315, "Round Shield"},
                                       {316, "1"}});
    auto* s = app.open("Ilsa Marrow");
    clickTab(s, 2);
    // Advantage row 05 onto row 02.
    dragRow(s->rowName(Rows::Advantages, 5), s->rowName(Rows::Advantages, 2));
    EXPECT_EQ(s->rowName(Rows::Advantages, 2)->Text(), "Fit");
    // named looks a widget up by object name, whose two-digit suffix is the row number.
    EXPECT_EQ(named<plat::TEdit>(s, "edtGURPSCharacterAdvantagePoints02")->text(), "5");
    EXPECT_EQ(named<plat::TEdit>(s, "edtGURPSCharacterAdvantageNotes02")->text(), "breath");
    EXPECT_EQ(s->rowName(Rows::Advantages, 5)->Text(), "");
    EXPECT_EQ(named<plat::TEdit>(s, "edtGURPSCharacterAdvantageNotes05")->text(), "");
    EXPECT_TRUE(s->Changed);
    // A disadvantage dropped onto an advantage changes nothing.
    s->Changed = false;
    dragRow(s->rowName(Rows::Disadvantages, 1), s->rowName(Rows::Advantages, 1));
    EXPECT_EQ(s->rowName(Rows::Advantages, 1)->Text(), "Luck");
    EXPECT_EQ(s->rowName(Rows::Disadvantages, 1)->Text(), "Greed");
    EXPECT_FALSE(s->Changed);
    // Onto itself: nothing moves, the sheet counts as changed.
    dragRow(s->rowName(Rows::Advantages, 1), s->rowName(Rows::Advantages, 1));
    EXPECT_EQ(s->rowName(Rows::Advantages, 1)->Text(), "Luck");
    // A drop on the same row moves nothing, yet marks the sheet changed.
    EXPECT_TRUE(s->Changed);

    // Armour rows move their marks; armour and weapons do not mix.
    clickTab(s, 5);
    dragRow(s->rowName(Rows::Armor, 2), s->rowName(Rows::Armor, 1));
    EXPECT_EQ(s->rowName(Rows::Armor, 1)->Text(), "Round Shield");
    EXPECT_FALSE(s->rowInUse(Rows::Armor, 1)->isChecked());
    EXPECT_EQ(s->rowName(Rows::Armor, 2)->Text(), "Leather Jerkin");
    EXPECT_TRUE(s->rowInUse(Rows::Armor, 2)->isChecked());
    EXPECT_EQ(s->rowNotes(Rows::Armor, 2)->text(), "worn");
    // Exchanging the two armour rows also exchanges their in-use marks, changing the carried
    // total.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "25.47");
    // Dropping a weapon on an armour row changes neither row.
    dragRow(s->rowName(Rows::Weapons, 1), s->rowName(Rows::Armor, 1));
    EXPECT_EQ(s->rowName(Rows::Armor, 1)->Text(), "Round Shield");
    EXPECT_EQ(s->rowName(Rows::Weapons, 1)->Text(), "Spear");

    // Spells exchange within their college only; the college's own combo is no row.
    clickTab(s, 8);
    dragRow(s->rowName(gurpssheet::collegeRows(2), 1), s->rowName(gurpssheet::collegeRows(2), 10));
    EXPECT_EQ(s->rowName(gurpssheet::collegeRows(2), 10)->Text(), "Quick Sprout");
    // The spell's level moves with it, from row 1 to row 10.
    EXPECT_EQ(s->collegeLevel(2, 10)->text(), "10");
    EXPECT_EQ(s->collegeLevel(2, 1)->text(), "");
    // The college combo is refused as a drag source.
    dragRow(s->cmbGURPSCharacterCollege[1], s->rowName(gurpssheet::collegeRows(2), 2));
    EXPECT_EQ(s->rowName(gurpssheet::collegeRows(2), 2)->Text(), "");
    // Spells from another college are refused too.
    dragRow(s->rowName(gurpssheet::collegeRows(1), 1), s->rowName(gurpssheet::collegeRows(2), 2));
    EXPECT_EQ(s->rowName(gurpssheet::collegeRows(2), 2)->Text(), "");
    EXPECT_EQ(s->rowName(gurpssheet::collegeRows(1), 1)->Text(), "Spark");

    // A row of another open sheet is refused.
    app.writeCharacter("Tobin Reed");
    auto* other = app.open("Tobin Reed");
    // A row from a second open sheet is refused, and both sheets keep their texts.
    dragRow(other->rowName(Rows::Advantages, 1), s->rowName(Rows::Advantages, 3));
    EXPECT_EQ(s->rowName(Rows::Advantages, 3)->Text(), "");
    EXPECT_EQ(other->rowName(Rows::Advantages, 1)->Text(), "Luck");
}
