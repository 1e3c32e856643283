#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"
#include "shell/Form_SpellSearchResults.h"
#include "library/SpellSearch.h"
#include "support/Fixture.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kSpells = "Data/Tavorin/Spells/";

// A spell file: class, school, level, name, magic words and the rest.
void spell(const ProgramFolder& pf, const QString& cls, const QString& folder, const QString& level,
           const QString& school, const QString& name, const QString& words)
{
    pf.write(kSpells + cls + "/" + folder + "/" + school + " - " + name + ".spe",
             {cls, school, level, name, words, "1 round", "Touch", "One creature", "1 turn", "Text."});
}

// Two classes; Wizard lacks its "05" folder.
void layOut(const ProgramFolder& pf)
{
    for (const char* level : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "Immortal"}) {
        pf.mkdir(kSpells + "Cleric/" + level);
        if (QString(level) != "05") pf.mkdir(kSpells + "Wizard/" + level);
    }
    spell(pf, "Wizard", "03", "03", "Frost", "Rime Lance", "Kel vashti");
    spell(pf, "Wizard", "07", "07", "Storm", "Sky Hammer", "Oru dan");
    spell(pf, "Wizard", "01", "01", "Storm", "Spark", "Kel vashti");
    spell(pf, "Wizard", "Immortal", "11", "Void", "Unmaking", "Nul");
    spell(pf, "Cleric", "02", "02", "Light", "Dawn Ward", "Kel vashti");
    // A short file: no magic words line.
    pf.write(kSpells + "Cleric/04/Light - Stub.spe", {"Cleric", "Light", "04"});
}

} // namespace

TEST(SpellSearch, FindsExactMagicWordsInClassAndLevelOrder)
{
    ProgramFolder pf;
    layOut(pf);
    const QString data = pf.root() + "Data/Tavorin/";
    struct Case { const char* words; QStringList entries; };
    const Case cases[] = {
        {"Kel vashti",
         {"Cleric \\ Level: 02 \\ Light - Dawn Ward", "Wizard \\ Level: 01 \\ Storm - Spark",
          "Wizard \\ Level: 03 \\ Frost - Rime Lance"}},
        // Found beyond the missing "05" folder of Wizard.
        {"Oru dan", {"Wizard \\ Level: 07 \\ Storm - Sky Hammer"}},
        // The Immortal folder shows its word whatever the level line holds.
        {"Nul", {"Wizard \\ Level: Immortal \\ Void - Unmaking"}},
        // An empty text finds the spells whose magic words are empty.
        {"", {"Cleric \\ Level: 04 \\ Light - Stub"}},
        {"kel vashti", {}},
        {" Kel vashti", {}},
        {"Kel vashti ", {}},
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const spellsearch::Match& m : spellsearch::findAll(data, c.words)) got << spellsearch::searchEntry(m);
        EXPECT_EQ(got, c.entries) << c.words;
    }
    // The editor's check lists the level line, also for the Immortal folder.
    const QList<spellsearch::Match> own = spellsearch::findInClass(data, "Wizard", "Nul");
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(spellsearch::classCheckEntry(own[0]), "Wizard \\ Level: 11 \\ Void - Unmaking");
    // A skip rule leaves out the spell being edited.
    EXPECT_TRUE(spellsearch::findInClass(data, "Wizard", "Nul", [](const spellsearch::Match& m) {
                    return m.FileName == "Void - Unmaking.spe";
                }).isEmpty());
}

TEST(SpellSearch, ToolbarSearchShowsResultsOrSaysNotFound)
{
    ProgramFolder pf;
    layOut(pf);
    pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
    plat::ScriptedPrompts prompts;
    TfrmOrvane frm(pf.root());
    frm.FormShow();
    ASSERT_TRUE(frm.btnSearchSpell->isEnabled());

    QStringList listed;
    QString label;
    prompts.onModal<TfrmSpellSearchResults>([&](TfrmSpellSearchResults* d) {
        listed = d->lstSpellSearchResults->Items();
        label = d->lblSpellSearchResults->text();
        d->btnSpellSearchResultsOK->click();
    });
    frm.edtSearchSpell->setText("Kel vashti");
    frm.btnSearchSpell->click();
    EXPECT_EQ(prompts.titles("modal"), QStringList({"SPELL SEARCH RESULTS"}));
    EXPECT_EQ(listed, QStringList({"Cleric \\ Level: 02 \\ Light - Dawn Ward", "Wizard \\ Level: 01 \\ Storm - Spark",
                                   "Wizard \\ Level: 03 \\ Frost - Rime Lance"}));
    EXPECT_EQ(label, "Within the same spell class, the following spells were found with the same spell words:");
    EXPECT_EQ(prompts.unanswered, 0);

    // Nothing found: the message, no dialog; the list is emptied for the next run.
    prompts.clear();
    frm.edtSearchSpell->setText("Zar");
    frm.btnSearchSpell->click();
    EXPECT_EQ(prompts.texts(), QStringList({"Magic words \"'Zar\" have not been found in any spell."}));
    EXPECT_EQ(prompts.titles(), QStringList({"MAGIC WORDS"}));
    EXPECT_EQ(frm.dialog<TfrmSpellSearchResults>()->lstSpellSearchResults->count(), 0);
}

TEST(SpellSearch, NoSpellFolderAtAllSaysNotFound)
{
    ProgramFolder pf;
    pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
    plat::ScriptedPrompts prompts;
    TfrmOrvane frm(pf.root());
    frm.FormShow();
    frm.edtSearchSpell->setText("Kel vashti");
    frm.btnSearchSpell->click();
    EXPECT_EQ(prompts.texts(), QStringList({"Magic words \"'Kel vashti\" have not been found in any spell."}));
}

// The spells found stand in the order of their names, the extension removed:
// "Ember - Kindle" before "Ember - Kindle Twice", although "Ember - Kindle
// Twice.spe" comes before "Ember - Kindle.spe". The user types the words into
// the toolbar and presses the button.
TEST(SpellSearch, ResultsStandInNameOrder)
{
    ProgramFolder pf;
    layOut(pf);
    spell(pf, "Cleric", "03", "03", "Ember", "Kindle Twice", "Ash vel");
    spell(pf, "Cleric", "03", "03", "Ember", "Kindle", "Ash vel");
    spell(pf, "Cleric", "03", "03", "ember", "Kindle Low", "Ash vel");
    pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
    plat::ScriptedPrompts prompts;
    TfrmOrvane frm(pf.root());
    frm.FormShow();
    frm.show();
    QStringList listed;
    prompts.onModal<TfrmSpellSearchResults>([&](TfrmSpellSearchResults* d) {
        listed = d->lstSpellSearchResults->Items();
        QTest::mouseClick(d->btnSpellSearchResultsOK, Qt::LeftButton);
    });
    frm.edtSearchSpell->setFocus();
    QTest::keyClicks(frm.edtSearchSpell, "Ash vel");
    QTest::mouseClick(frm.btnSearchSpell, Qt::LeftButton);
    EXPECT_EQ(listed, QStringList({"Cleric \\ Level: 03 \\ Ember - Kindle", "Cleric \\ Level: 03 \\ ember - Kindle Low",
                                   "Cleric \\ Level: 03 \\ Ember - Kindle Twice"}));
    EXPECT_EQ(prompts.unanswered, 0);
}
