#pragma once
// What the group window needs of the main window: the current game, the
// main window's group list, the open map windows, the record choosers and
// sheets, the equipment editor and the kept dialogs of group play. The main
// window implements it (src/shell); the group window never includes the
// shell, the maps or the sheets.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct CurrentGame;
class LocationMapView;
class TfrmCombat;
class TfrmEncounter;
class TfrmGroupNotes;
class TfrmManageExperience;
class TfrmMoraleCheck;
class TfrmMoveGroupMember;
class WorldMapView;

class GroupWindowHost {
public:
    virtual ~GroupWindowHost() = default;

    virtual CurrentGame& game() = 0;

    // The main window's sorted group list (cmbGroupList).
    virtual QStringList groupListItems() const = 0;
    virtual void addGroupListItem(const QString& name) = 0;
    // Deletes the first entry equal to name (exact comparison).
    virtual void deleteGroupListItem(const QString& name) = 0;
    virtual void setGroupListText(const QString& text) = 0;

    // The open world and location map windows, in the frame's order.
    virtual QList<WorldMapView*> worldMaps() = 0;
    virtual QList<LocationMapView*> locationMaps() = 0;
    // Opens a world map window on a world at the frame's top left; null when
    // none can be opened.
    virtual WorldMapView* openWorldMap(const QString& world) = 0;
    // Opens a location map window; populate: create the groups of the
    // location's population entries.
    virtual LocationMapView* openLocationMap(const QString& location, bool populateOnOpen) = 0;

    // The character load dialog leaving out the given names; empty when cancelled.
    virtual std::optional<QString> chooseCharacter(const QStringList& leaveOut) = 0;
    // The creature load dialog; the chosen creature type, empty when cancelled.
    virtual std::optional<QString> chooseCreature() = 0;
    // Opens the record sheet of the rule system on an existing record file.
    virtual void openCharacterSheet(const QString& name) = 0;
    virtual void openCreatureSheet(const QString& creatureType) = 0;
    // Opens the equipment editor of the rule system on an existing item of a
    // category ("TRANSPORT", "WEAPON").
    virtual void openEquipmentEditor(const QString& name, const QString& category) = 0;

    // The dialogs of group play, created once and kept for the whole run.
    virtual TfrmMoveGroupMember* moveMemberDialog() = 0;
    virtual TfrmGroupNotes* notesDialog() = 0;
    // The encounter, combat, morale and experience dialogs; a host that keeps
    // none returns null and the group window keeps its own.
    virtual TfrmEncounter* encounterDialog() { return nullptr; }
    virtual TfrmCombat* combatDialog() { return nullptr; }
    virtual TfrmMoraleCheck* moraleDialog() { return nullptr; }
    virtual TfrmManageExperience* experienceDialog() { return nullptr; }
};
