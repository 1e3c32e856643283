#pragma once
// The creature sheet of the built-in rule system: one creature type, every
// value of its creature file and its picture, on seven pages coloured by the
// creature's alignment. The rows of attacks, skills and spells are found by
// name (family prefix and two-digit row number).
#include "sheets/CreatureSheet.h"

class TfrmCreature : public sheets::TCreatureSheet {
public:
    explicit TfrmCreature(QWidget* parent = nullptr);

    // The lazily filled pages, in the order of PageFilled.
    enum Filled { Page3, Page41, Page42, Page43, FilledPages };

    sheets::TTabSheet *pagCreaturePage1, *pagCreaturePage2, *pagCreaturePage3, *pagCreaturePage41,
        *pagCreaturePage42, *pagCreaturePage43, *pagCreaturePage5;
    // Page 1.
    plat::TEdit *edtCreatureName, *edtCreatureClimateTerrain, *edtCreatureActivityCycle, *edtCreatureOrganization,
        *edtCreatureDiet, *edtCreatureMaxAppearing, *edtCreatureDimensions, *edtCreatureExperienceValue,
        *edtCreatureTreasureType;
    plat::TComboBox *cmbCreatureAlignment, *cmbCreatureFrequency, *cmbCreatureSize;
    QGroupBox *grpCreatureMovement, *grpCreatureAbilities, *grpCreatureSenses;
    plat::TEdit *edtCreatureMovementGround, *edtCreatureMovementWater, *edtCreatureMovementAir,
        *edtCreatureMovementClimb, *edtCreatureMovementBurrow, *edtCreatureMovementPhasing;
    plat::TComboBox *cmbCreatureMovementWaterClass, *cmbCreatureMovementAirClass;
    plat::TMemo* memCreaturePhysicalDescription;
    plat::TPictureBox* imgCreature;
    // Page 2.
    plat::TEdit *edtCreatureArmorClass, *edtCreatureHitDice, *edtCreatureHitDiceModifier, *edtCreatureInitiative,
        *edtCreatureMorale, *edtCreatureAttacks, *edtCreatureCombatMeleeModifier, *edtCreatureCombatRangedModifier,
        *edtCreatureShieldPoints, *edtCreatureShieldReg, *edtCreatureSpecialAttacks, *edtCreatureSpecialDefenses;
    QGroupBox *grpCreatureAttackTypes, *grpCreatureSaves;
    plat::TMemo* memCreatureCombatDescription;
    // Page 3.
    plat::TEdit* edtCreatureLanguages;
    plat::TMemo* memCreatureCultureDescription;
    // Pages 4.1 to 4.3.
    plat::TComboBox* cmbCreatureClass;
    QPushButton* btnCharacterRefreshSpellList;
    plat::TEdit *edtCreatureSchool, *edtCreatureQiPoints, *edtCreaturePsyonicPoints, *edtCreatureMagicResistance,
        *edtCreaturePsyonicResistance;
    QGroupBox* grpCreatureLevel[11];  // grpCreature1Level .. grpCreature10Level, then grpCreatureImmortalLevel
    // Page 5.
    plat::TMemo *memCreatureHabitatSocietyDescription, *memCreatureEcologyDescription;
    QPushButton *btnCreatureOK, *btnCreatureCancel;

    void PreMDI();
    bool LoadCreature() override { return LoadRecord(); }
    bool SaveCreature() override { return SaveRecord(); }
    static bool NameValidity(const QString& name) { return lib::NameValidity(name); }
    void ChangePageColor();
    void InitializeSkills();
    void InitializeSpells01_04();
    void InitializeSpells05_08();
    void InitializeSpells09_Immortal();

    // Handlers.
    void pagCreaturePage3Show();
    void pagCreaturePage41Show();
    void pagCreaturePage42Show();
    void pagCreaturePage43Show();
    void cmbCreatureAlignmentChange();
    void cmbCreatureMovementWaterClassDblClick() { openClassTable(true); }
    void cmbCreatureMovementAirClassDblClick() { openClassTable(false); }
    void imgCreatureDblClick() { choosePicture(); }
    void btnCharacterRefreshSpellListClick();
    void LoadSkill(plat::TComboBox* box);
    void LoadSpell(plat::TComboBox* box);
    void btnCreatureOKClick() { okClick(); }
    void btnCreatureCancelClick() { cancelClick(); }

    // The colour of an alignment text (silver for any text not in the list).
    static plat::TColor alignmentColor(const QString& alignment);
    // The level folder of spell level L (1 to 10, 11 for Immortal).
    static QString levelFolder(int level);

protected:
    void Validate(lib::RecordChecks& checks) override;

private:
    void buildGeneral();
    void buildCombat();
    void buildSkills();
    void buildMagic();
    void buildOtherTexts();
    QGroupBox* buildLevel(QWidget* page, int level, const QRect& r);
    // Fills the spell rows of the given levels from the class's level folders.
    void fillSpellLevels(const QList<int>& levels);
};
