#pragma once
#include "library/LoadDialogPattern.h"

class QLabel;

// "LOAD RULE/TABLE": lists the user rule documents of one kind at a time.
class TfrmLoadRuleTable : public plat::TDialogForm {
public:
    explicit TfrmLoadRuleTable(QWidget* parent = nullptr);

    QString AppFolder;
    QString RuleSystem;
    QString SelectedName;
    QString SelectedKind;  // "Rule", "Table" or "Other"

    plat::TRadioButton* radRule01;
    plat::TRadioButton* radRule02;
    plat::TRadioButton* radRule03;
    QLabel* lblLoadRuleTable;
    plat::TListBox* lstLoadRuleTable;
    QPushButton* btnLoadRuleTableOK;
    QPushButton* btnLoadRuleTableCancel;

    void FormShow() override;
    void radRule01Click() { showKind(QStringLiteral("Rule")); }
    void radRule02Click() { showKind(QStringLiteral("Table")); }
    void radRule03Click() { showKind(QStringLiteral("Other")); }
    void lstLoadRuleTableClick();
    void lstLoadRuleTableDblClick() { lib::closeChosen(this); }
    void btnLoadRuleTableOKClick() { lib::closeChosen(this); }
    void btnLoadRuleTableCancelClick() { lib::closeCancelled(this); }

private:
    // Lists the documents of one kind, highlights the first, turns OK off.
    void showKind(const QString& kind);
};
