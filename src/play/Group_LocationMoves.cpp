// Members of the group on a location map: one square per click of a member
// panel's arrow buttons, and the centre button that brings up the member's
// location map scrolled to it.
#include "game/CurrentGame.h"
#include "game/LocationSteps.h"
#include "play/Form_Group.h"
#include "play/GroupRules.h"
#include "play/GroupWindowHost.h"
#include "play/LocationMapView.h"
#include "platform/Prompts.h"

LocationMapView* TfrmGroup::bringUpLocationMap(const QString& location)
{
    LocationMapView* map = nullptr;
    for (LocationMapView* open : Host->locationMaps()) {
        if (open->LocationName() == location && !map) map = open;
        else open->CloseMap();
    }
    if (map) return map;
    bool named = false;
    for (const Group& g : Host->game().LoadedGroups)
        if (g.Name == location) named = true;
    return Host->openLocationMap(location, !named);
}

void TfrmGroup::MemberMovementClick(QWidget* sender)
{
    if (!sender) return;
    const QString name = sender->objectName();
    // The prefixes in this order: "spdMemberMove" alone is no button.
    static const QList<std::pair<QString, QString>> buttons{{QStringLiteral("spdMemberMoveUp"), QStringLiteral("N")},
                                                            {QStringLiteral("spdMemberMoveRight"), QStringLiteral("E")},
                                                            {QStringLiteral("spdMemberMoveDown"), QStringLiteral("S")},
                                                            {QStringLiteral("spdMemberMoveLeft"), QStringLiteral("W")}};
    for (const auto& [prefix, direction] : buttons) {
        const int k = grouprules::indexAfterPrefix(name, prefix);
        if (k >= 0) {
            DoMemberMovement(direction, k);
            return;
        }
    }
}

void TfrmGroup::DoMemberMovement(const QString& direction, int memberIndex)
{
    if (!hasGroup() || memberIndex < 0 || memberIndex >= group().Members.size() || direction.size() != 1) return;
    const GroupMember& member = group().Members.at(memberIndex);
    LocationMapView* map = locationMapOf(member.LocationName);
    if (member.LocationName.isEmpty() || !map) return;
    const int oldX = member.X;
    const int oldY = member.Y;
    const locsteps::Step step = locsteps::step(member, direction.at(0));
    if (!step.ok) {
        plat::ShowMessage(QStringLiteral("ERROR"), step.message);
    } else {
        // The record holds the new square first; the map moves the mark (or
        // refuses a square another member holds and puts the member back).
        GroupMember& m = group().Members[memberIndex];
        m.X = step.x;
        m.Y = step.y;
        map->DoMapMovement(GroupIndex, memberIndex, oldX, oldY);
    }
    // The map may have closed meanwhile (a message box lets events run).
    if (LocationMapView* again = locationMapOf(group().Members.at(memberIndex).LocationName))
        if (again->ShowTerrainDescriptionChecked()) again->ShowTerrainDescription(GroupIndex, memberIndex);
}

void TfrmGroup::MemberCenterClick(QWidget* sender)
{
    if (!sender || !hasGroup()) return;
    const int k = grouprules::indexAfterPrefix(sender->objectName(), QStringLiteral("spdMemberCenter"));
    if (k < 0 || k >= group().Members.size()) return;
    const GroupMember member = group().Members.at(k);
    if (member.LocationName.isEmpty()) {
        plat::ShowMessage(QStringLiteral("WARNING"), QStringLiteral("The member has not been assigned to any map yet."));
        return;
    }
    const int column = grouprules::firstShown(member.X, LocationCentreOffsetX);
    const int row = grouprules::firstShown(member.Y, LocationCentreOffsetY);
    LocationMapView* map = bringUpLocationMap(member.LocationName);
    if (!map) return;
    map->Draw(column, row);
    map->SetScroll(column, row);
    map->ActivateMap();
}
