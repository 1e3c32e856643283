// The equipment editors of both rule systems driven as a user would.
#include "EditorPatternHarness.h"
#include "EquipmentTestData.h"
#include "library/Form_Equipment.h"
#include "library/Form_EquipmentType.h"
#include "library/Form_GURPS_Equipment.h"
#include "library/EquipmentOpeners.h"
#include "library/Form_TableWaterManeuverabilityClasses.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Adds to the library harness the '.' decimal separator and a gray JPEG at
// Graphics/NoImage_Small.jpg. Tests compare an editor's picture with `placeholder` to tell when no
// picture of the record was loaded.
struct EquipmentApp : LibraryApp {
    explicit EquipmentApp(const QString& system = QStringLiteral("Tavorin")) : LibraryApp(system)
    {
        // With '.' as the separator, typed values such as "12.5" read as numbers in the checks
        // below.
        plat::setDecimalSeparator(QLatin1Char('.'));
        placeholder = jpegOf(Qt::gray);
        pf.writeBytes(QStringLiteral("Graphics/NoImage_Small.jpg"), placeholder);
    }
    // The path is relative to Data/<rule system>, because the write, read, exists and bytes
    // helpers pass it through data().
    QString item(const QString& category, const QString& name, const char* ext = ".equ") const
    {
        return QStringLiteral("Equipment/") + category + QLatin1Char('/') + name + QLatin1String(ext);
    }
    QByteArray bytes(const QString& rel) const { return pf.bytes(data(rel)); }
    // Opens an editor as an opener outside the editors does.
    template <class E>
    E* openEditor(const QString& name, const QString& category)
    {
        // Folder, rule system, name and category are set before addChild and PreMDI, the order an
        // outside opener uses. The tests then read the loaded record straight from the controls.
        auto* e = new E;
        e->AppFolder = frm->Game.AppFolder;
        e->RuleSystem = frm->Game.RuleSystem;
        e->EquipmentName = name;
        e->EquipmentCategory = category;
        frm->addChild(e);
        e->PreMDI();
        return e;
    }
    QByteArray placeholder;
};

template <class T = plat::TEdit>
T* ctl(QWidget* w, const char* name)
{
    // A missing control is recorded as a test failure, and the null pointer is still returned.
    T* c = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

void setText(QWidget* w, const char* name, const QString& text)
{
    // Tries an edit box first, then a combo box. typeInto emits textEdited as a user's typing
    // would. A name that matches neither fails the test.
    if (auto* e = w->findChild<plat::TEdit*>(QLatin1String(name))) e->setText(text);
    else if (auto* c = w->findChild<plat::TComboBox*>(QLatin1String(name))) typeInto(c, text);
    else ADD_FAILURE() << name;
}

} // namespace

TEST(EquipmentEditor, OpensWithTheFileAndClosesUnchangedWithoutAQuestion)
{
    EquipmentApp app;
    app.write(app.item("Weapon", "Longsword"),
              builtinItem("Longsword", "Weapon", {{15, "5"}, {34, "Hilt"}})
                  + QStringList{"A blade.", "", "Heavy."});
    app.pf.writeBytes(app.data(app.item("Weapon", "Longsword", ".jpg")), jpegOf(Qt::red));
    const QStringList before = app.read(app.item("Weapon", "Longsword"));
    auto* e = app.openEditor<TfrmEquipment>("Longsword", "Weapon");
    EXPECT_EQ(e->windowTitle(), "EQUIPMENT - Longsword");
    EXPECT_TRUE(e->edtEquipmentName->isReadOnly());
    EXPECT_TRUE(e->radEquipmentWeapon->isChecked());
    EXPECT_EQ(e->edtEquipmentSpeedFactor->text(), "5");
    EXPECT_EQ(e->findChild<plat::TComboBox*>("cmbEquipmentComponent02")->Text(), "Hilt");
    EXPECT_EQ(e->memEquipmentDescription->Lines(), QStringList({"A blade.", "", "Heavy."}));
    // The picture shown is the byte content of the record's own .jpg beside its .equ file.
    EXPECT_EQ(e->imgEquipment->jpegBytes(), app.bytes(app.item("Weapon", "Longsword", ".jpg")));
    EXPECT_FALSE(e->Changed);
    // While the editor is open, the main window's load-equipment command is disabled. It is
    // enabled again once the editor closes.
    EXPECT_FALSE(app.frm->cmdLoadEquipment->isEnabled());
    // With Changed false, OK closes at once with no question, and the file keeps every line of
    // `before`.
    e->btnEquipmentOK->click();
    app.settle();
    EXPECT_TRUE(app.windows<TfrmEquipment>().isEmpty());
    EXPECT_TRUE(app.prompts.shown.isEmpty());
    EXPECT_EQ(app.read(app.item("Weapon", "Longsword")), before);
    EXPECT_TRUE(app.frm->cmdLoadEquipment->isEnabled());
}

TEST(EquipmentEditor, BuiltInChecksInTheirOrder)
{
    // Each case ticks a type radio button, fills fields and clicks OK. An empty message means the
    // save must succeed.
    struct Case {
        const char* what;
        const char* type;  // radio button to tick
        QList<QPair<const char*, QString>> fields;
        QString message;  // empty: saved
    };
    // The cases follow the editor's check order, and only the first failing check is reported, as
    // the last case shows. Some limits shown here: speed factor text is refused only for weapons,
    // so weapon cases also fill range and size to reach it. "Enormous" is refused as a weapon size
    // but accepted in the Standard page's size box. The water class takes "B" but not "Boat", and
    // the air class refuses "Za" and "a". A fractional capacity passes, while a fractional burrow
    // rate does not.
    const Case cases[] = {
        {"valid normal item", "Normal", {}, ""},
        {"empty weight", "Normal", {{"edtEquipmentWeight", ""}}, "Equipment weight must be a number."},
        {"weight 0", "Normal", {{"edtEquipmentWeight", "0"}}, "Equipment weight must be a grater than zero."},
        {"armor class -2 and rating -1 pass", "Normal", {{"edtEquipmentArmorClass", "-2"}, {"edtEquipmentRating", "-1"}}, ""},
        {"hit points 0", "Normal", {{"edtEquipmentHitPoints", "0"}}, "Equipment hit points must be greater than zero."},
        {"hit points text", "Normal", {{"edtEquipmentHitPoints", "lots"}}, "Equipment hit points class must be a round number."},
        {"saving throw 0", "Normal", {{"edtEquipmentSavingThrow", "0"}}, "Equipment saving throw must be greater than zero."},
        {"lower-case weapon type", "Normal", {{"cmbEquipmentWeaponType", "piercing"}},
         "Equipment weapon type must be a valid value from the selection."},
        {"critical hit 0 and regeneration 0 pass", "Normal", {{"edtEquipmentCriticalHit", "0"}, {"edtEquipmentRegeneration", "0"}}, ""},
        {"critical hit -1", "Normal", {{"edtEquipmentCriticalHit", "-1"}}, "Equipment critical hit must be greater or equal to zero."},
        {"speed factor text passes for normal items", "Normal", {{"edtEquipmentSpeedFactor", "fast"}}, ""},
        {"speed factor text fails for weapons", "Weapon",
         {{"edtEquipmentSpeedFactor", "fast"}, {"edtEquipmentRange", "10"}, {"cmbEquipmentWeaponSize", "Small"}},
         "Equipment speed factor must be a round number."},
        {"rate of fire 0", "Normal", {{"edtEquipmentRateOfFire01", "0"}}, "Equipment rate of fire argument n° 1 must be greater than zero."},
        {"second rate of fire text", "Normal", {{"edtEquipmentRateOfFire02", "x"}}, "Equipment rate of fire argument n° 2 must be a round number."},
        {"weapon without range", "Weapon", {{"cmbEquipmentWeaponSize", "Small"}},
         "If equipment type is \"Weapon\" then the equipment range must be entered."},
        {"weapon without size", "Weapon", {{"edtEquipmentRange", "10"}},
         "If equipment type is \"Weapon\" then the equipment weapon size must be entered."},
        {"unknown weapon size", "Normal", {{"cmbEquipmentWeaponSize", "Enormous"}}, "Equipment weapon size must be a valid value from the selection."},
        {"Enormous in the Standard page's size box passes", "Normal", {{"cmbEquipmentSize", "Enormous"}}, ""},
        {"armor without rating", "Armor", {}, "If equipment type is \"Armor\" then the equipment armor rating must be entered."},
        {"armor points 0", "Normal", {{"edtEquipmentPoints", "0"}}, "Equipment armor points must be greater than zero."},
        {"ground rate 0", "Normal", {{"edtEquipmentMovementGround", "0"}}, "Equipment ground movement rate value must be greater than zero."},
        {"water class B passes", "Normal", {{"cmbEquipmentMovementWaterClass", "B"}}, ""},
        {"water class word", "Normal", {{"cmbEquipmentMovementWaterClass", "Boat"}},
         "Equipment water movement class must be a valid value from the selection."},
        {"air class Za", "Normal", {{"cmbEquipmentMovementAirClass", "Za"}}, "Equipment air movement class must be a valid value from the selection."},
        {"air class lower case", "Normal", {{"cmbEquipmentMovementAirClass", "a"}}, "Equipment air movement class must be a valid value from the selection."},
        {"burrow rate text", "Normal", {{"edtEquipmentMovementBurrow", "1.5"}}, "Equipment burrowing movement rate value must be a round number."},
        {"transport without capacity", "Transport", {}, "If equipment type is \"Transport\" then the equipment maximun carriable weight must be entered."},
        {"capacity 0", "Normal", {{"edtEquipmentMaxWeight", "0"}}, "Equipment maximum carriable weight value must be greater than zero."},
        {"capacity fraction passes", "Transport", {{"edtEquipmentMaxWeight", "12.5"}}, ""},
        {"only the first failure shows", "Normal", {{"edtEquipmentWeight", "x"}, {"edtEquipmentHitPoints", "0"}, {"edtEquipmentMovementAir", "z"}},
         "Equipment weight must be a number."},
    };
    for (const Case& c : cases) {
        EquipmentApp app;
        app.write(app.item("Normal", "Rope"), builtinItem("Rope", "Normal"));
        auto* e = app.openEditor<TfrmEquipment>("Rope", "Normal");
        e->findChild<plat::TRadioButton*>(QStringLiteral("radEquipment") + QLatin1String(c.type))->setChecked(true);
        for (const auto& [name, text] : c.fields) setText(e, name, text);
        // Page 1 is shown first so that a failed check can be seen to switch back to page 0.
        e->pages()->setCurrentIndex(1);
        // Queues the "yes" answer to the save question that OK raises because the fields changed.
        app.prompts.yes();
        e->btnEquipmentOK->click();
        app.settle();
        if (c.message.isEmpty()) {
            EXPECT_EQ(app.prompts.texts("message"), QStringList()) << c.what;
            EXPECT_TRUE(app.windows<TfrmEquipment>().isEmpty()) << c.what;
        } else {
            // A failure shows exactly one message titled "ERROR". The window stays open, Changed
            // stays true and the file is untouched.
            EXPECT_EQ(app.prompts.texts("message"), QStringList{c.message}) << c.what;
            EXPECT_EQ(app.prompts.titles("message"), QStringList{"ERROR"}) << c.what;
            ASSERT_EQ(app.windows<TfrmEquipment>().size(), 1) << c.what;
            EXPECT_EQ(e->pages()->currentIndex(), 0) << c.what;  // Standard page shown
            EXPECT_TRUE(e->Changed) << c.what;
            EXPECT_EQ(app.read(app.item("Normal", "Rope")), builtinItem("Rope", "Normal")) << c.what;
        }
    }
}

TEST(EquipmentEditor, GURPSChecksInTheirOrderAndAnyWeaponText)
{
    struct Case {
        const char* what;
        const char* type;
        QList<QPair<const char*, QString>> fields;
        QString message;
    };
    // The GURPS editor saves a weapon with every weapon field empty. It keeps lower-case
    // "piercing" and free texts such as "C,1" as typed, where the built-in editor refuses
    // "piercing".
    const Case cases[] = {
        {"weapon with every weapon field empty", "Weapon", {}, ""},
        {"lower-case weapon type and free texts", "Weapon",
         {{"cmbGURPSEquipmentWeaponType", "piercing"}, {"edtGURPSEquipmentReach", "C,1"}, {"edtGURPSEquipmentAccuracy", "+2"}}, ""},
        {"weight 0", "Normal", {{"edtGURPSEquipmentWeight", "0"}}, "Equipment weight must be a grater than zero."},
        {"water rate 0", "Normal", {{"edtGURPSEquipmentMovementWater", "0"}}, "Equipment water movement rate value must be greater than zero."},
        {"water class two letters", "Normal", {{"cmbGURPSEquipmentMovementWaterClass", "AB"}},
         "Equipment water movement class must be a valid value from the selection."},
        {"transport without capacity", "Transport", {}, "If equipment type is \"Transport\" then the equipment maximun carriable weight must be entered."},
        {"capacity text", "Normal", {{"edtGURPSEquipmentMaxWeight", "much"}}, "Equipment maximum carriable weight must be a number."},
    };
    for (const Case& c : cases) {
        EquipmentApp app("GURPS");
        app.write(app.item("Normal", "Lamp"), gurpsItem("Lamp", "Normal"));
        auto* e = app.openEditor<TfrmGURPSEquipment>("Lamp", "Normal");
        EXPECT_EQ(e->windowTitle(), "GURPS EQUIPMENT - Lamp");
        e->findChild<plat::TRadioButton*>(QStringLiteral("radGURPSEquipment") + QLatin1String(c.type))->setChecked(true);
        for (const auto& [name, text] : c.fields) setText(e, name, text);
        app.prompts.yes();
        e->btnGURPSEquipmentOK->click();
        app.settle();
        EXPECT_EQ(app.prompts.texts("message"), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.what;
        if (c.message.isEmpty()) {
            const QStringList saved = app.read(app.item(c.type, "Lamp"));
            ASSERT_EQ(saved.size(), 69) << c.what;
            EXPECT_EQ(saved[9 - 1], c.type) << c.what;
            for (const auto& [name, text] : c.fields)
                EXPECT_TRUE(saved.contains(text)) << c.what << " " << name;
        }
    }
}

TEST(EquipmentEditor, NoClosesWithoutWritingAndAnUnchangedSaveKeepsEveryLine)
{
    EquipmentApp app;
    const QStringList lines = builtinItem("Shield", "Armor") + QStringList{"Round and heavy."};
    app.write(app.item("Armor", "Shield"), lines);
    auto* e = app.openEditor<TfrmEquipment>("Shield", "Armor");
    e->edtEquipmentValue->setText("99 gp");
    // Answering "no" closes the window without writing, so the file keeps `lines`.
    app.prompts.no();
    e->btnEquipmentOK->click();
    app.settle();
    EXPECT_EQ(app.prompts.texts("question"), QStringList{"The equipment has changed. Would you like to save it?"});
    EXPECT_EQ(app.read(app.item("Armor", "Shield")), lines);

    // Changing a value and back still asks; the save gives back every line.
    e = app.openEditor<TfrmEquipment>("Shield", "Armor");
    // Typing the old value back leaves Changed set, so the question comes again. The save then
    // writes the very same lines, which shows it rebuilds the file line for line.
    e->edtEquipmentValue->setText("1");
    e->edtEquipmentValue->setText("10 gp");
    app.prompts.yes();
    e->btnEquipmentOK->click();
    app.settle();
    EXPECT_EQ(app.read(app.item("Armor", "Shield")), lines);
    // The record had no .jpg, so the save stores the placeholder's bytes as its picture.
    EXPECT_EQ(app.bytes(app.item("Armor", "Shield", ".jpg")), app.placeholder);
}

TEST(EquipmentEditor, ATypeChangeMovesTheRecordAndItsPicture)
{
    EquipmentApp app;
    const QByteArray pic = jpegOf(Qt::blue);
    app.write(app.item("Normal", "Spear"), builtinItem("Spear", "Normal"));
    app.pf.writeBytes(app.data(app.item("Normal", "Spear", ".jpg")), pic);
    auto* e = app.openEditor<TfrmEquipment>("Spear", "Normal");
    // A weapon needs a range and a weapon size to pass the checks, so both are filled before OK.
    e->radEquipmentWeapon->setChecked(true);
    e->edtEquipmentRange->setText("20");
    typeInto(e->cmbEquipmentWeaponSize, "Medium");
    app.prompts.yes();
    e->btnEquipmentOK->click();
    app.settle();
    EXPECT_TRUE(app.prompts.texts("message").isEmpty());
    EXPECT_FALSE(app.exists(app.item("Normal", "Spear")));
    EXPECT_FALSE(app.exists(app.item("Normal", "Spear", ".jpg")));
    const QStringList saved = app.read(app.item("Weapon", "Spear"));
    ASSERT_EQ(saved.size(), 68);
    EXPECT_EQ(saved[10 - 1], "Weapon");
    EXPECT_EQ(saved[18 - 1], "20");
    EXPECT_EQ(app.bytes(app.item("Weapon", "Spear", ".jpg")), pic);  // the same bytes, not re-encoded
}

TEST(EquipmentEditor, TheGroupWindowsCategorySpellingSavesInPlace)
{
    EquipmentApp app;
    app.write(app.item("Transport", "Wagon"), builtinItem("Wagon", "Transport"));
    app.write(app.item("Normal", "Wagon"), builtinItem("Wagon", "Normal"));
    // The category arrives in upper case, as a group window may pass it. The record still opens
    // from and saves to "Transport", and the same-named record in "Normal" is left alone.
    auto* e = app.openEditor<TfrmEquipment>("Wagon", "TRANSPORT");
    EXPECT_TRUE(e->radEquipmentTransport->isChecked());
    e->edtEquipmentMovementGround->setText("8");
    app.prompts.yes();
    e->btnEquipmentOK->click();
    app.settle();
    EXPECT_EQ(app.read(app.item("Transport", "Wagon"))[23 - 1], "8");
    EXPECT_TRUE(app.exists(app.item("Transport", "Wagon", ".jpg")));
    EXPECT_EQ(app.read(app.item("Normal", "Wagon")), builtinItem("Wagon", "Normal"));
}

TEST(EquipmentEditor, ASaveNeverReplacesAnotherRecord)
{
    EquipmentApp app;
    app.write(app.item("Normal", "Club"), builtinItem("Club", "Normal"));
    const QStringList other = builtinItem("Club", "Weapon", {{12, "1d6"}});
    app.write(app.item("Weapon", "Club"), other);
    auto* e = app.openEditor<TfrmEquipment>("Club", "Normal");
    e->radEquipmentWeapon->setChecked(true);
    e->edtEquipmentRange->setText("1");
    typeInto(e->cmbEquipmentWeaponSize, "Small");
    app.prompts.yes();
    e->btnEquipmentOK->click();
    app.settle();
    // Moving to a category that already holds a record of this name is refused with this message.
    // The window stays open and both files are unchanged.
    EXPECT_EQ(app.prompts.texts("message"),
              QStringList{"An equipment named \"Club\" already exists in the category \"Weapon\"."});
    EXPECT_EQ(app.windows<TfrmEquipment>().size(), 1);
    EXPECT_EQ(app.read(app.item("Weapon", "Club")), other);
    EXPECT_EQ(app.read(app.item("Normal", "Club")), builtinItem("Club", "Normal"));
}

TEST(EquipmentEditor, AFailedWriteIsReportedAndDeletesNothing)
{
    EquipmentApp app;
    app.write(app.item("Normal", "Tent"), builtinItem("Tent", "Normal"));
    // A file where the Construction folder should be: nothing can be written there.
    plat::removeFolderTree(app.pf.file(app.data("Equipment/Construction")));
    app.pf.write(app.data("Equipment/Construction"), {"not a folder"});
    auto* e = app.openEditor<TfrmEquipment>("Tent", "Normal");
    e->radEquipmentConstruction->setChecked(true);
    app.prompts.yes();
    e->btnEquipmentOK->click();
    app.settle();
    // The write failure is reported, the window stays open with Changed set, and the original
    // record in "Normal" is not deleted.
    ASSERT_EQ(app.prompts.texts("message").size(), 1);
    EXPECT_TRUE(app.prompts.texts("message")[0].contains("could not be written"));
    EXPECT_EQ(app.windows<TfrmEquipment>().size(), 1);
    EXPECT_TRUE(e->Changed);
    EXPECT_EQ(app.read(app.item("Normal", "Tent")), builtinItem("Tent", "Normal"));
}

TEST(EquipmentEditor, AChosenPictureIsStoredAsItsBytesAndOtherDataIsRefused)
{
    EquipmentApp app;
    app.write(app.item("Normal", "Lantern"), builtinItem("Lantern", "Normal"));
    const QByteArray chosen = jpegOf(Qt::yellow);
    app.pf.writeBytes("chosen.jpg", chosen);
    // These bytes start with "BM" and are not JPEG data, so the editor must refuse them.
    app.pf.writeBytes("fake.jpg", QByteArray("BM not a jpeg at all"));
    auto* e = app.openEditor<TfrmEquipment>("Lantern", "Normal");
    EXPECT_EQ(e->imgEquipment->jpegBytes(), app.placeholder);
    // Each entry in `pictures` is the file the next picture prompt returns; a double click on the
    // image opens that prompt.
    app.prompts.pictures << app.pf.file("fake.jpg");
    QTest::mouseDClick(e->imgEquipment, Qt::LeftButton);
    // The refused file brings an "ERROR" message and leaves Changed false. The prompt starts in
    // the record's own category folder.
    EXPECT_EQ(app.prompts.titles("message"), QStringList{"ERROR"});
    EXPECT_FALSE(e->Changed);
    EXPECT_EQ(app.prompts.texts("picture"), QStringList{app.pf.root() + "Data/Tavorin/Equipment/Normal"});
    app.prompts.pictures << app.pf.file("chosen.jpg");
    QTest::mouseDClick(e->imgEquipment, Qt::LeftButton);
    EXPECT_TRUE(e->Changed);
    app.prompts.yes();
    e->btnEquipmentOK->click();
    // The saved picture has exactly the bytes of the chosen file.
    EXPECT_EQ(app.bytes(app.item("Normal", "Lantern", ".jpg")), chosen);
}

TEST(EquipmentEditor, ComponentsOpenTheirRecordOrAskForTheCategory)
{
    EquipmentApp app;
    app.write(app.item("Armor", "Spike"), builtinItem("Spike", "Armor"));
    app.write(app.item("Weapon", "Spike"), builtinItem("Spike", "Weapon"));
    app.write(app.item("Construction", "Plank"), builtinItem("Plank", "Construction"));
    app.write(app.item("Normal", "Raft"),
              builtinItem("Raft", "Normal", {{32, "Plank"}, {34, "Spike"}}));
    auto* e = app.openEditor<TfrmEquipment>("Raft", "Normal");
    auto* row1 = e->findChild<plat::TComboBox*>("cmbEquipmentComponent01");
    auto* row2 = e->findChild<plat::TComboBox*>("cmbEquipmentComponent02");
    auto* row3 = e->findChild<plat::TComboBox*>("cmbEquipmentComponent03");

    // The lists fill when the page is first shown, once per window.
    EXPECT_EQ(row1->count(), 0);
    e->pages()->setCurrentIndex(1);
    EXPECT_EQ(row1->Items(), QStringList({"Plank", "Raft", "Spike", "Spike"}));
    EXPECT_EQ(row1->Text(), "Plank");
    EXPECT_FALSE(e->Changed);
    e->pages()->setCurrentIndex(0);
    e->pages()->setCurrentIndex(1);
    // Showing the page again does not refill the lists: there are still 4 items, not 8.
    EXPECT_EQ(row3->count(), 4);

    // "Plank" exists in one category only, so a double click opens it straight away in a new
    // window. That window's PageFilled is false, which shows the flag belongs to each window.
    QTest::mouseDClick(row1->lineEdit(), Qt::LeftButton);
    auto* plank = app.window<TfrmEquipment>();
    ASSERT_NE(plank, e);
    EXPECT_EQ(plank->EquipmentCategory, "Construction");
    EXPECT_FALSE(plank->PageFilled);
    EXPECT_TRUE(e->PageFilled);

    QStringList offered;
    // "Spike" is in two categories, so the type dialog offers both, with OK disabled until one is
    // chosen. Cancel opens nothing, and two editor windows remain.
    app.prompts.onModal<TfrmEquipmentType>([&](TfrmEquipmentType* d) {
        offered = d->lstEquipmentType->Items();
        EXPECT_FALSE(d->btnEquipmentTypeOK->isEnabled());
        d->btnEquipmentTypeCancel->click();
    });
    QTest::mouseDClick(row2->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(offered, QStringList({"Armor", "Weapon"}));
    EXPECT_EQ(app.windows<TfrmEquipment>().size(), 2);
    app.prompts.onModal<TfrmEquipmentType>([&](TfrmEquipmentType* d) {
        clickItem(d->lstEquipmentType, "Weapon");
        d->btnEquipmentTypeOK->click();
    });
    QTest::mouseDClick(row2->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(app.window<TfrmEquipment>()->EquipmentCategory, "Weapon");
    EXPECT_EQ(app.window<TfrmEquipment>()->windowTitle(), "EQUIPMENT - Spike");

    // The third row names no record, so only a message comes up.
    QTest::mouseDClick(row3->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(app.prompts.last(), "The equipment does not exist.");
}

TEST(EquipmentEditor, ClassTablesOpenOnceFromTheClassBoxes)
{
    EquipmentApp app;
    app.write(app.item("Transport", "Barge"), builtinItem("Barge", "Transport"));
    auto* e = app.openEditor<TfrmEquipment>("Barge", "Transport");
    // A double click on the water class box opens its table once; a second double click shows a
    // message instead of a second window. The air class box opens its own table, and neither sets
    // Changed.
    QTest::mouseDClick(e->cmbEquipmentMovementWaterClass->lineEdit(), Qt::LeftButton);
    ASSERT_NE(app.frm->findChildForm("frmTableWaterManeuverabilityClasses"), nullptr);
    QTest::mouseDClick(e->cmbEquipmentMovementWaterClass->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(app.prompts.texts("message"), QStringList{"Water maneuvrability class table is already open."});
    QTest::mouseDClick(e->cmbEquipmentMovementAirClass->lineEdit(), Qt::LeftButton);
    EXPECT_NE(app.frm->findChildForm("frmTableAirManeuverabilityClasses"), nullptr);
    EXPECT_FALSE(e->Changed);
}

TEST(EquipmentEditor, ChangedBelongsToEachWindow)
{
    EquipmentApp app;
    app.write(app.item("Normal", "Rope"), builtinItem("Rope", "Normal"));
    app.write(app.item("Normal", "Sack"), builtinItem("Sack", "Normal"));
    auto* a = app.openEditor<TfrmEquipment>("Rope", "Normal");
    // Typing in window a sets only a's Changed, so b still closes without a question.
    a->edtEquipmentValue->setText("3 sp");
    auto* b = app.openEditor<TfrmEquipment>("Sack", "Normal");
    EXPECT_TRUE(a->Changed);
    EXPECT_FALSE(b->Changed);
    b->btnEquipmentOK->click();
    EXPECT_TRUE(app.prompts.texts("question").isEmpty());
}

TEST(EquipmentEditor, OtherWindowsOpenTheEditorOfTheRuleSystem)
{
    EquipmentApp app("GURPS");
    app.write(app.item("Weapon", "Pike"), gurpsItem("Pike", "Weapon"));
    app.write(app.item("Normal", "Pike"), gurpsItem("Pike", "Normal"));
    app.write(app.item("Normal", "Torch"), gurpsItem("Torch", "Normal"));
    auto* from = app.openEditor<TfrmGURPSEquipment>("Torch", "Normal");
    // One category holding the name is returned without a dialog. Two bring the type dialog, and
    // none gives an empty string plus a message.
    EXPECT_EQ(eqwin::chooseEquipmentCategory(from, from->AppFolder, "GURPS", "Torch"), "Normal");
    app.prompts.onModal<TfrmEquipmentType>([](TfrmEquipmentType* d) {
        clickItem(d->lstEquipmentType, "Weapon");
        d->btnEquipmentTypeOK->click();
    });
    const QString category = eqwin::chooseEquipmentCategory(from, from->AppFolder, "GURPS", "Pike");
    EXPECT_EQ(category, "Weapon");
    EXPECT_TRUE(eqwin::chooseEquipmentCategory(from, from->AppFolder, "GURPS", "Nothing").isEmpty());
    EXPECT_EQ(app.prompts.last(), "The equipment does not exist.");
    // The opener picks the GURPS editor for the "GURPS" rule system and ticks the radio button of
    // the given category, leaving two GURPS editors open.
    auto* e = eqwin::openEquipmentEditor(from, from->AppFolder, "GURPS", "Pike", category);
    ASSERT_NE(dynamic_cast<TfrmGURPSEquipment*>(e), nullptr);
    EXPECT_EQ(e->windowTitle(), "GURPS EQUIPMENT - Pike");
    EXPECT_TRUE(static_cast<TfrmGURPSEquipment*>(e)->radGURPSEquipmentWeapon->isChecked());
    EXPECT_EQ(app.windows<TfrmGURPSEquipment>().size(), 2);
}

TEST(EquipmentEditor, AMissingFileOrABadNameLineCannotBeSaved)
{
    EquipmentApp app;
    // With no file the editor opens as Normal with the placeholder picture, and the save is
    // refused because the name was never filled in.
    auto* missing = app.openEditor<TfrmEquipment>("Ghost", "Normal");
    EXPECT_TRUE(missing->radEquipmentNormal->isChecked());
    EXPECT_EQ(missing->imgEquipment->jpegBytes(), app.placeholder);
    missing->edtEquipmentWeight->setText("1");
    app.prompts.yes();
    missing->btnEquipmentOK->click();
    EXPECT_EQ(app.prompts.texts("message"), QStringList{"Equipment name must be inserted."});
    EXPECT_FALSE(app.exists(app.item("Normal", "Ghost")));
    missing->btnEquipmentCancel->click();
    app.settle();

    app.prompts.clear();
    // The file "Odd" holds the name line "Odd.Name". The title uses the file name, but the save
    // checks the name line and refuses the '.', so the file keeps its lines. The hyphen is absent
    // from this message.
    app.write(app.item("Normal", "Odd"), builtinItem("Odd.Name", "Normal"));
    auto* odd = app.openEditor<TfrmEquipment>("Odd", "Normal");
    EXPECT_EQ(odd->windowTitle(), "EQUIPMENT - Odd");
    odd->edtEquipmentValue->setText("2 gp");
    app.prompts.yes();
    odd->btnEquipmentOK->click();
    EXPECT_EQ(app.prompts.texts("message"),
              QStringList{"Equipment name must not contain the following characters: \\ / : * ? \" < > | ."});
    EXPECT_EQ(app.read(app.item("Normal", "Odd")), builtinItem("Odd.Name", "Normal"));
}

// A record whose type line names no type (empty, or in another letter case)
// stays in the folder it was opened from when it is saved: an edit of its
// value must not move a weapon into "Normal".
TEST(EquipmentEditor, ATypeLineThatNamesNoTypeKeepsTheRecordInItsFolder)
{
    struct Case {
        const char* system;
        const char* typeLine;
    };
    for (const Case& c : {Case{"GURPS", ""}, Case{"Tavorin", "weapon"}, Case{"Tavorin", ""}}) {
        SCOPED_TRACE(std::string(c.system) + " type line '" + c.typeLine + "'");
        EquipmentApp app(QLatin1String(c.system));
        const bool gurps = QLatin1String(c.system) == QLatin1String("GURPS");
        const QStringList lines =
            gurps ? gurpsItem("Bow", c.typeLine)
                  : builtinItem("Bow", "Weapon", {{10, QLatin1String(c.typeLine)}});
        app.write(app.item("Weapon", "Bow"), lines);
        // Both editors are handled through their common base class, so one code path serves either
        // rule system.
        eqwin::TEquipmentEditor* e = gurps ? static_cast<eqwin::TEquipmentEditor*>(
                                                 app.openEditor<TfrmGURPSEquipment>("Bow", "Weapon"))
                                           : app.openEditor<TfrmEquipment>("Bow", "Weapon");
        const char* weaponRadio = gurps ? "radGURPSEquipmentWeapon" : "radEquipmentWeapon";
        // The Weapon button is ticked from the folder the record was opened from, because the type
        // line names no type.
        EXPECT_TRUE(ctl<QRadioButton>(e, weaponRadio)->isChecked());
        setText(e, gurps ? "edtGURPSEquipmentValue" : "edtEquipmentValue", "50 gp");
        app.prompts.yes();
        ctl<QPushButton>(e, gurps ? "btnGURPSEquipmentOK" : "btnEquipmentOK")->click();
        app.settle();
        EXPECT_TRUE(app.prompts.texts("message").isEmpty());
        EXPECT_FALSE(app.exists(app.item("Normal", "Bow")));
        ASSERT_TRUE(app.exists(app.item("Weapon", "Bow")));
        const QStringList saved = app.read(app.item("Weapon", "Bow"));
        const int typeLine = gurps ? 9 : 10;
        const int valueLine = 2;
        EXPECT_EQ(saved.value(typeLine - 1), "Weapon");
        EXPECT_EQ(saved.value(valueLine - 1), "50 gp");
    }
}

namespace {

// Shows the main window so that keystrokes and focus changes happen as on a
// desktop.
void showFrame(EquipmentApp& app)
{
    app.frm->resize(1500, 1000);
    app.frm->show();
    app.frm->activateWindow();
    // Key and focus events only reach widgets of an active window. The ASSERT here ends only this
    // helper, not the calling test.
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.frm.get()));
}

// Clicks into a combo box of an editor (showing its page), types the text key
// by key and leaves the field with Tab or Return.
void typeAndLeave(eqwin::TEquipmentEditor* e, plat::TComboBox* combo, const QString& text, Qt::Key leaveKey)
{
    QTabWidget* tabs = e->pages();
    // The tab holding the combo box is made current so the box is visible and can take a click.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(combo)) tabs->setCurrentIndex(i);
    // A click a few pixels inside the line edit gives it focus, as a user's click would.
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(combo->hasFocus() || combo->lineEdit()->hasFocus());
    // The keys go to whichever widget holds focus after the click, normally the combo box's line
    // edit.
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), leaveKey);
}

} // namespace

TEST(EquipmentEditor, TypedComboTextIsCheckedAndSavedAsTyped)
{
    struct Case {
        const char* what;
        const char* system;
        const char* combo;
        const char* typed;
        Qt::Key leave;
        QString message;  // empty: saved
    };
    // The built-in editor refuses lower-case typed text in its weapon type and class boxes,
    // whether the field is left with Tab or Return. The GURPS editor saves its weapon type as
    // typed, even a start such as "Pie".
    const Case cases[] = {
        {"built-in lower-case weapon type, Tab", "Tavorin", "cmbEquipmentWeaponType", "piercing", Qt::Key_Tab,
         "Equipment weapon type must be a valid value from the selection."},
        {"built-in lower-case weapon type, Return", "Tavorin", "cmbEquipmentWeaponType", "piercing", Qt::Key_Return,
         "Equipment weapon type must be a valid value from the selection."},
        {"built-in lower-case water class", "Tavorin", "cmbEquipmentMovementWaterClass", "b", Qt::Key_Tab,
         "Equipment water movement class must be a valid value from the selection."},
        {"built-in lower-case air class, Return", "Tavorin", "cmbEquipmentMovementAirClass", "c", Qt::Key_Return,
         "Equipment air movement class must be a valid value from the selection."},
        {"GURPS lower-case water class", "GURPS", "cmbGURPSEquipmentMovementWaterClass", "b", Qt::Key_Tab,
         "Equipment water movement class must be a valid value from the selection."},
        {"GURPS lower-case weapon type", "GURPS", "cmbGURPSEquipmentWeaponType", "piercing", Qt::Key_Tab, ""},
        {"GURPS start of a weapon type, Return", "GURPS", "cmbGURPSEquipmentWeaponType", "Pie", Qt::Key_Return, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool gurps = QLatin1String(c.system) == QLatin1String("GURPS");
        EquipmentApp app(QString::fromLatin1(c.system));
        const QStringList before = gurps ? gurpsItem("Lamp", "Normal") : builtinItem("Lamp", "Normal");
        app.write(app.item("Normal", "Lamp"), before);
        showFrame(app);
        eqwin::TEquipmentEditor* e = gurps ? static_cast<eqwin::TEquipmentEditor*>(app.openEditor<TfrmGURPSEquipment>("Lamp", "Normal"))
                                   : app.openEditor<TfrmEquipment>("Lamp", "Normal");
        auto* combo = ctl<plat::TComboBox>(e, c.combo);
        typeAndLeave(e, combo, QString::fromLatin1(c.typed), c.leave);
        // Leaving the field keeps the typed text; neither Tab nor Return replaces it with a list
        // entry.
        EXPECT_EQ(combo->Text(), QString::fromLatin1(c.typed));
        EXPECT_TRUE(e->Changed);
        // Typing sets Changed but shows no prompt: the checks run only when OK is clicked.
        EXPECT_TRUE(app.prompts.shown.isEmpty());
        app.prompts.yes();
        QTest::mouseClick(e->findChild<QPushButton*>(gurps ? "btnGURPSEquipmentOK" : "btnEquipmentOK"), Qt::LeftButton);
        app.settle();
        // The save question comes before any check, so even a refused save first asks it.
        EXPECT_EQ(app.prompts.texts("question"), QStringList{"The equipment has changed. Would you like to save it?"});
        if (c.message.isEmpty()) {
            EXPECT_TRUE(app.prompts.texts("message").isEmpty());
            const QStringList saved = app.read(app.item("Normal", "Lamp"));
            ASSERT_GE(saved.size(), 10);
            EXPECT_EQ(saved[10 - 1], QString::fromLatin1(c.typed));  // line 10: the weapon type
        } else {
            EXPECT_EQ(app.prompts.texts("message"), QStringList{c.message});
            // A refused save leaves one editor open, counted through the common base class, and
            // the file unchanged.
            EXPECT_EQ(app.windows<eqwin::TEquipmentEditor>().size(), 1);
            EXPECT_EQ(app.read(app.item("Normal", "Lamp")), before);
        }
    }
}
