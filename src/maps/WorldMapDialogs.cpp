// The world map's commands that open the world calendar and the trade goods
// of the current hexagon.
#include "maps/Form_WorldCalendar.h"
#include "maps/Form_WorldMap.h"
#include "maps/Form_WorldTradingGoods.h"
#include "maps/MapDialogs.h"
#include "maps/TradeGoods.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

void TfrmWorldMap::spdWorldCalendarClick()
{
    // The calendar was read when the map opened; one removed since is said
    // here rather than shown as an empty month.
    const auto r = calendarfile::read(calendarfile::filePath(AppFolder, WorldCalendarName));
    if (!r.ok) {
        plat::ShowMessage(QStringLiteral("ERROR"), r.error);
        return;
    }
    auto* dlg = maps::keptDialog<TfrmWorldCalendar>(this);
    dlg->AppFolder = AppFolder;
    dlg->WorldName = WorldName;
    dlg->CalendarName = WorldCalendarName;
    dlg->ShowModal();
}

void TfrmWorldMap::cmdShowTradeCommoditiesClick()
{
    const Hexagon* h = currentHexagon();
    if (!h) return;
    const QString file = tradegoods::filePath(AppFolder, WorldName, h->TerrainName);
    if (file.isEmpty() || !plat::fileExists(file)) return;
    auto* dlg = maps::keptDialog<TfrmWorldTradingGoods>(this);
    dlg->AppFolder = AppFolder;
    dlg->RuleSystem = RuleSystem;
    dlg->WorldName = WorldName;
    dlg->TerrainName = h->TerrainName;
    dlg->ShowModal();
}
