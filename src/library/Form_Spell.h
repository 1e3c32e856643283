#pragma once
#include "library/EditorPattern.h"

// The spell editor of the built-in rule system. Saving moves the spell when
// its class or level changed and creates the folders of a new class.
class TfrmSpell : public lib::TRecordEditor {
public:
    explicit TfrmSpell(QWidget* parent = nullptr);

    // The keys of the spell to open, set by the opener.
    QString SpellClass;
    QString SpellSchool;
    QString SpellLevel;
    QString SpellName;
    // Class, school, level and name as read from the file.
    QString LoadedClass;
    QString LoadedSchool;
    QString LoadedLevel;
    QString LoadedName;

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

    void PreMDI();
    void LoadSpell();
    bool SaveSpell();
    void btnSpellOKClick() { okClick(); }
    void btnSpellCancelClick() { cancelClick(); }
    void SpellChange() { markChanged(); }
    void btnSpellCheckMagicWordsClick();
    static bool NameValidity(const QString& name) { return lib::NameValidity(name, true); }
    static bool IsDirectoryEmpty(const QString& folder) { return lib::IsDirectoryEmpty(folder); }

    // The file the editor was opened on (named by the opener's keys).
    QString OpenedFile() const;

protected:
    void Validate(lib::RecordChecks& checks) override;
    bool WriteRecord() override { return SaveSpell(); }
};
