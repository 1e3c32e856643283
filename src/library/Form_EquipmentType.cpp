#include "library/Form_EquipmentType.h"

#include <QLabel>

TfrmEquipmentType::TfrmEquipmentType(QWidget* parent) : plat::TDialogForm(QStringLiteral("frmEquipmentType"), parent)
{
    setWindowTitle(QStringLiteral("EQUIPMENT TYPE"));
    setFixedSize(300, 248);
    lblEquipmentType = new QLabel(
        QStringLiteral("More than one equipment was found with the same name. Please select the correct "
                       "equipment type:"),
        this);
    lblEquipmentType->setObjectName(QStringLiteral("lblEquipmentType"));
    lblEquipmentType->setWordWrap(true);
    lblEquipmentType->setGeometry(8, 8, 284, 44);
    lstEquipmentType = new plat::TListBox(this);
    lstEquipmentType->setObjectName(QStringLiteral("lstEquipmentType"));
    lstEquipmentType->Sorted = true;
    lstEquipmentType->setGeometry(8, 56, 284, 148);
    btnEquipmentTypeOK = new QPushButton(QStringLiteral("OK"), this);
    btnEquipmentTypeOK->setObjectName(QStringLiteral("btnEquipmentTypeOK"));
    btnEquipmentTypeOK->setGeometry(66, 214, 75, 25);
    btnEquipmentTypeCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnEquipmentTypeCancel->setObjectName(QStringLiteral("btnEquipmentTypeCancel"));
    btnEquipmentTypeCancel->setGeometry(158, 214, 75, 25);
    CancelButton = btnEquipmentTypeCancel;
    lstEquipmentType->OnClick = [this] { lstEquipmentTypeClick(); };
    plat::onClick(btnEquipmentTypeOK, [this] { btnEquipmentTypeOKClick(); });
    plat::onClick(btnEquipmentTypeCancel, [this] { btnEquipmentTypeCancelClick(); });
}

void TfrmEquipmentType::FormShow()
{
    if (lstEquipmentType->count() > 0) lstEquipmentType->setItemIndex(0);
    btnEquipmentTypeOK->setEnabled(false);
}

void TfrmEquipmentType::lstEquipmentTypeClick()
{
    btnEquipmentTypeOK->setEnabled(true);
}

void TfrmEquipmentType::btnEquipmentTypeOKClick()
{
    SelectedCategory = lstEquipmentType->SelectedText();
    Close(QDialog::Accepted);
}

void TfrmEquipmentType::btnEquipmentTypeCancelClick()
{
    SelectedCategory.clear();
    Close(QDialog::Rejected);
}

TfrmEquipmentType* TfrmEquipmentType::instance(QWidget* from)
{
    QWidget* top = from ? from->window() : nullptr;
    if (top)
        if (auto* d = top->findChild<TfrmEquipmentType*>(QStringLiteral("frmEquipmentType"))) return d;
    return new TfrmEquipmentType(top);
}
