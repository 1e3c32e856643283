#pragma once
// The MOVE GROUP MEMBER dialog: chooses the loaded group that a member of
// the open group window goes to.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmMoveGroupMember : public plat::TDialogForm {
public:
    explicit TfrmMoveGroupMember(QWidget* parent = nullptr);

    // The member's current group, left out of the list; set by the opener.
    QString GroupName;
    // The names of the loaded groups, in game order; set by the opener.
    QStringList LoadedGroupNames;
    // The chosen destination group; empty until an entry is clicked.
    QString SelectedName;

    QLabel* lblMoveGroupMember;
    plat::TListBox* lstMoveGroupMember;
    QPushButton* btnMoveGroupMemberOK;
    QPushButton* btnMoveGroupMemberCancel;

    void FormShow() override;
    void lstMoveGroupMemberClick();
    void btnMoveGroupMemberOKClick();
    void btnMoveGroupMemberCancelClick();
};
