/*
 * Turns a world's encounter tables and creature files into a new group of creatures. A d100 picks
 * a table line, tableEntry reads the creature named on it, and maxAppearing and numberAppearing
 * set how many appear. memberNames avoids names already loaded, and encounterGroup places the new
 * group beside the met one. Creature files follow the built-in or the GURPS layout, chosen by the
 * rule-system string. readCreatureFile reads a file once so that fillRandomCreature can fill every
 * member from the same lines.
 */
#include "game/Encounters.h"
#include "game/GroupClock.h"
#include "game/MemberFill.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "sheets/CreatureFile.h"
#include "sheets/GURPSCreatureFile.h"

#include <algorithm>

namespace encounters {

namespace {
// Only the exact string "GURPS" selects the GURPS layouts; every other rule system uses the
// built-in ones.
bool isGURPS(const QString& ruleSystem) { return ruleSystem == QLatin1String("GURPS"); }
const FixedLayout& creatureLayout(const QString& ruleSystem)
{
    return isGURPS(ruleSystem) ? gurpscreaturefile::kLayout : creaturefile::kLayout;
}
} // namespace

int tableLine(int d100)
{
    // The highest throw of each of the 18 lines.
    static constexpr int upper[18] = {9, 18, 27, 36, 45, 52, 59, 66, 73, 80, 84, 88, 92, 96, 97, 98, 99, 100};
    const int t = std::clamp(d100, 1, 100);
    for (int line = 0; line < 18; ++line)
        if (t <= upper[line]) return line + 1;
    return 18;
}

QString tablePath(const QString& appFolder, const QString& world, const QString& terrain, bool isDay)
{
    if (!plat::isSafeComponent(world)) return QString();
    const QString file = terrain + (isDay ? QStringLiteral("_D.enc") : QStringLiteral("_N.enc"));
    // terrain is checked for empty on its own, because the suffix alone would still make a valid
    // file name.
    if (!plat::isSafeComponent(file) || terrain.isEmpty()) return QString();
    return plat::path(appFolder, QStringLiteral("Worlds"), world, QStringLiteral("Random Encounters"), file);
}

QString tableEntry(const QString& tablePath, int line)
{
    if (tablePath.isEmpty() || line < 1) return QString();
    // line counts from 1; value returns an empty string past the end of the file.
    return plat::readLines(tablePath).value(line - 1);
}

QString creaturePath(const QString& appFolder, const QString& ruleSystem, const QString& creature)
{
    if (!plat::isSafeComponent(creature)) return QString();
    return isGURPS(ruleSystem) ? gurpscreaturefile::filePath(appFolder, ruleSystem, creature)
                               : creaturefile::filePath(appFolder, ruleSystem, creature);
}

int maxAppearingLine(const QString& ruleSystem)
{
    return isGURPS(ruleSystem) ? int(gurpscreaturefile::MaxAppearing) : int(creaturefile::MaxAppearing);
}

std::optional<QString> maxAppearing(const QString& appFolder, const QString& ruleSystem, const QString& creature,
                                    QString* refusal)
{
    QString why;
    const std::optional<RecordLines> file =
        creatureLayout(ruleSystem).readWhole(creaturePath(appFolder, ruleSystem, creature), &why);
    // The refusal is set only when the layout read reported a reason.
    if (refusal && !why.isEmpty()) *refusal = memberfill::cannotLoadMessage(false, creature, why);
    if (!file) return std::nullopt;
    return file->text(maxAppearingLine(ruleSystem));
}

QString numberAppearing(const QString& maxText, const std::function<int(int)>& die)
{
    // An empty or non-positive maximum proposes a single creature without calling die.
    if (maxText.isEmpty()) return QStringLiteral("1");
    const int most = plat::StrToInt(maxText);
    if (most <= 0) return QStringLiteral("1");
    return QString::number(die(most));
}

QString numberAppearingRangeMessage()
{
    return QStringLiteral("Number appearing must be between %1 and %2.").arg(kLeastAppearing).arg(kMostAppearing);
}

QString proposedGroupName(int groupCounter)
{
    // Adding in 64 bits keeps a counter at INT_MAX from wrapping.
    return QStringLiteral("New Group ") + QString::number(qint64(groupCounter) + 1);
}

QSet<QString> loadedMemberNames(const Groups& groups)
{
    QSet<QString> names;
    for (const Group& g : groups)
        for (const GroupMember& m : g.Members) names.insert(m.Name);
    return names;
}

QStringList memberNames(const QString& creature, int count, const QSet<QString>& taken)
{
    QStringList names;
    qint64 n = 1;
    // n carries over between members, so every skipped number stays skipped. Example: creature Orc
    // with Orc2 taken and count 3 gives Orc1, Orc3, Orc4.
    for (int i = 0; i < count; ++i) {
        QString name = creature + QString::number(n);
        while (taken.contains(name)) name = creature + QString::number(++n);
        names << name;
        ++n;
    }
    return names;
}

Group encounterGroup(const QString& name, const Group& met, const Placement& where)
{
    Group g = newGroup(name);
    // An unplaced group keeps every value newGroup gave it.
    if (where.placed) {
        g.WorldName = where.worldName;
        g.WorldColumns = where.worldColumns;
        g.WorldRows = where.worldRows;
        g.TerrainName = where.terrainName;
        g.X = met.X;
        g.Y = met.Y;
        g.TokenSet = QStringLiteral("Tavorin - Red");
        g.Weather = met.Weather;
        g.CalendarName = met.CalendarName;
        // The met group's clock is read into groupclock's form and written into the new group, so
        // both start at the same date and time.
        groupclock::toGroup(groupclock::fromGroup(met), g);
    }
    // Everything else keeps the values of a new group: not lost, on the
    // ground, no transport, terrain affects movement, no forced rate.
    return g;
}

GroupMember bareCreature(const QString& creature, const QString& name)
{
    GroupMember m;
    m.Kind = QStringLiteral("Creature");
    m.Name = name;
    m.Race = creature;
    return m;
}

bool fillRandomCreature(GroupMember& m, const QString& appFolder, const QString& ruleSystem, QString& error)
{
    // This overload reads the creature file with RecordLines::read, without the layout check that
    // readCreatureFile applies.
    return fillRandomCreature(m, RecordLines::read(creaturePath(appFolder, ruleSystem, m.Race)), ruleSystem, error);
}

bool fillRandomCreature(GroupMember& m, const RecordLines& file, const QString& ruleSystem, QString& error)
{
    const QString creature = m.Race;
    // Any result other than Done stops here, with error as fillFromLines left it.
    if (memberfill::fillFromLines(m, file, isGURPS(ruleSystem), error) != memberfill::Fill::Done) return false;
    // GURPS creatures get HitDice and ArmorClass set to zero; built-in ones get back the Race
    // saved before the fill.
    if (isGURPS(ruleSystem)) {
        m.HitDice = 0;
        m.ArmorClass = 0;
    } else {
        // The built-in member keeps the type it was created with.
        m.Race = creature;
    }
    // These clears leave a fresh creature with no class, level target, initiative modifier or load
    // limit, whatever the file held.
    memberfill::resetPlayState(m);
    m.Class.clear();
    m.NextLevelExperience = 0;
    m.InitiativeModifier = 0;
    m.MaxLoad = 0;
    return true;
}

QString missingCreatureMessage(const QString& creature)
{
    return QStringLiteral("Cannot generate random creature \"") + creature
           + QStringLiteral("\". Such creature does not exist.");
}

std::optional<RecordLines> readCreatureFile(const QString& appFolder, const QString& ruleSystem,
                                            const QString& creature, QString& problem)
{
    const QString path = creaturePath(appFolder, ruleSystem, creature);
    // A missing file is told apart from an incomplete one, so each gets its own message.
    if (path.isEmpty() || !plat::fileExists(path)) {
        problem = missingCreatureMessage(creature);
        return std::nullopt;
    }
    QString why;
    std::optional<RecordLines> file = creatureLayout(ruleSystem).readWhole(path, &why);
    if (!file) problem = QStringLiteral("Cannot generate random creature \"%1\". %2.").arg(creature, why);
    return file;
}

} // namespace encounters
