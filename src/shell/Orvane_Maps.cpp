// The map openers: worlds, locations, the map links monitor.
// Entries whose windows are not part of the program yet stay off.
#include "maps/Form_LoadLocation.h"
#include "maps/Form_LoadWorld.h"
#include "maps/Form_WorldMap.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "shell/Form_Orvane.h"
#include "shell/MapGroupWindows.h"
#include "shell/LocationMapLink.h"
#include "shell/MapOpeners.h"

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

TfrmWorldMap* openedWorldMap(const TfrmOrvane& frm)
{
    for (plat::TMdiChild* c : frm.childFormsWithPrefix(QStringLiteral("frmWorldMap")))
        if (auto* map = dynamic_cast<TfrmWorldMap*>(c)) return map;
    return nullptr;
}

} // namespace mapopen

void TfrmOrvane::connectMapCommands()
{
    bind(cmdLoadWorld, &TfrmOrvane::cmdLoadWorldClick);
    bind(cmdLoadLocation, &TfrmOrvane::cmdLoadLocationClick);
}

void TfrmOrvane::cmdLoadWorldClick()
{
    // The world map needs the four layer files of the program's own tileset.
    bool missing = false;
    for (int n = 1; n <= 4; ++n) {
        const QString rel = QStringLiteral("Tilesets - Worlds\\Tavorin 2.x\\Layer%1.cfg").arg(n);
        if (plat::fileExists(plat::path(Game.AppFolder, rel))) continue;
        missing = true;
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("ERROR: A needed file (%1) was not found.").arg(rel));
    }
    if (missing) return;
    TfrmLoadWorld* dlg = dialog<TfrmLoadWorld>();
    dlg->AppFolder = Game.AppFolder;
    dlg->ShowModal();
    if (dlg->Cancelled || dlg->SelectedName.isEmpty()) return;
    mapopen::openWorldMap(*this, dlg->SelectedName);
}

void TfrmOrvane::cmdLoadLocationClick()
{
    // The location map needs the four layer files of the program's own tileset.
    bool missing = false;
    for (int n = 1; n <= 4; ++n) {
        const QString rel = QStringLiteral("Tilesets - Locations\\Tavorin 2.x\\Layer%1.cfg").arg(n);
        if (plat::fileExists(plat::path(Game.AppFolder, rel))) continue;
        missing = true;
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("ERROR: A needed file (%1) was not found.").arg(rel));
    }
    if (missing) return;
    TfrmLoadLocation* dlg = dialog<TfrmLoadLocation>();
    dlg->AppFolder = Game.AppFolder;
    dlg->ShowModal();
    if (dlg->Cancelled || dlg->SelectedName.isEmpty()) return;
    mapopen::openLocationMap(*this, dlg->SelectedName, mapopen::shouldPopulate(*this, dlg->SelectedName));
}
