#include "library/Form_LoadEquipment.h"

#include "library/EquipmentFile.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"

#include <QLabel>

TfrmLoadEquipment::TfrmLoadEquipment(QWidget* parent) : plat::TDialogForm(QStringLiteral("frmLoadEquipment"), parent)
{
    setWindowTitle(QStringLiteral("LOAD EQUIPMENT"));
    setFixedSize(500, 320);
    auto* lblType = new QLabel(QStringLiteral("Available equipment types:"), this);
    lblType->setObjectName(QStringLiteral("lblLoadEquipmentType"));
    lblType->setGeometry(8, 8, 260, 18);
    cmbLoadEquipmentType = new plat::TComboBox(true, this);
    cmbLoadEquipmentType->setObjectName(QStringLiteral("cmbLoadEquipmentType"));
    cmbLoadEquipmentType->Sorted = true;
    cmbLoadEquipmentType->setGeometry(8, 26, 268, 22);
    cmbLoadEquipmentType->addItems(equipment::sortedCategories());
    auto* lblList = new QLabel(QStringLiteral("Load equipment:"), this);
    lblList->setObjectName(QStringLiteral("lblLoadEquipment"));
    lblList->setGeometry(8, 56, 260, 18);
    lstLoadEquipment = new plat::TListBox(this);
    lstLoadEquipment->setObjectName(QStringLiteral("lstLoadEquipment"));
    lstLoadEquipment->Sorted = true;
    lstLoadEquipment->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstLoadEquipment->setGeometry(8, 74, 268, 200);
    imgLoadEquipment = new eqwin::TPictureBox(this);
    imgLoadEquipment->setObjectName(QStringLiteral("imgLoadEquipment"));
    imgLoadEquipment->setGeometry(290, 74, 200, 200);
    btnLoadEquipmentOK = new QPushButton(QStringLiteral("OK"), this);
    btnLoadEquipmentOK->setObjectName(QStringLiteral("btnLoadEquipmentOK"));
    btnLoadEquipmentOK->setGeometry(166, 286, 75, 25);
    btnLoadEquipmentCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnLoadEquipmentCancel->setObjectName(QStringLiteral("btnLoadEquipmentCancel"));
    btnLoadEquipmentCancel->setGeometry(258, 286, 75, 25);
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
            const QSignalBlocker block(lstLoadEquipment);
            lstLoadEquipment->setCurrentRow(0);
        }
    }
    imgLoadEquipment->hide();
    btnLoadEquipmentOK->setEnabled(false);
}

void TfrmLoadEquipment::lstLoadEquipmentClick()
{
    if (m_listed.isEmpty() || lstLoadEquipment->currentRow() < 0) return;
    SelectedCategory = m_listed;
    SelectedName = lstLoadEquipment->SelectedText();
    const QString pic = equipment::picturePath(AppFolder, RuleSystem, SelectedCategory, SelectedName);
    const QByteArray bytes =
        plat::readBytes(!pic.isEmpty() && plat::fileExists(pic) ? pic : equipment::placeholderPicture(AppFolder));
    if (!imgLoadEquipment->setJpeg(bytes)) imgLoadEquipment->clear();
    imgLoadEquipment->show();
    btnLoadEquipmentOK->setEnabled(true);
}

void TfrmLoadEquipment::lstLoadEquipmentDblClick()
{
    if (!btnLoadEquipmentOK->isEnabled()) return;
    Cancelled = false;
    Close(QDialog::Accepted);
}

void TfrmLoadEquipment::btnLoadEquipmentOKClick()
{
    Cancelled = false;
    Close(QDialog::Accepted);
}

void TfrmLoadEquipment::btnLoadEquipmentCancelClick()
{
    Cancelled = true;
    Close(QDialog::Rejected);
}
