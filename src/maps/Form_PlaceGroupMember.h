#pragma once
// PLACE GROUP MEMBER: picks a loaded group, one of its members and the
// location token (Tokens/Locations/<token>.bmp) the member is drawn with.
// One row per token bitmap. OK is on only while a member of the group
// chosen last is chosen; the group and the member the lists show highlighted
// are chosen, so a token clicked alone places that member.
#include "maps/PlacingDialog.h"

class TfrmPlaceGroupMember : public maps::TPlacingDialog {
public:
    explicit TfrmPlaceGroupMember(QWidget* parent = nullptr);

    // Results; empty group or member = nobody is placed.
    QString SelectedGroup;
    QString SelectedMember;
    QString SelectedToken;

    QLabel* lblPlaceGroupMembers;
    plat::TListBox* lstPlaceGroupMembers;
    QScrollArea* scrPlaceGroupMembers;
    // The offered tokens, in row order.
    const QStringList& Tokens = rowTokens();

    void FormShow() override;
    void lstPlaceGroupGroupsClick() override;
    void lstPlaceGroupMembersClick();
    void btnPlaceGroupOKClick() override;
    void btnPlaceGroupCancelClick() override;

protected:
    void tokenChosen(const QString& token) override { SelectedToken = token; }

private:
    // Chooses the group the group list shows highlighted, lists its members
    // and chooses the first of them.
    void showMembers();
};
