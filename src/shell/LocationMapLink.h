#pragma once
// The shell's side of the location map: the main window as the map's host
// (group list, group windows, child windows, opening a location) and the
// group window's view of an open location map window.
#include "maps/LocationMapHost.h"
#include "play/LocationMapView.h"

#include <QObject>

class TfrmOrvane;
class TfrmLocationMap;

class ShellLocationMapHost : public QObject, public maps::LocationMapHost {
public:
    explicit ShellLocationMapHost(TfrmOrvane& frm);
    // The one belonging to the main window, created on first use.
    static ShellLocationMapHost* of(TfrmOrvane& frm);

    void addGroupListItem(const QString& name) override;
    void ShowGroup(const QString& groupName) override;
    void ShowGroupMember(const QString& groupName, const QString& memberName) override;
    void addChildWindow(plat::TMdiChild* child) override;
    TfrmLocationMap* openLocationMap(const QString& location, bool populateOnOpen) override;

private:
    TfrmOrvane& m_frm;
};

// The group window's view of one location map window; owned by the window.
class LocationMapAdapter : public QObject, public LocationMapView {
public:
    explicit LocationMapAdapter(TfrmLocationMap& map);
    // The adapter of a map window, created on first use.
    static LocationMapAdapter* of(TfrmLocationMap& map);

    QString LocationName() const override;
    void Draw(int firstColumn, int firstRow) override;
    int ScrollColumn() const override;
    int ScrollRow() const override;
    void SetScroll(int firstColumn, int firstRow) override;
    bool DoMapMovement(int groupIndex, int memberIndex, int oldColumn, int oldRow) override;
    void ShowTerrainDescription(int groupIndex, int memberIndex) override;
    bool ShowTerrainDescriptionChecked() const override;
    void MoveMember(const QString& oldGroupName, const QString& newGroupName, int column, int row) override;
    void RemoveMember(int column, int row) override;
    void RenameGroup(const QString& oldText, const QString& newText, int column, int row) override;
    void CloseMap() override;
    void ActivateMap() override;

private:
    TfrmLocationMap& m_map;
};

namespace mapopen {

// Whether opening a location creates its population: not when a loaded
// group bears the location's name or the game populated it already.
bool shouldPopulate(const TfrmOrvane& frm, const QString& location);

} // namespace mapopen
