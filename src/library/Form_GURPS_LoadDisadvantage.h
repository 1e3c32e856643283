#pragma once
#include "library/AdvantageEditor.h"

// "LOAD DISADVANTAGE": lists the disadvantages and renames them.
class TfrmGURPSLoadDisadvantage : public lib::TAdvantageLoadDialogBase {
public:
    explicit TfrmGURPSLoadDisadvantage(QWidget* parent = nullptr);

    plat::TListBox* lstLoadDisadvantage;
    QPushButton* btnLoadDisadvantageOK;
    QPushButton* btnLoadDisadvantageCancel;
    QPushButton* btnLoadDisadvantageRename;

    void lstLoadDisadvantageClick() { listClick(); }
    void lstLoadDisadvantageDblClick() { listDblClick(); }
    void btnLoadDisadvantageOKClick() { okClick(); }
    void btnLoadDisadvantageCancelClick() { cancelClick(); }
    void btnLoadDisadvantageRenameClick() { renameClick(); }
    static bool NameValidity(const QString& name) { return lib::NameValidity(name); }
};
