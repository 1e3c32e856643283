/*
 * Builds the skill load dialog on lib::TRecordLoadDialog, wiring its list and buttons to the
 * forwarding handlers, and points the list at the skills folder of the chosen data path.
 */
#include "library/Form_LoadSkill.h"
#include "library/SkillFile.h"
#include "platform/Paths.h"

TfrmLoadSkill::TfrmLoadSkill(QWidget* parent)
    : TRecordLoadDialog(QStringLiteral("frmLoadSkill"), QStringLiteral("LOAD SKILL"), QStringLiteral("Load skill:"),
                        QStringLiteral("LoadSkill"), QSize(268, 410), parent,
                        {[this] { lstLoadSkillClick(); }, [this] { lstLoadSkillDblClick(); },
                         [this] { btnLoadSkillOKClick(); }, [this] { btnLoadSkillCancelClick(); }})
{
}

QString TfrmLoadSkill::ListFolder() const
{
    return SkillFile::Folder(plat::dataPath(AppFolder, RuleSystem));
}
