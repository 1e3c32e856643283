#pragma once
// The equipment file of the GURPS rule system,
// Data/GURPS/Equipment/<category>/<name>.equ: 69 fixed lines, one value a
// line, then the description to the end of the file. Folders, paths and
// pictures are those of EquipmentFile.h. Lines that other windows read by
// position have one named constant each.
#include "library/EquipmentFile.h"

namespace GURPSEquipmentLine {
constexpr int Name = 1;
constexpr int Value = 2;
constexpr int Weight = 3;  // GURPS sheet's carried weight, group window (whole number)
constexpr int TechLevel = 4;
constexpr int Size = 5;
constexpr int Dimensions = 6;
constexpr int LC = 7;
constexpr int ConstructionTime = 8;
constexpr int TypeWord = 9;
constexpr int WeaponType = 10;  // weapon hint
constexpr int Damage = 11;      // weapon hint
constexpr int Strength = 12;
constexpr int DamageType = 13;
constexpr int Reach = 14;       // weapon hint
constexpr int Accuracy = 15;    // weapon hint
constexpr int Parry = 16;       // weapon hint
constexpr int Range = 17;       // weapon hint
constexpr int RateOfFire = 18;  // weapon hint
constexpr int Bulk = 19;
constexpr int Shots = 20;
constexpr int Recoil = 21;
constexpr int ArmorLocation = 22;
constexpr int ArmorDR = 23;
constexpr int MovementGround = 24;  // transport rates: group window, world map
constexpr int MovementBurrow = 25;
constexpr int MovementWater = 26;
constexpr int WaterClass = 27;
constexpr int MovementAir = 28;
constexpr int AirClass = 29;
constexpr int MaxWeight = 30;              // transport capacity (whole number in group play)
constexpr int WeightAffectsMovement = 31;  // "X" when the load affects movement
constexpr int ComponentRows = 19;
constexpr int ComponentQty(int k) { return 30 + 2 * k; }
constexpr int ComponentName(int k) { return 31 + 2 * k; }
constexpr int FixedLines = 69;
constexpr int DescriptionFrom = 70;
} // namespace GURPSEquipmentLine

// One GURPS equipment file: its fixed lines exactly as read, and the
// description. Reading then writing gives back every line.
struct GURPSEquipmentFile {
    std::array<QString, GURPSEquipmentLine::FixedLines> fixed;
    QStringList description;

    QString line(int n) const;
    void setLine(int n, const QString& text);
    bool weightAffectsMovement() const
    {
        return line(GURPSEquipmentLine::WeightAffectsMovement) == QLatin1String("X");
    }

    static GURPSEquipmentFile fromLines(const plat::TextLines& lines);
    static GURPSEquipmentFile read(const QString& path);
    QStringList toLines() const;
};
