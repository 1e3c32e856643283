/*
 * Tests drive the GURPS spell editor and its load dialog over a folder tree laid out as
 * Spells/class/college/name.spe. GurpsSpellApp seeds that tree, and its open helper runs the load
 * dialog modally, choosing class, college and spell before it fetches the editor window. Each test
 * queues its answers with prompts.yes() or no() before clicking OK, because the questions come up
 * during the click itself. The test then settles and checks the recorded prompt texts and the
 * files on disk.
 */
#include "EditorPatternHarness.h"
#include "library/Form_GURPS_LoadSpell.h"
#include "library/Form_GURPS_Spell.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

// Builds the nine lines of a spell file: class, college, name and cost, then five fixed fields.
// Cost is at index 3 and defaults to "2", so a rewritten file can be compared by changing only
// that field.
QStringList gspell(const QString& cls, const QString& college, const QString& name, const QString& cost = "2")
{
    return {cls, college, name, cost, "1 sec", "touch", "one", "1 min", "Warms the hands."};
}

struct GurpsSpellApp : LibraryApp {
    // Hedge holds Fire (two spells) and Water (one spell), while Court holds Mind and Light with
    // one spell each. Moving Calm therefore empties Mind but not Court, and moving Glow afterwards
    // empties Court.
    GurpsSpellApp() : LibraryApp("GURPS")
    {
        write("Spells/Hedge/Fire/Warm Hands.spe", gspell("Hedge", "Fire", "Warm Hands"));
        write("Spells/Hedge/Fire/Spark.spe", gspell("Hedge", "Fire", "Spark"));
        write("Spells/Hedge/Water/Dew.spe", gspell("Hedge", "Water", "Dew"));
        write("Spells/Court/Mind/Calm.spe", gspell("Court", "Mind", "Calm"));
        write("Spells/Court/Light/Glow.spe", gspell("Court", "Light", "Glow"));
    }
    TfrmGURPSSpell* open(const QString& cls, const QString& college, const QString& name)
    {
        // The callback runs while the load dialog is modal. Its OK click opens the chosen spell,
        // and window<TfrmGURPSSpell>() then returns that editor, or null if none opened.
        LibraryApp::open<TfrmGURPSLoadSpell>(frm->cmdLoadSpell, [=](TfrmGURPSLoadSpell* d) {
            pick(d->cmbGURPSLoadSpellClass, cls);
            pick(d->cmbGURPSLoadSpellCollege, college);
            clickItem(d->lstGURPSLoadSpellSpells, name);
            d->btnGURPSLoadSpellOK->click();
        });
        return window<TfrmGURPSSpell>();
    }
};

} // namespace

TEST(GURPSSpellEditor, OpensAndChangingTheCostRewritesInPlace)
{
    GurpsSpellApp app;
    TfrmGURPSSpell* e = app.open("Hedge", "Fire", "Warm Hands");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "GURPS SPELL - Warm Hands");
    // The classes are the folder names under Spells, sorted, so Court comes before Hedge.
    EXPECT_EQ(e->cmbGURPSSpellClass->Items(), QStringList({"Court", "Hedge"}));
    // On opening, the college combo only shows the spell's college as text and has no items yet;
    // items appear once the class is changed.
    EXPECT_EQ(e->cmbGURPSSpellCollege->count(), 0);
    EXPECT_EQ(e->cmbGURPSSpellCollege->Text(), "Fire");
    EXPECT_FALSE(e->Changed);
    e->edtGURPSSpellCost->setText("3");
    // The save question is asked inside the click, so its answer must be queued first.
    app.prompts.yes();
    e->btnGURPSSpellOK->click();
    app.settle();
    EXPECT_EQ(app.prompts.texts("question").size(), 1);
    // Only the cost field differs, and the file keeps its path because class and college are
    // unchanged.
    EXPECT_EQ(app.read("Spells/Hedge/Fire/Warm Hands.spe"), gspell("Hedge", "Fire", "Warm Hands", "3"));
}

TEST(GURPSSpellEditor, ClassChangeRefillsTheColleges)
{
    GurpsSpellApp app;
    TfrmGURPSSpell* e = app.open("Hedge", "Fire", "Warm Hands");
    pick(e->cmbGURPSSpellClass, "Court");
    EXPECT_TRUE(e->Changed);
    // Choosing Court refills the colleges from the Court folder, sorted, and clears the college
    // text.
    EXPECT_EQ(e->cmbGURPSSpellCollege->Items(), QStringList({"Light", "Mind"}));
    EXPECT_EQ(e->cmbGURPSSpellCollege->Text(), "");
    // A class without a folder leaves the colleges as they are.
    typeInto(e->cmbGURPSSpellClass, "Brand New");
    // "Brand New" has no folder, so the previous Court colleges stay listed.
    EXPECT_EQ(e->cmbGURPSSpellCollege->Items(), QStringList({"Light", "Mind"}));
    app.prompts.yes();
    e->btnGURPSSpellOK->click();
    // The college was cleared by the class change, so saving stops at the college check.
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"Spell college must be inserted."}));
}

TEST(GURPSSpellEditor, ChecksInOrder)
{
    struct Case {
        QString cls, college;
        QStringList messages;
    };
    // The forbidden characters include '.' and '-', which is why "Fi-re" fails.
    const QString tail = " must not contain the following characters: \\ / : * ? \" < > | . -";
    // The class is checked before the college, and a class error does not stop the college check:
    // the second case reports both. The last case passes and saves in place.
    const QList<Case> cases{
        {"", "", {"Spell class must be inserted.", "Spell college must be inserted."}},
        {"A/B", "", {"Spell class" + tail, "Spell college must be inserted."}},
        {"Hedge", "Fi-re", {"Spell college" + tail}},
        {"Hedge", "Fire", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.cls + "|" + c.college).toStdString());
        GurpsSpellApp app;
        TfrmGURPSSpell* e = app.open("Hedge", "Fire", "Warm Hands");
        typeInto(e->cmbGURPSSpellClass, c.cls);
        typeInto(e->cmbGURPSSpellCollege, c.college);
        app.prompts.yes();
        e->btnGURPSSpellOK->click();
        app.settle();
        EXPECT_EQ(app.prompts.texts("message"), c.messages);
        // In every case the original file is still there: the first three cases are refused, and
        // the last one rewrites the file at its own path.
        EXPECT_TRUE(app.exists("Spells/Hedge/Fire/Warm Hands.spe"));
    }
}

TEST(GURPSSpellEditor, MovingTheLastSpellOffersToRemoveCollegeThenClass)
{
    GurpsSpellApp app;
    TfrmGURPSSpell* e = app.open("Court", "Mind", "Calm");
    pick(e->cmbGURPSSpellClass, "Hedge");
    typeInto(e->cmbGURPSSpellCollege, "Spirit");
    // Three Yes answers are queued, but only two questions come: Court still has Light, so the
    // class question is not asked.
    app.prompts.yes().yes().yes();
    e->btnGURPSSpellOK->click();
    app.settle();
    EXPECT_EQ(app.prompts.texts("question"),
              QStringList({"The spell has changed. Would you like to save it?",
                           "There are no other spells for the \"Mind\" spell college. Would you like to delete the spell college?"}));
    // Answering Yes to the college question removes the emptied Mind folder.
    EXPECT_FALSE(app.exists("Spells/Court/Mind"));
    EXPECT_TRUE(app.exists("Spells/Court/Light/Glow.spe"));  // the class keeps another college
    EXPECT_EQ(app.read("Spells/Hedge/Spirit/Calm.spe"), gspell("Hedge", "Spirit", "Calm"));

    // The last spell of the class goes: both questions, Yes twice removes both folders.
    e = app.open("Court", "Light", "Glow");
    typeInto(e->cmbGURPSSpellClass, "Temple");
    typeInto(e->cmbGURPSSpellCollege, "Light");
    // Resets the recorded prompts so that the count below covers only this save.
    app.prompts.clear();
    app.prompts.yes().yes().yes();
    e->btnGURPSSpellOK->click();
    app.settle();
    // Glow was the last spell in Court, so this save asks three questions: save, delete the
    // college, then delete the class.
    EXPECT_EQ(app.prompts.texts("question").size(), 3);
    EXPECT_EQ(app.prompts.texts("question").value(2),
              "There are no other spells for the \"Court\" spell class. Would you like to delete the spell class?");
    EXPECT_FALSE(app.exists("Spells/Court"));
    EXPECT_TRUE(app.exists("Spells/Temple/Light/Glow.spe"));
}

TEST(GURPSSpellEditor, NoToTheCollegeKeepsItAndSkipsTheClassQuestion)
{
    GurpsSpellApp app;
    app.write("Spells/Lone/Only/Single.spe", gspell("Lone", "Only", "Single"));
    TfrmGURPSSpell* e = app.open("Lone", "Only", "Single");
    pick(e->cmbGURPSSpellClass, "Hedge");
    pick(e->cmbGURPSSpellCollege, "Water");
    // Yes to saving, No to deleting the college. Only two questions are recorded, so refusing the
    // college also skips the class question, and the Lone/Only folder survives.
    app.prompts.yes().no();
    e->btnGURPSSpellOK->click();
    app.settle();
    EXPECT_EQ(app.prompts.texts("question").size(), 2);
    EXPECT_TRUE(app.exists("Spells/Lone/Only"));
    EXPECT_FALSE(app.exists("Spells/Lone/Only/Single.spe"));
    EXPECT_TRUE(app.exists("Spells/Hedge/Water/Single.spe"));
}

TEST(GURPSSpellEditor, MoveOntoAnotherSpellIsRefused)
{
    GurpsSpellApp app;
    // A second Spark with cost "9" sits in Water, which is the target of the move.
    app.write("Spells/Hedge/Water/Spark.spe", gspell("Hedge", "Water", "Spark", "9"));
    TfrmGURPSSpell* e = app.open("Hedge", "Fire", "Spark");
    pick(e->cmbGURPSSpellClass, "Hedge");
    pick(e->cmbGURPSSpellCollege, "Water");
    app.prompts.yes();
    e->btnGURPSSpellOK->click();
    app.settle();
    // The move is refused with a message, and the editor stays open as the same window.
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"A spell named \"Spark\" already exists."}));
    EXPECT_EQ(app.window<TfrmGURPSSpell>(), e);
    EXPECT_TRUE(app.exists("Spells/Hedge/Fire/Spark.spe"));
    // Index 3 is the cost, so "9" shows that the existing Water spell was not overwritten.
    EXPECT_EQ(app.read("Spells/Hedge/Water/Spark.spe").at(3), "9");
}

TEST(GURPSSpellLoadDialog, ClassThenCollegeThenSpell)
{
    GurpsSpellApp app;
    // OK stays disabled until a spell is clicked. Choosing a class fills the colleges and clears
    // the college text and the spell list. Choosing a college lists its spells, sorted, and
    // selects index 0.
    app.prompts.onModal<TfrmGURPSLoadSpell>([](TfrmGURPSLoadSpell* d) {
        EXPECT_EQ(d->cmbGURPSLoadSpellClass->Items(), QStringList({"Court", "Hedge"}));
        EXPECT_EQ(d->cmbGURPSLoadSpellCollege->count(), 0);
        EXPECT_FALSE(d->btnGURPSLoadSpellOK->isEnabled());
        pick(d->cmbGURPSLoadSpellClass, "Hedge");
        EXPECT_EQ(d->cmbGURPSLoadSpellCollege->Items(), QStringList({"Fire", "Water"}));
        EXPECT_EQ(d->cmbGURPSLoadSpellCollege->Text(), "");
        EXPECT_EQ(d->lstGURPSLoadSpellSpells->count(), 0);
        pick(d->cmbGURPSLoadSpellCollege, "Fire");
        EXPECT_EQ(d->lstGURPSLoadSpellSpells->Items(), QStringList({"Spark", "Warm Hands"}));
        EXPECT_EQ(d->lstGURPSLoadSpellSpells->ItemIndex(), 0);
        clickItem(d->lstGURPSLoadSpellSpells, "Spark");
        // Another class meanwhile does not turn OK off; OK opens the clicked spell.
        pick(d->cmbGURPSLoadSpellClass, "Court");
        EXPECT_TRUE(d->btnGURPSLoadSpellOK->isEnabled());
        d->btnGURPSLoadSpellOK->click();
    });
    // Triggering the command shows the dialog; the onModal callback runs while it is open.
    app.frm->cmdLoadSpell->trigger();
    TfrmGURPSSpell* e = app.window<TfrmGURPSSpell>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->SpellClass, "Hedge");
    EXPECT_EQ(e->SpellCollege, "Fire");
    EXPECT_EQ(e->edtGURPSSpellName->text(), "Spark");
}

TEST(GURPSSpellLoadDialog, KeysChooseAndTabFollowsTheDialogsOrder)
{
    GurpsSpellApp app;
    app.prompts.onModal<TfrmGURPSLoadSpell>([](TfrmGURPSLoadSpell* d) {
        // Class and college typed, the spell chosen with the keys.
        d->cmbGURPSLoadSpellClass->setFocus();
        QTest::keyClicks(d->cmbGURPSLoadSpellClass, "Hedge");
        QTest::keyClicks(d->cmbGURPSLoadSpellCollege, "Fire");
        ASSERT_EQ(d->lstGURPSLoadSpellSpells->Items(), QStringList({"Spark", "Warm Hands"}));
        // Typing the class and college fills the list but does not enable OK; only a selection
        // made on the list does.
        EXPECT_FALSE(d->btnGURPSLoadSpellOK->isEnabled());
        // The list starts at index 0 (Spark), so Down moves to Warm Hands, the spell OK opens
        // below.
        QTest::keyClick(d->lstGURPSLoadSpellSpells, Qt::Key_Down);
        EXPECT_TRUE(d->btnGURPSLoadSpellOK->isEnabled());
        // Tab order: class, spells, OK, Cancel, college, and round again.
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        d->cmbGURPSLoadSpellClass->setFocus();
        QStringList visited;
        // The five presses go once round the five focus stops and come back to the class combo.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            // An editable combo passes its focus to an inner line edit, so the test steps up to
            // the combo to read its object name.
            if (w && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
            visited << (w ? w->objectName() : QString());
        }
        EXPECT_EQ(visited, QStringList({"lstGURPSLoadSpellSpells", "btnGURPSLoadSpellOK", "btnGURPSLoadSpellCancel",
                                        "cmbGURPSLoadSpellCollege", "cmbGURPSLoadSpellClass"}));
        d->btnGURPSLoadSpellOK->click();
    });
    app.frm->cmdLoadSpell->trigger();
    TfrmGURPSSpell* e = app.window<TfrmGURPSSpell>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->edtGURPSSpellName->text(), "Warm Hands");
}
