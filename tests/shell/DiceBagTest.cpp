/*
 * Tests the dice bag child window of the main form: each test builds a DiceBag fixture that writes
 * a Tavorin config into a scratch program folder, opens the main window and clicks its dice bag
 * button, then drives the dice window's buttons and reads its result edits. Calling
 * plat::SeedRandom before throwing makes the draws repeat from run to run. valueOf turns a result
 * edit into a number and fails the test when the text is no integer. The tests cover placement and
 * single instance, row-sum bounds, every face of a d6, odd counts and faces in the free row, and
 * repeatable draws under one seed.
 */
#include "platform/Random.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Dice.h"
#include "shell/Form_Orvane.h"
#include "support/Fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QSet>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// pf and prompts are declared before frm, so they are built before the main window and destroyed
// after it.
struct DiceBag {
    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;
    TfrmDice* dice = nullptr;
    DiceBag()
    {
        pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->resize(1000, 700);
        frm->show();
        // dice stays null when no child form named frmDice appears or it is no TfrmDice, which is
        // why every test asserts it first.
        frm->spdDiceBag->click();
        dice = dynamic_cast<TfrmDice*>(frm->findChildForm("frmDice"));
    }
    // Only posted DeferredDelete events are delivered, so objects scheduled for deletion, such as
    // a closed form, are destroyed before the next lookup; other posted events stay queued.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Returns 0 for text that is no integer but records a non-fatal failure naming the edit and its
// text, so the range checks after it still run.
int valueOf(const plat::TEdit* e)
{
    bool ok = false;
    const int v = e->Text().toInt(&ok);
    EXPECT_TRUE(ok) << e->objectName().toStdString() << " holds '" << e->Text().toStdString() << "'";
    return v;
}

} // namespace

TEST(DiceBag, OpensOnceAtTheTopRightAndGreysItsMenuEntryUntilClosed)
{
    DiceBag s;
    ASSERT_NE(s.dice, nullptr);
    EXPECT_EQ(s.dice->windowTitle(), "DICE BAG");
    EXPECT_FALSE(s.frm->cmdDiceBag->isEnabled());
    EXPECT_TRUE(s.frm->spdDiceBag->isEnabled());
    // Top right corner of the frame.
    QMdiSubWindow* sub = s.dice->subWindow();
    EXPECT_EQ(sub->y(), 0);
    // The window's right edge is expected to stop exactly 4 pixels short of the MDI viewport's
    // width.
    EXPECT_EQ(sub->x() + sub->width() + 4, s.frm->mdiArea->viewport()->width());
    // Counts start at "1", results empty.
    for (const char* name : {"edt1d4", "edt1d20", "edt1d100", "edt1dN", "edtdN"})
        EXPECT_EQ(s.dice->findChild<plat::TEdit*>(name)->Text(), "1") << name;
    EXPECT_TRUE(s.dice->edtRes1d6->Text().isEmpty());

    // The button again does nothing: still one dice bag.
    s.frm->spdDiceBag->click();
    // Both the speed button and ShowDiceBag are tried, and neither may add a second frmDice form.
    s.frm->ShowDiceBag();
    EXPECT_EQ(s.frm->childFormsWithPrefix("frmDice").size(), 1);

    s.dice->btnDiceBagOK->click();
    // The deferred deletion must be flushed before findChildForm can report the form gone.
    s.settle();
    EXPECT_EQ(s.frm->findChildForm("frmDice"), nullptr);
    EXPECT_TRUE(s.frm->cmdDiceBag->isEnabled());

    // The menu entry opens it again, fresh.
    s.frm->cmdDiceBag->trigger();
    auto* again = dynamic_cast<TfrmDice*>(s.frm->findChildForm("frmDice"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->edtRes1d4->Text().isEmpty());
    EXPECT_FALSE(s.frm->cmdDiceBag->isEnabled());
}

TEST(DiceBag, RowSumsStayWithinTheirBounds)
{
    DiceBag s;
    ASSERT_NE(s.dice, nullptr);
    TfrmDice* d = s.dice;
    // A fixed seed makes the 50 throws of each row the same on every run.
    plat::SeedRandom(4711);
    struct Case {
        plat::TEdit* count;
        const char* countText;
        QAbstractButton* button;
        plat::TEdit* result;
        int low, high;
        const char* countAfter;
    };
    // Each case gives the count typed, the inclusive range of the sum and the count text after
    // throwing: "99" on the d100 row spans 99 to 9900, "0" and "-5" give 0 and stay as typed,
    // while "", "x" and "-" are rewritten to "1" and throw one die.
    const Case cases[] = {
        {d->edt1d100, "99", d->spd1d100, d->edtRes1d100, 99, 9900, "99"},
        {d->edt1d4, "0", d->spd1d4, d->edtRes1d4, 0, 0, "0"},
        {d->edt1d6, "-5", d->spd1d6, d->edtRes1d6, 0, 0, "-5"},
        {d->edt1d8, "", d->spd1d8, d->edtRes1d8, 1, 8, "1"},
        {d->edt1d10, "x", d->spd1d10, d->edtRes1d10, 1, 10, "1"},
        {d->edt1d12, "-", d->spd1d12, d->edtRes1d12, 1, 12, "1"},
        {d->edt1d20, "3", d->spd1d20, d->edtRes1d20, 3, 60, "3"},
    };
    for (const Case& c : cases) {
        c.count->setText(c.countText);
        for (int i = 0; i < 50; ++i) {
            c.button->click();
            const int v = valueOf(c.result);
            EXPECT_GE(v, c.low) << c.countText;
            EXPECT_LE(v, c.high) << c.countText;
        }
        EXPECT_EQ(c.count->Text(), c.countAfter);
    }
    // Earlier rows keep their results.
    EXPECT_EQ(d->edtRes1d4->Text(), "0");
}

TEST(DiceBag, EveryFaceComesUpAndNoOther)
{
    DiceBag s;
    ASSERT_NE(s.dice, nullptr);
    plat::SeedRandom(99);
    QSet<int> seen;
    for (int i = 0; i < 600; ++i) {
        s.dice->spd1d6->click();
        seen << valueOf(s.dice->edtRes1d6);
    }
    // The set must equal exactly 1 to 6, so a face that never came up in 600 throws and a value
    // outside the die both fail.
    EXPECT_EQ(seen, QSet<int>({1, 2, 3, 4, 5, 6}));
}

TEST(DiceBag, FreeDieRowHandlesAnyFacesValue)
{
    DiceBag s;
    ASSERT_NE(s.dice, nullptr);
    TfrmDice* d = s.dice;
    plat::SeedRandom(12345);
    struct Case {
        const char* count;
        const char* faces;
        int low, high;
        const char* countAfter;
        const char* facesAfter;
    };
    // Faces of "0", "1" and "-12" all give 7 for seven dice, so each such die counts 1; empty
    // faces become "1", a count of "" with faces "ab" throws one die and rewrites both to "1", a
    // count of "0" sums to 0 and leaves the faces as typed, and "2" by "3" spans 2 to 6.
    const Case cases[] = {
        {"99", "999", 10000, 98901, "99", "999"},  // a five-digit sum, shown whole
        {"7", "0", 7, 7, "7", "0"},                 // a die of 0 faces gives 1
        {"7", "1", 7, 7, "7", "1"},
        {"7", "-12", 7, 7, "7", "-12"},             // a negative number of faces also gives 1
        {"7", "", 7, 7, "7", "1"},
        {"", "ab", 1, 1, "1", "1"},
        {"0", "20", 0, 0, "0", "20"},
        {"2", "3", 2, 6, "2", "3"},
    };
    for (const Case& c : cases) {
        d->edt1dN->setText(c.count);
        d->edtdN->setText(c.faces);
        d->btn1dN->click();
        const int v = valueOf(d->edtRes1dN);
        EXPECT_GE(v, c.low) << c.count << "d" << c.faces;
        EXPECT_LE(v, c.high) << c.count << "d" << c.faces;
        EXPECT_EQ(d->edt1dN->Text(), c.countAfter);
        EXPECT_EQ(d->edtdN->Text(), c.facesAfter);
    }
}

TEST(DiceBag, DrawsComeFromTheProgramGenerator)
{
    DiceBag s;
    ASSERT_NE(s.dice, nullptr);
    s.dice->edt1d100->setText("10");
    auto series = [&] {
        // Seeding inside the lambda starts both series from the same generator state, so equal
        // lists mean the draws come only from that generator.
        plat::SeedRandom(2024);
        QStringList out;
        for (int i = 0; i < 5; ++i) {
            s.dice->spd1d100->click();
            out << s.dice->edtRes1d100->Text();
        }
        return out;
    };
    const QStringList first = series();
    // The same seed gives the same throws; throws in a row differ (no reseeding per throw).
    EXPECT_EQ(series(), first);
    // More than one distinct text among the five throws shows the generator is not reset before
    // each throw.
    EXPECT_GT(QSet<QString>(first.begin(), first.end()).size(), 1);
}
