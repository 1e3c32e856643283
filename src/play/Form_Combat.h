#pragma once
// The COMBAT dialog: one attack of a group member against a member of any
// loaded group. The game master picks the defender, rolls with the dice bag,
// types the attack roll and bonuses, lets the dialog decide success and
// critical hits, types the damage and applies it.
#include "game/GameRecords.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "play/RefusalsSaid.h"

#include <array>

class QGroupBox;
class QLabel;
class QToolButton;

class TfrmCombat : public plat::TDialogForm {
public:
    explicit TfrmCombat(QWidget* parent = nullptr);

    // Set by the opener.
    QString AppFolder;
    QString RuleSystem;
    QString AttackerGroupName;
    QString AttackerName;
    QString AttackerKind;  // "Character" or "Creature"
    const Groups* LoadedGroups = nullptr;
    // Set by the dialog.
    QString DefenderGroupName;
    QString DefenderName;
    int DefenderExperience = 0;
    // A creature attacker's attacks, one name a slot.
    std::array<QString, GroupMember::AttackSlots> AttackTable;

    // Available targets.
    QGroupBox* grpCombatTargets;
    QLabel *lblCombatGroups, *lblCombatMembers;
    plat::TListBox *lstCombatGroups, *lstCombatMembers;
    // Dice bag.
    QGroupBox* grpCombatDice;
    QToolButton *spd1d4, *spd1d6, *spd1d8, *spd1d10, *spd1d12, *spd1d20, *spd1d100;
    plat::TEdit *edt1d4, *edt1d6, *edt1d8, *edt1d10, *edt1d12, *edt1d20, *edt1d100, *edt1dN, *edtdN;
    plat::TEdit *edtRes1d4, *edtRes1d6, *edtRes1d8, *edtRes1d10, *edtRes1d12, *edtRes1d20, *edtRes1d100, *edtRes1dN;
    QPushButton* btn1dN;
    // Attacker.
    QGroupBox* grpCombatAttacker;
    plat::TComboBox* cmbCombatUsingWeapon;
    plat::TCheckBox* chkCombatAttackerProficient;
    plat::TEdit *edtCombatAttackerSize, *edtCombatAttackerStrength, *edtCombatAttackerStrengthModifier,
        *edtCombatAttackerDexterity, *edtCombatAttackerDexterityModifier, *edtCombatAttackerAim,
        *edtCombatAttackerAimModifier, *edtCombatAttackerAttacks, *edtCombatAttackerMeleeModifier,
        *edtCombatAttackerRangedModifier;
    QLabel *lblCombatEquipmentDamage, *lblCombatEquipmentCriticalHit, *lblCombatEquipmentCriticalDamage;
    plat::TEdit *edtCombatEquipmentDamage, *edtCombatEquipmentCriticalHit, *edtCombatEquipmentCriticalDamage;
    plat::TEdit *edtCombatAttackerDieRoll, *edtCombatAttackerAttackBonusPenalty, *edtCombatAttackValue;
    // Defender.
    QGroupBox* grpCombatDefender;
    plat::TEdit *edtCombatDefenderSize, *edtCombatDefenderTotalLife, *edtCombatDefenderCurrentLife,
        *edtCombatDefenderStunDamage, *edtCombatDefenderFinalArmor, *edtCombatDefenderTotalShieldPoints,
        *edtCombatDefenderCurrentShieldPoints, *edtCombatDefenderBonusPenalty, *edtCombatDefenderDefenseValue;
    plat::TCheckBox* chkCombatDefenderShield;
    // Combat summary.
    QGroupBox* grpCombatSummary;
    QLabel *lblCombatResult01, *lblCombatResult02, *lblCombatResult03, *lblCombatResult04, *lblCombatResult05;
    plat::TEdit *edtCombatAttackDamage, *edtCombatStunDamage, *edtCombatDamageToDefender,
        *edtCombatDamageToDefenderShield, *edtCombatGainableExperience, *edtCombatExperienceModifier,
        *edtCombatExperienceGained;
    QToolButton *spdCombatExperienceAdd, *spdCombatExperienceSubtract, *spdCombatExperienceDivide,
        *spdCombatExperienceMultiply, *spdCombatExperiencePercentage;
    QPushButton *btnCombatCalculateResults, *btnCombatApply, *btnCombatCancel;

    void FormShow() override;
    void lstCombatGroupsClick();
    void lstCombatMembersClick();
    void cmbCombatUsingWeaponChange();
    void UpdateAttackInformation();
    void UpdateDefenseInformation();
    void btnCombatCalculateResultsClick();
    void UpdateCombatResultsInformation();
    void edtCombatExperienceModifierChange();
    void spdCombatExperienceAddClick();
    void spdCombatExperienceSubtractClick();
    void spdCombatExperienceMultiplyClick();
    void spdCombatExperienceDivideClick();
    void spdCombatExperiencePercentageClick();
    void btn1dNClick();
    void btnCombatApplyClick();
    void btnCombatCancelClick();
    static void CheckKey01(QChar& key);
    static void CheckKey02(QChar& key);

    // Sets the weapon text (as the opener and the attack draw do) and runs
    // the weapon step for it.
    void setWeapon(const QString& weapon);
    // The applied values, whole numbers after Apply.
    int damageToDefender() const;
    int damageToShield() const;
    int stunDamage() const;
    int experienceGained() const;

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void rollDice(plat::TEdit* count, int faces, plat::TEdit* result);
    void experienceOperation(int op);
    void showSummary(bool shown);
    QList<QWidget*> m_summary;
    QList<QWidget*> m_weaponRows;
    // The attacker's record files refused while the dialog is open.
    RefusalsSaid m_refusals;
};
