/*
 * Opens one world's hexagon map in a window: PreMDI picks a layout preset from the screen, loads
 * the tilesets, the map file, moons and the calendar, marks the loaded groups on their hexagons
 * and draws the first view. Draw paints the visible hexagons and up to three group tokens each
 * into WorldMapBuffer; pointer moves, clicks and the context menu turn view positions into
 * hexagons through MouseToTile and TileToArray, whose CurrentHexagonColumn and Row are one-based.
 * A hexagon lists its groups in Hexagon::Groups as names each followed by '?', which the place,
 * remove, move and rename methods edit alongside the Group records in Game->LoadedGroups.
 * FormClose drops the buffer and turns the group windows' travel controls off.
 */
#include "maps/Form_WorldMap.h"
#include "game/Calendar.h"
#include "game/GroupClock.h"
#include "game/MoonTides.h"
#include "game/Weather.h"
#include "maps/Form_PlaceGroup.h"
#include "maps/Form_RemoveGroup.h"
#include "maps/HexGeometry.h"
#include "maps/MapDialogs.h"
#include "maps/MovementRules.h"
#include "maps/WorldQueries.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>

using namespace hexgeo;

namespace {

const QString Err = QStringLiteral("ERROR");

} // namespace

TfrmWorldMap::TfrmWorldMap(QWidget* parent)
    : TMapWindow(QStringLiteral("frmWorldMap"), QStringLiteral("WORLD MAP"), parent)
{
    createSearch();
    spdWorldCalendar = maps::named(new QToolButton(pnlTop), "spdWorldCalendar");
    spdWorldCalendar->setToolTip(QStringLiteral("World calendar"));
    spdWorldCalendar->setText(QStringLiteral("\u25A6"));
    createViewOptions(QStringLiteral("Randomize terrain desc."));
    chkGenerateRandomEncounters =
        maps::named(new plat::TCheckBox(QStringLiteral("Generate encounters"), this), "chkGenerateRandomEncounters");
    // Generating encounters is on by default.
    chkGenerateRandomEncounters->setChecked(true);
    imgHexMouseMap = maps::named(new QLabel(pnlTop), "imgHexMouseMap");
    imgHexMouseMap->setPixmap(QPixmap::fromImage(mouseMapImage()));
    imgHexMouseMap->hide();

    imgWorld = createView("imgWorld");
    barStatus01 = maps::named(new maps::TStatusPanels(4, this), "barStatus01");
    barStatus02 = maps::named(new maps::TStatusPanels(1, this), "barStatus02");
    createPreview();
    cmbWorldMapTileset = maps::named(new plat::TComboBox(false, this), "cmbWorldMapTileset");
    // The tileset combo is never shown: PreMDI fills it with the tileset folder names and
    // LoadTerrainData hands its items to Tilesets.load.
    cmbWorldMapTileset->hide();

    cmdPlaceGroup = addCommand(QStringLiteral("Place group..."), QStringLiteral("cmdPlaceGroup"));
    cmdRemoveGroup = addCommand(QStringLiteral("Remove group"), QStringLiteral("cmdRemoveGroup"));
    cmdEnterMapLink = addCommand(QStringLiteral("Enter map link..."), QStringLiteral("cmdEnterMapLink"));
    cmdEnterLocationImage = addCommand(QStringLiteral("Enter location image..."), QStringLiteral("cmdEnterLocationImage"));
    cmdShowTradeCommodities =
        addCommand(QStringLiteral("Show trade commodities..."), QStringLiteral("cmdShowTradeCommodities"));
    // Hidden until popMapMenuPopup finds a trade commodities file for the pointed terrain.
    cmdShowTradeCommodities->setVisible(false);

    // Lays out with the Preset held at construction; PreMDI picks the screen's preset and lays out
    // again.
    applyPreset();

    // Handlers.
    chkShowTerrainDescription->OnClick = [this] { chkShowTerrainDescriptionClick(); };
    // A left click on the view opens the window of the first group on the clicked hexagon, through
    // imgWorldClick.
    imgWorld->OnClick = [this](QPoint at) { imgWorldClick(at); };
    bindCommand(cmdPlaceGroup, [this] { cmdPlaceGroupClick(); });
    bindCommand(cmdRemoveGroup, [this] { cmdRemoveGroupClick(); });
    bindCommand(cmdEnterMapLink, [this] { cmdEnterMapLinkClick(); });
    bindCommand(cmdEnterLocationImage, [this] { cmdEnterLocationImageClick(); });
    plat::onClick(spdWorldCalendar, [this] { spdWorldCalendarClick(); });
    bindCommand(cmdShowTradeCommodities, [this] { cmdShowTradeCommoditiesClick(); });
    connectView(Qt::ShiftModifier, [this] { imgWorldMouseEnter(); },
                [this](int x, int y, bool pressed) { imgWorldMouseMove(x, y, pressed); });
}

TfrmWorldMap::~TfrmWorldMap() = default;

// ---- Layout ------------------------------------------------------------------

void TfrmWorldMap::applyPreset()
{
    // The window is as wide as the map with its scroll bar.
    auto widthOf = [](const WorldMapPreset& p) { return WorldImageWidth + p.extraWidth + 20; };
    const int imageW = WorldImageWidth + Preset.extraWidth;
    const int imageH = WorldImageHeight + Preset.extraHeight;
    const int width = widthOf(Preset);
    const int top = WorldTopPanelHeight;
    placeView(width, top, imageW, imageH);
    const WorldMapPreset smallest = smallestWorldMapPreset();
    placeTopPanel({chkShowMapPreview, chkShowTerrainDescription},
                  {chkGenerateRandomEncounters, chkRandomizeTerrainDescription},
                  {Preset.previewBoxShift, Preset.encounterBoxShift},
                  {smallest.previewBoxShift, smallest.encounterBoxShift}, widthOf(smallest), spdWorldCalendar);
    chkGenerateRandomEncounters->raise();
    // The status bars start 18 pixels below the image; the first is 20 high and the second 21, so
    // the client area ends 41 below bars.
    const int bars = top + imageH + 18;
    barStatus01->setGeometry(0, bars, width, 20);
    // Four widths, one per panel of barStatus01, which the constructor makes with four panels.
    barStatus01->setWidths({Preset.statusWidths[0], Preset.statusWidths[1], Preset.statusWidths[2],
                            Preset.statusWidths[3]});
    barStatus02->setGeometry(0, bars + 20, width, 21);
    setFixedClientSize(width, bars + 41);
}

// ---- Opening -------------------------------------------------------------------

bool TfrmWorldMap::PreMDI()
{
    // 1. Layout preset from the screen size.
    Preset = worldMapPreset(plat::prompts().screenSize());
    // The layout follows the new preset at once; the back buffer below is sized from the same
    // preset.
    applyPreset();
    m_tiles.setAppFolder(AppFolder);
    // 2. Tileset folders.
    cmbWorldMapTileset->clearAll();
    // Refilled at each opening, so the tileset folders present now are the ones LoadTerrainData
    // loads.
    cmbWorldMapTileset->addItems(worldTilesetNames(AppFolder));
    // 3. World loading stays off while the map is open.
    if (Frame) Frame->setCommandEnabled(QStringLiteral("cmdLoadWorld"), false);
    // 4. The back buffer.
    WorldMapBuffer = QImage(WorldBufferWidth + Preset.extraWidth, WorldBufferHeight + Preset.extraHeight,
                            QImage::Format_RGB32);
    // Sized with the preset's extras, so it must follow step 1; Draw paints the whole visible area
    // into it.
    WorldMapBuffer.fill(Qt::black);
    // 5. The tilesets.
    if (!LoadTerrainData()) return false;

    // 6. The map file.
    const QString mapFile = worldmapfile::Files::mapPath(AppFolder, WorldName);
    const QString label = worldmapfile::Files::mapLabel(WorldName);
    // A refused map file stops the opening before any cell is read.
    if (!mapFileUsable(QStringLiteral("world"), WorldName, mapFile, label)) return false;
    // The calendar check and the progress window use WorldHexagons' calendar name and size, which
    // read fills, so they wait for the first cell; loadingBegun keeps them to one run.
    auto startProgress = [&] {
        // 7. A missing calendar becomes "Default Modern".
        WorldCalendarName = WorldHexagons.CalendarName;
        const QString calendarFile = calendarfile::filePath(AppFolder, WorldCalendarName);
        if (calendarFile.isEmpty() || !plat::fileExists(calendarFile)) {
            plat::ShowMessage(QStringLiteral("WARING"),
                              QStringLiteral("World uses calendar \"%1\" which does not exist. Calendar has been set to "
                                             "\"Default Modern\".")
                                  .arg(WorldCalendarName));
            // Only this window's calendar name changes; LoadCalendar then reads the default
            // calendar.
            WorldCalendarName = QStringLiteral("Default Modern");
        }
        // 8 to 10. The caption gets the map's size, the preview is black,
        // the progress window shows.
        beginLoading(WorldHexagons.Columns, WorldHexagons.Rows);
    };
    // 11. The cells, row by row; each paints its preview square.
    const auto result = worldmapfile::read(mapFile, label, WorldHexagons, [&](int c, int r) {
        // The first cell starts the progress; every cell then paints its preview square and
        // advances the progress.
        if (!loadingBegun()) startProgress();
        DoMapPreview(c, r);
        cellLoaded();
    });
    if (!result.ok) return failOpening(QStringLiteral("world"), WorldName, result.error);
    // A map with no cells still gets its calendar checked and its progress begun.
    if (!loadingBegun()) startProgress();
    // 12. The folder of recurrent events.
    plat::createFolders(plat::path(AppFolder, QStringLiteral("Worlds"), WorldName, QStringLiteral("Events"),
                                   QStringLiteral("Recurrent")));
    // 13. Moons and the calendar's minutes per hour.
    Moons.clear();
    // The moons file is optional; a present one that cannot be read stops the opening.
    if (plat::fileExists(moons::filePath(AppFolder, WorldName)) && !LoadMoonAndTides()) return false;
    if (!LoadCalendar()) return false;
    // m_open goes true only now: Draw, currentHexagon and most recalculations do nothing before
    // it.
    m_open = true;
    setProperty("WorldName", WorldName);

    // 14. The groups of this world on their hexagons.
    if (Game) {
        for (const Group& g : Game->LoadedGroups) {
            if (g.WorldName != WorldName) continue;
            // Group positions are zero-based: a group at X 4, Y 9 is reported as column 5, row 10.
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
            // A group past the third on a hexagon is listed but drawn with no token.
            WorldHexagons.at(g.X, g.Y).Groups += g.Name + QLatin1Char('?');
        }
    }
    // 15.
    ActivateGroup();
    // 16. Scroll ranges.
    resetScrollRanges(WorldHexagons.Columns, WorldHexagons.Rows, Preset.visibleColumns, Preset.visibleRows);
    // Reset so a pointer move over the newly opened map is compared with no cell of an earlier
    // map.
    LastPointedViewColumn = 0;
    LastPointedViewRow = 0;
    // 17.
    Draw(horizontalPosition(), verticalPosition());
    closeProgress();
    // 18.
    showLoadedMap({cmdPlaceGroup, cmdRemoveGroup, cmdEnterMapLink, cmdEnterLocationImage});
    // 19. Both maps open: the switch-map button.
    enableSwitchMapWith(QStringLiteral("frmLocationMap"));
    // 20.
    setFocus();
    return true;
}

bool TfrmWorldMap::LoadTerrainData()
{
    // A value that is no number would fail every pointer move over its
    // tile: the map does not open on such a tileset.
    const QString refusal = Tilesets.load(AppFolder, cmbWorldMapTileset->Items());
    // An empty refusal means every tileset loaded.
    if (refusal.isEmpty()) return true;
    return failOpening(QStringLiteral("world"), WorldName, refusal);
}

bool TfrmWorldMap::LoadMoonAndTides()
{
    const auto r = moons::read(moons::filePath(AppFolder, WorldName));
    if (!r.ok) return failOpening(QStringLiteral("world"), WorldName, r.error);
    // Moons is replaced only after a good read; on failure it stays as PreMDI cleared it.
    Moons = r.moons;
    return true;
}

bool TfrmWorldMap::LoadCalendar()
{
    const auto r = calendarfile::read(calendarfile::filePath(AppFolder, WorldCalendarName));
    if (!r.ok) return failOpening(QStringLiteral("world"), WorldName, r.error);
    // Only the minutes per hour are kept; the movement time estimate uses them.
    WorldMinutesPerHour = r.calendar.MinutesPerHour;
    return true;
}

// ---- Drawing -------------------------------------------------------------------

void TfrmWorldMap::Draw(int firstColumn, int firstRow)
{
    // Nothing is drawn until PreMDI has loaded everything.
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
    // Limits the index to one rebuild per drawing, so after the first miss a name no group has
    // costs only a lookup.
    bool indexedInThisDraw = false;
    // The first loaded group of a name. The index is kept between drawings
    // and built again when it names another group than the one it points
    // at, or lacks a name (groups were added or left the game).
    auto groupNamed = [&](const QString& name) -> const Group* {
        // First try the kept index; on a miss or a stale slot rebuild it and try once more.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto it = m_groupIndex.constFind(name);
            // A slot is used only while it lies within LoadedGroups and that group still has the
            // name.
            if (it != m_groupIndex.constEnd() && *it < Game->LoadedGroups.size()
                && Game->LoadedGroups.at(*it).Name == name)
                return &Game->LoadedGroups.at(*it);
            if (indexedInThisDraw) return nullptr;
            m_groupIndex.clear();
            // Walking from the last group to the first lets insert overwrite later duplicates, so
            // each name keeps the first group that has it.
            for (int g = int(Game->LoadedGroups.size()) - 1; g >= 0; --g)
                m_groupIndex.insert(Game->LoadedGroups.at(g).Name, g);
            indexedInThisDraw = true;
        }
        return nullptr;
    };
    // Hexagons from one before the first visible row and column to two past the last are drawn,
    // clamped to the map, so partly visible hexagons at the edges are painted; with b = 1 and 10
    // visible rows, rows 1 to 13 are drawn.
    for (int i = qMax(1, b - 1); i <= qMin(rows, b + Preset.visibleRows + 2); ++i) {
        for (int j = qMax(1, a - 1); j <= qMin(columns, a + Preset.visibleColumns + 2); ++j) {
            // i and j are one-based; the hexagon grid is zero-based.
            const Hexagon& h = WorldHexagons.at(j - 1, i - 1);
            const QPoint at = hexagonOrigin(j, i, a, b);
            // Layers 1 to 4 are painted in order, so a higher layer covers a lower one; an empty
            // tile name or a tile m_tiles cannot give is skipped.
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
                // A name with no loaded group, or a token missing from the set, still uses up its
                // slot k.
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
    // Off-map cells and an unmade preview paint nothing.
    if (!WorldHexagons.contains(column, row) || m_preview.isNull()) return;
    paintPreview(column, row, worldtiles::previewColorText(Tilesets, WorldHexagons.at(column, row)));
}

void TfrmWorldMap::MouseToTile(int x, int y)
{
    const ViewCell cell = hexgeo::MouseToTile(x, y, horizontalPosition());
    PointedViewColumn = cell.column;
    PointedViewRow = cell.row;
}

void TfrmWorldMap::TileToArray(int viewColumn, int viewRow)
{
    // View cells and hexagon numbers are one-based: view column 3 with the view scrolled to column
    // 10 is hexagon column 12, which currentHexagon reads at index 11.
    CurrentHexagonColumn = viewColumn + horizontalPosition() - 1;
    CurrentHexagonRow = viewRow + verticalPosition() - 1;
}

Hexagon* TfrmWorldMap::currentHexagon()
{
    const int c = CurrentHexagonColumn - 1;
    const int r = CurrentHexagonRow - 1;
    // Null before opening and off the map, which every caller checks.
    return m_open && WorldHexagons.contains(c, r) ? &WorldHexagons.at(c, r) : nullptr;
}

int TfrmWorldMap::groupCountAt(int column, int row) const
{
    // Takes a zero-based column and row; off the map counts as no groups.
    return WorldHexagons.contains(column, row) ? int(worldq::groupEntries(WorldHexagons.at(column, row).Groups).size())
                                               : 0;
}

// ---- Check boxes -------------------------------------------------------------------

void TfrmWorldMap::chkShowTerrainDescriptionClick()
{
    // Unchecking also unchecks and locks the randomize box; checking unlocks and checks it, then
    // shows a description for every open group window whose group is on this world.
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
    takeFocusFromControls();
}

void TfrmWorldMap::imgWorldMouseMove(int x, int y, bool buttonOrShift)
{
    MouseToTile(x, y);
    TileToArray(PointedViewColumn, PointedViewRow);
    // The status bars are rewritten only when the pointed view cell changes; off the view or off
    // the map they are cleared at every move.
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
    showHintAfterMove(changed, buttonOrShift);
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
    // A link adds the MapLink text without its first character, then the link target.
    if (!h->MapLink.isEmpty())
        parts << QStringLiteral("Linked to: ") + h->MapLink.mid(1) + QStringLiteral(" - ") + h->LinkTarget;
    const QStringList images = worldq::locationImages(AppFolder, WorldName, h->TerrainName);
    // Location images found for the terrain follow; then, after an empty line, a GROUPS: heading
    // and one line per group.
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
    // Outside the view no hexagon is taken and the menu hides every command below.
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
    // Placing needs a loaded group and a free token slot: at most two groups already there.
    cmdPlaceGroup->setVisible(anyGroup && count <= 2);
    cmdRemoveGroup->setVisible(count >= 1);
    // Entering a link needs a group on the hexagon and both a link and a target.
    cmdEnterMapLink->setVisible(count >= 1 && !h->MapLink.isEmpty() && !h->LinkTarget.isEmpty());
    // A terrain name refused as a path component hides both file-backed commands; otherwise each
    // shows only when its file exists, <terrain>_01.jpg under Locations or <terrain>.trd under
    // Trade Commodities.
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
    // The preview position is halved into a hexagon number and moved back by the preset's centre
    // offset, never below 1: x 60 with an offset of 6 shows from column 24.
    showFrom(qMax(1, x / 2 - Preset.centreOffsetX), qMax(1, y / 2 - Preset.centreOffsetY));
}

// ---- Terrain search and descriptions ----------------------------------------------

void TfrmWorldMap::btnFindTerrainClick()
{
    // chooseTerrain picks one of the terrain names matching the typed text; an empty choice or a
    // name on no cell leaves the view as it is.
    const QString chosen = chooseTerrain(worldq::findTerrain(WorldHexagons, edtFindTerrain->Text()));
    const auto cell = worldq::firstCellNamed(WorldHexagons, chosen);
    if (chosen.isEmpty() || !cell) return;
    // The found cell is put near the view's centre by the same offsets.
    showFrom(qMax(1, cell->x() - Preset.centreOffsetX), qMax(1, cell->y() - Preset.centreOffsetY));
}

void TfrmWorldMap::ShowTerrainDescription(int groupIndex)
{
    const Group* g = groupAt(groupIndex);
    if (!g) return;
    const QString t = g->TerrainName;
    // Without randomizing the first description is shown; with it, one of the terrain's
    // description files is drawn, and a terrain with none falls back to 1.
    int n = 1;
    if (chkRandomizeTerrainDescription->Checked()) {
        const int count = int(worldq::terrainDescriptionFiles(AppFolder, WorldName, t).size());
        n = count > 0 ? plat::Random(count) + 1 : 1;
    }
    const QString name = movement::numberedName(t, n);
    // Nothing is shown when a name is refused as a path component or the numbered file does not
    // exist.
    if (!plat::isSafeComponent(name) || !plat::isSafeComponent(WorldName)
        || !plat::fileExists(worldq::terrainDescriptionPath(AppFolder, WorldName, name)))
        return;
    showDescription(WorldName, QString(), name);
}

// ---- Movement time and visibility -------------------------------------------------

maps::GroupWindowView* TfrmWorldMap::groupWindowOf(const Group& g)
{
    // Group windows are found by the caption made from the group name.
    return GroupWindows ? GroupWindows->findByCaption(maps::groupCaption(g.Name)) : nullptr;
}

void TfrmWorldMap::RecalculateGroupEstimatedMovementTime(int groupIndex, const QString& weather, bool terrainAffects)
{
    const Group* g = groupAt(groupIndex);
    // Nothing is computed for a group off this map or before the map is open.
    if (!g || !m_open || !WorldHexagons.contains(g->X, g->Y)) return;
    // Every value is converted before anything is written: a bad one leaves
    // the old values.
    movement::GroupTimeInput in;
    in.terrainAffects = terrainAffects;
    // The terrain modifier summed over the layers counts only when terrainAffects.
    in.terrainSum = terrainAffects
                        ? worldtiles::layerSum(Tilesets, WorldHexagons.at(g->X, g->Y), worldtiles::Field::TerrainModifier)
                        : 0;
    in.weather = movement::loadWeatherOptions(AppFolder, weather);
    // Transport counts only when its .equ file exists under the rule system's Equipment/Transport
    // folder.
    in.transportExists = !g->Transport.isEmpty() && plat::isSafeComponent(g->Transport)
                         && plat::fileExists(plat::dataPath(AppFolder, RuleSystem,
                                                        QStringLiteral("Equipment"), QStringLiteral("Transport"),
                                                        g->Transport + QStringLiteral(".equ")));
    in.minutesPerHour = WorldMinutesPerHour;
    // The hexagon distance is stored as text and converted here.
    in.distance = plat::StrToInt(WorldHexagons.HexagonDistance);
    const movement::GroupTime t = movement::groupMovementTime(*g, in);
    // A new movement rate goes to the group only when its window is open, together with the
    // window's edit box; the estimated time text is stored in any case.
    if (t.movementRate) {
        if (maps::GroupWindowView* w = groupWindowOf(*g)) {
            w->setControlText(QStringLiteral("edtGroupMovementRate"), QString::number(*t.movementRate));
            // groupAt is called again for a writable Group, since g is const.
            if (Group* again = groupAt(groupIndex)) again->MovementRate = *t.movementRate;
        }
    }
    if (Group* again = groupAt(groupIndex)) again->EstimatedMovementTime = t.text;
}

int TfrmWorldMap::RecalculateMemberMovement(int groupIndex, int memberIndex, const QString& weather,
                                            bool terrainAffects)
{
    const Group* g = groupAt(groupIndex);
    // An unknown group or member index gives 0.
    if (!g || memberIndex < 0 || memberIndex >= g->Members.size()) return 0;
    int terrain = 0;
    // Terrain counts only on this open map and within it; otherwise the medium percentage is taken
    // with terrain 0.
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
    // Weather options that do not load pass null to weather::visibility.
    const int v = weather::visibility(sum, options ? &*options : nullptr, isDay);
    // Only the group's open window gets the label.
    if (maps::GroupWindowView* w = groupWindowOf(*g))
        w->setControlText(QStringLiteral("lblGroupDayOrNight"), weather::visibilityLabel(isDay, v));
}

// ---- Groups on the map ---------------------------------------------------------------

void TfrmWorldMap::ActivateGroup()
{
    if (!GroupWindows) return;
    // Every open window of a group on this world gets its travel controls on and its state buttons
    // pressed to match the group's flags; windows of other groups are left alone.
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
    // Every loaded group with the name loses its world placement and token set, not only the
    // first.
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
    // Nothing happens off the map or without a game.
    if (!here || !Game) return;
    auto* dlg = maps::keptDialog<TfrmPlaceGroup>(this);
    dlg->AppFolder = AppFolder;
    dlg->LoadedGroups = &Game->LoadedGroups;
    dlg->ShowModal();
    // An empty SelectedGroup places nobody.
    if (dlg->SelectedGroup.isEmpty()) return;
    int index = -1;
    // The first loaded group with the chosen name is placed.
    for (int i = 0; i < Game->LoadedGroups.size() && index < 0; ++i)
        if (Game->LoadedGroups.at(i).Name == dlg->SelectedGroup) index = i;
    if (index < 0) return;
    const QString set = dlg->SelectedTokenSet;
    {
        Group& g = Game->LoadedGroups[index];
        // The group's entry on its old hexagon of this world goes first, so re-placing a group on
        // the hexagon it stands on counts it only once: with three there, placing one of them on
        // the same hexagon passes the check.
        if (g.WorldName == WorldName && WorldHexagons.contains(g.X, g.Y)) {
            Hexagon& old = WorldHexagons.at(g.X, g.Y);
            old.Groups = worldq::removeGroupEntry(old.Groups, g.Name);
        }
        // A hexagon has tokens for three groups.
        if (worldq::groupEntries(here->Groups).size() >= 3) {
            plat::ShowMessage(Err, QStringLiteral("Three groups already stand on that hexagon. No other group can be "
                                                  "placed there."));
            // On refusal the old entry is put back, so the group stays where it was.
            if (g.WorldName == WorldName && WorldHexagons.contains(g.X, g.Y))
                WorldHexagons.at(g.X, g.Y).Groups += g.Name + QLatin1Char('?');
            return;
        }
        g.WorldName = WorldName;
        g.WorldColumns = WorldHexagons.Columns;
        g.WorldRows = WorldHexagons.Rows;
        g.TerrainName = here->TerrainName;
        // CurrentHexagonColumn and Row are one-based; group positions are zero-based.
        g.X = CurrentHexagonColumn - 1;
        g.Y = CurrentHexagonRow - 1;
        g.TokenSet = set;
        here->Groups += g.Name + QLatin1Char('?');
        // The group keeps its date where the world's calendar has it; a day,
        // month or time beyond that calendar is brought inside it, as the
        // group window does, so that the game saves a date it loads again.
        groupclock::takeCalendar(AppFolder, WorldCalendarName, g);
    }
    // The group's window, when open, is prepared for travel. A movement rate
    // that is not a number abandons the preparation; the map is drawn anyway.
    const Group g = Game->LoadedGroups.at(index);
    // The window work uses a copy; values needed after the window's recalculations are read again
    // through groupAt(index).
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
            // A negative rate in the window is reset to 0 in both the group and the window before
            // the rate is recalculated.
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
            // Moons and tides are recalculated only when the world has a moons file.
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
    // A single group is removed without asking.
    if (names.size() == 1) {
        here->Groups.clear();
        losePlacement(names.first());
    } else {
        auto* dlg = maps::keptDialog<TfrmRemoveGroup>(this);
        // The dialog's list is cleared and refilled with this hexagon's names at each use.
        dlg->lstRemoveGroup->clear();
        dlg->lstRemoveGroup->addItems(names);
        dlg->ShowModal();
        if (dlg->Cancelled || dlg->SelectedGroup.isEmpty()) return;
        QStringList rest = names;
        // removeAll drops every entry with the chosen name.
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
    // The caller has already moved g to its new X and Y; off the map or onto a full hexagon they
    // are set back to oldX and oldY and false is returned.
    if (!WorldHexagons.contains(g->X, g->Y)) {
        g->X = oldX;
        g->Y = oldY;
        plat::ShowMessage(Err, QStringLiteral("Map boundaries have been reached. The group cannot leave the map."));
        return false;
    }
    Hexagon& to = WorldHexagons.at(g->X, g->Y);
    QStringList there = worldq::groupEntries(to.Groups);
    // The group's own entry is left out, so a group already listed there is not counted against
    // itself.
    there.removeAll(g->Name);
    if (there.size() >= 3) {
        g->X = oldX;
        g->Y = oldY;
        plat::ShowMessage(Err, QStringLiteral("Three groups already stand on that hexagon. The group cannot move there."));
        return false;
    }
    QString oldTerrain;
    // An old position off the map has no entry to remove and leaves oldTerrain empty, so the
    // weather is recalculated.
    if (WorldHexagons.contains(oldX, oldY)) {
        Hexagon& from = WorldHexagons.at(oldX, oldY);
        from.Groups = worldq::removeGroupEntry(from.Groups, g->Name);
        oldTerrain = from.TerrainName;
    }
    to.Groups += g->Name + QLatin1Char('?');
    g->TerrainName = to.TerrainName;
    const QString name = g->Name;
    // Name and terrain are copied before Draw, and the weather is recalculated only when the
    // terrain name changed.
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
    // entryName takes the group name out of each text before the hexagon's entry is renamed.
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
    // Only the first group of a hexagon opens its window.
    if (!names.isEmpty()) GroupWindows->ShowGroup(names.first());
}

// ---- Closing -------------------------------------------------------------------------

void TfrmWorldMap::FormClose()
{
    // The buffer is released; m_open false below keeps Draw and currentHexagon idle until the next
    // opening.
    WorldMapBuffer = QImage();
    closeView(QStringLiteral("cmdLoadWorld"));
    if (GroupWindows) {
        for (maps::GroupWindowView* w : GroupWindows->openGroupWindows()) {
            // Every open group window loses its travel controls and labels, whatever world its
            // group is on.
            w->setControlsEnabled(maps::travelControls(), false);
            w->setControlsVisible(maps::travelLabels(), false);
        }
    }
    m_open = false;
}
