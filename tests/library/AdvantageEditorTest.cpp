/*
 * Tests the GURPS advantage and disadvantage load dialogs, their editors and their Rename command
 * by driving real forms against files on disk. The AdvantageApp fixture seeds the library folder
 * with .adv and .dis files. In each file, line one is the name, line two the points, line three
 * the category, and any further lines the description. A test registers a handler with
 * prompts.onModal before triggering a menu command, and it queues the answers to input and
 * question prompts. It then checks the prompts recorded, the resulting files and the dialog's
 * list.
 */
#include "EditorPatternHarness.h"
#include "library/Form_GURPS_Advantage.h"
#include "library/Form_GURPS_Disadvantage.h"
#include "library/Form_GURPS_LoadAdvantage.h"
#include "library/Form_GURPS_LoadDisadvantage.h"
#include "support/RealFaults.h"

#include <QDir>
#include <QMenu>
#include <QTest>

namespace {

// Library under the "GURPS" rule system, seeded with three advantages and one disadvantage. Acute
// Hearing has a two-line description, Keen Eyes has one line, and Wealth has none.
struct AdvantageApp : LibraryApp {
    AdvantageApp() : LibraryApp("GURPS")
    {
        write("Advantages/Acute Hearing.adv", {"Acute Hearing", "2", "Physical", "Hears well.", "Very well."});
        write("Advantages/Keen Eyes.adv", {"Keen Eyes", "2", "Physical", "Sees far."});
        write("Advantages/Wealth.adv", {"Wealth", "10", "Social"});
        write("Disadvantages/Bad Temper.dis", {"Bad Temper", "-10", "Mental", "Quick to anger."});
    }
    // Runs Rename in the advantage dialog on the highlighted (or clicked) entry.
    QStringList rename(const QString& entry, std::optional<QString> typed, int* highlighted = nullptr)
    {
        // The handler must be registered before the trigger, because it runs inside the modal
        // dialog. The list and highlight are captured there, since the dialog is gone once Cancel
        // closes it. An empty entry clicks nothing, so Rename acts on whatever the dialog
        // highlighted on showing. The queued typed value answers the rename query, and
        // std::nullopt stands for a cancelled query.
        QStringList after;
        prompts.onModal<TfrmGURPSLoadAdvantage>([&](TfrmGURPSLoadAdvantage* d) {
            if (!entry.isEmpty()) clickItem(d->lstLoadAdvantage, entry);
            d->btnLoadAdvantageRename->click();
            after = d->lstLoadAdvantage->Items();
            if (highlighted) *highlighted = d->lstLoadAdvantage->ItemIndex();
            d->btnLoadAdvantageCancel->click();
        });
        prompts.inputs << typed;
        frm->cmdLoadAdvantage->trigger();
        return after;
    }
};

// The exact refusal text for a name holding any listed character. The dot is included, so
// "Eagle.Eyes" and ".." are both refused.
const QString kRule = "Advantage name must not contain the following characters: \\ / : * ? \" < > | .";

} // namespace

// A default LibraryApp runs without the GURPS rule system, so the Advantages/Disadvantages menu
// stays hidden; the GURPS fixture shows it.
TEST(AdvantageMenu, ShownOnlyUnderGURPS)
{
    LibraryApp builtIn;
    EXPECT_FALSE(builtIn.frm->cmdAdvantagesDisadvantages->menuAction()->isVisible());
    AdvantageApp gurps;
    EXPECT_TRUE(gurps.frm->cmdAdvantagesDisadvantages->menuAction()->isVisible());
}

// Points and category are free text: "two or more" and a typed category "Odd" are saved without
// any message. While the advantage editor is open, only the Load Advantage command is disabled. It
// comes back once the editor closes.
TEST(AdvantageEditor, EditsAnyPointsAndCategory)
{
    AdvantageApp app;
    app.open<TfrmGURPSLoadAdvantage>(app.frm->cmdLoadAdvantage, [](TfrmGURPSLoadAdvantage* d) {
        EXPECT_EQ(d->windowTitle(), "LOAD ADVANTAGE");
        EXPECT_EQ(d->lstLoadAdvantage->Items(), QStringList({"Acute Hearing", "Keen Eyes", "Wealth"}));
        doubleClickItem(d->lstLoadAdvantage, "Acute Hearing");
    });
    TfrmGURPSAdvantage* e = app.window<TfrmGURPSAdvantage>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "ADVANTAGE - Acute Hearing");
    EXPECT_FALSE(app.frm->cmdLoadAdvantage->isEnabled());
    EXPECT_TRUE(app.frm->cmdLoadDisadvantage->isEnabled());
    e->edtGURPSAdvantageNumberOfPoints->setText("two or more");
    typeInto(e->cmbGURPSAdvantageCategory, "Odd");
    // The yes is queued before OK, because OK asks whether to save the changed advantage.
    app.prompts.yes();
    e->btnGURPSAdvantageOK->click();
    app.settle();
    EXPECT_TRUE(app.prompts.texts("message").isEmpty());
    EXPECT_EQ(app.read("Advantages/Acute Hearing.adv"),
              QStringList({"Acute Hearing", "two or more", "Odd", "Hears well.", "Very well."}));
    EXPECT_TRUE(app.frm->cmdLoadAdvantage->isEnabled());
}

// Every case changes the description and answers yes, and the save question appears each time. A
// blank name or a dotted name is then refused with a message and leaves the editor open, so Cancel
// closes it before the next case. Only Bad Temper reaches the disk, with "Changed." replacing its
// description. The disadvantage caption is mixed case, unlike "ADVANTAGE - ".
TEST(AdvantageEditor, DisadvantageCaptionAndChecks)
{
    AdvantageApp app;
    app.write("Disadvantages/Blank.dis", {"", "-5", ""});
    app.write("Disadvantages/Dotted.dis", {"Short.Sighted", "-5", ""});
    struct Case {
        QString entry;
        QStringList messages;
    };
    const QList<Case> cases{
        {"Blank", {"Disadvantage name must be inserted."}},
        {"Dotted", {"Disadvantage name must not contain the following characters: \\ / : * ? \" < > | ."}},
        {"Bad Temper", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        app.prompts.clear();
        app.open<TfrmGURPSLoadDisadvantage>(app.frm->cmdLoadDisadvantage, [&](TfrmGURPSLoadDisadvantage* d) {
            EXPECT_EQ(d->windowTitle(), "LOAD DISADVANTAGE");
            clickItem(d->lstLoadDisadvantage, c.entry);
            d->btnLoadDisadvantageOK->click();
        });
        TfrmGURPSDisadvantage* e = app.window<TfrmGURPSDisadvantage>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->windowTitle(), "Disadvantage - " + c.entry);
        e->memGURPSDisadvantageDescription->setPlainText("Changed.");
        app.prompts.yes();
        e->btnGURPSDisadvantageOK->click();
        app.settle();
        EXPECT_EQ(app.prompts.texts("message"), c.messages);
        EXPECT_EQ(app.prompts.texts("question"),
                  QStringList({"The disadvantage has changed. Would you like to save it?"}));
        if (!c.messages.isEmpty()) e->btnGURPSDisadvantageCancel->click();
        app.settle();
    }
    EXPECT_EQ(app.read("Disadvantages/Bad Temper.dis"), QStringList({"Bad Temper", "-10", "Mental", "Changed."}));
}

// Renaming moves the file and rewrites only its first line, keeping points, category and both
// description lines. The query title has two spaces, and the query offers the old name as its
// default. The list re-sorts, so index 0 stays highlighted but now holds Keen Eyes. No editor is
// opened by Rename.
TEST(AdvantageRename, RewritesLineOneAndKeepsTheRest)
{
    AdvantageApp app;
    int highlighted = -1;
    const QStringList after = app.rename("Acute Hearing", QString("Sharp Ears"), &highlighted);
    EXPECT_TRUE(app.prompts.texts("message").isEmpty());
    EXPECT_EQ(app.prompts.titles("query"), QStringList({"RENAME  ADVANTAGE"}));
    EXPECT_EQ(app.prompts.texts("query"), QStringList({"Please enter a new name for the advantage."}));
    EXPECT_EQ(app.prompts.offers(), QStringList({"Acute Hearing"}));
    EXPECT_FALSE(app.exists("Advantages/Acute Hearing.adv"));
    EXPECT_EQ(app.read("Advantages/Sharp Ears.adv"),
              QStringList({"Sharp Ears", "2", "Physical", "Hears well.", "Very well."}));
    EXPECT_EQ(after, QStringList({"Keen Eyes", "Sharp Ears", "Wealth"}));
    EXPECT_EQ(highlighted, 0);  // the former position, now another name
    EXPECT_TRUE(app.frm->childForms().isEmpty());
}

// Each case gets a fresh library plus "Wealth..adv", whose name is "Wealth.", so that "Wealth."
// collides. Existence is checked case-insensitively and includes the entry's own unchanged name.
// When a name both exists and breaks the character rule, both messages appear, exists first. Every
// message is titled ERROR, and neither file changes.
TEST(AdvantageRename, RefusedNames)
{
    struct Case {
        std::optional<QString> typed;
        QStringList messages;
    };
    const QString exists = "The new advantage name specified already exists.";
    const QList<Case> cases{
        {QString("Keen Eyes"), {exists}},      // unchanged
        {QString("WEALTH"), {exists}},         // another file, other letter case
        {QString("Eagle.Eyes"), {kRule}},
        {QString("Wealth."), {exists, kRule}}, // both steps report
        {QString(""), {"Advantage name must be inserted."}},
        {QString(".."), {kRule}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.value_or("<cancel>").toStdString());
        AdvantageApp app;
        app.write("Advantages/Wealth..adv", {"Wealth."});
        app.rename("Keen Eyes", c.typed);
        EXPECT_EQ(app.prompts.texts("message"), c.messages);
        for (const QString& t : app.prompts.titles("message")) EXPECT_EQ(t, "ERROR");
        EXPECT_EQ(app.read("Advantages/Keen Eyes.adv"), QStringList({"Keen Eyes", "2", "Physical", "Sees far."}));
        EXPECT_EQ(app.read("Advantages/Wealth.adv"), QStringList({"Wealth", "10", "Social"}));
    }
}

// A cancelled query leaves the folder listing, the file and the highlight on Keen Eyes (index 1)
// as they were.
TEST(AdvantageRename, ACancelChangesNothingAndShowsNothing)
{
    AdvantageApp app;
    const QStringList before = QDir(app.pf.file(app.data("Advantages"))).entryList(QDir::Files);
    int highlighted = -1;
    const QStringList after = app.rename("Keen Eyes", std::nullopt, &highlighted);
    EXPECT_EQ(app.prompts.offers(), QStringList({"Keen Eyes"}));
    EXPECT_TRUE(app.prompts.texts("message").isEmpty());
    EXPECT_EQ(after, QStringList({"Acute Hearing", "Keen Eyes", "Wealth"}));
    EXPECT_EQ(highlighted, 1);
    EXPECT_EQ(QDir(app.pf.file(app.data("Advantages"))).entryList(QDir::Files), before);
    EXPECT_EQ(app.read("Advantages/Keen Eyes.adv"), QStringList({"Keen Eyes", "2", "Physical", "Sees far."}));

    // The disadvantage dialog alike.
    app.prompts.clear();
    // Nothing is clicked, so Rename acts on the highlighted first entry, Bad Temper, the only
    // disadvantage.
    app.prompts.onModal<TfrmGURPSLoadDisadvantage>([](TfrmGURPSLoadDisadvantage* d) {
        d->btnLoadDisadvantageRename->click();
        d->btnLoadDisadvantageCancel->click();
    });
    app.prompts.cancelInput();
    app.frm->cmdLoadDisadvantage->trigger();
    EXPECT_EQ(app.prompts.titles("query"), QStringList({"RENAME  DISADVANTAGE"}));
    EXPECT_EQ(app.prompts.offers(), QStringList({"Bad Temper"}));
    EXPECT_TRUE(app.prompts.texts("message").isEmpty());
    EXPECT_EQ(app.read("Disadvantages/Bad Temper.dis"), QStringList({"Bad Temper", "-10", "Mental", "Quick to anger."}));
}

// A change of letter case alone renames the single file in place. The folder then holds "Keen
// eyes.adv" and no second copy, and line one takes the new spelling.
TEST(AdvantageRename, LetterCaseOnlyRenamesInPlace)
{
    AdvantageApp app;
    app.rename("Keen Eyes", QString("Keen eyes"));
    EXPECT_TRUE(app.prompts.texts("message").isEmpty());
    const QStringList files = QDir(app.pf.file(app.data("Advantages"))).entryList(QDir::Files);
    EXPECT_EQ(files, QStringList({"Acute Hearing.adv", "Keen eyes.adv", "Wealth.adv"}));
    EXPECT_EQ(app.read("Advantages/Keen eyes.adv"), QStringList({"Keen eyes", "2", "Physical", "Sees far."}));
}

TEST(AdvantageRename, WorksOnTheHighlightedEntryAndNothingWithoutOne)
{
    AdvantageApp app;
    // Right after showing, the first entry is highlighted.
    app.rename(QString(), QString("Abyssal Hearing"));
    EXPECT_TRUE(app.exists("Advantages/Abyssal Hearing.adv"));
    EXPECT_FALSE(app.exists("Advantages/Acute Hearing.adv"));

    // With no entries there is nothing highlighted, so Rename asks nothing and reports nothing.
    LibraryApp empty("GURPS");
    empty.prompts.onModal<TfrmGURPSLoadAdvantage>([](TfrmGURPSLoadAdvantage* d) {
        d->btnLoadAdvantageRename->click();
        d->btnLoadAdvantageCancel->click();
    });
    empty.frm->cmdLoadAdvantage->trigger();
    EXPECT_TRUE(empty.prompts.texts("query").isEmpty());
    EXPECT_TRUE(empty.prompts.texts("message").isEmpty());
}

TEST(AdvantageEditor, TwoEditorsKeepTheirOwnChangeFlags)
{
    AdvantageApp app;
    // Builds an editor by hand instead of through the load dialog. PreMDI is called last, after
    // the folder, rule system and name have been set.
    auto open = [&](const QString& name) {
        auto* e = new TfrmGURPSAdvantage();
        e->AppFolder = app.frm->Game.AppFolder;
        e->RuleSystem = app.frm->Game.RuleSystem;
        e->AdvantageName = name;
        app.frm->addChild(e);
        e->PreMDI();
        return e;
    };
    TfrmGURPSAdvantage* a = open("Keen Eyes");
    a->edtGURPSAdvantageNumberOfPoints->setText("5");
    TfrmGURPSAdvantage* b = open("Wealth");
    // Changed belongs to each editor: editing a does not mark b, and cancelling a leaves b's flag
    // set. Saving b then writes Wealth's points as 20, while Keen Eyes keeps 2 because a was
    // cancelled.
    EXPECT_TRUE(a->Changed);
    EXPECT_FALSE(b->Changed);
    b->edtGURPSAdvantageNumberOfPoints->setText("20");
    a->btnGURPSAdvantageCancel->click();
    app.settle();
    EXPECT_TRUE(b->Changed);
    app.prompts.yes();
    b->btnGURPSAdvantageOK->click();
    EXPECT_EQ(app.read("Advantages/Wealth.adv").at(1), "20");
    EXPECT_EQ(app.read("Advantages/Keen Eyes.adv").at(1), "2");
}

TEST(AdvantageRename, OkAfterRenamingTheChosenEntryOpensItUnderTheNewName)
{
    AdvantageApp app;
    // The name is queued before the dialog opens, so it answers the Rename query. After the
    // rename, OK is still enabled and opens the editor under the new name.
    app.prompts.type("Eagle Eyes");
    app.open<TfrmGURPSLoadAdvantage>(app.frm->cmdLoadAdvantage, [](TfrmGURPSLoadAdvantage* d) {
        clickItem(d->lstLoadAdvantage, "Keen Eyes");
        d->btnLoadAdvantageRename->click();
        EXPECT_TRUE(d->btnLoadAdvantageOK->isEnabled());
        d->btnLoadAdvantageOK->click();
    });
    TfrmGURPSAdvantage* e = app.window<TfrmGURPSAdvantage>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->edtGURPSAdvantageName->text(), "Eagle Eyes");
    EXPECT_TRUE(app.prompts.texts("message").isEmpty());
}

// A name changed only in letter case renames the one file in place. When the
// system refuses that rename, the ERROR says so, naming the file, its new
// spelling and the reason, as the editors do; nothing changes on disk and
// the entry keeps its name.
TEST(AdvantageRename, ALetterCaseRenameThatTheSystemRefusesIsToldAsARename)
{
    // Each keeper holds the file so that the system refuses a rename. When a keeper cannot do that
    // here, the test is skipped with its reason. The after snapshot is taken while the file is
    // still held, and the hold is released before the checks. The expected message names both
    // paths with native separators and the reason the keeper reported.
    for (const realfaults::FileKeeper* keeper : {&realfaults::heldByAnotherProgram(), &realfaults::sealedForReal()}) {
        SCOPED_TRACE(keeper->what);
        AdvantageApp app;
        const QString file = app.pf.file(app.data("Advantages/Keen Eyes.adv"));
        QString whyNot, why;
        std::shared_ptr<void> kept = keeper->keep(file, whyNot, why);
        if (!kept) GTEST_SKIP() << whyNot.toStdString();
        const auto before = app.pf.snapshot();
        QStringList listed;
        app.prompts.onModal<TfrmGURPSLoadAdvantage>([&](TfrmGURPSLoadAdvantage* d) {
            clickItem(d->lstLoadAdvantage, "Keen Eyes");
            QTest::mouseClick(d->btnLoadAdvantageRename, Qt::LeftButton);
            listed = d->lstLoadAdvantage->Items();
            QTest::mouseClick(d->btnLoadAdvantageCancel, Qt::LeftButton);
        });
        app.prompts.type("Keen eyes");
        app.frm->cmdLoadAdvantage->trigger();
        const auto after = app.pf.snapshot();
        kept.reset();
        EXPECT_EQ(after, before);
        EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
        EXPECT_EQ(app.prompts.texts("message").value(0).toStdString(),
                  ("The file \"" + QDir::toNativeSeparators(file) + "\" could not be renamed to \""
                   + QDir::toNativeSeparators(app.pf.file(app.data("Advantages/Keen eyes.adv"))) + "\" (" + why + ").")
                      .toStdString());
        EXPECT_EQ(listed, QStringList({"Acute Hearing", "Keen Eyes", "Wealth"}));
    }
}
