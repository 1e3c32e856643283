// What the character sheet's rows do beyond holding text: the editors a
// double-click opens, the swap of two rows dropped on each other, the
// picture and the maneuverability tables.
#include "CharacterTestData.h"
#include "library/Form_Equipment.h"
#include "library/Form_EquipmentType.h"
#include "library/Form_Skill.h"
#include "library/Form_Spell.h"
#include "library/Form_TableWaterManeuverabilityClasses.h"
#include "sheets/SheetPicture.h"

#include <QDropEvent>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

void doubleClick(QWidget* box)
{
    // A combo box takes the double click on its line edit, the widget under the mouse in an
    // editable combo; any other widget is clicked directly.
    auto* c = qobject_cast<QComboBox*>(box);
    QTest::mouseDClick(c ? static_cast<QWidget*>(c->lineEdit()) : box, Qt::LeftButton);
}

// Drops the row whose name box is `source` on the name box `target`, as the
// end of a drag does.
void dropRow(TfrmCharacter* from, QWidget* source, TfrmCharacter* on, QWidget* target)
{
    // rowDragData builds the drag payload from the source sheet's row. The unique_ptr owns it, and
    // both events only borrow it until the drop is done.
    std::unique_ptr<QMimeData> data(from->rowDragData(source));
    QWidget* edit = qobject_cast<QComboBox*>(target)->lineEdit();
    const QPointF at(4, 4);
    QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    // The target accepts the drag on entry even for drops it later refuses, so a refusal shows
    // only as a record left unchanged after the drop.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The drop goes to the same line edit at the same point; this is where any swap happens.
    QCoreApplication::sendEvent(edit, &drop);
    Q_UNUSED(on);
}

} // namespace

TEST(CharacterRows, DoubleClickOpensTheRecordOfTheRow)
{
    SheetApp app;
    cf::CharacterFile f = validCharacter("Aron");
    f.setLine(cf::SpellClass, "Wizard");
    // Rope exists only under Normal, so this proficiency row, unlike the Longsword row, finds no
    // record to open.
    f.setLine(cf::proficiencyLine(1), "Longsword");
    f.setLine(cf::proficiencyLine(2), "Rope");
    f.setLine(cf::skillRowLine(1), "Rope Work");
    // ".." must not resolve as a skill name, and the path into the Armor folder on the possessions
    // row is not followed either.
    f.setLine(cf::skillRowLine(2), "..");
    f.setLine(cf::wealthRowLine(1), "Chain");
    // Other rows start with the in-use box, so the name sits at NameOffset. Wealth and possessions
    // rows start at the name itself.
    f.setLine(cf::otherRowLine(1) + cf::NameOffset, "Tent");
    f.setLine(cf::possessionRowLine(1), "Tent");
    f.setLine(cf::possessionRowLine(2), "../Armor/Chain");
    // Spell rows are an edit followed by a combo, so + 1 is the name line. Names read "School -
    // Name", and only level 3 and the immortal level get a matching file below.
    f.setLine(cf::spellRowLine(3, 12) + 1, "Evocation - Fireball");
    f.setLine(cf::immortalRowLine(1) + 1, "Evocation - Fireball");
    // Level 10 has no such file, and the level 1 name has no school part, so both rows are
    // reported missing.
    f.setLine(cf::spellRowLine(10, 1) + 1, "Evocation - Fireball");
    f.setLine(cf::spellRowLine(1, 1) + 1, "Fireball");
    app.writeCharacter(f);
    app.item("Weapon", "Longsword");
    app.item("Normal", "Rope");
    app.item("Armor", "Chain");
    app.item("Normal", "Tent");
    app.item("Construction", "Tent");
    app.write("Skills/Rope Work.ski", {"Rope Work", "1", "Travel", ""});
    app.write("Spells/Wizard/03/Evocation - Fireball.spe", {"Wizard", "Evocation", "03", "Fireball"});
    app.write("Spells/Wizard/Immortal/Evocation - Fireball.spe", {"Wizard", "Evocation", "Immortal", "Fireball"});
    auto* s = app.openSheet("Aron");

    struct Case {
        const char* box;
        QString message;  // empty: an editor opens
    };
    // The empty rows, proficiency 03 and skill 03, also report a missing record rather than doing
    // nothing.
    const Case cases[] = {
        {"cmbCharacterWeaponProficiency02", "The equipment does not exist."},
        {"cmbCharacterWeaponProficiency03", "The equipment does not exist."},
        {"cmbCharacterSkill02", "The skill does not exist."},
        {"cmbCharacterSkill03", "The skill does not exist."},
        {"cmbCharacterEquipmentOtherPossessions02", "The equipment does not exist."},
        {"cmbCharacter10Level01", "The spell does not exist."},
        {"cmbCharacter1Level01", "The spell does not exist."},
    };
    for (const Case& c : cases) {
        app.prompts.clear();
        doubleClick(ctl<plat::TComboBox>(s, c.box));
        EXPECT_EQ(app.prompts.texts("message"), QStringList{c.message}) << c.box;
    }
    // After all seven cases the sheet is still the only child form: no editor was opened.
    EXPECT_EQ(app.frm->childForms().size(), 1);

    doubleClick(ctl<plat::TComboBox>(s, "cmbCharacterWeaponProficiency01"));
    auto* sword = app.window<TfrmEquipment>();
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->EquipmentName, "Longsword");
    EXPECT_EQ(sword->EquipmentCategory, "Weapon");

    doubleClick(ctl<plat::TComboBox>(s, "cmbCharacterSkill01"));
    ASSERT_NE(app.window<TfrmSkill>(), nullptr);
    EXPECT_EQ(app.window<TfrmSkill>()->SkillName, "Rope Work");

    // A name found in one folder only opens there, whatever the row's family.
    doubleClick(ctl<plat::TComboBox>(s, "cmbCharacterEquipmentWealth01"));
    // Chain exists only under Armor, so the wealth row opens it there.
    EXPECT_EQ(app.windows<TfrmEquipment>().last()->EquipmentCategory, "Armor");

    // A name in two folders asks which one; cancelling opens nothing.
    QStringList offered;
    // The handler runs when the chooser opens modally: it records the offered folders, picks
    // Construction and confirms.
    app.prompts.onModal<TfrmEquipmentType>([&](TfrmEquipmentType* d) {
        offered = d->lstEquipmentType->Items();
        clickItem(d->lstEquipmentType, "Construction");
        d->btnEquipmentTypeOK->click();
    });
    // Tent exists under both Normal and Construction, which is what brings up the chooser.
    doubleClick(ctl<plat::TComboBox>(s, "cmbCharacterEquipmentOther01"));
    // The chooser lists the folders sorted.
    EXPECT_EQ(offered, QStringList({"Construction", "Normal"}));
    EXPECT_EQ(app.windows<TfrmEquipment>().last()->EquipmentCategory, "Construction");
    const int editors = app.windows<TfrmEquipment>().size();
    app.prompts.onModal<TfrmEquipmentType>([](TfrmEquipmentType* d) { d->btnEquipmentTypeCancel->click(); });
    doubleClick(ctl<plat::TComboBox>(s, "cmbCharacterEquipmentOtherPossessions01"));
    // Cancelling the chooser leaves the number of equipment editors as it was.
    EXPECT_EQ(app.windows<TfrmEquipment>().size(), editors);

    // The row text "Evocation - Fireball" yields school and name, and the level "03" comes from
    // the folder the file was found in.
    doubleClick(ctl<plat::TComboBox>(s, "cmbCharacter3Level12"));
    auto* spell = app.window<TfrmSpell>();
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->SpellClass, "Wizard");
    EXPECT_EQ(spell->SpellSchool, "Evocation");
    EXPECT_EQ(spell->SpellLevel, "03");
    EXPECT_EQ(spell->SpellName, "Fireball");
    doubleClick(ctl<plat::TComboBox>(s, "cmbCharacterImmortalLevel01"));
    // The immortal row's spell is found in the Immortal folder and opens with that level.
    EXPECT_EQ(app.window<TfrmSpell>()->SpellLevel, "Immortal");
    // The sheet itself is left as it was.
    EXPECT_FALSE(s->Changed);
    EXPECT_EQ(app.windows<TfrmCharacter>().size(), 1);
}

TEST(CharacterRows, DroppedRowsSwapWithinTheirFamily)
{
    SheetApp app;
    cf::CharacterFile f = validCharacter("Aron");
    // An armor row starts with its in-use line, so a3 itself is the check box, and the offsets
    // reach the name, quantity and notes.
    const int a3 = cf::armorRowLine(3);
    f.setLine(a3, "X");
    f.setLine(a3 + cf::NameOffset, "Chain");
    f.setLine(a3 + cf::QuantityOffset, "1");
    f.setLine(a3 + cf::NotesOffset, "dented");
    f.setLine(cf::weaponRowLine(1) + cf::NameOffset, "Sword");
    f.setLine(cf::wealthRowLine(2), "Ring");
    f.setLine(cf::possessionRowLine(1), "Cart");
    f.setLine(cf::skillRowLine(1), "Rope Work");
    f.setLine(cf::skillRowLine(1) + 1, "2");
    f.setLine(cf::skillRowLine(1) + 2, "knots");
    f.setLine(cf::spellRowLine(3, 16), "2");
    f.setLine(cf::spellRowLine(3, 16) + 1, "Evocation - Fireball");
    f.setLine(cf::spellRowLine(10, 1) + 1, "Tide - Call the Deep");
    app.writeCharacter(f);
    // The weight of 7.5 and the rating of 3 are what the carried weight and modified armor class
    // are recomputed from once the row moves.
    app.item("Armor", "Chain", {{EquipmentLine::Weight, "7.5"}, {EquipmentLine::ArmorRating, "3"}});
    auto* s = app.openSheet("Aron");
    auto box = [&](const QString& name) { return ctl<plat::TComboBox>(s, name); };

    // Row 7 is empty, so the swap moves every line of row 3 there and leaves row 3 blank.
    dropRow(s, box("cmbCharacterEquipmentArmor03"), s, box("cmbCharacterEquipmentArmor07"));
    EXPECT_TRUE(ctl<plat::TCheckBox>(s, "chkCharacterEquipmentArmorInUse07")->isChecked());
    EXPECT_EQ(box("cmbCharacterEquipmentArmor07")->Text(), "Chain");
    EXPECT_EQ(ctl(s, "edtCharacterEquipmentArmorQty07")->text(), "1");
    EXPECT_EQ(ctl(s, "edtCharacterEquipmentArmorNotes07")->text(), "dented");
    EXPECT_FALSE(ctl<plat::TCheckBox>(s, "chkCharacterEquipmentArmorInUse03")->isChecked());
    EXPECT_EQ(box("cmbCharacterEquipmentArmor03")->Text(), "");
    EXPECT_EQ(ctl(s, "edtCharacterEquipmentArmorQty03")->text(), "");
    // A swap counts as an input change, so the carried weight is recomputed from the one in-use
    // row: Chain at 7.5 with quantity 1 gives 7.5.
    EXPECT_EQ(s->edtCharacterCarriedWeight->text(), "7.5");
    EXPECT_EQ(s->edtCharacterModifiedArmorClass->text(), "13");
    EXPECT_TRUE(s->Changed);

    // Skills swap as a whole row: name, points and notes travel together.
    dropRow(s, box("cmbCharacterSkill01"), s, box("cmbCharacterSkill20"));
    EXPECT_EQ(box("cmbCharacterSkill20")->Text(), "Rope Work");
    EXPECT_EQ(ctl(s, "edtCharacterSkillPoints20")->text(), "2");
    EXPECT_EQ(ctl(s, "edtCharacterSkillNotes20")->text(), "knots");
    EXPECT_EQ(box("cmbCharacterSkill01")->Text(), "");

    // Spell rows swap only within one level; level 3 row 16 moves to row 9 with its count and
    // name.
    dropRow(s, box("cmbCharacter3Level16"), s, box("cmbCharacter3Level09"));
    EXPECT_EQ(box("cmbCharacter3Level09")->Text(), "Evocation - Fireball");
    EXPECT_EQ(ctl(s, "edtCharacter3Level09")->text(), "2");
    EXPECT_EQ(box("cmbCharacter3Level16")->Text(), "");

    // Across families or levels nothing changes.
    struct Refused {
        const char* source;
        const char* target;
    };
    // Each pair crosses families, spell levels, or skills and proficiencies; every drop must leave
    // all lines as they were.
    const Refused refused[] = {
        {"cmbCharacterEquipmentWeapon01", "cmbCharacterEquipmentArmor01"},
        {"cmbCharacterEquipmentWealth02", "cmbCharacterEquipmentWeapon02"},
        {"cmbCharacterEquipmentOtherPossessions01", "cmbCharacterEquipmentOther01"},
        {"cmbCharacter10Level01", "cmbCharacter1Level01"},
        {"cmbCharacter3Level09", "cmbCharacter1Level09"},
        {"cmbCharacterSkill20", "cmbCharacterWeaponProficiency01"},
    };
    // Snapshot of the whole record, taken to show that no refused drop changes any line.
    const QStringList before = s->currentRecord().toLines();
    for (const Refused& r : refused) {
        dropRow(s, box(r.source), s, box(r.target));
        EXPECT_EQ(s->currentRecord().toLines(), before) << r.source << " on " << r.target;
    }
    // A non-name control of the family is no row to swap either.
    dropRow(s, ctl(s, "edtCharacterEquipmentArmorQty07"), s, box("cmbCharacterEquipmentArmor01"));
    EXPECT_EQ(s->currentRecord().toLines(), before);

    // A row of another open sheet is not taken.
    app.writeCharacter(validCharacter("Bela"));
    auto* bela = app.openSheet("Bela");
    // The payload comes from Aron's sheet and is dropped on Bela's. Neither record changes, so a
    // row never moves between sheets.
    dropRow(s, box("cmbCharacterEquipmentArmor07"), bela, ctl<plat::TComboBox>(bela, "cmbCharacterEquipmentArmor01"));
    EXPECT_EQ(ctl<plat::TComboBox>(bela, "cmbCharacterEquipmentArmor01")->Text(), "");
    EXPECT_EQ(s->currentRecord().toLines(), before);
    EXPECT_FALSE(bela->Changed);
}

TEST(CharacterRows, PictureAndManeuverabilityTables)
{
    SheetApp app;
    app.writeCharacter(validCharacter("Aron"));
    app.pf.writeBytes("portrait.jpg", jpegOf(Qt::blue));
    app.pf.write("not a picture.jpg", {"text"});
    auto* s = app.openSheet("Aron");
    // No Aron.jpg was written, so the sheet shows its own placeholder.
    EXPECT_EQ(s->imgCharacter->jpegBytes(), sheets::placeholderPicture());

    // The picture prompt answers with a text file named .jpg; it is reported once and the sheet
    // stays unchanged.
    app.prompts.pictures << app.pf.file("not a picture.jpg");
    QTest::mouseDClick(s->imgCharacter, Qt::LeftButton);
    EXPECT_EQ(app.prompts.texts("message").size(), 1);
    EXPECT_FALSE(s->Changed);
    app.prompts.pictures << app.pf.file("portrait.jpg");
    QTest::mouseDClick(s->imgCharacter, Qt::LeftButton);
    // The chosen file's bytes are kept exactly as read.
    EXPECT_EQ(s->imgCharacter->jpegBytes(), app.pf.bytes("portrait.jpg"));
    EXPECT_TRUE(s->Changed);
    app.prompts.yes();
    s->btnCharacterOK->click();
    app.settle();
    // On save the picture is written beside the record as Aron.jpg, with the same bytes.
    EXPECT_EQ(app.pf.bytes("Data/Tavorin/Characters/Aron.jpg"), app.pf.bytes("portrait.jpg"));

    // The sheet closed on save, so it is opened again to reach the water class box.
    s = app.openSheet("Aron");
    app.prompts.clear();
    doubleClick(s->cmbCharacterMovementWaterClass);
    ASSERT_EQ(app.windows<TfrmTableWaterManeuverabilityClasses>().size(), 1);
    // A second double click while the table is open opens no second table and says so instead.
    doubleClick(s->cmbCharacterMovementWaterClass);
    EXPECT_EQ(app.windows<TfrmTableWaterManeuverabilityClasses>().size(), 1);
    EXPECT_EQ(app.prompts.texts("message"), QStringList{"Water maneuvrability class table is already open."});
}
