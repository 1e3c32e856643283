/*
 * Checks the skill editor and its load dialog for the standard and GURPS rule systems. openSkill
 * goes through the menu and the load dialog, while openDirect builds the editor by hand. The
 * checks cover loading fields, the change flag, the save question, the order of validation
 * messages, the layouts written for each rule system, refusing to replace another skill, failed
 * writes, and numbers outside the 32-bit range. A queued yes or no answers the save question that
 * OK asks when the editor has changed.
 */
#include "EditorPatternHarness.h"
#include "library/Form_GURPS_Skill.h"
#include "library/Form_LoadSkill.h"
#include "library/Form_Skill.h"

#include <QMdiSubWindow>
#include <QTest>

namespace {

// In order: name, points, class, ability, and two description lines.
const QStringList kSword{"Sword Craft", "3", "Fighting", "Strength", "Cutting and parrying.", "Second line."};

// Opens a built-in skill through Skills > Load... and the load dialog.
TfrmSkill* openSkill(LibraryApp& app, const QString& name)
{
    app.open<TfrmLoadSkill>(app.frm->cmdLoadSkill, [name](TfrmLoadSkill* d) {
        clickItem(d->lstLoadSkill, name);
        d->btnLoadSkillOK->click();
    });
    // Returns nullptr if the dialog did not open an editor.
    return app.window<TfrmSkill>();
}

// Opens a built-in skill editor directly, as a record sheet does.
TfrmSkill* openDirect(LibraryApp& app, const QString& name)
{
    // The folder, rule system and name must be set before addChild and PreMDI, because PreMDI
    // loads the file named by SkillName; with no such file it reports an error, as
    // MissingFileIsReported shows.
    auto* e = new TfrmSkill();
    e->AppFolder = app.frm->Game.AppFolder;
    e->RuleSystem = app.frm->Game.RuleSystem;
    e->SkillName = name;
    app.frm->addChild(e);
    e->PreMDI();
    return e;
}

} // namespace

TEST(SkillEditor, OpensThroughMenuAndSwitchesTheLoadEntry)
{
    LibraryApp app;
    app.write("Skills/Sword Craft.ski", kSword);
    TfrmSkill* e = openSkill(app, "Sword Craft");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "SKILL - Sword Craft");
    EXPECT_EQ(e->edtSkillName->text(), "Sword Craft");
    EXPECT_TRUE(e->edtSkillName->isReadOnly());
    EXPECT_EQ(e->edtSkillNumberOfPoints->text(), "3");
    EXPECT_EQ(e->edtSkillClass->text(), "Fighting");
    EXPECT_EQ(e->cmbSkillAbility->Text(), "Strength");
    EXPECT_EQ(e->memSkillDescription->Lines(), QStringList({"Cutting and parrying.", "Second line."}));
    EXPECT_EQ(e->memSkillDescription->textCursor().position(), 0);
    EXPECT_FALSE(e->Changed);
    EXPECT_FALSE(app.frm->cmdLoadSkill->isEnabled());
    // The editor's subwindow opens at the top-left of the workspace.
    EXPECT_EQ(e->subWindow()->pos(), QPoint(0, 0));

    e->btnSkillCancel->click();
    app.settle();
    // Closing the editor turns the load command back on.
    EXPECT_TRUE(app.frm->cmdLoadSkill->isEnabled());
    EXPECT_EQ(app.window<TfrmSkill>(), nullptr);
    EXPECT_TRUE(app.prompts.texts("question").isEmpty());
}

TEST(SkillEditor, OkWithoutChangeClosesWithoutQuestionAndNoKeepsTheFile)
{
    LibraryApp app;
    app.write("Skills/Sword Craft.ski", kSword);
    TfrmSkill* e = openSkill(app, "Sword Craft");
    e->btnSkillOK->click();
    app.settle();
    EXPECT_EQ(app.window<TfrmSkill>(), nullptr);
    EXPECT_TRUE(app.prompts.texts("question").isEmpty());

    // A change undone still counts; No closes without writing.
    e = openSkill(app, "Sword Craft");
    // The class is set back to its old text, yet the question is still asked because any edit
    // counts as a change.
    e->edtSkillClass->setText("Other");
    e->edtSkillClass->setText("Fighting");
    app.prompts.no();
    e->btnSkillOK->click();
    app.settle();
    EXPECT_EQ(app.prompts.texts("question"), QStringList({"The skill has changed. Would you like to save it?"}));
    EXPECT_EQ(app.prompts.titles("question"), QStringList({"WARNING"}));
    EXPECT_EQ(app.window<TfrmSkill>(), nullptr);
    EXPECT_EQ(app.read("Skills/Sword Craft.ski"), kSword);
}

TEST(SkillEditor, ChecksInOrder)
{
    struct Case {
        QString name, points, ability;
        QStringList messages;
    };
    const QString rule = "Skill name must not contain the following characters: \\ / : * ? \" < > | .";
    const QString round = "Skill number of points must be a round number.";
    const QString positive = "Skill number of points must be greater than zero.";
    const QString ability = "Skill ability must be a valid value from the selection.";
    const QString inserted = "Skill name must be inserted.";
    // Each OK shows at most one message, in a fixed order: an empty name, then bad characters,
    // then a points value that is not whole, then one that is not positive, then the ability. For
    // example, "Ri.ding" with "abc" and "Health" reports only the name. An empty ability is
    // accepted, " +7" is saved as typed, and "strength" fails because the ability is matched by
    // case.
    const QList<Case> cases{
        {"Riding", "3", "", {}},
        {"Riding", " +7", "Strength", {}},
        {"Riding", "0", "", {positive}},
        {"Riding", "-2", "", {positive}},
        {"Riding", "", "", {round}},
        {"Riding", "12a", "", {round}},
        {"Riding", "1.5", "Wisdom", {round}},
        {"Riding", "abc", "Health", {round}},
        {"Riding", "2", "strength", {ability}},
        {"Riding", "2", "Health", {ability}},
        {"Ri.ding", "abc", "Health", {rule}},
        {"", "abc", "Health", {inserted}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.name + "|" + c.points + "|" + c.ability).toStdString());
        LibraryApp app;
        // The file is named Case.ski, but its first line gives the name, so a valid save writes
        // Riding.ski.
        app.write("Skills/Case.ski", {c.name, "1", "Class", ""});
        TfrmSkill* e = openSkill(app, "Case");
        ASSERT_NE(e, nullptr);
        e->edtSkillNumberOfPoints->setText(c.points);
        typeInto(e->cmbSkillAbility, c.ability);
        app.prompts.yes();
        e->btnSkillOK->click();
        app.settle();
        EXPECT_EQ(app.prompts.texts("message"), c.messages);
        for (const QString& t : app.prompts.titles("message")) EXPECT_EQ(t, "ERROR");
        if (c.messages.isEmpty()) {
            EXPECT_EQ(app.window<TfrmSkill>(), nullptr);
            // With an empty description, nothing is written after the ability line.
            EXPECT_EQ(app.read("Skills/Riding.ski"), QStringList({"Riding", c.points, "Class", c.ability}));
        } else {
            ASSERT_EQ(app.window<TfrmSkill>(), e);
            EXPECT_TRUE(e->Changed);
            EXPECT_FALSE(app.exists("Skills/Riding.ski"));
        }
    }
}

TEST(SkillEditor, WritesBothLayouts)
{
    {
        LibraryApp app;
        // A file with only a name and points loads with an empty class.
        app.write("Skills/Short.ski", {"Short", "4"});
        TfrmSkill* e = openSkill(app, "Short");
        EXPECT_EQ(e->edtSkillClass->text(), "");
        e->memSkillDescription->setPlainText("Only line.\n");
        app.prompts.yes();
        e->btnSkillOK->click();
        // Empty class and ability lines are written, and the description's trailing newline adds
        // no extra line.
        EXPECT_EQ(app.read("Skills/Short.ski"), QStringList({"Short", "4", "", "", "Only line."}));
    }
    {
        LibraryApp app("GURPS");
        // The GURPS layout holds name, attribute, difficulty and a fourth line, then the
        // description.
        app.write("Skills/Tracking.ski", {"Tracking", "Perception", "Average", "Needs daylight", "Follows", "trails."});
        app.open<TfrmLoadSkill>(app.frm->cmdLoadSkill, [](TfrmLoadSkill* d) {
            // Under GURPS a double-click opens the GURPS editor, and no standard skill editor
            // opens.
            doubleClickItem(d->lstLoadSkill, "Tracking");
        });
        TfrmGURPSSkill* e = app.window<TfrmGURPSSkill>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(app.window<TfrmSkill>(), nullptr);
        EXPECT_EQ(e->windowTitle(), "GURPS SKILL - Tracking");
        EXPECT_EQ(e->cmbGURPSSkillAttribute->Text(), "Perception");
        EXPECT_EQ(e->cmbGURPSSkillDifficulty->Text(), "Average");
        // Any attribute or difficulty text is saved.
        typeInto(e->cmbGURPSSkillAttribute, "Luck");
        typeInto(e->cmbGURPSSkillDifficulty, "Wild");
        e->memGURPSSkillDescription->setPlainText("");
        app.prompts.yes();
        e->btnGURPSSkillOK->click();
        EXPECT_TRUE(app.prompts.texts("message").isEmpty());
        // The fourth line is saved unchanged, and the empty description adds no lines.
        EXPECT_EQ(app.read("Skills/Tracking.ski"), QStringList({"Tracking", "Luck", "Wild", "Needs daylight"}));
    }
}

TEST(SkillEditor, LongParagraphIsSavedAsOneLine)
{
    LibraryApp app;
    // The paragraph is twelve copies of the sentence, trimmed, so it is long enough to wrap in the
    // memo; it is still saved as one line.
    const QString para = QString("A long paragraph that the memo shows wrapped. ").repeated(12).trimmed();
    app.write("Skills/Lore.ski", {"Lore", "2", "", "", para});
    TfrmSkill* e = openSkill(app, "Lore");
    e->edtSkillClass->setText("Knowledge");
    app.prompts.yes();
    e->btnSkillOK->click();
    EXPECT_EQ(app.read("Skills/Lore.ski"), QStringList({"Lore", "2", "Knowledge", "", para}));
}

TEST(SkillEditor, SaveUnderFirstLineNeverReplacesAnotherSkill)
{
    LibraryApp app;
    // The file Old Name.ski holds "New Name" as its name, so saving aims at New Name.ski, which
    // already holds a different skill.
    app.write("Skills/Old Name.ski", {"New Name", "2", "", ""});
    app.write("Skills/New Name.ski", {"New Name", "9", "Kept", ""});
    TfrmSkill* e = openSkill(app, "Old Name");
    EXPECT_EQ(e->windowTitle(), "SKILL - Old Name");
    e->edtSkillClass->setText("Changed");
    app.prompts.yes();
    e->btnSkillOK->click();
    app.settle();
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"A skill named \"New Name\" already exists."}));
    EXPECT_EQ(app.window<TfrmSkill>(), e);
    EXPECT_TRUE(e->Changed);
    EXPECT_EQ(app.read("Skills/New Name.ski"), QStringList({"New Name", "9", "Kept", ""}));
    EXPECT_EQ(app.read("Skills/Old Name.ski"), QStringList({"New Name", "2", "", ""}));

    // Without the other file, the skill is written under its first line and the read file stays.
    QFile::remove(app.pf.file(app.data("Skills/New Name.ski")));
    app.prompts.clear();
    app.prompts.yes();
    e->btnSkillOK->click();
    app.settle();
    EXPECT_EQ(app.read("Skills/New Name.ski"), QStringList({"New Name", "2", "Changed", ""}));
    EXPECT_TRUE(app.exists("Skills/Old Name.ski"));
}

TEST(SkillEditor, FailedWriteIsReportedAndKeepsTheWindow)
{
    LibraryApp app;
    app.write("Skills/Stuck.ski", {"Blocked", "2", "", ""});
    // Writing fails because a folder stands at the target path, and the error message must name
    // the file.
    app.pf.mkdir(app.data("Skills/Blocked.ski"));  // a folder where the file should go
    TfrmSkill* e = openSkill(app, "Stuck");
    e->edtSkillClass->setText("x");
    app.prompts.yes();
    e->btnSkillOK->click();
    app.settle();
    ASSERT_EQ(app.prompts.texts("message").size(), 1);
    EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
    EXPECT_TRUE(app.prompts.texts("message").first().contains("Blocked.ski"));
    EXPECT_EQ(app.window<TfrmSkill>(), e);
    EXPECT_TRUE(e->Changed);
    EXPECT_TRUE(app.exists("Skills/Stuck.ski"));
}

TEST(SkillEditor, TwoEditorsKeepTheirOwnChangeFlags)
{
    LibraryApp app;
    app.write("Skills/Sword Craft.ski", kSword);
    app.write("Skills/Riding.ski", {"Riding", "2", "", ""});
    TfrmSkill* first = openSkill(app, "Sword Craft");
    first->edtSkillClass->setText("Edited");
    EXPECT_TRUE(first->Changed);

    // A second editor of the kind, as a record sheet opens it.
    TfrmSkill* second = openDirect(app, "Riding");
    EXPECT_NE(second->objectName(), first->objectName());
    EXPECT_TRUE(second->objectName().startsWith("frmSkill"));
    EXPECT_TRUE(first->Changed);
    EXPECT_FALSE(second->Changed);

    // OK on the unchanged one closes it without a question and turns the entry on.
    second->btnSkillOK->click();
    app.settle();
    EXPECT_TRUE(app.prompts.texts("question").isEmpty());
    // The load command is expected to be on even though the first editor is still open.
    EXPECT_TRUE(app.frm->cmdLoadSkill->isEnabled());
    EXPECT_TRUE(first->Changed);
    app.prompts.yes();
    first->btnSkillOK->click();
    // Index 2 is the class line.
    EXPECT_EQ(app.read("Skills/Sword Craft.ski").at(2), "Edited");
}

TEST(SkillLoadDialog, HighlightsFirstButOkWaitsForAClick)
{
    LibraryApp app;
    // Only .ski files are listed, sorted without regard to case, so "archery" comes before
    // "Riding".
    app.write("Skills/Riding.ski", {"Riding"});
    app.write("Skills/archery.ski", {"archery"});
    app.write("Skills/Notes.txt", {"not a skill"});
    auto* d = app.frm->dialog<TfrmLoadSkill>();
    // A name left from an earlier choice stays in SelectedName while the first row is only
    // highlighted.
    d->SelectedName = "Earlier";
    app.prompts.onModal<TfrmLoadSkill>([](TfrmLoadSkill* dlg) {
        EXPECT_EQ(dlg->windowTitle(), "LOAD SKILL");
        EXPECT_EQ(dlg->lstLoadSkill->Items(), QStringList({"archery", "Riding"}));
        EXPECT_EQ(dlg->lstLoadSkill->ItemIndex(), 0);
        EXPECT_FALSE(dlg->btnLoadSkillOK->isEnabled());
        EXPECT_EQ(dlg->SelectedName, "Earlier");
        dlg->btnLoadSkillCancel->click();
    });
    app.frm->cmdLoadSkill->trigger();
    EXPECT_TRUE(d->Cancelled);
    EXPECT_TRUE(app.frm->childForms().isEmpty());

    // The next showing clears Cancelled and OK again.
    app.prompts.onModal<TfrmLoadSkill>([](TfrmLoadSkill* dlg) {
        EXPECT_FALSE(dlg->Cancelled);
        EXPECT_FALSE(dlg->btnLoadSkillOK->isEnabled());
        clickItem(dlg->lstLoadSkill, "Riding");
        EXPECT_TRUE(dlg->btnLoadSkillOK->isEnabled());
        dlg->btnLoadSkillOK->click();
    });
    app.frm->cmdLoadSkill->trigger();
    ASSERT_NE(app.window<TfrmSkill>(), nullptr);
    EXPECT_EQ(app.window<TfrmSkill>()->SkillName, "Riding");
}

TEST(SkillLoadDialog, SelectingWithTheKeysChoosesLikeAClick)
{
    LibraryApp app;
    app.write("Skills/Archery.ski", {"Archery"});
    app.write("Skills/Riding.ski", {"Riding"});
    app.prompts.onModal<TfrmLoadSkill>([](TfrmLoadSkill* dlg) {
        EXPECT_FALSE(dlg->btnLoadSkillOK->isEnabled());
        QTest::keyClick(dlg->lstLoadSkill, Qt::Key_Down);
        // Down from the highlighted Archery row selects Riding and enables OK.
        EXPECT_EQ(dlg->SelectedName, "Riding");
        EXPECT_TRUE(dlg->btnLoadSkillOK->isEnabled());
        dlg->btnLoadSkillOK->click();
    });
    app.frm->cmdLoadSkill->trigger();
    ASSERT_NE(app.window<TfrmSkill>(), nullptr);
    EXPECT_EQ(app.window<TfrmSkill>()->edtSkillName->text(), "Riding");
}

TEST(SkillEditor, MissingFileIsReported)
{
    LibraryApp app;
    TfrmSkill* e = openDirect(app, "Gone");
    EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
    EXPECT_TRUE(app.prompts.last().contains("Gone.ski"));
    // After the error the name field stays empty and the editor is not marked changed.
    EXPECT_EQ(e->edtSkillName->text(), "");
    EXPECT_FALSE(e->Changed);
}

TEST(SkillEditor, NumbersPastTheWholeNumberRangeAreNoRoundNumbers)
{
    // Typed texts at the ends of the 32-bit range and past 2^63 and 2^64:
    // none wraps into a small number that would pass.
    const QString round = "Skill number of points must be a round number.";
    struct Case { const char* typed; QStringList messages; };
    // 2147483647 is the largest 32-bit value and passes; one past it in either direction fails.
    // "$7FFFFFFF" is the same value in hex and passes. "$100000004" is 2^32 + 4, and
    // "18446744073709551620" and "0x10000000000000004" are 2^64 + 4; each would cut down to 4 and
    // pass, so each must be rejected.
    const Case cases[] = {
        {"2147483647", {}},
        {"2147483648", {round}},
        {"-2147483649", {round}},
        {"9223372036854775808", {round}},
        {"18446744073709551616", {round}},
        {"18446744073709551620", {round}},
        {"$7FFFFFFF", {}},
        {"$100000004", {round}},
        {"$40000000000000000", {round}},
        {"0x10000000000000004", {round}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        LibraryApp app;
        app.write("Skills/Riding.ski", {"Riding", "1", "Class", ""});
        TfrmSkill* e = openSkill(app, "Riding");
        ASSERT_NE(e, nullptr);
        // Selecting all first makes the typed text replace the old value instead of adding to it.
        e->edtSkillNumberOfPoints->selectAll();
        QTest::keyClicks(e->edtSkillNumberOfPoints, QString::fromLatin1(c.typed));
        app.prompts.yes();
        e->btnSkillOK->click();
        app.settle();
        EXPECT_EQ(app.prompts.texts("message"), c.messages);
        // A rejected number leaves the file's points line at its original "1".
        const QString saved = c.messages.isEmpty() ? QString::fromLatin1(c.typed) : QStringLiteral("1");
        EXPECT_EQ(app.read("Skills/Riding.ski").value(1), saved);
    }
}
