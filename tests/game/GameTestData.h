#pragma once
// Record files and current-game values for the game tests.
#include "game/GameRecords.h"
#include "sheets/CharacterFile.h"
#include "sheets/CreatureFile.h"
#include "sheets/GURPSCharacterFile.h"
#include "sheets/GURPSCreatureFile.h"
#include "support/Fixture.h"

#include <QMap>
#include <QStringList>

namespace gametest {

// `count` lines, empty but for the given ones (line numbers from 1).
inline QStringList recordLines(int count, const QMap<int, QString>& values)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << values.value(i);
    return lines;
}

// A built-in character with valid values on every line the group loader reads.
inline QMap<int, QString> characterValues(const QString& name)
{
    using namespace characterfile;
    QMap<int, QString> v{{Name, name},          {Race, "Elf"},           {Class, "Ranger"},
                         {Level, "3"},          {Size, "Medium"},        {Weight, "60"},
                         {TotalLife, "24"},     {CurrentLife, "20"},     {StunDamage, "1"},
                         {Experience, "4200"},  {NextLevelExperience, "8000"},
                         {MovementGround, "12"}, {MovementWater, "4"},   {MovementAir, "0"},
                         {MovementBurrow, "1"}, {ModifiedArmorClass, "6"}, {Initiative, "3"},
                         {InitiativeModifier, "-1"}, {MeleeModifier, "2"}, {RangedModifier, "3"},
                         {TotalShieldPoints, "5"}, {CurrentShieldPoints, "4"}, {ShieldRegeneration, "1"},
                         {MaxCarriableWeight, "100"}, {CarriedWeight, "25"}};
    v[weaponRowLine(1) + 1] = "Short Bow";
    v[weaponRowLine(2)] = "X";
    v[weaponRowLine(2) + 1] = "Long Knife";
    return v;
}

inline QMap<int, QString> creatureValues(const QString& name)
{
    using namespace creaturefile;
    QMap<int, QString> v{{Name, name},          {Size, "Large"},      {ExperienceValue, "120"},
                         {MovementGround, "9"}, {MovementWater, "3"}, {MovementAir, "0"},
                         {MovementBurrow, "0"}, {ArmorClass, "5"},    {HitDice, "3"},
                         {HitDiceModifier, "2"}, {Initiative, "4"},   {Morale, "60"},
                         {MeleeModifier, "1"},  {RangedModifier, ""}, {ShieldPoints, "2"},
                         {ShieldRegeneration, ""}};
    v[attackRowLine(1)] = "Bite";
    v[attackRowLine(1) + 1] = "60";
    v[attackRowLine(2)] = "Claw";
    v[attackRowLine(2) + 1] = "40";
    return v;
}

inline QMap<int, QString> gurpsCharacterValues()
{
    using namespace gurpscharacterfile;
    QMap<int, QString> v{{Name, "x"}, {Class, "Scout"}, {Size, "Medium"}, {Weight, "70"},
                         {TotalHitPoints, "12"}, {CurrentHitPoints, "11"}, {MovementGround, "6"},
                         {MovementWater, "2"}, {MovementAir, "0"}, {MovementBurrow, "0"},
                         {MaxCarriableWeight, "40"}, {CarriedWeight, "10"}};
    v[weaponRowLine(3)] = "X";
    v[weaponRowLine(3) + 1] = "Spear";
    return v;
}

inline QMap<int, QString> gurpsCreatureValues(const QString& name)
{
    using namespace gurpscreaturefile;
    QMap<int, QString> v{{Name, name}, {Size, "Small"}, {HitPoints, "9"}, {Fatigue, "3"},
                         {MovementGround, "7"}, {MovementWater, "1"}, {MovementAir, "5"}, {MovementBurrow, "0"}};
    v[attackRowLine(1)] = "Peck";
    v[attackRowLine(1) + 1] = "100";
    return v;
}

inline void writeConfig(const ProgramFolder& pf, const QString& system = "Tavorin")
{
    pf.write("Utilities/Config.sys", {"RULE SYSTEM=" + system});
}

// A member with a distinct value in every field.
inline GroupMember fullMember(const QString& kind, int seed)
{
    GroupMember m;
    m.Kind = kind;
    m.Name = QString("Member %1").arg(seed);
    m.LocationName = "Harbour";
    m.LocationColumns = 40 + seed;
    m.LocationRows = 30 + seed;
    m.TerrainName = "Cobbles";
    m.X = 3 + seed;
    m.Y = 4 + seed;
    m.Token = "Tavorin - Blue";
    m.Race = "Dwarf";
    m.Size = "Small";
    m.Weight = 70 + seed;
    m.Class = "Smith";
    m.Level = 2 + seed;
    m.Experience = 1000 + seed;
    m.NextLevelExperience = 2000 + seed;
    m.HitDice = seed;
    m.TotalLife = 30 + seed;
    m.CurrentLife = 25 + seed;
    m.Stun = 2;
    m.ArmorClass = -1 - seed;
    m.Initiative = 5;
    m.InitiativeModifier = -2;
    m.InitiativeResult = "7";
    m.Morale = 55;
    m.MeleeModifier = 1;
    m.RangedModifier = -1;
    m.TotalShield = 6;
    m.CurrentShield = 5;
    m.ShieldRegeneration = 1;
    for (int i = 0; i < 30 + seed; ++i) m.Attacks[i] = "Hammer";
    m.Attacks[99] = "Kick";
    m.OnGround = false;
    m.OnWater = true;
    m.OnAir = false;
    m.OnUnderground = false;
    m.GroundMovement = 9;
    m.WaterMovement = 3;
    m.AirMovement = 1;
    m.BurrowMovement = 2;
    m.Transport = "Rowing Boat";
    m.TransportWeight = 80;
    m.TransportGroundRate = 0;
    m.TransportWaterRate = 6;
    m.TransportAirRate = 0;
    m.TransportUndergroundRate = 0;
    m.TransportCapacity = 300;
    m.TransportLoadAffectsMovement = true;
    m.MovementRate = 6;
    m.ForcedMovementRate = 4;
    m.DistanceThisRound = 1.5;
    m.MaxLoad = 120;
    m.CarriedWeight = 33.25;
    m.WeaponInUse = "Hammer";
    m.Weapons[0] = "Hammer";
    m.Weapons[13] = "Sling";
    return m;
}

inline Group fullGroup(const QString& name, int members)
{
    Group g = newGroup(name);
    g.WorldName = "Orlen";
    g.WorldColumns = 50;
    g.WorldRows = 40;
    g.TerrainName = "Plains";
    g.X = 12;
    g.Y = 7;
    g.TokenSet = "Tavorin - Green";
    g.Weather = "Partly cloudy";
    g.CalendarName = "Orlen Reckoning";
    g.Day = 14;
    g.Month = 3;
    g.Year = 1021;
    g.Hour = 17;
    g.Minute = 45;
    g.Round = 4;
    g.IsLost = true;
    g.OnGround = false;
    g.OnAir = true;
    g.Transport = "Wagon";
    g.TransportGroundRate = 6;
    g.TransportWaterRate = 1;
    g.TransportAirRate = 2;
    g.TransportUndergroundRate = 3;
    g.TransportCapacity = 900;
    g.LoadAffectsMovement = true;
    g.MovementRate = 5;
    g.ForcedMovementRate = 3;
    g.TerrainAffectsMovement = false;
    g.EstimatedMovementTime = "2:30";
    g.RoundEvents[0] = "2;The bridge gives way";
    g.RoundEvents[8] = "9;Last round slot";
    g.MinuteEvents[0] = "15;Patrol arrives";
    g.MinuteEvents[179] = "170;Night falls";
    for (int i = 0; i < members; ++i) g.Members << fullMember(i % 2 ? "Creature" : "Character", i);
    return g;
}

// Token bitmaps the game file's token sets name, so that they are kept.
inline void writeTokens(const ProgramFolder& pf)
{
    pf.writeBytes("Tokens/Worlds/Tavorin - Green1.bmp", "BM");
    pf.writeBytes("Tokens/Locations/Tavorin - Blue.bmp", "BM");
}

} // namespace gametest
