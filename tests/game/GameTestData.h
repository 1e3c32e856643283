#pragma once
// Record files and current-game values for the game tests.
#include "game/GameRecords.h"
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

// The record files below are written at the line numbers of the group
// loader's tables (lines counted from 1), not at the readers' own constants,
// so that a reader looking at the wrong line is caught.

// A built-in character with valid values on every line the group loader reads.
inline QMap<int, QString> characterValues(const QString& name)
{
    QMap<int, QString> v{{1, name},       {2, "Elf"},    {3, "Ranger"}, {4, "3"},     {8, "Medium"},
                         {10, "60"},      {11, "24"},    {12, "20"},    {13, "1"},    {15, "4200"},
                         {16, "8000"},    {17, "12"},    {18, "4"},     {20, "0"},    {23, "1"},
                         {46, "6"},       {47, "3"},     {48, "-1"},    {50, "2"},    {51, "3"},
                         {52, "5"},       {53, "4"},     {54, "1"},     {141, "100"}, {142, "25"}};
    // Weapon rows of four lines from line 203: mark, name, two lines not read.
    v[204] = "Short Bow";  // row 1
    v[207] = "X";          // row 2
    v[208] = "Long Knife";
    return v;
}

inline QMap<int, QString> creatureValues(const QString& name)
{
    QMap<int, QString> v{{1, name},  {9, "Large"}, {11, "120"}, {13, "9"},  {14, "3"},  {16, "0"},
                         {19, "0"},  {40, "5"},    {41, "3"},   {42, "2"},  {43, "4"},  {44, "60"},
                         {46, "1"},  {47, ""},     {48, "2"},   {49, ""}};
    // Attack rows of two lines from line 50: name, percentage.
    v[50] = "Bite";
    v[51] = "60";
    v[52] = "Claw";
    v[53] = "40";
    return v;
}

inline QMap<int, QString> gurpsCharacterValues()
{
    QMap<int, QString> v{{1, "x"},   {2, "Scout"}, {6, "Medium"}, {8, "70"},   {11, "12"},  {12, "11"},
                         {18, "6"},  {19, "2"},    {21, "0"},     {24, "0"},   {307, "40"}, {308, "10"}};
    // Weapon rows of four lines from line 366; row 3 starts at line 374.
    v[374] = "X";
    v[375] = "Spear";
    return v;
}

inline QMap<int, QString> gurpsCreatureValues(const QString& name)
{
    QMap<int, QString> v{{1, name}, {8, "Small"}, {10, "9"}, {11, "3"},
                         {14, "7"}, {15, "1"},    {17, "5"}, {20, "0"}};
    // Attack rows of two lines from line 40.
    v[40] = "Peck";
    v[41] = "100";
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
