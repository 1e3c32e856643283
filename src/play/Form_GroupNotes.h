#pragma once
// The GROUP NOTES dialog: free-text notes kept beside a group file. It has no
// cancel: OK always stores the notes.
#include "platform/Controls.h"
#include "platform/Forms.h"

class TfrmGroupNotes : public plat::TDialogForm {
public:
    explicit TfrmGroupNotes(QWidget* parent = nullptr);

    QString AppFolder;   // set by the opener
    QString RuleSystem;  // set by the opener
    QString GroupName;   // set by the opener

    plat::TMemo* memGroupNotes;
    QPushButton* btnGroupNotesOK;

    void FormShow() override;
    void btnGroupNotesOKClick();

private:
    bool m_failedOnce = false;
};
