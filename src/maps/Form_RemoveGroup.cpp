/*
 * Offers the group names its opener has put into lstRemoveGroup and hands back the one picked in
 * SelectedGroup, with Cancelled saying whether anything is to be removed. FormShow highlights the
 * first name and turns OK on only when there is a name to pick.
 */
#include "maps/Form_RemoveGroup.h"

#include <QLabel>

TfrmRemoveGroup::TfrmRemoveGroup(QWidget* parent) : TDialogForm(QStringLiteral("frmRemoveGroup"), parent)
{
    setWindowTitle(QStringLiteral("REMOVE GROUP"));
    setFixedSize(300, 200);
    auto* label = new QLabel(QStringLiteral("Select a group to remove from the map:"), this);
    label->setObjectName(QStringLiteral("lblRemoveGroup"));
    label->setGeometry(10, 8, 280, 16);
    lstRemoveGroup = new plat::TListBox(this);
    lstRemoveGroup->setObjectName(QStringLiteral("lstRemoveGroup"));
    lstRemoveGroup->Sorted = true;
    lstRemoveGroup->setGeometry(10, 28, 280, 122);
    btnRemoveGroupOK = new QPushButton(QStringLiteral("OK"), this);
    btnRemoveGroupOK->setObjectName(QStringLiteral("btnRemoveGroupOK"));
    btnRemoveGroupOK->setGeometry(55, 162, 85, 27);
    btnRemoveGroupCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnRemoveGroupCancel->setObjectName(QStringLiteral("btnRemoveGroupCancel"));
    btnRemoveGroupCancel->setGeometry(160, 162, 85, 27);
    CancelButton = btnRemoveGroupCancel;
    plat::onClick(btnRemoveGroupOK, [this] { btnRemoveGroupOKClick(); });
    plat::onClick(btnRemoveGroupCancel, [this] { btnRemoveGroupCancelClick(); });
}

void TfrmRemoveGroup::FormShow()
{
    if (lstRemoveGroup->count() > 0) lstRemoveGroup->setItemIndex(0);
    // With no name OK is off, and btnRemoveGroupOKClick still treats an empty list as cancelled.
    btnRemoveGroupOK->setEnabled(lstRemoveGroup->count() > 0);
}

void TfrmRemoveGroup::btnRemoveGroupOKClick()
{
    // With an empty list OK removes nothing.
    Cancelled = lstRemoveGroup->ItemIndex() < 0;
    // The opener reads SelectedGroup only when Cancelled is false.
    SelectedGroup = lstRemoveGroup->SelectedText();
    Close();
}

void TfrmRemoveGroup::btnRemoveGroupCancelClick()
{
    Cancelled = true;
    // Cleared so a name picked at an earlier showing is never read back.
    SelectedGroup.clear();
    Close(QDialog::Rejected);
}
