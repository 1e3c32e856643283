#include "maps/Form_LoadWorld.h"
#include "maps/WorldMapFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

#include <QLabel>
#include <QScrollArea>

TfrmLoadWorld::TfrmLoadWorld(QWidget* parent) : TDialogForm(QStringLiteral("frmLoadWorld"), parent)
{
    setWindowTitle(QStringLiteral("LOAD WORLD"));
    setFixedSize(640, 470);
    lblLoadWorld = new QLabel(QStringLiteral("Available worlds:"), this);
    lblLoadWorld->setObjectName(QStringLiteral("lblLoadWorld"));
    lblLoadWorld->setGeometry(10, 8, 200, 16);
    lstLoadWorld = new plat::TListBox(this);
    lstLoadWorld->setObjectName(QStringLiteral("lstLoadWorld"));
    lstLoadWorld->Sorted = true;
    lstLoadWorld->setGeometry(10, 28, 200, 392);
    dlbLoadWorld = new plat::TListBox(this);
    dlbLoadWorld->setObjectName(QStringLiteral("dlbLoadWorld"));
    dlbLoadWorld->hide();
    lblLoadWorldDescription = new QLabel(QStringLiteral("Description:"), this);
    lblLoadWorldDescription->setObjectName(QStringLiteral("lblLoadWorldDescription"));
    lblLoadWorldDescription->setGeometry(222, 8, 400, 16);
    memLoadWorldDescription = new plat::TMemo(this);
    memLoadWorldDescription->setObjectName(QStringLiteral("memLoadWorldDescription"));
    memLoadWorldDescription->setGeometry(222, 28, 408, 130);
    memLoadWorldDescription->setReadOnly(true);
    memLoadWorldDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblMapPreview = new QLabel(QStringLiteral("Map preview:"), this);
    lblMapPreview->setObjectName(QStringLiteral("lblMapPreview"));
    lblMapPreview->setGeometry(222, 166, 400, 16);
    scrMapPreview = new QScrollArea(this);
    scrMapPreview->setObjectName(QStringLiteral("scrMapPreview"));
    scrMapPreview->setGeometry(222, 186, 408, 234);
    imgMapPreview = new QLabel();
    imgMapPreview->setObjectName(QStringLiteral("imgMapPreview"));
    scrMapPreview->setWidget(imgMapPreview);
    btnLoadWorldOK = new QPushButton(QStringLiteral("OK"), this);
    btnLoadWorldOK->setObjectName(QStringLiteral("btnLoadWorldOK"));
    btnLoadWorldOK->setGeometry(225, 432, 85, 27);
    btnLoadWorldOK->setEnabled(false);
    btnLoadWorldCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnLoadWorldCancel->setObjectName(QStringLiteral("btnLoadWorldCancel"));
    btnLoadWorldCancel->setGeometry(330, 432, 85, 27);
    CancelButton = btnLoadWorldCancel;

    lstLoadWorld->OnClick = [this] { lstLoadWorldClick(); };
    lstLoadWorld->OnDblClick = [this] { lstLoadWorldDblClick(); };
    plat::onClick(btnLoadWorldOK, [this] { btnLoadWorldOKClick(); });
    plat::onClick(btnLoadWorldCancel, [this] { btnLoadWorldCancelClick(); });
}

void TfrmLoadWorld::FormShow()
{
    Cancelled = false;
    const QStringList worlds = plat::listFolders(plat::path(AppFolder, QStringLiteral("Worlds")));
    dlbLoadWorld->clear();
    dlbLoadWorld->addItems(worlds);
    lstLoadWorld->clear();
    lstLoadWorld->addItems(worlds);
    if (lstLoadWorld->count() > 0) lstLoadWorld->setItemIndex(0);
    memLoadWorldDescription->setLines(QStringList());
    imgMapPreview->hide();
    btnLoadWorldOK->setEnabled(false);
}

void TfrmLoadWorld::lstLoadWorldClick()
{
    if (lstLoadWorld->ItemIndex() < 0) return;
    SelectedName = lstLoadWorld->SelectedText();
    memLoadWorldDescription->setLines(QStringList());
    const QString description = worldmapfile::descriptionPath(AppFolder, SelectedName);
    if (plat::isSafeComponent(SelectedName) && plat::fileExists(description)) {
        memLoadWorldDescription->setLines(plat::readLines(description));
        memLoadWorldDescription->moveCursor(QTextCursor::Start);
        // A world without a preview picture can still be chosen; the preview stays empty.
        plat::TPicture pic;
        if (pic.loadFromFile(worldmapfile::picturePath(AppFolder, SelectedName))) imgMapPreview->setPixmap(pic.pixmap());
        else imgMapPreview->setPixmap(QPixmap());
        imgMapPreview->adjustSize();
        btnLoadWorldOK->setEnabled(true);
    } else {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("World description file is missing. Cannot load world."));
    }
    imgMapPreview->show();
}

void TfrmLoadWorld::lstLoadWorldDblClick()
{
    Cancelled = false;
    Close();
}

void TfrmLoadWorld::btnLoadWorldOKClick()
{
    Cancelled = false;
    Close();
}

void TfrmLoadWorld::btnLoadWorldCancelClick()
{
    Cancelled = true;
    imgMapPreview->hide();
    Close(QDialog::Rejected);
}
