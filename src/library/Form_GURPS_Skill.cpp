/*
 * Builds the GURPS skill editor on lib::TRecordEditor and moves a skill record between its widgets
 * and its file. PreMDI titles the window with SkillName and registers LoadSkill, which reads the
 * file named by SkillName into the name, attribute, difficulty, notes and description fields.
 * Every watched widget routes its edits through SkillChange to markChanged. Validate supplies the
 * name checks, and WriteRecord is served by SaveSkill, which writes the file named by the edited
 * name.
 */
#include "library/Form_GURPS_Skill.h"
#include "library/GURPSSkillFile.h"
#include "library/SkillFile.h"
#include "platform/Paths.h"

TfrmGURPSSkill::TfrmGURPSSkill(QWidget* parent)
    : TRecordEditor(QStringLiteral("frmGURPSSkill"), QStringLiteral("cmdLoadSkill"), QStringLiteral("skill"),
                    parent)
{
    setFixedClientSize(531, 424);
    edtGURPSSkillName = plat::placed(new plat::TEdit(this), "edtGURPSSkillName", {112, 12, 407, 23});
    edtGURPSSkillNotes = plat::placed(new plat::TEdit(this), "edtGURPSSkillNotes", {112, 72, 407, 23});
    cmbGURPSSkillAttribute = plat::placed(new plat::TComboBox(true, this), "cmbGURPSSkillAttribute", {112, 42, 150, 23});
    // A leading empty entry lets the attribute be left blank.
    cmbGURPSSkillAttribute->addItems(QStringList{QString()} + GURPSSkillFile::Attributes());
    memGURPSSkillDescription = plat::placed(new plat::TMemo(this), "memGURPSSkillDescription", {12, 126, 507, 250});
    memGURPSSkillDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    addOkCancel(btnGURPSSkillOK, btnGURPSSkillCancel, QStringLiteral("GURPSSkill"), 356, 388,
                [this] { btnGURPSSkillOKClick(); }, [this] { btnGURPSSkillCancelClick(); });
    cmbGURPSSkillDifficulty = plat::placed(new plat::TComboBox(true, this), "cmbGURPSSkillDifficulty", {369, 42, 150, 23});
    // Difficulty also starts with an empty entry, so a blank value can be chosen.
    cmbGURPSSkillDifficulty->addItems(QStringList{QString()} + GURPSSkillFile::Difficulties());

    addLabel(QStringLiteral("Name:"), edtGURPSSkillName, 12, 13, 96);
    addLabel(QStringLiteral("Attribute:"), cmbGURPSSkillAttribute, 12, 43, 96);
    addLabel(QStringLiteral("Difficulty:"), cmbGURPSSkillDifficulty, 290, 43, 75);
    addLabel(QStringLiteral("Notes:"), edtGURPSSkillNotes, 12, 73, 96);
    addLabel(QStringLiteral("Description"), memGURPSSkillDescription, 12, 104, 200);

    // Every widget passed to watch below reports its edits to this handler.
    setChangeHandler([this] { SkillChange(); });
    watch(edtGURPSSkillName);
    watch(edtGURPSSkillNotes);
    watch(cmbGURPSSkillAttribute);
    watch(cmbGURPSSkillDifficulty);
    watch(memGURPSSkillDescription);
}

void TfrmGURPSSkill::PreMDI()
{
    preMDI(QStringLiteral("GURPS SKILL - ") + SkillName, [this] { LoadSkill(); }, edtGURPSSkillName);
}

void TfrmGURPSSkill::LoadSkill()
{
    const QString path = SkillFile::FilePath(dataFolder(), SkillName);
    // An unsafe SkillName or a missing file leaves the fields as built; the path is computed first
    // but is used only once SkillName passes.
    if (!plat::isSafeComponent(SkillName) || !lib::recordFileFound(path)) return;
    const GURPSSkillFile s = GURPSSkillFile::read(plat::TextLines::read(path));
    edtGURPSSkillName->setText(s.Name);
    cmbGURPSSkillAttribute->setText(s.Attribute);
    cmbGURPSSkillDifficulty->setText(s.Difficulty);
    edtGURPSSkillNotes->setText(s.Notes);
    lib::setDescription(memGURPSSkillDescription, s.Description);
}

void TfrmGURPSSkill::Validate(lib::RecordChecks& checks)
{
    const QString name = edtGURPSSkillName->Text();
    // Both checks target the name box: the first catches an empty name, the second a name that
    // lib::usableName rejects.
    checks.required(name.isEmpty(), QStringLiteral("Skill name must be inserted."), edtGURPSSkillName);
    checks.check(!lib::usableName(name), lib::nameRuleMessage(QStringLiteral("Skill name")), edtGURPSSkillName);
}

bool TfrmGURPSSkill::SaveSkill()
{
    const QString target = SkillFile::FilePath(dataFolder(), edtGURPSSkillName->Text());
    // When lib::refuseOtherRecord refuses the target, compared with the file SkillName opened,
    // nothing is written and false is returned.
    if (lib::refuseOtherRecord(target, SkillFile::FilePath(dataFolder(), SkillName), QStringLiteral("skill"),
                               edtGURPSSkillName->Text()))
        return false;
    GURPSSkillFile s;
    s.Name = edtGURPSSkillName->Text();
    s.Attribute = cmbGURPSSkillAttribute->Text();
    s.Difficulty = cmbGURPSSkillDifficulty->Text();
    s.Notes = edtGURPSSkillNotes->Text();
    s.Description = lib::descriptionLines(memGURPSSkillDescription);
    // A rename writes a new file under the new name; the file under SkillName is not removed here.
    return lib::writeRecordLines(target, s.write());
}
