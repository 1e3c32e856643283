#pragma once
// One attack between two group members, free of widgets: the attack and
// defence values, success and critical hits, the split of damage between a
// shield and the defender, the experience the attacker gains, and what the
// damage does to the defender's record.
#include "game/GameRecords.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace combat {

// The attack value: die roll plus bonus (an empty bonus counts 0); none
// while the die roll is not a whole number or the bonus is neither empty
// nor a whole number.
std::optional<int> attackValue(const QString& dieRoll, const QString& bonus);
// The defence value: final armor plus bonus (an empty bonus counts 0); none
// while the bonus is not a whole number.
std::optional<int> defenseValue(int finalArmor, const QString& bonus);

// The attack hits when its value reaches the defence (final armor + bonus).
inline bool attackSucceeds(int attackValue, int finalArmor, int defenderBonus)
{
    return qint64(attackValue) >= qint64(finalArmor) + defenderBonus;
}
// A critical hit: the weapon has a critical-hit value and the die roll
// reaches it. A value that is not a whole number throws the conversion error.
bool criticalHit(int dieRoll, const QString& criticalHitValue);

// The first result line of an attack.
QString outcomeLine(bool success, bool critical);
// The fourth: shield protection and normal or critical damage.
QString protectionLine(bool shield, bool critical);

// Damage split between the defender and its shield.
struct DamageSplit {
    int toDefender = 0;
    int toShield = 0;
};
// With the shield, the shield takes what it has left and the defender the
// rest; without it the defender takes everything.
DamageSplit splitDamage(int damage, bool shield, int currentShield);

// Experience gained for damage: damage x defender experience / total life,
// rounded halves to even. None (with the reason) when the total life is 0
// or the result does not fit a whole number.
std::optional<int> gainableExperience(int damageToDefender, int defenderExperience, int totalLife,
                                      QString* why = nullptr);
// "The defender's total life is 0: no experience can be computed."
QString zeroLifeMessage();

// The attack drawn from a creature's 100 attack slots by a d100 (1 to 100);
// an empty slot gives no attack.
QString drawAttack(const std::array<QString, GroupMember::AttackSlots>& table, int d100);

// What an attack did to the defender.
enum class Fate { Unharmed, Stunned, Dead };
// Takes the damage, stun and shield loss off the defender's record: dead
// when its current life is 0 or less, else stunned when its stun reaches
// its current life.
Fate applyDamage(GroupMember& defender, int toDefender, int stun, int toShield);
QString fateMessage(Fate fate, const QString& name);
QString fateTitle(Fate fate);

// Adds experience to a character; true when it then reaches the experience
// of the next level (the level itself is not changed).
bool gainExperience(GroupMember& character, int gained);
// "Character <name> has advanced to the next level."
QString advancementMessage(const QString& name);

// The attacker's values the combat dialog shows, as written in its record
// file (a character file, or the creature file of its type), unconverted.
struct AttackerValues {
    QString size, strength, strengthModifier, dexterity, dexterityModifier, aim, aimModifier, attacks,
        meleeModifier, rangedModifier;
    QStringList proficiencies;  // characters: the 15 weapon proficiency lines
    QVector<QPair<QString, QString>> attackRows;  // creatures: the 10 attack rows, name and percentage
};
// The values of the record file a character (`character`) or a creature type
// is looked up by, read through its record layout. A missing file, or one cut
// short before its fixed lines, reads as empty lines: nothing is shown of it,
// and a cut one's refusal (naming the file and its first missing line) is put
// in `refusal`.
AttackerValues readAttacker(const QString& appFolder, const QString& ruleSystem, bool character, const QString& name,
                            QString* refusal = nullptr);
// The attack table of a creature attacker: rows with a name and a whole
// percentage fill their share of the 100 slots.
std::array<QString, GroupMember::AttackSlots> attackSlots(const AttackerValues& values);
// The names of the rows with a name and a percentage, in file order.
QStringList attackNames(const AttackerValues& values);

// A weapon's damage, critical hit and critical damage lines; none when it
// has no equipment file.
struct WeaponValues {
    QString damage, criticalHit, criticalDamage;
};
std::optional<WeaponValues> readWeapon(const QString& appFolder, const QString& ruleSystem, const QString& weapon);
// The 15 weapon proficiency lines of a character file (empty lines when it
// does not exist or its fixed part is not whole, as readAttacker reads it).
QStringList proficiencies(const QString& appFolder, const QString& ruleSystem, const QString& character,
                          QString* refusal = nullptr);

} // namespace combat
