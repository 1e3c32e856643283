#include "maps/Form_PlaceGroupMember.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QDir>
#include <QLabel>
#include <QScrollArea>

TfrmPlaceGroupMember::TfrmPlaceGroupMember(QWidget* parent)
    : TPlacingDialog(QStringLiteral("frmPlaceGroupMember"), QStringLiteral("PLACE GROUP MEMBER"),
                     QStringLiteral("Select a group:"), QStringLiteral("scrPlaceGroupMembers"),
                     QStringLiteral("pnlPlaceGroupMemberRows"), parent)
{
    setFixedSize(741, 577);
    scrPlaceGroupMembers = m_rowsArea;
    lblPlaceGroupGroups->setGeometry(10, 8, 185, 16);
    lstPlaceGroupGroups->setGeometry(10, 28, 185, 502);
    lblPlaceGroupMembers = new QLabel(QStringLiteral("Select a group member:"), this);
    lblPlaceGroupMembers->setObjectName(QStringLiteral("lblPlaceGroupMembers"));
    lblPlaceGroupMembers->setGeometry(205, 8, 185, 16);
    lstPlaceGroupMembers = new plat::TListBox(this);
    lstPlaceGroupMembers->setObjectName(QStringLiteral("lstPlaceGroupMembers"));
    lstPlaceGroupMembers->Sorted = true;
    lstPlaceGroupMembers->setGeometry(205, 28, 185, 502);
    lblPlaceGroupTokens->setGeometry(400, 8, 321, 16);
    scrPlaceGroupMembers->setGeometry(400, 28, 321, 500);
    btnPlaceGroupOK->setGeometry(270, 540, 85, 27);
    btnPlaceGroupCancel->setGeometry(385, 540, 85, 27);

    lstPlaceGroupMembers->OnClick = [this] { lstPlaceGroupMembersClick(); };
}

void TfrmPlaceGroupMember::FormShow()
{
    // Only what is chosen at this showing is placed.
    SelectedGroup.clear();
    SelectedMember.clear();
    SelectedToken.clear();
    fillGroups();
    lstPlaceGroupMembers->clear();

    const QString folder = plat::path(AppFolder, QStringLiteral("Tokens"), QStringLiteral("Locations"));
    buildRows(plat::listNames(folder, QStringLiteral(".bmp")),
              [&folder](const QString& token) { return plat::path(folder, token + QStringLiteral(".bmp")); }, false,
              QStringLiteral("No token can be chosen: the folder \"%1\" holds no bitmap \"<token>.bmp\" of 40 x 40 "
                             "pixels.")
                  .arg(QDir::toNativeSeparators(folder)));
    // The group the list shows highlighted is chosen, and its members listed.
    showMembers();
}

void TfrmPlaceGroupMember::lstPlaceGroupGroupsClick()
{
    // A member chosen before belongs to the group chosen before.
    holderForgotten();
    showMembers();
}

void TfrmPlaceGroupMember::showMembers()
{
    if (lstPlaceGroupGroups->ItemIndex() < 0) return;
    SelectedGroup = lstPlaceGroupGroups->SelectedText();
    lstPlaceGroupMembers->clear();
    if (LoadedGroups)
        for (const Group& g : *LoadedGroups)
            if (g.Name == SelectedGroup) {
                for (const GroupMember& m : g.Members) lstPlaceGroupMembers->addItem(m.Name);
                break;
            }
    if (lstPlaceGroupMembers->count() == 0) return;
    // The member the list shows highlighted is the one a token is chosen
    // for: a token clicked next places it.
    lstPlaceGroupMembers->setItemIndex(0);
    SelectedMember = lstPlaceGroupMembers->SelectedText();
    holderShown();
}

void TfrmPlaceGroupMember::lstPlaceGroupMembersClick()
{
    if (lstPlaceGroupMembers->ItemIndex() < 0) return;
    SelectedMember = lstPlaceGroupMembers->SelectedText();
    holderChosen();
}

void TfrmPlaceGroupMember::btnPlaceGroupOKClick()
{
    // Only a member chosen at this showing is placed: the results of an
    // earlier showing may name a member of another group or one since gone.
    if (!isHolderChosen()) {
        SelectedGroup.clear();
        SelectedMember.clear();
    }
    FormClose();
    Close();
}

void TfrmPlaceGroupMember::btnPlaceGroupCancelClick()
{
    SelectedGroup.clear();
    SelectedMember.clear();
    SelectedToken.clear();
    FormClose();
    Close(QDialog::Rejected);
}
