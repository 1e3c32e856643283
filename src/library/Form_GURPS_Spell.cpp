/*
 * Runs the GURPS spell editor on lib::TSpellEditor, where a spell file lives under a class folder
 * and a college folder. LoadSpell reads the file named by SpellClass, SpellCollege and SpellName,
 * or fills blanks when a part is unsafe or the file is missing, and records the loaded class,
 * college and name. A class change refills the college list and marks the form changed. SaveSpell
 * writes the spell under the edited class and college, creating that college folder, moves it when
 * either of them changed, and then offers to delete old folders left empty.
 */
#include "library/Form_GURPS_Spell.h"
#include "library/GURPSSpellFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"

TfrmGURPSSpell::TfrmGURPSSpell(QWidget* parent)
    : TSpellEditor(QStringLiteral("frmGURPSSpell"), QStringLiteral("GURPS SPELL - "), parent)
{
    setFixedClientSize(669, 489);
    cmbGURPSSpellClass = plat::placed(new plat::TComboBox(true, this), "cmbGURPSSpellClass", {112, 12, 220, 23});
    cmbGURPSSpellClass->Sorted = true;
    edtGURPSSpellName = plat::placed(new plat::TEdit(this), "edtGURPSSpellName", {112, 42, 545, 23});
    edtGURPSSpellCastingTime = plat::placed(new plat::TEdit(this), "edtGURPSSpellCastingTime", {112, 102, 220, 23});
    edtGURPSSpellRange = plat::placed(new plat::TEdit(this), "edtGURPSSpellRange", {446, 102, 211, 23});
    edtGURPSSpellAreaOfEffect = plat::placed(new plat::TEdit(this), "edtGURPSSpellAreaOfEffect", {112, 132, 220, 23});
    edtGURPSSpellDuration = plat::placed(new plat::TEdit(this), "edtGURPSSpellDuration", {446, 132, 211, 23});
    memGURPSSpellDescription = plat::placed(new plat::TMemo(this), "memGURPSSpellDescription", {12, 186, 645, 256});
    memGURPSSpellDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    addOkCancel(btnGURPSSpellOK, btnGURPSSpellCancel, QStringLiteral("GURPSSpell"), 494, 453,
                [this] { btnGURPSSpellOKClick(); }, [this] { btnGURPSSpellCancelClick(); });
    cmbGURPSSpellCollege = plat::placed(new plat::TComboBox(true, this), "cmbGURPSSpellCollege", {446, 12, 211, 23});
    cmbGURPSSpellCollege->Sorted = true;
    edtGURPSSpellCost = plat::placed(new plat::TEdit(this), "edtGURPSSpellCost", {112, 72, 220, 23});

    addLabel(QStringLiteral("Class:"), cmbGURPSSpellClass, 12, 13, 96);
    addLabel(QStringLiteral("College:"), cmbGURPSSpellCollege, 350, 13, 92);
    addLabel(QStringLiteral("Name:"), edtGURPSSpellName, 12, 43, 96);
    addLabel(QStringLiteral("Cost:"), edtGURPSSpellCost, 12, 73, 96);
    addLabel(QStringLiteral("Casting time:"), edtGURPSSpellCastingTime, 12, 103, 96);
    addLabel(QStringLiteral("Range:"), edtGURPSSpellRange, 350, 103, 92);
    addLabel(QStringLiteral("Area of effect:"), edtGURPSSpellAreaOfEffect, 12, 133, 96);
    addLabel(QStringLiteral("Duration:"), edtGURPSSpellDuration, 350, 133, 92);
    addLabel(QStringLiteral("Description:"), memGURPSSpellDescription, 12, 164, 200);

    // The class box is not watched; its change handler marks the form changed itself.
    for (plat::TEdit* e : {edtGURPSSpellName, edtGURPSSpellCastingTime, edtGURPSSpellRange, edtGURPSSpellAreaOfEffect,
                           edtGURPSSpellDuration, edtGURPSSpellCost})
        watch(e);
    watch(cmbGURPSSpellCollege);
    watch(memGURPSSpellDescription);
    cmbGURPSSpellClass->OnChange = [this] { cmbGURPSSpellClassChange(); };
    openingControls(cmbGURPSSpellClass, edtGURPSSpellName, memGURPSSpellDescription);
}

QString TfrmGURPSSpell::OpenedFile() const
{
    // Built from the values the editor was opened with, not the edited ones, so it names the file
    // as it was before any change.
    return GURPSSpellFile::FilePath(dataFolder(), SpellClass, SpellCollege, SpellName);
}

void TfrmGURPSSpell::LoadSpell()
{
    // A path is read only if all three parts pass isSafeComponent.
    const bool safe = plat::isSafeComponent(SpellClass) && plat::isSafeComponent(SpellCollege)
                      && plat::isSafeComponent(SpellName);
    // A failed check gives a default-constructed record, so every widget is set from it instead of
    // keeping what it held before.
    const GURPSSpellFile s = safe && lib::recordFileFound(OpenedFile())
                                 ? GURPSSpellFile::read(plat::TextLines::read(OpenedFile()))
                                 : GURPSSpellFile();
    cmbGURPSSpellClass->setText(s.Class);
    cmbGURPSSpellCollege->setText(s.College);
    edtGURPSSpellName->setText(s.Name);
    edtGURPSSpellCost->setText(s.Cost);
    edtGURPSSpellCastingTime->setText(s.CastingTime);
    edtGURPSSpellRange->setText(s.Range);
    edtGURPSSpellAreaOfEffect->setText(s.AreaOfEffect);
    edtGURPSSpellDuration->setText(s.Duration);
    lib::setDescription(memGURPSSpellDescription, s.Description);
    // The Loaded values are read back from the widgets after setText, so they hold what the boxes
    // show; SaveSpell compares against LoadedClass and LoadedCollege to decide whether to move.
    LoadedClass = cmbGURPSSpellClass->Text();
    LoadedCollege = cmbGURPSSpellCollege->Text();
    LoadedName = edtGURPSSpellName->Text();
}

void TfrmGURPSSpell::cmbGURPSSpellClassChange()
{
    const QString cls = cmbGURPSSpellClass->Text();
    const QString folder = GURPSSpellFile::ClassFolder(dataFolder(), cls);
    // Only a safe class with an existing folder refills the colleges; a class name without a
    // folder leaves the previous colleges in place.
    if (plat::isSafeComponent(cls) && plat::folderExists(folder)) {
        cmbGURPSSpellCollege->clearAll();
        cmbGURPSSpellCollege->addItems(plat::listFolders(folder));
    }
    // The form is marked changed even when the college list was left alone, because the class box
    // has no watch of its own.
    markChanged();
}

void TfrmGURPSSpell::Validate(lib::RecordChecks& checks)
{
    // The same keyChecks runs on all three parts, each of which goes into the spell's file path.
    keyChecks(checks, cmbGURPSSpellClass->Text(), QStringLiteral("Spell class"), cmbGURPSSpellClass);
    keyChecks(checks, cmbGURPSSpellCollege->Text(), QStringLiteral("Spell college"), cmbGURPSSpellCollege);
    keyChecks(checks, edtGURPSSpellName->Text(), QStringLiteral("Spell name"), edtGURPSSpellName);
}

bool TfrmGURPSSpell::SaveSpell()
{
    const QString cls = cmbGURPSSpellClass->Text();
    const QString college = cmbGURPSSpellCollege->Text();
    const QString target = GURPSSpellFile::FilePath(dataFolder(), cls, college, edtGURPSSpellName->Text());
    const QString opened = OpenedFile();
    // A refusal by lib::refuseOtherRecord, given the target and the opened file, stops the save
    // before any folder is created.
    if (lib::refuseOtherRecord(target, opened, QStringLiteral("spell"), edtGURPSSpellName->Text())) return false;

    // The target college folder is created first, so a spell under a new class or college has a
    // folder to be written into.
    plat::createFolders(GURPSSpellFile::CollegeFolder(dataFolder(), cls, college));
    GURPSSpellFile s;
    s.Class = cls;
    s.College = college;
    s.Name = edtGURPSSpellName->Text();
    s.Cost = edtGURPSSpellCost->Text();
    s.CastingTime = edtGURPSSpellCastingTime->Text();
    s.Range = edtGURPSSpellRange->Text();
    s.AreaOfEffect = edtGURPSSpellAreaOfEffect->Text();
    s.Duration = edtGURPSSpellDuration->Text();
    s.Description = lib::descriptionLines(memGURPSSpellDescription);

    // A move is needed only when the class or college differs from what was loaded; a changed name
    // alone counts as no move. Example: loaded as class A, college B, and saved as A, C, this
    // gives move true.
    const bool move = cls != LoadedClass || college != LoadedCollege;
    if (!lib::writeRecordAt(target, opened, s.write(), move)) return false;
    // When nothing moved, or the target is the same path as the opened file, the cleanup prompts
    // below are skipped.
    if (!move || plat::samePath(target, opened)) return true;

    // The move may leave the old college, and then the old class, empty.
    const QString oldCollege = GURPSSpellFile::CollegeFolder(dataFolder(), SpellClass, SpellCollege);
    const QString oldClass = GURPSSpellFile::ClassFolder(dataFolder(), SpellClass);
    const QString warning = QStringLiteral("WARNING");
    // The college is handled first because the class folder holds the college folder, so the class
    // can only test empty after that removal.
    if (IsDirectoryEmpty(oldCollege)
        && plat::AskYesNo(warning, QStringLiteral("There are no other spells for the \"") + SpellCollege
                                       + QStringLiteral("\" spell college. Would you like to delete the spell college?")))
        plat::removeEmptyFolder(oldCollege);
    if (IsDirectoryEmpty(oldClass)
        && plat::AskYesNo(warning, QStringLiteral("There are no other spells for the \"") + SpellClass
                                       + QStringLiteral("\" spell class. Would you like to delete the spell class?")))
        plat::removeEmptyFolder(oldClass);
    // Declining either prompt still counts as a successful save.
    return true;
}
