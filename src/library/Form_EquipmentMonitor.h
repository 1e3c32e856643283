/*
 * Declares the built-in equipment monitor as an eqwin::TEquipmentMonitor whose header buttons
 * re-sort the list through sortBy and whose Exit button calls Close. gurpsLayout answers false to
 * the base, and newEditor creates the built-in equipment editor.
 */
#pragma once
// The equipment monitor of the built-in rule system.
#include "library/EquipmentMonitorWindow.h"

class TfrmEquipmentMonitor : public eqwin::TEquipmentMonitor {
public:
    explicit TfrmEquipmentMonitor(QWidget* parent = nullptr);

    // The header and Exit buttons' handlers; the constructor binds each
    // button to its own.
    void btnEquipmentMonitorNameLabelClick() { sortBy(QStringLiteral("Name")); }
    void btnEquipmentMonitorValueLabelClick() { sortBy(QStringLiteral("Value")); }
    void btnEquipmentMonitorWeightLabelClick() { sortBy(QStringLiteral("Weight")); }
    // Each key from here down must equal the key in the matching builtinColumns entry. Name, Value
    // and Weight above are keys with no column entry.
    void btnEquipmentMonitorSizeLabelClick() { sortBy(QStringLiteral("Size")); }
    void btnEquipmentMonitorACLabelClick() { sortBy(QStringLiteral("AC")); }
    void btnEquipmentMonitorHitPointsLabelClick() { sortBy(QStringLiteral("HitPoints")); }
    void btnEquipmentMonitorSavingThrowLabelClick() { sortBy(QStringLiteral("SavingThrow")); }
    void btnEquipmentMonitorWeaponTypeLabelClick() { sortBy(QStringLiteral("WeaponType")); }
    void btnEquipmentMonitorWeaponSpeedLabelClick() { sortBy(QStringLiteral("Speed")); }
    void btnEquipmentMonitorArmorRatingLabelClick() { sortBy(QStringLiteral("ACRating")); }
    void btnEquipmentMonitorArmorPointsLabelClick() { sortBy(QStringLiteral("ACPoints")); }
    void btnEquipmentMonitorMaxWeightLabelClick() { sortBy(QStringLiteral("MaxWeight")); }
    void btnEquipmentMonitorExitClick() { Close(); }

protected:
    // Tells the base that this monitor does not use the GURPS layout; the GURPS monitor answers
    // true.
    bool gurpsLayout() const override { return false; }
    eqwin::TEquipmentEditor* newEditor() const override;
};
