#pragma once
// "LOAD CHARACTER": the modal dialog in which a character file of the rule
// system in use is chosen, with a preview of its picture. Created once and
// kept; the opener may name characters not to offer in
// lstLoadCharacterDuplicates (emptied again when the dialog closes).
#include "platform/WindowHelpers.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmLoadCharacter : public plat::TDialogForm {
public:
    explicit TfrmLoadCharacter(QWidget* parent = nullptr);

    QString AppFolder;
    QString RuleSystem;
    QString SelectedName;

    QLabel* lblLoadCharacter;
    plat::TListBox* lstLoadCharacter;
    plat::TPictureBox* imgLoadCharacter;
    QPushButton* btnLoadCharacterOK;
    QPushButton* btnLoadCharacterCancel;
    plat::TListBox* lstLoadCharacterDuplicates;  // not visible

    void FormShow() override;
    void lstLoadCharacterClick();
    void lstLoadCharacterDblClick();
    void btnLoadCharacterOKClick();
    void btnLoadCharacterCancelClick();

private:
    void finish(bool cancelled);
};
