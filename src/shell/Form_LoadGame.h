#pragma once
// The LOAD GAME dialog: picks one of the saved games of the rule system.
#include "shell/GameListDialog.h"

class QLabel;

class TfrmLoadGame : public gamelist::TGameListDialog {
public:
    explicit TfrmLoadGame(QWidget* parent = nullptr);

    QString SelectedName;  // the result

    QLabel* lblLoadGame;
    plat::TListBox* lstLoadGame;
    plat::TListBox* flbLoadGame;  // hidden: the game files
    QPushButton* btnLoadGameOK;
    QPushButton* btnLoadGameSort;
    QPushButton* btnLoadGameCancel;

    // The list shows the name before the date.
    bool LoadGameNameFirst = true;

    void FormShow() override;
    void lstLoadGameClick() { listClick(); }
    void btnLoadGameSortClick() { sortClick(); }
    void btnLoadGameOKClick();
    void btnLoadGameCancelClick() { cancelClick(); }

protected:
    void nameClicked(const QString& name) override { SelectedName = name; }
};
