/*
 * Builds the equipment load dialog and carries a pick from category to item to picture. FormShow
 * blanks the category text, the list and the preview, and turns OK off. A category change resolves
 * the typed text through equipment::canonicalCategory into m_listed and lists that category's item
 * names. A click on an item stores the category and name, shows its picture or a placeholder and
 * enables OK, which a double click also needs before it closes the dialog.
 */
#include "library/Form_LoadEquipment.h"

#include "library/EquipmentFile.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"

#include <QLabel>

TfrmLoadEquipment::TfrmLoadEquipment(QWidget* parent) : plat::TDialogForm(QStringLiteral("frmLoadEquipment"), parent)
{
    setWindowTitle(QStringLiteral("LOAD EQUIPMENT"));
    setFixedSize(500, 320);
    plat::placed(new QLabel(QStringLiteral("Available equipment types:"), this), "lblLoadEquipmentType", {8, 8, 260, 18});
    cmbLoadEquipmentType = plat::placed(new plat::TComboBox(true, this), "cmbLoadEquipmentType", {8, 26, 268, 22});
    cmbLoadEquipmentType->Sorted = true;
    // Category names come from equipment::sortedCategories, but the box also accepts typed text.
    cmbLoadEquipmentType->addItems(equipment::sortedCategories());
    plat::placed(new QLabel(QStringLiteral("Load equipment:"), this), "lblLoadEquipment", {8, 56, 260, 18});
    lstLoadEquipment = plat::placed(new plat::TListBox(this), "lstLoadEquipment", {8, 74, 268, 200});
    lstLoadEquipment->Sorted = true;
    lstLoadEquipment->setSelectionMode(QAbstractItemView::ExtendedSelection);
    imgLoadEquipment = plat::placed(new plat::TPictureBox(this), "imgLoadEquipment", {290, 74, 200, 200});
    btnLoadEquipmentOK = plat::placed(new QPushButton(QStringLiteral("OK"), this), "btnLoadEquipmentOK", {166, 286, 75, 25});
    btnLoadEquipmentCancel =
        plat::placed(new QPushButton(QStringLiteral("Cancel"), this), "btnLoadEquipmentCancel", {258, 286, 75, 25});
    CancelButton = btnLoadEquipmentCancel;

    cmbLoadEquipmentType->OnChange = [this] { cmbLoadEquipmentTypeChange(); };
    lstLoadEquipment->OnClick = [this] { lstLoadEquipmentClick(); };
    lstLoadEquipment->OnDblClick = [this] { lstLoadEquipmentDblClick(); };
    plat::onClick(btnLoadEquipmentOK, [this] { btnLoadEquipmentOKClick(); });
    plat::onClick(btnLoadEquipmentCancel, [this] { btnLoadEquipmentCancelClick(); });
}

void TfrmLoadEquipment::FormShow()
{
    cmbLoadEquipmentType->setText(QString());
    imgLoadEquipment->hide();
    lstLoadEquipment->clear();
    // Clearing m_listed makes a click before any category change do nothing.
    m_listed.clear();
    btnLoadEquipmentOK->setEnabled(false);
}

void TfrmLoadEquipment::cmbLoadEquipmentTypeChange()
{
    // Only the five category folders are listed; other text lists nothing.
    m_listed = equipment::canonicalCategory(cmbLoadEquipmentType->Text());
    lstLoadEquipment->clear();
    if (!m_listed.isEmpty()) {
        lstLoadEquipment->addItems(equipment::itemNames(AppFolder, RuleSystem, m_listed));
        if (lstLoadEquipment->count() > 0) {
            // The blocker keeps the row change from emitting the list's signals, so highlighting
            // row 0 is not treated as a pick.
            const QSignalBlocker block(lstLoadEquipment);
            lstLoadEquipment->setCurrentRow(0);
        }
    }
    // Any earlier preview and OK state are dropped on every change, even for text that lists
    // nothing.
    imgLoadEquipment->hide();
    btnLoadEquipmentOK->setEnabled(false);
}

void TfrmLoadEquipment::lstLoadEquipmentClick()
{
    // When no category is listed or there is no current row, the previous pick is left untouched.
    if (m_listed.isEmpty() || lstLoadEquipment->currentRow() < 0) return;
    SelectedCategory = m_listed;
    SelectedName = lstLoadEquipment->SelectedText();
    const QString pic = equipment::picturePath(AppFolder, RuleSystem, SelectedCategory, SelectedName);
    // An empty or missing picture path falls back to the placeholder picture.
    const QByteArray bytes =
        plat::readBytes(!pic.isEmpty() && plat::fileExists(pic) ? pic : equipment::placeholderPicture(AppFolder));
    // Bytes that do not load as a JPEG clear the preview instead of keeping the previous item's
    // picture; the box is shown either way.
    if (!imgLoadEquipment->setJpeg(bytes)) imgLoadEquipment->clear();
    imgLoadEquipment->show();
    btnLoadEquipmentOK->setEnabled(true);
}

void TfrmLoadEquipment::lstLoadEquipmentDblClick()
{
    // A double click counts only after a click has enabled OK, so it cannot close the dialog with
    // no item picked.
    if (!btnLoadEquipmentOK->isEnabled()) return;
    lib::closeChosen(this);
}
