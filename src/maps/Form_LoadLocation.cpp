#include "maps/Form_LoadLocation.h"
#include "maps/LocationMapFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

#include <QLabel>
#include <QScrollArea>

TfrmLoadLocation::TfrmLoadLocation(QWidget* parent) : TDialogForm(QStringLiteral("frmLoadLocation"), parent)
{
    setWindowTitle(QStringLiteral("LOAD LOCATION"));
    setFixedSize(640, 470);
    lblLoadLocation = new QLabel(QStringLiteral("Available locations:"), this);
    lblLoadLocation->setObjectName(QStringLiteral("lblLoadLocation"));
    lblLoadLocation->setGeometry(10, 8, 200, 16);
    lstLoadLocation = new plat::TListBox(this);
    lstLoadLocation->setObjectName(QStringLiteral("lstLoadLocation"));
    lstLoadLocation->Sorted = true;
    lstLoadLocation->setGeometry(10, 28, 200, 392);
    dlbLoadLocation = new plat::TListBox(this);
    dlbLoadLocation->setObjectName(QStringLiteral("dlbLoadLocation"));
    dlbLoadLocation->hide();
    lblLoadLocationDescription = new QLabel(QStringLiteral("Description:"), this);
    lblLoadLocationDescription->setObjectName(QStringLiteral("lblLoadLocationDescription"));
    lblLoadLocationDescription->setGeometry(222, 8, 400, 16);
    memLoadLocationDescription = new plat::TMemo(this);
    memLoadLocationDescription->setObjectName(QStringLiteral("memLoadLocationDescription"));
    memLoadLocationDescription->setGeometry(222, 28, 408, 130);
    memLoadLocationDescription->setReadOnly(true);
    memLoadLocationDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblMapPreview = new QLabel(QStringLiteral("Map preview:"), this);
    lblMapPreview->setObjectName(QStringLiteral("lblMapPreview"));
    lblMapPreview->setGeometry(222, 166, 400, 16);
    scrMapPreview = new QScrollArea(this);
    scrMapPreview->setObjectName(QStringLiteral("scrMapPreview"));
    scrMapPreview->setGeometry(222, 186, 408, 234);
    imgMapPreview = new QLabel();
    imgMapPreview->setObjectName(QStringLiteral("imgMapPreview"));
    scrMapPreview->setWidget(imgMapPreview);
    btnLoadLocationOK = new QPushButton(QStringLiteral("OK"), this);
    btnLoadLocationOK->setObjectName(QStringLiteral("btnLoadLocationOK"));
    btnLoadLocationOK->setGeometry(225, 432, 85, 27);
    btnLoadLocationOK->setEnabled(false);
    btnLoadLocationCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnLoadLocationCancel->setObjectName(QStringLiteral("btnLoadLocationCancel"));
    btnLoadLocationCancel->setGeometry(330, 432, 85, 27);
    CancelButton = btnLoadLocationCancel;

    lstLoadLocation->OnClick = [this] { lstLoadLocationClick(); };
    lstLoadLocation->OnDblClick = [this] { lstLoadLocationDblClick(); };
    plat::onClick(btnLoadLocationOK, [this] { btnLoadLocationOKClick(); });
    plat::onClick(btnLoadLocationCancel, [this] { btnLoadLocationCancelClick(); });
}

void TfrmLoadLocation::FormShow()
{
    Cancelled = false;
    const QStringList locations = plat::listFolders(plat::path(AppFolder, QStringLiteral("Locations")));
    dlbLoadLocation->clear();
    dlbLoadLocation->addItems(locations);
    lstLoadLocation->clear();
    lstLoadLocation->addItems(locations);
    if (lstLoadLocation->count() > 0) lstLoadLocation->setItemIndex(0);
    memLoadLocationDescription->setLines(QStringList());
    imgMapPreview->hide();
    btnLoadLocationOK->setEnabled(false);
}

void TfrmLoadLocation::lstLoadLocationClick()
{
    if (lstLoadLocation->ItemIndex() < 0) return;
    SelectedName = lstLoadLocation->SelectedText();
    memLoadLocationDescription->setLines(QStringList());
    const QString description = locationmapfile::descriptionPath(AppFolder, SelectedName);
    if (plat::isSafeComponent(SelectedName) && plat::fileExists(description)) {
        memLoadLocationDescription->setLines(plat::readLines(description));
        memLoadLocationDescription->moveCursor(QTextCursor::Start);
        // A location without a preview picture can still be chosen; the preview stays empty.
        plat::TPicture pic;
        if (pic.loadFromFile(locationmapfile::picturePath(AppFolder, SelectedName))) imgMapPreview->setPixmap(pic.pixmap());
        else imgMapPreview->setPixmap(QPixmap());
        imgMapPreview->adjustSize();
        btnLoadLocationOK->setEnabled(true);
    } else {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("Location description file is missing. Cannot load Location."));
    }
    imgMapPreview->show();
}

void TfrmLoadLocation::lstLoadLocationDblClick()
{
    Cancelled = false;
    Close();
}

void TfrmLoadLocation::btnLoadLocationOKClick()
{
    Cancelled = false;
    Close();
}

void TfrmLoadLocation::btnLoadLocationCancelClick()
{
    Cancelled = true;
    imgMapPreview->hide();
    Close(QDialog::Rejected);
}
