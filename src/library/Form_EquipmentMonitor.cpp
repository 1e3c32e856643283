/*
 * Builds the built-in rule system's equipment monitor by passing eqwin::TEquipmentMonitor a window
 * caption, a fixed column list and a table that binds buttons, by object name, to this class's
 * handlers. Most header handlers call sortBy with a key that also appears in a column entry, so
 * the column list, the binding table and the handlers in the header have to change together. The
 * Exit handler closes the window. newEditor supplies the editor window when the base asks for one.
 */
#include "library/Form_EquipmentMonitor.h"

#include "library/Form_Equipment.h"

using catalog::Compare;
namespace F = catalog::Field;

namespace {

// Each entry describes one column: a label object name, two numbers and false, then a header
// control's object name, caption and four numbers, and, for sortable columns only, a sort key, a
// catalog field and optionally a comparison. In this list every entry with a sort key names a btn…
// control, and every entry without one names a lbl… control. Each key matches a sortBy argument in
// the header, e.g. "AC" for btnEquipmentMonitorACLabelClick.
QList<eqwin::MonitorColumn> builtinColumns()
{
    // Entries are listed in ascending order of their first number, from 313 to 1345.
    // Compare::Whole is given only where it is written; other sortable columns, such as Size and
    // WeaponType, leave the comparison at its default.
    return {
        {"lblEquipmentSize", 313, 0, false, "btnEquipmentMonitorSizeLabel", "Size", 317, 86, 33, 22, "Size", F::Size},
        {"lblEquipmentAC", 386, 0, false, "btnEquipmentMonitorACLabel", "AC", 389, 86, 27, 22, "AC", F::ArmorClass, Compare::Whole},
        {"lblEquipmentHitPoints", 432, 0, false, "btnEquipmentMonitorHitPointsLabel", "Hit points", 421, 80, 49, 28, "HitPoints", F::HitPoints, Compare::Whole},
        {"lblEquipmentSavingThrow", 480, 0, false, "btnEquipmentMonitorSavingThrowLabel", "Saving throw", 472, 80, 49, 28, "SavingThrow", F::SavingThrow, Compare::Whole},
        {"lblEquipmentWeaponType", 526, 0, false, "btnEquipmentMonitorWeaponTypeLabel", "Weapon type", 531, 86, 76, 22, "WeaponType", F::WeaponType},
        {"lblEquipmentDamage", 613, 0, false, "lblEquipmentMonitorWeaponDamage", "Weapon damage", 624, 80, 40, 26},
        {"lblEquipmentCriticalHitDamage", 701, 0, false, "lblEquipmentMonitorCriticalHitDamage", "Weapon critical hit and damage", 688, 80, 76, 26},
        {"lblEquipmentSpeed", 800, 0, false, "btnEquipmentMonitorWeaponSpeedLabel", "Weapon speed", 790, 80, 49, 28, "Speed", F::SpeedFactor, Compare::Whole},
        {"lblEquipmentRate", 858, 0, false, "lblEquipmentMonitorRate", "Weapon firing rate", 856, 80, 47, 26},
        {"lblEquipmentRange", 910, 70, false, "lblEquipmentMonitorCriticalDamage", "Weapon range", 918, 80, 43, 26},
        {"lblEquipmentACRating", 1000, 0, false, "btnEquipmentMonitorArmorRatingLabel", "Armor rating", 991, 80, 43, 28, "ACRating", F::ArmorRating, Compare::Whole},
        {"lblEquipmentACPoints", 1041, 0, false, "btnEquipmentMonitorArmorPointsLabel", "Armor points", 1038, 80, 43, 28, "ACPoints", F::ArmorPoints, Compare::Whole},
        {"lblEquipmentACRegeneration", 1103, 0, false, "lblEquipmentMonitorArmorRegeneration", "Armor regeneration", 1088, 80, 62, 26},
        {"lblEquipmentMovement", 1157, 0, false, "lblEquipmentMonitorMovement", "Movement G W A B", 1168, 80, 50, 26},
        {"lblEquipmentMaxWeight", 1255, 0, false, "btnEquipmentMonitorMaxWeightLabel", "Max. carriable weight", 1236, 80, 79, 28, "MaxWeight", F::MaxWeight, Compare::Whole},
        {"lblEquipmentWeightAffectsMovement", 1345, 0, false, "lblEquipmentMonitorWeightAffectsMovement", "Character weight affects movement?", 1336, 56, 55, 52},
    };
}

} // namespace

// The table pairs each button's object name with a lambda that calls the matching handler. For
// column buttons the names must equal those in builtinColumns character for character. Name, Value
// and Weight are bound here but have no column entry. The lambda after the table calls the Exit
// handler.
TfrmEquipmentMonitor::TfrmEquipmentMonitor(QWidget* parent)
    : eqwin::TEquipmentMonitor(
          QString(), QStringLiteral("EQUIPMENT MONITOR"), builtinColumns(),
          {{{"btnEquipmentMonitorNameLabel", [this] { btnEquipmentMonitorNameLabelClick(); }},
            {"btnEquipmentMonitorValueLabel", [this] { btnEquipmentMonitorValueLabelClick(); }},
            {"btnEquipmentMonitorWeightLabel", [this] { btnEquipmentMonitorWeightLabelClick(); }},
            {"btnEquipmentMonitorSizeLabel", [this] { btnEquipmentMonitorSizeLabelClick(); }},
            {"btnEquipmentMonitorACLabel", [this] { btnEquipmentMonitorACLabelClick(); }},
            {"btnEquipmentMonitorHitPointsLabel", [this] { btnEquipmentMonitorHitPointsLabelClick(); }},
            {"btnEquipmentMonitorSavingThrowLabel", [this] { btnEquipmentMonitorSavingThrowLabelClick(); }},
            {"btnEquipmentMonitorWeaponTypeLabel", [this] { btnEquipmentMonitorWeaponTypeLabelClick(); }},
            {"btnEquipmentMonitorWeaponSpeedLabel", [this] { btnEquipmentMonitorWeaponSpeedLabelClick(); }},
            {"btnEquipmentMonitorArmorRatingLabel", [this] { btnEquipmentMonitorArmorRatingLabelClick(); }},
            {"btnEquipmentMonitorArmorPointsLabel", [this] { btnEquipmentMonitorArmorPointsLabelClick(); }},
            {"btnEquipmentMonitorMaxWeightLabel", [this] { btnEquipmentMonitorMaxWeightLabelClick(); }}},
           [this] { btnEquipmentMonitorExitClick(); }},
          parent)
{
}

// Returns a new built-in editor, constructed with no parent widget passed.
eqwin::TEquipmentEditor* TfrmEquipmentMonitor::newEditor() const
{
    return new TfrmEquipment;
}
