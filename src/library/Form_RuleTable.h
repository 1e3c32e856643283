#pragma once
#include "library/EditorPattern.h"

// The user rule document editor: shows a rule, table or other text and lets
// the user change its text.
class TfrmRuleTable : public lib::TRecordEditor {
public:
    explicit TfrmRuleTable(QWidget* parent = nullptr);

    QString RuleName;  // the file name without its extension
    QString RuleKind;  // "Rule", "Table" or "Other"

    plat::TEdit* edtRuleName;
    plat::TRadioButton* radRule01;
    plat::TRadioButton* radRule02;
    plat::TRadioButton* radRule03;
    plat::TMemo* memRuleDescription;
    QPushButton* btnRuleOK;
    QPushButton* btnRuleCancel;

    void PreMDI();
    void LoadRule();
    // The whole OK step: question, checks, writing, closing.
    void SaveRule() { okClick(); }
    void btnRuleOKClick() { SaveRule(); }
    void btnRuleCancelClick() { cancelClick(); }
    void memRuleDescriptionChange() { markChanged(); }
    static bool NameValidity(const QString& name) { return lib::NameValidity(name); }

protected:
    void Validate(lib::RecordChecks& checks) override;
    bool WriteRecord() override;
};
