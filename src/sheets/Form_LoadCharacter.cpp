#include "sheets/Form_LoadCharacter.h"

#include "library/EditorPattern.h"
#include "library/LoadDialogPattern.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QLabel>

TfrmLoadCharacter::TfrmLoadCharacter(QWidget* parent) : plat::TDialogForm(QStringLiteral("frmLoadCharacter"), parent)
{
    setWindowTitle(QStringLiteral("LOAD CHARACTER"));
    setFixedSize(467, 409);
    lblLoadCharacter = new QLabel(QStringLiteral("Load character:"), this);
    lblLoadCharacter->setObjectName(QStringLiteral("lblLoadCharacter"));
    lblLoadCharacter->setGeometry(8, 8, 185, 18);
    lstLoadCharacter = new plat::TListBox(this);
    lstLoadCharacter->setObjectName(QStringLiteral("lstLoadCharacter"));
    lstLoadCharacter->Sorted = true;
    lstLoadCharacter->setGeometry(8, 27, 185, 334);
    imgLoadCharacter = new eqwin::TPictureBox(this);
    imgLoadCharacter->setObjectName(QStringLiteral("imgLoadCharacter"));
    imgLoadCharacter->setGeometry(207, 27, 250, 250);
    btnLoadCharacterOK = new QPushButton(QStringLiteral("OK"), this);
    btnLoadCharacterOK->setObjectName(QStringLiteral("btnLoadCharacterOK"));
    btnLoadCharacterOK->setGeometry(165, 376, 75, 25);
    btnLoadCharacterCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnLoadCharacterCancel->setObjectName(QStringLiteral("btnLoadCharacterCancel"));
    btnLoadCharacterCancel->setGeometry(246, 376, 75, 25);
    lstLoadCharacterDuplicates = new plat::TListBox(this);
    lstLoadCharacterDuplicates->setObjectName(QStringLiteral("lstLoadCharacterDuplicates"));
    lstLoadCharacterDuplicates->Sorted = true;
    lstLoadCharacterDuplicates->hide();
    CancelButton = btnLoadCharacterCancel;
    lstLoadCharacter->OnClick = [this] { lstLoadCharacterClick(); };
    lstLoadCharacter->OnDblClick = [this] { lstLoadCharacterDblClick(); };
    lib::clickOnKeySelection(lstLoadCharacter, [this] { lstLoadCharacterClick(); });
    plat::onClick(btnLoadCharacterOK, [this] { btnLoadCharacterOKClick(); });
    plat::onClick(btnLoadCharacterCancel, [this] { btnLoadCharacterCancelClick(); });
}

void TfrmLoadCharacter::FormShow()
{
    Cancelled = false;
    lstLoadCharacter->clear();
    const QString folder = plat::path(AppFolder, QStringLiteral("Data"), RuleSystem, QStringLiteral("Characters"));
    for (const QString& name : lib::recordNames(folder, QStringLiteral(".chr")))
        if (lstLoadCharacterDuplicates->indexOf(name) < 0) lstLoadCharacter->addItem(name);
    if (lstLoadCharacter->count() > 0) lstLoadCharacter->setCurrentRow(0);
    imgLoadCharacter->hide();
    btnLoadCharacterOK->setEnabled(false);
}

void TfrmLoadCharacter::lstLoadCharacterClick()
{
    if (lstLoadCharacter->ItemIndex() < 0) return;
    SelectedName = lstLoadCharacter->SelectedText();
    const QString folder = plat::path(AppFolder, QStringLiteral("Data"), RuleSystem, QStringLiteral("Characters"));
    const QString picture = plat::path(folder, SelectedName + QStringLiteral(".jpg"));
    const QString shown = plat::fileExists(picture)
                              ? picture
                              : plat::path(AppFolder, QStringLiteral("Graphics"), QStringLiteral("NoImage_Large.jpg"));
    if (!imgLoadCharacter->setJpeg(plat::readBytes(shown))) imgLoadCharacter->clear();
    imgLoadCharacter->show();
    btnLoadCharacterOK->setEnabled(true);
}

void TfrmLoadCharacter::lstLoadCharacterDblClick()
{
    if (lstLoadCharacter->ItemIndex() < 0) return;
    finish(false);
}

void TfrmLoadCharacter::btnLoadCharacterOKClick()
{
    finish(false);
}

void TfrmLoadCharacter::btnLoadCharacterCancelClick()
{
    finish(true);
}

void TfrmLoadCharacter::finish(bool cancelled)
{
    Cancelled = cancelled;
    lstLoadCharacterDuplicates->clear();
    Close(cancelled ? QDialog::Rejected : QDialog::Accepted);
}
