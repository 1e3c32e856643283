/*
 * Implements the fixed-size modal list of spells that share magic words. The constructor only lays
 * out the caption, the list and the OK button. The opener fills lstSpellSearchResults before
 * showing it, and OK simply closes it.
 */
#include "shell/Form_SpellSearchResults.h"

#include <QLabel>

TfrmSpellSearchResults::TfrmSpellSearchResults(QWidget* parent)
    : TDialogForm(QStringLiteral("frmSpellSearchResults"), parent)
{
    setWindowTitle(QStringLiteral("SPELL SEARCH RESULTS"));
    setFixedSize(505, 340);
    lblSpellSearchResults = new QLabel(
        QStringLiteral("Within the same spell class, the following spells were found with the same spell words:"),
        this);
    lblSpellSearchResults->setObjectName(QStringLiteral("lblSpellSearchResults"));
    lblSpellSearchResults->setWordWrap(true);
    lblSpellSearchResults->setGeometry(8, 6, 489, 32);
    lstSpellSearchResults = new plat::TListBox(this);
    lstSpellSearchResults->setObjectName(QStringLiteral("lstSpellSearchResults"));
    lstSpellSearchResults->setGeometry(8, 40, 489, 265);
    btnSpellSearchResultsOK = new QPushButton(QStringLiteral("OK"), this);
    btnSpellSearchResultsOK->setObjectName(QStringLiteral("btnSpellSearchResultsOK"));
    btnSpellSearchResultsOK->setGeometry(215, 309, 75, 27);
    btnSpellSearchResultsOK->setDefault(true);
    plat::onClick(btnSpellSearchResultsOK, [this] { btnSpellSearchResultsOKClick(); });
}

// OK sets no result, because the dialog only shows information and nothing is read back from it.
void TfrmSpellSearchResults::btnSpellSearchResultsOKClick()
{
    Close();
}
