/*
 * Tests of the plat controls check when their OnChange and OnClick handlers fire. Program writes
 * raise a change only when the value differs, and combo and list choices count as clicks only when
 * the user makes them. The later tests drive shown windows with QTest key and mouse events, so
 * they need an active window. ComboWindow and leave set up and end the editing that the combo
 * tests share. Other tests cover case-blind sorting, spin bounds, the error box ScriptedPrompts
 * collects when a handler throws, wrapped check box captions, and pasted or dropped text cut to
 * its first line.
 */
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/ScriptedPrompts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QMimeData>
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
    // From empty, "a" is a change, the repeated "a" is not, and "b" is: two changes.
    edit.setText("a");
    edit.setText("a");
    edit.setText("b");
    EXPECT_EQ(edits, 2);

    TMemo memo;
    memo.OnChange = [&] { ++memos; };
    memo.setText("one\ntwo");
    memo.setText("one\ntwo");
    // These lines joined by a line break equal the text already held, so setLines raises nothing
    // and memos stays 1.
    memo.setLines({"one", "two"});
    EXPECT_EQ(memos, 1);
    EXPECT_EQ(memo.Lines(), QStringList({"one", "two"}));

    TCheckBox check;
    check.OnClick = [&] { ++checks; };
    check.setChecked(true);
    check.setChecked(true);
    // Checking from unchecked clicks once, the second true does nothing and false clicks again:
    // two clicks.
    check.setChecked(false);
    EXPECT_EQ(checks, 2);

    TSpinEdit spin;
    spin.OnChange = [&] { ++spins; };
    spin.setValue(3);
    spin.setValue(3);
    // setValue(3) from 0 changes once, the repeat does not, and setText("4") changes: two, so text
    // writes raise OnChange too.
    spin.setText("4");
    EXPECT_EQ(spins, 2);
}

TEST(Controls, ComboWritesRaiseNothingButTheUsersPickDoes)
{
    int changes = 0, clicks = 0;
    TComboBox combo(true);
    combo.OnChange = [&] { ++changes; };
    combo.OnClick = [&] { ++clicks; };
    // Sorted is set before the items arrive, so addItems places them ignoring letter case, "Alpha"
    // before "beta".
    combo.Sorted = true;
    combo.addItems({"beta", "Alpha", "gamma"});
    combo.setText("typed");
    EXPECT_EQ(combo.Items(), QStringList({"Alpha", "beta", "gamma"}));
    EXPECT_EQ(combo.Text(), QStringLiteral("typed"));
    combo.clearItems();
    EXPECT_EQ(combo.Text(), QStringLiteral("typed"));  // an editable combo keeps its text
    // setText, addItems and clearItems all raised nothing; only the typed key below counts as a
    // change.
    EXPECT_EQ(changes, 0);
    QTest::keyClicks(combo.lineEdit(), "x");
    EXPECT_EQ(changes, 1);
    combo.addItem("Alpha");
    // Emitting activated stands for the user's choice from the list and raises OnClick.
    emit combo.activated(0);
    EXPECT_EQ(clicks, 1);
    // Unlike clearItems, clearAll empties the text as well.
    combo.clearAll();
    EXPECT_EQ(combo.Text(), QString());
}

TEST(Controls, SpinEditReadsZeroForNonNumbersAndKeepsItsBounds)
{
    TSpinEdit spin;
    spin.setText("abc");
    // A non-number reads as 0, while a leading space is accepted: " 12" reads 12.
    EXPECT_EQ(spin.Value(), 0);
    spin.setText(" 12");
    EXPECT_EQ(spin.Value(), 12);
    // min = max = 0: unbounded
    spin.setValue(-500);
    EXPECT_EQ(spin.Value(), -500);
    spin.MinValue = 1;
    spin.MaxValue = 10;
    // With bounds set, 50 is held to MaxValue 10, and the up button at 10 leaves it there.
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
    // indexOf is case sensitive by default, so "bow" is not found among "Bow".
    EXPECT_EQ(list.indexOf("bow"), -1);
    // An index past the end gives an empty string, not an error.
    EXPECT_EQ(list.ItemText(9), QString());
}

TEST(Controls, AFailingHandlerShowsTheErrorBoxAndAbandonsTheEvent)
{
    ScriptedPrompts prompts;
    QPushButton button;
    bool after = false;
    // StrToInt throws on "x1", so `after` is never set. The error text reaches the prompts'
    // "error" list instead of leaving click().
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

namespace {

// A shown, active window holding an editable combo box, a list-only combo box
// and an edit to move the focus to.
struct ComboWindow {
    // Declared before the controls so it exists when they are made its children; it deletes them
    // when it goes.
    QWidget window;
    TComboBox* combo = new TComboBox(true, &window);
    TComboBox* listOnly = new TComboBox(false, &window);
    TEdit* other = new TEdit(&window);
    int changes = 0, clicks = 0;
    // Each OnChange records the combo's text at that moment, so the last entry is the text after
    // the last change.
    QStringList textsSeen;  // the text at each change

    explicit ComboWindow(const QStringList& items)
    {
        combo->setObjectName("combo");
        other->setObjectName("other");
        combo->setGeometry(10, 10, 150, 24);
        listOnly->setGeometry(10, 80, 150, 24);
        other->setGeometry(10, 45, 150, 24);
        combo->Sorted = true;
        combo->addItems(items);
        listOnly->addItems(items);
        combo->OnChange = [this] {
            ++changes;
            textsSeen << combo->Text();
        };
        combo->OnClick = [this] { ++clicks; };
        window.resize(200, 120);
        window.show();
        window.activateWindow();
        // Focus calls need an active window. The focus starts on the combo so keys sent to
        // focusWidget reach its line edit.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        combo->setFocus();
    }
};

enum class Leave { Tab, Return, ClickElsewhere };

// Ends the editing three ways: Tab or Return sent to whatever has the focus, or a click at (5, 5)
// inside the other edit.
void leave(ComboWindow& w, Leave how)
{
    switch (how) {
    case Leave::Tab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
    case Leave::Return: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
    case Leave::ClickElsewhere: QTest::mouseClick(w.other, Qt::LeftButton, {}, QPoint(5, 5)); break;
    }
}

} // namespace

TEST(Controls, AnEditableComboKeepsWhatTheUserTyped)
{
    const QStringList types{"Bludgeoning", "Piercing", "Slashing", "Elvish"};
    const QStringList letters{"A", "B", "C", "Z"};
    struct Case {
        const char* what;
        QStringList items;
        const char* typed;
        Leave how;
    };
    // The typed text matches an item in another letter case, a one-letter item, the start of an
    // item or an item exactly. In each case the combo must keep what was typed, neither completed
    // nor replaced.
    const Case cases[] = {
        {"lower-case item text, Tab", types, "piercing", Leave::Tab},
        {"lower-case item text, Return", types, "piercing", Leave::Return},
        {"lower-case item text, click elsewhere", types, "piercing", Leave::ClickElsewhere},
        {"lower-case letter, Tab", letters, "b", Leave::Tab},
        {"lower-case letter, Return", letters, "b", Leave::Return},
        {"lower-case letter, click elsewhere", letters, "b", Leave::ClickElsewhere},
        {"start of an item: no completion", types, "Elv", Leave::Tab},
        {"start of an item, Return", types, "Pie", Leave::Return},
        {"an item's exact text, Return is no pick", types, "Slashing", Leave::Return},
        {"an item's exact text, Tab", types, "Slashing", Leave::Tab},
    };
    for (const Case& c : cases) {
        ComboWindow w(c.items);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        const QString typed = QString::fromLatin1(c.typed);
        EXPECT_EQ(w.combo->Text(), typed) << c.what << " (while typing)";
        leave(w, c.how);
        EXPECT_EQ(w.combo->Text(), typed) << c.what;
        EXPECT_EQ(w.combo->lineEdit()->text(), typed) << c.what;
        // One change per keystroke, each seeing the text typed so far; no pick.
        EXPECT_EQ(w.changes, typed.size()) << c.what;
        // value() yields an empty string when no change was recorded, instead of reading out of
        // range.
        EXPECT_EQ(w.textsSeen.value(w.textsSeen.size() - 1), typed) << c.what;
        EXPECT_EQ(w.clicks, 0) << c.what;
        // Return may leave the focus on the combo, so losing it is checked for Tab and clicks
        // alone.
        if (c.how != Leave::Return) {
            EXPECT_FALSE(w.combo->hasFocus()) << c.what;
        }
    }
}

TEST(Controls, AComboPickWithTheMouseOrTheArrowKeysIsAPick)
{
    ComboWindow w({"Bludgeoning", "Piercing", "Slashing"});
    // The arrow key steps to the next item: a pick.
    w.combo->setItemIndex(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(w.combo->Text(), "Piercing");
    EXPECT_EQ(w.clicks, 1);
    EXPECT_EQ(w.changes, 1);
    // Choosing from the opened list with the keyboard.
    w.combo->showPopup();
    QAbstractItemView* view = w.combo->view();
    ASSERT_TRUE(view->isVisible());
    // Down then Return in the open list moves from "Piercing" to index 2, "Slashing", the second
    // click.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(w.combo->Text(), "Slashing");
    EXPECT_EQ(w.clicks, 2);
    // With the mouse.
    w.combo->showPopup();
    // The centre of the first row's rectangle in the view is where the mouse clicks to choose
    // "Bludgeoning"; each of the three choices raised one change.
    const QRect first = view->visualRect(view->model()->index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(w.combo->Text(), "Bludgeoning");
    EXPECT_EQ(w.clicks, 3);
    EXPECT_EQ(w.changes, 3);
}

// The drop-down of an editable combo is built when it first opens; it must
// look and scroll as that of a combo made editable the usual way.
TEST(Controls, AnEditableCombosListDropsDownAsAnyEditableCombosDoes)
{
    QStringList items;
    for (int i = 1; i <= 30; ++i) items << QStringLiteral("Item %1").arg(i);
    // Opens the combo inside a window of its own and returns a grab of the list's window, its
    // scroll bar policy and its delegate's class. The combo is unparented before that window is
    // destroyed, since Qt deletes a window's children with it.
    auto dropDown = [&](QComboBox& combo) {
        QWidget window;
        combo.setParent(&window);
        combo.addItems(items);
        combo.setMaxVisibleItems(16);
        combo.setGeometry(10, 10, 150, 24);
        window.resize(200, 60);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Opened as a user does: a click on the arrow.
        QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(combo.width() - 8, combo.height() / 2));
        QAbstractItemView* view = combo.view();
        EXPECT_TRUE(view->isVisible());
        const QImage look = view->window()->grab().toImage();
        const auto policy = view->verticalScrollBarPolicy();
        const QByteArray delegate = view->itemDelegate()->metaObject()->className();
        combo.hidePopup();
        combo.setParent(nullptr);
        return std::tuple(look, policy, delegate);
    };
    TComboBox ours(true);
    QComboBox usual;
    usual.setEditable(true);
    const auto [ourLook, ourPolicy, ourDelegate] = dropDown(ours);
    const auto [usualLook, usualPolicy, usualDelegate] = dropDown(usual);
    EXPECT_EQ(ourPolicy, usualPolicy);
    EXPECT_EQ(ourDelegate, usualDelegate);
    EXPECT_EQ(ourLook.size(), usualLook.size());
    // Sizes are compared first so that a size mismatch shows apart from a pixel mismatch.
    EXPECT_TRUE(ourLook == usualLook);
}

TEST(Controls, AListChosenWithTheKeyboardCountsAsAClick)
{
    QWidget window;
    TListBox list(&window);
    list.addItems({"Aerin", "Brom", "Cald", "Dara"});
    QStringList chosen;
    list.OnClick = [&] { chosen << list.SelectedText(); };
    window.resize(200, 200);
    list.setGeometry(0, 0, 200, 200);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    list.setFocus();
    // The program's own highlighting chooses nothing.
    list.setItemIndex(0);
    EXPECT_TRUE(chosen.isEmpty());
    struct Step { Qt::Key key; const char* expected; };
    // Each key moves the highlight, and Key_C jumps to the item starting with C. Each must raise
    // one OnClick carrying the new selection.
    const Step steps[] = {
        {Qt::Key_Down, "Brom"}, {Qt::Key_Down, "Cald"}, {Qt::Key_Up, "Brom"},
        {Qt::Key_End, "Dara"},  {Qt::Key_Home, "Aerin"}, {Qt::Key_C, "Cald"},
    };
    for (const Step& s : steps) {
        chosen.clear();
        QTest::keyClick(&list, s.key);
        EXPECT_EQ(chosen, QStringList{QString::fromLatin1(s.expected)}) << s.expected;
    }
    // A key that does not move the highlight chooses nothing again.
    chosen.clear();
    QTest::keyClick(&list, Qt::Key_End);
    QTest::keyClick(&list, Qt::Key_Down);
    // End moves from "Cald" to "Dara", one choice; Down on the last item does not move, so nothing
    // more is added.
    EXPECT_EQ(chosen, QStringList{"Dara"});
    // A mouse click still chooses, once.
    chosen.clear();
    // The centre of item 1's rectangle chooses "Brom".
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    EXPECT_EQ(chosen, QStringList{"Brom"});
}

TEST(Controls, AWrappedCheckBoxCaptionIsPartOfTheBox)
{
    QWidget window;
    const QString caption = "Save these preferences and do not show this window again. In the future you can "
                            "change this selection from the \"Utilities\" menu.";
    TCheckBox box(caption, &window);
    box.setWordWrap(true);
    box.setGeometry(0, 0, 300, 60);
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };
    window.resize(300, 60);
    window.show();
    EXPECT_EQ(box.text(), caption);
    // A click on the second line of the caption, far right, ticks the box.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(280, 30));
    EXPECT_TRUE(box.isChecked());
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(150, 8));
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(clicks, 2);
    // The caption is painted in several lines within the box.
    const QImage shot = box.grab().toImage();
    // Looks for a dark pixel (gray below 100) from x = 40 rightward, past the tick box at the
    // left.
    auto inkInRow = [&](int y) {
        for (int x = 40; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 100) return true;
        return false;
    };
    int inkedRows = 0;
    for (int y = 0; y < shot.height(); ++y) inkedRows += inkInRow(y);
    // More inked rows than one line's height plus 4 means the caption was painted on more than one
    // line.
    EXPECT_GT(inkedRows, box.fontMetrics().height() + 4);
}

TEST(Controls, AOneLineControlTakesOnlyTheFirstLineOfAPastedText)
{
    // Pasted with Ctrl+V into the middle of what the control holds, and
    // dropped from another program; a value with a line break would be saved
    // as two lines of a record file.
    struct Case {
        const char* what;
        QString text;
        QString held;  // "ab" with the text put in between
    };
    const Case cases[] = {
        {"LF", "Tall\nDark", "aTallb"},
        {"CR LF", "Tall\r\nDark\r\n", "aTallb"},
        {"CR alone", "Tall\rDark", "aTallb"},
        {"a line break first", "\nDark", "ab"},
        {"one line", "Tall", "aTallb"},
    };
    QWidget window;
    auto* edit = new TEdit(&window);
    auto* combo = new TComboBox(true, &window);
    combo->addItems({"Bow", "Spear"});
    auto* spin = new TSpinEdit(&window);
    // The editors under test: the edit itself, the combo's line edit and the spin edit's editor.
    QLineEdit* const edits[] = {edit, combo->lineEdit(), spin->editor()};
    int changes = 0;
    // The chained assignment gives all three controls the same counting handler.
    edit->OnChange = combo->OnChange = spin->OnChange = [&] { ++changes; };
    window.show();
    for (const Case& c : cases) {
        for (QLineEdit* e : edits) {
            SCOPED_TRACE(std::string(c.what) + ", " + e->parentWidget()->metaObject()->className());
            e->setText("ab");
            e->setFocus();
            // The cursor sits between "a" and "b", so the first line goes in between. It ends just
            // before "b": for "aTallb", position 5.
            e->setCursorPosition(1);
            QApplication::clipboard()->setText(c.text);
            changes = 0;
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(e->text(), c.held);
            EXPECT_EQ(e->cursorPosition(), c.held.size() - 1);
            // One change for what went in.
            if (c.held != "ab") {
                EXPECT_EQ(changes, 1);
            }

            // Dropped at the end of the text.
            e->setText("ab");
            QMimeData mime;
            mime.setText(c.text);
            // The centre moved right by half the width less 4: a point near the right edge, past
            // the end of "ab".
            const QPoint end = e->rect().center() + QPoint(e->width() / 2 - 4, 0);
            QDragEnterEvent enter(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            // The drag enter comes first so the line edit accepts the drop that follows.
            QApplication::sendEvent(e, &enter);
            QDropEvent drop(QPointF(end), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(e, &drop);
            // "ab" plus the inserted part of held: "aTallb" gives "abTall", and "ab" gives mid(1,
            // 0), empty, so "ab".
            EXPECT_EQ(e->text(), "ab" + c.held.mid(1, c.held.size() - 2));
        }
    }
    // What the program writes is one line as it stands.
    edit->setText("one");
    EXPECT_EQ(edit->text(), "one");
}
