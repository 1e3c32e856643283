#pragma once
// REMOVE GROUP: picks which of the groups standing on a hexagon is taken off
// the map.
#include "platform/Controls.h"
#include "platform/Forms.h"

class TfrmRemoveGroup : public plat::TDialogForm {
public:
    explicit TfrmRemoveGroup(QWidget* parent = nullptr);

    QString SelectedGroup;

    plat::TListBox* lstRemoveGroup;  // filled by the opener
    QPushButton* btnRemoveGroupOK;
    QPushButton* btnRemoveGroupCancel;

    void FormShow() override;
    void btnRemoveGroupOKClick();
    void btnRemoveGroupCancelClick();
};
