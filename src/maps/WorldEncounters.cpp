// The world map's random encounters: after a move the group's hexagon may
// bring one, and a confirmed encounter (or a forced one from the group
// window) creates the encountered creatures as a new group on that hexagon.
#include "maps/Form_WorldMap.h"
#include "game/Encounters.h"
#include "maps/WorldQueries.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"
#include "platform/Random.h"

std::optional<int> TfrmWorldMap::encounterChance(int groupIndex, bool isDay) const
{
    if (!Game || groupIndex < 0 || groupIndex >= Game->LoadedGroups.size()) return std::nullopt;
    const Group& g = Game->LoadedGroups.at(groupIndex);
    if (!WorldHexagons.contains(g.X, g.Y)) return std::nullopt;
    const QString table = encounters::tablePath(AppFolder, WorldName, g.TerrainName, isDay);
    if (table.isEmpty() || !plat::fileExists(table)) return std::nullopt;
    const Hexagon& h = WorldHexagons.at(g.X, g.Y);
    // The topmost layer with a tileset entry decides.
    for (int layer = 4; layer >= 1; --layer) {
        if (h.tile(layer).isEmpty()) continue;
        const LayerData* entry = Tilesets.match(layer, h.tile(layer));
        if (!entry) continue;
        return plat::StrToInt(isDay ? entry->EncounterChanceDay : entry->EncounterChanceNight);
    }
    return std::nullopt;
}

void TfrmWorldMap::CheckRandomEncounters(int groupIndex, bool isDay)
{
    plat::Randomize();
    const std::optional<int> chance = encounterChance(groupIndex, isDay);
    if (!chance) return;
    if (!encounters::encounterHappens(plat::RollDie(100), *chance)) return;
    const Group& g = Game->LoadedGroups.at(groupIndex);
    const int roll = plat::RollDie(100);
    const QString creature =
        encounters::tableEntry(encounters::tablePath(AppFolder, WorldName, g.TerrainName, isDay), encounters::tableLine(roll));
    if (!GroupWindows) return;
    const QString text = QStringLiteral("Random encounter chance is ") + QString::number(*chance)
                         + QStringLiteral("%. A random encounter occurs. Dice roll for random creature was ")
                         + QString::number(roll) + QStringLiteral(", generating the following:");
    const auto choice = GroupWindows->AskEncounter(AppFolder, RuleSystem, creature, text);
    if (!choice) return;
    GenerateRandomEncounter(choice->creature, plat::StrToInt(choice->numberAppearing), choice->groupName, groupIndex);
}

void TfrmWorldMap::GenerateRandomEncounter(const QString& creatureName, int count, const QString& newGroupName,
                                           int groupIndex)
{
    if (!Game || groupIndex < 0 || groupIndex >= Game->LoadedGroups.size()) return;
    const Group met = Game->LoadedGroups.at(groupIndex);
    encounters::Placement where;
    if (met.WorldName == WorldName && WorldHexagons.contains(met.X, met.Y)) {
        const Hexagon& h = WorldHexagons.at(met.X, met.Y);
        // A hexagon has tokens for three groups: a fourth stays off the map.
        if (worldq::groupEntries(h.Groups).size() < 3)
            where = {true, WorldName, WorldHexagons.Columns, WorldHexagons.Rows, h.TerrainName};
    }
    Group created = encounters::encounterGroup(newGroupName, met, where);

    // The members: each name new among the loaded members, each filled from
    // the creature file when there is one.
    const QStringList names =
        encounters::memberNames(creatureName, qMax(0, count), encounters::loadedMemberNames(Game->LoadedGroups));
    // A creature without a whole file is said once for the whole encounter.
    QString problem;
    const std::optional<RecordLines> file = encounters::readCreatureFile(AppFolder, RuleSystem, creatureName, problem);
    QString failure;
    if (!file && !names.isEmpty()) plat::ShowMessage(QStringLiteral("ERROR"), problem);
    for (const QString& name : names) {
        GroupMember m = encounters::bareCreature(creatureName, name);
        if (file && failure.isEmpty() && !encounters::fillRandomCreature(m, *file, RuleSystem, failure)) {
            // A creature file that does not read whole creates no group.
            plat::ShowMessage(QStringLiteral("ERROR"), failure);
            return;
        }
        created.Members << m;
    }

    ++Game->GroupCounter;
    Game->LoadedGroups << created;
    if (where.placed) WorldHexagons.at(met.X, met.Y).Groups += newGroupName + QLatin1Char('?');
    if (GroupWindows) {
        GroupWindows->addGroupListItem(newGroupName);
        GroupWindows->ShowGroup(newGroupName);
    }
    Draw(horizontalPosition(), verticalPosition());
}
