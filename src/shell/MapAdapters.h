#pragma once
// The joints between group play and the maps. The group window sees a world
// map through WorldMapView and a location map through LocationMapView
// (src/play); the maps see a group window through maps::GroupWindowView
// (src/maps). Neither side includes the other: each adapter here lives as a
// child object of the window it wraps, is created on first use and dies with
// its window.
#include "maps/GroupWindowsView.h"
#include "play/LocationMapView.h"
#include "play/WorldMapView.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>

class TfrmGroup;
class TfrmLocationMap;
class TfrmWorldMap;
namespace plat {
class TMdiChild;
}

namespace mapjoin {

// The object of class A kept as a direct child of `owner` under `name`;
// made (as A(owner), which names itself so) on first use.
template <class A, class Owner>
A* childAdapter(Owner& owner, const QString& name)
{
    if (auto* a = dynamic_cast<A*>(owner.template findChild<QObject*>(name, Qt::FindDirectChildrenOnly))) return a;
    return new A(owner);
}

// What the group window asks alike of a world and a location map window:
// drawing the view and its scroll position, the terrain description
// option, closing the map and bringing it to the front.
template <class View, class Map>
class MapWindowAdapter : public QObject, public View {
public:
    void Draw(int firstColumn, int firstRow) override { m_map.Draw(firstColumn, firstRow); }
    int ScrollColumn() const override { return m_map.horizontalPosition(); }
    int ScrollRow() const override { return m_map.verticalPosition(); }
    void SetScroll(int firstColumn, int firstRow) override { m_map.setScrollPositions(firstColumn, firstRow); }
    bool ShowTerrainDescriptionChecked() const override { return m_map.chkShowTerrainDescription->Checked(); }
    void CloseMap() override { m_map.Close(); }
    void ActivateMap() override
    {
        if (QMdiSubWindow* w = m_map.subWindow()) {
            if (QMdiArea* area = w->mdiArea()) area->setActiveSubWindow(w);
        }
        m_map.setFocus();
    }

protected:
    MapWindowAdapter(Map& map, const QString& name) : QObject(&map), m_map(map) { QObject::setObjectName(name); }

    Map& m_map;
};

// The group window's view of a real world map window.
class WorldMapAdapter : public MapWindowAdapter<WorldMapView, TfrmWorldMap> {
public:
    explicit WorldMapAdapter(TfrmWorldMap& map);

    QString WorldName() const override;
    bool DoMapMovement(int groupIndex, int oldColumn, int oldRow) override;
    void RecalculateVisibility(int groupIndex, bool isDay, const QString& weatherKind) override;
    void RecalculateGroupEstimatedMovementTime(int groupIndex, const QString& weatherKind,
                                               bool terrainAffectsMovement) override;
    int RecalculateMemberMovement(int groupIndex, int memberIndex, const QString& weatherKind,
                                  bool terrainAffectsMovement) override;
    void ShowTerrainDescription(int groupIndex) override;
    void CheckRandomEncounters(int groupIndex, bool isDay) override;
    void GenerateRandomEncounter(const QString& creatureName, int count, const QString& newGroupName,
                                 int metGroupIndex) override;
    void RenameGroup(const QString& oldText, const QString& newText, int column, int row) override;
    QVector<MoonAndTides> Moons() const override;
    bool GenerateRandomEncountersChecked() const override;
};

// The group window's view of a real location map window.
class LocationMapAdapter : public MapWindowAdapter<LocationMapView, TfrmLocationMap> {
public:
    explicit LocationMapAdapter(TfrmLocationMap& map);

    QString LocationName() const override;
    bool DoMapMovement(int groupIndex, int memberIndex, int oldColumn, int oldRow) override;
    void ShowTerrainDescription(int groupIndex, int memberIndex) override;
    void MoveMember(const QString& oldGroupName, const QString& newGroupName, int column, int row) override;
    void RemoveMember(int column, int row) override;
    void RenameGroup(const QString& oldText, const QString& newText, int column, int row) override;
};

// The maps' view of a real group window.
class GroupWindowAdapter : public QObject, public maps::GroupWindowView {
public:
    explicit GroupWindowAdapter(TfrmGroup& window);

    int GroupIndex() const override;
    void setControlsEnabled(const QStringList& controls, bool enabled) override;
    void setControlsVisible(const QStringList& controls, bool visible) override;
    void pressDown(const QString& button) override;
    QString controlText(const QString& control) const override;
    void setControlText(const QString& control, const QString& text) override;
    void setCalendarBox(const QString& caption, const QString& hint) override;
    void LoadCalendar() override;
    void RecalculateWeather(const QString& terrainName) override;
    void RecalculateGroupMovementRate() override;
    void LoadEvents() override;
    void RecalculateMoonAndTides() override;

private:
    TfrmGroup& m_window;
};

// The world map view of a child window: the window itself when it is one (a
// stand-in map of the tests), the adapter of a real world map window, else null.
WorldMapView* worldMapView(plat::TMdiChild* child);
// The same for the location map view.
LocationMapView* locationMapView(plat::TMdiChild* child);
// The group window view of a child window; null when it is no group window.
maps::GroupWindowView* groupWindowView(plat::TMdiChild* child);

} // namespace mapjoin
