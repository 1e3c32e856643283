#include "library/Form_EquipmentMonitor.h"

#include "library/Form_Equipment.h"

using catalog::Compare;
namespace F = catalog::Field;

namespace {

QList<eqwin::MonitorColumn> builtinColumns()
{
    // label, left, fixed width, bold, header, caption, header place, sort key, field, comparison
    return {
        {"lblEquipmentName", 3, 180, true, "btnEquipmentMonitorNameLabel", "Name", 8, 86, 49, 22, "Name", F::Name, Compare::Text},
        {"lblEquipmentValue", 190, 0, false, "btnEquipmentMonitorValueLabel", "Value", 192, 86, 49, 22, "Value", F::Value, Compare::ValueDigits},
        {"lblEquipmentWeight", 265, 0, false, "btnEquipmentMonitorWeightLabel", "Weight", 262, 86, 49, 22, "Weight", F::Weight, Compare::Real},
        {"lblEquipmentSize", 313, 0, false, "btnEquipmentMonitorSizeLabel", "Size", 317, 86, 33, 22, "Size", F::Size, Compare::Text},
        {"lblEquipmentAC", 386, 0, false, "btnEquipmentMonitorACLabel", "AC", 389, 86, 27, 22, "AC", F::ArmorClass, Compare::Whole},
        {"lblEquipmentHitPoints", 432, 0, false, "btnEquipmentMonitorHitPointsLabel", "Hit points", 421, 80, 49, 28, "HitPoints", F::HitPoints, Compare::Whole},
        {"lblEquipmentSavingThrow", 480, 0, false, "btnEquipmentMonitorSavingThrowLabel", "Saving throw", 472, 80, 49, 28, "SavingThrow", F::SavingThrow, Compare::Whole},
        {"lblEquipmentWeaponType", 526, 0, false, "btnEquipmentMonitorWeaponTypeLabel", "Weapon type", 531, 86, 76, 22, "WeaponType", F::WeaponType, Compare::Text},
        {"lblEquipmentDamage", 613, 0, false, "lblEquipmentMonitorWeaponDamage", "Weapon damage", 624, 80, 40, 26, nullptr, 0, Compare::Text},
        {"lblEquipmentCriticalHitDamage", 701, 0, false, "lblEquipmentMonitorCriticalHitDamage", "Weapon critical hit and damage", 688, 80, 76, 26, nullptr, 0, Compare::Text},
        {"lblEquipmentSpeed", 800, 0, false, "btnEquipmentMonitorWeaponSpeedLabel", "Weapon speed", 790, 80, 49, 28, "Speed", F::SpeedFactor, Compare::Whole},
        {"lblEquipmentRate", 858, 0, false, "lblEquipmentMonitorRate", "Weapon firing rate", 856, 80, 47, 26, nullptr, 0, Compare::Text},
        {"lblEquipmentRange", 910, 70, false, "lblEquipmentMonitorCriticalDamage", "Weapon range", 918, 80, 43, 26, nullptr, 0, Compare::Text},
        {"lblEquipmentACRating", 1000, 0, false, "btnEquipmentMonitorArmorRatingLabel", "Armor rating", 991, 80, 43, 28, "ACRating", F::ArmorRating, Compare::Whole},
        {"lblEquipmentACPoints", 1041, 0, false, "btnEquipmentMonitorArmorPointsLabel", "Armor points", 1038, 80, 43, 28, "ACPoints", F::ArmorPoints, Compare::Whole},
        {"lblEquipmentACRegeneration", 1103, 0, false, "lblEquipmentMonitorArmorRegeneration", "Armor regeneration", 1088, 80, 62, 26, nullptr, 0, Compare::Text},
        {"lblEquipmentMovement", 1157, 0, false, "lblEquipmentMonitorMovement", "Movement G W A B", 1168, 80, 50, 26, nullptr, 0, Compare::Text},
        {"lblEquipmentMaxWeight", 1255, 0, false, "btnEquipmentMonitorMaxWeightLabel", "Max. carriable weight", 1236, 80, 79, 28, "MaxWeight", F::MaxWeight, Compare::Whole},
        {"lblEquipmentWeightAffectsMovement", 1345, 0, false, "lblEquipmentMonitorWeightAffectsMovement", "Character weight affects movement?", 1336, 56, 55, 52, nullptr, 0, Compare::Text},
    };
}

} // namespace

TfrmEquipmentMonitor::TfrmEquipmentMonitor(QWidget* parent)
    : eqwin::TEquipmentMonitor(QString(), QStringLiteral("EQUIPMENT MONITOR"), builtinColumns(), parent)
{
}

eqwin::TEquipmentEditor* TfrmEquipmentMonitor::newEditor() const
{
    return new TfrmEquipment;
}
