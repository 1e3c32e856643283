/*
 * Builds and drives the spell load dialog, where a spell is found by class, then level, then a
 * list entry of school and name. FormShow fills the classes from the spells folder and resets the
 * level to 01. A class change resets the level and relists, and a level change relists through
 * listSpells. A click on an entry splits it into SelectedSchool and the name and records the class
 * and level, enabling OK; OK and a double click close the dialog as chosen.
 */
#include "library/Form_LoadSpell.h"
#include "library/EditorPattern.h"
#include "library/SpellFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QLabel>

TfrmLoadSpell::TfrmLoadSpell(QWidget* parent) : TDialogForm(QStringLiteral("frmLoadSpell"), parent)
{
    setWindowTitle(QStringLiteral("LOAD SPELL"));
    setFixedSize(309, 454);
    auto label = [this](const QString& text, const char* name, int y) {
        return plat::placed(new QLabel(text, this), QString::fromLatin1(name), {10, y, 289, 18});
    };
    lblLoadSpellClass = label(QStringLiteral("Available spell classes:"), "lblLoadSpellClass", 8);
    cmbLoadSpellClass = plat::placed(new plat::TComboBox(true, this), "cmbLoadSpellClass", {10, 27, 289, 24});
    cmbLoadSpellClass->Sorted = true;
    lblLoadSpellLevel = label(QStringLiteral("Spell level:"), "lblLoadSpellLevel", 58);
    cmbLoadSpellLevel = plat::placed(new plat::TComboBox(true, this), "cmbLoadSpellLevel", {10, 77, 120, 24});
    // Levels come from SpellFile::LevelFolders, but the box also takes typed text, which
    // listSpells checks.
    cmbLoadSpellLevel->addItems(SpellFile::LevelFolders());
    lblLoadSpellSpells = label(QStringLiteral("Available spells:"), "lblLoadSpellSpells", 108);
    lstLoadSpellSpells = plat::placed(new plat::TListBox(this), "lstLoadSpellSpells", {10, 127, 289, 279});
    lstLoadSpellSpells->Sorted = true;
    lstLoadSpellSpells->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnLoadSpellOK = plat::placed(new QPushButton(QStringLiteral("OK"), this), "btnLoadSpellOK", {141, 418, 75, 26});
    btnLoadSpellOK->setDefault(true);
    btnLoadSpellCancel =
        plat::placed(new QPushButton(QStringLiteral("Cancel"), this), "btnLoadSpellCancel", {224, 418, 75, 26});
    lblLoadSpellClass->setBuddy(cmbLoadSpellClass);
    lblLoadSpellLevel->setBuddy(cmbLoadSpellLevel);
    lblLoadSpellSpells->setBuddy(lstLoadSpellSpells);
    CancelButton = btnLoadSpellCancel;

    cmbLoadSpellClass->OnChange = [this] { cmbLoadSpellClassChange(); };
    cmbLoadSpellLevel->OnChange = [this] { cmbLoadSpellLevelChange(); };
    lstLoadSpellSpells->OnClick = [this] { lstLoadSpellSpellsClick(); };
    lstLoadSpellSpells->OnDblClick = [this] { lstLoadSpellSpellsDblClick(); };
    plat::onClick(btnLoadSpellOK, [this] { btnLoadSpellOKClick(); });
    plat::onClick(btnLoadSpellCancel, [this] { btnLoadSpellCancelClick(); });
}

QString TfrmLoadSpell::dataFolder() const
{
    return plat::dataPath(AppFolder, RuleSystem);
}

void TfrmLoadSpell::FormShow()
{
    cmbLoadSpellClass->clearAll();
    cmbLoadSpellClass->addItems(plat::listFolders(SpellFile::SpellsFolder(dataFolder())));
    lstLoadSpellSpells->clear();
    // The level starts at 01 on each showing, and the spell list stays empty until a change
    // relists it.
    cmbLoadSpellLevel->setText(QStringLiteral("01"));
    btnLoadSpellOK->setEnabled(false);
}

bool TfrmLoadSpell::listSpells()
{
    const QString cls = cmbLoadSpellClass->Text();
    const QString level = cmbLoadSpellLevel->Text();
    lstLoadSpellSpells->clear();
    // The list is already cleared when this returns false, which it does for an unsafe class or
    // level and for a missing level folder. It returns true once the folder was listed, even if it
    // held no .spe files.
    if (!plat::isSafeComponent(cls) || !plat::isSafeComponent(level)) return false;
    const QString folder = SpellFile::LevelFolder(dataFolder(), cls, level);
    if (!plat::folderExists(folder)) return false;
    lib::fillSortedList(lstLoadSpellSpells, lib::recordNames(folder, QStringLiteral(".spe")));
    if (lstLoadSpellSpells->count() > 0) lstLoadSpellSpells->setItemIndex(0);
    return true;
}

void TfrmLoadSpell::cmbLoadSpellClassChange()
{
    // Each new class starts from level 01, so the list shows that class's first level.
    cmbLoadSpellLevel->setText(QStringLiteral("01"));
    listSpells();
    // OK is turned off even when listSpells fails, unlike after a level change.
    btnLoadSpellOK->setEnabled(false);
}

void TfrmLoadSpell::cmbLoadSpellLevelChange()
{
    // A level folder that is missing empties the list; OK keeps its state.
    if (listSpells()) btnLoadSpellOK->setEnabled(false);
}

void TfrmLoadSpell::lstLoadSpellSpellsClick()
{
    QListWidgetItem* item = lstLoadSpellSpells->currentItem();
    if (!item) return;
    const QString entry = item->text();
    // Example: the entry "Abc - Def" gives sep 3, school "Abc" and, from index 6, the name "Def".
    const int sep = entry.indexOf(QStringLiteral(" - "));
    // An entry without " - " (a file made outside the program) has no school.
    SelectedSchool = sep < 0 ? QString() : entry.left(sep);
    QString name = sep < 0 ? entry : entry.mid(sep + 3);
    SelectedClass = cmbLoadSpellClass->Text();
    SelectedLevel = cmbLoadSpellLevel->Text();
    // Names are kept to 99 characters, unless the file has the longer name.
    if (name.size() > 99
        && !plat::fileExists(SpellFile::FilePath(dataFolder(), SelectedClass, SelectedLevel, SelectedSchool, name)))
        name = name.left(99);
    SelectedName = name;
    btnLoadSpellOK->setEnabled(true);
}
