// Every record writer of the shell and the library, with a folder standing
// where its file goes: nothing on disk changes, one ERROR names the file and
// the system's reason, and the window that tried stays open.
#include "game/GameTestData.h"
#include "game/GroupFile.h"
#include "library/EditorPatternHarness.h"
#include "library/EquipmentTestData.h"
#include "library/Form_Equipment.h"
#include "library/Form_GURPS_Equipment.h"
#include "library/Form_GURPS_LoadAdvantage.h"
#include "library/Form_GURPS_LoadSpell.h"
#include "library/Form_GURPS_Spell.h"
#include "library/Form_LoadRuleTable.h"
#include "library/Form_LoadSpell.h"
#include "library/Form_Spell.h"
#include "library/Form_TableAirManeuverabilityClasses.h"
#include "library/Form_TableCharacterCreatureDimensions.h"
#include "library/Form_TableTradingCommoditiesBasePrices.h"
#include "library/Form_TableWaterManeuverabilityClasses.h"
#include "library/ManeuverabilityTable.h"
#include "library/SpellFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "play/Form_GroupNotes.h"
#include "shell/Form_NameGenerator.h"
#include "sheets/CharacterTestData.h"
#include "sheets/CreatureSheetHarness.h"
#include "sheets/GURPSCharacterTestData.h"
#include "shell/Form_SaveGame.h"
#include "support/RealFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// LibraryApp supplies the pf, frm and prompts members and the data, write and settle helpers used
// throughout this file. App adds lookups and user-like input on top of them.
struct App : LibraryApp {
    explicit App(const QString& system) : LibraryApp(system) {}
    // Puts a folder where a file goes (the file, if any, is taken away first).
    void folderInTheWay(const QString& rel) const
    {
        // The file is removed first, because mkdir cannot put a folder where a file of the same
        // name stands.
        QFile::remove(pf.file(rel));
        pf.mkdir(rel);
    }
    // Looks up an open MDI child by component name. It is null when the window is not open, and
    // control then returns null too.
    plat::TMdiChild* child(const QString& name) const { return frm->findChildForm(name); }
    template <class T = QPushButton>
    T* control(const QString& window, const QString& name) const
    {
        plat::TMdiChild* w = child(window);
        return w ? w->findChild<T*>(name) : nullptr;
    }
    // A load dialog of the pattern: clicks the entry, then OK.
    void load(QAction* entry, const QString& list, const QString& item, const QString& ok)
    {
        // The handler is queued before the menu entry fires, so it is ready when the load dialog
        // opens modally inside trigger.
        prompts.modal << [=](QDialog* d) {
            clickItem(d->findChild<plat::TListBox*>(list), item);
            d->findChild<QPushButton*>(ok)->click();
        };
        entry->trigger();
    }
    // Types at the end of a memo as the user would.
    void typeInto(const QString& window, const QString& memo, const QString& text) const
    {
        // The cursor goes to the end so the text is appended. keyClicks sends real key events, so
        // the editor registers a change to save.
        auto* m = control<plat::TMemo>(window, memo);
        ASSERT_NE(m, nullptr) << memo.toStdString();
        m->moveCursor(QTextCursor::End);
        QTest::keyClicks(m, text);
    }
    void press(const QString& window, const QString& button) const
    {
        auto* b = control(window, button);
        ASSERT_NE(b, nullptr) << button.toStdString();
        b->click();
    }
};

// One writer under test. arrange leaves a folder standing at file, save performs the user's save,
// and stillOpen checks the window that tried survived.
struct Case {
    const char* what;
    const char* system;
    // Lays out the records and opens the window; puts the folder in the way.
    std::function<void(App&)> arrange;
    // The user's save.
    std::function<void(App&)> save;
    // The file that cannot be written (relative to the program folder).
    QString file;
    // The window that tried is still open.
    std::function<bool(App&)> stillOpen;
};

const QString kTav = "Data/Tavorin/";
const QString kGurps = "Data/GURPS/";

// An editor opened on a record, changed in its description and saved in place.
Case editorInPlace(const char* what, const char* system, QString record, QStringList lines,
                   std::function<void(App&)> open, QString window, QString memo, QString ok)
{
    // The data folder of the case's system, for example "Data/GURPS/".
    const QString data = QStringLiteral("Data/") + system + '/';
    return {what, system,
            [=](App& app) {
                app.pf.write(data + record, lines);
                open(app);
                ASSERT_NE(app.child(window), nullptr) << what;
                app.folderInTheWay(data + record);
                app.typeInto(window, memo, " More.");
            },
            [=](App& app) {
                // A Yes is queued for the question asked when OK saves.
                app.prompts.yes();
                app.press(window, ok);
            },
            data + record, [=](App& app) { return app.child(window) != nullptr; }};
}

// A built-in spell record. The class, level and name are the first, third and fourth lines,
// matching the Spells/<class>/<level>/ folder it is written into.
QStringList spell(const QString& cls, const QString& level, const QString& name)
{
    return {cls, "Fire", level, name, "ka ro", "1 round", "30 m", "one creature", "instant", "Burns."};
}

// A GURPS spell record. The class, college and name are the first three lines, matching
// Spells/<class>/<college>/.
QStringList gspell(const QString& cls, const QString& college, const QString& name)
{
    return {cls, college, name, "2", "1 sec", "touch", "one", "1 min", "Warms the hands."};
}

template <class W>
void openTable(App& app)
{
    // The window is opened directly, as a child added to the main form, without going through a
    // menu. AppFolder and RuleSystem are copied from the form's game before PreMDI runs.
    auto* w = new W;
    w->AppFolder = app.frm->Game.AppFolder;
    w->RuleSystem = app.frm->Game.RuleSystem;
    app.frm->addChild(w);
    w->PreMDI();
}

template <class E>
void openEquipment(App& app, const QString& name, const QString& category)
{
    // Like openTable, but with the item name and category set first, so PreMDI can find the record
    // under Equipment/<category>/.
    auto* e = new E;
    e->AppFolder = app.frm->Game.AppFolder;
    e->RuleSystem = app.frm->Game.RuleSystem;
    e->EquipmentName = name;
    e->EquipmentCategory = category;
    app.frm->addChild(e);
    e->PreMDI();
}

TfrmNameGenerator* nameGenerator(App& app)
{
    const QString fantasy = "Utilities/Name Generator/Fantasy/";
    // A minimal Fantasy name set: Index.dat lists "Dwarven", and each type has "<type> - Male", "-
    // Female" and "- Last" lists.
    app.pf.write(fantasy + "Index.dat", {"Dwarven"});
    app.pf.write(fantasy + "Dwarven - Male.nam", {"Borin"});
    app.pf.write(fantasy + "Dwarven - Female.nam", {"Hilde"});
    app.pf.write(fantasy + "Dwarven - Last.nam", {"Ironhand"});
    // The frame is resized and shown before the toolbar button is clicked. dynamic_cast yields
    // null if no name generator opened.
    app.frm->resize(1000, 700);
    app.frm->show();
    app.frm->spdNameGenerator->click();
    return dynamic_cast<TfrmNameGenerator*>(app.child("frmNameGenerator"));
}

QList<Case> cases()
{
    QList<Case> out;
    // Editors opened through their load dialogs, changed in the description and saved over their
    // own record.
    out << editorInPlace("skill", "Tavorin", "Skills/Sword Craft.ski",
                         {"Sword Craft", "3", "Fighting", "Strength", "Cutting."},
                         [](App& app) { app.load(app.frm->cmdLoadSkill, "lstLoadSkill", "Sword Craft", "btnLoadSkillOK"); },
                         "frmSkill", "memSkillDescription", "btnSkillOK");
    out << editorInPlace("GURPS skill", "GURPS", "Skills/Tracking.ski",
                         {"Tracking", "Perception", "Average", "Needs daylight", "Follows trails."},
                         [](App& app) { app.load(app.frm->cmdLoadSkill, "lstLoadSkill", "Tracking", "btnLoadSkillOK"); },
                         "frmGURPSSkill", "memGURPSSkillDescription", "btnGURPSSkillOK");
    out << editorInPlace("advantage", "GURPS", "Advantages/Keen Eyes.adv", {"Keen Eyes", "2", "Physical", "Sees far."},
                         [](App& app) {
                             app.load(app.frm->cmdLoadAdvantage, "lstLoadAdvantage", "Keen Eyes", "btnLoadAdvantageOK");
                         },
                         "frmGURPSAdvantage", "memGURPSAdvantageDescription", "btnGURPSAdvantageOK");
    out << editorInPlace("disadvantage", "GURPS", "Disadvantages/Bad Temper.dis",
                         {"Bad Temper", "-10", "Mental", "Quick to anger."},
                         [](App& app) {
                             app.load(app.frm->cmdLoadDisadvantage, "lstLoadDisadvantage", "Bad Temper",
                                      "btnLoadDisadvantageOK");
                         },
                         "frmGURPSDisadvantage", "memGURPSDisadvantageDescription", "btnGURPSDisadvantageOK");

    out << editorInPlace("rule document", "Tavorin", "Tables and Rules/User/Dragons.rul",
                         {"Dragons", "#RULE", "#DESCRIPTION", "Dragons breathe fire."},
                         [](App& app) {
                             app.load(app.frm->cmdLoadRuleTable, "lstLoadRuleTable", "Dragons", "btnLoadRuleTableOK");
                         },
                         "frmRuleTable", "memRuleDescription", "btnRuleOK");

    // Saves that move a record: the folder stands at the new place, the old
    // file stays as it was.
    out << Case{"spell moved to another level", "Tavorin",
                [](App& app) {
                    // Every level folder of the Druid class is created, so 05 is a valid
                    // destination.
                    for (const QString& l : SpellFile::LevelFolders()) app.pf.mkdir(app.data("Spells/Druid/" + l));
                    app.write("Spells/Druid/03/Fire - Ember Touch.spe", spell("Druid", "03", "Ember Touch"));
                    app.prompts.onModal<TfrmLoadSpell>([](TfrmLoadSpell* d) {
                        pick(d->cmbLoadSpellClass, "Druid");
                        pick(d->cmbLoadSpellLevel, "03");
                        clickItem(d->lstLoadSpellSpells, "Fire - Ember Touch");
                        d->btnLoadSpellOK->click();
                    });
                    app.frm->cmdLoadSpell->trigger();
                    // The folder stands at the level-05 path. Choosing 05 in the open editor then
                    // makes the save move the record there, while the level-03 file must stay.
                    app.folderInTheWay(kTav + "Spells/Druid/05/Fire - Ember Touch.spe");
                    pick(app.control<plat::TComboBox>("frmSpell", "cmbSpellLevel"), "05");
                },
                [](App& app) {
                    app.prompts.yes();
                    app.press("frmSpell", "btnSpellOK");
                },
                kTav + "Spells/Druid/05/Fire - Ember Touch.spe", [](App& app) { return app.child("frmSpell") != nullptr; }};
    out << Case{"GURPS spell moved to another college", "GURPS",
                [](App& app) {
                    // Dew is written so that the Water college exists alongside Fire.
                    app.write("Spells/Hedge/Fire/Spark.spe", gspell("Hedge", "Fire", "Spark"));
                    app.write("Spells/Hedge/Water/Dew.spe", gspell("Hedge", "Water", "Dew"));
                    app.prompts.onModal<TfrmGURPSLoadSpell>([](TfrmGURPSLoadSpell* d) {
                        pick(d->cmbGURPSLoadSpellClass, "Hedge");
                        pick(d->cmbGURPSLoadSpellCollege, "Fire");
                        clickItem(d->lstGURPSLoadSpellSpells, "Spark");
                        d->btnGURPSLoadSpellOK->click();
                    });
                    app.frm->cmdLoadSpell->trigger();
                    // The leading :: calls the free typeInto helper on the combo box, not
                    // App::typeInto.
                    app.folderInTheWay(kGurps + "Spells/Hedge/Water/Spark.spe");
                    ::typeInto(app.control<plat::TComboBox>("frmGURPSSpell", "cmbGURPSSpellCollege"), "Water");
                },
                [](App& app) {
                    app.prompts.yes();
                    app.press("frmGURPSSpell", "btnGURPSSpellOK");
                },
                kGurps + "Spells/Hedge/Water/Spark.spe", [](App& app) { return app.child("frmGURPSSpell") != nullptr; }};
    // One case per system, with the window, buttons and data folder chosen from the same flag.
    for (const char* system : {"Tavorin", "GURPS"}) {
        const bool gurps = QLatin1String(system) == QLatin1String("GURPS");
        const QString window = gurps ? "frmGURPSEquipment" : "frmEquipment";
        const QString data = QStringLiteral("Data/") + system + '/';
        out << Case{gurps ? "GURPS equipment moved to another type" : "equipment moved to another type", system,
                    [=](App& app) {
                        // Fixes the decimal separator to a point for the numbers in the record,
                        // whatever the locale.
                        plat::setDecimalSeparator(QLatin1Char('.'));
                        // Real JPEGs from jpegOf are written: the small picture under Graphics and
                        // a picture beside the record.
                        app.pf.writeBytes("Graphics/NoImage_Small.jpg", jpegOf(Qt::gray));
                        app.pf.write(data + "Equipment/Normal/Tent.equ",
                                     gurps ? gurpsItem("Tent", "Normal") : builtinItem("Tent", "Normal"));
                        app.pf.writeBytes(data + "Equipment/Normal/Tent.jpg", jpegOf(Qt::blue));
                        if (gurps) openEquipment<TfrmGURPSEquipment>(app, "Tent", "Normal");
                        else openEquipment<TfrmEquipment>(app, "Tent", "Normal");
                        // The folder stands under Construction. Clicking the Construction radio
                        // button then turns the save into a move there.
                        app.folderInTheWay(data + "Equipment/Construction/Tent.equ");
                        app.control<plat::TRadioButton>(window, gurps ? "radGURPSEquipmentConstruction"
                                                                      : "radEquipmentConstruction")
                            ->click();
                    },
                    [=](App& app) {
                        app.prompts.yes();
                        app.press(window, gurps ? "btnGURPSEquipmentOK" : "btnEquipmentOK");
                    },
                    data + "Equipment/Construction/Tent.equ", [=](App& app) { return app.child(window) != nullptr; }};
    }
    out << Case{"advantage renamed", "GURPS",
                [](App& app) {
                    app.write("Advantages/Keen Eyes.adv", {"Keen Eyes", "2", "Physical", "Sees far."});
                    // The folder stands at the new name, so the rename has nowhere to go.
                    app.folderInTheWay(kGurps + "Advantages/Eagle Eyes.adv");
                },
                [](App& app) {
                    // Unlike the other cases, the handler is queued in save, because the failing
                    // write is the rename done inside the load dialog. The typed "Eagle Eyes" is
                    // queued as the answer to the new-name prompt. No editor window is involved,
                    // so stillOpen is simply true.
                    app.prompts.onModal<TfrmGURPSLoadAdvantage>([](TfrmGURPSLoadAdvantage* d) {
                        clickItem(d->lstLoadAdvantage, "Keen Eyes");
                        d->btnLoadAdvantageRename->click();
                        // The dialog stays open after the failed rename.
                        EXPECT_TRUE(d->isVisible());
                        d->btnLoadAdvantageCancel->click();
                    });
                    app.prompts.type("Eagle Eyes");
                    app.frm->cmdLoadAdvantage->trigger();
                },
                kGurps + "Advantages/Eagle Eyes.adv", [](App&) { return true; }};

    // The program tables.
    out << Case{"character and creature dimensions", "Tavorin",
                [](App& app) {
                    plat::setDecimalSeparator(QLatin1Char('.'));
                    // Nine values, read with the point fixed just above.
                    app.write("Tables and Rules/Main/Character and Creature Dimensions.tab",
                              {"0.1", "0.5", "1", "2", "3", "6", "12", "25", "50"});
                    app.frm->cmdTableCharacterCreatureDimensions->trigger();
                    app.folderInTheWay(kTav + "Tables and Rules/Main/Character and Creature Dimensions.tab");
                    // The Huge value is replaced with 7, so there is a change to save.
                    auto* huge = app.control<QLineEdit>("frmTableCharacterCreatureDimensions", "edtTableHuge");
                    huge->selectAll();
                    QTest::keyClicks(huge, "7");
                },
                [](App& app) {
                    app.prompts.yes();
                    app.press("frmTableCharacterCreatureDimensions", "btnTableCharacterCreatureDimensionsOK");
                },
                kTav + "Tables and Rules/Main/Character and Creature Dimensions.tab",
                [](App& app) { return app.child("frmTableCharacterCreatureDimensions") != nullptr; }};
    out << Case{"trading commodities base prices", "Tavorin",
                [](App& app) {
                    app.write("Tables and Rules/Main/Trading Commodities Base Prices.tab", {"Wool", "12"});
                    app.frm->cmdTableTradingCommoditiesBasePrices->trigger();
                    app.folderInTheWay(kTav + "Tables and Rules/Main/Trading Commodities Base Prices.tab");
                    auto* price = app.control<QLineEdit>("frmTableTradingCommoditiesBasePrices", "edtBasePrice0");
                    price->selectAll();
                    QTest::keyClicks(price, "13");
                },
                [](App& app) {
                    app.prompts.yes();
                    app.press("frmTableTradingCommoditiesBasePrices", "btnTableTradingCommoditiesBasePricesOK");
                },
                kTav + "Tables and Rules/Main/Trading Commodities Base Prices.tab",
                [](App& app) { return app.child("frmTableTradingCommoditiesBasePrices") != nullptr; }};
    // One case each for the water and air tables, which share everything but the names.
    for (const bool water : {true, false}) {
        const QString file = kTav + "Tables and Rules/Main/" + (water ? "Water" : "Air") + " Maneuverability Class.tab";
        const QString window = water ? "frmTableWaterManeuverabilityClasses" : "frmTableAirManeuverabilityClasses";
        out << Case{water ? "water maneuverability classes" : "air maneuverability classes", "Tavorin",
                    [=](App& app) {
                        // Only the first section is filled before writeSections turns the sections
                        // into the file's lines.
                        maneuverability::Sections s;
                        s[0] = {"Turns on the spot."};
                        app.pf.write(file, maneuverability::writeSections(s));
                        if (water) openTable<TfrmTableWaterManeuverabilityClasses>(app);
                        else openTable<TfrmTableAirManeuverabilityClasses>(app);
                        app.folderInTheWay(file);
                        // The first memo of the window is used; value(0) gives null if there is
                        // none.
                        auto* memo = app.child(window)->findChildren<plat::TMemo*>().value(0);
                        ASSERT_NE(memo, nullptr);
                        memo->moveCursor(QTextCursor::End);
                        QTest::keyClicks(memo, " Slowly.");
                    },
                    [=](App& app) {
                        app.prompts.yes();
                        app.press(window, water ? "btnTableWaterManeuverabilityClassesOK"
                                                : "btnTableAirManeuverabilityClassesOK");
                    },
                    file, [=](App& app) { return app.child(window) != nullptr; }};
    }

    // The name generator's files.
    const QString fantasy = "Utilities/Name Generator/Fantasy/";
    // Adding a first name writes the Male list, so the folder stands there.
    out << Case{"a name list", "Tavorin",
                [=](App& app) {
                    TfrmNameGenerator* gen = nameGenerator(app);
                    ASSERT_NE(gen, nullptr);
                    app.folderInTheWay(fantasy + "Dwarven - Male.nam");
                    QTest::keyClicks(gen->edtFirstName, "Aki");
                },
                [](App& app) { app.press("frmNameGenerator", "btnFirstNameAdd"); },
                fantasy + "Dwarven - Male.nam", [](App& app) { return app.child("frmNameGenerator") != nullptr; }};
    // Adding a new type "Gnomish" writes its list files. The folder stands at the Female list, so
    // that write fails.
    out << Case{"a new name type's files", "Tavorin",
                [=](App& app) {
                    TfrmNameGenerator* gen = nameGenerator(app);
                    ASSERT_NE(gen, nullptr);
                    app.folderInTheWay(fantasy + "Gnomish - Female.nam");
                    gen->cmbNameType->lineEdit()->clear();
                    QTest::keyClicks(gen->cmbNameType->lineEdit(), "Gnomish");
                },
                [](App& app) { app.press("frmNameGenerator", "btnAddNameType"); },
                fantasy + "Gnomish - Female.nam", [](App& app) { return app.child("frmNameGenerator") != nullptr; }};
    // Same action as the previous case, but this time the Index.dat write is the one that fails.
    out << Case{"the name types index", "Tavorin",
                [=](App& app) {
                    TfrmNameGenerator* gen = nameGenerator(app);
                    ASSERT_NE(gen, nullptr);
                    app.folderInTheWay(fantasy + "Index.dat");
                    gen->cmbNameType->lineEdit()->clear();
                    QTest::keyClicks(gen->cmbNameType->lineEdit(), "Gnomish");
                },
                [](App& app) { app.press("frmNameGenerator", "btnAddNameType"); },
                fantasy + "Index.dat", [](App& app) { return app.child("frmNameGenerator") != nullptr; }};

    // The current game.
    out << Case{"a saved game", "Tavorin",
                [](App& app) {
                    // "Keep" is queued as the answer to the new-group prompt. Making a group gives
                    // the game something to save.
                    app.prompts.type("Keep");
                    app.frm->cmdNewGroup->trigger();
                    app.folderInTheWay(kTav + "Games/Evening.gam");
                },
                [](App& app) {
                    app.prompts.onModal<TfrmSaveGame>([](TfrmSaveGame* d) {
                        QTest::keyClicks(d->edtSaveGame, "Evening");
                        d->btnSaveGameOK->click();
                    });
                    // Saving the game should leave the loaded group in place, which is what
                    // stillOpen checks.
                    app.frm->cmdSaveGame->trigger();
                },
                kTav + "Games/Evening.gam", [](App& app) { return app.frm->Game.LoadedGroups.size() == 1; }};
    out << Case{"a saved group", "Tavorin",
                [](App& app) { app.folderInTheWay(kTav + "Groups/Wardens.grp"); },
                [](App& app) {
                    Group g;
                    g.Name = "Wardens";
                    // The writer is called directly and must report failure by returning false.
                    EXPECT_FALSE(SaveGroup(app.frm->Game.AppFolder, "Tavorin", g));
                },
                kTav + "Groups/Wardens.grp", [](App&) { return true; }};
    out << Case{"group notes", "Tavorin",
                [](App& app) {
                    app.write("Groups/Wardens.txt", {"Owe the ferryman"});
                    app.folderInTheWay(kTav + "Groups/Wardens.txt");
                },
                [](App& app) {
                    // The notes dialog is created with the main form as parent and given its
                    // folder, system and group before ShowModal.
                    auto* dlg = new TfrmGroupNotes(app.frm.get());
                    dlg->AppFolder = app.frm->Game.AppFolder;
                    dlg->RuleSystem = "Tavorin";
                    dlg->GroupName = "Wardens";
                    app.prompts.onModal<TfrmGroupNotes>([](TfrmGroupNotes* d) {
                        QTest::keyClicks(d->memGroupNotes, "Paid him.");
                        d->btnGroupNotesOK->click();
                        // The notes stay in the dialog after the first failure.
                        EXPECT_TRUE(d->isVisible());
                        // The user's text must not be lost when the write fails.
                        EXPECT_EQ(d->memGroupNotes->Text(), "Paid him.");
                    });
                    dlg->ShowModal();
                },
                kTav + "Groups/Wardens.txt", [](App&) { return true; }};
    return out;
}

} // namespace

TEST(WriteFailures, EveryWriterKeepsTheOldFilesAndNamesTheFileAndTheReason)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh App for its own system.
        App app(QLatin1String(c.system));
        c.arrange(app);
        // Confirms arrange left a folder at the path to be written.
        ASSERT_TRUE(app.pf.exists(c.file));
        // The disk is snapshotted after arrange, and earlier prompts are cleared, so only what the
        // save itself does is compared and counted.
        const auto before = app.pf.snapshot();
        app.prompts.clear();
        c.save(app);
        // settle runs before the checks, so that everything the save triggered is counted.
        app.settle();
        EXPECT_EQ(app.pf.snapshot(), before);
        // Exactly one message is expected, titled ERROR. It must contain the file's native path
        // and plat::folderInTheWayReason().
        EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
        const QString message = app.prompts.texts("message").value(0);
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(app.pf.file(c.file)))) << message.toStdString();
        EXPECT_TRUE(message.contains(plat::folderInTheWayReason())) << message.toStdString();
        EXPECT_TRUE(c.stillOpen(app));
        EXPECT_EQ(app.prompts.unanswered, 0);
    }
}

namespace {

// A window that saves a record with its picture (the four record sheets,
// opened through the main menu, and the two equipment editors), with the
// record and the picture in one folder.
struct Sheet {
    // A window kind that saves a record together with its picture. The record and picture both
    // live in folder, below the system's data folder.
    const char* system;
    QString folder;  // of the record and its picture, below the data folder
    QString name;
    QString ext;
    // Builds the record's lines. The name given becomes the record's first line, which may differ
    // in letter case from the file name.
    std::function<QStringList(const QString& name)> record;
    std::function<void(App&, const QString& name)> open;
    const char* window;   // its component name
    const char* field;    // an edit the user types into
    const char* picture;  // its picture box
    const char* ok;
    // A record whose first line names it in other letters than its file
    // takes that spelling when saved.
    bool takesTheSpelling;
};

// Characters > Load... or Creatures > Load..., the record chosen with a click, then OK.
std::function<void(App&, const QString&)> throughMenu(QAction* TfrmOrvane::*entry)
{
    // Returns an opener that queues a handler for the next modal dialog and then fires the menu
    // action through the member pointer. The handler clicks the record in the first list box, then
    // every button whose name ends in OK. It runs inside trigger, while name is still alive for
    // the [&] capture.
    return [entry](App& app, const QString& name) {
        app.prompts.onModal<QDialog>([&](QDialog* d) {
            auto* list = d->findChildren<plat::TListBox*>().value(0);
            ASSERT_NE(list, nullptr);
            clickItem(list, name);
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->objectName().endsWith("OK")) QTest::mouseClick(b, Qt::LeftButton);
        });
        (app.frm.get()->*entry)->trigger();
    };
}

// A description that makes an equipment record larger than its picture.
const QStringList kLongDescription(40, QStringLiteral("A canvas tent for four, with poles and pegs."));

// Six kinds: a character and a creature for each system, plus the two equipment editors. Three of
// them take the spelling: the Tavorin character and both creatures.
QList<Sheet> sheetKinds()
{
    return {
        {"Tavorin", "Characters/", "Aron", ".chr",
         [](const QString& n) { return chartest::validCharacter(n).toLines(); },
         throughMenu(&TfrmOrvane::cmdLoadCharacter), "frmCharacter", "edtCharacterRace", "imgCharacter",
         "btnCharacterOK", true},
        {"GURPS", "Characters/", "Ilsa Marrow", ".chr", [](const QString& n) { return gurpstest::characterFile(n); },
         throughMenu(&TfrmOrvane::cmdLoadCharacter), "frmGURPSCharacter", "edtGURPSCharacterAge", "imgGURPSCharacter",
         "btnGURPSCharacterOK", false},
        {"Tavorin", "Creatures/", "Marsh Wolf", ".mon",
         [](const QString& n) { return creatureLines(creaturefile::FixedLines, validCreature(n)); },
         throughMenu(&TfrmOrvane::cmdLoadCreature), "frmCreature", "edtCreatureDiet", "imgCreature", "btnCreatureOK", true},
        {"GURPS", "Creatures/", "Marsh Wolf", ".mon",
         [](const QString& n) { return creatureLines(gurpscreaturefile::FixedLines, validGURPSCreature(n)); },
         throughMenu(&TfrmOrvane::cmdLoadCreature), "frmGURPSCreature", "edtGURPSCreatureDiet", "imgGURPSCreature",
         "btnGURPSCreatureOK", true},
        {"Tavorin", "Equipment/Normal/", "Tent", ".equ",
         [](const QString& n) { return builtinItem(n, "Normal") + kLongDescription; },
         [](App& app, const QString& n) { openEquipment<TfrmEquipment>(app, n, "Normal"); }, "frmEquipment",
         "edtEquipmentWeight", "imgEquipment", "btnEquipmentOK", false},
        {"GURPS", "Equipment/Normal/", "Tent", ".equ",
         [](const QString& n) { return gurpsItem(n, "Normal") + kLongDescription; },
         [](App& app, const QString& n) { openEquipment<TfrmGURPSEquipment>(app, n, "Normal"); }, "frmGURPSEquipment",
         "edtGURPSEquipmentWeight", "imgGURPSEquipment", "btnGURPSEquipmentOK", false},
    };
}

// A picture whose JPEG takes many kilobytes: the old picture, larger than
// the new one the user chooses.
QByteArray largeJpeg()
{
    // A 96×96 pattern whose colours vary from pixel to pixel, so the JPEG stays large. It is kept
    // larger than the red picture from jpegOf.
    QImage img(96, 96, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (y * 53) % 256));
    return plat::encodeJpeg(img);
}

// A disk that refuses the bytes of the save, made once the sheet is open.
struct SheetFault {
    // A disk fault to set up once the sheet is open. pictureRefused says which file's path the
    // ERROR must name, and reason is the text it must contain.
    const char* what;
    // Returns what holds the fault (none when it cannot be made here, and
    // whyNot says why) and which of the two files the system refuses first.
    std::function<std::shared_ptr<void>(const QString& folder, qint64 newPicture, QString& whyNot)> make;
    bool pictureRefused;  // else the picture fits and the record is refused
    QString reason;
};

// The record of a window of one kind, its picture (larger than the new one)
// and the new picture the user chooses.
struct SheetFiles {
    // Paths of the record and its old picture, relative to the program folder, and the bytes of
    // the picture the user chooses.
    QString record, picture;
    QByteArray chosen;
};

// Lays out the record (whose first line names it `spelled`) and its picture,
// opens the window on it as the user does, types into a field and, when
// `newPicture`, chooses a new picture.
SheetFiles openChanged(App& app, const Sheet& k, const QString& spelled, bool newPicture)
{
    app.frm->resize(1300, 1000);
    app.frm->show();
    // GURPS sheets get the library records they read as well.
    if (QLatin1String(k.system) == QLatin1String("GURPS")) gurpstest::writeLibrary(app.pf);
    plat::setDecimalSeparator(QLatin1Char('.'));
    app.pf.writeBytes("Graphics/NoImage_Large.jpg", jpegOf(Qt::gray));
    app.pf.writeBytes("Graphics/NoImage_Small.jpg", jpegOf(Qt::gray));
    // The record and its picture share a base name in the kind's folder, for example
    // Characters/Aron.chr and Characters/Aron.jpg.
    const SheetFiles files{app.data(k.folder + k.name + k.ext), app.data(k.folder + k.name + ".jpg"), jpegOf(Qt::red)};
    app.pf.write(files.record, k.record(spelled));
    app.pf.writeBytes(files.picture, largeJpeg());
    app.pf.writeBytes("chosen.jpg", files.chosen);

    k.open(app, k.name);
    plat::TMdiChild* sheet = app.child(k.window);
    EXPECT_NE(sheet, nullptr) << app.prompts.last().toStdString();
    // When the window or field is missing, the EXPECT has already failed, and the caller's ASSERT
    // stops the test.
    if (!sheet) return files;
    auto* field = sheet->findChild<QLineEdit*>(k.field);
    EXPECT_NE(field, nullptr);
    if (!field) return files;
    field->setFocus();
    field->selectAll();
    // The field's text is replaced with 41, and Tab moves focus away so the edit is taken.
    QTest::keyClicks(field, "41");
    QTest::keyClick(field, Qt::Key_Tab);
    if (!newPicture) return files;
    // The chosen file is queued as the picture dialog's answer. Double-clicking the picture box
    // opens that dialog.
    app.prompts.pictures << app.pf.file("chosen.jpg");
    QTest::mouseDClick(sheet->findChild<QWidget*>(k.picture), Qt::LeftButton);
    return files;
}

// OK, Yes to saving; returns the program folder as the save left it.
QMap<QString, QByteArray> saveWithOK(App& app, const Sheet& k)
{
    // Earlier messages are cleared so that only this save's prompts are counted.
    app.prompts.clear();
    app.prompts.yes();
    app.press(k.window, k.ok);
    app.settle();
    return app.pf.snapshot();
}

// Opens the window, types into it, chooses a new picture, makes the fault
// and saves with OK: neither the record nor the picture is replaced, one
// ERROR names the refused file and the system's reason, and the window
// stays open.
void expectSheetSavesRefused(const SheetFault& fault)
{
    for (const Sheet& k : sheetKinds()) {
        SCOPED_TRACE(std::string(k.window) + ", " + fault.what);
        App app(QLatin1String(k.system));
        const SheetFiles files = openChanged(app, k, k.name, true);
        ASSERT_NE(app.child(k.window), nullptr);
        QString whyNot;
        std::shared_ptr<void> disk =
            fault.make(QFileInfo(app.pf.file(files.record)).path(), files.chosen.size(), whyNot);
        // A fault that cannot be made here skips the test, with the reason returned in whyNot.
        if (!disk) GTEST_SKIP() << whyNot.toStdString();
        // The chosen picture must be smaller than the record. Otherwise a limit of the picture
        // size plus one would not let the picture through while stopping the record.
        ASSERT_LT(files.chosen.size(), app.pf.bytes(files.record).size());
        const auto before = app.pf.snapshot();
        const auto after = saveWithOK(app, k);
        // The fault is released before the checks, so it no longer holds the disk.
        disk.reset();
        EXPECT_EQ(after, before);
        EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
        const QString message = app.prompts.texts("message").value(0);
        // The ERROR must name whichever file the fault refuses first.
        const QString refused = app.pf.file(fault.pictureRefused ? files.picture : files.record);
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(refused))) << message.toStdString();
        EXPECT_TRUE(message.contains(fault.reason)) << message.toStdString();
        EXPECT_NE(app.child(k.window), nullptr);
        EXPECT_EQ(app.prompts.unanswered, 0);
    }
}

// A record whose first line names it in other letters than its file takes
// that spelling when saved. When its file cannot be renamed, one ERROR names
// the file and the system's reason, nothing on disk changes and the window
// stays open.
void expectACaseOnlyRenameRefused(const realfaults::FileKeeper& keeper)
{
    for (const Sheet& k : sheetKinds()) {
        // Only kinds whose save renames the file to the record's spelling are tested.
        if (!k.takesTheSpelling) continue;
        SCOPED_TRACE(std::string(k.window) + ", " + keeper.what);
        App app(QLatin1String(k.system));
        // The first line spells the name in upper case, for example MARSH WOLF for Marsh Wolf.mon.
        // Saving then tries to rename the file to the upper-case name.
        const SheetFiles files = openChanged(app, k, k.name.toUpper(), false);
        ASSERT_NE(app.child(k.window), nullptr);
        QString whyNot, why;
        // keeper holds the record's file so the rename fails. It returns in why the reason the
        // system gives.
        std::shared_ptr<void> kept = keeper.keep(app.pf.file(files.record), whyNot, why);
        if (!kept) GTEST_SKIP() << whyNot.toStdString();
        const auto before = app.pf.snapshot();
        const auto after = saveWithOK(app, k);
        kept.reset();
        EXPECT_EQ(after, before);
        EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
        // The expected message quotes the old and new native paths and ends with the reason in
        // parentheses.
        const QString renamed = app.pf.file(app.data(k.folder + k.name.toUpper() + k.ext));
        EXPECT_EQ(app.prompts.texts("message").value(0).toStdString(),
                  ("The file \"" + QDir::toNativeSeparators(app.pf.file(files.record)) + "\" could not be renamed to \""
                   + QDir::toNativeSeparators(renamed) + "\" (" + why + ").")
                      .toStdString());
        EXPECT_NE(app.child(k.window), nullptr);
        EXPECT_EQ(app.prompts.unanswered, 0);
    }
}

} // namespace

TEST(WriteFailures, ASheetSaveOnADiskThatRefusesTheBytesReplacesNeitherFile)
{
    const SheetFault faults[] = {
        {"a file size limit below the picture",
         [](const QString&, qint64, QString& whyNot) {
             // A 16-byte limit is below even the new picture, so the picture write is the one
             // refused.
             return realfaults::made<realfaults::FileSizeLimit>(whyNot, 16);
         },
         true, realfaults::FileSizeLimit::reason()},
        // The new picture is written; the record is refused, and the old
        // picture, larger than the limit, comes back all the same.
        {"a file size limit between the picture and the record",
         [](const QString&, qint64 newPicture, QString& whyNot) {
             // A limit one byte above the new picture lets the picture through. The record, which
             // is larger, is then refused.
             return realfaults::made<realfaults::FileSizeLimit>(whyNot, newPicture + 1);
         },
         false, realfaults::FileSizeLimit::reason()},
    };
    for (const SheetFault& f : faults) expectSheetSavesRefused(f);
}

TEST(WriteFailures, ASheetSaveOnAFullFileSystemReplacesNeitherFile)
{
    // A full file system refuses the picture first.
    expectSheetSavesRefused({"a full file system",
                             [](const QString& folder, qint64, QString& whyNot) {
                                 return realfaults::made<realfaults::FullFileSystem>(whyNot, folder);
                             },
                             true, realfaults::FullFileSystem::reason()});
}

TEST(WriteFailures, ARecordRenamedInLetterCaseWhileItsFileIsHeldChangesNothing)
{
    // The record's file is held by another program while the sheet saves.
    expectACaseOnlyRenameRefused(realfaults::heldByAnotherProgram());
}

TEST(WriteFailures, ARecordRenamedInLetterCaseThatTheSystemRefusesChangesNothing)
{
    // The system itself refuses the case-only rename.
    expectACaseOnlyRenameRefused(realfaults::sealedForReal());
}
