#pragma once
// The SAVE GAME dialog: a name for the saved game, typed or picked from the
// saved games of the rule system.
#include "shell/GameListDialog.h"

class QLabel;

class TfrmSaveGame : public gamelist::TGameListDialog {
public:
    explicit TfrmSaveGame(QWidget* parent = nullptr);

    QLabel* lblSaveGame01;
    plat::TEdit* edtSaveGame;
    QLabel* lblSaveGame02;
    plat::TListBox* lstSaveGame;
    plat::TListBox* flbSaveGame;  // hidden: the game files
    QPushButton* btnSaveGameOK;
    QPushButton* btnSaveGameSort;
    QPushButton* btnSaveGameCancel;

    // The list shows the name before the date.
    bool SaveGameNameFirst = true;

    void FormShow() override;
    void edtSaveGameChange();
    void lstSaveGameClick() { listClick(); }
    void btnSaveGameSortClick() { sortClick(); }
    void btnSaveGameOKClick();
    void btnSaveGameCancelClick() { cancelClick(); }
    static bool NameValidity(const QString& name);

protected:
    void nameClicked(const QString& name) override { edtSaveGame->setText(name); }
};
