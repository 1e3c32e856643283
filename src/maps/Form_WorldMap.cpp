#include "maps/Form_WorldMap.h"
#include "game/Calendar.h"
#include "game/MoonTides.h"
#include "game/Weather.h"
#include "maps/Form_FindTerrain.h"
#include "maps/Form_PlaceGroup.h"
#include "maps/Form_RemoveGroup.h"
#include "maps/Form_TerrainDescription.h"
#include "maps/HexGeometry.h"
#include "maps/MovementRules.h"
#include "maps/WorldQueries.h"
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
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>

using namespace hexgeo;

namespace {

const QString Err = QStringLiteral("ERROR");

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

TfrmWorldMap::TfrmWorldMap(QWidget* parent) : TMdiChild(QStringLiteral("frmWorldMap"), parent)
{
    setWindowTitle(QStringLiteral("WORLD MAP"));
    setFocusPolicy(Qt::StrongFocus);

    pnlTop = named(new QWidget(this), "pnlTop");
    lblSearchTerrain = named(new QLabel(QStringLiteral("Search:"), pnlTop), "lblSearchTerrain");
    edtFindTerrain = named(new plat::TEdit(pnlTop), "edtFindTerrain");
    edtFindTerrain->setMaxLength(32);
    btnFindTerrain = named(new QPushButton(QStringLiteral("Find"), pnlTop), "btnFindTerrain");
    spdWorldCalendar = named(new QToolButton(pnlTop), "spdWorldCalendar");
    spdWorldCalendar->setToolTip(QStringLiteral("World calendar"));
    spdWorldCalendar->setText(QStringLiteral("\u25A6"));
    chkShowMapPreview = named(new plat::TCheckBox(QStringLiteral("Show map preview"), pnlTop), "chkShowMapPreview");
    chkShowTerrainDescription =
        named(new plat::TCheckBox(QStringLiteral("Show terrain description"), pnlTop), "chkShowTerrainDescription");
    chkShowTerrainDescription->setChecked(true);
    chkRandomizeTerrainDescription =
        named(new plat::TCheckBox(QStringLiteral("Randomize terrain desc."), pnlTop), "chkRandomizeTerrainDescription");
    chkRandomizeTerrainDescription->setChecked(true);
    chkGenerateRandomEncounters =
        named(new plat::TCheckBox(QStringLiteral("Generate encounters"), this), "chkGenerateRandomEncounters");
    chkGenerateRandomEncounters->setChecked(true);
    imgHexMouseMap = named(new QLabel(pnlTop), "imgHexMouseMap");
    imgHexMouseMap->setPixmap(QPixmap::fromImage(mouseMapImage()));
    imgHexMouseMap->hide();

    imgWorld = named(new maps::TPictureBox(this), "imgWorld");
    scrHorizontal = named(new QScrollBar(Qt::Horizontal, this), "scrHorizontal");
    scrVertical = named(new QScrollBar(Qt::Vertical, this), "scrVertical");
    for (QScrollBar* s : {scrHorizontal, scrVertical}) {
        s->setRange(1, 1);
        s->setValue(1);
        s->setPageStep(8);
    }
    pnlCorner = named(new QWidget(this), "pnlCorner");
    barStatus01 = named(new maps::TStatusPanels(4, this), "barStatus01");
    barStatus02 = named(new maps::TStatusPanels(1, this), "barStatus02");
    scrMapPreview = named(new QScrollArea(this), "scrMapPreview");
    imgMapPreview = named(new maps::TPictureBox(), "imgMapPreview");
    imgMapPreview->AutoSize = true;
    scrMapPreview->setWidget(imgMapPreview);
    scrMapPreview->setBackgroundRole(QPalette::Dark);
    scrMapPreview->hide();
    cmbWorldMapTileset = named(new plat::TComboBox(false, this), "cmbWorldMapTileset");
    cmbWorldMapTileset->hide();

    popMapMenu = named(new QMenu(this), "popMapMenu");
    auto item = [&](const char* caption, const char* name) {
        QAction* a = popMapMenu->addAction(QLatin1String(caption));
        a->setObjectName(QLatin1String(name));
        return a;
    };
    cmdPlaceGroup = item("Place group...", "cmdPlaceGroup");
    cmdRemoveGroup = item("Remove group", "cmdRemoveGroup");
    cmdEnterMapLink = item("Enter map link...", "cmdEnterMapLink");
    cmdEnterLocationImage = item("Enter location image...", "cmdEnterLocationImage");
    cmdShowTradeCommodities = item("Show trade commodities...", "cmdShowTradeCommodities");
    cmdShowTradeCommodities->setVisible(false);
    connectLinkCommands();

    applyPreset();

    // Handlers.
    plat::onClick(btnFindTerrain, [this] { btnFindTerrainClick(); });
    chkShowMapPreview->OnClick = [this] { chkShowMapPreviewClick(); };
    chkShowTerrainDescription->OnClick = [this] { chkShowTerrainDescriptionClick(); };
    QObject::connect(scrHorizontal, &QScrollBar::valueChanged, this, [this] { plat::guarded([&] { ScrollBarChange(); }); });
    QObject::connect(scrVertical, &QScrollBar::valueChanged, this, [this] { plat::guarded([&] { ScrollBarChange(); }); });
    imgWorld->OnMouseEnter = [this] { imgWorldMouseEnter(); };
    imgWorld->OnMouseMove = [this](QMouseEvent* e) {
        const bool pressed = e->buttons() != Qt::NoButton || (e->modifiers() & Qt::ShiftModifier);
        imgWorldMouseMove(e->position().toPoint().x(), e->position().toPoint().y(), pressed);
    };
    imgWorld->OnClick = [this](QPoint at) { imgWorldClick(at); };
    imgWorld->OnContextMenu = [this](QPoint at) {
        popMapMenuPopup(at);
        bool any = false;
        for (QAction* a : popMapMenu->actions()) any = any || a->isVisible();
        if (any) popMapMenu->popup(imgWorld->mapToGlobal(at));
    };
    QObject::connect(cmdPlaceGroup, &QAction::triggered, this, [this] { plat::guarded([&] { cmdPlaceGroupClick(); }); });
    QObject::connect(cmdRemoveGroup, &QAction::triggered, this, [this] { plat::guarded([&] { cmdRemoveGroupClick(); }); });
    connectDialogCommands();
    imgMapPreview->OnMouseDown = [this](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton && e->buttons() == Qt::LeftButton
            && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            imgMapPreviewMouseDown(e->position().toPoint().x(), e->position().toPoint().y());
    };
    watchKeys(this);
}

TfrmWorldMap::~TfrmWorldMap() = default;

// ---- Layout ------------------------------------------------------------------

void TfrmWorldMap::applyPreset()
{
    const int imageW = WorldImageWidth + Preset.extraWidth;
    const int imageH = WorldImageHeight + Preset.extraHeight;
    const int width = imageW + 20;
    const int top = WorldTopPanelHeight;
    pnlTop->setGeometry(0, 0, width, top);
    lblSearchTerrain->setGeometry(8, 6, 60, 16);
    edtFindTerrain->setGeometry(8, 24, 170, 23);
    btnFindTerrain->setGeometry(184, 23, 60, 25);
    spdWorldCalendar->setGeometry(254, 12, 32, 32);
    const int previewLeft = 450 - Preset.previewBoxShift;
    const int encounterLeft = 640 - Preset.encounterBoxShift;
    chkShowMapPreview->setGeometry(previewLeft, 6, 180, 20);
    chkShowTerrainDescription->setGeometry(previewLeft, 28, 180, 20);
    chkGenerateRandomEncounters->setGeometry(encounterLeft, 6, 165, 20);
    chkGenerateRandomEncounters->raise();
    chkRandomizeTerrainDescription->setGeometry(encounterLeft, 28, 165, 20);
    imgWorld->setGeometry(0, top, imageW, imageH);
    scrVertical->setGeometry(imageW + 1, top, 17, imageH);
    scrHorizontal->setGeometry(0, top + imageH + 1, imageW, 17);
    pnlCorner->setGeometry(imageW + 1, top + imageH + 1, 17, 17);
    const int bars = top + imageH + 18;
    barStatus01->setGeometry(0, bars, width, 20);
    barStatus01->setWidths({Preset.statusWidths[0], Preset.statusWidths[1], Preset.statusWidths[2],
                            Preset.statusWidths[3]});
    barStatus02->setGeometry(0, bars + 20, width, 21);
    scrMapPreview->setGeometry(imageW - 400, top + imageH - 240, 400, 240);
    setFixedClientSize(width, bars + 41);
}

void TfrmWorldMap::watchKeys(QWidget* w)
{
    w->installEventFilter(this);
    for (QObject* c : w->children())
        if (auto* cw = qobject_cast<QWidget*>(c)) watchKeys(cw);
}

bool TfrmWorldMap::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && watched != edtFindTerrain) {
        auto* k = static_cast<QKeyEvent*>(e);
        bool used = false;
        plat::guarded([&] { used = FormKeyDown(k->key()); });
        if (used) return true;
    }
    return TMdiChild::eventFilter(watched, e);
}

TfrmProgressBar* TfrmWorldMap::progressBar() const
{
    if (window() == this) return nullptr;
    return dynamic_cast<TfrmProgressBar*>(window()->findChild<QWidget*>(QStringLiteral("frmProgressBar")));
}

// ---- Opening -------------------------------------------------------------------

void TfrmWorldMap::fail(const QString& error)
{
    if (TfrmProgressBar* bar = progressBar()) bar->Close();
    plat::ShowMessage(Err, error);
    m_open = false;
    Close();
}

bool TfrmWorldMap::PreMDI()
{
    // 1. Layout preset from the screen size.
    Preset = worldMapPreset(plat::prompts().screenSize());
    applyPreset();
    m_tiles.setAppFolder(AppFolder);
    // 2. Tileset folders.
    cmbWorldMapTileset->clearAll();
    cmbWorldMapTileset->addItems(worldTilesetNames(AppFolder));
    // 3. World loading stays off while the map is open.
    if (Frame) Frame->setCommandEnabled(QStringLiteral("cmdLoadWorld"), false);
    // 4. The back buffer.
    WorldMapBuffer = QImage(WorldBufferWidth + Preset.extraWidth, WorldBufferHeight + Preset.extraHeight,
                            QImage::Format_RGB32);
    WorldMapBuffer.fill(Qt::black);
    // 5. The tilesets.
    if (!LoadTerrainData()) return false;

    // 6. The map file.
    if (!plat::isSafeComponent(WorldName)) {
        fail(QStringLiteral("The world \"%1\" cannot be opened: its name cannot be a folder name.").arg(WorldName));
        return false;
    }
    const QString mapFile = worldmapfile::mapPath(AppFolder, WorldName);
    const QString label = worldmapfile::mapLabel(WorldName);
    if (!plat::fileExists(mapFile)) {
        fail(QStringLiteral("The world map file %1 was not found.").arg(label));
        return false;
    }
    TfrmProgressBar* bar = progressBar();
    int total = 0;
    int done = 0;
    int nextRepaint = 0;
    bool started = false;
    auto startProgress = [&] {
        // 7. A missing calendar becomes "Default Modern".
        WorldCalendarName = WorldHexagons.CalendarName;
        const QString calendarFile = calendarfile::filePath(AppFolder, WorldCalendarName);
        if (calendarFile.isEmpty() || !plat::fileExists(calendarFile)) {
            plat::ShowMessage(QStringLiteral("WARING"),
                              QStringLiteral("World uses calendar \"%1\" which does not exist. Calendar has been set to "
                                             "\"Default Modern\".")
                                  .arg(WorldCalendarName));
            WorldCalendarName = QStringLiteral("Default Modern");
        }
        // 8. The caption gets the map's size.
        setWindowTitle(windowTitle() + QStringLiteral(" (%1h x %2v)").arg(WorldHexagons.Columns).arg(WorldHexagons.Rows));
        // 9. The preview, black.
        m_preview = QImage(2 * WorldHexagons.Columns, 2 * WorldHexagons.Rows, QImage::Format_RGB32);
        m_preview.fill(Qt::black);
        // 10. The progress window.
        total = WorldHexagons.Columns * WorldHexagons.Rows;
        if (bar) {
            bar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE MAP LOADS..."));
            bar->barProgress->setRange(0, total);
            bar->Show();
        }
        started = true;
    };
    // 11. The cells, row by row; each paints its preview square.
    const auto result = worldmapfile::read(mapFile, label, WorldHexagons, [&](int c, int r) {
        if (!started) startProgress();
        DoMapPreview(c, r);
        ++done;
        if (bar && done >= nextRepaint) {
            bar->barProgress->setValue(done);
            bar->repaint();
            nextRepaint = done + qMax(1, total / 50);
        }
    });
    if (!result.ok) {
        fail(QStringLiteral("The world \"%1\" could not be opened: %2").arg(WorldName, result.error));
        return false;
    }
    if (!started) startProgress();
    // 12. The folder of recurrent events.
    plat::createFolders(plat::path(AppFolder, QStringLiteral("Worlds"), WorldName, QStringLiteral("Events"),
                                   QStringLiteral("Recurrent")));
    // 13. Moons and the calendar's minutes per hour.
    Moons.clear();
    if (plat::fileExists(moons::filePath(AppFolder, WorldName)) && !LoadMoonAndTides()) return false;
    if (!LoadCalendar()) return false;
    m_open = true;
    setProperty("WorldName", WorldName);

    // 14. The groups of this world on their hexagons.
    if (Game) {
        for (const Group& g : Game->LoadedGroups) {
            if (g.WorldName != WorldName) continue;
            if (!WorldHexagons.contains(g.X, g.Y)) {
                plat::ShowMessage(QStringLiteral("WARNING"),
                                  QStringLiteral("The group \"%1\" stands at column %2, row %3, outside the map of "
                                                 "\"%4\" (%5 x %6). It is not shown on the map.")
                                      .arg(g.Name)
                                      .arg(g.X + 1)
                                      .arg(g.Y + 1)
                                      .arg(WorldName)
                                      .arg(WorldHexagons.Columns)
                                      .arg(WorldHexagons.Rows));
                continue;
            }
            WorldHexagons.at(g.X, g.Y).Groups += g.Name + QLatin1Char('?');
        }
    }
    // 15.
    ActivateGroup();
    // 16. Scroll ranges; a map smaller than the view keeps the range 1 to 1.
    scrHorizontal->blockSignals(true);
    scrVertical->blockSignals(true);
    scrHorizontal->setRange(1, qMax(1, WorldHexagons.Columns - Preset.visibleColumns));
    scrVertical->setRange(1, qMax(1, WorldHexagons.Rows - Preset.visibleRows));
    scrHorizontal->setValue(1);
    scrVertical->setValue(1);
    scrHorizontal->blockSignals(false);
    scrVertical->blockSignals(false);
    LastPointedViewColumn = 0;
    LastPointedViewRow = 0;
    // 17.
    Draw(horizontalPosition(), verticalPosition());
    if (bar) bar->Close();
    // 18.
    imgMapPreview->setPicture(m_preview);
    imgWorld->show();
    scrMapPreview->hide();
    chkShowMapPreview->setChecked(false);
    for (QAction* a : {cmdPlaceGroup, cmdRemoveGroup, cmdEnterMapLink, cmdEnterLocationImage}) a->setVisible(false);
    // 19. Both maps open: the switch-map button.
    if (Frame) {
        for (plat::TMdiChild* c : Frame->childForms())
            if (c->objectName().startsWith(QStringLiteral("frmLocationMap")))
                Frame->setCommandEnabled(QStringLiteral("spdSwitchMap"), true);
    }
    // 20.
    setFocus();
    return true;
}

bool TfrmWorldMap::LoadTerrainData()
{
    // A value that is no number would fail every pointer move over its
    // tile: the map does not open on such a tileset.
    const QString refusal = Tilesets.load(AppFolder, cmbWorldMapTileset->Items());
    if (refusal.isEmpty()) return true;
    fail(QStringLiteral("The world \"%1\" could not be opened: %2").arg(WorldName, refusal));
    return false;
}

bool TfrmWorldMap::LoadMoonAndTides()
{
    const auto r = moons::read(moons::filePath(AppFolder, WorldName));
    if (!r.ok) {
        fail(QStringLiteral("The world \"%1\" could not be opened: %2").arg(WorldName, r.error));
        return false;
    }
    Moons = r.moons;
    return true;
}

bool TfrmWorldMap::LoadCalendar()
{
    const auto r = calendarfile::read(calendarfile::filePath(AppFolder, WorldCalendarName));
    if (!r.ok) {
        fail(QStringLiteral("The world \"%1\" could not be opened: %2").arg(WorldName, r.error));
        return false;
    }
    WorldMinutesPerHour = r.calendar.MinutesPerHour;
    return true;
}

// ---- Drawing -------------------------------------------------------------------

int TfrmWorldMap::horizontalPosition() const
{
    return scrHorizontal->value();
}

int TfrmWorldMap::verticalPosition() const
{
    return scrVertical->value();
}

void TfrmWorldMap::setScrollPositions(int column, int row)
{
    scrHorizontal->blockSignals(true);
    scrVertical->blockSignals(true);
    scrHorizontal->setValue(column);
    scrVertical->setValue(row);
    scrHorizontal->blockSignals(false);
    scrVertical->blockSignals(false);
}

Group* TfrmWorldMap::groupAt(int index)
{
    if (!Game || index < 0 || index >= Game->LoadedGroups.size()) return nullptr;
    return &Game->LoadedGroups[index];
}

void TfrmWorldMap::Draw(int firstColumn, int firstRow)
{
    if (!m_open) return;
    const int columns = WorldHexagons.Columns;
    const int rows = WorldHexagons.Rows;
    // The view never runs past the right or bottom edge; a map smaller than
    // the view is drawn from its top left corner.
    const int a = qMax(1, qMin(firstColumn, columns - Preset.visibleColumns));
    const int b = qMax(1, qMin(firstRow, rows - Preset.visibleRows));

    imgWorld->setPicture(QImage());  // the buffer is written in place
    WorldMapBuffer.fill(Qt::black);
    QPainter p(&WorldMapBuffer);
    m_tiles.beginDraw();
    bool indexedInThisDraw = false;
    // The first loaded group of a name. The index is kept between drawings
    // and built again when it names another group than the one it points
    // at, or lacks a name (groups were added or left the game).
    auto groupNamed = [&](const QString& name) -> const Group* {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto it = m_groupIndex.constFind(name);
            if (it != m_groupIndex.constEnd() && *it < Game->LoadedGroups.size()
                && Game->LoadedGroups.at(*it).Name == name)
                return &Game->LoadedGroups.at(*it);
            if (indexedInThisDraw) return nullptr;
            m_groupIndex.clear();
            for (int g = int(Game->LoadedGroups.size()) - 1; g >= 0; --g)
                m_groupIndex.insert(Game->LoadedGroups.at(g).Name, g);
            indexedInThisDraw = true;
        }
        return nullptr;
    };
    for (int i = qMax(1, b - 1); i <= qMin(rows, b + Preset.visibleRows + 2); ++i) {
        for (int j = qMax(1, a - 1); j <= qMin(columns, a + Preset.visibleColumns + 2); ++j) {
            const Hexagon& h = WorldHexagons.at(j - 1, i - 1);
            const QPoint at = hexagonOrigin(j, i, a, b);
            for (int layer = 1; layer <= 4; ++layer) {
                const QString& tile = h.tile(layer);
                if (tile.isEmpty()) continue;
                if (const QImage* img = m_tiles.tile(layer, tile, h.orientation(layer))) p.drawImage(at, *img);
            }
            if (h.Groups.isEmpty() || !Game) continue;
            // The k-th group of the hexagon shows the k-th token of its set;
            // a set has three, so a fourth group shows none.
            int k = 0;
            for (const QString& name : worldq::groupEntries(h.Groups)) {
                ++k;
                if (k > 3) break;
                if (const Group* g = groupNamed(name))
                    if (const QImage* img = m_tiles.token(g->TokenSet, k)) p.drawImage(at, *img);
            }
        }
    }
    p.end();
    imgWorld->setPicture(WorldMapBuffer);
}

void TfrmWorldMap::DoMapPreview(int column, int row)
{
    if (!WorldHexagons.contains(column, row) || m_preview.isNull()) return;
    const QString text = worldtiles::previewColorText(Tilesets, WorldHexagons.at(column, row));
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

void TfrmWorldMap::MouseToTile(int x, int y)
{
    const ViewCell cell = hexgeo::MouseToTile(x, y, horizontalPosition());
    PointedViewColumn = cell.column;
    PointedViewRow = cell.row;
}

void TfrmWorldMap::TileToArray(int viewColumn, int viewRow)
{
    CurrentHexagonColumn = viewColumn + horizontalPosition() - 1;
    CurrentHexagonRow = viewRow + verticalPosition() - 1;
}

Hexagon* TfrmWorldMap::currentHexagon()
{
    const int c = CurrentHexagonColumn - 1;
    const int r = CurrentHexagonRow - 1;
    return m_open && WorldHexagons.contains(c, r) ? &WorldHexagons.at(c, r) : nullptr;
}

int TfrmWorldMap::groupCountAt(int column, int row) const
{
    return WorldHexagons.contains(column, row) ? int(worldq::groupEntries(WorldHexagons.at(column, row).Groups).size())
                                               : 0;
}

// ---- Keys, scroll bars, check boxes ----------------------------------------------

bool TfrmWorldMap::FormKeyDown(int key)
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

void TfrmWorldMap::ScrollBarChange()
{
    Draw(horizontalPosition(), verticalPosition());
}

void TfrmWorldMap::chkShowMapPreviewClick()
{
    scrMapPreview->setVisible(chkShowMapPreview->Checked());
    if (scrMapPreview->isVisible()) scrMapPreview->raise();
}

void TfrmWorldMap::chkShowTerrainDescriptionClick()
{
    if (!chkShowTerrainDescription->Checked()) {
        chkRandomizeTerrainDescription->setChecked(false);
        chkRandomizeTerrainDescription->setEnabled(false);
        return;
    }
    chkRandomizeTerrainDescription->setEnabled(true);
    chkRandomizeTerrainDescription->setChecked(true);
    if (!GroupWindows) return;
    for (maps::GroupWindowView* w : GroupWindows->openGroupWindows()) {
        const Group* g = groupAt(w->GroupIndex());
        if (g && g->WorldName == WorldName) ShowTerrainDescription(w->GroupIndex());
    }
}

// ---- Pointer ---------------------------------------------------------------------

void TfrmWorldMap::imgWorldMouseEnter()
{
    // The arrow keys scroll again once the pointer is over the map.
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) f->clearFocus();
    setFocus();
}

void TfrmWorldMap::imgWorldMouseMove(int x, int y, bool buttonOrShift)
{
    MouseToTile(x, y);
    TileToArray(PointedViewColumn, PointedViewRow);
    const bool changed = PointedViewColumn != LastPointedViewColumn || PointedViewRow != LastPointedViewRow;
    const Hexagon* h = inView({PointedViewColumn, PointedViewRow}, Preset.visibleColumns, Preset.visibleRows)
                           ? currentHexagon()
                           : nullptr;
    if (!h) {
        barStatus01->clearTexts();
        barStatus02->clearTexts();
    } else if (changed) {
        const auto t = worldtiles::statusTexts(Tilesets, *h);
        barStatus01->setText(0, QStringLiteral("X:%1 Y:%2").arg(CurrentHexagonColumn).arg(CurrentHexagonRow));
        barStatus02->setText(0, t.details);
        barStatus01->setText(1, t.terrain);
        barStatus01->setText(2, t.visibility);
        barStatus01->setText(3, t.encounters);
    }
    if (!buttonOrShift && changed) {
        const QString hint = DoMapHint();
        if (hint.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(QCursor::pos(), hint, imgWorld);
    }
    LastPointedViewColumn = PointedViewColumn;
    LastPointedViewRow = PointedViewRow;
}

QString TfrmWorldMap::DoMapHint()
{
    const Hexagon* h = inView({PointedViewColumn, PointedViewRow}, Preset.visibleColumns, Preset.visibleRows)
                           ? currentHexagon()
                           : nullptr;
    if (!h) {
        imgWorld->setToolTip(QString());
        return QString();
    }
    QStringList parts{h->TerrainName};
    if (!h->MapLink.isEmpty())
        parts << QStringLiteral("Linked to: ") + h->MapLink.mid(1) + QStringLiteral(" - ") + h->LinkTarget;
    const QStringList images = worldq::locationImages(AppFolder, WorldName, h->TerrainName);
    if (!images.isEmpty()) parts << QStringLiteral("Linked to: ") + images.join(QStringLiteral(", "));
    const QStringList groups = worldq::groupEntries(h->Groups);
    if (!groups.isEmpty()) parts << QString() << QStringLiteral("GROUPS:") << groups;
    const QString hint = parts.join(QLatin1Char('\n'));
    imgWorld->setToolTip(hint);
    return hint;
}

void TfrmWorldMap::popMapMenuPopup(QPoint at)
{
    MouseToTile(at.x(), at.y());
    const QList<QAction*> items{cmdPlaceGroup, cmdRemoveGroup, cmdEnterMapLink, cmdEnterLocationImage,
                                cmdShowTradeCommodities};
    const Hexagon* h = nullptr;
    if (inView({PointedViewColumn, PointedViewRow}, Preset.visibleColumns, Preset.visibleRows)) {
        TileToArray(PointedViewColumn, PointedViewRow);
        h = currentHexagon();
    }
    if (!h) {
        for (QAction* a : items) a->setVisible(false);
        return;
    }
    const int count = groupCountAt(CurrentHexagonColumn - 1, CurrentHexagonRow - 1);
    const bool anyGroup = Game && !Game->LoadedGroups.isEmpty();
    cmdPlaceGroup->setVisible(anyGroup && count <= 2);
    cmdRemoveGroup->setVisible(count >= 1);
    cmdEnterMapLink->setVisible(count >= 1 && !h->MapLink.isEmpty() && !h->LinkTarget.isEmpty());
    const bool safeTerrain = plat::isSafeComponent(h->TerrainName);
    cmdEnterLocationImage->setVisible(
        safeTerrain && plat::fileExists(plat::path(AppFolder, QStringLiteral("Worlds"), WorldName,
                                                   QStringLiteral("Locations"), h->TerrainName + QStringLiteral("_01.jpg"))));
    cmdShowTradeCommodities->setVisible(
        safeTerrain && plat::fileExists(plat::path(AppFolder, QStringLiteral("Worlds"), WorldName,
                                                   QStringLiteral("Trade Commodities"), h->TerrainName + QStringLiteral(".trd"))));
}

void TfrmWorldMap::imgMapPreviewMouseDown(int x, int y)
{
    const int column = qMax(1, x / 2 - Preset.centreOffsetX);
    const int row = qMax(1, y / 2 - Preset.centreOffsetY);
    Draw(column, row);
    setScrollPositions(column, row);
}

// ---- Terrain search and descriptions ----------------------------------------------

void TfrmWorldMap::btnFindTerrainClick()
{
    const QStringList names = worldq::findTerrain(WorldHexagons, edtFindTerrain->Text());
    if (names.isEmpty()) {
        plat::ShowMessage(QStringLiteral("NOT FOUND"), QStringLiteral("No terrain has been found with the name provided."));
        return;
    }
    TfrmFindTerrain* dlg = TfrmFindTerrain::instance(this);
    dlg->lstFindTerrain->clear();
    dlg->lstFindTerrain->addItems(names);
    dlg->ShowModal();
    const auto cell = worldq::firstCellNamed(WorldHexagons, dlg->SelectedName);
    if (dlg->SelectedName.isEmpty() || !cell) return;
    const int column = qMax(1, cell->x() - Preset.centreOffsetX);
    const int row = qMax(1, cell->y() - Preset.centreOffsetY);
    Draw(column, row);
    setScrollPositions(column, row);
}

void TfrmWorldMap::ShowTerrainDescription(int groupIndex)
{
    const Group* g = groupAt(groupIndex);
    if (!g) return;
    const QString t = g->TerrainName;
    int n = 1;
    if (chkRandomizeTerrainDescription->Checked()) {
        const int count = int(worldq::terrainDescriptionFiles(AppFolder, WorldName, t).size());
        n = count > 0 ? plat::Random(count) + 1 : 1;
    }
    const QString name = movement::numberedName(t, n);
    if (!plat::isSafeComponent(name) || !plat::isSafeComponent(WorldName)
        || !plat::fileExists(worldq::terrainDescriptionPath(AppFolder, WorldName, name)))
        return;
    TfrmTerrainDescription* dlg = TfrmTerrainDescription::instance(this);
    dlg->AppFolder = AppFolder;
    dlg->WorldName = WorldName;
    dlg->LocationName.clear();
    dlg->DescriptionName = name;
    dlg->ShowModal();
}

// ---- Movement time and visibility -------------------------------------------------

maps::GroupWindowView* TfrmWorldMap::groupWindowOf(const Group& g)
{
    return GroupWindows ? GroupWindows->findByCaption(maps::groupCaption(g.Name)) : nullptr;
}

void TfrmWorldMap::RecalculateGroupEstimatedMovementTime(int groupIndex, const QString& weather, bool terrainAffects)
{
    const Group* g = groupAt(groupIndex);
    if (!g || !m_open || !WorldHexagons.contains(g->X, g->Y)) return;
    // Every value is converted before anything is written: a bad one leaves
    // the old values.
    movement::GroupTimeInput in;
    in.terrainAffects = terrainAffects;
    in.terrainSum = terrainAffects
                        ? worldtiles::layerSum(Tilesets, WorldHexagons.at(g->X, g->Y), worldtiles::Field::TerrainModifier)
                        : 0;
    in.weather = movement::loadWeatherOptions(AppFolder, weather);
    in.transportExists = !g->Transport.isEmpty() && plat::isSafeComponent(g->Transport)
                         && plat::fileExists(plat::path(AppFolder, QStringLiteral("Data"), RuleSystem,
                                                        QStringLiteral("Equipment"), QStringLiteral("Transport"),
                                                        g->Transport + QStringLiteral(".equ")));
    in.minutesPerHour = WorldMinutesPerHour;
    in.distance = plat::StrToInt(WorldHexagons.HexagonDistance);
    const movement::GroupTime t = movement::groupMovementTime(*g, in);
    if (t.movementRate) {
        if (maps::GroupWindowView* w = groupWindowOf(*g)) {
            w->setControlText(QStringLiteral("edtGroupMovementRate"), QString::number(*t.movementRate));
            if (Group* again = groupAt(groupIndex)) again->MovementRate = *t.movementRate;
        }
    }
    if (Group* again = groupAt(groupIndex)) again->EstimatedMovementTime = t.text;
}

int TfrmWorldMap::RecalculateMemberMovement(int groupIndex, int memberIndex, const QString& weather,
                                            bool terrainAffects)
{
    const Group* g = groupAt(groupIndex);
    if (!g || memberIndex < 0 || memberIndex >= g->Members.size()) return 0;
    int terrain = 0;
    if (terrainAffects && g->X >= 0 && g->Y >= 0 && m_open && WorldHexagons.contains(g->X, g->Y))
        terrain = worldtiles::layerSum(Tilesets, WorldHexagons.at(g->X, g->Y), worldtiles::Field::TerrainModifier);
    const int p = movement::mediumPercentage(terrain, *g, movement::loadWeatherOptions(AppFolder, weather));
    return movement::memberMovement(g->Members.at(memberIndex).MovementRate, p);
}

void TfrmWorldMap::RecalculateVisibility(int groupIndex, bool isDay, const QString& weather)
{
    const Group* g = groupAt(groupIndex);
    if (!g || !m_open || !WorldHexagons.contains(g->X, g->Y)) return;
    const int sum = worldtiles::layerSum(Tilesets, WorldHexagons.at(g->X, g->Y), worldtiles::Field::VisibilityModifier);
    const auto options = movement::loadWeatherOptions(AppFolder, weather);
    const int v = weather::visibility(sum, options ? &*options : nullptr, isDay);
    if (maps::GroupWindowView* w = groupWindowOf(*g))
        w->setControlText(QStringLiteral("lblGroupDayOrNight"), weather::visibilityLabel(isDay, v));
}

// ---- Groups on the map ---------------------------------------------------------------

void TfrmWorldMap::ActivateGroup()
{
    if (!GroupWindows) return;
    for (maps::GroupWindowView* w : GroupWindows->openGroupWindows()) {
        const Group* g = groupAt(w->GroupIndex());
        if (!g || g->WorldName != WorldName) continue;
        w->setControlsEnabled(maps::travelControls() + QStringList{QStringLiteral("spdGroupCenter")}, true);
        w->setControlsVisible(maps::travelLabels(), true);
        if (g->IsLost) w->pressDown(QStringLiteral("spdGroupIsLost"));
        if (g->OnGround) w->pressDown(QStringLiteral("spdGroupOnGround"));
        if (g->OnWater) w->pressDown(QStringLiteral("spdGroupOnWater"));
        if (g->OnAir) w->pressDown(QStringLiteral("spdGroupOnAir"));
        if (g->OnUnderground) w->pressDown(QStringLiteral("spdGroupOnUnderground"));
    }
}

void TfrmWorldMap::losePlacement(const QString& name)
{
    if (!Game) return;
    for (Group& g : Game->LoadedGroups) {
        if (g.Name != name) continue;
        g.WorldName.clear();
        g.TerrainName.clear();
        g.TokenSet.clear();
        g.WorldColumns = 0;
        g.WorldRows = 0;
        g.X = 1;
        g.Y = 1;
    }
}

void TfrmWorldMap::cmdPlaceGroupClick()
{
    Hexagon* here = currentHexagon();
    if (!here || !Game) return;
    TfrmPlaceGroup* dlg = TfrmPlaceGroup::instance(this);
    dlg->AppFolder = AppFolder;
    dlg->LoadedGroups = &Game->LoadedGroups;
    dlg->ShowModal();
    if (dlg->SelectedGroup.isEmpty()) return;
    int index = -1;
    for (int i = 0; i < Game->LoadedGroups.size() && index < 0; ++i)
        if (Game->LoadedGroups.at(i).Name == dlg->SelectedGroup) index = i;
    if (index < 0) return;
    const QString set = dlg->SelectedTokenSet;
    {
        Group& g = Game->LoadedGroups[index];
        if (g.WorldName == WorldName && WorldHexagons.contains(g.X, g.Y)) {
            Hexagon& old = WorldHexagons.at(g.X, g.Y);
            old.Groups = worldq::removeGroupEntry(old.Groups, g.Name);
        }
        // A hexagon has tokens for three groups.
        if (worldq::groupEntries(here->Groups).size() >= 3) {
            plat::ShowMessage(Err, QStringLiteral("Three groups already stand on that hexagon. No other group can be "
                                                  "placed there."));
            if (g.WorldName == WorldName && WorldHexagons.contains(g.X, g.Y))
                WorldHexagons.at(g.X, g.Y).Groups += g.Name + QLatin1Char('?');
            return;
        }
        g.WorldName = WorldName;
        g.WorldColumns = WorldHexagons.Columns;
        g.WorldRows = WorldHexagons.Rows;
        g.TerrainName = here->TerrainName;
        g.X = CurrentHexagonColumn - 1;
        g.Y = CurrentHexagonRow - 1;
        g.TokenSet = set;
        here->Groups += g.Name + QLatin1Char('?');
        g.CalendarName = WorldCalendarName;
    }
    // The group's window, when open, is prepared for travel. A movement rate
    // that is not a number abandons the preparation; the map is drawn anyway.
    const Group g = Game->LoadedGroups.at(index);
    if (maps::GroupWindowView* w = groupWindowOf(g)) {
        plat::guarded([&] {
            w->setControlsEnabled({QStringLiteral("cmbGroupWeather")}, true);
            w->setCalendarBox(QStringLiteral("Calendar '") + g.CalendarName + QStringLiteral("' and weather"),
                              g.CalendarName);
            w->LoadCalendar();
            QStringList controls = maps::travelControls();
            controls.removeAll(QStringLiteral("edtGroupTideStrength"));
            controls << QStringLiteral("spdGroupCenter");
            w->setControlsEnabled(controls, true);
            w->setControlsVisible(maps::travelLabels(), true);
            if (g.OnGround) w->pressDown(QStringLiteral("spdGroupOnGround"));
            if (g.OnWater) w->pressDown(QStringLiteral("spdGroupOnWater"));
            if (g.OnAir) w->pressDown(QStringLiteral("spdGroupOnAir"));
            if (g.OnUnderground) w->pressDown(QStringLiteral("spdGroupOnUnderground"));
            w->RecalculateWeather(g.TerrainName);
            if (plat::StrToInt(w->controlText(QStringLiteral("edtGroupMovementRate"))) < 0) {
                if (Group* again = groupAt(index)) again->MovementRate = 0;
                w->setControlText(QStringLiteral("edtGroupMovementRate"), QStringLiteral("0"));
            }
            w->RecalculateGroupMovementRate();
            if (const Group* again = groupAt(index)) {
                RecalculateGroupEstimatedMovementTime(index, again->Weather, again->TerrainAffectsMovement);
                w->setControlText(QStringLiteral("edtGroupEstimatedMovementTime"), groupAt(index)->EstimatedMovementTime);
            }
            w->LoadEvents();
            if (plat::fileExists(moons::filePath(AppFolder, WorldName))) w->RecalculateMoonAndTides();
        });
    }
    Draw(horizontalPosition(), verticalPosition());
}

void TfrmWorldMap::cmdRemoveGroupClick()
{
    Hexagon* here = currentHexagon();
    if (!here) return;
    const QStringList names = worldq::groupEntries(here->Groups);
    if (names.isEmpty()) return;
    if (names.size() == 1) {
        here->Groups.clear();
        losePlacement(names.first());
    } else {
        TfrmRemoveGroup* dlg = TfrmRemoveGroup::instance(this);
        dlg->lstRemoveGroup->clear();
        dlg->lstRemoveGroup->addItems(names);
        dlg->ShowModal();
        if (dlg->Cancelled || dlg->SelectedGroup.isEmpty()) return;
        QStringList rest = names;
        rest.removeAll(dlg->SelectedGroup);
        here->Groups = worldq::joinGroupEntries(rest);
        losePlacement(dlg->SelectedGroup);
    }
    Draw(horizontalPosition(), verticalPosition());
}

bool TfrmWorldMap::DoMapMovement(int groupIndex, int oldX, int oldY)
{
    Group* g = groupAt(groupIndex);
    if (!g || !m_open) return false;
    if (!WorldHexagons.contains(g->X, g->Y)) {
        g->X = oldX;
        g->Y = oldY;
        plat::ShowMessage(Err, QStringLiteral("Map boundaries have been reached. The group cannot leave the map."));
        return false;
    }
    Hexagon& to = WorldHexagons.at(g->X, g->Y);
    QStringList there = worldq::groupEntries(to.Groups);
    there.removeAll(g->Name);
    if (there.size() >= 3) {
        g->X = oldX;
        g->Y = oldY;
        plat::ShowMessage(Err, QStringLiteral("Three groups already stand on that hexagon. The group cannot move there."));
        return false;
    }
    QString oldTerrain;
    if (WorldHexagons.contains(oldX, oldY)) {
        Hexagon& from = WorldHexagons.at(oldX, oldY);
        from.Groups = worldq::removeGroupEntry(from.Groups, g->Name);
        oldTerrain = from.TerrainName;
    }
    to.Groups += g->Name + QLatin1Char('?');
    g->TerrainName = to.TerrainName;
    const QString name = g->Name;
    const QString terrain = g->TerrainName;
    Draw(horizontalPosition(), verticalPosition());
    if (terrain != oldTerrain && GroupWindows)
        if (maps::GroupWindowView* w = GroupWindows->findByCaption(maps::groupCaption(name))) w->RecalculateWeather(terrain);
    return true;
}

void TfrmWorldMap::RenameGroup(const QString& oldText, const QString& newText, int column, int row)
{
    if (!WorldHexagons.contains(column, row)) return;
    Hexagon& h = WorldHexagons.at(column, row);
    h.Groups = worldq::renameGroupEntry(h.Groups, worldq::entryName(oldText), worldq::entryName(newText));
}

void TfrmWorldMap::imgWorldClick(QPoint at)
{
    MouseToTile(at.x(), at.y());
    if (!inView({PointedViewColumn, PointedViewRow}, Preset.visibleColumns, Preset.visibleRows)) return;
    TileToArray(PointedViewColumn, PointedViewRow);
    const Hexagon* h = currentHexagon();
    if (!h || !GroupWindows) return;
    const QStringList names = worldq::groupEntries(h->Groups);
    if (!names.isEmpty()) GroupWindows->ShowGroup(names.first());
}

// ---- Closing -------------------------------------------------------------------------

void TfrmWorldMap::FormClose()
{
    WorldMapBuffer = QImage();
    imgWorld->setPicture(QImage());
    if (Frame) {
        Frame->setCommandEnabled(QStringLiteral("cmdLoadWorld"), true);
        Frame->setCommandEnabled(QStringLiteral("spdSwitchMap"), false);
    }
    scrMapPreview->hide();
    if (GroupWindows) {
        for (maps::GroupWindowView* w : GroupWindows->openGroupWindows()) {
            w->setControlsEnabled(maps::travelControls(), false);
            w->setControlsVisible(maps::travelLabels(), false);
        }
    }
    m_open = false;
}
