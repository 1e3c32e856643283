#pragma once
// The modal list of spells found with the same magic words, shown by the
// spell search and by the spell editor's check. The opener fills the list.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmSpellSearchResults : public plat::TDialogForm {
public:
    explicit TfrmSpellSearchResults(QWidget* parent = nullptr);

    QLabel* lblSpellSearchResults;
    plat::TListBox* lstSpellSearchResults;
    QPushButton* btnSpellSearchResultsOK;

    void btnSpellSearchResultsOKClick();
};
