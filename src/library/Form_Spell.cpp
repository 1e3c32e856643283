/*
 * Provides the spell editor, built on TSpellEditor. The constructor lays out the key fields
 * (class, school, level, name), the casting details and the description. LoadSpell fills them from
 * the file OpenedFile finds and records the loaded keys. Validate checks the keys and the level
 * list. SaveSpell writes to the path built from the edited keys: it moves the file when class or
 * level changed, creates the class and level folders, and offers to delete a class folder left
 * empty. The Check button searches the spell's class for spells sharing the magic words.
 */
#include "library/Form_Spell.h"
#include "library/SpellFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "library/SpellResultsOpener.h"
#include "library/SpellSearch.h"

TfrmSpell::TfrmSpell(QWidget* parent)
    : TSpellEditor(QStringLiteral("frmSpell"), QStringLiteral("SPELL - "), parent)
{
    setFixedClientSize(669, 489);
    cmbSpellClass = plat::placed(new plat::TComboBox(true, this), "cmbSpellClass", {112, 12, 220, 23});
    cmbSpellClass->Sorted = true;
    edtSpellSchool = plat::placed(new plat::TEdit(this), "edtSpellSchool", {446, 12, 211, 23});
    cmbSpellLevel = plat::placed(new plat::TComboBox(true, this), "cmbSpellLevel", {112, 42, 120, 23});
    // The level choices are the level folder names, and Validate rejects any other text.
    cmbSpellLevel->addItems(SpellFile::LevelFolders());
    edtSpellName = plat::placed(new plat::TEdit(this), "edtSpellName", {112, 72, 545, 23});
    edtSpellMagicWords = plat::placed(new plat::TEdit(this), "edtSpellMagicWords", {112, 102, 458, 23});
    btnSpellCheckMagicWords =
        plat::placed(new QPushButton(QStringLiteral("Check"), this), "btnSpellCheckMagicWords", {582, 101, 75, 25});
    btnSpellCheckMagicWords->setToolTip(QStringLiteral(
        "Use this button to check if other spells of the same class have been assigned the same magic words."));
    edtSpellCastingTime = plat::placed(new plat::TEdit(this), "edtSpellCastingTime", {112, 132, 220, 23});
    edtSpellRange = plat::placed(new plat::TEdit(this), "edtSpellRange", {446, 132, 211, 23});
    edtSpellAreaOfEffect = plat::placed(new plat::TEdit(this), "edtSpellAreaOfEffect", {112, 162, 220, 23});
    edtSpellDuration = plat::placed(new plat::TEdit(this), "edtSpellDuration", {446, 162, 211, 23});
    memSpellDescription = plat::placed(new plat::TMemo(this), "memSpellDescription", {12, 216, 645, 226});
    memSpellDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    addOkCancel(btnSpellOK, btnSpellCancel, QStringLiteral("Spell"), 494, 453, [this] { btnSpellOKClick(); },
                [this] { btnSpellCancelClick(); });

    addLabel(QStringLiteral("Class:"), cmbSpellClass, 12, 13, 96);
    addLabel(QStringLiteral("School:"), edtSpellSchool, 350, 13, 92);
    addLabel(QStringLiteral("Level:"), cmbSpellLevel, 12, 43, 96);
    addLabel(QStringLiteral("Name:"), edtSpellName, 12, 73, 96);
    addLabel(QStringLiteral("Magic words:"), edtSpellMagicWords, 12, 103, 96);
    addLabel(QStringLiteral("Casting time:"), edtSpellCastingTime, 12, 133, 96);
    addLabel(QStringLiteral("Range:"), edtSpellRange, 350, 133, 92);
    addLabel(QStringLiteral("Area of effect:"), edtSpellAreaOfEffect, 12, 163, 96);
    addLabel(QStringLiteral("Duration:"), edtSpellDuration, 350, 163, 92);
    addLabel(QStringLiteral("Description:"), memSpellDescription, 12, 194, 200);

    for (plat::TEdit* e : {edtSpellSchool, edtSpellName, edtSpellMagicWords, edtSpellCastingTime, edtSpellRange,
                           edtSpellAreaOfEffect, edtSpellDuration})
        watch(e);
    watch(cmbSpellClass);
    watch(cmbSpellLevel);
    watch(memSpellDescription);
    plat::onClick(btnSpellCheckMagicWords, [this] { btnSpellCheckMagicWordsClick(); });
    openingControls(cmbSpellClass, edtSpellName, memSpellDescription);
}

QString TfrmSpell::OpenedFile() const
{
    // Built from the keys the opener set, not from the edited controls.
    const QString path = SpellFile::FilePath(dataFolder(), SpellClass, SpellLevel, SpellSchool, SpellName);
    // A file made outside the program may lack the "<school> - " part.
    if (SpellSchool.isEmpty() && !plat::fileExists(path))
        return plat::path(SpellFile::LevelFolder(dataFolder(), SpellClass, SpellLevel),
                          SpellName + QStringLiteral(".spe"));
    return path;
}

void TfrmSpell::LoadSpell()
{
    // The school and name are checked as the one file name they form, class and level each as a
    // single component.
    const bool safe = plat::isSafeComponent(SpellClass) && plat::isSafeComponent(SpellLevel)
                      && plat::isSafeComponent(SpellFile::FileName(SpellSchool, SpellName));
    // An unsafe key or a missing file yields a blank SpellFile, so every control is cleared.
    const SpellFile s = safe && lib::recordFileFound(OpenedFile()) ? SpellFile::load(OpenedFile()) : SpellFile();
    cmbSpellClass->setText(s.Class);
    edtSpellSchool->setText(s.School);
    cmbSpellLevel->setText(s.Level);
    edtSpellName->setText(s.Name);
    edtSpellMagicWords->setText(s.MagicWords);
    edtSpellCastingTime->setText(s.CastingTime);
    edtSpellRange->setText(s.Range);
    edtSpellAreaOfEffect->setText(s.AreaOfEffect);
    edtSpellDuration->setText(s.Duration);
    lib::setDescription(memSpellDescription, s.Description);
    // Taken from the controls after filling; SaveSpell compares the edited class and level with
    // these to decide on a move.
    LoadedClass = cmbSpellClass->Text();
    LoadedSchool = edtSpellSchool->Text();
    LoadedLevel = cmbSpellLevel->Text();
    LoadedName = edtSpellName->Text();
}

void TfrmSpell::Validate(lib::RecordChecks& checks)
{
    const QString cls = cmbSpellClass->Text();
    const QString school = edtSpellSchool->Text();
    const QString level = cmbSpellLevel->Text();
    const QString name = edtSpellName->Text();
    keyChecks(checks, cls, QStringLiteral("Spell class"), cmbSpellClass);
    keyChecks(checks, school, QStringLiteral("Spell school"), edtSpellSchool);
    keyChecks(checks, level, QStringLiteral("Spell level"), cmbSpellLevel);
    // Runs after the key checks, so a level typed outside the list is refused even if it is a
    // usable name.
    checks.check(!SpellFile::LevelFolders().contains(level), QStringLiteral("Spell level must be one of the listed values."),
                 cmbSpellLevel);
    keyChecks(checks, name, QStringLiteral("Spell name"), edtSpellName);
}

bool TfrmSpell::SaveSpell()
{
    const QString cls = cmbSpellClass->Text();
    const QString level = cmbSpellLevel->Text();
    const QString folder = SpellFile::ClassFolder(dataFolder(), cls);
    // The target comes from the edited fields, while opened is the file the window was opened on.
    const QString target = SpellFile::FilePath(dataFolder(), cls, level, edtSpellSchool->Text(), edtSpellName->Text());
    const QString opened = OpenedFile();
    if (lib::refuseOtherRecord(target, opened, QStringLiteral("spell"), edtSpellName->Text())) return false;

    // A new class gets its folder and all eleven level folders; a class folder
    // made outside the program gets the level folders it lacks.
    plat::createFolder(folder);
    // The folders are made before writing, so the target's level folder exists whichever level was
    // chosen.
    for (const QString& l : SpellFile::LevelFolders()) plat::createFolder(plat::path(folder, l));

    SpellFile s;
    s.Class = cls;
    s.School = edtSpellSchool->Text();
    s.Level = level;
    s.Name = edtSpellName->Text();
    s.MagicWords = edtSpellMagicWords->Text();
    s.CastingTime = edtSpellCastingTime->Text();
    s.Range = edtSpellRange->Text();
    s.AreaOfEffect = edtSpellAreaOfEffect->Text();
    s.Duration = edtSpellDuration->Text();
    s.Description = lib::descriptionLines(memSpellDescription);

    // Only a change of class or level counts as a move: taking a spell from level "3" to "4" sets
    // it, while changing only school or name does not.
    const bool move = cls != LoadedClass || level != LoadedLevel;
    if (!lib::writeRecordAt(target, opened, s.write(), move)) return false;

    // The move may leave the old class without spells: offer to remove it.
    const QString oldClass = SpellFile::ClassFolder(dataFolder(), SpellClass);
    // The offer is made only after a move, when the old class folder differs from the new one,
    // still exists and holds no files.
    if (move && !plat::samePath(oldClass, folder) && plat::folderExists(oldClass)
        && plat::folderHasNoFiles(oldClass)) {
        // Emptiness is checked again after the answer, so a file that appeared while the question
        // was open keeps the folder.
        if (plat::AskYesNo(QStringLiteral("WARNING"),
                           QStringLiteral("There are no other spells for the \"") + SpellClass
                               + QStringLiteral("\" spell class. Would you like to delete the spell class?"))
            && plat::folderHasNoFiles(oldClass))
            plat::removeFolderTree(oldClass);
    }
    // The save counts as done whether or not the user removes the old class.
    return true;
}

void TfrmSpell::btnSpellCheckMagicWordsClick()
{
    const QString cls = cmbSpellClass->Text();
    const QString words = edtSpellMagicWords->Text();
    QList<spellsearch::Match> found;
    // Any class folder that exists is searched; the name only has to be one
    // path component.
    if (plat::isSafeComponent(cls) && plat::folderExists(SpellFile::ClassFolder(dataFolder(), cls))) {
        // The predicate is true only for an entry named "<school> - <name>" of this spell at the
        // same level, which is the spell being edited.
        const QString self = edtSpellSchool->Text() + QStringLiteral(" - ") + edtSpellName->Text();
        const QString level = cmbSpellLevel->Text();
        found = spellsearch::findInClass(dataFolder(), cls, words, [&](const spellsearch::Match& m) {
            return SpellFile::EntryName(m.FileName) == self && m.Level == level;
        });
    }
    if (found.isEmpty()) {
        plat::ShowMessage(QStringLiteral("MAGIC WORDS"),
                          QStringLiteral("Magic words \"'") + words
                              + QStringLiteral("\" have not been found in any other spell of this class."));
        return;
    }
    QStringList entries;
    // Each match is turned into one line by classCheckEntry for the results list.
    for (const spellsearch::Match& m : found) entries << spellsearch::classCheckEntry(m);
    lib::showSpellResults(this, entries);
}
