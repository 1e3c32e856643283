#pragma once
// The built-in creature file Data/<system>/Creatures/<name>.mon: one value a
// line at fixed line numbers (counted from 1), then the description sections.
// Named here are the lines that play reads; the sheet adds the rest.
#include "sheets/RecordLines.h"

#include <QString>

namespace creaturefile {

enum Line : int {
    Name = 1,
    MaxAppearing = 8,
    Size = 9,
    Dimensions = 10,
    ExperienceValue = 11,
    MovementGround = 13,
    MovementWater = 14,
    MovementAir = 16,
    MovementBurrow = 19,
    ArmorClass = 40,
    HitDice = 41,
    HitDiceModifier = 42,
    Initiative = 43,
    Morale = 44,
    MeleeModifier = 46,
    RangedModifier = 47,
    ShieldPoints = 48,
    ShieldRegeneration = 49,
};

// Attack rows: row r (1 to 10) at AttackRowFirst + 2 (r - 1): the attack name,
// then its chance in percent.
constexpr int AttackRowFirst = 50;
constexpr int AttackRowLines = 2;
constexpr int AttackRows = 10;
constexpr int attackRowLine(int r) { return AttackRowFirst + AttackRowLines * (r - 1); }

constexpr int FixedLines = 500;

// The file of creature type `name` below the program folder.
QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name);

inline RecordLines read(const QString& path) { return RecordLines::read(path); }

} // namespace creaturefile
