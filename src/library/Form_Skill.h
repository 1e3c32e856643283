#pragma once
#include "library/EditorPattern.h"

// The skill editor of the built-in rule system.
class TfrmSkill : public lib::TRecordEditor {
public:
    explicit TfrmSkill(QWidget* parent = nullptr);

    QString SkillName;  // set by the opener: the file name without ".ski"

    plat::TEdit* edtSkillName;
    plat::TEdit* edtSkillNumberOfPoints;
    plat::TEdit* edtSkillClass;
    plat::TComboBox* cmbSkillAbility;
    plat::TMemo* memSkillDescription;
    QPushButton* btnSkillOK;
    QPushButton* btnSkillCancel;

    void PreMDI();
    void LoadSkill();
    bool SaveSkill();
    void btnSkillOKClick() { okClick(); }
    void btnSkillCancelClick() { cancelClick(); }
    void SkillChange() { markChanged(); }
    static bool NameValidity(const QString& name) { return lib::NameValidity(name); }

protected:
    void Validate(lib::RecordChecks& checks) override;
    bool WriteRecord() override { return SaveSkill(); }
};
