/*
 * Builds the group window's header and frame, and copies values between the window and its group
 * record. The constructor lays out the status box and the calendar box at fixed pixel positions,
 * attaches the header controls to their handlers, creates the member scroll area and sizes
 * everything with applyPreset. PreMDI must run after the opener has set Host and GroupIndex: it
 * applies the screen preset, lists the transports, fills the header from the record when the
 * group's world folder exists, builds one panel per member and then marks the record live.
 * FormClose writes the header back only when HeaderFilled is set, and writes the member panels
 * back once its guard passes. m_settingUp is set while PreMDI writes the header, which keeps the
 * forced-rate and terrain handlers from firing.
 */
#include "play/Form_Group.h"
#include "game/CurrentGame.h"
#include "platform/WindowHelpers.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Prompts.h"
#include "play/DialogControls.h"
#include "play/GroupGlyphs.h"
#include "play/GroupRules.h"
#include "play/GroupWidgets.h"
#include "play/GroupWindowHost.h"
#include "play/LocationMapView.h"
#include "play/WeatherCombo.h"
#include "play/WorldMapView.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

using groupglyphs::Glyph;

namespace {

// Used as both width and height. Command buttons step 30 pixels, leaving a 2-pixel gap; medium
// buttons step 28, so they touch.
constexpr int kSpeed = 28;  // a speed button's side

} // namespace

// Order matters here. wireClock connects controls that buildHeader creates, and applyPreset reads
// both pnlGroupHeader and scrGroup, so it must come last.
TfrmGroup::TfrmGroup(QWidget* parent) : TMdiChild(QStringLiteral("frmGroup"), parent)
{
    setWindowTitle(QStringLiteral("GROUP"));
    buildHeader();
    wireClock();
    scrGroup = new QScrollArea(this);
    scrGroup->setObjectName(QStringLiteral("scrGroup"));
    // The content is not stretched to the viewport; applyPreset sets its height from the member
    // count, so the scroll bar appears once the members outgrow the area.
    scrGroup->setWidgetResizable(false);
    scrGroup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrGroup->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // One arrow click scrolls exactly one member panel.
    scrGroup->verticalScrollBar()->setSingleStep(PanelHeight);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("scrGroupContent"));
    scrGroup->setWidget(content);
    // MemberPanels is still empty here, so the content gets the minimum height of 1.
    applyPreset();
}

TfrmGroup::~TfrmGroup() = default;

void TfrmGroup::buildHeader()
{
    pnlGroupHeader = new QWidget(this);
    pnlGroupHeader->setObjectName(QStringLiteral("pnlGroupHeader"));

    // Creates a label at (x, y) and hands it to fitLabel with the given room, 108 unless a width
    // is passed.
    auto label = [](QWidget* parent, const QString& name, const QString& text, int x, int y, int room = 108) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(name);
        l->move(x, y);
        groupwidgets::fitLabel(l, room);
        return l;
    };
    // Makes a kSpeed-square glyph button. Most status and travel buttons are created disabled;
    // setHeaderFromRecord enables them once the record is shown.
    auto speed = [](QWidget* parent, const QString& name, const QString& hint, Glyph glyph, int x, int y,
                    bool checkable = false, bool enabled = true) {
        auto* b = groupglyphs::glyphButton(parent, name, hint, glyph, QRect(x, y, kSpeed, kSpeed), enabled);
        b->setCheckable(checkable);
        return b;
    };
    auto edit = [](QWidget* parent, const QString& name, int x, int y, int w, bool readOnly, bool enabled) {
        auto* e = dialogcontrols::edit(parent, name, QRect(x, y, w, 21), readOnly);
        e->setEnabled(enabled);
        return e;
    };

    // Status: the group commands, its state, medium, direction and rates.
    grpGroupStatus = dialogcontrols::groupBox(pnlGroupHeader, QStringLiteral("grpGroupStatus"),
                                              QStringLiteral("Status"), QRect(4, 2, 306, 231));
    QWidget* st = grpGroupStatus;
    // Each x += 30 moves one slot, so the six commands sit at x = 8, 38, 68, 98, 128 and 158.
    int x = 8;
    const int row1 = 20;
    spdAddCharacter = speed(st, QStringLiteral("spdAddCharacter"), QStringLiteral("Add character"),
                            Glyph::AddCharacter, x, row1);
    spdGroupAddCreature = speed(st, QStringLiteral("spdGroupAddCreature"), QStringLiteral("Add creature"),
                                Glyph::AddCreature, x += 30, row1);
    spdGroupDisband = speed(st, QStringLiteral("spdGroupDisband"), QStringLiteral("Disband group"), Glyph::Disband,
                            x += 30, row1);
    spdGroupSave = speed(st, QStringLiteral("spdGroupSave"), QStringLiteral("Save group"), Glyph::Save, x += 30, row1);
    spdGroupNotes = speed(st, QStringLiteral("spdGroupNotes"), QStringLiteral("Group notes"), Glyph::Notes,
                          x += 30, row1);
    spdRenameGroup = speed(st, QStringLiteral("spdRenameGroup"), QStringLiteral("Rename group"), Glyph::Rename,
                           x += 30, row1);

    const int row2 = 52;
    // These three are checkable and start disabled; setHeaderFromRecord enables two of them, while
    // spdGroupEvents is enabled only when a calendar is found.
    spdGroupIsLost = speed(st, QStringLiteral("spdGroupIsLost"), QStringLiteral("Group is lost"), Glyph::IsLost, 8,
                           row2, true, false);
    spdGroupEvents = speed(st, QStringLiteral("spdGroupEvents"), QStringLiteral("Group events"), Glyph::Events, 38,
                           row2, true, false);
    spdGroupForceRandomEncounter =
        speed(st, QStringLiteral("spdGroupForceRandomEncounter"), QStringLiteral("Force random encounter"),
              Glyph::ForceEncounter, 68, row2, true, false);
    // The medium buttons share row2 with the status buttons and sit at x = 100, 128, 156 and 184.
    x = 100;
    const int row3 = row2;
    spdGroupOnGround = speed(st, QStringLiteral("spdGroupOnGround"), QStringLiteral("Group is travelling on the ground"),
                             Glyph::OnGround, x, row3, true, false);
    spdGroupOnWater = speed(st, QStringLiteral("spdGroupOnWater"), QStringLiteral("Group is travelling on water"),
                            Glyph::OnWater, x += 28, row3, true, false);
    spdGroupOnAir = speed(st, QStringLiteral("spdGroupOnAir"), QStringLiteral("Group is travelling in the air"),
                          Glyph::OnAir, x += 28, row3, true, false);
    spdGroupOnUnderground =
        speed(st, QStringLiteral("spdGroupOnUnderground"), QStringLiteral("Group is travelling under the ground"),
              Glyph::OnUnderground, x += 28, row3, true, false);
    // Qt's auto-exclusivity among checkable siblings means checking one medium releases the
    // others. Ground starts checked, so some medium is always down.
    for (QToolButton* b : {spdGroupOnGround, spdGroupOnWater, spdGroupOnAir, spdGroupOnUnderground})
        b->setAutoExclusive(true);
    spdGroupOnGround->setChecked(true);

    // The six hexagon directions around the centring button.
    const int padX = 214;
    // Columns lie at padX, padX + 29 and padX + 58, and rows step 16 pixels. For example, north is
    // at (243, 20), the centre at (243, 52) and south at (243, 84).
    const int padY = 20;
    spdGroupUp = speed(st, QStringLiteral("spdGroupUp"), QStringLiteral("Move group to north"), Glyph::North,
                       padX + 29, padY, false, false);
    spdGroupUpLeft = speed(st, QStringLiteral("spdGroupUpLeft"), QStringLiteral("Move group to north-west"),
                           Glyph::NorthWest, padX, padY + 16, false, false);
    spdGroupUpRight = speed(st, QStringLiteral("spdGroupUpRight"), QStringLiteral("Move group to north-east"),
                            Glyph::NorthEast, padX + 58, padY + 16, false, false);
    spdGroupCenter = speed(st, QStringLiteral("spdGroupCenter"), QStringLiteral("Center on group"), Glyph::Center,
                           padX + 29, padY + 32, false, false);
    spdGroupDownLeft = speed(st, QStringLiteral("spdGroupDownLeft"), QStringLiteral("Move group to south-west"),
                             Glyph::SouthWest, padX, padY + 48, false, false);
    spdGroupDownRight = speed(st, QStringLiteral("spdGroupDownRight"), QStringLiteral("Move group to south-east"),
                              Glyph::SouthEast, padX + 58, padY + 48, false, false);
    spdGroupDown = speed(st, QStringLiteral("spdGroupDown"), QStringLiteral("Move group to south"), Glyph::South,
                         padX + 29, padY + 64, false, false);

    lblGroupTransport = label(st, QStringLiteral("lblGroupTransport"), QStringLiteral("Transport:"), 8, 88);
    cmbGroupTransport = new plat::TComboBox(true, st);
    cmbGroupTransport->setObjectName(QStringLiteral("cmbGroupTransport"));
    cmbGroupTransport->Sorted = true;
    cmbGroupTransport->setGeometry(8, 104, 226, 22);
    cmbGroupTransport->setEnabled(false);

    lblGroupMovementRate = label(st, QStringLiteral("lblGroupMovementRate"), QStringLiteral("Movement rate:"), 8, 132);
    edtGroupMovementRate = edit(st, QStringLiteral("edtGroupMovementRate"), 8, 148, 60, true, true);
    // This field is read-only and starts at "0"; only code sets the movement rate.
    edtGroupMovementRate->setText(QStringLiteral("0"));
    lblGroupForcedMovementRate =
        label(st, QStringLiteral("lblGroupForcedMovementRate"), QStringLiteral("Forced rate:"), 120, 132);
    // The forced rate is editable but stays disabled until setHeaderFromRecord enables it.
    edtGroupForcedMovementRate = edit(st, QStringLiteral("edtGroupForcedMovementRate"), 120, 148, 60, false, false);
    lblGroupEstimatedMovementTime = label(st, QStringLiteral("lblGroupEstimatedMovementTime"),
                                          QStringLiteral("Estimated movement time:"), 8, 180, 158);
    edtGroupEstimatedMovementTime =
        edit(st, QStringLiteral("edtGroupEstimatedMovementTime"), 170, 177, 70, true, false);
    chkGroupTerrainAffectsMovement =
        dialogcontrols::checkBox(st, QStringLiteral("chkGroupTerrainAffectsMovement"),
                                 QStringLiteral("Terrain affects movement rate"), QRect(8, 204, 290, 20));
    chkGroupTerrainAffectsMovement->setChecked(true);
    chkGroupTerrainAffectsMovement->setEnabled(false);

    // Calendar and weather: the clock, the day, the weather and the tides.
    grpGroupCalendarAndWeather =
        dialogcontrols::groupBox(pnlGroupHeader, QStringLiteral("grpGroupCalendarAndWeather"),
                                 QStringLiteral("Calendar and weather"), QRect(314, 2, 289, 231));
    QWidget* cal = grpGroupCalendarAndWeather;
    struct Spin {
        plat::TSpinEdit** spin;
        QLabel** label;
        const char* name;
        const char* caption;
        int value;
    };
    // Each entry holds the addresses of the member pointers, so the loop stores the widgets it
    // creates straight into spnGroupDay and the others. The start values are 1 for day, month and
    // round, and 0 for the rest.
    const Spin spins[] = {
        {&spnGroupDay, &lblGroupDay, "Day", "Day:", 1},          {&spnGroupMonth, &lblGroupMonth, "Month", "Month:", 1},
        {&spnGroupYear, &lblGroupYear, "Year", "Year:", 0},      {&spnGroupHour, &lblGroupHour, "Hour", "Hour:", 0},
        {&spnGroupMinute, &lblGroupMinute, "Minute", "Minute:", 0}, {&spnGroupRound, &lblGroupRound, "Round", "Round:", 1},
    };
    for (int k = 0; k < 6; ++k) {
        const Spin& s = spins[k];
        // The layout is three per row, 92 pixels apart, with rows 42 pixels apart. For example, k
        // = 4 (Minute) gives sx = 8 + 92 = 100 and sy = 18 + 42 = 60, so its spin sits at y = 76.
        const int sx = 8 + (k % 3) * 92;
        const int sy = 18 + (k / 3) * 42;
        const QString n = QString::fromLatin1(s.name);
        *s.label = label(cal, QStringLiteral("lblGroup") + n, QString::fromLatin1(s.caption), sx, sy);
        auto* spin = new plat::TSpinEdit(cal);
        spin->setObjectName(QStringLiteral("spnGroup") + n);
        spin->setGeometry(sx, sy + 16, 84, 21);
        spin->setValue(s.value);
        // The text is not typed into; the arrows step the clock.
        spin->editor()->setReadOnly(true);
        // The spins stay disabled until setHeaderFromRecord finds the group's calendar file.
        spin->setEnabled(false);
        *s.spin = spin;
    }
    lblGroupMonthAndDayName = label(cal, QStringLiteral("lblGroupMonthAndDayName"), QStringLiteral("Month / Day"), 8, 104);
    lblGroupMonthAndDayName->setFixedWidth(270);
    // Both name labels stay hidden unless setHeaderFromRecord finds the calendar file.
    lblGroupMonthAndDayName->hide();
    lblGroupDayOrNight = label(cal, QStringLiteral("lblGroupDayOrNight"), QStringLiteral("Day + Visibility"), 8, 122);
    lblGroupDayOrNight->setFixedWidth(270);
    lblGroupDayOrNight->hide();
    auto* weatherBox = new TWeatherCombo(cal);
    weatherBox->setObjectName(QStringLiteral("cmbGroupWeather"));
    weatherBox->setGeometry(8, 144, 150, 24);
    // The final height comes from heightForPictures, which replaces the 24 set on the previous
    // line.
    weatherBox->setGeometry(8, 144, 150, weatherBox->heightForPictures());
    cmbGroupWeather = weatherBox;
    cmbGroupWeather->setEnabled(false);
    lblGroupTideStrength = label(cal, QStringLiteral("lblGroupTideStrength"), QStringLiteral("Tide strength:"), 168, 144);
    edtGroupTideStrength = edit(cal, QStringLiteral("edtGroupTideStrength"), 168, 160, 110, true, false);
    btnGroupMoonPhases = dialogcontrols::button(cal, QStringLiteral("btnGroupMoonPhases"),
                                                QStringLiteral("Moon phases"), QRect(168, 192, 110, 27));
    btnGroupMoonPhases->setEnabled(false);

    // These lists are never shown. PreMDI fills flbGroup with the transport file names.
    lstGroupEvents01 = dialogcontrols::hiddenList(pnlGroupHeader, QStringLiteral("lstGroupEvents01"));
    lstGroupEvents02 = dialogcontrols::hiddenList(pnlGroupHeader, QStringLiteral("lstGroupEvents02"));
    flbGroup = dialogcontrols::hiddenList(pnlGroupHeader, QStringLiteral("flbGroup"));
    flbGroupEvents = dialogcontrols::hiddenList(pnlGroupHeader, QStringLiteral("flbGroupEvents"));

    // The group commands.
    plat::onClick(spdAddCharacter, [this] { spdAddCharacterClick(); });
    plat::onClick(spdGroupAddCreature, [this] { spdGroupAddCreatureClick(); });
    plat::onClick(spdGroupDisband, [this] { spdGroupDisbandClick(); });
    plat::onClick(spdGroupSave, [this] { spdGroupSaveClick(); });
    plat::onClick(spdGroupNotes, [this] { spdGroupNotesClick(); });
    plat::onClick(spdRenameGroup, [this] { spdRenameGroupClick(); });
    // Transport and rates.
    plat::onClick(spdGroupIsLost, [this] { spdGroupIsLostClick(); });
    // The lost, events and encounter buttons: at most one of them is down.
    for (QToolButton* b : {spdGroupEvents, spdGroupForceRandomEncounter})
        plat::onClick(b, [this, b] {
            // Releasing a button changes nothing. Pressing one releases the other two of the three
            // buttons.
            if (!b->isChecked()) return;
            for (QToolButton* other : {spdGroupIsLost, spdGroupEvents, spdGroupForceRandomEncounter})
                if (other != b) other->setChecked(false);
        });
    plat::onClick(spdGroupForceRandomEncounter, [this] { spdGroupForceRandomEncounterClick(); });
    plat::onClick(spdGroupCenter, [this] { spdGroupCenterClick(); });
    plat::onClick(spdGroupOnGround, [this] { spdGroupOnGroundClick(); });
    plat::onClick(spdGroupOnWater, [this] { spdGroupOnWaterClick(); });
    plat::onClick(spdGroupOnAir, [this] { spdGroupOnAirClick(); });
    plat::onClick(spdGroupOnUnderground, [this] { spdGroupOnUndergroundClick(); });
    cmbGroupTransport->OnChange = [this] { cmbGroupTransportChange(); };
    // While PreMDI writes the saved forced rate, the handler must not run, or the rates would be
    // recomputed over the saved values.
    edtGroupForcedMovementRate->OnChange = [this] {
        if (!m_settingUp) edtGroupForcedMovementRateChange();
    };
    // The same guard applies here: the saved terrain flag is shown without running its handler.
    chkGroupTerrainAffectsMovement->OnClick = [this] {
        if (!m_settingUp) chkGroupTerrainAffectsMovementClick();
    };
    // CheckKey01 lets through only digits and backspace, so a negative forced rate cannot be
    // typed.
    groupwidgets::installKeyFilter(edtGroupForcedMovementRate, &TfrmGroup::CheckKey01);
    plat::onDoubleClick(cmbGroupTransport, [this] { cmbGroupTransportDblClick(); });
}

// The width is the larger of 607 and 600 plus the scroll bar and its frames. For example, a
// 16-pixel bar with 1-pixel frames gives 600 + 18 = 618. Member content is 150 pixels per panel,
// so 4 members give 600.
void TfrmGroup::applyPreset()
{
    // The member area is as wide as a panel's controls need beside the scroll bar.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * scrGroup->frameWidth();
    const int width = std::max(607, 600 + bar);
    pnlGroupHeader->setGeometry(0, 0, width, HeaderHeight);
    scrGroup->setGeometry(0, HeaderHeight, width, m_scrollHeight);
    if (QWidget* content = scrGroup->widget())
        content->resize(panelWidth(), std::max(1, int(MemberPanels.size()) * PanelHeight));
    // The client height is the fixed header height plus m_scrollHeight, which PreMDI may have
    // changed from its designed 454.
    setFixedClientSize(width, HeaderHeight + m_scrollHeight);
}

Group& TfrmGroup::group()
{
    // This does no bounds check; callers test hasGroup first, as PreMDI and FormClose do.
    return Host->game().LoadedGroups[GroupIndex];
}

bool TfrmGroup::hasGroup() const
{
    // False when no Host is set, as well as for any index outside LoadedGroups.
    return Host && GroupIndex >= 0 && GroupIndex < Host->game().LoadedGroups.size();
}

// Groups with an empty Name are not counted. Host must be set.
int TfrmGroup::loadedGroupCount() const
{
    int n = 0;
    for (const Group& g : Host->game().LoadedGroups)
        if (!g.Name.isEmpty()) ++n;
    return n;
}

WorldMapView* TfrmGroup::groupWorldMap() const
{
    // Returns the first open world map whose WorldName equals the group's world.
    if (!hasGroup()) return nullptr;
    const QString& world = Host->game().LoadedGroups.at(GroupIndex).WorldName;
    for (WorldMapView* map : Host->worldMaps())
        if (map->WorldName() == world) return map;
    return nullptr;
}

LocationMapView* TfrmGroup::locationMapOf(const QString& location) const
{
    // Returns the first match. Host must be set, because it is not checked here.
    for (LocationMapView* map : Host->locationMaps())
        if (map->LocationName() == location) return map;
    return nullptr;
}

void TfrmGroup::PreMDI()
{
    // Without a valid group, nothing is filled and m_settingUp is left unchanged.
    if (!hasGroup()) return;
    m_settingUp = true;
    // 1. Size and place by the screen preset.
    if (const auto preset = grouprules::windowPreset(plat::prompts().screenSize())) {
        m_scrollHeight = DesignedScrollHeight + preset->scrollDelta;
        WorldCentreOffsetX = preset->worldOffsetX;
        WorldCentreOffsetY = preset->worldOffsetY;
        LocationCentreOffsetX = preset->locationOffsetX;
        LocationCentreOffsetY = preset->locationOffsetY;
        if (QMdiSubWindow* sub = subWindow()) sub->move(DesignedLeft + preset->leftDelta, 0);
    }
    // This runs again because m_scrollHeight may have just changed.
    applyPreset();

    // 2. The transport box: an empty entry, then the transport equipment.
    const QString transports = plat::dataPath(AppFolder, RuleSystem, QStringLiteral("Equipment"),
                                          QStringLiteral("Transport"));
    // flbGroup receives each name with ".equ" added back; the combo shows the bare names after an
    // empty first entry, which means no transport.
    m_transportNames = plat::listNames(transports, QStringLiteral(".equ"));
    // Both lists are cleared before filling, so a refill does not duplicate entries.
    flbGroup->clear();
    for (const QString& name : m_transportNames) flbGroup->addItem(name + QStringLiteral(".equ"));
    cmbGroupTransport->clearAll();
    cmbGroupTransport->addItem(QString());
    for (const QString& name : m_transportNames) cmbGroupTransport->addItem(name);

    // 3. Caption.
    const Group& g = group();
    setWindowTitle(QStringLiteral("GROUP - ") + g.Name);

    // 4. The header from the record when the group stands on an existing world.
    if (!g.WorldName.isEmpty() && plat::isSafeComponent(g.WorldName)
        && plat::folderExists(plat::path(AppFolder, QStringLiteral("Worlds"), g.WorldName)))
        setHeaderFromRecord();

    // 5. and 6. The member panels, with their location buttons where a
    // location map shows the member's location.
    const int members = int(group().Members.size());
    for (int i = 0; i < members; ++i) CreateMemberComponents(i);
    // Both button passes run after every panel exists, since they look across all panels.
    SetLocationButtons();
    SetSwapButtons();

    // 8. Live: closing writes the window back; the main window's list shows the group.
    GroupRecordLive = true;
    // From here on, FormClose is allowed to write back into the record.
    Host->setGroupListText(group().Name);
    // The header is now written, so the forced-rate and terrain handlers react to edits again.
    m_settingUp = false;

    // 9. Moon and tides.
    const QString world = group().WorldName;
    // Tides are computed only when the world's ".003" file exists; otherwise the tide field is
    // emptied.
    if (!world.isEmpty() && plat::isSafeComponent(world)
        && plat::fileExists(plat::path(AppFolder, QStringLiteral("Worlds"), world, world + QStringLiteral(".003"))))
        RecalculateMoonAndTides();
    else
        edtGroupTideStrength->setText(QString());
}

void TfrmGroup::setHeaderFromRecord()
{
    Group& g = group();
    // The group's world map: one on another world is replaced; none is opened.
    const QList<WorldMapView*> maps = Host->worldMaps();
    // A map is replaced only when one is open and the first shows another world. When none is
    // open, none is opened here.
    if (!maps.isEmpty() && maps.first()->WorldName() != g.WorldName) {
        maps.first()->CloseMap();
        Host->openWorldMap(g.WorldName);
    }
    // The world maps use fixed values of 12 and 6 here, not the preset's WorldCentreOffset values.
    const int firstColumn = grouprules::firstShown(g.X, 12);
    const int firstRow = grouprules::firstShown(g.Y, 6);
    for (WorldMapView* map : Host->worldMaps()) {
        map->Draw(firstColumn, firstRow);
        map->SetScroll(firstColumn, firstRow);
    }

    // The icon: the first token of the group's world token set.
    if (plat::isSafeComponent(g.TokenSet + QStringLiteral("1.bmp")))
        Bmp2Ico(plat::path(AppFolder, QStringLiteral("Tokens"), QStringLiteral("Worlds"), g.TokenSet + QStringLiteral("1.bmp")));

    // For a calendar named C, the title reads "Calendar 'C' and weather".
    grpGroupCalendarAndWeather->setTitle(QStringLiteral("Calendar '") + g.CalendarName + QStringLiteral("' and weather"));
    grpGroupCalendarAndWeather->setToolTip(g.CalendarName);

    spnGroupDay->setValue(g.Day);
    spnGroupMonth->setValue(g.Month);
    spnGroupYear->setValue(g.Year);
    spnGroupHour->setValue(g.Hour);
    spnGroupMinute->setValue(g.Minute);
    spnGroupRound->setValue(g.Round);
    cmbGroupWeather->setEnabled(true);
    cmbGroupWeather->setText(g.Weather);

    // Without this calendar file, the events are not loaded and the clock spins, events button,
    // moon phases and tide field stay disabled.
    if (plat::isSafeComponent(g.CalendarName)
        && plat::fileExists(plat::path(AppFolder, QStringLiteral("Utilities"), QStringLiteral("Calendars"),
                                       g.CalendarName + QStringLiteral(".cal")))) {
        LoadEvents();
        LoadCalendar();
        for (plat::TSpinEdit* s : {spnGroupDay, spnGroupMonth, spnGroupYear, spnGroupHour, spnGroupMinute, spnGroupRound})
            s->setEnabled(true);
        spdGroupEvents->setEnabled(true);
        btnGroupMoonPhases->setEnabled(true);
        edtGroupTideStrength->setEnabled(true);
        lblGroupMonthAndDayName->show();
        lblGroupDayOrNight->show();
    }

    // Status and medium as the record says.
    spdGroupIsLost->setChecked(g.IsLost);
    // These six are enabled whether or not a calendar was found.
    for (QToolButton* b : {spdGroupIsLost, spdGroupForceRandomEncounter, spdGroupOnGround, spdGroupOnWater,
                           spdGroupOnAir, spdGroupOnUnderground})
        b->setEnabled(true);
    // Auto-exclusivity lets only one stay checked, so if several flags are true, the last one here
    // wins (underground over air over water over ground). If none is true, the earlier checked
    // medium stays checked.
    if (g.OnGround) spdGroupOnGround->setChecked(true);
    if (g.OnWater) spdGroupOnWater->setChecked(true);
    if (g.OnAir) spdGroupOnAir->setChecked(true);
    if (g.OnUnderground) spdGroupOnUnderground->setChecked(true);

    // Rates: restored from the record. The forced rate's handler does not run
    // here, so the medium, transport and rates stay as they were saved.
    cmbGroupTransport->setEnabled(true);
    cmbGroupTransport->setText(g.Transport);
    edtGroupMovementRate->setText(QString::number(g.MovementRate));
    edtGroupEstimatedMovementTime->setText(g.EstimatedMovementTime);
    // -1 means no forced rate and is shown as empty text; FormClose turns empty text back into -1.
    edtGroupForcedMovementRate->setText(g.ForcedMovementRate == -1 ? QString()
                                                                   : QString::number(g.ForcedMovementRate));
    edtGroupForcedMovementRate->setEnabled(true);
    chkGroupTerrainAffectsMovement->setChecked(g.TerrainAffectsMovement);
    chkGroupTerrainAffectsMovement->setEnabled(true);
    edtGroupEstimatedMovementTime->setEnabled(true);
    for (QToolButton* b : {spdGroupUp, spdGroupUpRight, spdGroupDownRight, spdGroupDown, spdGroupDownLeft,
                           spdGroupUpLeft, spdGroupCenter})
        b->setEnabled(true);
    // Set before the recompute, and FormClose checks it before writing the header back. The
    // recompute still runs with m_settingUp true when called from PreMDI.
    HeaderFilled = true;
    GroupMovementRateChange();
}

bool TfrmGroup::Bmp2Ico(const QString& bitmapPath)
{
    plat::TPicture token;
    // If the bitmap cannot be loaded, the current icon is kept and the result is false.
    if (!token.loadFromFile(bitmapPath)) return false;
    setWindowIcon(QIcon(token.transparentPixmap()));
    // The MDI frame carries its own icon, so it is updated as well.
    if (QMdiSubWindow* sub = subWindow()) sub->setWindowIcon(windowIcon());
    return true;
}

void TfrmGroup::FormClose()
{
    // Nothing is written without a host, without loaded groups, before PreMDI ends
    // (GroupRecordLive false) or when GroupIndex is out of range.
    if (!Host || Host->game().LoadedGroups.isEmpty() || !GroupRecordLive || !hasGroup()) return;
    Group& g = group();
    // A text that is no whole number keeps the value the record holds.
    auto number = [](const QString& text, int& field) {
        int v = 0;
        if (plat::TryStrToInt(text, v)) field = v;
    };
    if (HeaderFilled) {
        // Without a calendar the clock did not run: the date stays as it was
        // read, not as far as the spins could show it.
        if (CalendarLoaded) groupclock::toGroup(clockTime(), g);
        // The status and medium flags are copied exactly as the buttons show them.
        g.IsLost = spdGroupIsLost->isChecked();
        g.OnGround = spdGroupOnGround->isChecked();
        g.OnWater = spdGroupOnWater->isChecked();
        g.OnAir = spdGroupOnAir->isChecked();
        g.OnUnderground = spdGroupOnUnderground->isChecked();
        g.Transport = cmbGroupTransport->Text();
        // For example, "12a" is not a whole number, so the record keeps its old movement rate.
        number(edtGroupMovementRate->Text(), g.MovementRate);
        // Empty text stores -1, matching how setHeaderFromRecord shows it; any other non-number
        // keeps the old value.
        if (edtGroupForcedMovementRate->Text().isEmpty()) g.ForcedMovementRate = -1;
        else number(edtGroupForcedMovementRate->Text(), g.ForcedMovementRate);
    }
    // The member panels are written back even when the header was never filled.
    writeBackMembers();
}

void TfrmGroup::EnterLocationMemberCenter(const QString& groupName, const QString& memberName)
{
    // The search covers every loaded group with that name, not only this window's group.
    const CurrentGame& game = Host->game();
    const GroupMember* member = nullptr;
    for (const Group& g : game.LoadedGroups) {
        if (g.Name != groupName) continue;
        for (const GroupMember& m : g.Members)
            if (m.Name == memberName) member = &m;
    }
    // A member with no location, or no match at all, leaves the maps untouched.
    if (!member || member->LocationName.isEmpty()) return;
    // Fixed offsets, not the screen preset's.
    const int column = grouprules::firstShown(member->X, 12);
    // Location maps use fixed values of 12 and 4, not the preset's LocationCentreOffset values.
    const int row = grouprules::firstShown(member->Y, 4);
    // bringUpLocationMap may replace or open a map; null means none could be shown.
    LocationMapView* map = bringUpLocationMap(member->LocationName);
    if (!map) return;
    map->Draw(column, row);
    map->SetScroll(column, row);
    // The map is activated only after it has been drawn and scrolled to the member.
    map->ActivateMap();
}
