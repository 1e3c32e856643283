/*
 * Shared base of the map windows: builds the top panel, picture box, scroll bars, preview and
 * popup menu, then sends keys, scroll moves and pointer moves to the subclass's Draw and
 * DoMapHint. It also drives the loading progress bar, reports failed opening, and opens the
 * search, description, location image and map link dialogs. The build calls depend on order:
 * createSearch makes pnlTop, which createViewOptions fills; createView and createPreview must run
 * before connectView, which uses their controls. addCommand must run before addSeparator, since
 * the menu is made by the first command.
 */
#include "maps/MapWindow.h"
#include "maps/Form_EnterMapLink.h"
#include "maps/Form_FindTerrain.h"
#include "maps/Form_LocationImage.h"
#include "maps/Form_TerrainDescription.h"
#include "maps/MapDialogs.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace maps {

TMapWindow::TMapWindow(const QString& componentName, const QString& caption, QWidget* parent)
    : TMdiChild(componentName, parent)
{
    setWindowTitle(caption);
    setFocusPolicy(Qt::StrongFocus);
}

// ---- Building ------------------------------------------------------------------

void TMapWindow::createSearch()
{
    pnlTop = named(new QWidget(this), "pnlTop");
    lblSearchTerrain = named(new QLabel(QStringLiteral("Search:"), pnlTop), "lblSearchTerrain");
    edtFindTerrain = named(new plat::TEdit(pnlTop), "edtFindTerrain");
    edtFindTerrain->setMaxLength(32);
    btnFindTerrain = named(new QPushButton(QStringLiteral("Find"), pnlTop), "btnFindTerrain");
}

void TMapWindow::createViewOptions(const QString& randomizeCaption)
{
    chkShowMapPreview = named(new plat::TCheckBox(QStringLiteral("Show map preview"), pnlTop), "chkShowMapPreview");
    chkShowTerrainDescription =
        named(new plat::TCheckBox(QStringLiteral("Show terrain description"), pnlTop), "chkShowTerrainDescription");
    chkShowTerrainDescription->setChecked(true);
    chkRandomizeTerrainDescription =
        named(new plat::TCheckBox(randomizeCaption, pnlTop), "chkRandomizeTerrainDescription");
    chkRandomizeTerrainDescription->setChecked(true);
}

TPictureBox* TMapWindow::createView(const char* name)
{
    m_view = named(new TPictureBox(this), name);
    scrHorizontal = named(new QScrollBar(Qt::Horizontal, this), "scrHorizontal");
    scrVertical = named(new QScrollBar(Qt::Vertical, this), "scrVertical");
    for (QScrollBar* s : {scrHorizontal, scrVertical}) {
        // Scroll positions count from 1; the range stays 1 to 1 until resetScrollRanges gives the
        // map's size.
        s->setRange(1, 1);
        s->setValue(1);
        // A page step of 8 matches the 8-square step of the arrow keys in FormKeyDown.
        s->setPageStep(8);
    }
    pnlCorner = named(new QWidget(this), "pnlCorner");
    return m_view;
}

void TMapWindow::createPreview()
{
    scrMapPreview = named(new QScrollArea(this), "scrMapPreview");
    // Made without a parent; setWidget puts it in the scroll area.
    imgMapPreview = named(new TPictureBox(), "imgMapPreview");
    imgMapPreview->AutoSize = true;
    scrMapPreview->setWidget(imgMapPreview);
    scrMapPreview->setBackgroundRole(QPalette::Dark);
    scrMapPreview->hide();
}

QAction* TMapWindow::addCommand(const QString& caption, const QString& name)
{
    // The menu is created by the first command; addSeparator relies on it existing.
    if (!popMapMenu) popMapMenu = named(new QMenu(this), "popMapMenu");
    QAction* a = popMapMenu->addAction(caption);
    a->setObjectName(name);
    return a;
}

QAction* TMapWindow::addSeparator(const char* name)
{
    QAction* a = popMapMenu->addSeparator();
    a->setObjectName(QLatin1String(name));
    return a;
}

void TMapWindow::bindCommand(QAction* command, const std::function<void()>& handler)
{
    QObject::connect(command, &QAction::triggered, this, [handler] { plat::guarded(handler); });
}

void TMapWindow::connectView(Qt::KeyboardModifiers noHint, const std::function<void()>& enter,
                             const std::function<void(int, int, bool)>& move)
{
    plat::onClick(btnFindTerrain, [this] { btnFindTerrainClick(); });
    chkShowMapPreview->OnClick = [this] { chkShowMapPreviewClick(); };
    for (QScrollBar* s : {scrHorizontal, scrVertical})
        QObject::connect(s, &QScrollBar::valueChanged, this, [this] { plat::guarded([&] { ScrollBarChange(); }); });
    m_view->OnMouseEnter = enter;
    m_view->OnMouseMove = [move, noHint](QMouseEvent* e) {
        // Counts as pressed when any mouse button is held or any of the noHint modifiers is down;
        // the flag goes to `move` as its third argument.
        const bool pressed = e->buttons() != Qt::NoButton || (e->modifiers() & noHint);
        move(e->position().toPoint().x(), e->position().toPoint().y(), pressed);
    };
    m_view->OnContextMenu = [this](QPoint at) {
        popMapMenuPopup(at);
        bool any = false;
        // popMapMenuPopup first shows or hides the commands for this point; the menu pops up only
        // if at least one visible non-separator command remains.
        for (QAction* a : popMapMenu->actions()) any = any || (a->isVisible() && !a->isSeparator());
        if (any) popMapMenu->popup(m_view->mapToGlobal(at));
    };
    imgMapPreview->OnMouseDown = [this](QMouseEvent* e) {
        // Only a plain left press, with the left button alone and no Shift, Ctrl or Alt, is passed
        // on from the preview.
        if (e->button() == Qt::LeftButton && e->buttons() == Qt::LeftButton
            && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            imgMapPreviewMouseDown(e->position().toPoint().x(), e->position().toPoint().y());
    };
    // Filters are installed on the child widgets that exist now; widgets created later are not
    // watched.
    watchKeys(this);
}

void TMapWindow::placeView(int width, int top, int imageW, int imageH)
{
    // Scroll bars are 17 pixels thick and sit 1 pixel past the view; the 400 x 240 preview covers
    // the view's bottom right corner.
    constexpr int bar = 17;
    pnlTop->setGeometry(0, 0, width, top);
    m_view->setGeometry(0, top, imageW, imageH);
    scrVertical->setGeometry(imageW + 1, top, bar, imageH);
    scrHorizontal->setGeometry(0, top + imageH + 1, imageW, bar);
    pnlCorner->setGeometry(imageW + 1, top + imageH + 1, bar, bar);
    scrMapPreview->setGeometry(imageW - 400, top + imageH - 240, 400, 240);
}

void TMapWindow::placeTopPanel(const QList<QWidget*>& first, const QList<QWidget*>& second, OptionShifts shifts,
                               OptionShifts smallestShifts, int smallestWidth, QWidget* extra)
{
    constexpr int margin = 8;
    constexpr int gap = 8;
    constexpr int extraSide = 32;
    auto widthOf = [](const QList<QWidget*>& column) {
        int w = 0;
        for (QWidget* box : column) w = std::max(w, box->sizeHint().width());
        return w;
    };
    const int firstWidth = widthOf(first);
    const int secondWidth = widthOf(second);
    // Where the columns stand on the smallest window, and so everywhere.
    const int secondSmallest = smallestWidth - margin - secondWidth;
    const int firstSmallest = secondSmallest - gap - firstWidth;
    auto place = [](const QList<QWidget*>& column, int left, int width) {
        // Rows start at y 6, 22 pixels apart, each 20 tall.
        for (int i = 0; i < column.size(); ++i) column[i]->setGeometry(left, 6 + 22 * i, width, 20);
    };
    place(first, firstSmallest + smallestShifts.first - shifts.first, firstWidth);
    place(second, secondSmallest + smallestShifts.second - shifts.second, secondWidth);

    // The search: its label above the box, Find and the extra button beside it.
    constexpr int findWidth = 60;
    const int afterBox = 6 + findWidth + (extra ? 10 + extraSide : 0);
    // The box fills what is left of the first column, clamped to 60..170. Example: firstSmallest
    // 454, no extra: afterBox 66, 454 - 8 - 8 - 66 = 372, giving 170.
    const int box = std::clamp(firstSmallest - gap - 8 - afterBox, 60, 170);
    lblSearchTerrain->setGeometry(8, 6, 60, 16);
    edtFindTerrain->setGeometry(8, 24, box, 23);
    btnFindTerrain->setGeometry(8 + box + 6, 23, findWidth, 25);
    if (extra) extra->setGeometry(btnFindTerrain->geometry().right() + 1 + 10, 12, extraSide, extraSide);
}

// ---- Keys ------------------------------------------------------------------------

void TMapWindow::watchKeys(QWidget* w)
{
    w->installEventFilter(this);
    for (QObject* c : w->children())
        if (auto* cw = qobject_cast<QWidget*>(c)) watchKeys(cw);
}

bool TMapWindow::eventFilter(QObject* watched, QEvent* e)
{
    // Keys typed in the search box go to the box, so arrows move its cursor instead of the map.
    if (e->type() == QEvent::KeyPress && watched != edtFindTerrain) {
        auto* k = static_cast<QKeyEvent*>(e);
        bool used = false;
        plat::guarded([&] { used = FormKeyDown(k->key()); });
        // A used key is consumed so the focused child does not act on it too.
        if (used) return true;
    }
    return TMdiChild::eventFilter(watched, e);
}

bool TMapWindow::FormKeyDown(int key)
{
    if (edtFindTerrain->hasFocus()) return false;
    int h = horizontalPosition();
    int v = verticalPosition();
    switch (key) {
    // Each arrow moves 8 squares. QScrollBar::setValue clamps to the range, and Draw reads the
    // clamped positions back; e.g. Left at position 3 asks for -5 and draws from 1.
    case Qt::Key_Up: v -= 8; break;
    case Qt::Key_Down: v += 8; break;
    case Qt::Key_Left: h -= 8; break;
    case Qt::Key_Right: h += 8; break;
    default: return false;
    }
    setScrollPositions(h, v);
    Draw(horizontalPosition(), verticalPosition());
    return true;
}

// ---- Scroll bars and the preview ---------------------------------------------------

int TMapWindow::horizontalPosition() const
{
    return scrHorizontal->value();
}

int TMapWindow::verticalPosition() const
{
    return scrVertical->value();
}

void TMapWindow::setScrollPositions(int column, int row)
{
    // Signals are blocked so valueChanged does not call ScrollBarChange and draw a second time;
    // callers draw themselves.
    scrHorizontal->blockSignals(true);
    scrVertical->blockSignals(true);
    scrHorizontal->setValue(column);
    scrVertical->setValue(row);
    scrHorizontal->blockSignals(false);
    scrVertical->blockSignals(false);
}

void TMapWindow::resetScrollRanges(int columns, int rows, int visibleColumns, int visibleRows)
{
    scrHorizontal->blockSignals(true);
    scrVertical->blockSignals(true);
    // The largest start is columns minus visible, at least 1; e.g. 100 columns with 20 visible
    // gives 1 to 80. Positions reset to 1.
    scrHorizontal->setRange(1, qMax(1, columns - visibleColumns));
    scrVertical->setRange(1, qMax(1, rows - visibleRows));
    scrHorizontal->setValue(1);
    scrVertical->setValue(1);
    scrHorizontal->blockSignals(false);
    scrVertical->blockSignals(false);
}

void TMapWindow::ScrollBarChange()
{
    Draw(horizontalPosition(), verticalPosition());
}

void TMapWindow::showFrom(int column, int row)
{
    Draw(column, row);
    // Set after drawing, with signals blocked, so the bars follow without a second draw.
    setScrollPositions(column, row);
}

void TMapWindow::chkShowMapPreviewClick()
{
    scrMapPreview->setVisible(chkShowMapPreview->Checked());
    if (scrMapPreview->isVisible()) scrMapPreview->raise();
}

void TMapWindow::paintPreview(int column, int row, const QString& colourText)
{
    if (colourText.isEmpty()) return;
    // Each distinct colour text is parsed once per thread; text that is not a valid colour draws
    // black.
    static thread_local QHash<QString, QRgb> colours;
    auto it = colours.constFind(colourText);
    if (it == colours.constEnd()) {
        const QColor c = plat::colorFromText(colourText);
        it = colours.insert(colourText, c.isValid() ? c.rgb() : qRgb(0, 0, 0));
    }
    const QRgb rgb = *it;
    for (int dy = 0; dy < 2; ++dy) {
        // Each map square is 2 x 2 preview pixels; column and row must lie within the map size
        // given to beginLoading.
        auto* line = reinterpret_cast<QRgb*>(m_preview.scanLine(2 * row + dy));
        line[2 * column] = rgb;
        line[2 * column + 1] = rgb;
    }
}

// ---- Opening and closing ----------------------------------------------------------

TfrmProgressBar* TMapWindow::progressBar() const
{
    // A top-level map window has no frame to host the bar; otherwise the bar is looked up by name
    // among the top window's children.
    if (window() == this) return nullptr;
    return dynamic_cast<TfrmProgressBar*>(window()->findChild<QWidget*>(QStringLiteral("frmProgressBar")));
}

void TMapWindow::fail(const QString& error)
{
    if (TfrmProgressBar* bar = progressBar()) bar->Close();
    plat::ShowMessage(QStringLiteral("ERROR"), error);
    // Marks the window as not opened before closing it.
    m_open = false;
    Close();
}

bool TMapWindow::failOpening(const QString& kind, const QString& name, const QString& why)
{
    fail(QStringLiteral("The %1 \"%2\" could not be opened: %3").arg(kind, name, why));
    return false;
}

bool TMapWindow::mapFileUsable(const QString& kind, const QString& name, const QString& file, const QString& label)
{
    // The name is checked as a path component before the file is looked for.
    if (!plat::isSafeComponent(name)) {
        fail(QStringLiteral("The %1 \"%2\" cannot be opened: its name cannot be a folder name.").arg(kind, name));
        return false;
    }
    if (!plat::fileExists(file)) {
        fail(QStringLiteral("The %1 map file %2 was not found.").arg(kind, label));
        return false;
    }
    return true;
}

void TMapWindow::beginLoading(int columns, int rows)
{
    // The map size is added to the caption, e.g. " (120h x 80v)".
    setWindowTitle(windowTitle() + QStringLiteral(" (%1h x %2v)").arg(columns).arg(rows));
    m_preview = QImage(2 * columns, 2 * rows, QImage::Format_RGB32);
    m_preview.fill(Qt::black);
    m_loadTotal = columns * rows;
    m_loadBar = progressBar();
    if (m_loadBar) {
        m_loadBar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE MAP LOADS..."));
        m_loadBar->barProgress->setRange(0, m_loadTotal);
        m_loadBar->Show();
    }
}

void TMapWindow::cellLoaded()
{
    ++m_loadDone;
    if (m_loadBar && m_loadDone >= m_nextRepaint) {
        m_loadBar->barProgress->setValue(m_loadDone);
        m_loadBar->repaint();
        // The bar is repainted about 50 times per load: after each further fiftieth of the
        // squares, at least 1; e.g. 10000 squares repaint every 200.
        m_nextRepaint = m_loadDone + qMax(1, m_loadTotal / 50);
    }
}

void TMapWindow::closeProgress()
{
    if (TfrmProgressBar* bar = progressBar()) bar->Close();
}

void TMapWindow::showLoadedMap(const QList<QAction*>& hidden)
{
    imgMapPreview->setPicture(m_preview);
    m_view->show();
    scrMapPreview->hide();
    chkShowMapPreview->setChecked(false);
    // The given commands are hidden once a map is shown.
    for (QAction* a : hidden) a->setVisible(false);
}

void TMapWindow::enableSwitchMapWith(const QString& otherMap)
{
    if (!Frame) return;
    // Switching is enabled when any open child window's name starts with otherMap.
    for (plat::TMdiChild* c : Frame->childForms())
        if (c->objectName().startsWith(otherMap)) Frame->setCommandEnabled(QStringLiteral("spdSwitchMap"), true);
}

void TMapWindow::closeView(const QString& loadCommand)
{
    // An empty picture replaces the drawn map.
    m_view->setPicture(QImage());
    if (Frame) {
        Frame->setCommandEnabled(loadCommand, true);
        Frame->setCommandEnabled(QStringLiteral("spdSwitchMap"), false);
    }
    scrMapPreview->hide();
}

Group* TMapWindow::groupAt(int index)
{
    // Null when there is no game or the index is outside LoadedGroups; the pointer is into that
    // list.
    if (!Game || index < 0 || index >= Game->LoadedGroups.size()) return nullptr;
    return &Game->LoadedGroups[index];
}

// ---- Pointer, search and descriptions -----------------------------------------------

void TMapWindow::takeFocusFromControls()
{
    // Focus is taken only from a control inside this window, then given to the window so arrow
    // keys reach FormKeyDown.
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) f->clearFocus();
    setFocus();
}

void TMapWindow::showHintAfterMove(bool changed, bool buttonOrKey)
{
    // A hint shows only after a move that changed something with no button or key held; an empty
    // hint hides the tooltip.
    if (buttonOrKey || !changed) return;
    const QString hint = DoMapHint();
    if (hint.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(QCursor::pos(), hint, m_view);
}

QString TMapWindow::chooseTerrain(const QStringList& names)
{
    // An empty result shows a message and returns an empty name without opening the dialog.
    if (names.isEmpty()) {
        plat::ShowMessage(QStringLiteral("NOT FOUND"), QStringLiteral("No terrain has been found with the name provided."));
        return QString();
    }
    auto* dlg = maps::keptDialog<TfrmFindTerrain>(this);
    // The dialog's list is refilled on each search, and its SelectedName is returned.
    dlg->lstFindTerrain->clear();
    dlg->lstFindTerrain->addItems(names);
    dlg->ShowModal();
    return dlg->SelectedName;
}

void TMapWindow::showDescription(const QString& worldName, const QString& locationName, const QString& descriptionName)
{
    auto* dlg = maps::keptDialog<TfrmTerrainDescription>(this);
    dlg->AppFolder = AppFolder;
    dlg->WorldName = worldName;
    dlg->LocationName = locationName;
    dlg->DescriptionName = descriptionName;
    dlg->ShowModal();
}

void TMapWindow::openLocationImage(const QString& mapKind, const QString& worldName, const QString& locationName,
                                   const QString& terrainName)
{
    if (!Host) return;
    // At most one location image viewer is open in the frame.
    if (Frame && Frame->findChildForm(QStringLiteral("frmLocationImage"))) return;
    auto* viewer = new TfrmLocationImage();
    viewer->AppFolder = AppFolder;
    viewer->MapKind = mapKind;
    viewer->WorldName = worldName;
    viewer->LocationName = locationName;
    viewer->TerrainName = terrainName;
    viewer->setWindowTitle(QStringLiteral("LOCATION IMAGE - ") + terrainName);
    Host->addChildWindow(viewer);
    viewer->PreMDI();
}

TfrmEnterMapLink* TMapWindow::followMapLink(const QString& kind, const QString& mapLink, const QString& linkTarget,
                                            const QString& memberGroup, const QStringList& entries)
{
    auto* dlg = maps::keptDialog<TfrmEnterMapLink>(this);
    dlg->AppFolder = AppFolder;
    dlg->Game = Game;
    dlg->Host = Host;
    dlg->LinkKind = kind;
    dlg->MapLink = mapLink;
    dlg->LinkTarget = linkTarget;
    dlg->MemberGroup = memberGroup;
    dlg->lstEnterMapLink->clear();
    dlg->lstEnterMapLink->addItems(entries);
    // The QPointer tells whether this window was destroyed while the modal dialog ran. The dialog
    // is returned only when the window survived and the user did not cancel.
    QPointer<TMapWindow> self(this);
    dlg->ShowModal();
    return self && !dlg->Cancelled ? dlg : nullptr;
}

} // namespace maps
