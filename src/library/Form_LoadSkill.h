/*
 * Declares the skill load dialog. The named members alias the base's List and buttons, and the
 * handlers forward to the base. ListFolder and RecordExt tell the base to list the .ski records.
 */
#pragma once
#include "library/LoadDialogPattern.h"

// "LOAD SKILL": lists the skills of the rule system in use.
class TfrmLoadSkill : public lib::TRecordLoadDialog {
public:
    explicit TfrmLoadSkill(QWidget* parent = nullptr);

    plat::TListBox*& lstLoadSkill = List;
    QPushButton*& btnLoadSkillOK = OKButton;
    QPushButton*& btnLoadSkillCancel = CancelBtn;

    void lstLoadSkillClick() { listClick(); }
    void lstLoadSkillDblClick() { listDblClick(); }
    void btnLoadSkillOKClick() { okClick(); }
    void btnLoadSkillCancelClick() { cancelClick(); }

protected:
    QString ListFolder() const override;
    QString RecordExt() const override { return QStringLiteral(".ski"); }
};
