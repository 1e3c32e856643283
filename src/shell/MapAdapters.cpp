#include "shell/MapAdapters.h"
#include "maps/Form_WorldMap.h"
#include "platform/Controls.h"
#include "play/Form_Group.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace mapjoin {

namespace {

const QString kWorldMapView = QStringLiteral("WorldMapView");
const QString kGroupWindowView = QStringLiteral("GroupWindowView");

} // namespace

// --- The world map as the group window sees it ---

WorldMapAdapter::WorldMapAdapter(TfrmWorldMap& map) : QObject(&map), m_map(map)
{
    setObjectName(kWorldMapView);
}

QString WorldMapAdapter::WorldName() const
{
    return m_map.WorldName;
}

void WorldMapAdapter::Draw(int firstColumn, int firstRow)
{
    m_map.Draw(firstColumn, firstRow);
}

int WorldMapAdapter::ScrollColumn() const
{
    return m_map.horizontalPosition();
}

int WorldMapAdapter::ScrollRow() const
{
    return m_map.verticalPosition();
}

void WorldMapAdapter::SetScroll(int firstColumn, int firstRow)
{
    m_map.setScrollPositions(firstColumn, firstRow);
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

QVector<MoonAndTides> WorldMapAdapter::Moons() const
{
    return m_map.Moons;
}

bool WorldMapAdapter::ShowTerrainDescriptionChecked() const
{
    return m_map.chkShowTerrainDescription->Checked();
}

bool WorldMapAdapter::GenerateRandomEncountersChecked() const
{
    return m_map.chkGenerateRandomEncounters->Checked();
}

void WorldMapAdapter::CloseMap()
{
    m_map.Close();
}

void WorldMapAdapter::ActivateMap()
{
    if (QMdiSubWindow* w = m_map.subWindow()) {
        if (QMdiArea* area = w->mdiArea()) area->setActiveSubWindow(w);
    }
    m_map.setFocus();
}

// --- The group window as the maps see it ---

GroupWindowAdapter::GroupWindowAdapter(TfrmGroup& window) : QObject(&window), m_window(window)
{
    setObjectName(kGroupWindowView);
}

int GroupWindowAdapter::GroupIndex() const
{
    return m_window.GroupIndex;
}

void GroupWindowAdapter::setControlsEnabled(const QStringList& controls, bool enabled)
{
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
    if (auto* view = dynamic_cast<WorldMapView*>(child)) return view;
    auto* map = dynamic_cast<TfrmWorldMap*>(child);
    if (!map) return nullptr;
    if (auto* a = dynamic_cast<WorldMapAdapter*>(map->findChild<QObject*>(kWorldMapView, Qt::FindDirectChildrenOnly)))
        return a;
    return new WorldMapAdapter(*map);
}

maps::GroupWindowView* groupWindowView(plat::TMdiChild* child)
{
    if (auto* view = dynamic_cast<maps::GroupWindowView*>(child)) return view;
    auto* window = dynamic_cast<TfrmGroup*>(child);
    if (!window) return nullptr;
    if (auto* a = dynamic_cast<GroupWindowAdapter*>(
            window->findChild<QObject*>(kGroupWindowView, Qt::FindDirectChildrenOnly)))
        return a;
    return new GroupWindowAdapter(*window);
}

} // namespace mapjoin
