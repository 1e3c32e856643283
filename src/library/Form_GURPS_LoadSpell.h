/*
 * Declares the GURPS spell load dialog. AppFolder and RuleSystem are read by dataFolder, so they
 * must be set before FormShow runs. SelectedClass, SelectedCollege and SelectedName carry the pick
 * out. OK and a double click close the dialog as chosen, and Cancel closes it as cancelled.
 */
#pragma once
#include "library/LoadDialogPattern.h"

class QLabel;

// "LOAD SPELL" of GURPS: a spell chosen by class, college and name.
class TfrmGURPSLoadSpell : public plat::TDialogForm {
public:
    explicit TfrmGURPSLoadSpell(QWidget* parent = nullptr);

    QString AppFolder;
    QString RuleSystem;
    QString SelectedClass;
    QString SelectedCollege;
    QString SelectedName;

    QLabel* lblGURPSLoadSpellClass;
    plat::TComboBox* cmbGURPSLoadSpellClass;
    QLabel* lblGURPSLoadSpellSpells;
    plat::TListBox* lstGURPSLoadSpellSpells;
    QPushButton* btnGURPSLoadSpellOK;
    QPushButton* btnGURPSLoadSpellCancel;
    QLabel* lblGURPSLoadSpellCollege;
    plat::TComboBox* cmbGURPSLoadSpellCollege;

    void FormShow() override;
    void cmbGURPSLoadSpellClassChange();
    void cmbGURPSLoadSpellCollegeChange();
    void lstGURPSLoadSpellSpellsClick();
    void lstGURPSLoadSpellSpellsDblClick() { lib::closeChosen(this); }
    void btnGURPSLoadSpellOKClick() { lib::closeChosen(this); }
    void btnGURPSLoadSpellCancelClick() { lib::closeCancelled(this); }

private:
    QString dataFolder() const;
    void listSpells();
};
