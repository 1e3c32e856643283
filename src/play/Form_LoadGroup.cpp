/*
 * Lists the saved group files in the rule system's groups folder, leaves out any group the opener
 * has already listed as loaded, and shows the members of the chosen one. FormShow rebuilds every
 * list on each showing, so AppFolder, RuleSystem and the hidden list of loaded names must be set
 * before showing. Choosing a group fills the member list and enables OK. A double-click or OK
 * closes with Cancelled false, and Cancel closes rejected with Cancelled true.
 */
#include "play/Form_LoadGroup.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "game/GroupFile.h"
#include "play/DialogControls.h"

using namespace dialogcontrols;

TfrmLoadGroup::TfrmLoadGroup(QWidget* parent) : TDialogForm(QStringLiteral("frmLoadGroup"), parent)
{
    setWindowTitle(QStringLiteral("LOAD GROUP"));
    setFixedSize(452, 300);
    lblLoadGroup = label(this, QStringLiteral("lblLoadGroup"), QStringLiteral("Load group:"), QRect(10, 8, 210, 16));
    lstLoadGroup = listBox(this, QStringLiteral("lstLoadGroup"), QRect(10, 28, 210, 220));
    lblLoadGroupMembers =
        label(this, QStringLiteral("lblLoadGroupMembers"), QStringLiteral("Group members:"), QRect(232, 8, 210, 16));
    lstLoadGroupMembers = listBox(this, QStringLiteral("lstLoadGroupMembers"), QRect(232, 28, 210, 220));
    lstLoadGroupDuplicates = hiddenList(this, QStringLiteral("lstLoadGroupDuplicates"), true);
    flbLoadGroup = hiddenList(this, QStringLiteral("flbLoadGroup"));
    btnLoadGroupOK = button(this, QStringLiteral("btnLoadGroupOK"), QStringLiteral("OK"), QRect(128, 262, 85, 27));
    btnLoadGroupOK->setEnabled(false);
    btnLoadGroupCancel =
        button(this, QStringLiteral("btnLoadGroupCancel"), QStringLiteral("Cancel"), QRect(240, 262, 85, 27));
    CancelButton = btnLoadGroupCancel;

    // A click in either list re-lists the members of the group selected in the left list, so
    // clicking a member only refreshes that same list.
    lstLoadGroup->OnClick = [this] { lstLoadGroupClick(); };
    lstLoadGroupMembers->OnClick = [this] { lstLoadGroupClick(); };
    lstLoadGroup->OnDblClick = [this] { lstLoadGroupDblClick(); };
    lstLoadGroupMembers->OnDblClick = [this] { lstLoadGroupDblClick(); };
    plat::onClick(btnLoadGroupOK, [this] { btnLoadGroupOKClick(); });
    plat::onClick(btnLoadGroupCancel, [this] { btnLoadGroupCancelClick(); });
}

void TfrmLoadGroup::FormShow()
{
    Cancelled = false;
    // In the order of the names: "Wardens" before "Wardens East", although
    // "Wardens East.grp" comes before "Wardens.grp".
    const QStringList all = plat::listNames(groupfile::groupsFolder(AppFolder, RuleSystem), QStringLiteral(".grp"));
    // The hidden file list is refilled with each name plus ".grp", kept in the same name order as
    // the visible list.
    flbLoadGroup->clear();
    for (const QString& name : all) flbLoadGroup->addItem(name + QStringLiteral(".grp"));
    // The loaded names are read before any list is cleared. A group is left out only when its name
    // matches a loaded one exactly, case included.
    const QStringList loaded = lstLoadGroupDuplicates->Items();
    lstLoadGroup->clear();
    QStringList names;
    for (const QString& name : all)
        if (!loaded.contains(name)) names << name;
    lstLoadGroup->addItems(names);
    // The first group is highlighted, but its members are not shown until a click.
    if (lstLoadGroup->count() > 0) lstLoadGroup->setItemIndex(0);
    lstLoadGroupMembers->clear();
    // OK stays disabled even with the first group highlighted, until the user clicks a group.
    btnLoadGroupOK->setEnabled(false);
}

void TfrmLoadGroup::listMembers()
{
    lstLoadGroupMembers->clear();
    const QString name = lstLoadGroup->SelectedText();
    // With nothing selected, the member list is left empty.
    if (name.isEmpty()) return;
    lstLoadGroupMembers->addItems(groupfile::memberNames(groupfile::filePath(AppFolder, RuleSystem, name)));
}

void TfrmLoadGroup::lstLoadGroupClick()
{
    listMembers();
    // Nothing to load while no group is chosen.
    btnLoadGroupOK->setEnabled(lstLoadGroup->ItemIndex() >= 0);
}

void TfrmLoadGroup::lstLoadGroupDblClick()
{
    listMembers();
    // A double-click with no group selected only clears the member list and keeps the dialog open.
    if (lstLoadGroup->ItemIndex() < 0) return;
    Cancelled = false;
    Close();
}

void TfrmLoadGroup::btnLoadGroupOKClick()
{
    Cancelled = false;
    Close();
}

void TfrmLoadGroup::btnLoadGroupCancelClick()
{
    Cancelled = true;
    Close(QDialog::Rejected);
}
