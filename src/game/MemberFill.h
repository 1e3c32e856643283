#pragma once
// Filling group members from their record files, and the rules the fillers
// use: the movement rate of a character, the attack table of a creature and
// the life rolled from a creature's hit dice.
#include "game/GameRecords.h"
#include "sheets/RecordLines.h"

#include <QString>
#include <QVector>
#include <optional>
#include <utility>

namespace memberfill {

// Movement rate of a character: the ground movement reduced by the share of
// the maximum load that is carried, rounded halves to even; 0 when the load
// exceeds the maximum. With nothing to carry against (maximum load 0 and
// nothing carried) the member counts as unloaded. Empty when the result does
// not fit a whole number.
std::optional<int> movementRate(int groundMovement, double maxLoad, double carriedWeight);

// One attack row as read: its name and its chance in percent. A row whose
// name or chance was empty is passed with an empty name.
using AttackRow = std::pair<QString, int>;
// The 100 attack slots: each named row fills as many consecutive slots as
// the running total of chances allows; slots past 100 are never written.
std::array<QString, GroupMember::AttackSlots> attackTable(const QVector<AttackRow>& rows);

// Life from hit dice: the sum of `hitDice` throws of an eight-faced die (none
// for 0 or fewer dice) plus the modifier.
int rollHitDiceLife(int hitDice, int modifier);

// The four fillers. Each reads the lines it needs from the record file into
// the member; a line that does not convert is left in file.error() and the
// member must then be dropped.
void fillCharacter(GroupMember& m, RecordLines& file);
void fillGURPSCharacter(GroupMember& m, RecordLines& file);
void fillCreature(GroupMember& m, RecordLines& file);
void fillGURPSCreature(GroupMember& m, RecordLines& file);

// The record file of a member: the character file of its name, or the
// creature file of its type; empty when that name cannot be a file name.
QString recordPath(const QString& appFolder, const QString& ruleSystem, const GroupMember& m);
// The layout of a member's record file, by its kind and rule system.
const FixedLayout& recordLayout(const GroupMember& m, bool gurps);

// How a member was filled from its record file.
enum class Fill {
    Done,      // the member holds the file's values
    NotWhole,  // the file's fixed part is cut short or shifted: the member
               // is not filled from it, as when the file is missing
    Refused,   // a line does not convert: the member must be dropped
};
// Fills a member from the record file at `path`, read through the record
// module of its layout, with the filler of its kind and rule system. Unless
// Done, `error` names the file and the line (the first missing line of a
// file cut short, the line after the fixed lines of a shifted one).
Fill fillFromRecord(GroupMember& m, const QString& path, bool gurps, QString& error);
// The same from the lines of a record file already read.
Fill fillFromLines(GroupMember& m, RecordLines file, bool gurps, QString& error);

// "Cannot load <character|creature> "<name>". <why>.": a record file that
// fills nothing, named by its kind and the name it was looked up by.
QString cannotLoadMessage(bool character, const QString& name, const QString& why);

// The play state a member of a loaded group starts with, filled or not.
void resetPlayState(GroupMember& m);

} // namespace memberfill
