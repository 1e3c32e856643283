/*
 * Gives the location map its way to the main window. ShellLocationMapHost forwards group list,
 * group display and child window requests to the main window, and mapopen opens location maps with
 * their links set. The host is a child object of the main window, found again by object name.
 */
#include "shell/LocationMapLink.h"
#include "maps/Form_LocationMap.h"
#include "shell/Form_Orvane.h"
#include "shell/MapAdapters.h"
#include "shell/MapGroupWindows.h"
#include "shell/MapOpeners.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

ShellLocationMapHost::ShellLocationMapHost(TfrmOrvane& frm) : QObject(&frm), m_frm(frm)
{
    // This name must match the one of() searches for; otherwise each call to of() would make
    // another host.
    setObjectName(QStringLiteral("ShellLocationMapHost"));
}

ShellLocationMapHost* ShellLocationMapHost::of(TfrmOrvane& frm)
{
    return mapjoin::childAdapter<ShellLocationMapHost>(frm, QStringLiteral("ShellLocationMapHost"));
}

void ShellLocationMapHost::addGroupListItem(const QString& name)
{
    m_frm.cmbGroupList->addItem(name);
    // The combo box is enabled on every addition, so it is usable as soon as it holds an entry.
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

// ---- Opening ----------------------------------------------------------------------------

namespace mapopen {

bool shouldPopulate(const TfrmOrvane& frm, const QString& location)
{
    // For example, with location "Harbor", either "Harbor" in PopulatedLocations or a loaded group
    // named "Harbor" gives false.
    if (frm.Game.PopulatedLocations.contains(location)) return false;
    for (const Group& g : frm.Game.LoadedGroups)
        if (g.Name == location) return false;
    return true;
}

TfrmLocationMap* openLocationMap(TfrmOrvane& frm, const QString& location, bool populateOnOpen)
{
    // One location map at a time.
    for (plat::TMdiChild* c : frm.childFormsWithPrefix(QStringLiteral("frmLocationMap"))) c->Close();
    // The map gets the game by pointer, the shell's shared group-window view and the host, all
    // before it is added and PreMDI runs.
    auto* map = new TfrmLocationMap();
    map->AppFolder = frm.Game.AppFolder;
    map->RuleSystem = frm.Game.RuleSystem;
    map->LocationName = location;
    map->PopulateOnOpen = populateOnOpen;
    map->Game = &frm.Game;
    map->GroupWindows = ShellGroupWindows::of(frm);
    map->Host = ShellLocationMapHost::of(frm);
    // The location is appended to the map's existing title, as in "<title> - Harbor".
    map->setWindowTitle(map->windowTitle() + QStringLiteral(" - ") + location);
    frm.addChild(map);
    // The map is added as a child either way, but it is returned only when PreMDI reports success.
    return map->PreMDI() ? map : nullptr;
}

} // namespace mapopen
