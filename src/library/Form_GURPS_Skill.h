/*
 * Declares the GURPS skill editor. SkillName picks the file to load, and the constructor creates
 * the widget members. The inline handlers forward OK, Cancel and every edit to the
 * lib::TRecordEditor base, which calls back through Validate and WriteRecord.
 */
#pragma once
#include "library/EditorPattern.h"

// The GURPS skill editor.
class TfrmGURPSSkill : public lib::TRecordEditor {
public:
    explicit TfrmGURPSSkill(QWidget* parent = nullptr);

    QString SkillName;  // set by the opener: the file name without ".ski"

    plat::TEdit* edtGURPSSkillName;
    plat::TEdit* edtGURPSSkillNotes;
    plat::TComboBox* cmbGURPSSkillAttribute;
    plat::TMemo* memGURPSSkillDescription;
    QPushButton* btnGURPSSkillOK;
    QPushButton* btnGURPSSkillCancel;
    plat::TComboBox* cmbGURPSSkillDifficulty;

    void PreMDI();
    void LoadSkill();
    bool SaveSkill();
    void btnGURPSSkillOKClick() { okClick(); }
    void btnGURPSSkillCancelClick() { cancelClick(); }
    void SkillChange() { markChanged(); }
    static bool NameValidity(const QString& name) { return lib::NameValidity(name); }

protected:
    void Validate(lib::RecordChecks& checks) override;
    bool WriteRecord() override { return SaveSkill(); }
};
