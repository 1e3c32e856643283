#pragma once
#include "library/SpellEditor.h"

// The GURPS spell editor. Saving moves the spell when its class or college
// changed, offering to remove a college and a class left empty.
class TfrmGURPSSpell : public lib::TSpellEditor {
public:
    explicit TfrmGURPSSpell(QWidget* parent = nullptr);

    QString SpellCollege;
    QString LoadedCollege;

    plat::TComboBox* cmbGURPSSpellClass;
    plat::TEdit* edtGURPSSpellName;
    plat::TEdit* edtGURPSSpellCastingTime;
    plat::TEdit* edtGURPSSpellRange;
    plat::TEdit* edtGURPSSpellAreaOfEffect;
    plat::TEdit* edtGURPSSpellDuration;
    plat::TMemo* memGURPSSpellDescription;
    QPushButton* btnGURPSSpellOK;
    QPushButton* btnGURPSSpellCancel;
    plat::TComboBox* cmbGURPSSpellCollege;
    plat::TEdit* edtGURPSSpellCost;

    void LoadSpell() override;
    bool SaveSpell() override;
    QString OpenedFile() const override;
    void btnGURPSSpellOKClick() { okClick(); }
    void btnGURPSSpellCancelClick() { cancelClick(); }
    // Refills the college list from the typed or chosen class.
    void cmbGURPSSpellClassChange();

protected:
    void Validate(lib::RecordChecks& checks) override;
};
