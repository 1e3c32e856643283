/*
 * Offers the loaded groups, other than the member's current one, as the destination for a move.
 * The opener sets GroupName and LoadedGroupNames before showing, and FormShow rebuilds the list
 * from them. A click stores the chosen name in SelectedName. Only OK, or a double-click on an
 * entry, closes with Cancelled false.
 */
#include "play/Form_MoveGroupMember.h"
#include "play/DialogControls.h"

using namespace dialogcontrols;

TfrmMoveGroupMember::TfrmMoveGroupMember(QWidget* parent)
    : TDialogForm(QStringLiteral("frmMoveGroupMember"), parent)
{
    setWindowTitle(QStringLiteral("MOVE GROUP MEMBER"));
    setFixedSize(250, 290);
    lblMoveGroupMember = label(this, QStringLiteral("lblMoveGroupMember"),
                               QStringLiteral("Select a destination group:"), QRect(10, 8, 230, 16));
    lstMoveGroupMember = listBox(this, QStringLiteral("lstMoveGroupMember"), QRect(10, 28, 230, 210));
    btnMoveGroupMemberOK =
        button(this, QStringLiteral("btnMoveGroupMemberOK"), QStringLiteral("OK"), QRect(32, 250, 85, 27));
    btnMoveGroupMemberCancel =
        button(this, QStringLiteral("btnMoveGroupMemberCancel"), QStringLiteral("Cancel"), QRect(133, 250, 85, 27));
    CancelButton = btnMoveGroupMemberCancel;
    // Cancelled starts as true so that a close before any showing also reads as cancelled.
    Cancelled = true;

    lstMoveGroupMember->OnClick = [this] { lstMoveGroupMemberClick(); };
    // A double-click on empty space leaves SelectedName empty, so the dialog stays open.
    lstMoveGroupMember->OnDblClick = [this] {
        lstMoveGroupMemberClick();
        if (!SelectedName.isEmpty()) btnMoveGroupMemberOKClick();
    };
    plat::onClick(btnMoveGroupMemberOK, [this] { btnMoveGroupMemberOKClick(); });
    plat::onClick(btnMoveGroupMemberCancel, [this] { btnMoveGroupMemberCancelClick(); });
}

void TfrmMoveGroupMember::FormShow()
{
    // Until OK is pressed the dialog counts as cancelled, however it closes.
    Cancelled = true;
    lstMoveGroupMember->clear();
    QStringList names;
    for (const QString& name : LoadedGroupNames)
        if (!name.isEmpty() && name != GroupName) names << name;
    lstMoveGroupMember->addItems(names);
    // The first entry is highlighted, but SelectedName is cleared and OK stays disabled until a
    // click.
    if (lstMoveGroupMember->count() > 0) lstMoveGroupMember->setItemIndex(0);
    SelectedName.clear();
    btnMoveGroupMemberOK->setEnabled(false);
}

void TfrmMoveGroupMember::lstMoveGroupMemberClick()
{
    SelectedName = lstMoveGroupMember->SelectedText();
    btnMoveGroupMemberOK->setEnabled(!SelectedName.isEmpty());
}

void TfrmMoveGroupMember::btnMoveGroupMemberOKClick()
{
    Cancelled = false;
    Close();
}

void TfrmMoveGroupMember::btnMoveGroupMemberCancelClick()
{
    Cancelled = true;
    Close(QDialog::Rejected);
}
