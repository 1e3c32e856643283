/*
 * Lists the rule system's saved group files, shows the members of the chosen one and deletes that
 * file after a yes/no question. FormShow fills the visible name list and the hidden file list from
 * the groups folder, then clears the members and disables Delete. A click on a group reads its
 * member names and enables Delete. Delete asks, removes the file, then reports failure with the
 * resolved path or reports success and closes.
 */
#include "play/Form_DeleteGroup.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "game/GroupFile.h"
#include "play/DialogControls.h"

#include <QDir>

using namespace dialogcontrols;

TfrmDeleteGroup::TfrmDeleteGroup(QWidget* parent) : TDialogForm(QStringLiteral("frmDeleteGroup"), parent)
{
    setWindowTitle(QStringLiteral("DELETE GROUP"));
    setFixedSize(452, 300);
    lstDeleteGroup = listBox(this, QStringLiteral("lstDeleteGroup"), QRect(10, 28, 210, 220));
    lblDeleteGroupMembers =
        label(this, QStringLiteral("lblDeleteGroupMembers"), QStringLiteral("Group members:"), QRect(232, 8, 210, 16));
    lstDeleteGroupMembers = listBox(this, QStringLiteral("lstDeleteGroupMembers"), QRect(232, 28, 210, 220));
    flbDeleteGroup = hiddenList(this, QStringLiteral("flbDeleteGroup"));
    btnDeleteGroupDelete =
        button(this, QStringLiteral("btnDeleteGroupDelete"), QStringLiteral("Delete"), QRect(128, 262, 85, 27));
    // Delete stays disabled until a group click has loaded its members.
    btnDeleteGroupDelete->setEnabled(false);
    btnDeleteGroupCancel =
        button(this, QStringLiteral("btnDeleteGroupCancel"), QStringLiteral("Cancel"), QRect(240, 262, 85, 27));
    CancelButton = btnDeleteGroupCancel;

    lstDeleteGroup->OnClick = [this] { lstDeleteGroupClick(); };
    plat::onClick(btnDeleteGroupDelete, [this] { btnDeleteGroupDeleteClick(); });
    plat::onClick(btnDeleteGroupCancel, [this] { btnDeleteGroupCancelClick(); });
}

void TfrmDeleteGroup::FormShow()
{
    // At the screen's top left corner.
    move(0, 0);
    // In the order of the names, as the load dialog lists them.
    const QStringList names = plat::listNames(groupfile::groupsFolder(AppFolder, RuleSystem), QStringLiteral(".grp"));
    flbDeleteGroup->clear();
    for (const QString& name : names) flbDeleteGroup->addItem(name + QStringLiteral(".grp"));
    lstDeleteGroup->clear();
    lstDeleteGroup->addItems(names);
    // The first name is selected, but the member list stays empty and Delete stays disabled until
    // a click runs lstDeleteGroupClick.
    if (lstDeleteGroup->count() > 0) lstDeleteGroup->setItemIndex(0);
    lstDeleteGroupMembers->clear();
    btnDeleteGroupDelete->setEnabled(false);
}

void TfrmDeleteGroup::lstDeleteGroupClick()
{
    lstDeleteGroupMembers->clear();
    const QString name = lstDeleteGroup->SelectedText();
    // With no selection the member list stays cleared and the Delete button keeps its current
    // state.
    if (name.isEmpty()) return;
    lstDeleteGroupMembers->addItems(groupfile::memberNames(groupfile::filePath(AppFolder, RuleSystem, name)));
    btnDeleteGroupDelete->setEnabled(true);
}

void TfrmDeleteGroup::btnDeleteGroupDeleteClick()
{
    const QString name = lstDeleteGroup->SelectedText();
    if (name.isEmpty()) return;
    if (!plat::AskYesNo(QStringLiteral("WARNING"),
                        QStringLiteral("Are you really sure that you want to delete group \"%1\"?").arg(name)))
        return;
    const QString file = groupfile::filePath(AppFolder, RuleSystem, name);
    // A missing file is not deleted; a default FileResult then decides whether this counts as a
    // failure.
    if (const plat::FileResult deleted = plat::fileExists(file) ? plat::deleteFile(file) : plat::FileResult();
        !deleted) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          QStringLiteral("The group \"%1\" could not be deleted: the file \"%2\" remains%3.")
                              .arg(name, QDir::toNativeSeparators(plat::resolve(file)), deleted.reasonNote()));
        return;
    }
    plat::ShowMessage(QStringLiteral("SUCCESS"), QStringLiteral("The selected group has been successfully deleted."));
    // Success closes with Close's default result, while Cancel passes QDialog::Rejected, so the
    // opener can tell the two apart.
    Close();
}

void TfrmDeleteGroup::btnDeleteGroupCancelClick()
{
    Close(QDialog::Rejected);
}
