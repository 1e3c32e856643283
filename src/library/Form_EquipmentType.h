#pragma once
// The modal chooser of an equipment category, asked when one equipment name
// exists in several category folders. The opener fills lstEquipmentType and
// shows it; SelectedCategory holds the choice, empty after Cancel.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmEquipmentType : public plat::TDialogForm {
public:
    explicit TfrmEquipmentType(QWidget* parent = nullptr);

    QString SelectedCategory;

    QLabel* lblEquipmentType;
    plat::TListBox* lstEquipmentType;
    QPushButton* btnEquipmentTypeOK;
    QPushButton* btnEquipmentTypeCancel;

    void FormShow() override;
    void lstEquipmentTypeClick();
    void btnEquipmentTypeOKClick();
    void btnEquipmentTypeCancelClick();

    // The program's one chooser: the instance kept by the main window that
    // holds `from`, created there on first use.
    static TfrmEquipmentType* instance(QWidget* from);
};
