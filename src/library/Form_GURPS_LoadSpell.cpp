/*
 * Builds and drives the GURPS spell load dialog, where a spell is picked by class, then college,
 * then name. FormShow fills the class box from the folders under the spells folder and clears
 * everything else. A class change refills the college box from that class's folders, and both
 * combo changes relist the spells through listSpells. A click on a spell records class, college
 * and name in the Selected fields and enables OK; OK and a double click close the dialog as
 * chosen.
 */
#include "library/Form_GURPS_LoadSpell.h"
#include "library/EditorPattern.h"
#include "library/GURPSSpellFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QLabel>

TfrmGURPSLoadSpell::TfrmGURPSLoadSpell(QWidget* parent) : TDialogForm(QStringLiteral("frmGURPSLoadSpell"), parent)
{
    setWindowTitle(QStringLiteral("LOAD SPELL"));
    setFixedSize(309, 502);
    // Every label shares the left edge 10 and the width 289, so only its text, object name and top
    // differ.
    auto label = [this](const QString& text, const char* name, int y) {
        return plat::placed(new QLabel(text, this), QString::fromLatin1(name), {10, y, 289, 18});
    };
    lblGURPSLoadSpellClass = label(QStringLiteral("Available spell classes:"), "lblGURPSLoadSpellClass", 8);
    cmbGURPSLoadSpellClass = plat::placed(new plat::TComboBox(true, this), "cmbGURPSLoadSpellClass", {10, 27, 289, 24});
    cmbGURPSLoadSpellClass->Sorted = true;
    lblGURPSLoadSpellSpells = label(QStringLiteral("Available spells:"), "lblGURPSLoadSpellSpells", 108);
    lstGURPSLoadSpellSpells = plat::placed(new plat::TListBox(this), "lstGURPSLoadSpellSpells", {10, 127, 289, 327});
    lstGURPSLoadSpellSpells->Sorted = true;
    // Several rows may be selected, but the click handler reads only the current item.
    lstGURPSLoadSpellSpells->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnGURPSLoadSpellOK =
        plat::placed(new QPushButton(QStringLiteral("OK"), this), "btnGURPSLoadSpellOK", {141, 466, 75, 26});
    btnGURPSLoadSpellOK->setDefault(true);
    btnGURPSLoadSpellCancel =
        plat::placed(new QPushButton(QStringLiteral("Cancel"), this), "btnGURPSLoadSpellCancel", {224, 466, 75, 26});
    lblGURPSLoadSpellCollege = label(QStringLiteral("Available spell colleges:"), "lblGURPSLoadSpellCollege", 58);
    cmbGURPSLoadSpellCollege =
        plat::placed(new plat::TComboBox(true, this), "cmbGURPSLoadSpellCollege", {10, 77, 289, 24});
    cmbGURPSLoadSpellCollege->Sorted = true;
    lblGURPSLoadSpellClass->setBuddy(cmbGURPSLoadSpellClass);
    lblGURPSLoadSpellCollege->setBuddy(cmbGURPSLoadSpellCollege);
    lblGURPSLoadSpellSpells->setBuddy(lstGURPSLoadSpellSpells);
    // Tab order: class, spells, OK, Cancel and last the college.
    setTabOrder(cmbGURPSLoadSpellClass, lstGURPSLoadSpellSpells);
    setTabOrder(lstGURPSLoadSpellSpells, btnGURPSLoadSpellOK);
    setTabOrder(btnGURPSLoadSpellOK, btnGURPSLoadSpellCancel);
    setTabOrder(btnGURPSLoadSpellCancel, cmbGURPSLoadSpellCollege);
    CancelButton = btnGURPSLoadSpellCancel;

    cmbGURPSLoadSpellClass->OnChange = [this] { cmbGURPSLoadSpellClassChange(); };
    cmbGURPSLoadSpellCollege->OnChange = [this] { cmbGURPSLoadSpellCollegeChange(); };
    lstGURPSLoadSpellSpells->OnClick = [this] { lstGURPSLoadSpellSpellsClick(); };
    lstGURPSLoadSpellSpells->OnDblClick = [this] { lstGURPSLoadSpellSpellsDblClick(); };
    plat::onClick(btnGURPSLoadSpellOK, [this] { btnGURPSLoadSpellOKClick(); });
    plat::onClick(btnGURPSLoadSpellCancel, [this] { btnGURPSLoadSpellCancelClick(); });
}

QString TfrmGURPSLoadSpell::dataFolder() const
{
    return plat::dataPath(AppFolder, RuleSystem);
}

void TfrmGURPSLoadSpell::FormShow()
{
    cmbGURPSLoadSpellClass->clearAll();
    cmbGURPSLoadSpellCollege->clearAll();
    lstGURPSLoadSpellSpells->clear();
    // Only the class box is filled here; colleges arrive with the first class change.
    cmbGURPSLoadSpellClass->addItems(plat::listFolders(GURPSSpellFile::SpellsFolder(dataFolder())));
    // The Selected fields are not reset here; only a spell click refreshes them.
    btnGURPSLoadSpellOK->setEnabled(false);
}

void TfrmGURPSLoadSpell::listSpells()
{
    lstGURPSLoadSpellSpells->clear();
    const QString cls = cmbGURPSLoadSpellClass->Text();
    const QString college = cmbGURPSLoadSpellCollege->Text();
    // An unsafe class leaves the list empty instead of building a path from it.
    if (!plat::isSafeComponent(cls)) return;
    // Right after a change of class the college is empty: the class folder itself is listed.
    const QString folder = college.isEmpty() ? GURPSSpellFile::ClassFolder(dataFolder(), cls)
                           : plat::isSafeComponent(college) ? GURPSSpellFile::CollegeFolder(dataFolder(), cls, college)
                                                            : QString();
    // A missing folder, or an unsafe college (which yields an empty folder string), leaves the
    // list empty.
    if (folder.isEmpty() || !plat::folderExists(folder)) return;
    // Record names with the .spe extension are listed in sorted order.
    lib::fillSortedList(lstGURPSLoadSpellSpells, lib::recordNames(folder, QStringLiteral(".spe")));
    if (lstGURPSLoadSpellSpells->count() > 0) lstGURPSLoadSpellSpells->setItemIndex(0);
}

void TfrmGURPSLoadSpell::cmbGURPSLoadSpellClassChange()
{
    const QString cls = cmbGURPSLoadSpellClass->Text();
    // The college box is refilled only for a safe class whose folder exists; otherwise the
    // previous colleges stay in the box.
    if (plat::isSafeComponent(cls) && plat::folderExists(GURPSSpellFile::ClassFolder(dataFolder(), cls))) {
        // The college box is emptied before refilling, and an empty college is the case in which
        // listSpells lists the class folder itself.
        cmbGURPSLoadSpellCollege->clearAll();
        cmbGURPSLoadSpellCollege->addItems(plat::listFolders(GURPSSpellFile::ClassFolder(dataFolder(), cls)));
    }
    listSpells();
}

void TfrmGURPSLoadSpell::cmbGURPSLoadSpellCollegeChange()
{
    // A college change only relists; the college box itself is not refilled.
    listSpells();
}

void TfrmGURPSLoadSpell::lstGURPSLoadSpellSpellsClick()
{
    QListWidgetItem* item = lstGURPSLoadSpellSpells->currentItem();
    // Without a current item nothing is recorded and OK keeps its state.
    if (!item) return;
    SelectedClass = cmbGURPSLoadSpellClass->Text();
    // SelectedCollege may be empty when the spells were listed from the class folder itself.
    SelectedCollege = cmbGURPSLoadSpellCollege->Text();
    SelectedName = item->text();
    btnGURPSLoadSpellOK->setEnabled(true);
}
