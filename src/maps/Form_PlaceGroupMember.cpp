#include "maps/Form_PlaceGroupMember.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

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
    fillGroups();
    lstPlaceGroupMembers->clear();

    const QString folder = plat::path(AppFolder, QStringLiteral("Tokens"), QStringLiteral("Locations"));
    Tokens = plat::listNames(folder, QStringLiteral(".bmp"));
    buildRows(Tokens, [&folder](const QString& token) { return plat::path(folder, token + QStringLiteral(".bmp")); },
              false);
    m_memberChosen = false;
    btnPlaceGroupOK->setEnabled(false);
}

void TfrmPlaceGroupMember::SelectRow(int n)
{
    if (n < 0 || n >= Tokens.size()) return;
    highlight(n);
    SelectedToken = Tokens.at(n);
    // A token alone places nobody: OK waits for a member.
    btnPlaceGroupOK->setEnabled(m_memberChosen);
}

void TfrmPlaceGroupMember::lstPlaceGroupGroupsClick()
{
    if (lstPlaceGroupGroups->ItemIndex() < 0) return;
    SelectedGroup = lstPlaceGroupGroups->SelectedText();
    // A member chosen before belongs to the group chosen before.
    m_memberChosen = false;
    lstPlaceGroupMembers->clear();
    if (LoadedGroups)
        for (const Group& g : *LoadedGroups)
            if (g.Name == SelectedGroup) {
                for (const GroupMember& m : g.Members) lstPlaceGroupMembers->addItem(m.Name);
                break;
            }
    if (lstPlaceGroupMembers->count() > 0) lstPlaceGroupMembers->setItemIndex(0);
    btnPlaceGroupOK->setEnabled(false);
}

void TfrmPlaceGroupMember::lstPlaceGroupMembersClick()
{
    if (lstPlaceGroupMembers->ItemIndex() < 0) return;
    SelectedMember = lstPlaceGroupMembers->SelectedText();
    m_memberChosen = true;
    // A member goes on the map with a token: with no token bitmap there is
    // nothing to choose, and OK stays off.
    if (Tokens.isEmpty()) return;
    SelectRow(0);
}

void TfrmPlaceGroupMember::btnPlaceGroupOKClick()
{
    // Only a member chosen at this showing is placed: the results of an
    // earlier showing may name a member of another group or one since gone.
    if (!m_memberChosen) {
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
