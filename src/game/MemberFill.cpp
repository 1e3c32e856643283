/*
 * Fills a group member's sheet values from its record file, chosen by kind (character or creature)
 * and rule system (GURPS or not). fillFromLines first checks the lines against the matching fixed
 * layout. Only a file that passes is read by one of the four fill functions, which read named
 * lines through RecordLines and record conversion failures in it. The result is Done, NotWhole or
 * Refused. Helpers compute derived values: the movement rate from load, an attack table of fixed
 * size from chance rows, and a creature's rolled life. resetPlayState clears the map and round
 * state a loaded member must not carry.
 */
#include "game/MemberFill.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "sheets/CharacterFile.h"
#include "sheets/CreatureFile.h"
#include "sheets/GURPSCharacterFile.h"
#include "sheets/GURPSCreatureFile.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace memberfill {

std::optional<int> movementRate(int groundMovement, double maxLoad, double carriedWeight)
{
    double percent = 0;
    // A carried weight above the maximum load leaves percent at 0, so the rate is 0.
    if (maxLoad >= carriedWeight) {
        // Nothing to divide by: a member that carries nothing is unloaded.
        if (maxLoad == 0) percent = 100;
        else percent = 100 - carriedWeight * 100 / maxLoad;
    }
    const double rate = groundMovement * percent / 100;
    // Non-finite results, and results that would round outside the int range, give no rate, and
    // the caller refuses the file.
    if (!std::isfinite(rate) || rate <= -2147483648.5 || rate >= 2147483647.5) return std::nullopt;
    return plat::RoundHalfEven(rate);
}

std::array<QString, GroupMember::AttackSlots> attackTable(const QVector<AttackRow>& rows)
{
    std::array<QString, GroupMember::AttackSlots> table;
    // The running total is qint64 so that many large chances cannot overflow it.
    qint64 total = 0;
    int next = 1;
    for (const AttackRow& row : rows) {
        if (row.first.isEmpty()) continue;
        total += row.second;
        // Chances are cumulative: rows (Bite, 30) and (Claw, 50) fill slots 1 to 30 with Bite and
        // 31 to 80 with Claw, and later slots stay empty. Rows with empty names add nothing. A
        // negative chance lowers the total, so following rows fill fewer slots, and slots past
        // AttackSlots are never written.
        while (next <= total && next <= GroupMember::AttackSlots) {
            table[next - 1] = row.first;
            ++next;
        }
    }
    return table;
}

int rollHitDiceLife(int hitDice, int modifier)
{
    plat::Randomize();
    qint64 life = 0;
    // Each hit die rolls one d8. Zero or negative hit dice roll nothing, which leaves only the
    // modifier.
    for (int i = 0; i < hitDice; ++i) life += plat::RollDie(8);
    life += modifier;
    // Example: three dice rolling 4, 7 and 2 with modifier 2 give 15. The qint64 sum is clamped
    // into the int range.
    return int(std::clamp<qint64>(life, INT_MIN, INT_MAX));
}

namespace {

// The weapon rows of a character: every row's name, and the name of the
// last row marked in use.
template <class RowLine>
void readWeapons(GroupMember& m, const RecordLines& file, int rows, RowLine rowLine)
{
    // Rows are capped by both the file's row count and the member's WeaponRows. Every name is
    // stored, even an empty one. If several rows are marked, the last one wins; if none is,
    // WeaponInUse is left as it was.
    for (int r = 1; r <= rows && r <= GroupMember::WeaponRows; ++r) {
        const QString mark = file.text(rowLine(r));
        const QString name = file.text(rowLine(r) + 1);
        m.Weapons[r - 1] = name;
        if (mark == QLatin1String("X")) m.WeaponInUse = name;
    }
}

void finishCharacter(GroupMember& m, RecordLines& file, int carriedLine)
{
    // Characters carry no attack table, so it is emptied before anything else.
    m.Attacks = {};
    // After an earlier read failure, no rate is computed, and that failure remains the file's
    // error.
    if (!file.ok()) return;
    const auto rate = movementRate(m.GroundMovement, m.MaxLoad, m.CarriedWeight);
    if (!rate) {
        // The refusal points at the carried-weight line, one of the values the rate comes from.
        file.fail(carriedLine, QStringLiteral("The movement rate cannot be computed from these values"));
        return;
    }
    m.MovementRate = *rate;
}

template <class RowLine>
void readAttacks(GroupMember& m, RecordLines& file, int rows, RowLine rowLine)
{
    QVector<AttackRow> table;
    for (int r = 1; r <= rows; ++r) {
        const QString name = file.text(rowLine(r));
        const QString chance = file.text(rowLine(r) + 1);
        // A row missing its name or chance becomes a placeholder with an empty name, which
        // attackTable skips. A present chance goes through whole(), so one that does not convert
        // fails the file.
        if (name.isEmpty() || chance.isEmpty()) {
            table << AttackRow{QString(), 0};
            continue;
        }
        table << AttackRow{name, file.whole(rowLine(r) + 1)};
    }
    m.Attacks = attackTable(table);
}

} // namespace

void fillCharacter(GroupMember& m, RecordLines& f)
{
    using namespace characterfile;
    m.Race = f.text(Race);
    m.Class = f.text(Class);
    m.Level = f.whole(Level);
    m.Size = f.text(Size);
    m.Weight = f.roundedDecimal(Weight);
    m.TotalLife = f.whole(TotalLife);
    m.CurrentLife = f.whole(CurrentLife);
    m.Stun = f.whole(StunDamage);
    // wholeOr0 lets an empty experience or initiative modifier line read as 0, while whole() is
    // used for lines that must hold a number.
    m.Experience = f.wholeOr0(Experience);
    m.NextLevelExperience = f.whole(NextLevelExperience);
    m.GroundMovement = f.whole(MovementGround);
    m.WaterMovement = f.whole(MovementWater);
    m.AirMovement = f.whole(MovementAir);
    m.BurrowMovement = f.whole(MovementBurrow);
    m.ArmorClass = f.whole(ModifiedArmorClass);
    m.Initiative = f.whole(Initiative);
    m.InitiativeModifier = f.wholeOr0(InitiativeModifier);
    m.MeleeModifier = f.whole(MeleeModifier);
    m.RangedModifier = f.whole(RangedModifier);
    m.TotalShield = f.whole(TotalShieldPoints);
    m.CurrentShield = f.whole(CurrentShieldPoints);
    m.ShieldRegeneration = f.whole(ShieldRegeneration);
    // The maximum load is read rounded and the carried weight unrounded, and both feed the
    // movement rate in finishCharacter.
    m.MaxLoad = f.roundedDecimal(MaxCarriableWeight);
    m.CarriedWeight = f.decimal(CarriedWeight);
    readWeapons(m, f, WeaponRows, weaponRowLine);
    finishCharacter(m, f, CarriedWeight);
}

void fillGURPSCharacter(GroupMember& m, RecordLines& f)
{
    using namespace gurpscharacterfile;
    // The race stays as the group file gives it. The current fatigue is the
    // member's stun; the sheet saves an empty one as it was typed.
    m.Class = f.text(Class);
    // Fields this sheet does not set, such as level, experience, armor class and initiative, keep
    // whatever values the member arrived with.
    m.Size = f.text(Size);
    m.Weight = f.roundedDecimal(Weight);
    m.TotalLife = f.whole(TotalHitPoints);
    m.CurrentLife = f.whole(CurrentHitPoints);
    m.Stun = f.wholeOr0(CurrentFatigue);
    m.GroundMovement = f.whole(MovementGround);
    m.WaterMovement = f.whole(MovementWater);
    m.AirMovement = f.whole(MovementAir);
    m.BurrowMovement = f.whole(MovementBurrow);
    m.MaxLoad = f.roundedDecimal(MaxCarriableWeight);
    m.CarriedWeight = f.decimal(CarriedWeight);
    readWeapons(m, f, WeaponRows, weaponRowLine);
    finishCharacter(m, f, CarriedWeight);
}

void fillCreature(GroupMember& m, RecordLines& f)
{
    using namespace creaturefile;
    m.Race = f.text(Name);
    m.Size = f.text(Size);
    m.Experience = f.wholeOr0(ExperienceValue);
    m.GroundMovement = f.whole(MovementGround);
    // A creature's movement rate is its ground movement, with no load to reduce it.
    m.MovementRate = m.GroundMovement;
    m.WaterMovement = f.whole(MovementWater);
    m.AirMovement = f.whole(MovementAir);
    m.BurrowMovement = f.whole(MovementBurrow);
    m.ArmorClass = f.whole(ArmorClass);
    m.HitDice = f.whole(HitDice);
    // The life is rolled one die per hit die: a count past the sheet's bound
    // would take minutes to roll, so the file is refused instead.
    if (f.ok() && m.HitDice > MaxHitDice)
        f.fail(HitDice, QStringLiteral("Creature hit dice must not be greater than %1.").arg(MaxHitDice));
    const int modifier = f.wholeOr0(HitDiceModifier);
    m.Initiative = f.whole(Initiative);
    m.Morale = f.wholeOr0(Morale);
    m.MeleeModifier = f.wholeOr0(MeleeModifier);
    m.RangedModifier = f.wholeOr0(RangedModifier);
    m.TotalShield = f.wholeOr0(ShieldPoints);
    // A creature starts with its full shield.
    m.CurrentShield = m.TotalShield;
    m.ShieldRegeneration = f.wholeOr0(ShieldRegeneration);
    readAttacks(m, f, AttackRows, attackRowLine);
    // Life is rolled only for a file that read without failure, so a refused file rolls no dice
    // and leaves life unchanged.
    if (!f.ok()) return;
    m.TotalLife = rollHitDiceLife(m.HitDice, modifier);
    m.CurrentLife = m.TotalLife;
}

void fillGURPSCreature(GroupMember& m, RecordLines& f)
{
    using namespace gurpscreaturefile;
    m.Race = f.text(Name);
    m.Size = f.text(Size);
    m.TotalLife = f.whole(HitPoints);
    // A GURPS creature's life comes from the sheet rather than a roll, and it starts at full.
    m.CurrentLife = m.TotalLife;
    // The sheet saves an empty fatigue for a creature that has none.
    m.Stun = f.wholeOr0(Fatigue);
    m.GroundMovement = f.whole(MovementGround);
    m.MovementRate = m.GroundMovement;
    m.WaterMovement = f.whole(MovementWater);
    m.AirMovement = f.whole(MovementAir);
    m.BurrowMovement = f.whole(MovementBurrow);
    readAttacks(m, f, AttackRows, attackRowLine);
}

QString recordPath(const QString& appFolder, const QString& ruleSystem, const GroupMember& m)
{
    const QString& name = m.isCharacter() ? m.Name : m.Race;
    // An empty path tells loadGroupFile to treat the record as missing.
    if (!plat::isSafeComponent(name)) return QString();
    return m.isCharacter() ? characterfile::filePath(appFolder, ruleSystem, name)
                           : creaturefile::filePath(appFolder, ruleSystem, name);
}

const FixedLayout& recordLayout(const GroupMember& m, bool gurps)
{
    if (m.isCharacter()) return gurps ? gurpscharacterfile::kLayout : characterfile::kLayout;
    return gurps ? gurpscreaturefile::kLayout : creaturefile::kLayout;
}

Fill fillFromLines(GroupMember& m, RecordLines file, bool gurps, QString& error)
{
    // The layout check comes before any field is read. That separates a file that is cut short or
    // shifted (NotWhole) from one whose values fail to convert (Refused).
    if (!recordLayout(m, gurps).holds(file)) {
        error = file.error();
        return Fill::NotWhole;
    }
    if (m.isCharacter()) (gurps ? fillGURPSCharacter : fillCharacter)(m, file);
    else (gurps ? fillGURPSCreature : fillCreature)(m, file);
    // On Refused, the fields read before the failure are already set in the member.
    if (file.ok()) return Fill::Done;
    error = file.error();
    return Fill::Refused;
}

Fill fillFromRecord(GroupMember& m, const QString& path, bool gurps, QString& error)
{
    return fillFromLines(m, RecordLines::read(path), gurps, error);
}

QString cannotLoadMessage(bool character, const QString& name, const QString& why)
{
    // Example: (false, "Goblin", "Such creature does not exist") gives: Cannot load creature
    // "Goblin". Such creature does not exist.
    return QStringLiteral("Cannot load %1 \"%2\". %3.")
        .arg(character ? QStringLiteral("character") : QStringLiteral("creature"), name, why);
}

void resetPlayState(GroupMember& m)
{
    m.LocationName.clear();
    m.TerrainName.clear();
    m.Token.clear();
    m.InitiativeResult.clear();
    // With a map size of 0, locsteps::step refuses every east and south step until a map sets the
    // size.
    m.LocationColumns = 0;
    m.LocationRows = 0;
    m.X = 0;
    m.Y = 0;
    m.TransportWeight = 0;
    m.ForcedMovementRate = -1;
    m.DistanceThisRound = 0;
}

} // namespace memberfill
