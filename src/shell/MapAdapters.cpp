/*
 * Implements the joints between group windows and maps. Each adapter forwards its calls unchanged
 * to the form it wraps, and the finder functions turn a child window into the right view, creating
 * the adapter on first use. Adapters are found again by the object names below.
 */
#include "shell/MapAdapters.h"
#include "maps/Form_LocationMap.h"
#include "maps/Form_WorldMap.h"
#include "platform/Controls.h"
#include "play/Form_Group.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace mapjoin {

namespace {

// Each adapter's constructor sets one of these names, and childAdapter searches by the same one.
// Changing either side alone would create a new adapter on every lookup.
const QString kWorldMapView = QStringLiteral("WorldMapView");
const QString kLocationMapView = QStringLiteral("LocationMapAdapter");
const QString kGroupWindowView = QStringLiteral("GroupWindowView");

} // namespace

// --- The world map as the group window sees it ---

WorldMapAdapter::WorldMapAdapter(TfrmWorldMap& map) : MapWindowAdapter(map, kWorldMapView) {}

QString WorldMapAdapter::WorldName() const
{
    return m_map.WorldName;
}

bool WorldMapAdapter::DoMapMovement(int groupIndex, int oldColumn, int oldRow)
{
    return m_map.DoMapMovement(groupIndex, oldColumn, oldRow);
}

void WorldMapAdapter::RecalculateVisibility(int groupIndex, bool isDay, const QString& weatherKind)
{
    m_map.RecalculateVisibility(groupIndex, isDay, weatherKind);
}

void WorldMapAdapter::RecalculateGroupEstimatedMovementTime(int groupIndex, const QString& weatherKind,
                                                            bool terrainAffectsMovement)
{
    m_map.RecalculateGroupEstimatedMovementTime(groupIndex, weatherKind, terrainAffectsMovement);
}

int WorldMapAdapter::RecalculateMemberMovement(int groupIndex, int memberIndex, const QString& weatherKind,
                                               bool terrainAffectsMovement)
{
    return m_map.RecalculateMemberMovement(groupIndex, memberIndex, weatherKind, terrainAffectsMovement);
}

void WorldMapAdapter::ShowTerrainDescription(int groupIndex)
{
    m_map.ShowTerrainDescription(groupIndex);
}

void WorldMapAdapter::CheckRandomEncounters(int groupIndex, bool isDay)
{
    m_map.CheckRandomEncounters(groupIndex, isDay);
}

void WorldMapAdapter::GenerateRandomEncounter(const QString& creatureName, int count, const QString& newGroupName,
                                              int metGroupIndex)
{
    m_map.GenerateRandomEncounter(creatureName, count, newGroupName, metGroupIndex);
}

void WorldMapAdapter::RenameGroup(const QString& oldText, const QString& newText, int column, int row)
{
    m_map.RenameGroup(oldText, newText, column, row);
}

// The map's moon list is returned by value.
QVector<MoonAndTides> WorldMapAdapter::Moons() const
{
    return m_map.Moons;
}

// Reads the checkbox state at the time of the call.
bool WorldMapAdapter::GenerateRandomEncountersChecked() const
{
    return m_map.chkGenerateRandomEncounters->Checked();
}

// --- The location map as the group window sees it ---

LocationMapAdapter::LocationMapAdapter(TfrmLocationMap& map) : MapWindowAdapter(map, kLocationMapView) {}

QString LocationMapAdapter::LocationName() const
{
    return m_map.LocationName;
}

bool LocationMapAdapter::DoMapMovement(int groupIndex, int memberIndex, int oldColumn, int oldRow)
{
    return m_map.DoMapMovement(groupIndex, memberIndex, oldColumn, oldRow);
}

void LocationMapAdapter::ShowTerrainDescription(int groupIndex, int memberIndex)
{
    m_map.ShowTerrainDescription(groupIndex, memberIndex);
}

void LocationMapAdapter::MoveMember(const QString& oldGroupName, const QString& newGroupName, int column, int row)
{
    m_map.MoveMember(oldGroupName, newGroupName, column, row);
}

void LocationMapAdapter::RemoveMember(int column, int row)
{
    m_map.RemoveMember(column, row);
}

void LocationMapAdapter::RenameGroup(const QString& oldText, const QString& newText, int column, int row)
{
    m_map.RenameGroup(oldText, newText, column, row);
}

// --- The group window as the maps see it ---

GroupWindowAdapter::GroupWindowAdapter(TfrmGroup& window) : QObject(&window), m_window(window)
{
    // The window is the parent, so the adapter is deleted with it. The name lets childAdapter find
    // this adapter next time.
    setObjectName(kGroupWindowView);
}

int GroupWindowAdapter::GroupIndex() const
{
    return m_window.GroupIndex;
}

void GroupWindowAdapter::setControlsEnabled(const QStringList& controls, bool enabled)
{
    // findChild searches recursively and takes the first match. Names that match no widget are
    // skipped without notice.
    for (const QString& name : controls)
        if (auto* w = m_window.findChild<QWidget*>(name)) w->setEnabled(enabled);
}

void GroupWindowAdapter::setControlsVisible(const QStringList& controls, bool visible)
{
    for (const QString& name : controls)
        if (auto* w = m_window.findChild<QWidget*>(name)) w->setVisible(visible);
}

void GroupWindowAdapter::pressDown(const QString& button)
{
    // Only the state changes: the button's click handler does not run.
    if (auto* b = m_window.findChild<QAbstractButton*>(button)) b->setChecked(true);
}

QString GroupWindowAdapter::controlText(const QString& control) const
{
    // A missing control gives a null widget, every cast then fails and the result is an empty
    // string. A combo box reports its current text.
    QWidget* w = m_window.findChild<QWidget*>(control);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return QString();
}

void GroupWindowAdapter::setControlText(const QString& control, const QString& text)
{
    QWidget* w = m_window.findChild<QWidget*>(control);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
    else if (auto* c = dynamic_cast<plat::TComboBox*>(w)) c->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
}

void GroupWindowAdapter::setCalendarBox(const QString& caption, const QString& hint)
{
    // The calendar group box gets the caption as its title and the hint as its tooltip.
    m_window.grpGroupCalendarAndWeather->setTitle(caption);
    m_window.grpGroupCalendarAndWeather->setToolTip(hint);
}

void GroupWindowAdapter::LoadCalendar()
{
    m_window.LoadCalendar();
}

void GroupWindowAdapter::RecalculateWeather(const QString& terrainName)
{
    m_window.RecalculateWeather(terrainName);
}

void GroupWindowAdapter::RecalculateGroupMovementRate()
{
    m_window.RecalculateGroupMovementRate();
}

void GroupWindowAdapter::LoadEvents()
{
    m_window.LoadEvents();
}

void GroupWindowAdapter::RecalculateMoonAndTides()
{
    m_window.RecalculateMoonAndTides();
}

// --- Finding the views of the frame's child windows ---

WorldMapView* worldMapView(plat::TMdiChild* child)
{
    // A child that already implements the view is returned as is. A real world map window gets its
    // adapter. Anything else, null included, gives null.
    if (auto* view = dynamic_cast<WorldMapView*>(child)) return view;
    auto* map = dynamic_cast<TfrmWorldMap*>(child);
    return map ? childAdapter<WorldMapAdapter>(*map, kWorldMapView) : nullptr;
}

LocationMapView* locationMapView(plat::TMdiChild* child)
{
    if (auto* view = dynamic_cast<LocationMapView*>(child)) return view;
    auto* map = dynamic_cast<TfrmLocationMap*>(child);
    return map ? childAdapter<LocationMapAdapter>(*map, kLocationMapView) : nullptr;
}

maps::GroupWindowView* groupWindowView(plat::TMdiChild* child)
{
    // The same three cases apply for group windows.
    if (auto* view = dynamic_cast<maps::GroupWindowView*>(child)) return view;
    auto* window = dynamic_cast<TfrmGroup*>(child);
    return window ? childAdapter<GroupWindowAdapter>(*window, kGroupWindowView) : nullptr;
}

} // namespace mapjoin
