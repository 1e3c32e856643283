/*
 * Tests how the main form TfrmOrvane starts up in a fresh program folder, and the folder helpers
 * in the datatree namespace. Each test builds a temporary ProgramFolder and a ScriptedPrompts that
 * answers dialogs and records messages. It then constructs the form on the folder root and calls
 * FormShow. Answers must be queued before FormShow, because the rule-system dialog opens modally
 * inside it. The checks cover the chosen rule system, the window caption, the Utilities/Config.sys
 * line, the created folder tree and which controls are shown. The DataTree tests call
 * createDataTree, rewriteOlderTileset and migrateOldLayout directly, in the order startup needs.
 */
#include "platform/Controls.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompts.h"
#include "shell/DataTree.h"
#include "shell/Form_Orvane.h"
#include "shell/Form_RPGSystem.h"
#include "support/Fixture.h"

#include <QAction>
#include <QDir>
#include <QToolButton>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

using plat::ScriptedPrompts;

namespace {

// Answers the rule-system dialog: picks a system, ticks or unticks the box, OK.
void answerRuleSystem(ScriptedPrompts& prompts, const QString& system, bool keep = true)
{
    // The handler runs when a TfrmRPGSystem opens modally. Any name other than "GURPS" selects
    // radRPGSystem01, which the first test shows is the Tavorin choice.
    prompts.onModal<TfrmRPGSystem>([system, keep](TfrmRPGSystem* d) {
        if (system == "GURPS") d->radRPGSystem02->setChecked(true);
        else d->radRPGSystem01->setChecked(true);
        // The ticked box is what makes the choice be written to Config.sys when a Utilities folder
        // exists (first test); keep defaults to ticked.
        d->chkRPGSystem->setChecked(keep);
        d->btnRPGSystemOK->click();
    });
}

// Builds the main window title expected for a system, including the space after DATA. For example,
// caption("GURPS") gives TAVORIN v2.27 - GAME ORVANE: USING "GURPS" DATA followed by one space.
QString caption(const QString& system)
{
    return "TAVORIN v2.27 - GAME ORVANE: USING \"" + system + "\" DATA ";
}

} // namespace

TEST(Startup, FirstStartInAnEmptyFolderCreatesTheTreeAndAsksForTheRuleSystem)
{
    // A fresh folder holds no Config.sys, so startup has to ask for the rule system.
    ProgramFolder pf;
    // Utilities exists here so that the ticked choice has somewhere to be stored.
    pf.mkdir("Utilities");
    ScriptedPrompts prompts;
    // Unlike answerRuleSystem, this handler also checks the dialog's initial state before
    // accepting it unchanged.
    prompts.onModal<TfrmRPGSystem>([](TfrmRPGSystem* d) {
        // The dialog opens with the built-in system chosen and the box ticked.
        EXPECT_TRUE(d->radRPGSystem01->isChecked());
        EXPECT_TRUE(d->chkRPGSystem->isChecked());
        EXPECT_EQ(d->windowTitle(), QStringLiteral("TAVORIN v2.27 - GAME DATA SELECTION"));
        d->btnRPGSystemOK->click();
    });
    // The form is built on the folder root; the startup work happens in FormShow, not in the
    // constructor.
    TfrmOrvane frm(pf.root());
    frm.FormShow();
    EXPECT_EQ(prompts.unanswered, 0);
    EXPECT_EQ(frm.Game.RuleSystem, QStringLiteral("Tavorin"));
    EXPECT_EQ(frm.windowTitle(), caption("Tavorin"));
    // The whole preferences file is this single line, written because Utilities existed and the
    // box was ticked.
    EXPECT_EQ(pf.read("Utilities/Config.sys"), QStringList({"RULE SYSTEM=Tavorin"}));
    // The tree is made for both systems at once, whichever was chosen. The << f names the missing
    // folder in the failure output.
    for (const char* f : {"Data/Tavorin/Characters", "Data/Tavorin/Equipment/Weapon", "Data/Tavorin/Tables and Rules/User",
                          "Data/GURPS/Advantages", "Data/GURPS/Disadvantages", "Data/GURPS/Spells", "Locations",
                          "Objects", "Worlds", "Tokens/Locations", "Tokens/Worlds",
                          "Templates and Models/Models/Random Encounters", "Templates and Models/Templates"})
        EXPECT_TRUE(pf.exists(f)) << f;
    // Advantages belongs only under Data/GURPS, and the first-start tree does not create Graphics.
    EXPECT_FALSE(pf.exists("Data/Tavorin/Advantages"));
    EXPECT_FALSE(pf.exists("Graphics"));
    // A new session starts with no groups, the day marked as changed, and no game to save or map
    // to switch.
    EXPECT_EQ(frm.Game.GroupCounter, 0);
    EXPECT_TRUE(frm.Game.DayChanged);
    EXPECT_FALSE(frm.spdSaveGame->isEnabled());
    EXPECT_FALSE(frm.spdSwitchMap->isEnabled());
    // With Tavorin, the spell search is shown and the advantages menu is hidden.
    EXPECT_FALSE(frm.btnSearchSpell->isHidden());
    EXPECT_FALSE(frm.cmdAdvantagesDisadvantages->menuAction()->isVisible());
}

TEST(Startup, WithoutAUtilitiesFolderTheChoiceIsNotKept)
{
    ProgramFolder pf;
    ScriptedPrompts prompts;
    // GURPS is chosen with the box ticked, but there is nowhere to keep the choice.
    answerRuleSystem(prompts, "GURPS");
    TfrmOrvane frm(pf.root());
    frm.FormShow();
    EXPECT_EQ(frm.Game.RuleSystem, QStringLiteral("GURPS"));
    // Startup does not create Utilities just to store the choice.
    EXPECT_FALSE(pf.exists("Utilities"));
}

TEST(Startup, PreferencesFileDecidesTheSystemAndItsControls)
{
    // One row per Config.sys line. dialog says whether the rule-system dialog must open, system is
    // the resulting RuleSystem, builtInShown covers the four spell-search and initiative controls,
    // and advantagesShown covers the advantages menu entry.
    struct Case {
        QString line;
        bool dialog;
        QString system;
        bool builtInShown;
        bool advantagesShown;
        QString refusal;  // what is said of the file before the dialog asks
    };
    // Worked row: "RULE SYSTEM=GURPS" gives no dialog, GURPS, the four controls hidden and the
    // advantages menu shown. For "RULE", nothing follows the key at all, so it is refused the same
    // way as an empty value.
    const Case cases[] = {
        {"RULE SYSTEM=GURPS", false, "GURPS", false, true, ""},
        {"RULE SYSTEM=Tavorin", false, "Tavorin", true, false, ""},
        // Lower case: nothing is switched, every control stays as the form declares it.
        {"RULE SYSTEM=tavorin", false, "tavorin", true, true, ""},
        // An empty or unsafe identifier is refused naming the file and line;
        // the system is then asked as when there is no preferences file.
        {"RULE SYSTEM=", true, "Tavorin", true, false, "no rule system follows \"RULE SYSTEM=\""},
        {"RULE", true, "Tavorin", true, false, "no rule system follows \"RULE SYSTEM=\""},
        {"RULE SYSTEM=..", true, "Tavorin", true, false, "the rule system \"..\" cannot name a data folder"},
        {"RULE SYSTEM=..\\..\\x", true, "Tavorin", true, false,
         "the rule system \"..\\..\\x\" cannot name a data folder"},
    };
    // Each row gets its own folder, prompts and form, so no state carries from one line to the
    // next.
    for (const Case& c : cases) {
        ProgramFolder pf;
        pf.write("Utilities/Config.sys", {c.line});
        ScriptedPrompts prompts;
        // A Tavorin answer is queued for every row, but it is used up only when a refused line
        // makes the dialog open. That is why modal.isEmpty() matches c.dialog.
        answerRuleSystem(prompts, "Tavorin");
        TfrmOrvane frm(pf.root());
        frm.FormShow();
        EXPECT_EQ(prompts.texts("message"),
                  c.refusal.isEmpty() ? QStringList()
                                      : QStringList{QDir::toNativeSeparators(pf.file("Utilities/Config.sys"))
                                                    + ", line 1: " + c.refusal})
            << qPrintable(c.line);
        EXPECT_EQ(prompts.modal.isEmpty(), c.dialog) << qPrintable(c.line);
        EXPECT_EQ(frm.Game.RuleSystem, c.system) << qPrintable(c.line);
        // The caption takes the system exactly as read, so the lower-case row shows "tavorin" in
        // the title.
        EXPECT_EQ(frm.windowTitle(), caption(c.system));
        EXPECT_EQ(!frm.btnSearchSpell->isHidden(), c.builtInShown) << qPrintable(c.line);
        EXPECT_EQ(!frm.edtSearchSpell->isHidden(), c.builtInShown);
        EXPECT_EQ(!frm.btnInitiative->isHidden(), c.builtInShown);
        EXPECT_EQ(!frm.cmbInitiative->isHidden(), c.builtInShown);
        EXPECT_EQ(frm.cmdAdvantagesDisadvantages->menuAction()->isVisible(), c.advantagesShown) << qPrintable(c.line);
    }
}

// Folders that already exist get none of the children the tree would give them, but the rest of
// the tree is still made.
TEST(DataTree, ExistingFoldersKeepTheirOwnChildren)
{
    ProgramFolder pf;
    pf.mkdir("Tokens");
    pf.mkdir("Templates and Models");
    datatree::createDataTree(pf.root());
    EXPECT_FALSE(pf.exists("Tokens/Worlds"));
    EXPECT_FALSE(pf.exists("Tokens/Locations"));
    EXPECT_FALSE(pf.exists("Templates and Models/Models"));
    // Data/GURPS/Tables and Rules/Main shows the other branches were created.
    EXPECT_TRUE(pf.exists("Data/GURPS/Tables and Rules/Main"));
}

TEST(DataTree, OlderTilesetGetsWholeEntriesWithTheSetNameReplacedInTheFirstLine)
{
    ProgramFolder pf;
    QStringList layer;
    // Two entries of the newer set's first layer: a seven-line entry and a three-line one, ten
    // lines in all. Note the first entry's path is upper case, "TAVORIN 2.X".
    layer << "TAVORIN 2.X\\Grass.bmp" << "Grass" << "Tavorin 2.x\\kept" << "1" << "2" << "3" << "4";
    layer << "Tavorin 2.x\\Hills.bmp" << "Hills" << "5";
    pf.write("Tilesets - Worlds/Tavorin 2.x/Layer1.cfg", layer);
    // Layer3 holds a single line, and there is no Layer2 in the newer set.
    pf.write("Tilesets - Worlds/Tavorin 2.x/Layer3.cfg", {"x"});
    // Only an existing older-set folder receives copies.
    pf.mkdir("Tilesets - Worlds/Tavorin 1.x - Vessick");
    datatree::rewriteOlderTileset(pf.root());
    const QStringList older = pf.read("Tilesets - Worlds/Tavorin 1.x - Vessick/Layer1.cfg");
    // Entries are whole seven-line blocks: 7 + 7 = 14, with the short second entry padded by four
    // empty lines (checked by older.mid(10)).
    ASSERT_EQ(older.size(), 14);
    // The set-name prefix is matched regardless of letter case and replaced only in each entry's
    // first line. The third line keeps "Tavorin 2.x\kept".
    EXPECT_EQ(older[0], QStringLiteral("Tavorin 1.x - Vessick\\Grass.bmp"));
    EXPECT_EQ(older[2], QStringLiteral("Tavorin 2.x\\kept"));
    EXPECT_EQ(older[7], QStringLiteral("Tavorin 1.x - Vessick\\Hills.bmp"));
    EXPECT_EQ(older.mid(10), QStringList({"", "", "", ""}));
    // The one-line Layer3 becomes one padded seven-line entry.
    EXPECT_EQ(pf.read("Tilesets - Worlds/Tavorin 1.x - Vessick/Layer3.cfg").size(), 7);
    // Layers absent from the newer set are not created.
    EXPECT_FALSE(pf.exists("Tilesets - Worlds/Tavorin 1.x - Vessick/Layer2.cfg"));

    // Without the older set's folder nothing is written.
    ProgramFolder bare;
    // Same newer set as above, but with no "Tavorin 1.x - Vessick" folder this time.
    bare.write("Tilesets - Worlds/Tavorin 2.x/Layer1.cfg", layer);
    datatree::rewriteOlderTileset(bare.root());
    EXPECT_FALSE(bare.exists("Tilesets - Worlds/Tavorin 1.x - Vessick"));
}

TEST(DataTree, OldLayoutMovesIntoTheBuiltInSystem)
{
    ProgramFolder pf;
    // Files in the old top-level layout, each holding its own relative path as content so a copy
    // can be traced back to its source.
    for (const char* f : {"Characters/Ara.chr", "Characters/Ara.jpg", "Characters/Bo.chr", "Characters/Bo.jpg",
                          "Characters/Cy.chr", "Characters/Cy.jpg", "Equipment/Weapon/Axe.eqp",
                          "Tables and Rules/Main/Poison Types.tab", "Tables and Rules/User/House.txt",
                          "Spells/Wizard/01/Light - Glow.spl", "Spells/Priest/02/Aid - Mend.spl",
                          "Spells/Tavorin/old.spl", "Skills/Riding.skl"})
        pf.write(f, {QString::fromLatin1(f)});
    pf.write("Data/Tavorin/Characters/Ara.chr", {"replaced"});
    // createDataTree runs first so that the destination folders exist before migrateOldLayout
    // copies into them.
    datatree::createDataTree(pf.root());
    datatree::migrateOldLayout(pf.root());
    for (const char* f : {"Ara.chr", "Ara.jpg", "Bo.chr", "Bo.jpg", "Cy.chr", "Cy.jpg"})
        EXPECT_TRUE(pf.exists(QStringLiteral("Data/Tavorin/Characters/") + f)) << f;
    EXPECT_EQ(pf.read("Data/Tavorin/Characters/Ara.chr"), QStringList({"Characters/Ara.chr"}));
    EXPECT_FALSE(pf.exists("Characters"));
    EXPECT_TRUE(pf.exists("Data/Tavorin/Equipment/Weapon/Axe.eqp"));
    EXPECT_FALSE(pf.exists("Equipment"));
    EXPECT_TRUE(pf.exists("Data/Tavorin/Tables and Rules/Main/Poison Types.tab"));
    // Tables and Rules are carried into both systems, including the User files.
    EXPECT_TRUE(pf.exists("Data/GURPS/Tables and Rules/Main/Poison Types.tab"));
    EXPECT_TRUE(pf.exists("Data/GURPS/Tables and Rules/User/House.txt"));
    EXPECT_FALSE(pf.exists("Tables and Rules"));
    EXPECT_TRUE(pf.exists("Data/Tavorin/Spells/Wizard/01/Light - Glow.spl"));
    EXPECT_TRUE(pf.exists("Data/Tavorin/Spells/Priest/02/Aid - Mend.spl"));
    // Skills also move under the built-in system.
    EXPECT_TRUE(pf.exists("Data/Tavorin/Skills/Riding.skl"));
    // What is not carried over stays where it was, with its folder.
    EXPECT_TRUE(pf.exists("Spells/Tavorin/old.spl"));
    // The unrecognised Spells/Tavorin folder is not copied.
    EXPECT_FALSE(pf.exists("Data/Tavorin/Spells/Tavorin"));
}

TEST(DataTree, AFileWhoseCopyFailsIsNotDeleted)
{
    ProgramFolder pf;
    // An old-layout group record that should move to Data/Tavorin/Groups.
    pf.write("Groups/Riders.grp", {"Riders"});
    datatree::createDataTree(pf.root());
    // A folder where the copy should go makes the copy fail.
    pf.mkdir("Data/Tavorin/Groups/Riders.grp");
    // The copy onto a folder fails, and the source must survive it.
    datatree::migrateOldLayout(pf.root());
    EXPECT_EQ(pf.read("Groups/Riders.grp"), QStringList({"Riders"}));
}
