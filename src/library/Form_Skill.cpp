#include "library/Form_Skill.h"
#include "library/SkillFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <QLabel>

TfrmSkill::TfrmSkill(QWidget* parent)
    : TRecordEditor(QStringLiteral("frmSkill"), QStringLiteral("cmdLoadSkill"), QStringLiteral("skill"), parent)
{
    setFixedClientSize(531, 424);
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    edtSkillName = new plat::TEdit(this);
    named(edtSkillName, "edtSkillName")->setGeometry(112, 12, 407, 23);
    edtSkillNumberOfPoints = new plat::TEdit(this);
    named(edtSkillNumberOfPoints, "edtSkillNumberOfPoints")->setGeometry(112, 42, 90, 23);
    edtSkillClass = new plat::TEdit(this);
    named(edtSkillClass, "edtSkillClass")->setGeometry(112, 72, 407, 23);
    cmbSkillAbility = new plat::TComboBox(true, this);
    named(cmbSkillAbility, "cmbSkillAbility")->setGeometry(112, 102, 200, 23);
    cmbSkillAbility->addItems(QStringList{QString()} + SkillFile::Abilities());
    memSkillDescription = new plat::TMemo(this);
    named(memSkillDescription, "memSkillDescription")->setGeometry(12, 156, 507, 220);
    memSkillDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnSkillOK = new QPushButton(QStringLiteral("OK"), this);
    named(btnSkillOK, "btnSkillOK")->setGeometry(356, 388, 75, 26);
    btnSkillCancel = new QPushButton(QStringLiteral("Cancel"), this);
    named(btnSkillCancel, "btnSkillCancel")->setGeometry(444, 388, 75, 26);

    addLabel(QStringLiteral("Name:"), edtSkillName, 12, 13, 96);
    addLabel(QStringLiteral("No. of points:"), edtSkillNumberOfPoints, 12, 43, 96);
    addLabel(QStringLiteral("Class:"), edtSkillClass, 12, 73, 96);
    addLabel(QStringLiteral("Ability:"), cmbSkillAbility, 12, 103, 96);
    addLabel(QStringLiteral("Description"), memSkillDescription, 12, 134, 200);

    watch(edtSkillName);
    watch(edtSkillNumberOfPoints);
    watch(edtSkillClass);
    watch(cmbSkillAbility);
    watch(memSkillDescription);
    plat::onClick(btnSkillOK, [this] { btnSkillOKClick(); });
    plat::onClick(btnSkillCancel, [this] { btnSkillCancelClick(); });
}

void TfrmSkill::PreMDI()
{
    preMDI(QStringLiteral("SKILL - ") + SkillName, [this] { LoadSkill(); }, edtSkillName);
}

void TfrmSkill::LoadSkill()
{
    const QString path = SkillFile::FilePath(dataFolder(), SkillName);
    if (!plat::isSafeComponent(SkillName) || !lib::recordFileFound(path)) return;
    const SkillFile s = SkillFile::read(plat::TextLines::read(path));
    edtSkillName->setText(s.Name);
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
    int points = 0;
    checks.check(!plat::TryStrToInt(edtSkillNumberOfPoints->Text(), points),
                 QStringLiteral("Skill number of points must be a round number."), edtSkillNumberOfPoints);
    checks.check(checks.ok() && points <= 0, QStringLiteral("Skill number of points must be greater than zero."),
                 edtSkillNumberOfPoints);
    const QString ability = cmbSkillAbility->Text();
    checks.check(!ability.isEmpty() && !SkillFile::Abilities().contains(ability),
                 QStringLiteral("Skill ability must be a valid value from the selection."), cmbSkillAbility);
}

bool TfrmSkill::SaveSkill()
{
    const QString target = SkillFile::FilePath(dataFolder(), edtSkillName->Text());
    if (lib::refuseOtherRecord(target, SkillFile::FilePath(dataFolder(), SkillName), QStringLiteral("skill"),
                               edtSkillName->Text()))
        return false;
    SkillFile s;
    s.Name = edtSkillName->Text();
    s.NumberOfPoints = edtSkillNumberOfPoints->Text();
    s.Class = edtSkillClass->Text();
    s.Ability = cmbSkillAbility->Text();
    s.Description = lib::descriptionLines(memSkillDescription);
    return lib::writeRecordLines(target, s.write());
}
