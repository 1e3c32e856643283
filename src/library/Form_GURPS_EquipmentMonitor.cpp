/*
 * Builds the GURPS equipment monitor the same way as the built-in one, but with "GURPS" as the
 * first base argument, the GURPS caption, its own column list and a table that binds seventeen
 * header buttons plus Exit. Its header handlers call sortBy with keys from gurpsColumns or Name,
 * Value and Weight. newEditor supplies a GURPS editor when the base asks for one.
 */
#include "library/Form_GURPS_EquipmentMonitor.h"

#include "library/Form_GURPS_Equipment.h"

using catalog::Compare;
namespace F = catalog::GURPSField;

namespace {

// Twenty entries, in ascending order of their first number, from 320 to 1370. Fourteen carry a
// sort key; together with Name, Value and Weight, these make the seventeen sortable headers. The
// six lbl… entries (damage, damage type, shots, recoil, movement and weight-affects) cannot be
// sorted. Button object names must be copied exactly as written, e.g.
// btnGURPSEquipmentMonitoReachLabel and btnGURPSEquipmentMonitorWeaponParry, because the binding
// table finds buttons by these strings.
QList<eqwin::MonitorColumn> gurpsColumns()
{
    // Only MaxWeight gives Compare::Whole here; TL, Strength and the other sortable columns leave
    // the comparison at its default, whereas the built-in list also sets it for AC and others.
    // Range is the one entry with 70 in its third slot, as in the built-in list. Captions and keys
    // can differ: the caption "ST" goes with the key "Strength", and "Acc." with "Accuracy".
    return {
        {"lblEquipmentTL", 320, 0, false, "btnGURPSEquipmentMonitorTLLabel", "TL", 325, 86, 25, 22, "TL", F::TechLevel},
        {"lblEquipmentSize", 354, 0, false, "btnGURPSEquipmentMonitorSizeLabel", "Size", 360, 86, 33, 22, "Size", F::Size},
        {"lblEquipmentLC", 416, 0, false, "btnGURPSEquipmentMonitorLCLabel", "LC", 421, 86, 25, 22, "LC", F::LC},
        {"lblEquipmentWeaponType", 458, 0, false, "btnGURPSEquipmentMonitorWeaponTypeLabel", "Weapon type", 458, 86, 76, 22, "WeaponType", F::WeaponType},
        {"lblEquipmentDamage", 545, 0, false, "lblGURPSEquipmentMonitorWeaponDamage", "Weapon damage", 548, 80, 40, 26},
        {"lblEquipmentStrength", 605, 0, false, "btnGURPSEquipmentMonitorSTLabel", "ST", 610, 86, 25, 22, "Strength", F::Strength},
        {"lblEquipmentDamageType", 644, 0, false, "lblGURPSEquipmentMonitorDamageType", "Damage type", 650, 80, 39, 26},
        {"lblEquipmentReach", 716, 0, false, "btnGURPSEquipmentMonitoReachLabel", "Reach", 711, 86, 40, 22, "Reach", F::Reach},
        {"lblEquipmentAccuracy", 770, 0, false, "btnGURPSEquipmentMonitorAccuracyLabel", "Acc.", 765, 86, 35, 22, "Accuracy", F::Accuracy},
        {"lblEquipmentParry", 824, 0, false, "btnGURPSEquipmentMonitorWeaponParry", "Parry", 815, 86, 40, 22, "Parry", F::Parry},
        {"lblEquipmentRange", 865, 70, false, "btnGURPSEquipmentMonitorRangeLabel", "Range", 870, 86, 43, 22, "Range", F::Range},
        {"lblEquipmentRateOfFire", 935, 0, false, "btnGURPSEquipmentMonitorRateOfFireLabel", "RoF", 935, 86, 35, 22, "RoF", F::RateOfFire},
        {"lblEquipmentBulk", 990, 0, false, "btnGURPSEquipmentMonitorBulkLabel", "Bulk", 985, 86, 38, 22, "Bulk", F::Bulk},
        {"lblEquipmentShots", 1040, 0, false, "lblGURPSEquipmentMonitorShots", "Shots", 1040, 93, 27, 13},
        {"lblEquipmentRecoil", 1085, 0, false, "lblGURPSEquipmentMonitorRecoil", "Recoil", 1085, 93, 28, 13},
        {"lblEquipmentArmorLocation", 1125, 0, false, "btnGURPSEquipmentMonitorArmorLocationLabel", "Armor location", 1125, 80, 48, 28, "ArmorLocation", F::ArmorLocation},
        {"lblEquipmentArmorDR", 1175, 0, false, "btnGURPSEquipmentMonitorArmorDRLabel", "DR", 1185, 86, 25, 22, "ArmorDR", F::ArmorDR},
        {"lblEquipmentMovement", 1225, 0, false, "lblGURPSEquipmentMonitorMovement", "Movement G W A B", 1230, 80, 50, 26},
        {"lblEquipmentMaxWeight", 1305, 0, false, "btnGURPSEquipmentMonitorMaxWeightLabel", "Max. carriable weight", 1290, 62, 55, 46, "MaxWeight", F::MaxWeight, Compare::Whole},
        {"lblEquipmentWeightAffectsMovement", 1370, 0, false, "lblGURPSEquipmentMonitorWeightAffectsMovement", "Character weight affects movement?", 1360, 56, 55, 52},
    };
}

} // namespace

// Each button name in this table must match the name in gurpsColumns exactly, or that button gets
// no handler from this table. The lambda after the table calls the Exit handler.
TfrmGURPSEquipmentMonitor::TfrmGURPSEquipmentMonitor(QWidget* parent)
    : eqwin::TEquipmentMonitor(
          QStringLiteral("GURPS"), QStringLiteral("GURPS EQUIPMENT MONITOR"), gurpsColumns(),
          {{{"btnGURPSEquipmentMonitorNameLabel", [this] { btnGURPSEquipmentMonitorNameLabelClick(); }},
            {"btnGURPSEquipmentMonitorValueLabel", [this] { btnGURPSEquipmentMonitorValueLabelClick(); }},
            {"btnGURPSEquipmentMonitorWeightLabel", [this] { btnGURPSEquipmentMonitorWeightLabelClick(); }},
            {"btnGURPSEquipmentMonitorTLLabel", [this] { btnGURPSEquipmentMonitorTLLabelClick(); }},
            {"btnGURPSEquipmentMonitorSizeLabel", [this] { btnGURPSEquipmentMonitorSizeLabelClick(); }},
            {"btnGURPSEquipmentMonitorLCLabel", [this] { btnGURPSEquipmentMonitorLCLabelClick(); }},
            {"btnGURPSEquipmentMonitorWeaponTypeLabel", [this] { btnGURPSEquipmentMonitorWeaponTypeLabelClick(); }},
            {"btnGURPSEquipmentMonitorSTLabel", [this] { btnGURPSEquipmentMonitorSTLabelClick(); }},
            {"btnGURPSEquipmentMonitoReachLabel", [this] { btnGURPSEquipmentMonitoReachLabelClick(); }},
            {"btnGURPSEquipmentMonitorAccuracyLabel", [this] { btnGURPSEquipmentMonitorAccuracyLabelClick(); }},
            {"btnGURPSEquipmentMonitorWeaponParry", [this] { btnGURPSEquipmentMonitorWeaponParryClick(); }},
            {"btnGURPSEquipmentMonitorRangeLabel", [this] { btnGURPSEquipmentMonitorRangeLabelClick(); }},
            {"btnGURPSEquipmentMonitorRateOfFireLabel", [this] { btnGURPSEquipmentMonitorRateOfFireLabelClick(); }},
            {"btnGURPSEquipmentMonitorBulkLabel", [this] { btnGURPSEquipmentMonitorBulkLabelClick(); }},
            {"btnGURPSEquipmentMonitorArmorLocationLabel", [this] { btnGURPSEquipmentMonitorArmorLocationLabelClick(); }},
            {"btnGURPSEquipmentMonitorArmorDRLabel", [this] { btnGURPSEquipmentMonitorArmorDRLabelClick(); }},
            {"btnGURPSEquipmentMonitorMaxWeightLabel", [this] { btnGURPSEquipmentMonitorMaxWeightLabelClick(); }}},
           [this] { btnGURPSEquipmentMonitorExitClick(); }},
          parent)
{
}

// Returns a new GURPS equipment editor, constructed with no parent widget passed.
eqwin::TEquipmentEditor* TfrmGURPSEquipmentMonitor::newEditor() const
{
    return new TfrmGURPSEquipment;
}
