/*
 * Shows a location's squares as a tiled map window with a preview, a status bar and a context menu
 * of member and object commands. The constructor builds and binds the controls. PreMDI picks the
 * layout preset from the screen, loads the tilesets and size limits, reads the map file into
 * LocationSquares, populates it once per game and marks the loaded members. Draw then paints the
 * visible part into LocationBackBuffer. Pointer moves turn the mouse position into
 * CursorViewSquare and CursorSquare, which the hint, the menu and the square commands read through
 * cursorSquare. m_open is set only after a successful read and cleared by FormClose; it gates
 * drawing, cursorSquare and member movement.
 */
#include "maps/Form_LocationMap.h"
#include "game/GroupNames.h"
#include "library/DimensionsTable.h"
#include "maps/Form_EnterMapLink.h"
#include "maps/Form_PlaceGroupMember.h"
#include "maps/LocationMembers.h"
#include "maps/LocationPopulation.h"
#include "maps/MapDialogs.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Random.h"

#include <QLabel>
#include <QPainter>

namespace {

const QString Err = QStringLiteral("ERROR");

// The preset's width and height changes are added to the design client size; the top panel is 54
// high, above the view.
constexpr int TopPanelHeight = 54;
constexpr int DesignClientWidth = 810;
constexpr int DesignClientHeight = 732;

} // namespace

TfrmLocationMap::TfrmLocationMap(QWidget* parent)
    : TMapWindow(QStringLiteral("frmLocationMap"), QStringLiteral("LOCATION MAP"), parent)
{
    createSearch();
    createViewOptions(QStringLiteral("Randomize terrain description"));
    // Size circles start switched on; Draw reads this box on every redraw.
    chkShowMemberSize =
        maps::named(new plat::TCheckBox(QStringLiteral("Show character/creature size"), pnlTop), "chkShowMemberSize");
    chkShowMemberSize->setChecked(true);

    imgLocation = createView("imgLocation");
    barStatus = maps::named(new maps::TStatusPanels(2, this), "barStatus");
    createPreview();
    // The hidden combo only carries the tileset folder names that LoadTerrainData passes to the
    // tileset loader.
    cmbLocationMapTileset = maps::named(new plat::TComboBox(false, this), "cmbLocationMapTileset");
    cmbLocationMapTileset->hide();

    cmdPlaceGroupMember = addCommand(QStringLiteral("Place group member..."), QStringLiteral("cmdPlaceGroupMember"));
    cmdRemoveGroupMember = addCommand(QStringLiteral("Remove group member"), QStringLiteral("cmdRemoveGroupMember"));
    cmdEnterMapLink = addCommand(QStringLiteral("Enter map link..."), QStringLiteral("cmdEnterMapLink"));
    cmdEnterLocationImage = addCommand(QStringLiteral("Enter location image..."), QStringLiteral("cmdEnterLocationImage"));
    N1 = addSeparator("N1");
    cmdInsertObject = addCommand(QStringLiteral("Insert object..."), QStringLiteral("cmdInsertObject"));
    cmdRefreshObjects = addCommand(QStringLiteral("Refresh objects"), QStringLiteral("cmdRefreshObjects"));
    cmdSwitchObjects = addCommand(QStringLiteral("Switch objects"), QStringLiteral("cmdSwitchObjects"));
    N2 = addSeparator("N2");
    // verbs and names are indexed together and must keep the same order and length. Each entry
    // takes the object number, so "Move object 2 up" pairs with cmdMoveObject2Up.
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
    // Nine commands for object 1 and nine for object 2, split by the N3 separator; popMapMenuPopup
    // and showObjectCommands later show them per square.
    for (int i = 0; i < verbs.size(); ++i) Object1Commands << addCommand(verbs[i].arg(1), names[i].arg(1));
    N3 = addSeparator("N3");
    for (int i = 0; i < verbs.size(); ++i) Object2Commands << addCommand(verbs[i].arg(2), names[i].arg(2));
    // The object commands come with the objects of a location.
    for (QAction* a : QList<QAction*>{cmdInsertObject, cmdRefreshObjects, cmdSwitchObjects} + Object1Commands
                          + Object2Commands)
        a->setVisible(false);

    // The first layout uses the Preset the window starts with, so the window has a size before
    // PreMDI recomputes it for the screen.
    applyPreset();

    chkShowMemberSize->OnClick = [this] { chkShowMemberSizeClick(); };
    bindCommand(cmdPlaceGroupMember, [this] { cmdPlaceGroupMemberClick(); });
    bindCommand(cmdRemoveGroupMember, [this] { cmdRemoveGroupMemberClick(); });
    bindCommand(cmdEnterMapLink, [this] { cmdEnterMapLinkClick(); });
    bindCommand(cmdEnterLocationImage, [this] { cmdEnterLocationImageClick(); });
    bindObjectCommands();
    connectView(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, [this] { imgLocationMouseEnter(); },
                [this](int x, int y, bool pressed) { imgLocationMouseMove(x, y, pressed); });
}

TfrmLocationMap::~TfrmLocationMap() = default;

// ---- Layout ---------------------------------------------------------------------

void TfrmLocationMap::applyPreset()
{
    // The window holds at least the view, its scroll bar and two borders.
    auto widthOf = [](const locgeo::LocationMapPreset& p) {
        // The width is the design width plus the preset's change, but never less than the image
        // plus 17 for the scroll bar and 2 for the borders. Example: a change of 0 and a 900-wide
        // image give max(810, 919) = 919.
        return qMax(DesignClientWidth + p.windowWidthChange, p.image.width() + 17 + 2);
    };
    const int imageW = Preset.image.width();
    const int imageH = Preset.image.height();
    const int width = widthOf(Preset);
    const int height = DesignClientHeight + Preset.windowHeightChange;
    const int top = TopPanelHeight;
    placeView(width, top, imageW, imageH);
    const locgeo::LocationMapPreset smallest = locgeo::smallestLocationMapPreset();
    // The current preset's box shifts go together with those and the width of the smallest preset.
    placeTopPanel({chkShowMapPreview, chkShowTerrainDescription}, {chkShowMemberSize, chkRandomizeTerrainDescription},
                  {Preset.previewBoxShift, Preset.sizeBoxShift}, {smallest.previewBoxShift, smallest.sizeBoxShift},
                  widthOf(smallest));
    // A 20-pixel status bar spans the bottom of the client; its first, 90-wide panel shows the
    // cursor square set in imgLocationMouseMove.
    barStatus->setGeometry(0, height - 20, width, 20);
    barStatus->setWidths({90, 50});
    setFixedClientSize(width, height);
}

// ---- Opening ------------------------------------------------------------------------

bool TfrmLocationMap::PreMDI()
{
    // 1. Layout preset from the screen size.
    Preset = locgeo::locationMapPreset(plat::prompts().screenSize());
    // The layout is applied again because the preset now comes from the screen size.
    applyPreset();
    m_tiles.setAppFolder(AppFolder);
    // 2. Tileset folders.
    cmbLocationMapTileset->clearAll();
    // The names must fill the combo before LoadTerrainData reads its items.
    cmbLocationMapTileset->addItems(locationmapfile::tilesetNames(AppFolder));
    // 3. Location loading stays off while the map is open.
    if (Frame) Frame->setCommandEnabled(QStringLiteral("cmdLoadLocation"), false);
    // 4. The back buffer.
    LocationBackBuffer = QImage(Preset.buffer, QImage::Format_RGB32);
    LocationBackBuffer.fill(Qt::black);
    // 5. The tilesets.
    LoadTerrainData();
    // 6. The size limits of the dimensions table.
    const QString dimensions = DimensionsTable::path(AppFolder, RuleSystem);
    // Without a safe rule system name or an existing table file, SizeLimits keeps its earlier
    // value.
    if (plat::isSafeComponent(RuleSystem) && plat::fileExists(dimensions))
        SizeLimits = DimensionsTable::load(dimensions).Values;

    // 7. The map file.
    const QString mapFile = locationmapfile::Files::mapPath(AppFolder, LocationName);
    const QString label = locationmapfile::Files::mapLabel(LocationName);
    // An unusable map file ends the opening with false before any cell is read, and m_open stays
    // false.
    if (!mapFileUsable(QStringLiteral("location"), LocationName, mapFile, label)) return false;
    // 8 to 10. Once the size is read: the caption gets it, the preview is
    // black, the progress window shows.
    auto startProgress = [&] { beginLoading(LocationSquares.Columns, LocationSquares.Rows); };
    // The population of a location is created once per game, and only when
    // its entries' record files are read after the whole map.
    const bool populate = PopulateOnOpen && Game && !Game->PopulatedLocations.contains(LocationName);
    QVector<QPoint> populated;
    // A token counts as present only when its path is non-empty and the file exists; fixToken uses
    // this test to rewrite population lines.
    auto tokenExists = [&](const QString& token) {
        const QString path = population::tokenPath(AppFolder, token);
        return !path.isEmpty() && plat::fileExists(path);
    };
    // Each distinct population line is fixed once and the result reused: 500 squares sharing one
    // line call fixToken once and read the cache 499 times.
    QHash<QString, QString> fixed;  // population line -> its fixed form
    // 11. The cells, row by row.
    const auto result = locationmapfile::read(mapFile, label, LocationSquares, [&](int c, int r) {
        if (!loadingBegun()) startProgress();
        Square& s = LocationSquares.at(c, r);
        if (!s.Population.isEmpty()) {
            auto it = fixed.constFind(s.Population);
            // insert returns an iterator to the new entry, so *it is valid on both the cached and
            // the new path.
            if (it == fixed.constEnd()) it = fixed.insert(s.Population, population::fixToken(s.Population, tokenExists));
            s.Population = *it;
            // Only squares with a population line are recorded, in reading order, for
            // populateSquare after the whole map has loaded.
            if (populate) populated << QPoint(c, r);
        }
        // Each cell is painted into the preview as soon as it is read, with 0-based column and
        // row.
        DoMapPreview(c, r);
        cellLoaded();
    });
    // A failed read leaves m_open false, so Draw, cursorSquare and DoMapMovement stay idle.
    if (!result.ok) return failOpening(QStringLiteral("location"), LocationName, result.error);
    // A map with no cells never runs the callback, so progress is started here for closeProgress
    // below.
    if (!loadingBegun()) startProgress();
    m_open = true;
    setProperty("LocationName", LocationName);

    // The population entries, in file order.
    QStringList messages;
    if (populate) {
        Game->PopulatedLocations << LocationName;
        for (const QPoint& at : populated) {
            const auto out = population::populateSquare(*Game, LocationName, LocationSquares, at.x(), at.y());
            messages << out.messages;
            // A newly created group enters the host's group list only when a Host is set.
            if (out.groupCreated && Host) Host->addGroupListItem(out.groupName);
        }
    }
    // 13. The loaded members standing on this location.
    if (Game) locmembers::markLoadedMembers(*Game, LocationSquares, LocationName, messages);
    closeProgress();
    for (const QString& m : messages) plat::ShowMessage(Err, m);
    // 14.
    ActivateMembers();
    // 15. Scroll ranges.
    resetScrollRanges(LocationSquares.Columns, LocationSquares.Rows, Preset.visibleColumns, Preset.visibleRows);
    // 16.
    CursorViewSquare = {};
    LastViewSquare = {};
    // 17.
    Draw(1, 1);
    // 19.
    showLoadedMap({cmdPlaceGroupMember, cmdRemoveGroupMember, cmdEnterMapLink, cmdEnterLocationImage});
    // 20. Both maps open: the switch-map button.
    enableSwitchMapWith(QStringLiteral("frmWorldMap"));
    // 21.
    setFocus();
    return true;
}

void TfrmLocationMap::LoadTerrainData()
{
    // The tilesets are loaded by the folder names held in the hidden combo.
    Tilesets.load(AppFolder, cmbLocationMapTileset->Items());
}

// ---- Drawing ---------------------------------------------------------------------------

void TfrmLocationMap::Draw(int firstColumn, int firstRow)
{
    // Nothing is drawn until PreMDI has read the map.
    if (!m_open) return;
    const int columns = LocationSquares.Columns;
    const int rows = LocationSquares.Rows;
    const int a = locgeo::firstShown(firstColumn, columns, Preset.visibleColumns);
    const int b = locgeo::firstShown(firstRow, rows, Preset.visibleRows);
    constexpr int S = locgeo::SquareSize;

    imgLocation->setPicture(QImage());  // the buffer is written in place
    // Filling with black erases what the previous view left, including the area past the map's
    // edge.
    LocationBackBuffer.fill(Qt::black);
    QPainter p(&LocationBackBuffer);
    m_tiles.beginDraw();
    struct Circle {
        QPoint centre;
        int radius;
    };
    QVector<Circle> circles;
    const bool sizes = chkShowMemberSize->Checked();
    // Columns and rows here are 1-based, hence at(column - 1, row - 1). The loops take up to
    // visible + 1 squares, stepping x and y by SquareSize. Example: a = 1 with 20 visible columns
    // in a 50-column map draws columns 1 to 21.
    for (int row = b, y = 0; row <= qMin(rows, b + Preset.visibleRows); ++row, y += S) {
        for (int column = a, x = 0; column <= qMin(columns, a + Preset.visibleColumns); ++column, x += S) {
            const Square& s = LocationSquares.at(column - 1, row - 1);
            const QPoint at(x, y);
            // A placement starts with the digit of the layer after which its piece is drawn. "2…"
            // draws the piece over layers 1 and 2 and under layers 3 and 4; an empty placement
            // matches no digit.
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
            // Without a member or a game, the square ends after its layers.
            if (s.Member.isEmpty() || !Game) continue;
            // A mark whose member is not found among the loaded groups draws no token and no
            // circle.
            const GroupMember* m = locmembers::findMarked(*Game, s.Member);
            if (!m) continue;
            if (const QImage* img = m_tiles.token(m->Token)) p.drawImage(at, *img);
            if (sizes && !m->Size.isEmpty()) {
                const int radius = locgeo::sizeCircleRadius(m->Size, SizeLimits, LocationSquares.SquareDistance);
                // Circles are collected and drawn after all squares so that later squares' tiles
                // cannot cover them; a radius of 0 or less gives no circle.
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
    // The painter must end before the buffer is handed back to the view.
    p.end();
    imgLocation->setPicture(LocationBackBuffer);
}

void TfrmLocationMap::DoMapPreview(int column, int row)
{
    // Column and row are 0-based here; painting is skipped outside the map or while there is no
    // preview image.
    if (!LocationSquares.contains(column, row) || m_preview.isNull()) return;
    paintPreview(column, row, Tilesets.previewColorText(LocationSquares.at(column, row)));
}

void TfrmLocationMap::MouseToTile(int x, int y)
{
    // A negative coordinate maps to view square 0,0.
    CursorViewSquare = x < 0 || y < 0 ? locgeo::ViewSquare{0, 0} : locgeo::mouseToTile(x, y);
}

void TfrmLocationMap::TileToArray(int viewColumn, int viewRow)
{
    // CursorSquare is 1-based: cursorSquare subtracts 1 from each part before indexing.
    CursorSquare = locgeo::tileToArray({viewColumn, viewRow}, horizontalPosition(), verticalPosition());
}

Square* TfrmLocationMap::cursorSquare()
{
    const int c = CursorSquare.column - 1;
    const int r = CursorSquare.row - 1;
    // Returns null before the map is open or when the cursor lies outside the map; every square
    // command checks for this.
    return m_open && LocationSquares.contains(c, r) ? &LocationSquares.at(c, r) : nullptr;
}

// ---- Check boxes, preview and search ------------------------------------------------

void TfrmLocationMap::chkShowMemberSizeClick()
{
    // Redraws at the current scroll position so circles appear or vanish at once.
    Draw(horizontalPosition(), verticalPosition());
}

void TfrmLocationMap::imgMapPreviewMouseDown(int x, int y)
{
    // x / 2 and y / 2 turn preview pixels into a column and row. The view starts the preset offset
    // plus 6 columns and 4 rows before it, never below 1. Example: x = 100 with an offset of 10
    // starts at column 50 - 10 - 6 = 34.
    showFrom(qMax(1, x / 2 - Preset.jumpColumnOffset - 6), qMax(1, y / 2 - Preset.jumpRowOffset - 4));
}

void TfrmLocationMap::btnFindTerrainClick()
{
    // The match ignores case: the wanted text is upper-cased, and each terrain name is compared
    // both as it is and upper-cased.
    const QString wanted = edtFindTerrain->Text().toUpper();
    QStringList names;
    for (int r = 0; r < LocationSquares.Rows; ++r)
        for (int c = 0; c < LocationSquares.Columns; ++c) {
            const QString& t = LocationSquares.at(c, r).TerrainName;
            if (t == wanted || t.toUpper().contains(wanted)) names << t;
        }
    // Each name once: a town has hundreds of squares of one street.
    names.removeDuplicates();
    const QString chosen = chooseTerrain(names);
    // Nothing moves when chooseTerrain returns an empty name.
    if (chosen.isEmpty()) return;
    // The first square with the chosen name, in row order, is shown, moved back by the preset's
    // jump offsets; c and r are 0-based here.
    for (int r = 0; r < LocationSquares.Rows; ++r)
        for (int c = 0; c < LocationSquares.Columns; ++c) {
            if (LocationSquares.at(c, r).TerrainName != chosen) continue;
            showFrom(qMax(1, c - Preset.jumpColumnOffset), qMax(1, r - Preset.jumpRowOffset));
            return;
        }
}

// ---- Pointer ------------------------------------------------------------------------------

void TfrmLocationMap::imgLocationMouseEnter()
{
    takeFocusFromControls();
}

void TfrmLocationMap::imgLocationMouseMove(int x, int y, bool buttonOrShift)
{
    MouseToTile(x, y);
    TileToArray(CursorViewSquare.column, CursorViewSquare.row);
    // The coordinates are rewritten only when the view square changes, but the panel is cleared on
    // every move off the grid.
    const bool changed = !(CursorViewSquare == LastViewSquare);
    const bool valid = locgeo::validViewSquare(CursorViewSquare, Preset.visibleColumns, Preset.visibleRows);
    if (!valid) barStatus->setText(0, QString());
    else if (changed)
        barStatus->setText(0, QStringLiteral("X:%1 Y:%2").arg(CursorSquare.column).arg(CursorSquare.row));
    showHintAfterMove(changed, buttonOrShift);
    LastViewSquare = CursorViewSquare;
}

QString TfrmLocationMap::DoMapHint()
{
    const Square* s = nullptr;
    // The map square is recomputed from the last view square, so the hint follows the current
    // scroll position.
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
    // A placement reads as the layer digit, then a second character that is skipped, then the
    // class up to a backslash, then the object name up to a colon. "3|Rocks\Boulder:2" gives layer
    // 3, class "Rocks" and name "Boulder".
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
    // A map link takes the place of the picture list, and its first character is dropped.
    // Otherwise numbered terrain pictures are listed until the first missing number: with 1 and 2
    // present and 3 missing, two files are listed.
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
        // Every loaded group and member matching by name adds its own distance line.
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
    // Off the map, both lists are hidden.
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
    // Entering a map link needs a member here plus both a link and a target.
    cmdEnterMapLink->setVisible(here && !s->MapLink.isEmpty() && !s->LinkTarget.isEmpty());
    // The image command needs the terrain's first picture in the location's own Locations folder.
    cmdEnterLocationImage->setVisible(
        plat::isSafeComponent(s->TerrainName) && plat::isSafeComponent(LocationName)
        && plat::fileExists(plat::path(AppFolder, QStringLiteral("Locations"), LocationName, QStringLiteral("Locations"),
                                       s->TerrainName + QStringLiteral("_01.jpg"))));
}

// ---- Members on the map ------------------------------------------------------------------

void TfrmLocationMap::setMemberButtons(const QString& groupName, int memberIndex, bool withCentre, bool enabled)
{
    // Nothing happens without a group window of that caption. Control names end in the member's
    // index, so member 3 gets spdMemberMoveUp3 and the like, plus spdMemberCenter3 when withCentre
    // is set.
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
    // Only members whose LocationName is this location get their move and centre buttons enabled;
    // the others keep their state.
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
    auto* dlg = maps::keptDialog<TfrmPlaceGroupMember>(this);
    dlg->AppFolder = AppFolder;
    dlg->LoadedGroups = &Game->LoadedGroups;
    dlg->ShowModal();
    // Nothing is placed unless both a group and a member were picked.
    if (dlg->SelectedGroup.isEmpty() || dlg->SelectedMember.isEmpty()) return;
    // placeMember takes 0-based square indices; when it returns false, nobody was placed and the
    // map is not redrawn.
    if (!locmembers::placeMember(*Game, LocationSquares, LocationName, dlg->SelectedGroup, dlg->SelectedMember,
                                 dlg->SelectedToken, CursorSquare.column - 1, CursorSquare.row - 1)) {
        plat::ShowMessage(Err, QStringLiteral("\"%1\" of the group \"%2\" is no longer loaded or the square is taken. "
                                              "Nobody has been placed.")
                                   .arg(dlg->SelectedMember, dlg->SelectedGroup));
        return;
    }
    // Only the first group with that name, and its first member with that name, get their buttons
    // enabled, centre included.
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
    // The square indices are 0-based, and the command runs only on a square inside the open map.
    locmembers::takeOff(*Game, LocationSquares, CursorSquare.column - 1, CursorSquare.row - 1);
    Draw(horizontalPosition(), verticalPosition());
}

bool TfrmLocationMap::DoMapMovement(int groupIndex, int memberIndex, int oldColumn, int oldRow)
{
    if (!m_open || !Game) return false;
    QString refusal;
    // A refusal text is shown only when moveMark set one; on false the map is not redrawn.
    if (!locmembers::moveMark(*Game, LocationSquares, groupIndex, memberIndex, oldColumn, oldRow, refusal)) {
        if (!refusal.isEmpty()) plat::ShowMessage(Err, refusal);
        return false;
    }
    Draw(horizontalPosition(), verticalPosition());
    return true;
}

void TfrmLocationMap::MoveMember(const QString& oldGroupName, const QString& newGroupName, int column, int row)
{
    // column and row are 0-based, and squares outside the map are ignored.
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
    // Unlike MoveMember, the map is not redrawn here.
    s.Member = locmembers::replaceEntry(s.Member, oldText, newText);
}

void TfrmLocationMap::ShowTerrainDescription(int groupIndex, int memberIndex)
{
    const Group* g = groupAt(groupIndex);
    if (!g || memberIndex < 0 || memberIndex >= g->Members.size()) return;
    const QString terrain = g->Members.at(memberIndex).TerrainName;
    // The location name is checked before any path under it is built.
    if (!plat::isSafeComponent(LocationName)) return;
    const QString folder =
        plat::path(AppFolder, QStringLiteral("Locations"), LocationName, QStringLiteral("Terrain Descriptions"));
    int n = 1;
    // With randomizing on, n is plat::Random(count) + 1, where count is every .des file in the
    // folder, not only this terrain's; if no file exists for the terrain at that number, nothing
    // is shown.
    if (chkRandomizeTerrainDescription->Checked()) {
        const int count = int(plat::listFiles(folder, QStringLiteral("*.des")).size());
        n = count > 0 ? plat::Random(count) + 1 : 1;
    }
    const QString name = locgeo::numberedName(terrain, n);
    if (!plat::isSafeComponent(name + QStringLiteral(".des"))
        || !plat::fileExists(plat::path(folder, name + QStringLiteral(".des"))))
        return;
    showDescription(QString(), LocationName, name);
}

void TfrmLocationMap::cmdEnterLocationImageClick()
{
    if (const Square* s = cursorSquare()) openLocationImage(QStringLiteral("LOCATION"), QString(), LocationName, s->TerrainName);
}

void TfrmLocationMap::cmdEnterMapLinkClick()
{
    const Square* s = cursorSquare();
    if (!s || !Game || s->Member.isEmpty()) return;
    const auto [group, member] = locmembers::splitMark(s->Member);
    // Without a dialog result the map is unchanged.
    const TfrmEnterMapLink* dlg = followMapLink(QStringLiteral("MEMBER"), s->MapLink, s->LinkTarget, group, {member});
    if (!dlg) return;
    const Group* g = groupAt(dlg->SelectedGroupIndex);
    if (!g || dlg->SelectedMemberIndex < 0 || dlg->SelectedMemberIndex >= g->Members.size()) return;
    const GroupMember& m = g->Members.at(dlg->SelectedMemberIndex);
    // Only a member now on this location is moved on this map. Its old square loses the mark only
    // if that square still holds this member's mark, and its new square gets the mark.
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
    closeView(QStringLiteral("cmdLoadLocation"));
    // In every open group window, each member's four move buttons are disabled, not only those of
    // members on this location; the centre buttons keep their state.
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
    // Clearing m_open stops later calls to Draw, cursorSquare and DoMapMovement from touching the
    // released map.
    m_open = false;
}
