/*
 * Builds the fixed-size "LOAD CHARACTER" dialog and runs the choice of a character name. FormShow
 * refills the sorted list from the rule system's character folder on each showing and drops every
 * name the opener placed in the hidden duplicates list. A click stores the name in SelectedName,
 * previews its picture or the large placeholder, and enables OK. OK, a matching double-click and
 * Cancel all end in finish, which sets Cancelled, empties the duplicates list and closes. FormShow
 * and the click read AppFolder and RuleSystem, so the opener sets them first.
 */
#include "sheets/Form_LoadCharacter.h"
#include "library/EditorPattern.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "sheets/CharacterFile.h"

#include <QDir>
#include <QLabel>

TfrmLoadCharacter::TfrmLoadCharacter(QWidget* parent) : TDialogForm(QStringLiteral("frmLoadCharacter"), parent)
{
    setWindowTitle(QStringLiteral("LOAD CHARACTER"));
    setFixedSize(467, 409);
    lblLoadCharacter = new QLabel(QStringLiteral("Load character:"), this);
    lblLoadCharacter->setObjectName(QStringLiteral("lblLoadCharacter"));
    lblLoadCharacter->setGeometry(8, 8, 185, 17);
    lstLoadCharacter = new plat::TListBox(this);
    lstLoadCharacter->setObjectName(QStringLiteral("lstLoadCharacter"));
    lstLoadCharacter->Sorted = true;
    lstLoadCharacter->setGeometry(8, 27, 185, 334);
    lblLoadCharacter->setBuddy(lstLoadCharacter);
    imgLoadCharacter = new plat::TPictureBox(this);
    imgLoadCharacter->setObjectName(QStringLiteral("imgLoadCharacter"));
    imgLoadCharacter->setGeometry(207, 27, 250, 250);
    imgLoadCharacter->hide();
    btnLoadCharacterOK = new QPushButton(QStringLiteral("OK"), this);
    btnLoadCharacterOK->setObjectName(QStringLiteral("btnLoadCharacterOK"));
    btnLoadCharacterOK->setGeometry(165, 376, 75, 25);
    btnLoadCharacterOK->setDefault(true);
    btnLoadCharacterCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnLoadCharacterCancel->setObjectName(QStringLiteral("btnLoadCharacterCancel"));
    btnLoadCharacterCancel->setGeometry(246, 376, 75, 25);
    // Registers Cancel with the base form as its cancel button.
    CancelButton = btnLoadCharacterCancel;
    // Never shown and given no geometry; it only carries names to leave out of the visible list.
    lstLoadCharacterDuplicates = new plat::TListBox(this);
    lstLoadCharacterDuplicates->setObjectName(QStringLiteral("lstLoadCharacterDuplicates"));
    lstLoadCharacterDuplicates->Sorted = true;
    lstLoadCharacterDuplicates->hide();

    // The list's own click hooks and the buttons' Qt clicks all route to the named handlers below.
    lstLoadCharacter->OnClick = [this] { lstLoadCharacterClick(); };
    lstLoadCharacter->OnDblClick = [this] { lstLoadCharacterDblClick(); };
    plat::onClick(btnLoadCharacterOK, [this] { btnLoadCharacterOKClick(); });
    plat::onClick(btnLoadCharacterCancel, [this] { btnLoadCharacterCancelClick(); });
}

void TfrmLoadCharacter::FormShow()
{
    Cancelled = false;
    lstLoadCharacter->clear();
    lstLoadCharacter->addItems(lib::recordNames(characterfile::folder(AppFolder, RuleSystem), QStringLiteral(".chr")));
    // Each copy of each hidden name goes, not just the first. The backwards walk keeps takeItem
    // from shifting indexes not yet visited: with "A", "B", "B" and hidden "B", i=2 and then i=1
    // are removed, leaving "A". takeItem hands back the item, hence the delete.
    for (const QString& hidden : lstLoadCharacterDuplicates->Items())
        for (int i = lstLoadCharacter->count() - 1; i >= 0; --i)
            if (lstLoadCharacter->ItemText(i) == hidden) delete lstLoadCharacter->takeItem(i);
    // Only the highlight moves here; SelectedName, the preview and OK wait for the click handler.
    if (lstLoadCharacter->count() > 0) lstLoadCharacter->setItemIndex(0);
    imgLoadCharacter->hide();
    // OK stays off until a click has stored a name, so OK never closes with a stale or empty
    // SelectedName from this showing.
    btnLoadCharacterOK->setEnabled(false);
}

void TfrmLoadCharacter::lstLoadCharacterClick()
{
    // With no selection the previous name, preview and OK state are left as they are.
    if (lstLoadCharacter->ItemIndex() < 0) return;
    SelectedName = lstLoadCharacter->SelectedText();
    const QString picture = characterfile::picturePath(AppFolder, RuleSystem, SelectedName);
    // A missing path or a path to an absent file both fall back to the large placeholder in the
    // Graphics folder.
    const QString shown = !picture.isEmpty() && plat::fileExists(picture)
                              ? picture
                              : plat::path(AppFolder, QStringLiteral("Graphics"), QStringLiteral("NoImage_Large.jpg"));
    // A picture that cannot be decoded empties the preview and is reported, but OK is still
    // enabled below: the choice stands without its picture.
    if (!imgLoadCharacter->setJpeg(plat::readBytes(shown))) {
        imgLoadCharacter->clear();
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("The picture \"") + QDir::toNativeSeparators(shown)
                                                        + QStringLiteral("\" could not be loaded."));
    }
    imgLoadCharacter->show();
    btnLoadCharacterOK->setEnabled(true);
}

void TfrmLoadCharacter::lstLoadCharacterDblClick()
{
    // A double-click closes with a choice only when a name was chosen.
    if (lstLoadCharacter->ItemIndex() < 0 || SelectedName != lstLoadCharacter->SelectedText()) return;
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

// Emptying the duplicates list means the opener must refill it before every showing.
void TfrmLoadCharacter::finish(bool cancelled)
{
    Cancelled = cancelled;
    lstLoadCharacterDuplicates->clear();
    Close(cancelled ? QDialog::Rejected : QDialog::Accepted);
}
