#pragma once
// The joints between group play and the maps. The group window sees a world
// map through WorldMapView (src/play); the maps see a group window through
// maps::GroupWindowView (src/maps). Neither side includes the other: each
// adapter here lives as a child object of the window it wraps, is created on
// first use and dies with its window.
#include "maps/GroupWindowsView.h"
#include "play/WorldMapView.h"

#include <QObject>

class TfrmGroup;
class TfrmWorldMap;
namespace plat {
class TMdiChild;
}

namespace mapjoin {

// The group window's view of a real world map window.
class WorldMapAdapter : public QObject, public WorldMapView {
public:
    explicit WorldMapAdapter(TfrmWorldMap& map);

    QString WorldName() const override;
    void Draw(int firstColumn, int firstRow) override;
    int ScrollColumn() const override;
    int ScrollRow() const override;
    void SetScroll(int firstColumn, int firstRow) override;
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
    bool ShowTerrainDescriptionChecked() const override;
    bool GenerateRandomEncountersChecked() const override;
    void CloseMap() override;
    void ActivateMap() override;

private:
    TfrmWorldMap& m_map;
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
// The group window view of a child window; null when it is no group window.
maps::GroupWindowView* groupWindowView(plat::TMdiChild* child);

} // namespace mapjoin
