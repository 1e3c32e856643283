#pragma once
#include "library/AdvantageEditor.h"

// "LOAD ADVANTAGE": lists the advantages and renames them.
class TfrmGURPSLoadAdvantage : public lib::TAdvantageLoadDialogBase {
public:
    explicit TfrmGURPSLoadAdvantage(QWidget* parent = nullptr);

    plat::TListBox* lstLoadAdvantage;
    QPushButton* btnLoadAdvantageOK;
    QPushButton* btnLoadAdvantageCancel;
    QPushButton* btnLoadAdvantageRename;

    void lstLoadAdvantageClick() { listClick(); }
    void lstLoadAdvantageDblClick() { listDblClick(); }
    void btnLoadAdvantageOKClick() { okClick(); }
    void btnLoadAdvantageCancelClick() { cancelClick(); }
    void btnLoadAdvantageRenameClick() { renameClick(); }
    static bool NameValidity(const QString& name) { return lib::NameValidity(name); }
};
