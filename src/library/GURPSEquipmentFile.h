#pragma once
// The equipment file of the GURPS rule system,
// Data/GURPS/Equipment/<category>/<name>.equ: 69 fixed lines, one value a
// line, then the description to the end of the file. Folders, paths and
// pictures are those of EquipmentFile.h. Lines that other windows read by
// position have one named constant each.
#include "library/EquipmentFile.h"

// Line numbers (counted from 1). Read by others: the weight (the GURPS
// sheet's carried weight; the group window's transport weight, a whole
// number) and the weapon type, damage, reach, accuracy, parry, range and rate
// of fire (the hint of a weapon in use).
struct GURPSEquipmentLine : equipment::TailLines<24> {
    static constexpr int Name = 1, Value = 2, Weight = 3, TechLevel = 4, Size = 5, Dimensions = 6, LC = 7,
                         ConstructionTime = 8, TypeWord = 9;
    static constexpr int WeaponType = 10, Damage = 11, Strength = 12, DamageType = 13, Reach = 14, Accuracy = 15,
                         Parry = 16, Range = 17, RateOfFire = 18, Bulk = 19, Shots = 20, Recoil = 21;
    static constexpr int ArmorLocation = 22, ArmorDR = 23;
};

// The GURPS equipment file.
using GURPSEquipmentFile =
    equipment::RecordFile<GURPSEquipmentLine::FixedLines, GURPSEquipmentLine::WeightAffectsMovement>;
