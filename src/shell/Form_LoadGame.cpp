#include "shell/Form_LoadGame.h"
#include "game/GameFile.h"
#include "shell/GameList.h"

#include <QLabel>

TfrmLoadGame::TfrmLoadGame(QWidget* parent) : TDialogForm(QStringLiteral("frmLoadGame"), parent)
{
    setWindowTitle(QStringLiteral("LOAD GAME"));
    setFixedSize(372, 290);
    lblLoadGame = new QLabel(QStringLiteral("Available games:"), this);
    lblLoadGame->setObjectName(QStringLiteral("lblLoadGame"));
    lblLoadGame->setGeometry(10, 8, 352, 16);
    lstLoadGame = new plat::TListBox(this);
    lstLoadGame->setObjectName(QStringLiteral("lstLoadGame"));
    lstLoadGame->setGeometry(10, 28, 352, 214);
    flbLoadGame = new plat::TListBox(this);
    flbLoadGame->setObjectName(QStringLiteral("flbLoadGame"));
    flbLoadGame->hide();
    btnLoadGameOK = new QPushButton(QStringLiteral("OK"), this);
    btnLoadGameOK->setObjectName(QStringLiteral("btnLoadGameOK"));
    btnLoadGameOK->setGeometry(46, 252, 85, 27);
    btnLoadGameOK->setEnabled(false);
    btnLoadGameSort = new QPushButton(QStringLiteral("Sort"), this);
    btnLoadGameSort->setObjectName(QStringLiteral("btnLoadGameSort"));
    btnLoadGameSort->setGeometry(143, 252, 85, 27);
    btnLoadGameCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnLoadGameCancel->setObjectName(QStringLiteral("btnLoadGameCancel"));
    btnLoadGameCancel->setGeometry(240, 252, 85, 27);
    CancelButton = btnLoadGameCancel;

    lstLoadGame->OnClick = [this] { lstLoadGameClick(); };
    plat::onClick(btnLoadGameOK, [this] { btnLoadGameOKClick(); });
    plat::onClick(btnLoadGameSort, [this] { btnLoadGameSortClick(); });
    plat::onClick(btnLoadGameCancel, [this] { btnLoadGameCancelClick(); });
}

void TfrmLoadGame::FormShow()
{
    Cancelled = false;
    LoadGameNameFirst = true;
    SelectedName.clear();
    const auto entries = gamelist::scan(gamefile::gamesFolder(AppFolder, RuleSystem));
    flbLoadGame->clear();
    for (const auto& e : entries) flbLoadGame->addItem(e.name + QStringLiteral(".gam"));
    gamelist::fill(lstLoadGame, entries, LoadGameNameFirst);
    if (lstLoadGame->count() > 0) lstLoadGame->setItemIndex(0);
    btnLoadGameOK->setEnabled(false);
}

void TfrmLoadGame::lstLoadGameClick()
{
    if (lstLoadGame->ItemIndex() < 0) return;
    SelectedName = gamelist::nameAt(lstLoadGame, lstLoadGame->ItemIndex(), LoadGameNameFirst);
    btnLoadGameOK->setEnabled(true);
}

void TfrmLoadGame::btnLoadGameSortClick()
{
    if (lstLoadGame->count() == 0) return;
    LoadGameNameFirst = !LoadGameNameFirst;
    gamelist::fill(lstLoadGame, gamelist::entriesOf(lstLoadGame), LoadGameNameFirst);
}

void TfrmLoadGame::btnLoadGameOKClick()
{
    Cancelled = false;
    Close();
}

void TfrmLoadGame::btnLoadGameCancelClick()
{
    Cancelled = true;
    Close(QDialog::Rejected);
}
