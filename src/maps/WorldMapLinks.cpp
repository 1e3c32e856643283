// The world map's map links and location images: a group on a linked
// hexagon follows the link to another world (or a hexagon of this one) or
// opens the linked location; a hexagon whose place has pictures opens them.
#include "maps/Form_EnterMapLink.h"
#include "maps/Form_WorldMap.h"
#include "maps/WorldQueries.h"

void TfrmWorldMap::cmdEnterMapLinkClick()
{
    const Hexagon* h = currentHexagon();
    if (!h || !Game || h->MapLink.isEmpty()) return;
    // Following a link may close this window (the group window switches the
    // world map to the group's new world).
    const TfrmEnterMapLink* dlg = followMapLink(QStringLiteral("GROUP"), h->MapLink, h->LinkTarget, QString(),
                                                worldq::groupEntries(h->Groups));
    if (!dlg || !m_open) return;
    const Group* g = groupAt(dlg->SelectedGroupIndex);
    if (!g) return;
    if (WorldHexagons.contains(dlg->OldX, dlg->OldY)) {
        Hexagon& old = WorldHexagons.at(dlg->OldX, dlg->OldY);
        old.Groups = worldq::removeGroupEntry(old.Groups, g->Name);
    }
    // A link to another hexagon of this world puts the group there.
    if (g->WorldName == WorldName && WorldHexagons.contains(g->X, g->Y)) {
        Hexagon& to = WorldHexagons.at(g->X, g->Y);
        if (!worldq::groupEntries(to.Groups).contains(g->Name)) to.Groups += g->Name + QLatin1Char('?');
    }
    Draw(horizontalPosition(), verticalPosition());
}

void TfrmWorldMap::cmdEnterLocationImageClick()
{
    if (const Hexagon* h = currentHexagon()) openLocationImage(QStringLiteral("WORLD"), WorldName, QString(), h->TerrainName);
}
