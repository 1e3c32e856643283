#pragma once
// PLACE GROUP MEMBER: picks a loaded group, one of its members and the
// location token (Tokens/Locations/<token>.bmp) the member is drawn with.
// One row per token bitmap.
#include "game/GameRecords.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;
class QScrollArea;

class TfrmPlaceGroupMember : public plat::TDialogForm {
public:
    explicit TfrmPlaceGroupMember(QWidget* parent = nullptr);
    static TfrmPlaceGroupMember* instance(QWidget* from);

    QString AppFolder;                     // set by the opener
    const Groups* LoadedGroups = nullptr;  // set by the opener
    // Results; empty group or member = nobody is placed.
    QString SelectedGroup;
    QString SelectedMember;
    QString SelectedToken;

    QLabel* lblPlaceGroupGroups;
    plat::TListBox* lstPlaceGroupGroups;
    QLabel* lblPlaceGroupMembers;
    plat::TListBox* lstPlaceGroupMembers;
    QLabel* lblPlaceGroupTokens;
    QScrollArea* scrPlaceGroupMembers;
    QPushButton* btnPlaceGroupOK;
    QPushButton* btnPlaceGroupCancel;
    // The offered tokens, in row order.
    QStringList Tokens;

    void FormShow() override;
    void lstPlaceGroupGroupsClick();
    void lstPlaceGroupMembersClick();
    // A click on row n's panel, image or label.
    void SelectRow(int n);
    void btnPlaceGroupOKClick();
    void btnPlaceGroupCancelClick();
    void FormClose();

    QWidget* tokenPanel(int n) const;

private:
    void highlight(int n);
    QWidget* m_rows = nullptr;
    bool m_memberChosen = false;
};
