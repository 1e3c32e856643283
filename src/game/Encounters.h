#pragma once
// Random encounters, free of widgets: the encounter tables of a world, the
// d100 line table, the chance check, the number appearing, the names of the
// encountered members, and the new group that an encounter creates.
#include "game/GameRecords.h"
#include "sheets/RecordLines.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace encounters {

// The table line (1 to 18) a d100 throw (1 to 100) picks; throws outside
// 1 to 100 are taken as the nearest end.
int tableLine(int d100);

// Worlds/<world>/Random Encounters/<terrain>_D.enc by day, _N.enc by night;
// empty when the world or terrain name cannot be a file name.
QString tablePath(const QString& appFolder, const QString& world, const QString& terrain, bool isDay);
// The creature on line n (from 1) of a table; empty past the end of the file.
QString tableEntry(const QString& tablePath, int line);

// An encounter happens when a d100 is at most the chance in percent.
inline bool encounterHappens(int d100, int chance) { return d100 <= chance; }

// The creature file of a type; empty when the name cannot be a file name.
QString creaturePath(const QString& appFolder, const QString& ruleSystem, const QString& creature);
// The line of the creature file that holds the most appearing: 8, or 7 in
// the GURPS layout.
int maxAppearingLine(const QString& ruleSystem);
// The maximum appearing as written in the creature file of a type, read
// through its record layout; none when the file is missing or its fixed part
// is not whole. For the latter, `refusal` says so, naming the file and the
// line.
std::optional<QString> maxAppearing(const QString& appFolder, const QString& ruleSystem, const QString& creature,
                                    QString* refusal = nullptr);
// The proposed number appearing: "1" for an empty maximum, else a throw of
// die(maximum) (1 for a maximum of 0 or less). A maximum that is not a whole
// number throws the conversion error.
QString numberAppearing(const QString& maxText, const std::function<int(int)>& die);

// The fewest and the most members an encounter creates: an encounter makes
// at least one creature, and the group window builds a panel of its own for
// every member, a hundred being as many as it shows at ease.
constexpr int kLeastAppearing = 1;
constexpr int kMostAppearing = 100;
inline bool numberAppearingAllowed(int count) { return count >= kLeastAppearing && count <= kMostAppearing; }
// "Number appearing must be between 1 and 100."
QString numberAppearingRangeMessage();

// "New Group <n>" with n = GroupCounter + 1.
QString proposedGroupName(int groupCounter);

// The names of every member of every loaded group.
QSet<QString> loadedMemberNames(const Groups& groups);
// The names of `count` new members of a creature type: the type followed by
// 1, 2, 3 ...; a number whose name is already taken (in `taken`) is passed
// over, so no name repeats one already loaded.
QStringList memberNames(const QString& creature, int count, const QSet<QString>& taken);

// Where the encountered group stands: on the met group's hexagon of the
// world, or (when that hexagon already lists three groups) nowhere.
struct Placement {
    bool placed = false;
    QString worldName;
    int worldColumns = 0;
    int worldRows = 0;
    QString terrainName;  // of the hexagon
};
// The new group, without members: placed, it copies the met group's hexagon,
// weather, calendar and date; unplaced, it has no world and the first date.
Group encounterGroup(const QString& name, const Group& met, const Placement& where);

// A bare member of an encountered creature: kind "Creature", its name and
// the creature type as its race.
GroupMember bareCreature(const QString& creature, const QString& name);
// Fills a created member from its creature file (built-in or GURPS layout)
// and clears what only a placed member holds. False with the reason when a
// line of the file does not convert.
bool fillRandomCreature(GroupMember& m, const QString& appFolder, const QString& ruleSystem, QString& error);
// The same from the creature file's lines, read once for all the members of
// an encounter (readCreatureFile).
bool fillRandomCreature(GroupMember& m, const RecordLines& file, const QString& ruleSystem, QString& error);

// "Cannot generate random creature "<creature>". Such creature does not exist."
QString missingCreatureMessage(const QString& creature);
// The creature file that fills the members of an encounter, read once. None,
// with `problem` saying why, when the file is missing (missingCreatureMessage)
// or its fixed part is not whole (named with the line that shows it): then
// the encounter's members stay bare, and it is said once.
std::optional<RecordLines> readCreatureFile(const QString& appFolder, const QString& ruleSystem,
                                            const QString& creature, QString& problem);

} // namespace encounters
