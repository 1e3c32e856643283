#pragma once
#include "library/LoadDialogPattern.h"

class QLabel;

// "LOAD SPELL" of the built-in rule system: a spell chosen by class, level and name.
class TfrmLoadSpell : public plat::TDialogForm {
public:
    explicit TfrmLoadSpell(QWidget* parent = nullptr);

    QString AppFolder;
    QString RuleSystem;
    QString SelectedClass;
    QString SelectedSchool;
    QString SelectedLevel;
    QString SelectedName;

    QLabel* lblLoadSpellClass;
    plat::TComboBox* cmbLoadSpellClass;
    QLabel* lblLoadSpellLevel;
    plat::TComboBox* cmbLoadSpellLevel;
    QLabel* lblLoadSpellSpells;
    plat::TListBox* lstLoadSpellSpells;
    QPushButton* btnLoadSpellOK;
    QPushButton* btnLoadSpellCancel;

    void FormShow() override;
    void cmbLoadSpellClassChange();
    void cmbLoadSpellLevelChange();
    void lstLoadSpellSpellsClick();
    void lstLoadSpellSpellsDblClick() { lib::closeChosen(this); }
    void btnLoadSpellOKClick() { lib::closeChosen(this); }
    void btnLoadSpellCancelClick() { lib::closeCancelled(this); }

private:
    QString dataFolder() const;
    // Lists the spells of the chosen class and level; false when that folder is missing.
    bool listSpells();
};
