#pragma once
// The SAVE GAME dialog: a name for the saved game, typed or picked from the
// saved games of the rule system.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmSaveGame : public plat::TDialogForm {
public:
    explicit TfrmSaveGame(QWidget* parent = nullptr);

    QString AppFolder;   // set by the opener
    QString RuleSystem;  // set by the opener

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
    void lstSaveGameClick();
    void btnSaveGameSortClick();
    void btnSaveGameOKClick();
    void btnSaveGameCancelClick();
    static bool NameValidity(const QString& name);
};
