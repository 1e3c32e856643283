/*
 * Builds the GURPS equipment editor on eqwin::TEquipmentEditor. The base first gets the GURPS
 * equipment file's layout, and buildFrame then creates the shared frame and binds this class's
 * handlers. The constructor next lays out the standard page row by row, each field tied to a
 * GURPSEquipmentLine entry, and buildTransport and finishTabOrder complete the page. Validate
 * supplies this rule system's checks.
 */
#include "library/Form_GURPS_Equipment.h"

#include "library/GURPSEquipmentFile.h"

#include <QGroupBox>

using L = GURPSEquipmentLine;

// recordLayout is given the GURPSEquipmentLine entries for the type word, component quantity and
// component name.
TfrmGURPSEquipment::TfrmGURPSEquipment(QWidget* parent)
    : eqwin::TEquipmentEditor(QStringLiteral("frmGURPSEquipment"),
                             eqwin::recordLayout<GURPSEquipmentFile>(L::TypeWord, L::ComponentQty, L::ComponentName),
                             parent)
{
    // The handlers go in the order buildFrame takes them: change, OK and cancel grouped first,
    // then the weight-affects click, the picture double-click, the water and air class
    // double-clicks, and the components-page show.
    buildFrame(QStringLiteral("GURPS"), {{[this] { EquipmentChange(); }, [this] { btnGURPSEquipmentOKClick(); },
                                          [this] { btnGURPSEquipmentCancelClick(); }},
                                         [this] { chkGURPSEquipmentWeightAffectsMovementClick(); },
                                         [this] { imgGURPSEquipmentDblClick(); },
                                         [this] { cmbGURPSEquipmentMovementWaterClassDblClick(); },
                                         [this] { cmbGURPSEquipmentMovementAirClassDblClick(); },
                                         [this] { pagGURPSEquipmentPage2Show(); }});
    // Fields sit at x 8 with a 134 px label and a 150 px edit. Each row() call gives the next row
    // top, so reordering these lines reorders the rows on the page.
    QWidget* p = standardPage();
    const int lw = 134, w = 150;
    eqwin::RowTops row{8};
    const QString e = QStringLiteral("edtGURPSEquipment");
    edtGURPSEquipmentName = field(p, L::Name, e + "Name", "Name:", 8, row(), lw, w);
    edtGURPSEquipmentValue = field(p, L::Value, e + "Value", "Value:", 8, row(), lw, w);
    edtGURPSEquipmentWeight = field(p, L::Weight, e + "Weight", "Weight:", 8, row(), lw, w);
    edtGURPSEquipmentTechLevel = field(p, L::TechLevel, e + "TechLevel", "Technological level:", 8, row(), lw, w);
    cmbGURPSEquipmentSize = comboField(p, L::Size, "cmbGURPSEquipmentSize", "Size:", eqwin::sizeWords(), 8, row(), lw, w);
    edtGURPSEquipmentDimensions = field(p, L::Dimensions, e + "Dimensions", "Dimensions:", 8, row(), lw, w);
    edtGURPSEquipmentLC = field(p, L::LC, e + "LC", "LC:", 8, row(), lw, w);
    edtGURPSEquipmentConstructionTime =
        field(p, L::ConstructionTime, e + "ConstructionTime", "Construction time:", 8, row(), lw, w);

    auto* weapon =
        plat::placed(new QGroupBox(QStringLiteral("Weapon data"), p), "grpGURPSEquipmentWeapon", {306, 4, 252, 340});
    const int gw = 112, gc = 124;
    // Resetting row to 22 restarts the row count inside the group box.
    row = {22};
    // The list starts with an empty entry, so no weapon type can be chosen; the size list above
    // has no such entry.
    cmbGURPSEquipmentWeaponType = comboField(weapon, L::WeaponType, "cmbGURPSEquipmentWeaponType", "Type:",
                                             QStringList{QString()} + eqwin::weaponTypes(), 6, row(), gw, gc);
    edtGURPSEquipmentDamage = field(weapon, L::Damage, e + "Damage", "Damage:", 6, row(), gw, gc);
    edtGURPSEquipmentStrength = field(weapon, L::Strength, e + "Strength", "Strength:", 6, row(), gw, gc);
    edtGURPSEquipmentDamageType = field(weapon, L::DamageType, e + "DamageType", "Damage type:", 6, row(), gw, gc);
    edtGURPSEquipmentReach = field(weapon, L::Reach, e + "Reach", "Reach:", 6, row(), gw, gc);
    edtGURPSEquipmentAccuracy = field(weapon, L::Accuracy, e + "Accuracy", "Accuracy:", 6, row(), gw, gc);
    edtGURPSEquipmentParry = field(weapon, L::Parry, e + "Parry", "Parry:", 6, row(), gw, gc);
    edtGURPSEquipmentRange = field(weapon, L::Range, e + "Range", "Range:", 6, row(), gw, gc);
    edtGURPSEquipmentRateOfFire = field(weapon, L::RateOfFire, e + "RateOfFire", "Rate of fire:", 6, row(), gw, gc);
    edtGURPSEquipmentBulk = field(weapon, L::Bulk, e + "Bulk", "Bulk:", 6, row(), gw, gc);
    edtGURPSEquipmentShots = field(weapon, L::Shots, e + "Shots", "Shots:", 6, row(), gw, gc);
    edtGURPSEquipmentRecoil = field(weapon, L::Recoil, e + "Recoil", "Recoil:", 6, row(), gw, gc);

    // The armor box starts at y 350, just under the weapon box, which ends at 4 + 340 = 344.
    auto* armor = plat::placed(new QGroupBox(QStringLiteral("Armor/Shield data"), p), "grpGURPSEquipmentArmor",
                              {306, 350, 252, 80});
    row = {22};
    edtGURPSEquipmentArmorLocation = field(armor, L::ArmorLocation, e + "ArmorLocation", "Location:", 6, row(), gw, gc);
    // The longer label gets 28 px more and the edit 28 px less, so 140 + 96 keeps the 236 px total
    // of the other rows.
    edtGURPSEquipmentArmorDR = field(armor, L::ArmorDR, e + "ArmorDR", "Damage resistance:", 6, row(), gw + 28, gc - 28);

    buildTransport(p, 566, 214, L::MovementGround);
    // Runs after every control above has been created.
    finishTabOrder();
}

// Records failures in c rather than returning them. Only the name, weight and transport fields are
// checked; the other GURPS fields get no check here.
void TfrmGURPSEquipment::Validate(lib::RecordChecks& c)
{
    const QString name = edtGURPSEquipmentName->text();
    // required covers an empty name, and check then applies the naming rule to the same text.
    c.required(name.isEmpty(), QStringLiteral("Equipment name must be inserted."), edtGURPSEquipmentName);
    c.check(!lib::NameValidity(name), lib::nameRuleMessage(QStringLiteral("Equipment name")), edtGURPSEquipmentName);
    // numberCheck gets two messages: one for text that is not a number and one for a value that is
    // not above zero.
    numberCheck(c, edtGURPSEquipmentWeight, QStringLiteral("Equipment weight must be a number."),
                QStringLiteral("Equipment weight must be a grater than zero."));
    transportChecks(c);
}
