#include "play/Form_MoveGroupMember.h"

#include <QLabel>

TfrmMoveGroupMember::TfrmMoveGroupMember(QWidget* parent)
    : TDialogForm(QStringLiteral("frmMoveGroupMember"), parent)
{
    setWindowTitle(QStringLiteral("MOVE GROUP MEMBER"));
    setFixedSize(250, 290);
    lblMoveGroupMember = new QLabel(QStringLiteral("Select a destination group:"), this);
    lblMoveGroupMember->setObjectName(QStringLiteral("lblMoveGroupMember"));
    lblMoveGroupMember->setGeometry(10, 8, 230, 16);
    lstMoveGroupMember = new plat::TListBox(this);
    lstMoveGroupMember->setObjectName(QStringLiteral("lstMoveGroupMember"));
    lstMoveGroupMember->Sorted = true;
    lstMoveGroupMember->setGeometry(10, 28, 230, 210);
    btnMoveGroupMemberOK = new QPushButton(QStringLiteral("OK"), this);
    btnMoveGroupMemberOK->setObjectName(QStringLiteral("btnMoveGroupMemberOK"));
    btnMoveGroupMemberOK->setGeometry(32, 250, 85, 27);
    btnMoveGroupMemberCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnMoveGroupMemberCancel->setObjectName(QStringLiteral("btnMoveGroupMemberCancel"));
    btnMoveGroupMemberCancel->setGeometry(133, 250, 85, 27);
    CancelButton = btnMoveGroupMemberCancel;
    Cancelled = true;

    lstMoveGroupMember->OnClick = [this] { lstMoveGroupMemberClick(); };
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
