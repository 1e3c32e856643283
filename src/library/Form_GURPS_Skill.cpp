#include "library/Form_GURPS_Skill.h"
#include "library/GURPSSkillFile.h"
#include "library/SkillFile.h"
#include "platform/Paths.h"

#include <QLabel>

TfrmGURPSSkill::TfrmGURPSSkill(QWidget* parent)
    : TRecordEditor(QStringLiteral("frmGURPSSkill"), QStringLiteral("cmdLoadSkill"), QStringLiteral("skill"),
                    parent)
{
    setFixedClientSize(531, 424);
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    edtGURPSSkillName = new plat::TEdit(this);
    named(edtGURPSSkillName, "edtGURPSSkillName")->setGeometry(112, 12, 407, 23);
    edtGURPSSkillNotes = new plat::TEdit(this);
    named(edtGURPSSkillNotes, "edtGURPSSkillNotes")->setGeometry(112, 72, 407, 23);
    cmbGURPSSkillAttribute = new plat::TComboBox(true, this);
    named(cmbGURPSSkillAttribute, "cmbGURPSSkillAttribute")->setGeometry(112, 42, 150, 23);
    cmbGURPSSkillAttribute->addItems(QStringList{QString()} + GURPSSkillFile::Attributes());
    memGURPSSkillDescription = new plat::TMemo(this);
    named(memGURPSSkillDescription, "memGURPSSkillDescription")->setGeometry(12, 126, 507, 250);
    memGURPSSkillDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnGURPSSkillOK = new QPushButton(QStringLiteral("OK"), this);
    named(btnGURPSSkillOK, "btnGURPSSkillOK")->setGeometry(356, 388, 75, 26);
    btnGURPSSkillCancel = new QPushButton(QStringLiteral("Cancel"), this);
    named(btnGURPSSkillCancel, "btnGURPSSkillCancel")->setGeometry(444, 388, 75, 26);
    cmbGURPSSkillDifficulty = new plat::TComboBox(true, this);
    named(cmbGURPSSkillDifficulty, "cmbGURPSSkillDifficulty")->setGeometry(369, 42, 150, 23);
    cmbGURPSSkillDifficulty->addItems(QStringList{QString()} + GURPSSkillFile::Difficulties());

    addLabel(QStringLiteral("Name:"), edtGURPSSkillName, 12, 13, 96);
    addLabel(QStringLiteral("Attribute:"), cmbGURPSSkillAttribute, 12, 43, 96);
    addLabel(QStringLiteral("Difficulty:"), cmbGURPSSkillDifficulty, 290, 43, 75);
    addLabel(QStringLiteral("Notes:"), edtGURPSSkillNotes, 12, 73, 96);
    addLabel(QStringLiteral("Description"), memGURPSSkillDescription, 12, 104, 200);

    watch(edtGURPSSkillName);
    watch(edtGURPSSkillNotes);
    watch(cmbGURPSSkillAttribute);
    watch(cmbGURPSSkillDifficulty);
    watch(memGURPSSkillDescription);
    plat::onClick(btnGURPSSkillOK, [this] { btnGURPSSkillOKClick(); });
    plat::onClick(btnGURPSSkillCancel, [this] { btnGURPSSkillCancelClick(); });
}

void TfrmGURPSSkill::PreMDI()
{
    preMDI(QStringLiteral("GURPS SKILL - ") + SkillName, [this] { LoadSkill(); }, edtGURPSSkillName);
}

void TfrmGURPSSkill::LoadSkill()
{
    const QString path = SkillFile::FilePath(dataFolder(), SkillName);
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
    checks.required(name.isEmpty(), QStringLiteral("Skill name must be inserted."), edtGURPSSkillName);
    checks.check(!lib::usableName(name), lib::nameRuleMessage(QStringLiteral("Skill name")), edtGURPSSkillName);
}

bool TfrmGURPSSkill::SaveSkill()
{
    const QString target = SkillFile::FilePath(dataFolder(), edtGURPSSkillName->Text());
    if (lib::refuseOtherRecord(target, SkillFile::FilePath(dataFolder(), SkillName), QStringLiteral("skill"),
                               edtGURPSSkillName->Text()))
        return false;
    GURPSSkillFile s;
    s.Name = edtGURPSSkillName->Text();
    s.Attribute = cmbGURPSSkillAttribute->Text();
    s.Difficulty = cmbGURPSSkillDifficulty->Text();
    s.Notes = edtGURPSSkillNotes->Text();
    s.Description = lib::descriptionLines(memGURPSSkillDescription);
    return lib::writeRecordLines(target, s.write());
}
