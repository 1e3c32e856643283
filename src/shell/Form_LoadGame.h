#pragma once
// The LOAD GAME dialog: picks one of the saved games of the rule system.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmLoadGame : public plat::TDialogForm {
public:
    explicit TfrmLoadGame(QWidget* parent = nullptr);

    QString AppFolder;     // set by the opener
    QString RuleSystem;    // set by the opener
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
    void lstLoadGameClick();
    void btnLoadGameSortClick();
    void btnLoadGameOKClick();
    void btnLoadGameCancelClick();
};
