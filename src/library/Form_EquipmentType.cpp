/*
 * Builds the fixed-size category chooser and runs its few states. Showing it selects the first
 * entry but turns OK off, and a click on the list turns OK on. OK stores the selected text and
 * accepts; Cancel clears it and rejects. instance reuses one dialog per top-level window.
 */
#include "library/Form_EquipmentType.h"
#include "platform/Controls.h"

#include <QLabel>

// The object name given to the base is the one instance() searches for, so the two have to change
// together.
TfrmEquipmentType::TfrmEquipmentType(QWidget* parent) : plat::TDialogForm(QStringLiteral("frmEquipmentType"), parent)
{
    setWindowTitle(QStringLiteral("EQUIPMENT TYPE"));
    setFixedSize(300, 248);
    lblEquipmentType = plat::placed(new QLabel(QStringLiteral("More than one equipment was found with the same name. "
                                                             "Please select the correct equipment type:"),
                                              this),
                                   "lblEquipmentType", {8, 8, 284, 44});
    lblEquipmentType->setWordWrap(true);
    lstEquipmentType = plat::placed(new plat::TListBox(this), "lstEquipmentType", {8, 56, 284, 148});
    // Keeps the entries sorted whatever order the opener adds them in.
    lstEquipmentType->Sorted = true;
    // The buttons leave 66 px on the left and 67 px on the right: 66 + 75 + 17 + 75 = 233, and 300
    // - 233 = 67.
    btnEquipmentTypeOK = plat::placed(new QPushButton(QStringLiteral("OK"), this), "btnEquipmentTypeOK", {66, 214, 75, 25});
    btnEquipmentTypeCancel =
        plat::placed(new QPushButton(QStringLiteral("Cancel"), this), "btnEquipmentTypeCancel", {158, 214, 75, 25});
    CancelButton = btnEquipmentTypeCancel;
    lstEquipmentType->OnClick = [this] { lstEquipmentTypeClick(); };
    plat::onClick(btnEquipmentTypeOK, [this] { btnEquipmentTypeOKClick(); });
    plat::onClick(btnEquipmentTypeCancel, [this] { btnEquipmentTypeCancelClick(); });
}

void TfrmEquipmentType::FormShow()
{
    if (lstEquipmentType->count() > 0) lstEquipmentType->setItemIndex(0);
    // OK stays off even though entry 0 is selected, so the user must click an entry before
    // confirming.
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
    // With a null `from` there is no window to search, so each such call creates a new dialog with
    // no parent.
    QWidget* top = from ? from->window() : nullptr;
    if (top)
        if (auto* d = top->findChild<TfrmEquipmentType*>(QStringLiteral("frmEquipmentType"))) return d;
    // The new dialog becomes a child of top, so the next call from the same window finds it
    // through findChild.
    return new TfrmEquipmentType(top);
}
