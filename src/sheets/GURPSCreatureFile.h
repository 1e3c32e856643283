#pragma once
// The GURPS creature file Data/GURPS/Creatures/<name>.mon: one value a line at
// fixed line numbers (counted from 1). Named here are the lines that play
// reads; the sheet adds the rest.
#include "sheets/RecordLines.h"

#include <QString>

namespace gurpscreaturefile {

enum Line : int {
    Name = 1,
    Size = 8,
    HitPoints = 10,
    Fatigue = 11,
    MovementGround = 14,
    MovementWater = 15,
    MovementAir = 17,
    MovementBurrow = 20,
};

// Attack rows: row r (1 to 10) at AttackRowFirst + 2 (r - 1): the attack name,
// then its chance in percent.
constexpr int AttackRowFirst = 40;
constexpr int AttackRowLines = 2;
constexpr int AttackRows = 10;
constexpr int attackRowLine(int r) { return AttackRowFirst + AttackRowLines * (r - 1); }

// The file of creature type `name` below the program folder.
QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name);

inline RecordLines read(const QString& path) { return RecordLines::read(path); }

} // namespace gurpscreaturefile
