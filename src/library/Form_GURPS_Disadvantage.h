/*
 * Declares a GURPS disadvantage editor as a thin layer over lib::TAdvantageEditorBase, built with
 * the disadvantage texts and three handlers, for change, OK and cancel. Reference members expose
 * the base's controls under this window's names, and load, save and click methods forward to the
 * base. RecordName reports DisadvantageName, and WriteRecord routes the base's save back through
 * SaveDisadvantage.
 */
#pragma once
#include "library/AdvantageEditor.h"

// The GURPS disadvantage editor.
class TfrmGURPSDisadvantage : public lib::TAdvantageEditorBase {
public:
    explicit TfrmGURPSDisadvantage(QWidget* parent = nullptr)
        : TAdvantageEditorBase(QStringLiteral("frmGURPSDisadvantage"), lib::AdvantageTexts::Disadvantage(),
                               {[this] { DisadvantageChange(); }, [this] { btnGURPSDisadvantageOKClick(); },
                                [this] { btnGURPSDisadvantageCancelClick(); }},
                               parent)
    {
    }

    QString DisadvantageName;  // set by the opener: the file name without its extension

    plat::TEdit*& edtGURPSDisadvantageName = NameEdit;
    plat::TEdit*& edtGURPSDisadvantageNumberOfPoints = PointsEdit;
    plat::TComboBox*& cmbGURPSDisadvantageCategory = CategoryCombo;
    plat::TMemo*& memGURPSDisadvantageDescription = DescriptionMemo;
    QPushButton*& btnGURPSDisadvantageOK = OKButton;
    QPushButton*& btnGURPSDisadvantageCancel = CancelBtn;

    // Hands LoadDisadvantage to the base as the load step to run.
    void PreMDI() { preMDIRecord([this] { LoadDisadvantage(); }); }
    void LoadDisadvantage() { loadRecord(); }
    bool SaveDisadvantage() { return saveRecord(); }
    void btnGURPSDisadvantageOKClick() { okClick(); }
    void btnGURPSDisadvantageCancelClick() { cancelClick(); }
    void DisadvantageChange() { markChanged(); }
    static bool NameValidity(const QString& name) { return lib::NameValidity(name); }

protected:
    QString RecordName() const override { return DisadvantageName; }
    bool WriteRecord() override { return SaveDisadvantage(); }
};
