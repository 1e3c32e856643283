/*
 * These tests drive the initiative modifiers dialog and the group-member choice dialog through
 * scripted prompts. Each test queues a callback with onModal that runs while the dialog is modal;
 * the callback types, clicks buttons and records what the dialog shows, then closes it, so
 * ShowModal returns. The tests then check the dialog's Cancelled flag. For the modifiers dialog,
 * the final value is always base + modifier + die roll + weapon speed, recalculated as each part
 * changes.
 */
#include "platform/Random.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_Initiative.h"
#include "play/Form_InitiativeModifiers.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Shows the modifiers dialog with the values the initiative command puts in
// and lets `act` drive it.
void showModifiers(TfrmInitiativeModifiers& d, plat::ScriptedPrompts& prompts,
                   const std::function<void(TfrmInitiativeModifiers*)>& act, const QString& base = "5",
                   const QString& modifier = "-2", const QString& weapon = "3")
{
    d.edtInitiativeModifiersBase->setText(base);
    d.edtInitiativeModifiersModifier->setText(modifier);
    d.edtInitiativeModifiersDieRoll->setText("0");
    d.edtInitiativeModifiersWeaponSpeed->setText(weapon);
    // The callback is queued before ShowModal, so it runs once the dialog is modal; it must close
    // the dialog, or ShowModal does not return.
    prompts.onModal<TfrmInitiativeModifiers>(act);
    d.ShowModal();
}

} // namespace

TEST(InitiativeDialogs, FinalFollowsEveryPartAndCountsUnfinishedNumbersAsZero)
{
    plat::ScriptedPrompts prompts;
    TfrmInitiativeModifiers d;
    QStringList finals;
    // With the defaults, the final starts at 5 + (-2) + 0 + 3 = 6. A die roll of 7 makes it 13. A
    // bare "-" modifier counts as 0, giving 5 + 0 + 7 + 3 = 15. The finished "-2" brings it back
    // to 13.
    showModifiers(d, prompts, [&](TfrmInitiativeModifiers* m) {
        finals << m->edtInitiativeModifiersFinal->Text();
        m->edtInitiativeModifiersDieRoll->setText("7");
        finals << m->edtInitiativeModifiersFinal->Text();
        // Typing "-" into the modifier counts it as 0 until a digit follows.
        m->edtInitiativeModifiersModifier->clear();
        QTest::keyClicks(m->edtInitiativeModifiersModifier, "-");
        finals << m->edtInitiativeModifiersFinal->Text();
        QTest::keyClicks(m->edtInitiativeModifiersModifier, "2");
        finals << m->edtInitiativeModifiersFinal->Text();
        // The key filter lets only digits and the minus sign in, two characters at most.
        m->edtInitiativeModifiersWeaponSpeed->clear();
        // The filter drops 'a' and 'x' and keeps "19"; the trailing '-' is refused as a third
        // character. The final is then 5 - 2 + 7 + 19 = 29.
        QTest::keyClicks(m->edtInitiativeModifiersWeaponSpeed, "a1x9-");
        finals << m->edtInitiativeModifiersWeaponSpeed->Text() << m->edtInitiativeModifiersFinal->Text();
        m->btnInitiativeModifiersOK->click();
    });
    EXPECT_EQ(finals, QStringList({"6", "13", "15", "13", "19", "29"}));
    EXPECT_FALSE(d.Cancelled);
}

TEST(InitiativeDialogs, OkKeepsAHandTypedFinalAndTurnsAnUnfinishedOneIntoZero)
{
    plat::ScriptedPrompts prompts;
    TfrmInitiativeModifiers d;
    struct Case { const char* typed; const char* kept; };
    // "1-2" is not a whole number, so OK keeps 0 in its place, the same as an empty or lone "-".
    const Case cases[] = {{"42", "42"}, {"-", "0"}, {"", "0"}, {"-5", "-5"}, {"1-2", "0"}};
    for (const Case& c : cases) {
        // The same dialog object is shown again for each case; showModifiers resets the four parts
        // each time.
        showModifiers(d, prompts, [&](TfrmInitiativeModifiers* m) {
            m->edtInitiativeModifiersFinal->clear();
            QTest::keyClicks(m->edtInitiativeModifiersFinal, c.typed);
            m->btnInitiativeModifiersOK->click();
        });
        EXPECT_EQ(d.edtInitiativeModifiersFinal->Text(), c.kept) << c.typed;
        EXPECT_FALSE(d.Cancelled);
    }
}

TEST(InitiativeDialogs, CancelAsksAndNoKeepsTheDialogOpen)
{
    plat::ScriptedPrompts prompts;
    TfrmInitiativeModifiers d;
    bool stillOpen = false;
    QString finalAfterNo;
    // The first WARNING question gets "no", which leaves the dialog open. The second gets "yes",
    // which cancels it.
    prompts.no().yes();
    showModifiers(d, prompts, [&](TfrmInitiativeModifiers* m) {
        m->edtInitiativeModifiersDieRoll->setText("4");
        m->btnInitiativeModifiersCancel->click();
        stillOpen = m->isVisible();
        // After the refused cancel, the final reflects the new die roll: 5 - 2 + 4 + 3 = 10.
        finalAfterNo = m->edtInitiativeModifiersFinal->Text();
        // Escape is the cancel button: it asks again.
        QTest::keyClick(m, Qt::Key_Escape);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(finalAfterNo, "10");
    EXPECT_EQ(prompts.texts("question").size(), 2);
    EXPECT_EQ(prompts.titles("question"), QStringList({"WARNING", "WARNING"}));
    EXPECT_TRUE(d.Cancelled);
}

TEST(InitiativeDialogs, DiceButtonsWriteOneThrowIntoTheDieRoll)
{
    plat::ScriptedPrompts prompts;
    TfrmInitiativeModifiers d;
    // A fixed seed makes the 210 throws below repeat from run to run.
    plat::SeedRandom(31);
    showModifiers(d, prompts, [&](TfrmInitiativeModifiers* m) {
        struct Case { QToolButton* button; int faces; };
        const Case cases[] = {{m->spd1d4, 4},   {m->spd1d6, 6},   {m->spd1d8, 8},    {m->spd1d10, 10},
                              {m->spd1d12, 12}, {m->spd1d20, 20}, {m->spd1d100, 100}};
        for (const Case& c : cases) {
            for (int i = 0; i < 30; ++i) {
                c.button->click();
                const int roll = m->edtInitiativeModifiersDieRoll->Text().toInt();
                EXPECT_GE(roll, 1);
                EXPECT_LE(roll, c.faces);
                // With the die roll excluded, the default parts add up to 5 - 2 + 3 = 6, so the
                // final is always 6 plus the throw.
                EXPECT_EQ(m->edtInitiativeModifiersFinal->Text().toInt(), 6 + roll);
            }
        }
        // The free die: sides that are not a number become "1"; 0 sides give 1.
        EXPECT_TRUE(m->edtdN->Text().isEmpty());
        // An empty sides field is rewritten as "1" before the throw, so the roll can only be 1.
        m->btn1dN->click();
        EXPECT_EQ(m->edtdN->Text(), "1");
        EXPECT_EQ(m->edtInitiativeModifiersDieRoll->Text(), "1");
        m->edtdN->setText("0");
        m->btn1dN->click();
        EXPECT_EQ(m->edtInitiativeModifiersDieRoll->Text(), "1");
        m->edtdN->setText("-8");
        m->btn1dN->click();
        EXPECT_EQ(m->edtInitiativeModifiersDieRoll->Text(), "1");
        m->edtdN->setText("250");
        for (int i = 0; i < 30; ++i) {
            m->btn1dN->click();
            EXPECT_LE(m->edtInitiativeModifiersDieRoll->Text().toInt(), 250);
        }
        m->btnInitiativeModifiersOK->click();
    });
    // No prompt is left without a scripted answer; the dice buttons raise none.
    EXPECT_EQ(prompts.unanswered, 0);
}

TEST(InitiativeDialogs, MemberChoicePreselectsTheFirstAndEnablesOkAfterAClick)
{
    plat::ScriptedPrompts prompts;
    TfrmInitiative d;
    for (const char* e : {"Wolves\tWolf2", "Band\tAria", "Wolves\tWolf1"}) d.lstInitiativeGroupMembers->addItem(e);
    // addItem entries come back in sorted order, so "Band\tAria" is row 0.
    EXPECT_EQ(d.lstInitiativeGroupMembers->Items(), QStringList({"Band\tAria", "Wolves\tWolf1", "Wolves\tWolf2"}));
    bool okAtFirst = true;
    prompts.onModal<TfrmInitiative>([&](TfrmInitiative* dlg) {
        okAtFirst = dlg->btnInitiativeOK->isEnabled();
        EXPECT_EQ(dlg->lstInitiativeGroupMembers->currentRow(), 0);
        EXPECT_TRUE(dlg->lstInitiativeGroupMembers->item(0)->isSelected());
        // The click signal is emitted directly rather than simulated with the mouse; the handler
        // alone enables OK.
        emit dlg->lstInitiativeGroupMembers->itemClicked(dlg->lstInitiativeGroupMembers->item(2));
        dlg->btnInitiativeOK->click();
    });
    d.ShowModal();
    EXPECT_FALSE(okAtFirst);
    EXPECT_FALSE(d.Cancelled);

    // Escape cancels.
    prompts.onModal<TfrmInitiative>([](TfrmInitiative* dlg) { QTest::keyClick(dlg, Qt::Key_Escape); });
    // The same dialog is shown a second time; Escape sets Cancelled back to true after the first
    // run's OK.
    d.ShowModal();
    EXPECT_TRUE(d.Cancelled);
}

TEST(InitiativeDialogs, AMemberChosenWithTheKeyboardEnablesOK)
{
    plat::ScriptedPrompts prompts;
    TfrmInitiative d;
    d.lstInitiativeGroupMembers->addItems({"Wardens\tAerin", "Wardens\tBrom", "Scouts\tCald"});
    bool before = true, after = false;
    QString chosen;
    prompts.onModal<TfrmInitiative>([&](TfrmInitiative* i) {
        before = i->btnInitiativeOK->isEnabled();
        i->lstInitiativeGroupMembers->setFocus();
        // From the preselected first row, Down moves the selection to the second row; a keyboard
        // change enables OK just as a click does.
        QTest::keyClick(i->lstInitiativeGroupMembers, Qt::Key_Down);
        after = i->btnInitiativeOK->isEnabled();
        chosen = i->lstInitiativeGroupMembers->SelectedText();
        i->btnInitiativeOK->click();
    });
    d.ShowModal();
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
    EXPECT_FALSE(d.Cancelled);
    EXPECT_FALSE(chosen.isEmpty());
}
