#pragma once
// The LOAD GROUP dialog: picks a saved group file that is not loaded yet,
// showing its members.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmLoadGroup : public plat::TDialogForm {
public:
    explicit TfrmLoadGroup(QWidget* parent = nullptr);

    QString AppFolder;   // set by the opener
    QString RuleSystem;  // set by the opener

    QLabel* lblLoadGroup;
    plat::TListBox* lstLoadGroup;
    QLabel* lblLoadGroupMembers;
    plat::TListBox* lstLoadGroupMembers;
    // Hidden: the names of the loaded groups, filled by the opener.
    plat::TListBox* lstLoadGroupDuplicates;
    plat::TListBox* flbLoadGroup;  // hidden: the group files
    QPushButton* btnLoadGroupOK;
    QPushButton* btnLoadGroupCancel;

    void FormShow() override;
    void lstLoadGroupClick();
    void lstLoadGroupDblClick();
    void btnLoadGroupOKClick();
    void btnLoadGroupCancelClick();

private:
    void listMembers();
};
