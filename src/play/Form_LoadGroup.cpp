#include "play/Form_LoadGroup.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "game/GroupFile.h"

#include <QLabel>

TfrmLoadGroup::TfrmLoadGroup(QWidget* parent) : TDialogForm(QStringLiteral("frmLoadGroup"), parent)
{
    setWindowTitle(QStringLiteral("LOAD GROUP"));
    setFixedSize(452, 300);
    lblLoadGroup = new QLabel(QStringLiteral("Load group:"), this);
    lblLoadGroup->setObjectName(QStringLiteral("lblLoadGroup"));
    lblLoadGroup->setGeometry(10, 8, 210, 16);
    lstLoadGroup = new plat::TListBox(this);
    lstLoadGroup->setObjectName(QStringLiteral("lstLoadGroup"));
    lstLoadGroup->Sorted = true;
    lstLoadGroup->setGeometry(10, 28, 210, 220);
    lblLoadGroupMembers = new QLabel(QStringLiteral("Group members:"), this);
    lblLoadGroupMembers->setObjectName(QStringLiteral("lblLoadGroupMembers"));
    lblLoadGroupMembers->setGeometry(232, 8, 210, 16);
    lstLoadGroupMembers = new plat::TListBox(this);
    lstLoadGroupMembers->setObjectName(QStringLiteral("lstLoadGroupMembers"));
    lstLoadGroupMembers->Sorted = true;
    lstLoadGroupMembers->setGeometry(232, 28, 210, 220);
    lstLoadGroupDuplicates = new plat::TListBox(this);
    lstLoadGroupDuplicates->setObjectName(QStringLiteral("lstLoadGroupDuplicates"));
    lstLoadGroupDuplicates->Sorted = true;
    lstLoadGroupDuplicates->hide();
    flbLoadGroup = new plat::TListBox(this);
    flbLoadGroup->setObjectName(QStringLiteral("flbLoadGroup"));
    flbLoadGroup->hide();
    btnLoadGroupOK = new QPushButton(QStringLiteral("OK"), this);
    btnLoadGroupOK->setObjectName(QStringLiteral("btnLoadGroupOK"));
    btnLoadGroupOK->setGeometry(128, 262, 85, 27);
    btnLoadGroupOK->setEnabled(false);
    btnLoadGroupCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnLoadGroupCancel->setObjectName(QStringLiteral("btnLoadGroupCancel"));
    btnLoadGroupCancel->setGeometry(240, 262, 85, 27);
    CancelButton = btnLoadGroupCancel;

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
    const QStringList files =
        plat::listFiles(groupfile::groupsFolder(AppFolder, RuleSystem), QStringLiteral("*.grp"));
    flbLoadGroup->clear();
    flbLoadGroup->addItems(files);
    const QStringList loaded = lstLoadGroupDuplicates->Items();
    lstLoadGroup->clear();
    QStringList names;
    for (const QString& f : files) {
        const QString name = plat::baseNameOf(f);
        if (!loaded.contains(name)) names << name;
    }
    lstLoadGroup->addItems(names);
    if (lstLoadGroup->count() > 0) lstLoadGroup->setItemIndex(0);
    lstLoadGroupMembers->clear();
    btnLoadGroupOK->setEnabled(false);
}

void TfrmLoadGroup::listMembers()
{
    lstLoadGroupMembers->clear();
    const QString name = lstLoadGroup->SelectedText();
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
