#pragma once
#include "library/AdvantageEditor.h"

// The GURPS advantage editor.
class TfrmGURPSAdvantage : public lib::TAdvantageEditorBase {
public:
    explicit TfrmGURPSAdvantage(QWidget* parent = nullptr);

    QString AdvantageName;  // set by the opener: the file name without its extension

    plat::TEdit* edtGURPSAdvantageName;
    plat::TEdit* edtGURPSAdvantageNumberOfPoints;
    plat::TComboBox* cmbGURPSAdvantageCategory;
    plat::TMemo* memGURPSAdvantageDescription;
    QPushButton* btnGURPSAdvantageOK;
    QPushButton* btnGURPSAdvantageCancel;

    void PreMDI() { preMDIRecord(); }
    void LoadAdvantage() { loadRecord(); }
    bool SaveAdvantage() { return saveRecord(); }
    void btnGURPSAdvantageOKClick() { okClick(); }
    void btnGURPSAdvantageCancelClick() { cancelClick(); }
    void AdvantageChange() { markChanged(); }
    static bool NameValidity(const QString& name) { return lib::NameValidity(name); }

protected:
    QString RecordName() const override { return AdvantageName; }
};
