// The GURPS character sheet's drop-down lists, filled page by page on each
// page's first show, and the magic class and colleges that choose the spell
// lists.
#include "sheets/Form_GURPS_Character.h"

#include "library/EditorPattern.h"
#include "library/EquipmentFile.h"
#include "platform/FileSystem.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Paths.h"
#include "platform/WindowHelpers.h"

#include <QLineEdit>
#include <QTabWidget>

using namespace gurpscharacterfile;
using namespace gurpssheet;

namespace {
// Replaces a combo box's list with names already in order, keeping its text
// and raising no handler.
void setList(plat::TComboBox* combo, const QStringList& names)
{
    // The blocker lasts until the function returns, so the clear, the refill and the index change
    // below emit no signals at all.
    const QSignalBlocker block(combo);
    // The text is read before the clear, which would otherwise lose it.
    const QString keep = combo->Text();
    combo->QComboBox::clear();
    combo->QComboBox::addItems(names);
    // Matching is exact and case-sensitive, so a kept "Sword" does not select "sword". When the
    // text is not in the new list, findText gives -1 and nothing is selected.
    combo->setCurrentIndex(combo->findText(keep, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    // Only editable combos have a line edit. For those, the kept text is written back even when it
    // is no longer an entry of the list.
    if (combo->lineEdit()) combo->lineEdit()->setText(keep);
}

QString dataPath(const TfrmGURPSCharacter* f, const QString& rel)
{
    // Every data folder read by these lists is resolved here, against the form's AppFolder and
    // RuleSystem.
    return plat::dataPath(f->AppFolder, f->RuleSystem, rel);
}
} // namespace

void TfrmGURPSCharacter::showPage(Page page)
{
    // Each listed page goes to its own show handler. Any other page has no lists filled on first
    // show and is ignored.
    switch (page) {
    case Page::PageCombat: pagGURPSCharacterPage2Show(); break;
    case Page::PageAdvantages: pagGURPSCharacterPage3Show(); break;
    case Page::PageSkills2: pagGURPSCharacterPage42Show(); break;
    case Page::PageEquipment1: pagGURPSCharacterPage51Show(); break;
    case Page::PageEquipment2: pagGURPSCharacterPage52Show(); break;
    case Page::PageEquipment3: pagGURPSCharacterPage53Show(); break;
    case Page::PageMagic1: pagGURPSCharacterPage61Show(); break;
    case Page::PageMagic2: pagGURPSCharacterPage62Show(); break;
    case Page::PageMagic3: pagGURPSCharacterPage63Show(); break;
    default: break;
    }
}

void TfrmGURPSCharacter::fillFamily(Rows r, const QStringList& names, bool progress)
{
    // Rows count from 1 to rowCount(r), and every row's name control gets the same list. With
    // progress on, a family of n rows advances the bar n steps.
    for (int row = 1; row <= rowCount(r); ++row) {
        setList(rowName(r, row), names);
        if (progress) stepProgress();
    }
}

void TfrmGURPSCharacter::pagGURPSCharacterPage3Show()
{
    // The flag is set only after the lists are filled, so later shows of the page return at once.
    if (PageFilled[Page::PageAdvantages]) return;
    InitializeAdvantagesDisadvantages();
    PageFilled[Page::PageAdvantages] = true;
}

void TfrmGURPSCharacter::pagGURPSCharacterPage42Show()
{
    if (PageFilled[Page::PageSkills2]) return;
    InitializeSkills();
    PageFilled[Page::PageSkills2] = true;
}

void TfrmGURPSCharacter::pagGURPSCharacterPage51Show()
{
    if (PageFilled[Page::PageEquipment1]) return;
    InitializeEquipmentArmor();
    InitializeEquipmentWeapon();
    PageFilled[Page::PageEquipment1] = true;
}

void TfrmGURPSCharacter::pagGURPSCharacterPage52Show()
{
    if (PageFilled[Page::PageEquipment2]) return;
    InitializeEquipmentWealth();
    InitializeEquipmentOther();
    PageFilled[Page::PageEquipment2] = true;
}

void TfrmGURPSCharacter::pagGURPSCharacterPage53Show()
{
    if (PageFilled[Page::PageEquipment3]) return;
    InitializeEquipmentPossessions();
    PageFilled[Page::PageEquipment3] = true;
}

void TfrmGURPSCharacter::pagGURPSCharacterPage61Show()
{
    if (PageFilled[Page::PageMagic1]) return;
    // The order matters. The class list comes first, the college lists are read from the class
    // text, and the spell lists are read from the class and college texts.
    FillClassList();
    RebuildCollegeLists();
    // Only college blocks 1 and 2 are on this page. Blocks 3 to 6 wait until their pages first
    // show.
    InitializeCollegeSpells(1);
    InitializeCollegeSpells(2);
    PageFilled[Page::PageMagic1] = true;
}

void TfrmGURPSCharacter::pagGURPSCharacterPage62Show()
{
    if (PageFilled[Page::PageMagic2]) return;
    InitializeCollegeSpells(3);
    InitializeCollegeSpells(4);
    PageFilled[Page::PageMagic2] = true;
}

void TfrmGURPSCharacter::pagGURPSCharacterPage63Show()
{
    if (PageFilled[Page::PageMagic3]) return;
    InitializeCollegeSpells(5);
    InitializeCollegeSpells(6);
    PageFilled[Page::PageMagic3] = true;
}

void TfrmGURPSCharacter::InitializeAdvantagesDisadvantages()
{
    // progressWindow can return null, and the title is set only when a window exists.
    if (TfrmProgressBar* bar = plat::progressWindow(this))
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE DATA LOADS..."));
    showProgress(36);
    fillFamily(Rows::Advantages, lib::recordNames(dataPath(this, QStringLiteral("Advantages")), QStringLiteral(".adv")), true);
    fillFamily(Rows::Disadvantages,
               lib::recordNames(dataPath(this, QStringLiteral("Disadvantages")), QStringLiteral(".dis")), true);
    closeProgress();
}

void TfrmGURPSCharacter::InitializeSkills()
{
    if (TfrmProgressBar* bar = plat::progressWindow(this))
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE DATA LOADS..."));
    showProgress(36);
    fillFamily(Rows::Skills, lib::recordNames(dataPath(this, QStringLiteral("Skills")), QStringLiteral(".ski")), true);
    closeProgress();
}

void TfrmGURPSCharacter::InitializeEquipmentArmor()
{
    if (TfrmProgressBar* bar = plat::progressWindow(this))
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE DATA LOADS..."));
    // This opens the progress window without closing it. InitializeEquipmentWeapon closes it, so
    // the two must run in the order that page 51 calls them.
    showProgress(28);
    fillFamily(Rows::Armor, equipment::itemNames(AppFolder, RuleSystem, QStringLiteral("Armor")), true);
}

void TfrmGURPSCharacter::InitializeEquipmentWeapon()
{
    fillFamily(Rows::Weapons, equipment::itemNames(AppFolder, RuleSystem, QStringLiteral("Weapon")), true);
    closeProgress();
}

void TfrmGURPSCharacter::InitializeEquipmentWealth()
{
    if (TfrmProgressBar* bar = plat::progressWindow(this))
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE DATA LOADS..."));
    // As with armor, this leaves the window open for InitializeEquipmentOther to close.
    showProgress(28);
    fillFamily(Rows::Wealth, equipment::itemNames(AppFolder, RuleSystem, QStringLiteral("Normal")), true);
}

void TfrmGURPSCharacter::InitializeEquipmentOther()
{
    fillFamily(Rows::Other, equipment::itemNames(AppFolder, RuleSystem, QStringLiteral("Normal")), true);
    closeProgress();
}

void TfrmGURPSCharacter::InitializeEquipmentPossessions()
{
    if (TfrmProgressBar* bar = plat::progressWindow(this))
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE DATA LOADS..."));
    showProgress(20);
    // Every category's items in one list; a name found in two folders is
    // listed twice.
    QStringList names;
    for (const QString& category : equipment::searchOrder())
        names << equipment::itemNames(AppFolder, RuleSystem, category);
    // The names arrive category by category, and setList keeps the order it is given, so the
    // merged list is sorted here.
    plat::sortNames(names);
    fillFamily(Rows::Possessions, names, true);
    closeProgress();
}

// --- Magic class and colleges ---------------------------------------------------

QString TfrmGURPSCharacter::classFolder() const
{
    // No class (or one that cannot be a folder name) has no folder.
    const QString cls = cmbGURPSCharacterClass->Text();
    // RebuildCollegeLists and InitializeCollegeSpells test for the empty result to skip any folder
    // reading.
    return plat::isSafeComponent(cls) ? plat::path(dataPath(this, QStringLiteral("Spells")), cls) : QString();
}

void TfrmGURPSCharacter::FillClassList()
{
    // The classes offered are the folder names under the Spells data folder.
    setList(cmbGURPSCharacterClass, plat::listFolders(dataPath(this, QStringLiteral("Spells"))));
}

void TfrmGURPSCharacter::RebuildCollegeLists()
{
    // With no class chosen there are no colleges to offer.
    if (cmbGURPSCharacterClass->Text().isEmpty()) {
        // Each college combo gets an empty list, but setList keeps whatever text it had.
        for (plat::TComboBox* c : cmbGURPSCharacterCollege) setList(c, {});
        return;
    }
    const QString folder = classFolder();
    // A class whose folder is missing leaves the college lists as they were, rather than emptying
    // them.
    if (folder.isEmpty() || !plat::folderExists(folder)) return;
    const QStringList colleges = plat::listFolders(folder);
    for (plat::TComboBox* c : cmbGURPSCharacterCollege) setList(c, colleges);
}

void TfrmGURPSCharacter::InitializeCollegeSpells(int c)
{
    QStringList names;
    const QString folder = classFolder();
    // c counts from 1, so c = 1 reads the first college combo.
    const QString college = cmbGURPSCharacterCollege[c - 1]->Text();
    if (!folder.isEmpty() && (college.isEmpty() || plat::isSafeComponent(college))) {
        // An empty college reads the spells straight from the class folder. A named college reads
        // the subfolder of that name.
        const QString spells = college.isEmpty() ? folder : plat::path(folder, college);
        if (plat::folderExists(spells)) names = lib::recordNames(spells, QStringLiteral(".spe"));
    }
    // If any check above fails, names stays empty and every row's list in the block is cleared. No
    // progress steps are taken here.
    fillFamily(collegeRows(c), names, false);
}

void TfrmGURPSCharacter::cmbGURPSCharacterClassChange()
{
    RebuildCollegeLists();
    InitializeCollegeSpells(1);
    InitializeCollegeSpells(2);
    PageFilled[Page::PageMagic1] = true;
    // Blocks 1 and 2 were just refilled for the new class. Clearing the Magic2 and Magic3 flags
    // makes blocks 3 to 6 reload from the new class when their pages next show.
    PageFilled[Page::PageMagic2] = false;
    PageFilled[Page::PageMagic3] = false;
    // Marks the sheet as edited.
    Changed = true;
}

void TfrmGURPSCharacter::cmbGURPSCharacterCollegeChange(int c)
{
    // Only the changed block's spell list is rebuilt.
    InitializeCollegeSpells(c);
    Changed = true;
}
