#pragma once
// The equipment editor of the GURPS rule system: the built-in editor's window
// with GURPS fields, the GURPS equipment file and a shorter list of checks.
#include "library/EquipmentEditor.h"

class TfrmGURPSEquipment : public eqwin::TEquipmentEditor {
public:
    explicit TfrmGURPSEquipment(QWidget* parent = nullptr);

    plat::TEdit *edtGURPSEquipmentName, *edtGURPSEquipmentValue, *edtGURPSEquipmentWeight,
        *edtGURPSEquipmentTechLevel, *edtGURPSEquipmentDimensions, *edtGURPSEquipmentLC,
        *edtGURPSEquipmentConstructionTime;
    plat::TComboBox* cmbGURPSEquipmentSize;
    plat::TRadioButton *radGURPSEquipmentNormal, *radGURPSEquipmentWeapon, *radGURPSEquipmentArmor,
        *radGURPSEquipmentTransport, *radGURPSEquipmentConstruction;
    plat::TComboBox* cmbGURPSEquipmentWeaponType;
    plat::TEdit *edtGURPSEquipmentDamage, *edtGURPSEquipmentStrength, *edtGURPSEquipmentDamageType,
        *edtGURPSEquipmentReach, *edtGURPSEquipmentAccuracy, *edtGURPSEquipmentParry, *edtGURPSEquipmentRange,
        *edtGURPSEquipmentRateOfFire, *edtGURPSEquipmentBulk, *edtGURPSEquipmentShots, *edtGURPSEquipmentRecoil;
    plat::TEdit *edtGURPSEquipmentArmorLocation, *edtGURPSEquipmentArmorDR;
    plat::TEdit *edtGURPSEquipmentMovementGround, *edtGURPSEquipmentMovementBurrow, *edtGURPSEquipmentMovementWater,
        *edtGURPSEquipmentMovementAir, *edtGURPSEquipmentMaxWeight;
    plat::TComboBox *cmbGURPSEquipmentMovementWaterClass, *cmbGURPSEquipmentMovementAirClass;
    plat::TCheckBox* chkGURPSEquipmentWeightAffectsMovement;
    plat::TMemo* memGURPSEquipmentDescription;
    eqwin::TPictureBox* imgGURPSEquipment;
    QPushButton *btnGURPSEquipmentOK, *btnGURPSEquipmentCancel;

    // Handlers, named after their controls.
    void EquipmentChange() { markChanged(); }
    void chkGURPSEquipmentWeightAffectsMovementClick() { markChanged(); }
    void imgGURPSEquipmentDblClick() { choosePicture(); }
    void cmbGURPSEquipmentMovementWaterClassDblClick() { openClassTable(true); }
    void cmbGURPSEquipmentMovementAirClassDblClick() { openClassTable(false); }
    void pagGURPSEquipmentPage2Show() { componentsPageShown(); }
    void btnGURPSEquipmentOKClick() { okClick(); }
    void btnGURPSEquipmentCancelClick() { cancelClick(); }

protected:
    void Validate(lib::RecordChecks& checks) override;
    QString captionPrefix() const override { return QStringLiteral("GURPS EQUIPMENT - "); }
    QStringList readRecord(const QString& path, QStringList& description) const override;
    QStringList recordLines(const QStringList& fixed, const QStringList& description) const override;
    eqwin::TEquipmentEditor* newEditor(QWidget* parent) const override { return new TfrmGURPSEquipment(parent); }
};
