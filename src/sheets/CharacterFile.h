#pragma once
// The built-in character file Data/<system>/Characters/<name>.chr: one value
// a line at fixed line numbers (counted from 1), then the description
// sections. Named here are the lines that play reads; the sheet adds the rest.
#include "sheets/RecordLines.h"

#include <QString>

namespace characterfile {

enum Line : int {
    Name = 1,
    Race = 2,
    Class = 3,
    Level = 4,
    Gender = 5,
    Age = 6,
    Alignment = 7,
    Size = 8,
    Dimensions = 9,
    Weight = 10,
    TotalLife = 11,
    CurrentLife = 12,
    StunDamage = 13,
    Fame = 14,
    Experience = 15,
    NextLevelExperience = 16,
    MovementGround = 17,
    MovementWater = 18,
    MovementWaterClass = 19,
    MovementAir = 20,
    MovementAirClass = 21,
    MovementClimb = 22,
    MovementBurrow = 23,
    MovementPhasing = 24,
    BaseArmorClass = 44,
    ArmorClassModifier = 45,
    ModifiedArmorClass = 46,  // the final armor class
    Initiative = 47,
    InitiativeModifier = 48,
    Attacks = 49,
    MeleeModifier = 50,
    RangedModifier = 51,
    TotalShieldPoints = 52,
    CurrentShieldPoints = 53,
    ShieldRegeneration = 54,
    MaxCarriableWeight = 141,
    CarriedWeight = 142,
};

// Weapon rows: row r (1 to 14) starts at WeaponRowFirst + WeaponRowLines * (r - 1)
// with the in-use mark, the weapon name, the quantity and the notes.
constexpr int WeaponRowFirst = 203;
constexpr int WeaponRowLines = 4;
constexpr int WeaponRows = 14;
constexpr int WeaponInUseOffset = 0;
constexpr int WeaponNameOffset = 1;
constexpr int WeaponQuantityOffset = 2;
constexpr int WeaponNotesOffset = 3;

constexpr int FixedLines = 835;

// The first line of weapon row r (1-based).
constexpr int weaponRowLine(int r) { return WeaponRowFirst + WeaponRowLines * (r - 1); }

// The file of character `name` below the program folder.
QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name);

inline RecordLines read(const QString& path) { return RecordLines::read(path); }

} // namespace characterfile
