/*
 * Runs the SAVE GAME dialog on top of the shared game-list dialog. The constructor hands the list,
 * its hidden file list and its buttons to buildGameList, then wires the handlers. FormShow
 * refreshes the list and clears the name. Clicking a listed game copies its name into the edit
 * through nameClicked. OK checks the typed name and closes only when it is acceptable. Otherwise
 * it leaves the dialog open with Cancelled set.
 */
#include "shell/Form_SaveGame.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "game/GameFile.h"

#include <QLabel>

TfrmSaveGame::TfrmSaveGame(QWidget* parent) : TGameListDialog(QStringLiteral("frmSaveGame"), parent)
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
    // The list widgets are passed together with SaveGameNameFirst, which decides whether rows show
    // the name or the date first.
    buildGameList(QStringLiteral("SaveGame"), 78, 75,
                  {lstSaveGame, flbSaveGame, btnSaveGameOK, btnSaveGameSort, btnSaveGameCancel, SaveGameNameFirst});

    edtSaveGame->OnChange = [this] { edtSaveGameChange(); };
    lstSaveGame->OnClick = [this] { lstSaveGameClick(); };
    plat::onClick(btnSaveGameOK, [this] { btnSaveGameOKClick(); });
    plat::onClick(btnSaveGameSort, [this] { btnSaveGameSortClick(); });
    plat::onClick(btnSaveGameCancel, [this] { btnSaveGameCancelClick(); });
}

void TfrmSaveGame::FormShow()
{
    listGames();
    edtSaveGame->setText(QString());
    // OK stays disabled until the edit holds text; edtSaveGameChange switches it on and off.
    btnSaveGameOK->setEnabled(false);
    edtSaveGame->setFocus();
}

void TfrmSaveGame::edtSaveGameChange()
{
    btnSaveGameOK->setEnabled(!edtSaveGame->Text().isEmpty());
}

void TfrmSaveGame::btnSaveGameOKClick()
{
    // Cancelled is cleared first and set again on each rejection, so after ShowModal it is false
    // only when the name passed every check.
    Cancelled = false;
    const QString name = edtSaveGame->Text();
    if (name.isEmpty()) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("Savegame name cannot be left blank."));
        Cancelled = true;
        return;
    }
    // A name must pass both this file's character rule and plat::isSafeComponent. For example,
    // "Quest.1" fails because of the '.'.
    if (!NameValidity(name) || !plat::isSafeComponent(name)) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          QStringLiteral("Game name must not contain the following characters: \\ / : * ? \" < > | ."));
        Cancelled = true;
        return;
    }
    // The target path is built from AppFolder, RuleSystem and the name. Answering No to the
    // overwrite question keeps the dialog open for another name.
    if (plat::fileExists(gamefile::filePath(AppFolder, RuleSystem, name))
        && !plat::AskYesNo(QStringLiteral("WARNING"),
                           QStringLiteral("A game with the same name already exists. Do you wish to overwrite it?"))) {
        Cancelled = true;
        return;
    }
    Close();
}

bool TfrmSaveGame::NameValidity(const QString& name)
{
    // Any one of these characters rejects the name. An empty name passes this test, so the blank
    // check in the OK handler has to come first.
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|.");
    for (QChar c : name)
        if (forbidden.contains(c)) return false;
    return true;
}
