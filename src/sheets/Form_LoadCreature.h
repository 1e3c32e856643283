#pragma once
// "LOAD CREATURE": the creature types of the rule system in use, with a
// preview of the chosen one's picture. Created once and kept; the creature
// menu and the group window's Add creature both use it.
#include "library/LoadDialogPattern.h"

#include "platform/WindowHelpers.h"

class TfrmLoadCreature : public lib::TRecordLoadDialog {
public:
    explicit TfrmLoadCreature(QWidget* parent = nullptr);

    QLabel* lblLoadCreature;
    plat::TListBox* lstLoadCreature;
    plat::TPictureBox* imgLoadCreature;
    QPushButton* btnLoadCreatureOK;
    QPushButton* btnLoadCreatureCancel;

    void FormShow() override;
    void lstLoadCreatureClick() { listClick(); }
    void lstLoadCreatureDblClick() { listDblClick(); }
    void listClick() override;
    void listDblClick() override;
    void btnLoadCreatureOKClick() { okClick(); }
    void btnLoadCreatureCancelClick() { cancelClick(); }

protected:
    QString ListFolder() const override;
    QString RecordExt() const override { return QStringLiteral(".mon"); }
};
