/*
 * Builds the rule/table load dialog, where three radio buttons choose the document kind and each
 * choice relists the matching documents through showKind. showKind lists names from the rule
 * document folder with the extension RuleDocumentFile gives for the kind. It then highlights the
 * first entry, disables OK and records SelectedKind. A list click records SelectedName and enables
 * OK; OK and a double click close the dialog as chosen.
 */
#include "library/Form_LoadRuleTable.h"
#include "library/EditorPattern.h"
#include "library/RuleDocumentFile.h"
#include "library/RuleKindButtons.h"
#include "platform/Paths.h"

#include <QLabel>

TfrmLoadRuleTable::TfrmLoadRuleTable(QWidget* parent) : TDialogForm(QStringLiteral("frmLoadRuleTable"), parent)
{
    setWindowTitle(QStringLiteral("LOAD RULE/TABLE"));
    setFixedSize(331, 397);
    lib::ruleKindButtons(this, QStringLiteral("grpLoadRuleTable"), QRect(10, 6, 311, 40), radRule01, radRule02, radRule03);
    lblLoadRuleTable =
        plat::placed(new QLabel(QStringLiteral("Available data:"), this), "lblLoadRuleTable", {10, 54, 311, 18});
    lstLoadRuleTable = plat::placed(new plat::TListBox(this), "lstLoadRuleTable", {10, 74, 311, 275});
    lstLoadRuleTable->Sorted = true;
    lstLoadRuleTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lblLoadRuleTable->setBuddy(lstLoadRuleTable);
    btnLoadRuleTableOK = plat::placed(new QPushButton(QStringLiteral("OK"), this), "btnLoadRuleTableOK", {163, 361, 75, 26});
    btnLoadRuleTableOK->setDefault(true);
    btnLoadRuleTableCancel =
        plat::placed(new QPushButton(QStringLiteral("Cancel"), this), "btnLoadRuleTableCancel", {246, 361, 75, 26});
    CancelButton = btnLoadRuleTableCancel;

    radRule01->OnClick = [this] { radRule01Click(); };
    radRule02->OnClick = [this] { radRule02Click(); };
    radRule03->OnClick = [this] { radRule03Click(); };
    lstLoadRuleTable->OnClick = [this] { lstLoadRuleTableClick(); };
    lstLoadRuleTable->OnDblClick = [this] { lstLoadRuleTableDblClick(); };
    plat::onClick(btnLoadRuleTableOK, [this] { btnLoadRuleTableOKClick(); });
    plat::onClick(btnLoadRuleTableCancel, [this] { btnLoadRuleTableCancelClick(); });
}

void TfrmLoadRuleTable::FormShow()
{
    // Cancelled is reset on each showing, so a previous cancel does not carry over.
    Cancelled = false;
    // When the first button is already checked, setChecked would not change it and so would not
    // trigger its click, which is why the rules are listed directly.
    if (radRule01->isChecked()) showKind(QStringLiteral("Rule"));
    else radRule01->setChecked(true);  // its click lists the rules
}

void TfrmLoadRuleTable::showKind(const QString& kind)
{
    const QString folder = RuleDocumentFile::Folder(plat::dataPath(AppFolder, RuleSystem));
    lstLoadRuleTable->clear();
    lib::fillSortedList(lstLoadRuleTable, lib::recordNames(folder, RuleDocumentFile::ExtOf(kind)));
    if (lstLoadRuleTable->count() > 0) lstLoadRuleTable->setItemIndex(0);
    btnLoadRuleTableOK->setEnabled(false);
    // SelectedKind follows the list even before any click, while SelectedName keeps its old value
    // until a click.
    SelectedKind = kind;
}

void TfrmLoadRuleTable::lstLoadRuleTableClick()
{
    QListWidgetItem* item = lstLoadRuleTable->currentItem();
    // With no current item, SelectedName and OK stay as they were.
    if (!item) return;
    SelectedName = item->text();
    btnLoadRuleTableOK->setEnabled(true);
}
