#include "shell/Form_SaveGame.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "game/GameFile.h"
#include "shell/GameList.h"

#include <QLabel>

TfrmSaveGame::TfrmSaveGame(QWidget* parent) : TDialogForm(QStringLiteral("frmSaveGame"), parent)
{
    setWindowTitle(QStringLiteral("SAVE GAME"));
    setFixedSize(430, 340);
    lblSaveGame01 = new QLabel(QStringLiteral("Please insert a name for the savegame or select one from below:"), this);
    lblSaveGame01->setObjectName(QStringLiteral("lblSaveGame01"));
    lblSaveGame01->setGeometry(10, 8, 410, 16);
    edtSaveGame = new plat::TEdit(this);
    edtSaveGame->setObjectName(QStringLiteral("edtSaveGame"));
    edtSaveGame->setGeometry(10, 28, 410, 22);
    lblSaveGame02 = new QLabel(QStringLiteral("Available games:"), this);
    lblSaveGame02->setObjectName(QStringLiteral("lblSaveGame02"));
    lblSaveGame02->setGeometry(10, 58, 410, 16);
    lstSaveGame = new plat::TListBox(this);
    lstSaveGame->setObjectName(QStringLiteral("lstSaveGame"));
    lstSaveGame->setGeometry(10, 78, 410, 214);
    flbSaveGame = new plat::TListBox(this);
    flbSaveGame->setObjectName(QStringLiteral("flbSaveGame"));
    flbSaveGame->hide();
    btnSaveGameOK = new QPushButton(QStringLiteral("OK"), this);
    btnSaveGameOK->setObjectName(QStringLiteral("btnSaveGameOK"));
    btnSaveGameOK->setGeometry(75, 302, 85, 27);
    btnSaveGameOK->setEnabled(false);
    btnSaveGameSort = new QPushButton(QStringLiteral("Sort"), this);
    btnSaveGameSort->setObjectName(QStringLiteral("btnSaveGameSort"));
    btnSaveGameSort->setGeometry(172, 302, 85, 27);
    btnSaveGameCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnSaveGameCancel->setObjectName(QStringLiteral("btnSaveGameCancel"));
    btnSaveGameCancel->setGeometry(269, 302, 85, 27);
    CancelButton = btnSaveGameCancel;

    edtSaveGame->OnChange = [this] { edtSaveGameChange(); };
    lstSaveGame->OnClick = [this] { lstSaveGameClick(); };
    plat::onClick(btnSaveGameOK, [this] { btnSaveGameOKClick(); });
    plat::onClick(btnSaveGameSort, [this] { btnSaveGameSortClick(); });
    plat::onClick(btnSaveGameCancel, [this] { btnSaveGameCancelClick(); });
}

void TfrmSaveGame::FormShow()
{
    Cancelled = false;
    SaveGameNameFirst = true;
    const auto entries = gamelist::scan(gamefile::gamesFolder(AppFolder, RuleSystem));
    flbSaveGame->clear();
    for (const auto& e : entries) flbSaveGame->addItem(e.name + QStringLiteral(".gam"));
    gamelist::fill(lstSaveGame, entries, SaveGameNameFirst);
    if (lstSaveGame->count() > 0) lstSaveGame->setItemIndex(0);
    edtSaveGame->setText(QString());
    btnSaveGameOK->setEnabled(false);
    edtSaveGame->setFocus();
}

void TfrmSaveGame::edtSaveGameChange()
{
    btnSaveGameOK->setEnabled(!edtSaveGame->Text().isEmpty());
}

void TfrmSaveGame::lstSaveGameClick()
{
    if (lstSaveGame->ItemIndex() < 0) return;
    edtSaveGame->setText(gamelist::nameAt(lstSaveGame, lstSaveGame->ItemIndex(), SaveGameNameFirst));
    btnSaveGameOK->setEnabled(true);
}

void TfrmSaveGame::btnSaveGameSortClick()
{
    if (lstSaveGame->count() == 0) return;
    SaveGameNameFirst = !SaveGameNameFirst;
    gamelist::fill(lstSaveGame, gamelist::entriesOf(lstSaveGame), SaveGameNameFirst);
}

void TfrmSaveGame::btnSaveGameOKClick()
{
    Cancelled = false;
    const QString name = edtSaveGame->Text();
    if (name.isEmpty()) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("Savegame name cannot be left blank."));
        Cancelled = true;
        return;
    }
    if (!NameValidity(name) || !plat::isSafeComponent(name)) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          QStringLiteral("Game name must not contain the following characters: \\ / : * ? \" < > | ."));
        Cancelled = true;
        return;
    }
    if (plat::fileExists(gamefile::filePath(AppFolder, RuleSystem, name))
        && !plat::AskYesNo(QStringLiteral("WARNING"),
                           QStringLiteral("A game with the same name already exists. Do you wish to overwrite it?"))) {
        Cancelled = true;
        return;
    }
    Close();
}

void TfrmSaveGame::btnSaveGameCancelClick()
{
    Cancelled = true;
    Close(QDialog::Rejected);
}

bool TfrmSaveGame::NameValidity(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|.");
    for (QChar c : name)
        if (forbidden.contains(c)) return false;
    return true;
}
