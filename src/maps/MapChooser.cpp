/*
 * Builds a fixed-size map-choosing dialog from a Kind and connects its list and buttons to the
 * handlers passed in. Each showing refills the visible sorted list and the hidden folder list from
 * the map folders under the program folder, then clears the description and preview and turns OK
 * off. A click on an entry records SelectedName and loads the map's description and optional
 * preview. OK is turned on only when the name passes plat::isSafeComponent and the description
 * file exists. OK and double-click close with Cancelled false, and Cancel closes rejected with
 * Cancelled true.
 */
#include "maps/MapChooser.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

#include <QLabel>
#include <QScrollArea>

namespace maps {

TMapChooser::TMapChooser(const Kind& kind, const lib::LoadDialogHandlers& handlers, QWidget* parent)
    : TDialogForm(kind.componentName, parent), m_kind(kind)
{
    setWindowTitle(kind.caption);
    setFixedSize(640, 470);
    const QString& stem = kind.controlStem;
    m_listLabel = new QLabel(kind.listCaption, this);
    m_listLabel->setObjectName(QStringLiteral("lbl") + stem);
    m_listLabel->setGeometry(10, 8, 200, 16);
    m_list = new plat::TListBox(this);
    m_list->setObjectName(QStringLiteral("lst") + stem);
    // Entries are shown alphabetically, whatever order plat::listFolders returns.
    m_list->Sorted = true;
    m_list->setGeometry(10, 28, 200, 392);
    m_folders = new plat::TListBox(this);
    m_folders->setObjectName(QStringLiteral("dlb") + stem);
    // Never shown; FormShow refills it with the same folder names as the visible list.
    m_folders->hide();
    m_descriptionLabel = new QLabel(QStringLiteral("Description:"), this);
    m_descriptionLabel->setObjectName(QStringLiteral("lbl") + stem + QStringLiteral("Description"));
    m_descriptionLabel->setGeometry(222, 8, 400, 16);
    m_description = new plat::TMemo(this);
    m_description->setObjectName(QStringLiteral("mem") + stem + QStringLiteral("Description"));
    m_description->setGeometry(222, 28, 408, 130);
    m_description->setReadOnly(true);
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblMapPreview = new QLabel(QStringLiteral("Map preview:"), this);
    lblMapPreview->setObjectName(QStringLiteral("lblMapPreview"));
    lblMapPreview->setGeometry(222, 166, 400, 16);
    scrMapPreview = new QScrollArea(this);
    scrMapPreview->setObjectName(QStringLiteral("scrMapPreview"));
    scrMapPreview->setGeometry(222, 186, 408, 234);
    // Created without a parent; setWidget below gives the scroll area ownership of it.
    imgMapPreview = new QLabel();
    imgMapPreview->setObjectName(QStringLiteral("imgMapPreview"));
    scrMapPreview->setWidget(imgMapPreview);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("btn") + stem + QStringLiteral("OK"));
    m_ok->setGeometry(225, 432, 85, 27);
    // Stays off until a click on a map with a description turns it on.
    m_ok->setEnabled(false);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btn") + stem + QStringLiteral("Cancel"));
    m_cancel->setGeometry(330, 432, 85, 27);
    CancelButton = m_cancel;

    m_list->OnClick = handlers.listClick;
    m_list->OnDblClick = handlers.listDblClick;
    plat::onClick(m_ok, handlers.okClick);
    plat::onClick(m_cancel, handlers.cancelClick);
}

void TMapChooser::FormShow()
{
    // Reset on every showing so a Cancel from an earlier showing does not carry over.
    Cancelled = false;
    // The folders are listed afresh each time, so maps added between showings appear.
    const QStringList maps = plat::listFolders(plat::path(AppFolder, m_kind.folder));
    m_folders->clear();
    m_folders->addItems(maps);
    m_list->clear();
    m_list->addItems(maps);
    // Only highlights the first entry. OK is still turned off below, so a click is needed before
    // anything can be chosen.
    if (m_list->count() > 0) m_list->setItemIndex(0);
    m_description->setLines(QStringList());
    imgMapPreview->hide();
    m_ok->setEnabled(false);
}

void TMapChooser::listClick()
{
    // Nothing is selected (ItemIndex -1), so SelectedName and the controls are left as they were.
    if (m_list->ItemIndex() < 0) return;
    // Set before the checks below, so an entry that is refused still becomes SelectedName.
    SelectedName = m_list->SelectedText();
    // Cleared first so a refused entry never shows the previous map's text.
    m_description->setLines(QStringList());
    const QString description = m_kind.descriptionPath(AppFolder, SelectedName);
    // The name must pass plat::isSafeComponent before any path built from it is tested; a name
    // that fails is treated like a missing description.
    if (plat::isSafeComponent(SelectedName) && plat::fileExists(description)) {
        m_description->setLines(plat::readLines(description));
        // After setLines the memo shows the top of the text rather than wherever the cursor was
        // left.
        m_description->moveCursor(QTextCursor::Start);
        // A map without a preview picture can still be chosen; the preview stays empty.
        plat::TPicture pic;
        if (pic.loadFromFile(m_kind.picturePath(AppFolder, SelectedName))) imgMapPreview->setPixmap(pic.pixmap());
        else imgMapPreview->setPixmap(QPixmap());
        // Resizes the label to the pixmap so the scroll area can scroll over a large preview; with
        // an empty pixmap the label shrinks back.
        imgMapPreview->adjustSize();
        m_ok->setEnabled(true);
    } else {
        // A map without its description cannot be chosen: OK goes off and
        // the preview of the map clicked before goes with it.
        imgMapPreview->setPixmap(QPixmap());
        imgMapPreview->adjustSize();
        m_ok->setEnabled(false);
        plat::ShowMessage(QStringLiteral("ERROR"), m_kind.missingDescription);
    }
    // Runs in both branches and undoes the hide done by FormShow.
    imgMapPreview->show();
}

void TMapChooser::listDblClick()
{
    // The double-click's first click has run listClick on the entry: OK
    // says whether it can be chosen, and a map without its description
    // cannot be opened this way either.
    if (m_ok->isEnabled()) okClick();
}

void TMapChooser::okClick()
{
    Cancelled = false;
    // Closes with Close's default result, while Cancel passes QDialog::Rejected.
    Close();
}

void TMapChooser::cancelClick()
{
    Cancelled = true;
    imgMapPreview->hide();
    Close(QDialog::Rejected);
}

} // namespace maps
