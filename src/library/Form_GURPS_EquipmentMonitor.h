/*
 * Declares the GURPS equipment monitor. Its header buttons call sortBy with a key matching a
 * gurpsColumns entry, or with Name, Value or Weight, and its Exit button calls Close. gurpsLayout
 * answers true to the base, and newEditor creates the GURPS editor.
 */
#pragma once
// The equipment monitor of the GURPS rule system.
#include "library/EquipmentMonitorWindow.h"

class TfrmGURPSEquipmentMonitor : public eqwin::TEquipmentMonitor {
public:
    explicit TfrmGURPSEquipmentMonitor(QWidget* parent = nullptr);

    // The header and Exit buttons' handlers; the constructor binds each
    // button to its own.
    void btnGURPSEquipmentMonitorNameLabelClick() { sortBy(QStringLiteral("Name")); }
    void btnGURPSEquipmentMonitorValueLabelClick() { sortBy(QStringLiteral("Value")); }
    void btnGURPSEquipmentMonitorWeightLabelClick() { sortBy(QStringLiteral("Weight")); }
    void btnGURPSEquipmentMonitorTLLabelClick() { sortBy(QStringLiteral("TL")); }
    void btnGURPSEquipmentMonitorSizeLabelClick() { sortBy(QStringLiteral("Size")); }
    void btnGURPSEquipmentMonitorLCLabelClick() { sortBy(QStringLiteral("LC")); }
    void btnGURPSEquipmentMonitorWeaponTypeLabelClick() { sortBy(QStringLiteral("WeaponType")); }
    // The key is "Strength" although the header shows "ST"; sortBy takes the column key, not the
    // caption.
    void btnGURPSEquipmentMonitorSTLabelClick() { sortBy(QStringLiteral("Strength")); }
    void btnGURPSEquipmentMonitoReachLabelClick() { sortBy(QStringLiteral("Reach")); }
    void btnGURPSEquipmentMonitorAccuracyLabelClick() { sortBy(QStringLiteral("Accuracy")); }
    void btnGURPSEquipmentMonitorWeaponParryClick() { sortBy(QStringLiteral("Parry")); }
    void btnGURPSEquipmentMonitorRangeLabelClick() { sortBy(QStringLiteral("Range")); }
    void btnGURPSEquipmentMonitorRateOfFireLabelClick() { sortBy(QStringLiteral("RoF")); }
    void btnGURPSEquipmentMonitorBulkLabelClick() { sortBy(QStringLiteral("Bulk")); }
    void btnGURPSEquipmentMonitorArmorLocationLabelClick() { sortBy(QStringLiteral("ArmorLocation")); }
    void btnGURPSEquipmentMonitorArmorDRLabelClick() { sortBy(QStringLiteral("ArmorDR")); }
    void btnGURPSEquipmentMonitorMaxWeightLabelClick() { sortBy(QStringLiteral("MaxWeight")); }
    void btnGURPSEquipmentMonitorExitClick() { Close(); }

protected:
    // Tells the base to use its GURPS layout; the built-in monitor answers false.
    bool gurpsLayout() const override { return true; }
    eqwin::TEquipmentEditor* newEditor() const override;
};
