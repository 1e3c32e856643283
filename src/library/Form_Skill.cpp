/*
 * Provides the skill editor, which moves one skill between its file and the form. The constructor
 * lays out name, points, class, ability and description and sends changes in all five to
 * SkillChange. PreMDI passes LoadSkill to the base preMDI under a "SKILL - " caption, and
 * LoadSkill fills the controls from the file named by SkillName. Validate and SaveSkill, reached
 * through WriteRecord, are the check and write steps of the base editor's OK.
 */
#include "library/Form_Skill.h"
#include "library/SkillFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

TfrmSkill::TfrmSkill(QWidget* parent)
    : TRecordEditor(QStringLiteral("frmSkill"), QStringLiteral("cmdLoadSkill"), QStringLiteral("skill"), parent)
{
    setFixedClientSize(531, 424);
    edtSkillName = plat::placed(new plat::TEdit(this), "edtSkillName", {112, 12, 407, 23});
    edtSkillNumberOfPoints = plat::placed(new plat::TEdit(this), "edtSkillNumberOfPoints", {112, 42, 90, 23});
    edtSkillClass = plat::placed(new plat::TEdit(this), "edtSkillClass", {112, 72, 407, 23});
    cmbSkillAbility = plat::placed(new plat::TComboBox(true, this), "cmbSkillAbility", {112, 102, 200, 23});
    // The empty first entry lets the ability be left blank, which Validate accepts.
    cmbSkillAbility->addItems(QStringList{QString()} + SkillFile::Abilities());
    memSkillDescription = plat::placed(new plat::TMemo(this), "memSkillDescription", {12, 156, 507, 220});
    memSkillDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    addOkCancel(btnSkillOK, btnSkillCancel, QStringLiteral("Skill"), 356, 388, [this] { btnSkillOKClick(); },
                [this] { btnSkillCancelClick(); });

    addLabel(QStringLiteral("Name:"), edtSkillName, 12, 13, 96);
    addLabel(QStringLiteral("No. of points:"), edtSkillNumberOfPoints, 12, 43, 96);
    addLabel(QStringLiteral("Class:"), edtSkillClass, 12, 73, 96);
    addLabel(QStringLiteral("Ability:"), cmbSkillAbility, 12, 103, 96);
    addLabel(QStringLiteral("Description"), memSkillDescription, 12, 134, 200);

    setChangeHandler([this] { SkillChange(); });
    watch(edtSkillName);
    watch(edtSkillNumberOfPoints);
    watch(edtSkillClass);
    watch(cmbSkillAbility);
    watch(memSkillDescription);
}

void TfrmSkill::PreMDI()
{
    preMDI(QStringLiteral("SKILL - ") + SkillName, [this] { LoadSkill(); }, edtSkillName);
}

void TfrmSkill::LoadSkill()
{
    const QString path = SkillFile::FilePath(dataFolder(), SkillName);
    // Nothing is read when SkillName is not one safe path component or its file is missing; the
    // fields stay empty.
    if (!plat::isSafeComponent(SkillName) || !lib::recordFileFound(path)) return;
    const SkillFile s = SkillFile::read(plat::TextLines::read(path));
    edtSkillName->setText(s.Name);
    // The points are kept as text, so a value from the file is shown exactly as written and only
    // checked on OK.
    edtSkillNumberOfPoints->setText(s.NumberOfPoints);
    edtSkillClass->setText(s.Class);
    cmbSkillAbility->setText(s.Ability);
    lib::setDescription(memSkillDescription, s.Description);
}

void TfrmSkill::Validate(lib::RecordChecks& checks)
{
    const QString name = edtSkillName->Text();
    checks.required(name.isEmpty(), QStringLiteral("Skill name must be inserted."), edtSkillName);
    checks.check(!lib::usableName(name), lib::nameRuleMessage(QStringLiteral("Skill name")), edtSkillName);
    // points stays 0 when parsing fails.
    int points = 0;
    checks.check(!plat::TryStrToInt(edtSkillNumberOfPoints->Text(), points),
                 QStringLiteral("Skill number of points must be a round number."), edtSkillNumberOfPoints);
    // Guarded by checks.ok(), so the zero message appears only when every earlier check passed:
    // "abc" gives only the round-number message, "0" only this one, and "5" neither.
    checks.check(checks.ok() && points <= 0, QStringLiteral("Skill number of points must be greater than zero."),
                 edtSkillNumberOfPoints);
    const QString ability = cmbSkillAbility->Text();
    // A blank ability passes; typed text that is not in Abilities() is rejected.
    checks.check(!ability.isEmpty() && !SkillFile::Abilities().contains(ability),
                 QStringLiteral("Skill ability must be a valid value from the selection."), cmbSkillAbility);
}

bool TfrmSkill::SaveSkill()
{
    const QString target = SkillFile::FilePath(dataFolder(), edtSkillName->Text());
    // When the name now leads to another record's file, refuseOtherRecord stops the save and
    // nothing is written.
    if (lib::refuseOtherRecord(target, SkillFile::FilePath(dataFolder(), SkillName), QStringLiteral("skill"),
                               edtSkillName->Text()))
        return false;
    SkillFile s;
    s.Name = edtSkillName->Text();
    s.NumberOfPoints = edtSkillNumberOfPoints->Text();
    s.Class = edtSkillClass->Text();
    s.Ability = cmbSkillAbility->Text();
    s.Description = lib::descriptionLines(memSkillDescription);
    // Points, class and ability are stored as the raw text from the controls.
    return lib::writeRecordLines(target, s.write());
}
