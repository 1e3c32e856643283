#pragma once
// The DELETE GROUP dialog: deletes a saved group file (loaded groups stay).
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmDeleteGroup : public plat::TDialogForm {
public:
    explicit TfrmDeleteGroup(QWidget* parent = nullptr);

    QString AppFolder;   // set by the opener
    QString RuleSystem;  // set by the opener

    plat::TListBox* lstDeleteGroup;
    QLabel* lblDeleteGroupMembers;
    plat::TListBox* lstDeleteGroupMembers;
    plat::TListBox* flbDeleteGroup;  // hidden: the group files
    QPushButton* btnDeleteGroupDelete;
    QPushButton* btnDeleteGroupCancel;

    void FormShow() override;
    void lstDeleteGroupClick();
    void btnDeleteGroupDeleteClick();
    void btnDeleteGroupCancelClick();
};
