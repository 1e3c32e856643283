/*
 * Drives the spell editor and the spell load dialog through their widgets against a temporary data
 * folder, then checks the files left on disk and the prompts shown. Each test builds a SpellApp,
 * which makes the Druid class folders and one Fire spell at level 03, and opens that spell through
 * openSpell the way a user would. Saving goes through save, which queues a yes for the save
 * question, clicks OK and lets closed windows go. After that, app.window tells whether the editor
 * stayed open. Prompts are scripted and recorded by app.prompts, so the expected messages and
 * questions are compared as lists of texts.
 */
#include "EditorPatternHarness.h"
#include "library/Form_LoadSpell.h"
#include "library/Form_Spell.h"
#include "library/SpellFile.h"
#include "shell/Form_SpellSearchResults.h"

#include <QDir>
#include <QTest>

namespace {

// Lines follow SpellFile's field order: class, school, level, name, magic words, casting time,
// range, area of effect, duration, then one line per description paragraph. Tests compare a whole
// file against the same call with one argument changed.
QStringList spell(const QString& cls, const QString& school, const QString& level, const QString& name,
                  const QString& words = "ka ro", const QStringList& description = {"Burns."})
{
    return QStringList{cls, school, level, name, words, "1 round", "30 m", "one creature", "instant"} + description;
}

// A class folder with its eleven level folders.
void makeClass(LibraryApp& app, const QString& cls)
{
    // Folder names come from SpellFile::LevelFolders, the same list the new-class test checks
    // after a save, so these tests need no list of their own.
    for (const QString& l : SpellFile::LevelFolders()) app.pf.mkdir(app.data("Spells/" + cls + "/" + l));
}

// Runs the load dialog from the main window's command: it picks class, level and entry, then
// confirms. It returns the spell editor that opens, or null when none does, which is why callers
// assert on it.
TfrmSpell* openSpell(LibraryApp& app, const QString& cls, const QString& level, const QString& entry)
{
    app.open<TfrmLoadSpell>(app.frm->cmdLoadSpell, [=](TfrmLoadSpell* d) {
        pick(d->cmbLoadSpellClass, cls);
        // The dialog starts on level "01", as ClassAndLevelChoice checks, so that level needs no
        // pick.
        if (level != "01") pick(d->cmbLoadSpellLevel, level);
        clickItem(d->lstLoadSpellSpells, entry);
        d->btnLoadSpellOK->click();
    });
    return app.window<TfrmSpell>();
}

void save(LibraryApp& app, TfrmSpell* e)
{
    // The answer is queued before the click because the save question comes up during the click.
    // settle afterwards removes a closed editor, so app.window<TfrmSpell>() reads null only when
    // the save went through.
    app.prompts.yes();
    e->btnSpellOK->click();
    app.settle();
}

// Every test starts from a fresh copy of this folder layout: all Druid level folders plus "Fire -
// Ember Touch" at level 03.
struct SpellApp : LibraryApp {
    SpellApp()
    {
        makeClass(*this, "Druid");
        write("Spells/Druid/03/Fire - Ember Touch.spe", spell("Druid", "Fire", "03", "Ember Touch"));
    }
};

} // namespace

TEST(SpellEditor, OpensAndRewritesTheSameFile)
{
    SpellApp app;
    TfrmSpell* e = openSpell(app, "Druid", "03", "Fire - Ember Touch");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "SPELL - Ember Touch");
    EXPECT_EQ(e->cmbSpellClass->Text(), "Druid");
    EXPECT_EQ(e->edtSpellSchool->text(), "Fire");
    EXPECT_EQ(e->cmbSpellLevel->Text(), "03");
    // The name cannot be edited, so a save can only move the file through class, level or school.
    EXPECT_TRUE(e->edtSpellName->isReadOnly());
    EXPECT_EQ(e->LoadedClass, "Druid");
    EXPECT_FALSE(e->Changed);
    // The load command stays off while an editor is open and comes back once the save closes it.
    EXPECT_FALSE(app.frm->cmdLoadSpell->isEnabled());
    e->memSpellDescription->setPlainText("Burns brightly.");
    save(app, e);
    EXPECT_EQ(app.read("Spells/Druid/03/Fire - Ember Touch.spe"),
              spell("Druid", "Fire", "03", "Ember Touch", "ka ro", {"Burns brightly."}));
    EXPECT_TRUE(app.frm->cmdLoadSpell->isEnabled());
}

TEST(SpellEditor, ChecksInOrder)
{
    struct Case {
        QString cls, school, level;
        QStringList messages;
    };
    // The list includes the full stop and the hyphen, so "Dru-id", ".." and "0.5" fail this check
    // rather than the empty or listed-value checks.
    const QString tail = " must not contain the following characters: \\ / : * ? \" < > | . -";
    // Messages come in class, school, level order. With class and school both empty, the bad level
    // "0:3" gets no message of its own. "5" and "11" are refused as unlisted, while "Immortal" is
    // accepted as a level.
    const QList<Case> cases{
        {"Druid", "Fire", "03", {}},
        {"", "", "0:3", {"Spell class must be inserted.", "Spell school must be inserted."}},
        {"", "Fire", "", {"Spell class must be inserted.", "Spell level must be inserted."}},
        {"Dru-id", "", "03", {"Spell class" + tail, "Spell school must be inserted."}},
        {"Druid", "Fire-Water", "03", {"Spell school" + tail}},
        {"Druid", "Fire", "5", {"Spell level must be one of the listed values."}},
        {"Druid", "Fire", "11", {"Spell level must be one of the listed values."}},
        {"Druid", "Fire", "0.5", {"Spell level" + tail}},
        {"Druid", "Fire", "Immortal", {}},
        {"..", "Fire", "03", {"Spell class" + tail}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.cls + "|" + c.school + "|" + c.level).toStdString());
        // A fresh app per case keeps one case's save from changing the next case's files.
        SpellApp app;
        TfrmSpell* e = openSpell(app, "Druid", "03", "Fire - Ember Touch");
        ASSERT_NE(e, nullptr);
        typeInto(e->cmbSpellClass, c.cls);
        e->edtSpellSchool->setText(c.school);
        typeInto(e->cmbSpellLevel, c.level);
        save(app, e);
        EXPECT_EQ(app.prompts.texts("message"), c.messages);
        // The editor closes exactly when no message was shown.
        EXPECT_EQ(app.window<TfrmSpell>() == nullptr, c.messages.isEmpty());
        if (!c.messages.isEmpty()) {
            // A refused save leaves the opened file where it was.
            EXPECT_TRUE(app.exists("Spells/Druid/03/Fire - Ember Touch.spe"));
        }
    }
}

TEST(SpellEditor, LevelChangeMovesTheFile)
{
    SpellApp app;
    TfrmSpell* e = openSpell(app, "Druid", "03", "Fire - Ember Touch");
    pick(e->cmbSpellLevel, "05");
    save(app, e);
    EXPECT_FALSE(app.exists("Spells/Druid/03/Fire - Ember Touch.spe"));
    EXPECT_EQ(app.read("Spells/Druid/05/Fire - Ember Touch.spe"), spell("Druid", "Fire", "05", "Ember Touch"));
    // The class did not change, so no question about deleting a class follows the save question.
    EXPECT_TRUE(app.prompts.texts("question").size() == 1);  // only the save question
}

TEST(SpellEditor, NewClassGetsElevenLevelsAndTheEmptyClassMayGo)
{
    for (bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        SpellApp app;
        TfrmSpell* e = openSpell(app, "Druid", "03", "Fire - Ember Touch");
        typeInto(e->cmbSpellClass, "Shaman");
        app.prompts.yes();
        // The first answer confirms the save. The second answers the question about deleting the
        // now empty Druid class, tried both ways by the loop.
        app.prompts.answers << (answer ? plat::MsgResult::Yes : plat::MsgResult::No);
        e->btnSpellOK->click();
        app.settle();
        EXPECT_EQ(app.read("Spells/Shaman/03/Fire - Ember Touch.spe"), spell("Shaman", "Fire", "03", "Ember Touch"));
        for (const QString& l : SpellFile::LevelFolders()) EXPECT_TRUE(app.exists("Spells/Shaman/" + l));
        // value(1) is the second question asked, the one after the save question.
        EXPECT_EQ(app.prompts.texts("question").value(1),
                  "There are no other spells for the \"Druid\" spell class. Would you like to delete the spell class?");
        EXPECT_EQ(app.exists("Spells/Druid"), !answer);
    }
}

// Druid still holds Stone Skin at level 07, so only the save question is asked and that spell
// stays.
TEST(SpellEditor, ClassKeepingOtherSpellsIsNotOffered)
{
    SpellApp app;
    app.write("Spells/Druid/07/Earth - Stone Skin.spe", spell("Druid", "Earth", "07", "Stone Skin"));
    TfrmSpell* e = openSpell(app, "Druid", "03", "Fire - Ember Touch");
    typeInto(e->cmbSpellClass, "Shaman");
    save(app, e);
    EXPECT_EQ(app.prompts.texts("question").size(), 1);
    EXPECT_TRUE(app.exists("Spells/Druid/07/Earth - Stone Skin.spe"));
}

// The school is part of the file name, so a new school writes "Flame - Ember Touch.spe" while the
// Fire file stays, and the load list then shows both.
TEST(SpellEditor, SchoolChangeAloneKeepsBothFiles)
{
    SpellApp app;
    TfrmSpell* e = openSpell(app, "Druid", "03", "Fire - Ember Touch");
    e->edtSpellSchool->setText("Flame");
    save(app, e);
    EXPECT_TRUE(app.exists("Spells/Druid/03/Fire - Ember Touch.spe"));
    EXPECT_TRUE(app.exists("Spells/Druid/03/Flame - Ember Touch.spe"));
    app.open<TfrmLoadSpell>(app.frm->cmdLoadSpell, [](TfrmLoadSpell* d) {
        pick(d->cmbLoadSpellClass, "Druid");
        pick(d->cmbLoadSpellLevel, "03");
        EXPECT_EQ(d->lstLoadSpellSpells->Items(), QStringList({"Fire - Ember Touch", "Flame - Ember Touch"}));
        d->btnLoadSpellCancel->click();
    });
}

TEST(SpellEditor, CaseOnlyChangeRenamesInPlace)
{
    SpellApp app;
    TfrmSpell* e = openSpell(app, "Druid", "03", "Fire - Ember Touch");
    e->edtSpellSchool->setText("FIRE");
    save(app, e);
    EXPECT_TRUE(app.prompts.texts("message").isEmpty());
    // The folder listing gives the stored spelling of the name, which an exists check on a
    // case-insensitive file system could not tell apart.
    const QStringList files = QDir(app.pf.file(app.data("Spells/Druid/03"))).entryList(QDir::Files);
    EXPECT_EQ(files, QStringList({"FIRE - Ember Touch.spe"}));
    // Index 1 of a spell file is the school line.
    EXPECT_EQ(app.read("Spells/Druid/03/FIRE - Ember Touch.spe").at(1), "FIRE");
}

// A spell already at the target level blocks the move. The editor stays open and neither file
// changes.
TEST(SpellEditor, MoveNeverReplacesAnotherSpell)
{
    SpellApp app;
    app.write("Spells/Druid/05/Fire - Ember Touch.spe", spell("Druid", "Fire", "05", "Ember Touch", "other"));
    TfrmSpell* e = openSpell(app, "Druid", "03", "Fire - Ember Touch");
    pick(e->cmbSpellLevel, "05");
    save(app, e);
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"A spell named \"Ember Touch\" already exists."}));
    EXPECT_EQ(app.window<TfrmSpell>(), e);
    EXPECT_TRUE(app.exists("Spells/Druid/03/Fire - Ember Touch.spe"));
    // Index 4 is the magic words line, still "other" from the blocking spell.
    EXPECT_EQ(app.read("Spells/Druid/05/Fire - Ember Touch.spe").at(4), "other");
}

TEST(SpellEditor, FailedMoveKeepsTheOldFile)
{
    SpellApp app;
    app.pf.mkdir(app.data("Spells/Druid/05/Fire - Ember Touch.spe"));  // a folder blocks the write
    TfrmSpell* e = openSpell(app, "Druid", "03", "Fire - Ember Touch");
    pick(e->cmbSpellLevel, "05");
    save(app, e);
    // A write that fails is reported under the title "ERROR" with the file name in the text.
    ASSERT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
    EXPECT_TRUE(app.prompts.texts("message").first().contains("Ember Touch.spe"));
    EXPECT_EQ(app.window<TfrmSpell>(), e);
    // The editor keeps its unsaved state, so the user can try again.
    EXPECT_TRUE(e->Changed);
    EXPECT_EQ(app.read("Spells/Druid/03/Fire - Ember Touch.spe"), spell("Druid", "Fire", "03", "Ember Touch"));
}

TEST(SpellEditor, MoveDeletesTheFileItWasOpenedOn)
{
    SpellApp app;
    // Line 1 names another class than the folder the file lies in.
    app.write("Spells/Druid/03/Fire - Ember Touch.spe", spell("Elsewhere", "Fire", "03", "Ember Touch"));
    makeClass(app, "Elsewhere");
    app.write("Spells/Elsewhere/03/Fire - Ember Touch.spe", spell("Elsewhere", "Fire", "03", "Ember Touch", "decoy"));
    // The file's first line says "Elsewhere", but the editor was opened on the Druid folder's
    // file. The save rewrites that file and leaves the same-named "Elsewhere" spell, the decoy, as
    // it was.
    TfrmSpell* e = openSpell(app, "Druid", "03", "Fire - Ember Touch");
    typeInto(e->cmbSpellClass, "Druid");
    // Yes answers the save question. No answers any further question, so nothing gets deleted.
    app.prompts.yes().no();
    e->btnSpellOK->click();
    app.settle();
    EXPECT_TRUE(app.prompts.texts("message").isEmpty());
    EXPECT_EQ(app.read("Spells/Elsewhere/03/Fire - Ember Touch.spe").at(4), "decoy");
    EXPECT_EQ(app.read("Spells/Druid/03/Fire - Ember Touch.spe").at(0), "Druid");
}

TEST(SpellEditor, MissingLevelFolderIsCreatedOnSave)
{
    SpellApp app;
    // Level 08 is removed before opening, so the save has to create it.
    QDir(app.pf.file(app.data("Spells/Druid/08"))).removeRecursively();
    TfrmSpell* e = openSpell(app, "Druid", "03", "Fire - Ember Touch");
    pick(e->cmbSpellLevel, "08");
    save(app, e);
    EXPECT_TRUE(app.prompts.texts("message").isEmpty());
    EXPECT_TRUE(app.exists("Spells/Druid/08/Fire - Ember Touch.spe"));
    EXPECT_FALSE(app.exists("Spells/Druid/03/Fire - Ember Touch.spe"));
}

TEST(SpellEditor, MagicWordsCheck)
{
    SpellApp app;
    // The matches are Stone Skin (same words, level 07) and Sky Call (level folder Immortal).
    // Breeze is left out because its words differ only in case, and Glimpse because it belongs to
    // another class.
    app.write("Spells/Druid/07/Earth - Stone Skin.spe", spell("Druid", "Earth", "07", "Stone Skin", "ka ro"));
    app.write("Spells/Druid/Immortal/Air - Sky Call.spe", spell("Druid", "Air", "9", "Sky Call", "ka ro"));
    app.write("Spells/Druid/02/Air - Breeze.spe", spell("Druid", "Air", "02", "Breeze", "KA RO"));
    makeClass(app, "Seer");
    app.write("Spells/Seer/01/Mind - Glimpse.spe", spell("Seer", "Mind", "01", "Glimpse", "ka ro"));
    TfrmSpell* e = openSpell(app, "Druid", "03", "Fire - Ember Touch");

    QStringList listed;
    TfrmSpellSearchResults* shown = nullptr;
    auto capture = [&listed, &shown](TfrmSpellSearchResults* d) {
        listed = d->lstSpellSearchResults->Items();
        shown = d;
        d->btnSpellSearchResultsOK->click();
    };
    app.prompts.onModal<TfrmSpellSearchResults>(capture);
    e->btnSpellCheckMagicWords->click();
    // The result shows "Level: 9", the level line inside the Sky Call file, not its folder name
    // "Immortal".
    EXPECT_EQ(listed, QStringList({"Druid \\ Level: 07 \\ Earth - Stone Skin", "Druid \\ Level: 9 \\ Air - Sky Call"}));
    // The finds go into the main window's own results dialog, the one its
    // spell search shows.
    EXPECT_EQ(shown, app.frm->dialog<TfrmSpellSearchResults>());
    // Running the check does not count as an edit.
    EXPECT_FALSE(e->Changed);

    // After an unsaved level change the spell's own file is a match too.
    pick(e->cmbSpellLevel, "04");
    app.prompts.onModal<TfrmSpellSearchResults>(capture);
    e->btnSpellCheckMagicWords->click();
    // With the level now reading 04, the file still at 03 no longer counts as the spell's own, so
    // it comes first in the list.
    EXPECT_EQ(listed.first(), "Druid \\ Level: 03 \\ Fire - Ember Touch");

    // Words found nowhere give a message titled "MAGIC WORDS" instead of the results dialog.
    e->edtSpellMagicWords->setText("nothing like it");
    e->btnSpellCheckMagicWords->click();
    EXPECT_EQ(app.prompts.titles("message"), QStringList({"MAGIC WORDS"}));
    EXPECT_EQ(app.prompts.last(),
              "Magic words \"'nothing like it\" have not been found in any other spell of this class.");
}

// The check lists its finds in the order of their names, the extension
// removed: "Ember - Kindle" before "Ember - Kindle Twice", although the file
// "Ember - Kindle Twice.spe" comes before "Ember - Kindle.spe".
TEST(SpellEditor, MagicWordsCheckListsInNameOrder)
{
    SpellApp app;
    app.write("Spells/Druid/05/Ember - Kindle Twice.spe", spell("Druid", "Ember", "05", "Kindle Twice", "ka ro"));
    app.write("Spells/Druid/05/Ember - Kindle.spe", spell("Druid", "Ember", "05", "Kindle", "ka ro"));
    // The lower-case school tests how case affects the order. Compared without case, "ember -
    // kindle" < "ember - kindle low" < "ember - kindle twice", which is the expected list.
    app.write("Spells/Druid/05/ember - Kindle Low.spe", spell("Druid", "ember", "05", "Kindle Low", "ka ro"));
    TfrmSpell* e = openSpell(app, "Druid", "03", "Fire - Ember Touch");
    ASSERT_NE(e, nullptr);
    QStringList listed;
    app.prompts.onModal<TfrmSpellSearchResults>([&listed](TfrmSpellSearchResults* d) {
        listed = d->lstSpellSearchResults->Items();
        QTest::mouseClick(d->btnSpellSearchResultsOK, Qt::LeftButton);
    });
    // A real mouse click sends the press through Qt's event handling instead of calling click().
    QTest::mouseClick(e->btnSpellCheckMagicWords, Qt::LeftButton);
    EXPECT_EQ(listed, QStringList({"Druid \\ Level: 05 \\ Ember - Kindle", "Druid \\ Level: 05 \\ ember - Kindle Low",
                                   "Druid \\ Level: 05 \\ Ember - Kindle Twice"}));
    EXPECT_EQ(app.prompts.unanswered, 0);
}

TEST(SpellLoadDialog, ClassAndLevelChoice)
{
    SpellApp app;
    app.write("Spells/Druid/01/Water - Mist.spe", spell("Druid", "Water", "01", "Mist"));
    app.write("Spells/Druid/01/Air-Gust.spe", spell("Druid", "Air", "01", "Gust"));
    // A 120-character name tests that entries and SelectedName keep the full name.
    const QString longName = QString("L").repeated(120);
    app.write("Spells/Druid/01/Water - " + longName + ".spe", spell("Druid", "Water", "01", longName));
    QDir(app.pf.file(app.data("Spells/Druid/09"))).removeRecursively();
    // The folder and rule system are set on the main window's own dialog before the command shows
    // it.
    auto* d = app.frm->dialog<TfrmLoadSpell>();
    d->AppFolder = app.frm->Game.AppFolder;
    d->RuleSystem = "Tavorin";
    app.prompts.onModal<TfrmLoadSpell>([&](TfrmLoadSpell* dlg) {
        // The dialog opens with no class chosen: level "01", an empty list and OK turned off.
        EXPECT_EQ(dlg->cmbLoadSpellClass->Items(), QStringList({"Druid"}));
        EXPECT_EQ(dlg->cmbLoadSpellLevel->Text(), "01");
        EXPECT_EQ(dlg->lstLoadSpellSpells->count(), 0);
        EXPECT_FALSE(dlg->btnLoadSpellOK->isEnabled());
        pick(dlg->cmbLoadSpellClass, "Druid");
        // Picking a class fills the list in name order and puts the current item on the first
        // entry.
        EXPECT_EQ(dlg->lstLoadSpellSpells->Items(), QStringList({"Air-Gust", "Water - " + longName, "Water - Mist"}));
        EXPECT_EQ(dlg->lstLoadSpellSpells->ItemIndex(), 0);
        clickItem(dlg->lstLoadSpellSpells, "Water - Mist");
        EXPECT_EQ(dlg->SelectedSchool, "Water");
        EXPECT_EQ(dlg->SelectedName, "Mist");
        clickItem(dlg->lstLoadSpellSpells, "Water - " + longName);
        EXPECT_EQ(dlg->SelectedName, longName);  // the file has the long name
        clickItem(dlg->lstLoadSpellSpells, "Air-Gust");
        // An entry without " - " gives an empty school and the whole entry as the name.
        EXPECT_EQ(dlg->SelectedSchool, "");
        EXPECT_EQ(dlg->SelectedName, "Air-Gust");
        // A level whose folder is missing empties the list and leaves OK on.
        pick(dlg->cmbLoadSpellLevel, "09");
        EXPECT_EQ(dlg->lstLoadSpellSpells->count(), 0);
        EXPECT_TRUE(dlg->btnLoadSpellOK->isEnabled());
        pick(dlg->cmbLoadSpellLevel, "03");
        // Level 03 lists Ember Touch but nothing is selected, so OK goes off again.
        EXPECT_FALSE(dlg->btnLoadSpellOK->isEnabled());
        pick(dlg->cmbLoadSpellLevel, "01");
        doubleClickItem(dlg->lstLoadSpellSpells, "Air-Gust");
    });
    app.frm->cmdLoadSpell->trigger();
    // A file without " - " opens with an empty school.
    TfrmSpell* e = app.window<TfrmSpell>();
    ASSERT_NE(e, nullptr);
    // The editor's fields come from the file's own lines, so "Air" and "Gust" show even though the
    // entry name has no " - ".
    EXPECT_EQ(e->edtSpellSchool->text(), "Air");
    EXPECT_EQ(e->edtSpellName->text(), "Gust");
    EXPECT_TRUE(app.prompts.texts("error").isEmpty());
}

TEST(SpellEditor, MagicWordsCheckSearchesEveryExistingClassFolder)
{
    // Class folders whose names the editors' name rule would refuse (a full
    // stop, a hyphen) are searched all the same.
    for (const QString cls : {"Sea.Folk", "Fire-Water"}) {
        SCOPED_TRACE(cls.toStdString());
        SpellApp app;
        makeClass(app, cls);
        app.write("Spells/" + cls + "/01/Water - Tide.spe", spell(cls, "Water", "01", "Tide", "su la"));
        app.write("Spells/" + cls + "/02/Water - Wave.spe", spell(cls, "Water", "02", "Wave", "su la"));
        // The spell opened from level 01 is excluded from its own check.
        TfrmSpell* e = openSpell(app, cls, "01", "Water - Tide");
        ASSERT_NE(e, nullptr);
        QStringList listed;
        app.prompts.onModal<TfrmSpellSearchResults>([&listed](TfrmSpellSearchResults* d) {
            listed = d->lstSpellSearchResults->Items();
            d->btnSpellSearchResultsOK->click();
        });
        e->btnSpellCheckMagicWords->click();
        // Only Wave at level 02 matches. The spell's own file, Tide, is left out.
        EXPECT_EQ(listed, QStringList{cls + " \\ Level: 02 \\ Water - Wave"});
        EXPECT_TRUE(app.prompts.texts("message").isEmpty());
    }
}

TEST(SpellLoadDialog, KeysChooseTheSpell)
{
    SpellApp app;
    app.write("Spells/Druid/01/Water - Mist.spe", spell("Druid", "Water", "01", "Mist"));
    app.write("Spells/Druid/01/Air - Gust.spe", spell("Druid", "Air", "01", "Gust"));
    app.open<TfrmLoadSpell>(app.frm->cmdLoadSpell, [](TfrmLoadSpell* d) {
        d->cmbLoadSpellClass->setFocus();
        QTest::keyClicks(d->cmbLoadSpellClass, "Druid");
        ASSERT_EQ(d->lstLoadSpellSpells->Items(), QStringList({"Air - Gust", "Water - Mist"}));
        EXPECT_FALSE(d->btnLoadSpellOK->isEnabled());
        // Typing the class leaves the current item on the first entry with OK off, as
        // ClassAndLevelChoice shows. One Down key therefore selects the second entry, "Water -
        // Mist", and turns OK on.
        QTest::keyClick(d->lstLoadSpellSpells, Qt::Key_Down);
        EXPECT_EQ(d->SelectedName, "Mist");
        EXPECT_TRUE(d->btnLoadSpellOK->isEnabled());
        d->btnLoadSpellOK->click();
    });
    ASSERT_NE(app.window<TfrmSpell>(), nullptr);
    EXPECT_EQ(app.window<TfrmSpell>()->edtSpellName->text(), "Mist");
}
