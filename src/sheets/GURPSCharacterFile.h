#pragma once
// The GURPS character file Data/GURPS/Characters/<name>.chr: one value a line
// at fixed line numbers (counted from 1), then the description sections.
// Named here are the lines that play reads; the sheet adds the rest.
#include "sheets/RecordLines.h"

#include <QString>

namespace gurpscharacterfile {

enum Line : int {
    Name = 1,
    Class = 2,
    Size = 6,
    Weight = 8,
    TotalHitPoints = 11,
    CurrentHitPoints = 12,
    MovementGround = 18,
    MovementWater = 19,
    MovementAir = 21,
    MovementBurrow = 24,
    MaxCarriableWeight = 307,
    CarriedWeight = 308,
};

// Weapon rows: row r (1 to 14) starts at WeaponRowFirst + WeaponRowLines * (r - 1)
// with the in-use mark, the weapon name, the quantity and the notes.
constexpr int WeaponRowFirst = 366;
constexpr int WeaponRowLines = 4;
constexpr int WeaponRows = 14;
constexpr int WeaponInUseOffset = 0;
constexpr int WeaponNameOffset = 1;

constexpr int weaponRowLine(int r) { return WeaponRowFirst + WeaponRowLines * (r - 1); }

// The file of character `name` below the program folder.
QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name);

inline RecordLines read(const QString& path) { return RecordLines::read(path); }

} // namespace gurpscharacterfile
