#pragma once
// The equipment editor of the built-in rule system: one equipment item, its
// picture and its components, saved into the category folder of its type.
#include "library/EquipmentEditor.h"

class TfrmEquipment : public eqwin::TEquipmentEditor {
public:
    explicit TfrmEquipment(QWidget* parent = nullptr);

    // Standard page.
    plat::TEdit *edtEquipmentName, *edtEquipmentValue, *edtEquipmentWeight, *edtEquipmentDimensions,
        *edtEquipmentArmorClass, *edtEquipmentHitPoints, *edtEquipmentSavingThrow, *edtEquipmentConstructionTime;
    plat::TComboBox* cmbEquipmentSize;
    // Weapon data.
    plat::TComboBox* cmbEquipmentWeaponType;
    plat::TEdit *edtEquipmentDamage, *edtEquipmentCriticalHit, *edtEquipmentCriticalDamage,
        *edtEquipmentSpeedFactor, *edtEquipmentRateOfFire01, *edtEquipmentRateOfFire02, *edtEquipmentRange;
    plat::TComboBox* cmbEquipmentWeaponSize;
    // Armor/Shield data.
    plat::TEdit *edtEquipmentRating, *edtEquipmentPoints, *edtEquipmentRegeneration;
    // Transport data, description, picture, buttons and type buttons: the
    // controls of the shared frame, under this window's names.
    plat::TEdit *&edtEquipmentMovementGround = m_ground, *&edtEquipmentMovementBurrow = m_burrow,
                *&edtEquipmentMovementWater = m_water, *&edtEquipmentMovementAir = m_air,
                *&edtEquipmentMaxWeight = m_maxWeight;
    plat::TComboBox *&cmbEquipmentMovementWaterClass = m_waterClass, *&cmbEquipmentMovementAirClass = m_airClass;
    plat::TCheckBox*& chkEquipmentWeightAffectsMovement = m_weightAffects;
    plat::TMemo*& memEquipmentDescription = m_description;
    plat::TPictureBox*& imgEquipment = m_picture;
    QPushButton *&btnEquipmentOK = m_ok, *&btnEquipmentCancel = m_cancel;
    plat::TRadioButton *&radEquipmentNormal = m_typeButtons[0], *&radEquipmentWeapon = m_typeButtons[1],
                       *&radEquipmentArmor = m_typeButtons[2], *&radEquipmentTransport = m_typeButtons[3],
                       *&radEquipmentConstruction = m_typeButtons[4];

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
    eqwin::TEquipmentEditor* newEditor(QWidget* parent) const override { return new TfrmEquipment(parent); }
};
