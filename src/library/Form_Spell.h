#pragma once
#include "library/SpellEditor.h"

// The spell editor of the built-in rule system. Saving moves the spell when
// its class or level changed and creates the folders of a new class.
class TfrmSpell : public lib::TSpellEditor {
public:
    explicit TfrmSpell(QWidget* parent = nullptr);

    // The school and level of the spell to open, set by the opener, and as
    // read from the file.
    QString SpellSchool;
    QString SpellLevel;
    QString LoadedSchool;
    QString LoadedLevel;

    plat::TComboBox* cmbSpellClass;
    plat::TEdit* edtSpellSchool;
    plat::TComboBox* cmbSpellLevel;
    plat::TEdit* edtSpellName;
    plat::TEdit* edtSpellMagicWords;
    QPushButton* btnSpellCheckMagicWords;
    plat::TEdit* edtSpellCastingTime;
    plat::TEdit* edtSpellRange;
    plat::TEdit* edtSpellAreaOfEffect;
    plat::TEdit* edtSpellDuration;
    plat::TMemo* memSpellDescription;
    QPushButton* btnSpellOK;
    QPushButton* btnSpellCancel;

    void LoadSpell() override;
    bool SaveSpell() override;
    QString OpenedFile() const override;
    void btnSpellOKClick() { okClick(); }
    void btnSpellCancelClick() { cancelClick(); }
    void btnSpellCheckMagicWordsClick();

protected:
    void Validate(lib::RecordChecks& checks) override;
};
