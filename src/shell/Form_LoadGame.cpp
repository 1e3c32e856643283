/*
 * Builds the LOAD GAME dialog on the shared game list dialog. A click on a listed game stores its
 * name in SelectedName, and OK confirms it.
 */
#include "shell/Form_LoadGame.h"

#include <QLabel>

TfrmLoadGame::TfrmLoadGame(QWidget* parent) : TGameListDialog(QStringLiteral("frmLoadGame"), parent)
{
    setWindowTitle(QStringLiteral("LOAD GAME"));
    setFixedSize(372, 290);
    lblLoadGame = new QLabel(QStringLiteral("Available games:"), this);
    lblLoadGame->setObjectName(QStringLiteral("lblLoadGame"));
    lblLoadGame->setGeometry(10, 8, 352, 16);
    buildGameList(QStringLiteral("LoadGame"), 28, 46,
                  {lstLoadGame, flbLoadGame, btnLoadGameOK, btnLoadGameSort, btnLoadGameCancel, LoadGameNameFirst});

    lstLoadGame->OnClick = [this] { lstLoadGameClick(); };
    plat::onClick(btnLoadGameOK, [this] { btnLoadGameOKClick(); });
    plat::onClick(btnLoadGameSort, [this] { btnLoadGameSortClick(); });
    plat::onClick(btnLoadGameCancel, [this] { btnLoadGameCancelClick(); });
}

void TfrmLoadGame::FormShow()
{
    // Cleared on every opening, so a name from an earlier opening is never returned.
    SelectedName.clear();
    listGames();
}

void TfrmLoadGame::btnLoadGameOKClick()
{
    // Only OK clears Cancelled; the cancel button goes through the shared cancelClick.
    Cancelled = false;
    Close();
}
