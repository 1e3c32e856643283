// The map openers: worlds, locations, the map links monitor.
// Entries whose windows are not part of the program yet stay off.
#include "maps/Form_LoadLocation.h"
#include "maps/Form_LoadWorld.h"
#include "maps/Form_MapLinksMonitor.h"
#include "maps/Form_WorldMap.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "shell/Form_Orvane.h"
#include "shell/MapGroupWindows.h"
#include "shell/LocationMapLink.h"
#include "shell/MapOpeners.h"

#include <QToolButton>

namespace mapopen {

TfrmWorldMap* openWorldMap(TfrmOrvane& frm, const QString& world)
{
    auto* map = new TfrmWorldMap();
    map->AppFolder = frm.Game.AppFolder;
    map->RuleSystem = frm.Game.RuleSystem;
    map->WorldName = world;
    map->Game = &frm.Game;
    map->GroupWindows = ShellGroupWindows::of(frm);
    map->Host = ShellLocationMapHost::of(frm);
    map->setWindowTitle(map->windowTitle() + QStringLiteral(" - ") + world);
    frm.addChild(map);
    return map->PreMDI() ? map : nullptr;
}

} // namespace mapopen

namespace {

// The map chosen in the chooser D; empty when none was chosen. The map
// windows need the four layer files of the program's own tileset below
// `tilesets`: while one is missing (each is named in an ERROR) the chooser
// does not open.
template <class D>
QString chooseMap(TfrmOrvane& frm, const QString& tilesets)
{
    bool missing = false;
    for (int n = 1; n <= 4; ++n) {
        const QString rel = tilesets + QStringLiteral("\\Tavorin 2.x\\Layer%1.cfg").arg(n);
        if (plat::fileExists(plat::path(frm.Game.AppFolder, rel))) continue;
        missing = true;
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("ERROR: A needed file (%1) was not found.").arg(rel));
    }
    if (missing) return QString();
    D* dlg = frm.dialog<D>();
    dlg->AppFolder = frm.Game.AppFolder;
    dlg->ShowModal();
    return dlg->Cancelled ? QString() : dlg->SelectedName;
}

} // namespace

void TfrmOrvane::connectMapCommands()
{
    bind(cmdLoadWorld, &TfrmOrvane::cmdLoadWorldClick);
    bind(cmdLoadLocation, &TfrmOrvane::cmdLoadLocationClick);
    bind(cmdMapLinksMonitor, &TfrmOrvane::ShowMapLinksMonitor);
    connect(spdMapLinksMonitor, &QToolButton::clicked, this, [this] { plat::guarded([this] { ShowMapLinksMonitor(); }); });
    spdMapLinksMonitor->setEnabled(true);
}

void TfrmOrvane::ShowMapLinksMonitor()
{
    if (findChildForm(QStringLiteral("frmMapLinksMonitor"))) return;
    auto* monitor = new TfrmMapLinksMonitor;
    monitor->AppFolder = Game.AppFolder;
    monitor->OpenWorld = [this](const QString& world) {
        for (plat::TMdiChild* c : childFormsWithPrefix(QStringLiteral("frmWorldMap"))) c->Close();
        mapopen::openWorldMap(*this, world);
    };
    // A location opens unpopulated, as a map link opens it.
    monitor->OpenLocation = [this](const QString& location) { mapopen::openLocationMap(*this, location, false); };
    addChild(monitor);
    monitor->PreMDI();
}

void TfrmOrvane::cmdLoadWorldClick()
{
    const QString world = chooseMap<TfrmLoadWorld>(*this, QStringLiteral("Tilesets - Worlds"));
    if (!world.isEmpty()) mapopen::openWorldMap(*this, world);
}

void TfrmOrvane::cmdLoadLocationClick()
{
    const QString location = chooseMap<TfrmLoadLocation>(*this, QStringLiteral("Tilesets - Locations"));
    if (!location.isEmpty()) mapopen::openLocationMap(*this, location, mapopen::shouldPopulate(*this, location));
}
