/*
 * Works out each step of one attack from text fields and group records: the attack and defence
 * values parsed from text, the critical check against a weapon's value, the split of damage
 * between shield and defender, the experience earned, and the result lines. Only applyDamage and
 * gainExperience write into the GroupMember passed in; the other computations return values.
 * Attacker and weapon values come from record files read through their layouts. attackSlots and
 * attackNames turn a creature's attack rows into its slot table and its list of names.
 */
#include "game/Combat.h"
#include "game/MemberFill.h"
#include "library/EquipmentFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "sheets/CharacterFile.h"
#include "sheets/CreatureFile.h"
#include "sheets/RecordLines.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace combat {

std::optional<int> attackValue(const QString& dieRoll, const QString& bonus)
{
    int roll = 0;
    int add = 0;
    // A die roll that does not convert ends here with no value, before the bonus is looked at.
    if (!plat::TryStrToInt(dieRoll, roll)) return std::nullopt;
    if (!bonus.isEmpty() && !plat::TryStrToInt(bonus, add)) return std::nullopt;
    // The sum is taken in 64 bits so it cannot overflow int; a result outside int range, such as a
    // roll of INT_MAX with a bonus of 1, gives no value instead of wrapping.
    const qint64 sum = qint64(roll) + add;
    if (sum < INT_MIN || sum > INT_MAX) return std::nullopt;
    return int(sum);
}

std::optional<int> defenseValue(int finalArmor, const QString& bonus)
{
    int add = 0;
    if (!bonus.isEmpty() && !plat::TryStrToInt(bonus, add)) return std::nullopt;
    // Same 64-bit sum and range check as attackValue, with the armor already a number.
    const qint64 sum = qint64(finalArmor) + add;
    if (sum < INT_MIN || sum > INT_MAX) return std::nullopt;
    return int(sum);
}

bool criticalHit(int dieRoll, const QString& criticalHitValue)
{
    // Without a critical-hit value the weapon never scores a critical. Otherwise a roll equal to
    // the value already counts: a roll of 19 against "19" is a critical.
    if (criticalHitValue.isEmpty()) return false;
    return dieRoll >= plat::StrToInt(criticalHitValue);
}

QString outcomeLine(bool success, bool critical)
{
    if (!success) return QStringLiteral("THE ATTACK IS A FAILURE.");
    return critical ? QStringLiteral("THE ATTACK IS SUCCESSFUL! CRITICL HIT!") : QStringLiteral("THE ATTACK IS SUCCESSFUL!");
}

QString protectionLine(bool shield, bool critical)
{
    return (shield ? QStringLiteral("Defender shield protection applies.")
                   : QStringLiteral("Defender shield protection does not apply."))
           + (critical ? QStringLiteral(" The defender takes critical damage.")
                       : QStringLiteral(" The defender takes normal damage."));
}

DamageSplit splitDamage(int damage, bool shield, int currentShield)
{
    // Example: 7 damage with the shield and 3 shield left gives 4 to the defender and 3 to the
    // shield. With 10 left, the shield takes all 7.
    if (!shield) return {damage, 0};
    if (currentShield < damage) return {damage - currentShield, currentShield};
    return {0, damage};
}

QString zeroLifeMessage()
{
    return QStringLiteral("The defender's total life is 0: no experience can be computed.");
}

std::optional<int> gainableExperience(int damageToDefender, int defenderExperience, int totalLife, QString* why)
{
    // This is checked before the division so there is never a division by zero. The reason is
    // stored only when the caller passed a why.
    if (totalLife == 0) {
        if (why) *why = zeroLifeMessage();
        return std::nullopt;
    }
    // The product is formed in 64 bits, then divided as a double. For example, damage 3,
    // experience 5 and total life 10 give 1.5, which rounds to 2; 2.5 also rounds to 2.
    const double value = double(qint64(damageToDefender) * defenderExperience) / totalLife;
    // The bounds lie half a unit past the int limits, so every value that rounds into int range is
    // kept.
    if (!std::isfinite(value) || value <= -2147483648.5 || value >= 2147483647.5) {
        if (why) *why = QStringLiteral("The result is too large.");
        return std::nullopt;
    }
    return plat::RoundHalfEven(value);
}

QString drawAttack(const std::array<QString, GroupMember::AttackSlots>& table, int d100)
{
    // d100 counts from 1: a throw of 1 picks slot 0 and AttackSlots picks the last slot. Any other
    // throw gives an empty string, the same as an empty slot.
    if (d100 < 1 || d100 > GroupMember::AttackSlots) return QString();
    return table[d100 - 1];
}

namespace {
// Saturates a 64-bit result into int range, so repeated damage, stun or experience stops at the
// limit instead of wrapping.
int clampedSum(qint64 v) { return int(std::clamp<qint64>(v, INT_MIN, INT_MAX)); }
} // namespace

Fate applyDamage(GroupMember& defender, int toDefender, int stun, int toShield)
{
    defender.CurrentLife = clampedSum(qint64(defender.CurrentLife) - toDefender);
    defender.Stun = clampedSum(qint64(defender.Stun) + stun);
    defender.CurrentShield = clampedSum(qint64(defender.CurrentShield) - toShield);
    // Death is checked first, so a defender at 0 life or less is dead, never stunned. Example:
    // life 5 with no earlier stun, taking 2 damage and 3 stun, leaves life 3 and stun 3, which is
    // Stunned.
    if (defender.CurrentLife <= 0) return Fate::Dead;
    if (defender.Stun >= defender.CurrentLife) return Fate::Stunned;
    return Fate::Unharmed;
}

QString fateMessage(Fate fate, const QString& name)
{
    // Unharmed falls through to the empty string.
    switch (fate) {
    case Fate::Dead: return name + QStringLiteral(" is dead.");
    case Fate::Stunned: return name + QStringLiteral(" is stunned.");
    case Fate::Unharmed: break;
    }
    return QString();
}

QString fateTitle(Fate fate)
{
    switch (fate) {
    case Fate::Dead: return QStringLiteral("DEATH");
    case Fate::Stunned: return QStringLiteral("STUN");
    case Fate::Unharmed: break;
    }
    return QString();
}

bool gainExperience(GroupMember& character, int gained)
{
    character.Experience = clampedSum(qint64(character.Experience) + gained);
    // Only Experience changes; the level and NextLevelExperience stay as they were.
    return character.Experience >= character.NextLevelExperience;
}

QString advancementMessage(const QString& name)
{
    return QStringLiteral("Character ") + name + QStringLiteral(" has advanced to the next level.");
}

AttackerValues readAttacker(const QString& appFolder, const QString& ruleSystem, bool character, const QString& name,
                            QString* refusal)
{
    // Combat belongs to the built-in rules: both files in their layouts.
    const QString path = !plat::isSafeComponent(name) ? QString()
                         : character                  ? characterfile::filePath(appFolder, ruleSystem, name)
                                                      : creaturefile::filePath(appFolder, ruleSystem, name);
    // Holds the reason readWhole gives. A read that yields no record falls back to an empty
    // RecordLines, so every field below still reads from f.
    QString why;
    const RecordLines f =
        (character ? characterfile::kLayout : creaturefile::kLayout).readWhole(path, &why).value_or(RecordLines());
    // The refusal is written only when readWhole gave a reason; otherwise whatever the caller's
    // string held stays untouched.
    if (refusal && !why.isEmpty()) *refusal = memberfill::cannotLoadMessage(character, name, why);
    AttackerValues v;
    // Character and creature files use different layouts, so each branch takes its line numbers
    // from its own namespace. Only characters fill proficiencies and only creatures fill
    // attackRows.
    if (character) {
        using namespace characterfile;
        v.size = f.text(Size);
        v.strength = f.text(Strength);
        v.strengthModifier = f.text(StrengthModifier);
        v.dexterity = f.text(Dexterity);
        v.dexterityModifier = f.text(DexterityModifier);
        v.aim = f.text(Aim);
        v.aimModifier = f.text(AimModifier);
        v.attacks = f.text(Attacks);
        v.meleeModifier = f.text(MeleeModifier);
        v.rangedModifier = f.text(RangedModifier);
        for (int r = 1; r <= ProficiencyRows; ++r) v.proficiencies << f.text(proficiencyLine(r));
    } else {
        using namespace creaturefile;
        v.size = f.text(Size);
        v.strength = f.text(Strength);
        v.strengthModifier = f.text(StrengthModifier);
        v.dexterity = f.text(Dexterity);
        v.dexterityModifier = f.text(DexterityModifier);
        v.aim = f.text(Aim);
        v.aimModifier = f.text(AimModifier);
        v.attacks = f.text(Attacks);
        v.meleeModifier = f.text(MeleeModifier);
        v.rangedModifier = f.text(RangedModifier);
        // Each attack row is two consecutive lines: the name at attackRowLine(r) and its
        // percentage on the line after.
        for (int r = 1; r <= AttackRows; ++r) v.attackRows << qMakePair(f.text(attackRowLine(r)), f.text(attackRowLine(r) + 1));
    }
    return v;
}

std::array<QString, GroupMember::AttackSlots> attackSlots(const AttackerValues& values)
{
    // One row is pushed for every attack row, valid or not, so each row keeps its file position
    // when attackTable lays out the slots.
    QVector<memberfill::AttackRow> rows;
    for (const auto& row : values.attackRows) {
        int percent = 0;
        // A percentage that is not a whole number fills nothing.
        if (row.first.isEmpty() || !plat::TryStrToInt(row.second, percent)) rows << memberfill::AttackRow{QString(), 0};
        else rows << memberfill::AttackRow{row.first, percent};
    }
    return memberfill::attackTable(rows);
}

QStringList attackNames(const AttackerValues& values)
{
    QStringList names;
    // Unlike attackSlots, here the percentage only has to be non-empty, not a whole number.
    for (const auto& row : values.attackRows)
        if (!row.first.isEmpty() && !row.second.isEmpty()) names << row.first;
    return names;
}

std::optional<WeaponValues> readWeapon(const QString& appFolder, const QString& ruleSystem, const QString& weapon)
{
    const QString path = equipment::filePath(appFolder, ruleSystem, QStringLiteral("Weapon"), weapon);
    // An empty path (an unsafe weapon name) or a missing file gives no weapon. An existing file is
    // read directly, without a layout check.
    if (path.isEmpty() || !plat::fileExists(path)) return std::nullopt;
    const RecordLines f = RecordLines::read(path);
    return WeaponValues{f.text(EquipmentLine::Damage), f.text(EquipmentLine::CriticalHit),
                        f.text(EquipmentLine::CriticalDamage)};
}

QStringList proficiencies(const QString& appFolder, const QString& ruleSystem, const QString& character,
                          QString* refusal)
{
    // Reads the whole character record and keeps only its proficiency lines; refusal follows
    // readAttacker's rule.
    return readAttacker(appFolder, ruleSystem, true, character, refusal).proficiencies;
}

} // namespace combat
