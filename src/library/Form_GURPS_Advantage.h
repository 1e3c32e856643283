/*
 * Declares a GURPS advantage editor as a thin layer over lib::TAdvantageEditorBase. The
 * constructor hands the base the advantage texts and three handlers, for change, OK and cancel.
 * Reference members expose the base's controls under this window's names, and the load, save and
 * click methods forward to the base. RecordName reports AdvantageName, and WriteRecord routes the
 * base's save back through SaveAdvantage.
 */
#pragma once
#include "library/AdvantageEditor.h"

// The GURPS advantage editor.
class TfrmGURPSAdvantage : public lib::TAdvantageEditorBase {
public:
    explicit TfrmGURPSAdvantage(QWidget* parent = nullptr)
        : TAdvantageEditorBase(QStringLiteral("frmGURPSAdvantage"), lib::AdvantageTexts::Advantage(),
                               {[this] { AdvantageChange(); }, [this] { btnGURPSAdvantageOKClick(); },
                                [this] { btnGURPSAdvantageCancelClick(); }},
                               parent)
    {
    }

    QString AdvantageName;  // set by the opener: the file name without its extension

    plat::TEdit*& edtGURPSAdvantageName = NameEdit;
    plat::TEdit*& edtGURPSAdvantageNumberOfPoints = PointsEdit;
    plat::TComboBox*& cmbGURPSAdvantageCategory = CategoryCombo;
    plat::TMemo*& memGURPSAdvantageDescription = DescriptionMemo;
    QPushButton*& btnGURPSAdvantageOK = OKButton;
    QPushButton*& btnGURPSAdvantageCancel = CancelBtn;

    // Hands LoadAdvantage to the base as the load step to run.
    void PreMDI() { preMDIRecord([this] { LoadAdvantage(); }); }
    void LoadAdvantage() { loadRecord(); }
    bool SaveAdvantage() { return saveRecord(); }
    void btnGURPSAdvantageOKClick() { okClick(); }
    void btnGURPSAdvantageCancelClick() { cancelClick(); }
    void AdvantageChange() { markChanged(); }
    static bool NameValidity(const QString& name) { return lib::NameValidity(name); }

protected:
    QString RecordName() const override { return AdvantageName; }
    bool WriteRecord() override { return SaveAdvantage(); }
};
