#include "maps/Form_LocationMap.h"
#include "game/GroupNames.h"
#include "maps/Form_EnterMapLink.h"
#include "maps/Form_FindTerrain.h"
#include "maps/Form_LocationImage.h"
#include "maps/Form_PlaceGroupMember.h"
#include "maps/Form_TerrainDescription.h"
#include "maps/LocationMembers.h"
#include "maps/LocationPopulation.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

namespace {

const QString Err = QStringLiteral("ERROR");

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

constexpr int TopPanelHeight = 54;
constexpr int DesignImageWidth = 760;
constexpr int DesignImageHeight = 640;
constexpr int DesignClientWidth = 810;
constexpr int DesignClientHeight = 732;

} // namespace

TfrmLocationMap::TfrmLocationMap(QWidget* parent) : TMdiChild(QStringLiteral("frmLocationMap"), parent)
{
    setWindowTitle(QStringLiteral("LOCATION MAP"));
    setFocusPolicy(Qt::StrongFocus);

    pnlTop = named(new QWidget(this), "pnlTop");
    lblSearchTerrain = named(new QLabel(QStringLiteral("Search:"), pnlTop), "lblSearchTerrain");
    edtFindTerrain = named(new plat::TEdit(pnlTop), "edtFindTerrain");
    edtFindTerrain->setMaxLength(32);
    btnFindTerrain = named(new QPushButton(QStringLiteral("Find"), pnlTop), "btnFindTerrain");
    chkShowMapPreview = named(new plat::TCheckBox(QStringLiteral("Show map preview"), pnlTop), "chkShowMapPreview");
    chkShowTerrainDescription =
        named(new plat::TCheckBox(QStringLiteral("Show terrain description"), pnlTop), "chkShowTerrainDescription");
    chkShowTerrainDescription->setChecked(true);
    chkRandomizeTerrainDescription = named(
        new plat::TCheckBox(QStringLiteral("Randomize terrain description"), pnlTop), "chkRandomizeTerrainDescription");
    chkRandomizeTerrainDescription->setChecked(true);
    chkShowMemberSize =
        named(new plat::TCheckBox(QStringLiteral("Show character/creature size"), pnlTop), "chkShowMemberSize");
    chkShowMemberSize->setChecked(true);

    imgLocation = named(new maps::TPictureBox(this), "imgLocation");
    scrHorizontal = named(new QScrollBar(Qt::Horizontal, this), "scrHorizontal");
    scrVertical = named(new QScrollBar(Qt::Vertical, this), "scrVertical");
    for (QScrollBar* s : {scrHorizontal, scrVertical}) {
        s->setRange(1, 1);
        s->setValue(1);
        s->setPageStep(8);
    }
    pnlCorner = named(new QWidget(this), "pnlCorner");
    barStatus = named(new maps::TStatusPanels(2, this), "barStatus");
    scrMapPreview = named(new QScrollArea(this), "scrMapPreview");
    imgMapPreview = named(new maps::TPictureBox(), "imgMapPreview");
    imgMapPreview->AutoSize = true;
    scrMapPreview->setWidget(imgMapPreview);
    scrMapPreview->setBackgroundRole(QPalette::Dark);
    scrMapPreview->hide();
    cmbLocationMapTileset = named(new plat::TComboBox(false, this), "cmbLocationMapTileset");
    cmbLocationMapTileset->hide();

    popMapMenu = named(new QMenu(this), "popMapMenu");
    auto item = [&](const QString& caption, const QString& name) {
        QAction* a = popMapMenu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    auto separator = [&](const char* name) {
        QAction* a = popMapMenu->addSeparator();
        a->setObjectName(QLatin1String(name));
        return a;
    };
    cmdPlaceGroupMember = item(QStringLiteral("Place group member..."), QStringLiteral("cmdPlaceGroupMember"));
    cmdRemoveGroupMember = item(QStringLiteral("Remove group member"), QStringLiteral("cmdRemoveGroupMember"));
    cmdEnterMapLink = item(QStringLiteral("Enter map link..."), QStringLiteral("cmdEnterMapLink"));
    cmdEnterLocationImage = item(QStringLiteral("Enter location image..."), QStringLiteral("cmdEnterLocationImage"));
    N1 = separator("N1");
    cmdInsertObject = item(QStringLiteral("Insert object..."), QStringLiteral("cmdInsertObject"));
    cmdRefreshObjects = item(QStringLiteral("Refresh objects"), QStringLiteral("cmdRefreshObjects"));
    cmdSwitchObjects = item(QStringLiteral("Switch objects"), QStringLiteral("cmdSwitchObjects"));
    N2 = separator("N2");
    const QStringList verbs{QStringLiteral("Move object %1 up"),     QStringLiteral("Move object %1 down"),
                            QStringLiteral("Move object %1 left"),   QStringLiteral("Move object %1 right"),
                            QStringLiteral("Rotate object %1 left"), QStringLiteral("Rotate object %1 right"),
                            QStringLiteral("Send object %1 back"),   QStringLiteral("Bring object %1 forward"),
                            QStringLiteral("Delete object %1")};
    const QStringList names{QStringLiteral("cmdMoveObject%1Up"),     QStringLiteral("cmdMoveObject%1Down"),
                            QStringLiteral("cmdMoveObject%1Left"),   QStringLiteral("cmdMoveObject%1Right"),
                            QStringLiteral("cmdRotateObject%1Left"), QStringLiteral("cmdRotateObject%1Right"),
                            QStringLiteral("cmdSendObject%1Back"),   QStringLiteral("cmdBringObject%1Forward"),
                            QStringLiteral("cmdDeleteObject%1")};
    for (int i = 0; i < verbs.size(); ++i) Object1Commands << item(verbs[i].arg(1), names[i].arg(1));
    N3 = separator("N3");
    for (int i = 0; i < verbs.size(); ++i) Object2Commands << item(verbs[i].arg(2), names[i].arg(2));
    // The object commands come with the objects of a location.
    for (QAction* a : QList<QAction*>{cmdInsertObject, cmdRefreshObjects, cmdSwitchObjects} + Object1Commands
                          + Object2Commands)
        a->setVisible(false);

    applyPreset();

    plat::onClick(btnFindTerrain, [this] { btnFindTerrainClick(); });
    chkShowMapPreview->OnClick = [this] { chkShowMapPreviewClick(); };
    chkShowMemberSize->OnClick = [this] { chkShowMemberSizeClick(); };
    QObject::connect(scrHorizontal, &QScrollBar::valueChanged, this, [this] { plat::guarded([&] { ScrollBarChange(); }); });
    QObject::connect(scrVertical, &QScrollBar::valueChanged, this, [this] { plat::guarded([&] { ScrollBarChange(); }); });
    imgLocation->OnMouseEnter = [this] { imgLocationMouseEnter(); };
    imgLocation->OnMouseMove = [this](QMouseEvent* e) {
        const bool pressed = e->buttons() != Qt::NoButton
                             || (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        imgLocationMouseMove(e->position().toPoint().x(), e->position().toPoint().y(), pressed);
    };
    imgLocation->OnContextMenu = [this](QPoint at) {
        popMapMenuPopup(at);
        bool any = false;
        for (QAction* a : popMapMenu->actions()) any = any || (a->isVisible() && !a->isSeparator());
        if (any) popMapMenu->popup(imgLocation->mapToGlobal(at));
    };
    auto bindAction = [this](QAction* a, void (TfrmLocationMap::*handler)()) {
        QObject::connect(a, &QAction::triggered, this, [this, handler] { plat::guarded([&] { (this->*handler)(); }); });
    };
    bindAction(cmdPlaceGroupMember, &TfrmLocationMap::cmdPlaceGroupMemberClick);
    bindAction(cmdRemoveGroupMember, &TfrmLocationMap::cmdRemoveGroupMemberClick);
    bindAction(cmdEnterMapLink, &TfrmLocationMap::cmdEnterMapLinkClick);
    bindAction(cmdEnterLocationImage, &TfrmLocationMap::cmdEnterLocationImageClick);
    bindObjectCommands();
    imgMapPreview->OnMouseDown = [this](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton && e->buttons() == Qt::LeftButton
            && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            imgMapPreviewMouseDown(e->position().toPoint().x(), e->position().toPoint().y());
    };
    watchKeys(this);
}

TfrmLocationMap::~TfrmLocationMap() = default;

// ---- Layout ---------------------------------------------------------------------

void TfrmLocationMap::applyPreset()
{
    const int imageW = Preset.image.width();
    const int imageH = Preset.image.height();
    const int width = DesignClientWidth + Preset.windowWidthChange;
    const int height = DesignClientHeight + Preset.windowHeightChange;
    const int top = TopPanelHeight;
    pnlTop->setGeometry(0, 0, width, top);
    lblSearchTerrain->setGeometry(8, 6, 60, 16);
    edtFindTerrain->setGeometry(8, 24, 170, 23);
    btnFindTerrain->setGeometry(184, 23, 60, 25);
    // The check boxes keep to the right end of the top panel.
    const int right = qMax(260, imageW - 450);
    chkShowMapPreview->setGeometry(right, 6, 210, 20);
    chkShowTerrainDescription->setGeometry(right, 28, 210, 20);
    chkShowMemberSize->setGeometry(right + 215, 6, 235, 20);
    chkRandomizeTerrainDescription->setGeometry(right + 215, 28, 235, 20);
    imgLocation->setGeometry(0, top, imageW, imageH);
    const int bar = 17;
    scrVertical->setGeometry(imageW + 1, top, bar, imageH);
    scrHorizontal->setGeometry(0, top + imageH + 1, imageW, bar);
    pnlCorner->setGeometry(imageW + 1, top + imageH + 1, bar, bar);
    barStatus->setGeometry(0, height - 20, width, 20);
    barStatus->setWidths({90, 50});
    scrMapPreview->setGeometry(imageW - 400, top + imageH - 240, 400, 240);
    setFixedClientSize(qMax(width, imageW + bar + 2), height);
}

void TfrmLocationMap::watchKeys(QWidget* w)
{
    w->installEventFilter(this);
    for (QObject* c : w->children())
        if (auto* cw = qobject_cast<QWidget*>(c)) watchKeys(cw);
}

bool TfrmLocationMap::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && watched != edtFindTerrain) {
        auto* k = static_cast<QKeyEvent*>(e);
        bool used = false;
        plat::guarded([&] { used = FormKeyDown(k->key()); });
        if (used) return true;
    }
    return TMdiChild::eventFilter(watched, e);
}

TfrmProgressBar* TfrmLocationMap::progressBar() const
{
    if (window() == this) return nullptr;
    return dynamic_cast<TfrmProgressBar*>(window()->findChild<QWidget*>(QStringLiteral("frmProgressBar")));
}

// ---- Opening ------------------------------------------------------------------------

void TfrmLocationMap::fail(const QString& error)
{
    if (TfrmProgressBar* bar = progressBar()) bar->Close();
    plat::ShowMessage(Err, error);
    m_open = false;
    Close();
}

bool TfrmLocationMap::PreMDI()
{
    // 1. Layout preset from the screen size.
    Preset = locgeo::locationMapPreset(plat::prompts().screenSize());
    applyPreset();
    m_tiles.setAppFolder(AppFolder);
    // 2. Tileset folders.
    cmbLocationMapTileset->clearAll();
    cmbLocationMapTileset->addItems(locationmapfile::tilesetNames(AppFolder));
    // 3. Location loading stays off while the map is open.
    if (Frame) Frame->setCommandEnabled(QStringLiteral("cmdLoadLocation"), false);
    // 4. The back buffer.
    LocationBackBuffer = QImage(Preset.buffer, QImage::Format_RGB32);
    LocationBackBuffer.fill(Qt::black);
    // 5. The tilesets.
    LoadTerrainData();
    // 6. The size limits of the dimensions table.
    const QString dimensions = plat::path(AppFolder, QStringLiteral("Data"), RuleSystem, QStringLiteral("Tables and Rules"),
                                          QStringLiteral("Main"), QStringLiteral("Character and Creature Dimensions.tab"));
    if (plat::isSafeComponent(RuleSystem) && plat::fileExists(dimensions)) {
        QStringList lines = plat::readLines(dimensions);
        while (lines.size() < 9) lines << QString();
        SizeLimits = lines.mid(0, 9);
    }

    // 7. The map file.
    if (!plat::isSafeComponent(LocationName)) {
        fail(QStringLiteral("The location \"%1\" cannot be opened: its name cannot be a folder name.").arg(LocationName));
        return false;
    }
    const QString mapFile = locationmapfile::mapPath(AppFolder, LocationName);
    const QString label = locationmapfile::mapLabel(LocationName);
    if (!plat::fileExists(mapFile)) {
        fail(QStringLiteral("The location map file %1 was not found.").arg(label));
        return false;
    }
    TfrmProgressBar* bar = progressBar();
    int total = 0;
    int done = 0;
    int nextRepaint = 0;
    bool started = false;
    auto startProgress = [&] {
        // 8. The caption gets the map's size.
        setWindowTitle(windowTitle()
                       + QStringLiteral(" (%1h x %2v)").arg(LocationSquares.Columns).arg(LocationSquares.Rows));
        // 9. The preview, black.
        m_preview = QImage(2 * LocationSquares.Columns, 2 * LocationSquares.Rows, QImage::Format_RGB32);
        m_preview.fill(Qt::black);
        // 10. The progress window.
        total = LocationSquares.Columns * LocationSquares.Rows;
        if (bar) {
            bar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE MAP LOADS..."));
            bar->barProgress->setRange(0, total);
            bar->Show();
        }
        started = true;
    };
    // The population of a location is created once per game, and only when
    // its entries' record files are read after the whole map.
    const bool populate = PopulateOnOpen && Game && !Game->PopulatedLocations.contains(LocationName);
    QVector<QPoint> populated;
    auto tokenExists = [&](const QString& token) {
        const QString path = population::tokenPath(AppFolder, token);
        return !path.isEmpty() && plat::fileExists(path);
    };
    QHash<QString, QString> fixed;  // population line -> its fixed form
    // 11. The cells, row by row.
    const auto result = locationmapfile::read(mapFile, label, LocationSquares, [&](int c, int r) {
        if (!started) startProgress();
        Square& s = LocationSquares.at(c, r);
        if (!s.Population.isEmpty()) {
            auto it = fixed.constFind(s.Population);
            if (it == fixed.constEnd()) it = fixed.insert(s.Population, population::fixToken(s.Population, tokenExists));
            s.Population = *it;
            if (populate) populated << QPoint(c, r);
        }
        DoMapPreview(c, r);
        ++done;
        if (bar && done >= nextRepaint) {
            bar->barProgress->setValue(done);
            bar->repaint();
            nextRepaint = done + qMax(1, total / 50);
        }
    });
    if (!result.ok) {
        fail(QStringLiteral("The location \"%1\" could not be opened: %2").arg(LocationName, result.error));
        return false;
    }
    if (!started) startProgress();
    m_open = true;
    setProperty("LocationName", LocationName);

    // The population entries, in file order.
    QStringList messages;
    if (populate) {
        Game->PopulatedLocations << LocationName;
        for (const QPoint& at : populated) {
            const auto out = population::populateSquare(*Game, LocationName, LocationSquares, at.x(), at.y());
            messages << out.messages;
            if (out.groupCreated && Host) Host->addGroupListItem(out.groupName);
        }
    }
    // 13. The loaded members standing on this location.
    if (Game) locmembers::markLoadedMembers(*Game, LocationSquares, LocationName, messages);
    if (TfrmProgressBar* b = progressBar()) b->Close();
    for (const QString& m : messages) plat::ShowMessage(Err, m);
    // 14.
    ActivateMembers();
    // 15. Scroll ranges; a map smaller than the view keeps the range 1 to 1.
    scrHorizontal->blockSignals(true);
    scrVertical->blockSignals(true);
    scrHorizontal->setRange(1, qMax(1, LocationSquares.Columns - Preset.visibleColumns));
    scrVertical->setRange(1, qMax(1, LocationSquares.Rows - Preset.visibleRows));
    scrHorizontal->setValue(1);
    scrVertical->setValue(1);
    scrHorizontal->blockSignals(false);
    scrVertical->blockSignals(false);
    // 16.
    CursorViewSquare = {};
    LastViewSquare = {};
    // 17.
    Draw(1, 1);
    // 19.
    imgMapPreview->setPicture(m_preview);
    imgLocation->show();
    scrMapPreview->hide();
    chkShowMapPreview->setChecked(false);
    for (QAction* a : {cmdPlaceGroupMember, cmdRemoveGroupMember, cmdEnterMapLink, cmdEnterLocationImage})
        a->setVisible(false);
    // 20. Both maps open: the switch-map button.
    if (Frame) {
        for (plat::TMdiChild* c : Frame->childForms())
            if (c->objectName().startsWith(QStringLiteral("frmWorldMap")))
                Frame->setCommandEnabled(QStringLiteral("spdSwitchMap"), true);
    }
    // 21.
    setFocus();
    return true;
}

void TfrmLocationMap::LoadTerrainData()
{
    Tilesets.load(AppFolder, cmbLocationMapTileset->Items());
}

// ---- Drawing ---------------------------------------------------------------------------

int TfrmLocationMap::horizontalPosition() const
{
    return scrHorizontal->value();
}

int TfrmLocationMap::verticalPosition() const
{
    return scrVertical->value();
}

void TfrmLocationMap::setScrollPositions(int column, int row)
{
    scrHorizontal->blockSignals(true);
    scrVertical->blockSignals(true);
    scrHorizontal->setValue(column);
    scrVertical->setValue(row);
    scrHorizontal->blockSignals(false);
    scrVertical->blockSignals(false);
}

Group* TfrmLocationMap::groupAt(int index)
{
    if (!Game || index < 0 || index >= Game->LoadedGroups.size()) return nullptr;
    return &Game->LoadedGroups[index];
}

void TfrmLocationMap::Draw(int firstColumn, int firstRow)
{
    if (!m_open) return;
    const int columns = LocationSquares.Columns;
    const int rows = LocationSquares.Rows;
    const int a = locgeo::firstShown(firstColumn, columns, Preset.visibleColumns);
    const int b = locgeo::firstShown(firstRow, rows, Preset.visibleRows);
    constexpr int S = locgeo::SquareSize;

    imgLocation->setPicture(QImage());  // the buffer is written in place
    LocationBackBuffer.fill(Qt::black);
    QPainter p(&LocationBackBuffer);
    m_tiles.beginDraw();
    struct Circle {
        QPoint centre;
        int radius;
    };
    QVector<Circle> circles;
    const bool sizes = chkShowMemberSize->Checked();
    for (int row = b, y = 0; row <= qMin(rows, b + Preset.visibleRows); ++row, y += S) {
        for (int column = a, x = 0; column <= qMin(columns, a + Preset.visibleColumns); ++column, x += S) {
            const Square& s = LocationSquares.at(column - 1, row - 1);
            const QPoint at(x, y);
            const QChar after1 = s.Object1Placement.isEmpty() ? QChar() : s.Object1Placement.at(0);
            const QChar after2 = s.Object2Placement.isEmpty() ? QChar() : s.Object2Placement.at(0);
            for (int layer = 1; layer <= 4; ++layer) {
                const QString& tile = s.tile(layer);
                if (!tile.isEmpty())
                    if (const QImage* img = m_tiles.tile(layer, tile, s.orientation(layer))) p.drawImage(at, *img);
                const QChar digit(char16_t(u'0' + layer));
                if (after1 == digit)
                    if (const QImage* img = m_tiles.piece(s.Object1Piece)) p.drawImage(at, *img);
                if (after2 == digit)
                    if (const QImage* img = m_tiles.piece(s.Object2Piece)) p.drawImage(at, *img);
            }
            if (s.Member.isEmpty() || !Game) continue;
            const GroupMember* m = locmembers::findMarked(*Game, s.Member);
            if (!m) continue;
            if (const QImage* img = m_tiles.token(m->Token)) p.drawImage(at, *img);
            if (sizes && !m->Size.isEmpty()) {
                const int radius = locgeo::sizeCircleRadius(m->Size, SizeLimits, LocationSquares.SquareDistance);
                if (radius > 0) circles.append({QPoint(x + S / 2, y + S / 2), radius});
            }
        }
    }
    // Size circles over all squares.
    if (!circles.isEmpty()) {
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        for (const Circle& c : circles) p.drawEllipse(c.centre, c.radius, c.radius);
    }
    p.end();
    imgLocation->setPicture(LocationBackBuffer);
}

void TfrmLocationMap::DoMapPreview(int column, int row)
{
    if (!LocationSquares.contains(column, row) || m_preview.isNull()) return;
    const QString text = Tilesets.previewColorText(LocationSquares.at(column, row));
    if (text.isEmpty()) return;
    static thread_local QHash<QString, QRgb> colours;
    auto it = colours.constFind(text);
    if (it == colours.constEnd()) {
        const QColor c = plat::colorFromText(text);
        it = colours.insert(text, c.isValid() ? c.rgb() : qRgb(0, 0, 0));
    }
    const QRgb rgb = *it;
    for (int dy = 0; dy < 2; ++dy) {
        auto* line = reinterpret_cast<QRgb*>(m_preview.scanLine(2 * row + dy));
        line[2 * column] = rgb;
        line[2 * column + 1] = rgb;
    }
}

void TfrmLocationMap::MouseToTile(int x, int y)
{
    CursorViewSquare = x < 0 || y < 0 ? locgeo::ViewSquare{0, 0} : locgeo::mouseToTile(x, y);
}

void TfrmLocationMap::TileToArray(int viewColumn, int viewRow)
{
    CursorSquare = locgeo::tileToArray({viewColumn, viewRow}, horizontalPosition(), verticalPosition());
}

Square* TfrmLocationMap::cursorSquare()
{
    const int c = CursorSquare.column - 1;
    const int r = CursorSquare.row - 1;
    return m_open && LocationSquares.contains(c, r) ? &LocationSquares.at(c, r) : nullptr;
}

// ---- Keys, scroll bars, check boxes ----------------------------------------------------

bool TfrmLocationMap::FormKeyDown(int key)
{
    if (edtFindTerrain->hasFocus()) return false;
    int h = horizontalPosition();
    int v = verticalPosition();
    switch (key) {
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

void TfrmLocationMap::ScrollBarChange()
{
    Draw(horizontalPosition(), verticalPosition());
}

void TfrmLocationMap::chkShowMapPreviewClick()
{
    scrMapPreview->setVisible(chkShowMapPreview->Checked());
    if (scrMapPreview->isVisible()) scrMapPreview->raise();
}

void TfrmLocationMap::chkShowMemberSizeClick()
{
    Draw(horizontalPosition(), verticalPosition());
}

void TfrmLocationMap::imgMapPreviewMouseDown(int x, int y)
{
    const int column = qMax(1, x / 2 - Preset.jumpColumnOffset - 6);
    const int row = qMax(1, y / 2 - Preset.jumpRowOffset - 4);
    Draw(column, row);
    setScrollPositions(column, row);
}

void TfrmLocationMap::btnFindTerrainClick()
{
    const QString wanted = edtFindTerrain->Text().toUpper();
    QStringList names;
    for (int r = 0; r < LocationSquares.Rows; ++r)
        for (int c = 0; c < LocationSquares.Columns; ++c) {
            const QString& t = LocationSquares.at(c, r).TerrainName;
            if (t == wanted || t.toUpper().contains(wanted)) names << t;
        }
    if (names.isEmpty()) {
        plat::ShowMessage(QStringLiteral("NOT FOUND"), QStringLiteral("No terrain has been found with the name provided."));
        return;
    }
    // Each name once: a town has hundreds of squares of one street.
    names.removeDuplicates();
    TfrmFindTerrain* dlg = TfrmFindTerrain::instance(this);
    dlg->lstFindTerrain->clear();
    dlg->lstFindTerrain->addItems(names);
    dlg->ShowModal();
    if (dlg->SelectedName.isEmpty()) return;
    for (int r = 0; r < LocationSquares.Rows; ++r)
        for (int c = 0; c < LocationSquares.Columns; ++c) {
            if (LocationSquares.at(c, r).TerrainName != dlg->SelectedName) continue;
            const int column = qMax(1, c - Preset.jumpColumnOffset);
            const int row = qMax(1, r - Preset.jumpRowOffset);
            Draw(column, row);
            setScrollPositions(column, row);
            return;
        }
}

// ---- Pointer ------------------------------------------------------------------------------

void TfrmLocationMap::imgLocationMouseEnter()
{
    // The arrow keys scroll again once the pointer is over the map.
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) f->clearFocus();
    setFocus();
}

void TfrmLocationMap::imgLocationMouseMove(int x, int y, bool buttonOrShift)
{
    MouseToTile(x, y);
    TileToArray(CursorViewSquare.column, CursorViewSquare.row);
    const bool changed = !(CursorViewSquare == LastViewSquare);
    const bool valid = locgeo::validViewSquare(CursorViewSquare, Preset.visibleColumns, Preset.visibleRows);
    if (!valid) barStatus->setText(0, QString());
    else if (changed)
        barStatus->setText(0, QStringLiteral("X:%1 Y:%2").arg(CursorSquare.column).arg(CursorSquare.row));
    if (!buttonOrShift && changed) {
        const QString hint = DoMapHint();
        if (hint.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(QCursor::pos(), hint, imgLocation);
    }
    LastViewSquare = CursorViewSquare;
}

QString TfrmLocationMap::DoMapHint()
{
    const Square* s = nullptr;
    if (locgeo::validViewSquare(CursorViewSquare, Preset.visibleColumns, Preset.visibleRows)) {
        TileToArray(CursorViewSquare.column, CursorViewSquare.row);
        s = cursorSquare();
    }
    if (!s) {
        imgLocation->setToolTip(QString());
        return QString();
    }
    const QChar cr = QLatin1Char('\n');
    QString hint = s->TerrainName;
    auto object = [&](int n, const QString& placed) {
        if (placed.isEmpty()) return;
        const qsizetype slash = placed.indexOf(QLatin1Char('\\'));
        const QString cls = slash < 0 ? placed.mid(2) : placed.mid(2, slash - 2);
        const QString rest = slash < 0 ? QString() : placed.mid(slash + 1);
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        hint += QString(cr) + cr + QStringLiteral("OBJECT %1").arg(n) + cr + QStringLiteral("After layer: ") + placed.left(1)
                + cr + QStringLiteral("Object class: ") + cls + cr + QStringLiteral("Object name: ")
                + (colon < 0 ? rest : rest.left(colon));
    };
    object(1, s->Object1Placement);
    object(2, s->Object2Placement);
    if (!s->MapLink.isEmpty()) {
        hint += cr + QStringLiteral("Linked to: ") + s->MapLink.mid(1) + QStringLiteral(" - ") + s->LinkTarget;
    } else if (plat::isSafeComponent(s->TerrainName) && plat::isSafeComponent(LocationName)) {
        for (int n = 1; n < 1000; ++n) {
            const QString file = locgeo::numberedName(s->TerrainName, n) + QStringLiteral(".jpg");
            if (!plat::fileExists(plat::path(AppFolder, QStringLiteral("Locations"), LocationName,
                                             QStringLiteral("Locations"), file)))
                break;
            hint += n == 1 ? QString(cr) + QStringLiteral("Linked to: ") + file : QStringLiteral(", ") + file;
        }
    }
    if (!s->Member.isEmpty()) {
        const auto [group, member] = locmembers::splitMark(s->Member);
        hint += QString(cr) + cr + QStringLiteral("MEMBER:") + cr + group + QStringLiteral(" - ") + member;
        if (Game)
            for (const Group& g : Game->LoadedGroups)
                if (g.Name == group)
                    for (const GroupMember& m : g.Members)
                        if (m.Name == member)
                            hint += cr + QStringLiteral("Distance this round: ") + plat::FloatToStr(m.DistanceThisRound);
    }
    imgLocation->setToolTip(hint);
    return hint;
}

void TfrmLocationMap::popMapMenuPopup(QPoint at)
{
    MouseToTile(at.x(), at.y());
    const QList<QAction*> objectItems =
        QList<QAction*>{cmdInsertObject, cmdRefreshObjects, cmdSwitchObjects} + Object1Commands + Object2Commands;
    const QList<QAction*> memberItems{cmdPlaceGroupMember, N1, cmdRemoveGroupMember, cmdEnterMapLink,
                                      cmdEnterLocationImage};
    const Square* s = nullptr;
    if (locgeo::validViewSquare(CursorViewSquare, Preset.visibleColumns, Preset.visibleRows)) {
        TileToArray(CursorViewSquare.column, CursorViewSquare.row);
        s = cursorSquare();
    }
    if (!s) {
        // Off the map: no command acts on a square.
        for (QAction* a : objectItems + memberItems) a->setVisible(false);
        return;
    }
    bool anyMember = false;
    if (Game)
        for (const Group& g : Game->LoadedGroups) anyMember = anyMember || !g.Members.isEmpty();
    const bool here = !s->Member.isEmpty();
    cmdPlaceGroupMember->setVisible(!here && anyMember);
    N1->setVisible(!here && anyMember);
    cmdRemoveGroupMember->setVisible(here);
    showObjectCommands(*s);
    cmdEnterMapLink->setVisible(here && !s->MapLink.isEmpty() && !s->LinkTarget.isEmpty());
    cmdEnterLocationImage->setVisible(
        plat::isSafeComponent(s->TerrainName) && plat::isSafeComponent(LocationName)
        && plat::fileExists(plat::path(AppFolder, QStringLiteral("Locations"), LocationName, QStringLiteral("Locations"),
                                       s->TerrainName + QStringLiteral("_01.jpg"))));
}

// ---- Members on the map ------------------------------------------------------------------

void TfrmLocationMap::setMemberButtons(const QString& groupName, int memberIndex, bool withCentre, bool enabled)
{
    if (!GroupWindows) return;
    maps::GroupWindowView* w = GroupWindows->findByCaption(maps::groupCaption(groupName));
    if (!w) return;
    const QString n = QString::number(memberIndex);
    QStringList names{QStringLiteral("spdMemberMoveUp") + n, QStringLiteral("spdMemberMoveRight") + n,
                      QStringLiteral("spdMemberMoveDown") + n, QStringLiteral("spdMemberMoveLeft") + n};
    if (withCentre) names << QStringLiteral("spdMemberCenter") + n;
    w->setControlsEnabled(names, enabled);
}

void TfrmLocationMap::ActivateMembers()
{
    if (!GroupWindows || !Game) return;
    for (maps::GroupWindowView* w : GroupWindows->openGroupWindows()) {
        const Group* g = groupAt(w->GroupIndex());
        if (!g) continue;
        for (int i = 0; i < g->Members.size(); ++i) {
            if (g->Members.at(i).LocationName != LocationName) continue;
            const QString n = QString::number(i);
            w->setControlsEnabled({QStringLiteral("spdMemberMoveUp") + n, QStringLiteral("spdMemberMoveRight") + n,
                                   QStringLiteral("spdMemberMoveDown") + n, QStringLiteral("spdMemberMoveLeft") + n,
                                   QStringLiteral("spdMemberCenter") + n},
                                  true);
        }
    }
}

void TfrmLocationMap::cmdPlaceGroupMemberClick()
{
    Square* here = cursorSquare();
    if (!here || !Game) return;
    TfrmPlaceGroupMember* dlg = TfrmPlaceGroupMember::instance(this);
    dlg->AppFolder = AppFolder;
    dlg->LoadedGroups = &Game->LoadedGroups;
    dlg->ShowModal();
    if (dlg->SelectedGroup.isEmpty() || dlg->SelectedMember.isEmpty()) return;
    if (!locmembers::placeMember(*Game, LocationSquares, LocationName, dlg->SelectedGroup, dlg->SelectedMember,
                                 dlg->SelectedToken, CursorSquare.column - 1, CursorSquare.row - 1)) {
        plat::ShowMessage(Err, QStringLiteral("\"%1\" of the group \"%2\" is no longer loaded or the square is taken. "
                                              "Nobody has been placed.")
                                   .arg(dlg->SelectedMember, dlg->SelectedGroup));
        return;
    }
    for (const Group& g : Game->LoadedGroups) {
        if (g.Name != dlg->SelectedGroup) continue;
        for (int i = 0; i < g.Members.size(); ++i)
            if (g.Members.at(i).Name == dlg->SelectedMember) {
                setMemberButtons(g.Name, i, true, true);
                break;
            }
        break;
    }
    Draw(horizontalPosition(), verticalPosition());
}

void TfrmLocationMap::cmdRemoveGroupMemberClick()
{
    if (!cursorSquare() || !Game) return;
    locmembers::takeOff(*Game, LocationSquares, CursorSquare.column - 1, CursorSquare.row - 1);
    Draw(horizontalPosition(), verticalPosition());
}

bool TfrmLocationMap::DoMapMovement(int groupIndex, int memberIndex, int oldColumn, int oldRow)
{
    if (!m_open || !Game) return false;
    QString refusal;
    if (!locmembers::moveMark(*Game, LocationSquares, groupIndex, memberIndex, oldColumn, oldRow, refusal)) {
        if (!refusal.isEmpty()) plat::ShowMessage(Err, refusal);
        return false;
    }
    Draw(horizontalPosition(), verticalPosition());
    return true;
}

void TfrmLocationMap::MoveMember(const QString& oldGroupName, const QString& newGroupName, int column, int row)
{
    if (!LocationSquares.contains(column, row)) return;
    Square& s = LocationSquares.at(column, row);
    s.Member = locmembers::replaceEntry(s.Member, oldGroupName + QLatin1Char('?'), newGroupName + QLatin1Char('?'));
    Draw(horizontalPosition(), verticalPosition());
}

void TfrmLocationMap::RemoveMember(int column, int row)
{
    if (!LocationSquares.contains(column, row)) return;
    LocationSquares.at(column, row).Member.clear();
    Draw(horizontalPosition(), verticalPosition());
}

void TfrmLocationMap::RenameGroup(const QString& oldText, const QString& newText, int column, int row)
{
    if (!LocationSquares.contains(column, row)) return;
    Square& s = LocationSquares.at(column, row);
    s.Member = locmembers::replaceEntry(s.Member, oldText, newText);
}

void TfrmLocationMap::ShowTerrainDescription(int groupIndex, int memberIndex)
{
    const Group* g = groupAt(groupIndex);
    if (!g || memberIndex < 0 || memberIndex >= g->Members.size()) return;
    const QString terrain = g->Members.at(memberIndex).TerrainName;
    if (!plat::isSafeComponent(LocationName)) return;
    const QString folder =
        plat::path(AppFolder, QStringLiteral("Locations"), LocationName, QStringLiteral("Terrain Descriptions"));
    int n = 1;
    if (chkRandomizeTerrainDescription->Checked()) {
        const int count = int(plat::listFiles(folder, QStringLiteral("*.des")).size());
        n = count > 0 ? plat::Random(count) + 1 : 1;
    }
    const QString name = locgeo::numberedName(terrain, n);
    if (!plat::isSafeComponent(name + QStringLiteral(".des"))
        || !plat::fileExists(plat::path(folder, name + QStringLiteral(".des"))))
        return;
    TfrmTerrainDescription* dlg = TfrmTerrainDescription::instance(this);
    dlg->AppFolder = AppFolder;
    dlg->WorldName.clear();
    dlg->LocationName = LocationName;
    dlg->DescriptionName = name;
    dlg->ShowModal();
}

void TfrmLocationMap::cmdEnterLocationImageClick()
{
    const Square* s = cursorSquare();
    if (!s || !Host) return;
    if (Frame && Frame->findChildForm(QStringLiteral("frmLocationImage"))) return;
    auto* viewer = new TfrmLocationImage();
    viewer->AppFolder = AppFolder;
    viewer->MapKind = QStringLiteral("LOCATION");
    viewer->LocationName = LocationName;
    viewer->TerrainName = s->TerrainName;
    viewer->setWindowTitle(QStringLiteral("LOCATION IMAGE - ") + s->TerrainName);
    Host->addChildWindow(viewer);
    viewer->PreMDI();
}

void TfrmLocationMap::cmdEnterMapLinkClick()
{
    const Square* s = cursorSquare();
    if (!s || !Game || s->Member.isEmpty()) return;
    const auto [group, member] = locmembers::splitMark(s->Member);
    TfrmEnterMapLink* dlg = TfrmEnterMapLink::instance(this);
    dlg->AppFolder = AppFolder;
    dlg->Game = Game;
    dlg->Host = Host;
    dlg->LinkKind = QStringLiteral("MEMBER");
    dlg->MapLink = s->MapLink;
    dlg->LinkTarget = s->LinkTarget;
    dlg->MemberGroup = group;
    dlg->lstEnterMapLink->clear();
    dlg->lstEnterMapLink->addItems({member});
    // This window may be closed while the dialog follows the link.
    QPointer<TfrmLocationMap> self(this);
    dlg->ShowModal();
    if (!self || dlg->Cancelled) return;
    const Group* g = groupAt(dlg->SelectedGroupIndex);
    if (!g || dlg->SelectedMemberIndex < 0 || dlg->SelectedMemberIndex >= g->Members.size()) return;
    const GroupMember& m = g->Members.at(dlg->SelectedMemberIndex);
    if (m.LocationName != LocationName) return;
    if (LocationSquares.contains(dlg->OldX, dlg->OldY)) {
        Square& old = LocationSquares.at(dlg->OldX, dlg->OldY);
        if (old.Member == locmembers::mark(g->Name, m.Name)) old.Member.clear();
    }
    if (LocationSquares.contains(m.X, m.Y)) LocationSquares.at(m.X, m.Y).Member = locmembers::mark(g->Name, m.Name);
    Draw(horizontalPosition(), verticalPosition());
}

// ---- Closing ---------------------------------------------------------------------------------

void TfrmLocationMap::FormClose()
{
    LocationBackBuffer = QImage();
    imgLocation->setPicture(QImage());
    if (Frame) {
        Frame->setCommandEnabled(QStringLiteral("cmdLoadLocation"), true);
        Frame->setCommandEnabled(QStringLiteral("spdSwitchMap"), false);
    }
    scrMapPreview->hide();
    if (GroupWindows && Game) {
        for (maps::GroupWindowView* w : GroupWindows->openGroupWindows()) {
            const Group* g = groupAt(w->GroupIndex());
            if (!g) continue;
            QStringList names;
            for (int i = 0; i < g->Members.size(); ++i) {
                const QString n = QString::number(i);
                names << QStringLiteral("spdMemberMoveUp") + n << QStringLiteral("spdMemberMoveRight") + n
                      << QStringLiteral("spdMemberMoveDown") + n << QStringLiteral("spdMemberMoveLeft") + n;
            }
            w->setControlsEnabled(names, false);
        }
    }
    m_open = false;
}
