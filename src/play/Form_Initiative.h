#pragma once
// The initiative choice: the members of the loaded groups, several of which
// may be chosen. The opener fills the list and reads the selection.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmInitiative : public plat::TDialogForm {
public:
    explicit TfrmInitiative(QWidget* parent = nullptr);

    QLabel* lblInitiative;
    plat::TListBox* lstInitiativeGroupMembers;  // "<group>\t<member>", two columns
    QPushButton *btnInitiativeOK, *btnInitiativeCancel;

    void FormShow() override;
    void lstInitiativeGroupMembersClick();
    void btnInitiativeOKClick();
    void btnInitiativeCancelClick();

    // Where the member column of the list begins, in pixels.
    static constexpr int TabStop = 120;
};
