/*
 * Checks the rule/table document editor and its load dialog. RuleApp writes five user documents:
 * .rul files for rules, .tab for tables and .oth for others, each with its name on the first line
 * and a kind marker on the second. openDoc drives the load dialog: it picks a kind radio button,
 * clicks an item and presses OK. ok queues a yes before pressing OK and then settles. The checks
 * cover the caption, the kind that cannot be changed, the marker written back for each kind and
 * file, what counts as a change, name validation, and how the dialog resets each time it is shown.
 */
#include "EditorPatternHarness.h"
#include "library/Form_LoadRuleTable.h"
#include "library/Form_RuleTable.h"
#include <QTest>

namespace {

// Every document lives in this user folder under the data folder.
const QString kUser = "Tables and Rules/User/";

// Mixed.tab has a #RULE marker and no #DESCRIPTION line, and Odd.oth has an unknown marker; both
// cases test what is written back.
struct RuleApp : LibraryApp {
    RuleApp()
    {
        write(kUser + "Dragons.rul", {"Dragons", "#RULE", "#DESCRIPTION", "Dragons breathe fire.", "", "Twice a day."});
        write(kUser + "Falling.tab", {"Falling", "#TABLE", "#DESCRIPTION", "3 m | 1d6"});
        write(kUser + "Mixed.tab", {"Mixed", "#RULE", "whatever", "Body"});
        write(kUser + "Odd.oth", {"Odd", "#STRANGE", "#DESCRIPTION", "Text"});
        write(kUser + "Herbs.oth", {"Herbs", "#OTHER", "#DESCRIPTION", "Sage"});
    }
    // The lambda captures the kind button and name by value, since it runs later when the dialog
    // shows modally.
    TfrmRuleTable* openDoc(const QString& kindButton, const QString& name)
    {
        open<TfrmLoadRuleTable>(frm->cmdLoadRuleTable, [=](TfrmLoadRuleTable* d) {
            d->findChild<plat::TRadioButton*>(kindButton)->click();
            clickItem(d->lstLoadRuleTable, name);
            d->btnLoadRuleTableOK->click();
        });
        return window<TfrmRuleTable>();
    }
    void ok(TfrmRuleTable* e)
    {
        prompts.yes();
        e->btnRuleOK->click();
        settle();
    }
};

} // namespace

TEST(RuleDocument, OpensWithCaptionAndFixedKind)
{
    RuleApp app;
    TfrmRuleTable* e = app.openDoc("radRule01", "Dragons");
    ASSERT_NE(e, nullptr);
    // The caption joins "RULE/TABLE" and the name directly, with no separator.
    EXPECT_EQ(e->windowTitle(), "RULE/TABLEDragons");
    EXPECT_TRUE(e->radRule01->isChecked());
    EXPECT_FALSE(e->radRule01->isEnabled());
    EXPECT_TRUE(e->edtRuleName->isReadOnly());
    EXPECT_EQ(e->memRuleDescription->Lines(), QStringList({"Dragons breathe fire.", "", "Twice a day."}));
    EXPECT_FALSE(app.frm->cmdLoadRuleTable->isEnabled());
    // OK without a change closes without a question.
    e->btnRuleOK->click();
    app.settle();
    EXPECT_TRUE(app.prompts.texts("question").isEmpty());
    EXPECT_TRUE(app.frm->cmdLoadRuleTable->isEnabled());
}

TEST(RuleDocument, SavesMarkerOfTheKindAndDescriptionLine)
{
    struct Case {
        QString button, name, file;
        QStringList expected;
    };
    // Recognized markers are kept, so Mixed keeps #RULE even though it is loaded as a table. The
    // unknown #STRANGE is written as #RULE. Whatever follows the marker is replaced by a
    // #DESCRIPTION line and then the description.
    const QList<Case> cases{
        {"radRule02", "Falling", "Falling.tab", {"Falling", "#TABLE", "#DESCRIPTION", "New text"}},
        {"radRule02", "Mixed", "Mixed.tab", {"Mixed", "#RULE", "#DESCRIPTION", "New text"}},
        {"radRule03", "Odd", "Odd.oth", {"Odd", "#RULE", "#DESCRIPTION", "New text"}},
        {"radRule03", "Herbs", "Herbs.oth", {"Herbs", "#OTHER", "#DESCRIPTION", "New text"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        RuleApp app;
        TfrmRuleTable* e = app.openDoc(c.button, c.name);
        ASSERT_NE(e, nullptr);
        e->memRuleDescription->setPlainText("New text");
        app.ok(e);
        EXPECT_EQ(app.prompts.texts("question"), QStringList({"The rule/table has changed. Would you like to save it?"}));
        EXPECT_EQ(app.read(kUser + c.file), c.expected);
    }
}

TEST(RuleDocument, TypingAndDeletingCountsAsAChange)
{
    RuleApp app;
    TfrmRuleTable* e = app.openDoc("radRule01", "Dragons");
    // A character is typed and deleted again, so the text ends the same but the edit still sets
    // Changed; saving then writes the same content.
    e->memRuleDescription->moveCursor(QTextCursor::End);
    e->memRuleDescription->insertPlainText("x");
    e->memRuleDescription->textCursor().deletePreviousChar();
    EXPECT_TRUE(e->Changed);
    app.ok(e);
    EXPECT_EQ(app.prompts.texts("question").size(), 1);
    EXPECT_EQ(app.read(kUser + "Dragons.rul"),
              QStringList({"Dragons", "#RULE", "#DESCRIPTION", "Dragons breathe fire.", "", "Twice a day."}));
}

TEST(RuleDocument, NameChecks)
{
    RuleApp app;
    // The name is taken from the file's first line, so these files load with an empty name and a
    // name that contains ':'.
    app.write(kUser + "Blank.rul", {"", "#RULE", "#DESCRIPTION"});
    app.write(kUser + "Bad.rul", {"Bad:Name", "#RULE", "#DESCRIPTION"});
    for (const auto& [name, message] : QList<std::pair<QString, QString>>{
             {"Blank", "Rule/Table name must be inserted."},
             {"Bad", "Rule/Table name must not contain the following characters: \\ / : * ? \" < > | ."}}) {
        app.prompts.clear();
        TfrmRuleTable* e = app.openDoc("radRule01", name);
        e->memRuleDescription->setPlainText("t");
        app.ok(e);
        EXPECT_EQ(app.prompts.texts("message"), QStringList({message}));
        // A name error keeps the editor open, so it is cancelled before the next case.
        EXPECT_EQ(app.window<TfrmRuleTable>(), e);
        e->btnRuleCancel->click();
        app.settle();
    }
}

TEST(RuleDocumentLoadDialog, EveryShowingStartsOnRules)
{
    RuleApp app;
    app.prompts.onModal<TfrmLoadRuleTable>([](TfrmLoadRuleTable* d) {
        EXPECT_EQ(d->windowTitle(), "LOAD RULE/TABLE");
        EXPECT_TRUE(d->radRule01->isChecked());
        // Only .rul documents are listed for Rule, and only .tab documents for Table.
        EXPECT_EQ(d->lstLoadRuleTable->Items(), QStringList({"Dragons"}));
        EXPECT_EQ(d->SelectedKind, "Rule");
        clickItem(d->lstLoadRuleTable, "Dragons");
        EXPECT_TRUE(d->btnLoadRuleTableOK->isEnabled());
        d->radRule02->click();
        EXPECT_EQ(d->lstLoadRuleTable->Items(), QStringList({"Falling", "Mixed"}));
        EXPECT_EQ(d->SelectedKind, "Table");
        // Switching the kind drops the clicked item, so OK is disabled again.
        EXPECT_FALSE(d->btnLoadRuleTableOK->isEnabled());
        d->btnLoadRuleTableCancel->click();
    });
    app.frm->cmdLoadRuleTable->trigger();
    // The same dialog instance is kept between showings, which is why Cancelled can be read after
    // it closes.
    EXPECT_TRUE(app.frm->dialog<TfrmLoadRuleTable>()->Cancelled);
    EXPECT_TRUE(app.frm->childForms().isEmpty());

    app.prompts.onModal<TfrmLoadRuleTable>([](TfrmLoadRuleTable* d) {
        EXPECT_FALSE(d->Cancelled);
        EXPECT_TRUE(d->radRule01->isChecked());
        EXPECT_EQ(d->lstLoadRuleTable->Items(), QStringList({"Dragons"}));
        EXPECT_EQ(d->SelectedKind, "Rule");
        d->radRule03->click();
        // A double-click opens the document without pressing OK.
        doubleClickItem(d->lstLoadRuleTable, "Herbs");
    });
    app.frm->cmdLoadRuleTable->trigger();
    TfrmRuleTable* e = app.window<TfrmRuleTable>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->RuleKind, "Other");
    EXPECT_TRUE(e->radRule03->isChecked());
}

TEST(RuleDocumentLoadDialog, KeysChooseTheDocument)
{
    RuleApp app;
    app.prompts.onModal<TfrmLoadRuleTable>([](TfrmLoadRuleTable* d) {
        d->radRule02->click();
        ASSERT_EQ(d->lstLoadRuleTable->Items(), QStringList({"Falling", "Mixed"}));
        EXPECT_FALSE(d->btnLoadRuleTableOK->isEnabled());
        // With Falling highlighted but not selected, Down moves to Mixed, and that selection
        // enables OK just as a click would.
        QTest::keyClick(d->lstLoadRuleTable, Qt::Key_Down);
        EXPECT_EQ(d->SelectedName, "Mixed");
        EXPECT_TRUE(d->btnLoadRuleTableOK->isEnabled());
        d->btnLoadRuleTableOK->click();
    });
    app.frm->cmdLoadRuleTable->trigger();
    ASSERT_NE(app.window<TfrmRuleTable>(), nullptr);
    EXPECT_EQ(app.window<TfrmRuleTable>()->RuleName, "Mixed");
}
