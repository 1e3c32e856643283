// A record moved or renamed whose old file cannot be deleted: the new file is
// written, the old one stays, and the user is told which file remains.
#include "EditorPatternHarness.h"
#include "EquipmentTestData.h"
#include "library/Form_Equipment.h"
#include "library/Form_GURPS_LoadAdvantage.h"
#include "library/Form_GURPS_LoadSpell.h"
#include "library/Form_GURPS_Spell.h"
#include "library/Form_LoadSpell.h"
#include "library/Form_Spell.h"
#include "library/SpellFile.h"
#include "platform/FileFaults.h"
#include "platform/Numbers.h"

#include <QDir>
#include <cerrno>
#include <cstring>

namespace {

// The expected reason is the C library's text for EACCES, converted from the local 8-bit encoding,
// so it matches the running system's wording for a locked file.
QString lockedReason()
{
    return QString::fromLocal8Bit(std::strerror(EACCES));
}

// Builds the exact warning expected for a relative data path, using the old file's full path with
// native separators and the locked-file reason.
QString remainsMessage(const LibraryApp& app, const QString& rel)
{
    return "The new file has been written, but the old file \"" + QDir::toNativeSeparators(app.pf.file(app.data(rel)))
           + "\" could not be deleted (" + lockedReason() + ") and remains.";
}

// Ten spell fields with the level third, so the copy written at the new level and the copy left at
// the old level can be told apart.
QStringList spell(const QString& level)
{
    return {"Druid", "Fire", level, "Ember Touch", "ka ro", "1 round", "30 m", "one creature", "instant", "Burns."};
}

} // namespace

TEST(OldFileRemains, SpellMovedToAnotherLevel)
{
    LibraryApp app;
    // Every level folder is created beforehand, so the target folder 05 already exists when the
    // spell is moved.
    for (const QString& l : SpellFile::LevelFolders()) app.pf.mkdir(app.data("Spells/Druid/" + l));
    app.write("Spells/Druid/03/Fire - Ember Touch.spe", spell("03"));
    app.write("Spells/Druid/03/Fire - Spark.spe", spell("03"));  // the class keeps a spell: no class question
    plat::FileFaults faults;
    // The old file is locked, so the delete that follows writing the new file fails.
    faults.lock(app.pf.file(app.data("Spells/Druid/03/Fire - Ember Touch.spe")));
    app.open<TfrmLoadSpell>(app.frm->cmdLoadSpell, [](TfrmLoadSpell* d) {
        pick(d->cmbLoadSpellClass, "Druid");
        pick(d->cmbLoadSpellLevel, "03");
        clickItem(d->lstLoadSpellSpells, "Fire - Ember Touch");
        d->btnLoadSpellOK->click();
    });
    TfrmSpell* e = app.window<TfrmSpell>();
    ASSERT_NE(e, nullptr);
    pick(e->cmbSpellLevel, "05");
    // The yes answer is queued before OK so that it answers the save question.
    app.prompts.yes();
    e->btnSpellOK->click();
    app.settle();
    EXPECT_EQ(app.prompts.titles("message"), QStringList({"WARNING"}));
    EXPECT_EQ(app.prompts.texts("message"), QStringList({remainsMessage(app, "Spells/Druid/03/Fire - Ember Touch.spe")}));
    // The new copy carries level 05 while the remaining old copy still holds level 03.
    EXPECT_EQ(app.read("Spells/Druid/05/Fire - Ember Touch.spe"), spell("05"));
    EXPECT_EQ(app.read("Spells/Druid/03/Fire - Ember Touch.spe"), spell("03"));
    // The save itself is done: the editor closes.
    EXPECT_EQ(app.window<TfrmSpell>(), nullptr);
}

TEST(OldFileRemains, GURPSSpellMovedToAnotherCollege)
{
    LibraryApp app("GURPS");
    const QStringList spark{"Hedge", "Fire", "Spark", "2", "1 sec", "touch", "one", "1 min", "Warms."};
    app.write("Spells/Hedge/Fire/Spark.spe", spark);
    // Flame keeps the Fire college from becoming empty after the move, and Dew makes the Water
    // college already exist.
    app.write("Spells/Hedge/Fire/Flame.spe", spark);
    app.write("Spells/Hedge/Water/Dew.spe", spark);
    plat::FileFaults faults;
    faults.lock(app.pf.file(app.data("Spells/Hedge/Fire/Spark.spe")));
    app.open<TfrmGURPSLoadSpell>(app.frm->cmdLoadSpell, [](TfrmGURPSLoadSpell* d) {
        pick(d->cmbGURPSLoadSpellClass, "Hedge");
        pick(d->cmbGURPSLoadSpellCollege, "Fire");
        clickItem(d->lstGURPSLoadSpellSpells, "Spark");
        d->btnGURPSLoadSpellOK->click();
    });
    auto* e = app.window<TfrmGURPSSpell>();
    ASSERT_NE(e, nullptr);
    // The college is typed into the combo rather than picked from its items.
    typeInto(e->cmbGURPSSpellCollege, "Water");
    app.prompts.yes();
    e->btnGURPSSpellOK->click();
    app.settle();
    EXPECT_EQ(app.prompts.texts("message"), QStringList({remainsMessage(app, "Spells/Hedge/Fire/Spark.spe")}));
    EXPECT_TRUE(app.exists("Spells/Hedge/Water/Spark.spe"));
    EXPECT_EQ(app.read("Spells/Hedge/Fire/Spark.spe"), spark);
}

TEST(OldFileRemains, AdvantageRenamed)
{
    LibraryApp app("GURPS");
    app.write("Advantages/Keen Eyes.adv", {"Keen Eyes", "2", "Physical", "Sees far."});
    plat::FileFaults faults;
    faults.lock(app.pf.file(app.data("Advantages/Keen Eyes.adv")));
    QStringList listed;
    // The handler runs when the load dialog shows. The list is captured right after the rename, so
    // it shows both names because the old file stays.
    app.prompts.onModal<TfrmGURPSLoadAdvantage>([&](TfrmGURPSLoadAdvantage* d) {
        clickItem(d->lstLoadAdvantage, "Keen Eyes");
        d->btnLoadAdvantageRename->click();
        listed = d->lstLoadAdvantage->Items();
        d->btnLoadAdvantageCancel->click();
    });
    // The queued text answers the prompt for the new name that Rename asks.
    app.prompts.type("Eagle Eyes");
    app.frm->cmdLoadAdvantage->trigger();
    EXPECT_EQ(app.prompts.titles("message"), QStringList({"WARNING"}));
    EXPECT_EQ(app.prompts.texts("message"), QStringList({remainsMessage(app, "Advantages/Keen Eyes.adv")}));
    EXPECT_EQ(app.read("Advantages/Eagle Eyes.adv"), QStringList({"Eagle Eyes", "2", "Physical", "Sees far."}));
    EXPECT_EQ(app.read("Advantages/Keen Eyes.adv"), QStringList({"Keen Eyes", "2", "Physical", "Sees far."}));
    // Both names are listed because the new file was written and the locked old one remained.
    EXPECT_EQ(listed, QStringList({"Eagle Eyes", "Keen Eyes"}));
}

TEST(OldFileRemains, EquipmentMovedToAnotherTypeWithItsPicture)
{
    LibraryApp app;
    // Sets a dot as the decimal separator before the equipment file is read and written.
    plat::setDecimalSeparator(QLatin1Char('.'));
    // A gray picture is written under Graphics and the item's own picture is blue, so the moved
    // picture can be recognized by its bytes.
    app.pf.writeBytes("Graphics/NoImage_Small.jpg", jpegOf(Qt::gray));
    app.write("Equipment/Normal/Tent.equ", builtinItem("Tent", "Normal"));
    app.pf.writeBytes(app.data("Equipment/Normal/Tent.jpg"), jpegOf(Qt::blue));
    plat::FileFaults faults;
    // Both the record and its picture are locked, so two warnings are expected, the record's
    // first.
    faults.lock(app.pf.file(app.data("Equipment/Normal/Tent.equ")));
    faults.lock(app.pf.file(app.data("Equipment/Normal/Tent.jpg")));
    // The editor is built by hand instead of through a load dialog: the folder, rule system, name
    // and category are set before addChild and PreMDI.
    auto* e = new TfrmEquipment;
    e->AppFolder = app.frm->Game.AppFolder;
    e->RuleSystem = app.frm->Game.RuleSystem;
    e->EquipmentName = "Tent";
    e->EquipmentCategory = "Normal";
    app.frm->addChild(e);
    e->PreMDI();
    // Choosing Construction moves the item from the Normal type to the Construction type on save.
    e->radEquipmentConstruction->click();
    app.prompts.yes();
    e->btnEquipmentOK->click();
    app.settle();
    EXPECT_EQ(app.prompts.texts("message"), QStringList({remainsMessage(app, "Equipment/Normal/Tent.equ"),
                                                         remainsMessage(app, "Equipment/Normal/Tent.jpg")}));
    EXPECT_TRUE(app.exists("Equipment/Construction/Tent.equ"));
    // The picture is moved along with the record and keeps its bytes.
    EXPECT_EQ(app.pf.bytes(app.data("Equipment/Construction/Tent.jpg")), jpegOf(Qt::blue));
    EXPECT_TRUE(app.exists("Equipment/Normal/Tent.equ"));
    EXPECT_TRUE(app.exists("Equipment/Normal/Tent.jpg"));
}
