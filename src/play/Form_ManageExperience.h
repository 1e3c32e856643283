#pragma once
// The MANAGE CHARACTER EXPERIENCE dialog: an amount of experience computed
// from a base and a modifier, added to a character by its opener.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QGroupBox;
class QLabel;
class QToolButton;

class TfrmManageExperience : public plat::TDialogForm {
public:
    explicit TfrmManageExperience(QWidget* parent = nullptr);

    QLabel* lblManageExperienceCurrent01;
    QLabel* lblManageExperienceCurrent02;
    QLabel* lblManageExperienceNextLevel01;
    QLabel* lblManageExperienceNextLevel02;
    QGroupBox* grpManageExperience;
    plat::TEdit* edtManageExperienceBase;
    plat::TEdit* edtManageExperienceModifier;
    QToolButton *spdManageExperienceAdd, *spdManageExperienceSubtract, *spdManageExperienceDivide,
        *spdManageExperienceMultiply, *spdManageExperiencePercentage;
    plat::TEdit* edtManageExperienceMod;
    QPushButton* btnManageExperienceModify;
    QPushButton* btnManageExperienceCancel;

    void FormShow() override;
    void edtManageExperienceBaseChange();
    void edtManageExperienceModifierChange();
    void edtManageExperienceModChange();
    void spdManageExperienceAddClick();
    void spdManageExperienceSubtractClick();
    void spdManageExperienceMultiplyClick();
    void spdManageExperienceDivideClick();
    void spdManageExperiencePercentageClick();
    void btnManageExperienceModifyClick();
    void btnManageExperienceCancelClick();
    // Base and modifier: digits and backspace.
    static void CheckKey(QChar& key);

private:
    void operation(int op);
    void enableOperations();
};
