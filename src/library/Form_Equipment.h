#pragma once
// The equipment editor of the built-in rule system: one equipment item, its
// picture and its components, saved into the category folder of its type.
#include "library/EquipmentEditor.h"

class QGroupBox;

class TfrmEquipment : public eqwin::TEquipmentEditor {
public:
    explicit TfrmEquipment(QWidget* parent = nullptr);

    // Standard page.
    plat::TEdit *edtEquipmentName, *edtEquipmentValue, *edtEquipmentWeight, *edtEquipmentDimensions,
        *edtEquipmentArmorClass, *edtEquipmentHitPoints, *edtEquipmentSavingThrow, *edtEquipmentConstructionTime;
    plat::TComboBox* cmbEquipmentSize;
    plat::TRadioButton *radEquipmentNormal, *radEquipmentWeapon, *radEquipmentArmor, *radEquipmentTransport,
        *radEquipmentConstruction;
    // Weapon data.
    plat::TComboBox* cmbEquipmentWeaponType;
    plat::TEdit *edtEquipmentDamage, *edtEquipmentCriticalHit, *edtEquipmentCriticalDamage,
        *edtEquipmentSpeedFactor, *edtEquipmentRateOfFire01, *edtEquipmentRateOfFire02, *edtEquipmentRange;
    plat::TComboBox* cmbEquipmentWeaponSize;
    // Armor/Shield data.
    plat::TEdit *edtEquipmentRating, *edtEquipmentPoints, *edtEquipmentRegeneration;
    // Transport data.
    plat::TEdit *edtEquipmentMovementGround, *edtEquipmentMovementBurrow, *edtEquipmentMovementWater,
        *edtEquipmentMovementAir, *edtEquipmentMaxWeight;
    plat::TComboBox *cmbEquipmentMovementWaterClass, *cmbEquipmentMovementAirClass;
    plat::TCheckBox* chkEquipmentWeightAffectsMovement;
    plat::TMemo* memEquipmentDescription;
    eqwin::TPictureBox* imgEquipment;
    QPushButton *btnEquipmentOK, *btnEquipmentCancel;

    // Handlers, named after their controls.
    void EquipmentChange() { markChanged(); }
    void chkEquipmentWeightAffectsMovementClick() { markChanged(); }
    void imgEquipmentDblClick() { choosePicture(); }
    void cmbEquipmentMovementWaterClassDblClick() { openClassTable(true); }
    void cmbEquipmentMovementAirClassDblClick() { openClassTable(false); }
    void pagEquipmentPage2Show() { componentsPageShown(); }
    void btnEquipmentOKClick() { okClick(); }
    void btnEquipmentCancelClick() { cancelClick(); }

protected:
    void Validate(lib::RecordChecks& checks) override;
    QString captionPrefix() const override { return QStringLiteral("EQUIPMENT - "); }
    QStringList readRecord(const QString& path, QStringList& description) const override;
    QStringList recordLines(const QStringList& fixed, const QStringList& description) const override;
    eqwin::TEquipmentEditor* newEditor(QWidget* parent) const override { return new TfrmEquipment(parent); }
};
