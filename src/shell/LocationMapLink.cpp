#include "shell/LocationMapLink.h"
#include "maps/Form_LocationMap.h"
#include "shell/Form_Orvane.h"
#include "shell/MapGroupWindows.h"
#include "shell/MapOpeners.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

ShellLocationMapHost::ShellLocationMapHost(TfrmOrvane& frm) : QObject(&frm), m_frm(frm)
{
    setObjectName(QStringLiteral("ShellLocationMapHost"));
}

ShellLocationMapHost* ShellLocationMapHost::of(TfrmOrvane& frm)
{
    if (auto* h = dynamic_cast<ShellLocationMapHost*>(
            frm.findChild<QObject*>(QStringLiteral("ShellLocationMapHost"), Qt::FindDirectChildrenOnly)))
        return h;
    return new ShellLocationMapHost(frm);
}

void ShellLocationMapHost::addGroupListItem(const QString& name)
{
    m_frm.cmbGroupList->addItem(name);
    m_frm.cmbGroupList->setEnabled(true);
}

void ShellLocationMapHost::ShowGroup(const QString& groupName)
{
    m_frm.ShowGroup(groupName);
}

void ShellLocationMapHost::ShowGroupMember(const QString& groupName, const QString& memberName)
{
    m_frm.ShowGroupMember(groupName, memberName);
}

void ShellLocationMapHost::addChildWindow(plat::TMdiChild* child)
{
    m_frm.addChild(child);
    // Opened from a popup menu: when the menu closes, the focus goes back to
    // the map, which would come to the front over the new window. The new
    // window is brought to the front once that has happened.
    QTimer::singleShot(0, child, [child] {
        if (QMdiSubWindow* w = child->subWindow())
            if (QMdiArea* area = w->mdiArea()) area->setActiveSubWindow(w);
    });
}

TfrmLocationMap* ShellLocationMapHost::openLocationMap(const QString& location, bool populateOnOpen)
{
    return mapopen::openLocationMap(m_frm, location, populateOnOpen);
}

// ---- The group window's view ------------------------------------------------------------

LocationMapAdapter::LocationMapAdapter(TfrmLocationMap& map) : QObject(&map), m_map(map)
{
    setObjectName(QStringLiteral("LocationMapAdapter"));
}

LocationMapAdapter* LocationMapAdapter::of(TfrmLocationMap& map)
{
    if (auto* a = dynamic_cast<LocationMapAdapter*>(
            map.findChild<QObject*>(QStringLiteral("LocationMapAdapter"), Qt::FindDirectChildrenOnly)))
        return a;
    return new LocationMapAdapter(map);
}

QString LocationMapAdapter::LocationName() const
{
    return m_map.LocationName;
}

void LocationMapAdapter::Draw(int firstColumn, int firstRow)
{
    m_map.Draw(firstColumn, firstRow);
}

int LocationMapAdapter::ScrollColumn() const
{
    return m_map.horizontalPosition();
}

int LocationMapAdapter::ScrollRow() const
{
    return m_map.verticalPosition();
}

void LocationMapAdapter::SetScroll(int firstColumn, int firstRow)
{
    m_map.setScrollPositions(firstColumn, firstRow);
}

bool LocationMapAdapter::DoMapMovement(int groupIndex, int memberIndex, int oldColumn, int oldRow)
{
    return m_map.DoMapMovement(groupIndex, memberIndex, oldColumn, oldRow);
}

void LocationMapAdapter::ShowTerrainDescription(int groupIndex, int memberIndex)
{
    m_map.ShowTerrainDescription(groupIndex, memberIndex);
}

bool LocationMapAdapter::ShowTerrainDescriptionChecked() const
{
    return m_map.chkShowTerrainDescription->Checked();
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

void LocationMapAdapter::CloseMap()
{
    m_map.Close();
}

void LocationMapAdapter::ActivateMap()
{
    if (QMdiSubWindow* w = m_map.subWindow()) {
        if (QMdiArea* area = w->mdiArea()) area->setActiveSubWindow(w);
    }
    m_map.setFocus();
}

// ---- Opening ----------------------------------------------------------------------------

namespace mapopen {

bool shouldPopulate(const TfrmOrvane& frm, const QString& location)
{
    if (frm.Game.PopulatedLocations.contains(location)) return false;
    for (const Group& g : frm.Game.LoadedGroups)
        if (g.Name == location) return false;
    return true;
}

TfrmLocationMap* openLocationMap(TfrmOrvane& frm, const QString& location, bool populateOnOpen)
{
    // One location map at a time.
    for (plat::TMdiChild* c : frm.childFormsWithPrefix(QStringLiteral("frmLocationMap"))) c->Close();
    auto* map = new TfrmLocationMap();
    map->AppFolder = frm.Game.AppFolder;
    map->RuleSystem = frm.Game.RuleSystem;
    map->LocationName = location;
    map->PopulateOnOpen = populateOnOpen;
    map->Game = &frm.Game;
    map->GroupWindows = ShellGroupWindows::of(frm);
    map->Host = ShellLocationMapHost::of(frm);
    map->setWindowTitle(map->windowTitle() + QStringLiteral(" - ") + location);
    frm.addChild(map);
    return map->PreMDI() ? map : nullptr;
}

TfrmLocationMap* openedLocationMap(const TfrmOrvane& frm)
{
    for (plat::TMdiChild* c : frm.childFormsWithPrefix(QStringLiteral("frmLocationMap")))
        if (auto* map = dynamic_cast<TfrmLocationMap*>(c)) return map;
    return nullptr;
}

} // namespace mapopen
