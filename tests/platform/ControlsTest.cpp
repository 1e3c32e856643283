#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/ScriptedPrompts.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plat;

TEST(Controls, ProgramWritesRaiseChangeOnlyWhenTheTextDiffers)
{
    int edits = 0, memos = 0, checks = 0, spins = 0;
    TEdit edit;
    edit.OnChange = [&] { ++edits; };
    edit.setText("a");
    edit.setText("a");
    edit.setText("b");
    EXPECT_EQ(edits, 2);

    TMemo memo;
    memo.OnChange = [&] { ++memos; };
    memo.setText("one\ntwo");
    memo.setText("one\ntwo");
    memo.setLines({"one", "two"});
    EXPECT_EQ(memos, 1);
    EXPECT_EQ(memo.Lines(), QStringList({"one", "two"}));

    TCheckBox check;
    check.OnClick = [&] { ++checks; };
    check.setChecked(true);
    check.setChecked(true);
    check.setChecked(false);
    EXPECT_EQ(checks, 2);

    TSpinEdit spin;
    spin.OnChange = [&] { ++spins; };
    spin.setValue(3);
    spin.setValue(3);
    spin.setText("4");
    EXPECT_EQ(spins, 2);
}

TEST(Controls, ComboWritesRaiseNothingButTheUsersPickDoes)
{
    int changes = 0, clicks = 0;
    TComboBox combo(true);
    combo.OnChange = [&] { ++changes; };
    combo.OnClick = [&] { ++clicks; };
    combo.Sorted = true;
    combo.addItems({"beta", "Alpha", "gamma"});
    combo.setText("typed");
    EXPECT_EQ(combo.Items(), QStringList({"Alpha", "beta", "gamma"}));
    EXPECT_EQ(combo.Text(), QStringLiteral("typed"));
    combo.clearItems();
    EXPECT_EQ(combo.Text(), QStringLiteral("typed"));  // an editable combo keeps its text
    EXPECT_EQ(changes, 0);
    QTest::keyClicks(combo.lineEdit(), "x");
    EXPECT_EQ(changes, 1);
    combo.addItem("Alpha");
    emit combo.activated(0);
    EXPECT_EQ(clicks, 1);
    combo.clearAll();
    EXPECT_EQ(combo.Text(), QString());
}

TEST(Controls, SpinEditReadsZeroForNonNumbersAndKeepsItsBounds)
{
    TSpinEdit spin;
    spin.setText("abc");
    EXPECT_EQ(spin.Value(), 0);
    spin.setText(" 12");
    EXPECT_EQ(spin.Value(), 12);
    // min = max = 0: unbounded
    spin.setValue(-500);
    EXPECT_EQ(spin.Value(), -500);
    spin.MinValue = 1;
    spin.MaxValue = 10;
    spin.setValue(50);
    EXPECT_EQ(spin.Value(), 10);
    spin.upButton()->click();
    EXPECT_EQ(spin.Value(), 10);
    spin.downButton()->click();
    EXPECT_EQ(spin.Value(), 9);
}

TEST(Controls, SortedListIgnoresLetterCase)
{
    TListBox list;
    list.Sorted = true;
    list.addItem("mace");
    list.addItem("Axe");
    list.addItems({"sword", "Bow"});
    EXPECT_EQ(list.Items(), QStringList({"Axe", "Bow", "mace", "sword"}));
    EXPECT_EQ(list.indexOf("bow", Qt::CaseInsensitive), 1);
    EXPECT_EQ(list.indexOf("bow"), -1);
    EXPECT_EQ(list.ItemText(9), QString());
}

TEST(Controls, AFailingHandlerShowsTheErrorBoxAndAbandonsTheEvent)
{
    ScriptedPrompts prompts;
    QPushButton button;
    bool after = false;
    onClick(&button, [&] {
        StrToInt(QStringLiteral("x1"));
        after = true;
    });
    button.click();
    EXPECT_FALSE(after);
    ASSERT_EQ(prompts.texts("error"), QStringList({"'x1' is not a valid integer value"}));
    // The program goes on: the next click runs again.
    button.click();
    EXPECT_EQ(prompts.texts("error").size(), 2);
}
