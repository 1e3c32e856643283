/*
 * Declares the GURPS editor's controls and hooks. Plain pointers hold the fields the constructor
 * creates, and reference members give the base's shared-frame pointers GURPS names. One-line
 * handlers forward to base actions, and three overrides answer the base for checks, caption prefix
 * and new windows.
 */
#pragma once
// The equipment editor of the GURPS rule system: the built-in editor's window
// with GURPS fields, the GURPS equipment file and a shorter list of checks.
#include "library/EquipmentEditor.h"

class TfrmGURPSEquipment : public eqwin::TEquipmentEditor {
public:
    explicit TfrmGURPSEquipment(QWidget* parent = nullptr);

    // Each of these is set in the constructor from the result of field or comboField.
    plat::TEdit *edtGURPSEquipmentName, *edtGURPSEquipmentValue, *edtGURPSEquipmentWeight,
        *edtGURPSEquipmentTechLevel, *edtGURPSEquipmentDimensions, *edtGURPSEquipmentLC,
        *edtGURPSEquipmentConstructionTime;
    plat::TComboBox* cmbGURPSEquipmentSize;
    plat::TComboBox* cmbGURPSEquipmentWeaponType;
    plat::TEdit *edtGURPSEquipmentDamage, *edtGURPSEquipmentStrength, *edtGURPSEquipmentDamageType,
        *edtGURPSEquipmentReach, *edtGURPSEquipmentAccuracy, *edtGURPSEquipmentParry, *edtGURPSEquipmentRange,
        *edtGURPSEquipmentRateOfFire, *edtGURPSEquipmentBulk, *edtGURPSEquipmentShots, *edtGURPSEquipmentRecoil;
    plat::TEdit *edtGURPSEquipmentArmorLocation, *edtGURPSEquipmentArmorDR;
    // Transport data, description, picture, buttons and type buttons: the
    // controls of the shared frame, under this window's names.
    plat::TEdit *&edtGURPSEquipmentMovementGround = m_ground, *&edtGURPSEquipmentMovementBurrow = m_burrow,
                *&edtGURPSEquipmentMovementWater = m_water, *&edtGURPSEquipmentMovementAir = m_air,
                *&edtGURPSEquipmentMaxWeight = m_maxWeight;
    // These references alias the base's pointer members themselves, not their values, so they
    // always read whatever control the base has currently stored.
    plat::TComboBox *&cmbGURPSEquipmentMovementWaterClass = m_waterClass,
                    *&cmbGURPSEquipmentMovementAirClass = m_airClass;
    plat::TCheckBox*& chkGURPSEquipmentWeightAffectsMovement = m_weightAffects;
    plat::TMemo*& memGURPSEquipmentDescription = m_description;
    plat::TPictureBox*& imgGURPSEquipment = m_picture;
    QPushButton *&btnGURPSEquipmentOK = m_ok, *&btnGURPSEquipmentCancel = m_cancel;
    // The five type buttons map to m_typeButtons by index 0 to 4 in the order Normal, Weapon,
    // Armor, Transport, Construction.
    plat::TRadioButton *&radGURPSEquipmentNormal = m_typeButtons[0], *&radGURPSEquipmentWeapon = m_typeButtons[1],
                       *&radGURPSEquipmentArmor = m_typeButtons[2], *&radGURPSEquipmentTransport = m_typeButtons[3],
                       *&radGURPSEquipmentConstruction = m_typeButtons[4];

    // Handlers, named after their controls.
    void EquipmentChange() { markChanged(); }
    void chkGURPSEquipmentWeightAffectsMovementClick() { markChanged(); }
    void imgGURPSEquipmentDblClick() { choosePicture(); }
    // The flag picks the table: true for the water class, false (below) for the air class.
    void cmbGURPSEquipmentMovementWaterClassDblClick() { openClassTable(true); }
    void cmbGURPSEquipmentMovementAirClassDblClick() { openClassTable(false); }
    void pagGURPSEquipmentPage2Show() { componentsPageShown(); }
    void btnGURPSEquipmentOKClick() { okClick(); }
    void btnGURPSEquipmentCancelClick() { cancelClick(); }

protected:
    void Validate(lib::RecordChecks& checks) override;
    QString captionPrefix() const override { return QStringLiteral("GURPS EQUIPMENT - "); }
    // Lets the base open another window of this same GURPS editor type.
    eqwin::TEquipmentEditor* newEditor(QWidget* parent) const override { return new TfrmGURPSEquipment(parent); }
};
