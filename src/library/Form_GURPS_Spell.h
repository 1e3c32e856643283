#pragma once
#include "library/EditorPattern.h"

// The GURPS spell editor. Saving moves the spell when its class or college
// changed, offering to remove a college and a class left empty.
class TfrmGURPSSpell : public lib::TRecordEditor {
public:
    explicit TfrmGURPSSpell(QWidget* parent = nullptr);

    QString SpellClass;
    QString SpellCollege;
    QString SpellName;
    QString LoadedClass;
    QString LoadedCollege;
    QString LoadedName;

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

    void PreMDI();
    void LoadSpell();
    bool SaveSpell();
    void btnGURPSSpellOKClick() { okClick(); }
    void btnGURPSSpellCancelClick() { cancelClick(); }
    void SpellChange() { markChanged(); }
    // Refills the college list from the typed or chosen class.
    void cmbGURPSSpellClassChange();
    static bool NameValidity(const QString& name) { return lib::NameValidity(name, true); }
    static bool IsDirectoryEmpty(const QString& folder) { return lib::IsDirectoryEmpty(folder); }

    QString OpenedFile() const;

protected:
    void Validate(lib::RecordChecks& checks) override;
    bool WriteRecord() override { return SaveSpell(); }
};
