#pragma once
// The initiative command's rules, free of widgets: the member entries offered
// for choice, the weapon speed read from the weapon's equipment file, the sum
// of the four parts, the result entries of the toolbar list, and the run that
// settles each chosen member through a caller-supplied dialog.
#include "library/EquipmentFile.h"
#include "game/GameRecords.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace initiative {

// One loaded member, addressed by its indices in LoadedGroups and Group.Members.
struct MemberRef {
    int group = -1;
    int member = -1;
    bool operator==(const MemberRef&) const = default;
};

// Line of the weapon speed factor in an equipment file (counted from 0).
constexpr int WeaponSpeedLine = EquipmentLine::SpeedFactor - 1;

// Every loaded member, groups in order and members in order.
QList<MemberRef> loadedMembers(const Groups& groups);
// The choice entry: group name, a tab, member name.
QString memberEntry(const QString& group, const QString& member);

// The speed factor of the weapon in use, its text put into `text`: line 15
// of Equipment/Weapon/<weapon>.equ below the data folder, "0" when the weapon
// is empty, not a usable file name, its file is missing or the line is empty.
// A line that is not a whole number throws the conversion error naming the
// file and the line: "<file>, line 15: '<text>' is not a valid integer value".
int weaponSpeedValue(const QString& dataFolder, const QString& weaponInUse, QString& text);

// A part of the sum: its value, 0 while it is not a whole number.
qint64 partValue(const QString& text);
// base + modifier + weapon speed + die roll, each counting 0 while not a whole number.
qint64 sum(const QString& base, const QString& modifier, const QString& weaponSpeed, const QString& dieRoll);

// The value as shown in the result list: at least four digits, zeros in
// front, a minus sign ahead of the digits when negative (-7 gives "-0007").
QString valueText(qint64 value);
// "<value> <member> (<group>)", e.g. "0007 Goblin1 (New Group 1)".
QString resultEntry(qint64 value, const QString& member, const QString& group);

// What the modifiers dialog is filled with for one member.
struct Pending {
    MemberRef ref;
    QString caption;      // "INITIATIVE MODIFIERS - <group> - <member>"
    QString base;         // GroupMember.Initiative
    QString modifier;     // GroupMember.InitiativeModifier
    QString weaponSpeed;  // line 15 of the weapon's file, or "0"
    QString dieRoll;      // "0"
    QString finalValue;   // the sum of the four
};

// A settled member's entry for the result list.
struct Result {
    qint64 value = 0;
    QString entry;
    QString group;
    QString member;
};

// The order of the result list: lowest value first, by number (so -12 comes
// before -7 and 9999 before 10000); equal values by entry text, ignoring
// letter case (member name, then group name).
bool comesBefore(qint64 value, const QString& entry, qint64 otherValue, const QString& otherEntry);

// Shows the dialog for one member; gives back the final value, or nothing
// when the member's dialog was cancelled.
using Settler = std::function<std::optional<QString>(const Pending&)>;

// Settles the chosen members in order: every member not chosen loses its
// result; each chosen member's result becomes the confirmed final value (or
// empty when cancelled), and each confirmed value is passed to onResult.
// A weapon speed that is not a whole number stops the run with the
// conversion error of weaponSpeedValue; members settled before keep their
// results.
void settle(Groups& groups, const QList<MemberRef>& chosen, const QString& dataFolder, const Settler& settler,
            const std::function<void(const Result&)>& onResult);

} // namespace initiative
