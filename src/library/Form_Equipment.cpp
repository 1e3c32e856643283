/*
 * Editor for one equipment record of the built-in system. The constructor gives the base class the
 * record layout (type word and component lines), wires the frame's event handlers and places each
 * field bound to its EquipmentLine. Validate reports every field problem to the RecordChecks
 * object; some checks apply only when the type word is "Weapon" or "Armor".
 */
#include "library/Form_Equipment.h"

#include "library/EquipmentFile.h"

#include <QGroupBox>

using L = EquipmentLine;

TfrmEquipment::TfrmEquipment(QWidget* parent)
    : eqwin::TEquipmentEditor(QStringLiteral("frmEquipment"),
                             eqwin::recordLayout<EquipmentFile>(L::TypeWord, L::ComponentQty, L::ComponentName), parent)
{
    // The handlers go in as a braced list, so each one's position decides which frame event it
    // serves.
    buildFrame(QString(), {{[this] { EquipmentChange(); }, [this] { btnEquipmentOKClick(); },
                            [this] { btnEquipmentCancelClick(); }},
                           [this] { chkEquipmentWeightAffectsMovementClick(); },
                           [this] { imgEquipmentDblClick(); },
                           [this] { cmbEquipmentMovementWaterClassDblClick(); },
                           [this] { cmbEquipmentMovementAirClassDblClick(); },
                           [this] { pagEquipmentPage2Show(); }});
    // The general fields sit in a left column with 130-pixel labels and 152-pixel inputs.
    QWidget* p = standardPage();
    const int lw = 130, w = 152;
    eqwin::RowTops row{8};
    edtEquipmentName = field(p, L::Name, "edtEquipmentName", "Name:", 8, row(), lw, w);
    edtEquipmentValue = field(p, L::Value, "edtEquipmentValue", "Value:", 8, row(), lw, w);
    edtEquipmentWeight = field(p, L::Weight, "edtEquipmentWeight", "Weight:", 8, row(), lw, w);
    cmbEquipmentSize = comboField(p, L::Size, "cmbEquipmentSize", "Size:", eqwin::sizeWords(), 8, row(), lw, w);
    edtEquipmentDimensions = field(p, L::Dimensions, "edtEquipmentDimensions", "Dimensions:", 8, row(), lw, w);
    edtEquipmentArmorClass = field(p, L::ArmorClass, "edtEquipmentArmorClass", "Armor class:", 8, row(), lw, w);
    edtEquipmentHitPoints = field(p, L::HitPoints, "edtEquipmentHitPoints", "Hit points:", 8, row(), lw, w);
    edtEquipmentSavingThrow = field(p, L::SavingThrow, "edtEquipmentSavingThrow", "Saving throw:", 8, row(), lw, w);
    edtEquipmentConstructionTime =
        field(p, L::ConstructionTime, "edtEquipmentConstructionTime", "Construction time:", 8, row(), lw, w);

    auto* weapon = plat::placed(new QGroupBox(QStringLiteral("Weapon data"), p), "grpEquipmentWeapon", {306, 4, 252, 236});
    const int gw = 112, gc = 124;
    // Inside each group box the tops restart from 22 instead of 8, below the box's title.
    row = {22};
    cmbEquipmentWeaponType = comboField(weapon, L::WeaponType, "cmbEquipmentWeaponType", "Type:",
                                        QStringList{QString()} + eqwin::weaponTypes(), 6, row(), gw, gc);
    edtEquipmentDamage = field(weapon, L::Damage, "edtEquipmentDamage", "Damage:", 6, row(), gw, gc);
    edtEquipmentCriticalHit = field(weapon, L::CriticalHit, "edtEquipmentCriticalHit", "Critical hit:", 6, row(), gw, gc);
    edtEquipmentCriticalDamage =
        field(weapon, L::CriticalDamage, "edtEquipmentCriticalDamage", "Critical damage:", 6, row(), gw, gc);
    edtEquipmentSpeedFactor = field(weapon, L::SpeedFactor, "edtEquipmentSpeedFactor", "Speed factor:", 6, row(), gw, gc);
    // The top is taken once so both rate-of-fire fields share a line. The second field starts at
    // 173 (6 + 112 + 55), with a 20-pixel "/" label and a 55-pixel input.
    const int rofY = row();
    edtEquipmentRateOfFire01 = field(weapon, L::RateOfFire1, "edtEquipmentRateOfFire01", "Rate of fire:", 6, rofY, gw, 55);
    edtEquipmentRateOfFire02 = field(weapon, L::RateOfFire2, "edtEquipmentRateOfFire02", "/", 6 + gw + 55, rofY, 20, 55);
    edtEquipmentRange = field(weapon, L::Range, "edtEquipmentRange", "Range:", 6, row(), gw, gc);
    cmbEquipmentWeaponSize =
        comboField(weapon, L::WeaponSize, "cmbEquipmentWeaponSize", "Size:", eqwin::sizeWords(), 6, row(), gw, gc);

    auto* armor =
        plat::placed(new QGroupBox(QStringLiteral("Armor/Shield data"), p), "grpEquipmentArmor", {306, 246, 252, 106});
    row = {22};
    edtEquipmentRating = field(armor, L::ArmorRating, "edtEquipmentRating", "Rating:", 6, row(), gw, gc);
    edtEquipmentPoints = field(armor, L::ArmorPoints, "edtEquipmentPoints", "Points:", 6, row(), gw, gc);
    edtEquipmentRegeneration =
        field(armor, L::ArmorRegeneration, "edtEquipmentRegeneration", "Regeneration:", 6, row(), gw, gc);

    buildTransport(p, 566, 214, L::MovementGround);
    // Runs after every field, including the transport ones, has been created.
    finishTabOrder();
}

void TfrmEquipment::Validate(lib::RecordChecks& c)
{
    const QString name = edtEquipmentName->text();
    // The type decides which fields become required below.
    const bool weapon = typeWord() == QLatin1String("Weapon");
    const bool armor = typeWord() == QLatin1String("Armor");
    c.required(name.isEmpty(), QStringLiteral("Equipment name must be inserted."), edtEquipmentName);
    c.check(!lib::NameValidity(name), lib::nameRuleMessage(QStringLiteral("Equipment name")), edtEquipmentName);
    numberCheck(c, edtEquipmentWeight, QStringLiteral("Equipment weight must be a number."),
                QStringLiteral("Equipment weight must be a grater than zero."));
    // The number argument goes with the second message: 1 where it says greater than zero, 0 where
    // it says greater or equal to zero or gives no second message.
    wholeCheck(c, edtEquipmentArmorClass, 0, QStringLiteral("Equipment armor class must be a round number."), QString());
    wholeCheck(c, edtEquipmentHitPoints, 1, QStringLiteral("Equipment hit points class must be a round number."),
               QStringLiteral("Equipment hit points must be greater than zero."));
    wholeCheck(c, edtEquipmentSavingThrow, 1, QStringLiteral("Equipment saving throw class must be a round number."),
               QStringLiteral("Equipment saving throw must be greater than zero."));
    const QString wt = cmbEquipmentWeaponType->Text();
    // An empty weapon type passes; any other text must be one of the listed types.
    c.check(!wt.isEmpty() && !eqwin::weaponTypes().contains(wt),
            QStringLiteral("Equipment weapon type must be a valid value from the selection."), cmbEquipmentWeaponType);
    wholeCheck(c, edtEquipmentCriticalHit, 0, QStringLiteral("Equipment critical hit must be a round number."),
               QStringLiteral("Equipment critical hit must be greater or equal to zero."));
    // Speed factor is checked only for weapons; for other types any text passes.
    if (weapon)
        wholeCheck(c, edtEquipmentSpeedFactor, 0, QStringLiteral("Equipment speed factor must be a round number."),
                   QString());
    wholeCheck(c, edtEquipmentRateOfFire01, 1,
               QStringLiteral("Equipment rate of fire argument n° 1 must be a round number."),
               QStringLiteral("Equipment rate of fire argument n° 1 must be greater than zero."));
    wholeCheck(c, edtEquipmentRateOfFire02, 1,
               QStringLiteral("Equipment rate of fire argument n° 2 must be a round number."),
               QStringLiteral("Equipment rate of fire argument n° 2 must be greater than zero."));
    // Range only has to be present, and only for weapons; its content is not checked.
    c.check(weapon && edtEquipmentRange->text().isEmpty(),
            QStringLiteral("If equipment type is \"Weapon\" then the equipment range must be entered."), edtEquipmentRange);
    const QString ws = cmbEquipmentWeaponSize->Text();
    c.check(weapon && ws.isEmpty(),
            QStringLiteral("If equipment type is \"Weapon\" then the equipment weapon size must be entered."),
            cmbEquipmentWeaponSize);
    // The size check runs for every type whenever a size was entered.
    c.check(!ws.isEmpty() && !eqwin::sizeWords().contains(ws),
            QStringLiteral("Equipment weapon size must be a valid value from the selection."), cmbEquipmentWeaponSize);
    // A rating is required only for armor, while its whole-number check below runs for every type.
    c.check(armor && edtEquipmentRating->text().isEmpty(),
            QStringLiteral("If equipment type is \"Armor\" then the equipment armor rating must be entered."),
            edtEquipmentRating);
    wholeCheck(c, edtEquipmentRating, 0, QStringLiteral("Equipment armor rating must be a round number."), QString());
    wholeCheck(c, edtEquipmentPoints, 1, QStringLiteral("Equipment armor points must be a round number."),
               QStringLiteral("Equipment armor points must be greater than zero."));
    wholeCheck(c, edtEquipmentRegeneration, 0, QStringLiteral("Equipment armor regeneration must be a round number."),
               QStringLiteral("Equipment armor regeneration must be greater or equal to zero."));
    // The transport checks run last, after all the fields above.
    transportChecks(c);
}
