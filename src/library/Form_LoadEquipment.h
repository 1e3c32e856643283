#pragma once
// The modal equipment load dialog of both rule systems: a category, then an
// item of that category's folder, with a preview of its picture.
// A typed category is listed only when it names one of the five category
// folders (letter case ignored); it is then used in the folder's own spelling.
#include "platform/WindowHelpers.h"
#include "library/LoadDialogPattern.h"

class TfrmLoadEquipment : public plat::TDialogForm {
public:
    explicit TfrmLoadEquipment(QWidget* parent = nullptr);

    QString AppFolder;
    QString RuleSystem;
    QString SelectedCategory;
    QString SelectedName;

    plat::TComboBox* cmbLoadEquipmentType;
    plat::TListBox* lstLoadEquipment;
    plat::TPictureBox* imgLoadEquipment;
    QPushButton* btnLoadEquipmentOK;
    QPushButton* btnLoadEquipmentCancel;

    void FormShow() override;
    void cmbLoadEquipmentTypeChange();
    void lstLoadEquipmentClick();
    void lstLoadEquipmentDblClick();
    void btnLoadEquipmentOKClick() { lib::closeChosen(this); }
    void btnLoadEquipmentCancelClick() { lib::closeCancelled(this); }

private:
    // The category whose items the list shows; empty when none.
    QString m_listed;
};
