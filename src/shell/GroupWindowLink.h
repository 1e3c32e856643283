#pragma once
// The main window's side of the group window: what the group window asks of
// the main window (its group list, the open maps, the record choosers and
// sheets, the equipment editor, the kept dialogs).
#include "play/GroupWindowHost.h"

class TfrmOrvane;
namespace plat {
class TMdiChild;
}

class OrvaneGroupHost : public GroupWindowHost {
public:
    explicit OrvaneGroupHost(TfrmOrvane& frm) : m_frm(frm) {}

    CurrentGame& game() override;
    QStringList groupListItems() const override;
    void addGroupListItem(const QString& name) override;
    void deleteGroupListItem(const QString& name) override;
    void setGroupListText(const QString& text) override;
    QList<WorldMapView*> worldMaps() override;
    QList<LocationMapView*> locationMaps() override;
    WorldMapView* openWorldMap(const QString& world) override;
    LocationMapView* openLocationMap(const QString& location, bool populateOnOpen) override;
    std::optional<QString> chooseCharacter(const QStringList& leaveOut) override;
    std::optional<QString> chooseCreature() override;
    void openCharacterSheet(const QString& name) override;
    void openCreatureSheet(const QString& creatureType) override;
    void openEquipmentEditor(const QString& name, const QString& category) override;
    TfrmMoveGroupMember* moveMemberDialog() override;
    TfrmGroupNotes* notesDialog() override;
    TfrmEncounter* encounterDialog() override;
    TfrmCombat* combatDialog() override;
    TfrmMoraleCheck* moraleDialog() override;
    TfrmManageExperience* experienceDialog() override;

private:
    // The open group window, beside which sheets and editors open.
    plat::TMdiChild* groupWindow() const;

    TfrmOrvane& m_frm;
};
