#pragma once
// The creature sheet of the GURPS rule system: one creature type, every value
// of its GURPS creature file and its picture, on nine pages. Advantages,
// disadvantages, skills and the spells of six college blocks are rows found
// by name (family prefix and two-digit row number).
#include "sheets/CreatureSheet.h"

class TfrmGURPSCreature : public sheets::TCreatureSheet {
public:
    explicit TfrmGURPSCreature(QWidget* parent = nullptr);

    // The lazily filled pages, in the order of PageFilled.
    enum Filled { Page3, Page42, Page51, Page52, Page53, FilledPages };

    sheets::TTabSheet *pagGURPSCreaturePage1, *pagGURPSCreaturePage2, *pagGURPSCreaturePage3,
        *pagGURPSCreaturePage41, *pagGURPSCreaturePage42, *pagGURPSCreaturePage51, *pagGURPSCreaturePage52,
        *pagGURPSCreaturePage53, *pagGURPSCreaturePage6;
    // Page 1.
    plat::TEdit *edtGURPSCreatureName, *edtGURPSCreatureClimateTerrain, *edtGURPSCreatureActivityCycle,
        *edtGURPSCreatureOrganization, *edtGURPSCreatureDiet, *edtGURPSCreatureMaxAppearing,
        *edtGURPSCreatureAppearance, *edtGURPSCreatureHP, *edtGURPSCreatureFatigue, *edtGURPSCreatureSpeed,
        *edtGURPSCreatureMove;
    plat::TComboBox *cmbGURPSCreatureFrequency, *cmbGURPSCreatureSize;
    QGroupBox *grpGURPSCreatureMovement, *grpGURPSCreatureAttributes;
    plat::TEdit *edtGURPSCreatureMovementGround, *edtGURPSCreatureMovementWater, *edtGURPSCreatureMovementAir,
        *edtGURPSCreatureMovementClimb, *edtGURPSCreatureMovementBurrow, *edtGURPSCreatureMovementPhasing;
    plat::TComboBox *cmbGURPSCreatureMovementWaterClass, *cmbGURPSCreatureMovementAirClass;
    plat::TMemo* memGURPSCreaturePhysicalDescription;
    plat::TPictureBox* imgGURPSCreature;
    // Page 2.
    plat::TEdit *edtGURPSCreatureSpecialAttacks, *edtGURPSCreatureSpecialDefenses, *edtGURPSCreatureThrustingDamage,
        *edtGURPSCreatureSwingingDamage, *edtGURPSCreatureDamageResistance, *edtGURPSCreatureParry,
        *edtGURPSCreatureBlock, *edtGURPSCreatureDodge;
    QGroupBox* grpGURPSCreatureAttackTypes;
    plat::TMemo* memGURPSCreatureCombatDescription;
    // Page 3.
    QGroupBox *grpGURPSCreatureAdvantages, *grpGURPSCreatureDisadvantages;
    // Page 4.1.
    plat::TEdit *edtGURPSCreatureTechnology, *edtGURPSCreatureTechnologyLevel;
    QGroupBox *grpGURPSCreatureCulturalFamiliarities, *grpGURPSCreatureLanguages;
    plat::TMemo* memGURPSCreatureCultureDescription;
    // Pages 5.1 to 5.3.
    plat::TComboBox* cmbGURPSCreatureClass;
    plat::TEdit* edtGURPSCreatureMagicNotes;
    QGroupBox* grpGURPSCreatureCollege[6];       // grpGURPSCreatureCollege01 .. 06
    plat::TComboBox* cmbGURPSCreatureCollege[6];  // cmbGURPSCreatureCollege01 .. 06
    // Page 6.
    plat::TMemo *memGURPSCreatureHabitatSocietyDescription, *memGURPSCreatureEcologyDescription;
    QPushButton *btnGURPSCreatureOK, *btnGURPSCreatureCancel;

    void PreMDI();
    bool LoadCreature() override { return LoadRecord(); }
    bool SaveCreature() override { return SaveRecord(); }
    static bool NameValidity(const QString& name) { return lib::NameValidity(name); }
    void InitializeAdvantagesDisadvantages();
    void InitializeSkills();
    // Fills the 31 spell lists of college block k (1 to 6).
    void InitializeCollegeSpells(int k);

    // Handlers.
    void pagGURPSCreaturePage3Show() { showPage(pagGURPSCreaturePage3); }
    void pagGURPSCreaturePage42Show() { showPage(pagGURPSCreaturePage42); }
    void pagGURPSCreaturePage51Show() { showPage(pagGURPSCreaturePage51); }
    void pagGURPSCreaturePage52Show() { showPage(pagGURPSCreaturePage52); }
    void pagGURPSCreaturePage53Show() { showPage(pagGURPSCreaturePage53); }
    void cmbGURPSCreatureClassChange();
    void cmbGURPSCreatureCollegeChange(int k);
    void cmbGURPSCreatureMovementWaterClassDblClick() { openClassTable(true); }
    void cmbGURPSCreatureMovementAirClassDblClick() { openClassTable(false); }
    void imgGURPSCreatureDblClick() { choosePicture(); }
    void LoadAdvantage(plat::TComboBox* box);
    void LoadDisadvantage(plat::TComboBox* box);
    void LoadSkill(plat::TComboBox* box);
    void LoadSpell(plat::TComboBox* box);
    void btnGURPSCreatureOKClick() { okClick(); }
    void btnGURPSCreatureCancelClick() { cancelClick(); }

protected:
    void Validate(lib::RecordChecks& checks) override;

private:
    void buildGeneral();
    void buildCombat();
    void buildAdvantages();
    void buildSkills();
    void buildMagic();
    void buildOtherTexts();
    // The group grpGURPSCreature<kind>s of rows of a name box, points and notes.
    QGroupBox* buildNamedRows(QWidget* parent, const QString& kind, int rows, const QRect& r);
    QGroupBox* buildCollege(QWidget* page, int k, const QRect& r);
    // The class folder, or empty when the class text names none.
    QString classFolder() const;
    void fillCollegeNames();
};
