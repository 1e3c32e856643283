#pragma once
// What the maps need of the group windows, stated on the maps' side: the
// group window of a group is found by its caption "GROUP - <name>"; the map
// calls its calendar, weather, movement, events and moon operations and
// switches and writes the controls named here. The shell wires the real
// group window to this view; tests put a fake behind it.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace maps {

// The group window's controls that only make sense while its group stands
// on an open world map (the "travel controls").
inline const QStringList& travelControls()
{
    static const QStringList names{
        QStringLiteral("cmbGroupWeather"),        QStringLiteral("edtGroupTideStrength"),
        QStringLiteral("spnGroupDay"),            QStringLiteral("spnGroupMonth"),
        QStringLiteral("spnGroupYear"),           QStringLiteral("spnGroupHour"),
        QStringLiteral("spnGroupMinute"),         QStringLiteral("spnGroupRound"),
        QStringLiteral("spdGroupIsLost"),         QStringLiteral("spdGroupEvents"),
        QStringLiteral("spdGroupForceRandomEncounter"), QStringLiteral("cmbGroupTransport"),
        QStringLiteral("spdGroupOnGround"),       QStringLiteral("spdGroupOnWater"),
        QStringLiteral("spdGroupOnAir"),          QStringLiteral("spdGroupOnUnderground"),
        QStringLiteral("edtGroupMovementRate"),   QStringLiteral("edtGroupForcedMovementRate"),
        QStringLiteral("edtGroupEstimatedMovementTime"), QStringLiteral("chkGroupTerrainAffectsMovement"),
        QStringLiteral("spdGroupUp"),             QStringLiteral("spdGroupUpRight"),
        QStringLiteral("spdGroupDownRight"),      QStringLiteral("spdGroupDown"),
        QStringLiteral("spdGroupDownLeft"),       QStringLiteral("spdGroupUpLeft")};
    return names;
}

// The labels shown and hidden with the travel controls.
inline const QStringList& travelLabels()
{
    static const QStringList names{QStringLiteral("lblGroupMonthAndDayName"), QStringLiteral("lblGroupDayOrNight")};
    return names;
}

// One open group window.
class GroupWindowView {
public:
    virtual ~GroupWindowView() = default;

    // The index in LoadedGroups of the window's group.
    virtual int GroupIndex() const = 0;

    // Turns the named controls on or off, shows or hides them.
    virtual void setControlsEnabled(const QStringList& controls, bool enabled) = 0;
    virtual void setControlsVisible(const QStringList& controls, bool visible) = 0;
    // Presses a speed button down (spdGroupIsLost, spdGroupOnGround ...); no
    // button is released here.
    virtual void pressDown(const QString& button) = 0;
    // The text of an edit or the caption of a label (edtGroupMovementRate,
    // edtGroupEstimatedMovementTime, lblGroupDayOrNight).
    virtual QString controlText(const QString& control) const = 0;
    virtual void setControlText(const QString& control, const QString& text) = 0;
    // grpGroupCalendarAndWeather: its caption and its hint (the calendar name
    // LoadCalendar reads).
    virtual void setCalendarBox(const QString& caption, const QString& hint) = 0;

    virtual void LoadCalendar() = 0;
    virtual void RecalculateWeather(const QString& terrainName) = 0;
    virtual void RecalculateGroupMovementRate() = 0;
    virtual void LoadEvents() = 0;
    virtual void RecalculateMoonAndTides() = 0;
};

class GroupWindowsView {
public:
    virtual ~GroupWindowsView() = default;
    // Every open group window (there is at most one).
    virtual QList<GroupWindowView*> openGroupWindows() = 0;
    // The open group window whose caption is exactly this one; null when none.
    virtual GroupWindowView* findByCaption(const QString& caption) = 0;
    // Opens the window of the named group through the main window, closing
    // any other group window first.
    virtual void ShowGroup(const QString& groupName) = 0;

    // What the game master confirmed in the RANDOM ENCOUNTER dialog.
    struct EncounterChoice {
        QString creature;
        QString numberAppearing;  // as typed; the map converts it
        QString groupName;
    };
    // Shows the RANDOM ENCOUNTER dialog of group play proposing a creature,
    // with the text above it; none when the game master cancels.
    virtual std::optional<EncounterChoice> AskEncounter(const QString& appFolder, const QString& ruleSystem,
                                                        const QString& creature, const QString& text) = 0;
    // Adds a new group's name to the main window's group list.
    virtual void addGroupListItem(const QString& name) = 0;
};

// "GROUP - <name>", the caption by which a group's window is found.
inline QString groupCaption(const QString& groupName)
{
    return QStringLiteral("GROUP - ") + groupName;
}

} // namespace maps
