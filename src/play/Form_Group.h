#pragma once
// The group window: the play window of one group of the current game. Its
// header shows the group's status, transport and rates, calendar clock,
// weather and tides and the travel buttons; the scroll box below holds one
// panel per member. At most one group window is open; the maps find it by
// its caption "GROUP - <name>".
//
// The window keeps its group's record (LoadedGroups[GroupIndex]) current:
// the member edits write the record at once, and closing the window writes
// every value back (not after the group was disbanded).
#include "game/Calendar.h"
#include "game/GameRecords.h"
#include "game/GroupClock.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QVector>
#include <optional>

class GroupWindowHost;
class LocationMapView;
class QButtonGroup;
class TfrmCombat;
class TfrmEncounter;
class TfrmManageExperience;
class TfrmMoraleCheck;
class QGroupBox;
class QLabel;
class QMenu;
class QScrollArea;
class TfrmGroupEvents;
class TfrmGroupMoonPhases;
class TfrmShowEvent;
class TfrmWeatherDescription;
class QToolButton;
class WorldMapView;
struct CurrentGame;

class TfrmGroup : public plat::TMdiChild {
public:
    explicit TfrmGroup(QWidget* parent = nullptr);
    ~TfrmGroup() override;

    // Set by the opener before PreMDI.
    QString AppFolder;
    QString RuleSystem;
    int GroupIndex = 0;
    GroupWindowHost* Host = nullptr;

    // True from the end of PreMDI until the group is disbanded: only then
    // does closing write the window back into the group.
    bool GroupRecordLive = false;
    // True while the header holds the group's values: PreMDI filled it from
    // the record, or the world map placed the group while the window was open.
    bool HeaderFilled = false;
    // Whether the weather box shows its hint: a weather roll hides it while
    // the rolled kind has no options file.
    bool WeatherHintShown = true;
    // Columns and rows subtracted when a map is centred on the group or on a
    // member; set by the screen preset.
    int WorldCentreOffsetX = 0;
    int WorldCentreOffsetY = 0;
    int LocationCentreOffsetX = 0;
    int LocationCentreOffsetY = 0;

    // --- Header ---
    QWidget* pnlGroupHeader;
    QGroupBox* grpGroupStatus;
    QToolButton *spdAddCharacter, *spdGroupAddCreature, *spdGroupDisband, *spdGroupSave, *spdGroupNotes,
        *spdRenameGroup;
    QToolButton *spdGroupIsLost, *spdGroupEvents, *spdGroupForceRandomEncounter;
    QToolButton *spdGroupOnGround, *spdGroupOnWater, *spdGroupOnAir, *spdGroupOnUnderground;
    QToolButton *spdGroupUp, *spdGroupUpRight, *spdGroupDownRight, *spdGroupDown, *spdGroupDownLeft,
        *spdGroupUpLeft, *spdGroupCenter;
    QLabel* lblGroupTransport;
    plat::TComboBox* cmbGroupTransport;
    QLabel* lblGroupMovementRate;
    plat::TEdit* edtGroupMovementRate;
    QLabel* lblGroupForcedMovementRate;
    plat::TEdit* edtGroupForcedMovementRate;
    QLabel* lblGroupEstimatedMovementTime;
    plat::TEdit* edtGroupEstimatedMovementTime;
    plat::TCheckBox* chkGroupTerrainAffectsMovement;
    QGroupBox* grpGroupCalendarAndWeather;
    QLabel *lblGroupDay, *lblGroupMonth, *lblGroupYear, *lblGroupHour, *lblGroupMinute, *lblGroupRound;
    plat::TSpinEdit *spnGroupDay, *spnGroupMonth, *spnGroupYear, *spnGroupHour, *spnGroupMinute, *spnGroupRound;
    QLabel* lblGroupMonthAndDayName;
    QLabel* lblGroupDayOrNight;
    plat::TComboBox* cmbGroupWeather;
    QLabel* lblGroupTideStrength;
    plat::TEdit* edtGroupTideStrength;
    QPushButton* btnGroupMoonPhases;
    // Hidden lists: events of the day and the calendar and event files.
    plat::TListBox *lstGroupEvents01, *lstGroupEvents02, *flbGroup, *flbGroupEvents;
    // The member panels' scroll box.
    QScrollArea* scrGroup;

    // The controls of one member panel, named by their component-name
    // prefixes; panel i shows Group.Members[i] and its controls' component
    // names end in i.
    struct MemberPanel {
        QWidget* pnlMember = nullptr;
        QLabel* imgMember = nullptr;
        QLabel* lblMember = nullptr;
        QLabel* lblMemberInfo01 = nullptr;
        QLabel* lblMemberInfo02 = nullptr;
        QLabel* lblMemberLife = nullptr;
        plat::TEdit* edtMemberTotalLife = nullptr;
        QLabel* lblMemberSlash01 = nullptr;
        plat::TEdit* edtMemberCurrentLife = nullptr;
        QLabel* lblMemberStunDamage = nullptr;
        plat::TEdit* edtMemberStunDamage = nullptr;
        QLabel* lblMemberCurrentArmorClass = nullptr;
        plat::TEdit* edtMemberCurrentArmorClass = nullptr;
        QLabel* lblMemberInitiativeModifier = nullptr;
        plat::TEdit* edtMemberInitiativeModifier = nullptr;
        QLabel* lblMemberCurrentShieldPoints = nullptr;
        plat::TEdit* edtMemberTotalShieldPoints = nullptr;
        QLabel* lblMemberSlash02 = nullptr;
        plat::TEdit* edtMemberCurrentShieldPoints = nullptr;
        QLabel* lblMemberTotalShieldPoints = nullptr;
        plat::TEdit* edtMemberShieldRegeneration = nullptr;
        QToolButton* spdMemberMove = nullptr;
        QToolButton* spdMemberRemove = nullptr;
        QToolButton* spdMemberSwapUp = nullptr;
        QToolButton* spdMemberSwapDown = nullptr;
        QToolButton* spdMemberExperience = nullptr;
        QToolButton* spdMemberAttack = nullptr;
        QToolButton* spdMemberMorale = nullptr;
        QToolButton* spdMemberMoveUp = nullptr;
        QToolButton* spdMemberMoveRight = nullptr;
        QToolButton* spdMemberMoveDown = nullptr;
        QToolButton* spdMemberMoveLeft = nullptr;
        QToolButton* spdMemberCenter = nullptr;
        QToolButton* spdMemberOnGround = nullptr;
        QToolButton* spdMemberOnWater = nullptr;
        QToolButton* spdMemberOnAir = nullptr;
        QToolButton* spdMemberOnUnderground = nullptr;
        QButtonGroup* media = nullptr;
        QLabel* lblMemberTransport = nullptr;
        plat::TComboBox* cmbMemberTransport = nullptr;
        QLabel* lblMemberMovementRate = nullptr;
        plat::TEdit* edtMemberMovementRate = nullptr;
        QLabel* lblMemberForcedMovementRate = nullptr;
        plat::TEdit* edtMemberForcedMovementRate = nullptr;
        QLabel* lblMemberWeaponInUse = nullptr;
        plat::TComboBox* cmbMemberWeaponInUse = nullptr;
    };
    QVector<MemberPanel> MemberPanels;

    // The designed sizes: the header, one member panel, the member area.
    static constexpr int HeaderHeight = 237;
    static constexpr int PanelHeight = 150;
    static constexpr int DesignedScrollHeight = 454;
    static constexpr int DesignedLeft = 815;

    // --- Window (Form_Group.cpp) ---
    // Fills the window after the opener has set AppFolder, RuleSystem,
    // GroupIndex and Host.
    void PreMDI();
    void FormClose() override;
    // The window's icon from a world token bitmap (fuchsia transparent).
    bool Bmp2Ico(const QString& bitmapPath);
    // The group shown; valid while GroupIndex is an index of LoadedGroups.
    Group& group();
    bool hasGroup() const;

    // --- Member panels (Group_Panels.cpp) ---
    void CreateMemberComponents(int i);
    // Shows member i's record in panel i (picture, texts, buttons, media,
    // transport, rates, weapons): building, adding, swapping, moving and
    // removing all refill a panel this way.
    void FillMemberPanel(int i);
    // Sets every panel's swap buttons by position.
    void SetSwapButtons();
    // Enables the location-map buttons of the members standing on an open location map.
    void SetLocationButtons();
    void MemberMovementRateChange();
    void MemberTotalLifeChange(plat::TEdit* sender);
    void MemberCurrentLifeChange(plat::TEdit* sender);
    void MemberInitiativeModifierChange(plat::TEdit* sender);
    void MemberStunDamageChange(plat::TEdit* sender);
    void MemberForcedMovementRateChange(plat::TEdit* sender);
    // Key filters of the number edits: digits and backspace; CheckKey02 also
    // the minus sign. A character that is not let through becomes the null
    // character.
    static void CheckKey01(QChar& key);
    static void CheckKey02(QChar& key);
    // Double-click on a member's picture: the record sheet of the character
    // or of the creature's type.
    void LoadCharacter(QWidget* sender);
    void LoadCreature(QWidget* sender);

    // --- Adding, ordering, moving and removing members (Group_Members.cpp) ---
    void spdAddCharacterClick();
    void spdGroupAddCreatureClick();
    // The four member fillers: fill member m of group g from its record file.
    // False (with the reason) when a line does not convert.
    bool AddCharacter(int g, int m, QString& error);
    bool AddGURPSCharacter(int g, int m, QString& error);
    bool AddCreature(int g, int m, QString& error);
    bool AddGURPSCreature(int g, int m, QString& error);
    void MemberSwapUpClick(QWidget* sender);
    void MemberSwapDownClick(QWidget* sender);
    void MemberMoveClick(QWidget* sender);
    void MemberRemoveClick(QWidget* sender);

    // --- Group commands and files (Group_Commands.cpp) ---
    void spdRenameGroupClick();
    void spdGroupDisbandClick();
    static bool NameValidity(const QString& name);
    void spdGroupSaveClick();
    bool SaveGroup();
    void spdGroupNotesClick();

    // --- Movement rates and transport (Group_Rates.cpp) ---
    void RecalculateGroupMovementRate();
    void GroupMovementRateChange();
    void edtGroupForcedMovementRateChange();
    void cmbGroupTransportChange();
    void cmbGroupTransportDblClick();
    void chkGroupTerrainAffectsMovementClick();
    void spdGroupIsLostClick();
    void spdGroupOnGroundClick();
    void spdGroupOnWaterClick();
    void spdGroupOnAirClick();
    void spdGroupOnUndergroundClick();
    void MemberMovementTypeClick(QToolButton* sender);
    void MemberTransportChange(plat::TComboBox* sender);
    void MemberWeaponInUseChange(plat::TComboBox* sender);
    void LoadMemberTransport(plat::TComboBox* sender);
    void LoadMemberWeaponInUse(plat::TComboBox* sender);

    // --- Encounters, combat, morale and experience (Group_Combat.cpp) ---
    // Shows the group's world, proposes a creature from the encounter table
    // of its terrain and, when confirmed, lets the world map create the group.
    void spdGroupForceRandomEncounterClick();
    void MemberAttack(QWidget* sender);
    void MemberMoraleClick(QWidget* sender);
    void MemberExperienceClick(QWidget* sender);
    // The picture's hint of a character: its experience and the next level's.
    void ShowExperience(QWidget* sender);
    // Connects the combat buttons and the picture hint of panel i.
    void connectCombatControls(int i);
    TfrmEncounter* encounterDialog();
    TfrmCombat* combatDialog();
    TfrmMoraleCheck* moraleDialog();
    TfrmManageExperience* experienceDialog();

    // --- What the maps call on the open window ---
    // LoadCalendar marks the header as holding the group's values (the world
    // map calls it when it places the group), shows the group's date in the
    // clock and reads the calendar named by the calendar box's hint.
    void LoadCalendar();
    // Rolls the weather from the weather table of a terrain of the group's
    // world, then recomputes the rates and the movement time.
    void RecalculateWeather(const QString& terrainName);
    // Lists the world's calendar event files.
    void LoadEvents();
    // The tide strength of the group's day from the moons of its world map.
    void RecalculateMoonAndTides();

    // --- Clock and calendar (Group_Clock.cpp) ---
    // The calendar of the shown group; valid while CalendarLoaded.
    Calendar GroupCalendar;
    bool CalendarLoaded = false;
    // The pop-up menus of the day, month and year spins.
    QMenu *pmnGroupDay, *pmnGroupMonth, *pmnGroupYear, *pmnGroupWeather;
    void RecalculateDayMonthName();
    void SpinRoundUp();
    void SpinRoundDown();
    void SpinMinuteUp();
    void SpinMinuteDown();
    void SpinHourUp();
    void SpinHourDown();
    void SpinDayUp();
    void SpinDayDown();
    void SpinMonthUp();
    void SpinMonthDown();
    void SpinYearUp();
    void SpinYearDown();
    void cmdGrpupChangeDayClick();
    void cmdGroupChangeMonthClick();
    void cmdGroupChangeYearClick();
    // The clock as the spins show it.
    ClockTime clockTime() const;
    // "Group events": the timed events dialog.
    void spdGroupEventsClick();
    // The timed events after each up step of the clock.
    void ProcessRoundEvents();
    void ProcessMinuteEvents();
    void ProcessHourEvents();
    void ProcessDayEvents();
    void ProcessMonthEvents();
    void ProcessYearEvents();

    // --- Weather, day and night, visibility (Group_Weather.cpp) ---
    void cmbGroupWeatherChange();
    void cmdGroupShowWeatherDescriptionClick();
    // Day from DayStartHour up to NightStartHour by the hour spin.
    bool isDay() const;
    void RecalculateDayNight();
    void RecalculateVisibility();

    // --- Moon, tides and calendar events of the day (Group_DayEvents.cpp) ---
    // Shows the calendar event of the group's date when DayChanged allows it.
    void FindEvent();
    void btnGroupMoonPhasesClick();
    // Opens the moon and tide strength table.
    void edtGroupTideStrengthDblClick();
    // The event viewer, created on first use and kept with the window.
    TfrmShowEvent* showEventDialog();

    // --- Travel (Group_Travel.cpp) ---
    // The six direction buttons: the sender's name gives the direction, or
    // a random one while the group is lost.
    void GroupMovementClick(QToolButton* sender);
    // Centres the world map on the group, opening it on the group's world when needed.
    void spdGroupCenterClick();
    // One hexagon in a direction ("N", "NE", "SE", "S", "SW", "NW").
    void DoGroupMovement(const QString& direction);
    // Brings the member's location map into view, centred on the member.
    void EnterLocationMemberCenter(const QString& groupName, const QString& memberName);

    // --- Members on the location map (Group_LocationMoves.cpp) ---
    // The four arrow buttons of a member panel: one square north, east,
    // south or west ("N", "E", "S", "W").
    void MemberMovementClick(QWidget* sender);
    void DoMemberMovement(const QString& direction, int memberIndex);
    // The centre button of a member panel: its location map, scrolled to it.
    void MemberCenterClick(QWidget* sender);

    // The group's world map among the open map windows: the one showing
    // Group.WorldName; null when none is open.
    WorldMapView* groupWorldMap() const;

private:
    void buildHeader();
    // Connects the spins' arrows, their pop-up menus and the weather, moon
    // and travel controls.
    void wireClock();
    // One step of the clock from the spins; false when refused.
    bool clockStep(ClockStep which, StepResult* result = nullptr);
    void setClock(const ClockTime& t);
    // A date typed into a pop-up: into the spins and the record.
    void setDate(const std::optional<ClockTime>& t);
    // The weekday label and the tides after the date changed, told whether
    // the world has moon data.
    void dayNameAndTides(bool moonData);
    // After a day, month or year step: the day's name, tides, weather,
    // visibility and calendar event.
    void afterDateStep(bool rollWeather);
    // Shows every timed event that fell due.
    void fireEvents(const QStringList& texts);
    // Travel: the clock runs this many minute steps with their events.
    void runClockMinutes(qint64 minutes);
    // The member panels show the stun and shields of their records.
    void showMembersRoundValues();
    // The world's moon data file exists.
    bool hasMoonData() const;
    QString weatherKindShown() const;
    // The weather box's hint: the kind and its options file's modifiers.
    void updateWeatherHint();
    void buildMemberPanel(int i);
    // The member a panel control belongs to, from its component name; -1 when none.
    int memberOf(const QWidget* control, const QString& prefix) const;
    // A number edit's change: repair, then store in the member's field.
    void numberEditChange(plat::TEdit* edit, const QString& prefix, int GroupMember::*field, bool repair);
    // Writes the values of panel i back into member i's record.
    void writeBackMember(int i);
    // Writes every panel into its record (the window closing).
    void writeBackMembers();
    // Keeps the transport texts typed into the panels before members change
    // places (the only panel value not written into the record at once).
    void keepTransportTexts();
    // The width of a member panel: the scroll box without its scroll bar.
    int panelWidth() const;
    // Members upper and upper + 1 change places, with their panels.
    void swapMembers(int upper);
    // Removes member k and closes the gap in the records and the panels.
    void closeGap(int k);
    void destroyLastPanel();
    // The location map showing a location; null when none is open.
    LocationMapView* locationMapOf(const QString& location) const;
    // The open location map on `location`, replacing one on another location
    // or opening one; null when it could not be opened.
    LocationMapView* bringUpLocationMap(const QString& location);
    // The world map window of a world: others are closed, one is opened when none shows it.
    WorldMapView* bringUpWorldMap(const QString& world);
    int loadedGroupCount() const;
    void addMemberFromRecord(GroupMember member);
    void setHeaderFromRecord();
    void applyPreset();

    // Set while a panel is refilled, so that a change of its edits does not
    // recompute the group's movement rate more than once.
    int m_fillDepth = 0;
    bool m_rateWanted = false;
    // Set while PreMDI writes the header.
    bool m_settingUp = false;
    // The transport equipment's names, sorted once the extension is off:
    // the entries after the empty one of the group's and every member's box.
    QStringList m_transportNames;
    int m_scrollHeight = DesignedScrollHeight;
    // The window's own dialogs where the host keeps none.
    TfrmEncounter* m_encounter = nullptr;
    TfrmCombat* m_combat = nullptr;
    TfrmMoraleCheck* m_morale = nullptr;
    TfrmManageExperience* m_experience = nullptr;
    TfrmShowEvent* m_showEvent = nullptr;
    TfrmWeatherDescription* m_weatherDescription = nullptr;
    TfrmGroupMoonPhases* m_moonPhases = nullptr;
    TfrmGroupEvents* m_groupEvents = nullptr;
};
