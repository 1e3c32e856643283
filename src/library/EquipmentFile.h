#pragma once
// The equipment file of the built-in rule system and what both equipment
// layouts share: the five category folders, their paths and pictures.
//
// Built-in layout, Data/<RuleSystem>/Equipment/<category>/<name>.equ: 68 fixed
// lines, one value a line, then the description to the end of the file. The
// sheets, the group window, the maps, combat and the initiative command read
// lines by position: each such line has one named constant below, and every
// reader outside the editor uses these constants.
#include "platform/TextFile.h"

#include <QString>
#include <QStringList>
#include <array>

namespace equipment {

// The category folders in the order they are searched (sheets, component rows).
const QStringList& searchOrder();  // Armor, Weapon, Normal, Transport, Construction
// The category folders sorted as the lists show them.
const QStringList& sortedCategories();  // Armor, Construction, Normal, Transport, Weapon
// The folder's own spelling of a category typed or passed in any letter case
// ("TRANSPORT" -> "Transport"); empty when it names none of the five.
QString canonicalCategory(const QString& text);

// Data/<RuleSystem>/Equipment/<category> below the program folder.
QString categoryFolder(const QString& appFolder, const QString& ruleSystem, const QString& category);
// The equipment file and its picture; empty when the name or category cannot
// be a path component (a name from outside is checked before it is used).
QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& category,
                 const QString& name);
QString picturePath(const QString& appFolder, const QString& ruleSystem, const QString& category,
                    const QString& name);
// Graphics/NoImage_Small.jpg: the picture of an item that has none.
QString placeholderPicture(const QString& appFolder);
// The category folders (search order) that hold <name>.equ.
QStringList categoriesHolding(const QString& appFolder, const QString& ruleSystem, const QString& name);
// The item names (file names without ".equ") of a category folder, sorted
// ignoring letter case.
QStringList itemNames(const QString& appFolder, const QString& ruleSystem, const QString& category);
// The file name with its first ".equ" (exact letter case) removed.
QString itemNameOf(const QString& fileName);

// One equipment file of either layout: its `Fixed` fixed lines exactly as
// read (empty past the end of the file), and the description, the rest of
// the file. Reading then writing gives back every line.
template <int Fixed, int WeightAffectsLine>
struct RecordFile {
    static constexpr int FixedLines = Fixed;
    static constexpr int WeightAffectsMovementLine = WeightAffectsLine;
    std::array<QString, Fixed> fixed;
    QStringList description;

    // Line n (1 to Fixed); empty outside.
    QString line(int n) const { return n >= 1 && n <= Fixed ? fixed[n - 1] : QString(); }
    void setLine(int n, const QString& text)
    {
        if (n >= 1 && n <= Fixed) fixed[n - 1] = text;
    }
    static RecordFile fromLines(const plat::TextLines& lines)
    {
        RecordFile f;
        for (int i = 0; i < Fixed; ++i) f.fixed[i] = lines.line(i);
        f.description = lines.from(Fixed);
        return f;
    }
    static RecordFile read(const QString& path) { return fromLines(plat::TextLines::read(path)); }
    // The fixed lines, then one line per description line.
    QStringList toLines() const { return QStringList(fixed.begin(), fixed.end()) + description; }
};

} // namespace equipment

namespace equipment {

// The lines both layouts end with, from the first line of the movement block
// on: a transport's rates and capacity (group window, world map; the capacity
// a whole number in group play), the weight-affects-movement mark ("X"), the
// 19 component rows, then the description to the end of the file.
template <int First>
struct TailLines {
    static constexpr int MovementGround = First, MovementBurrow = First + 1, MovementWater = First + 2,
                         WaterClass = First + 3, MovementAir = First + 4, AirClass = First + 5,
                         MaxWeight = First + 6, WeightAffectsMovement = First + 7;
    static constexpr int ComponentRows = 19;
    // Row k (1 to 19): quantity and component name.
    static constexpr int ComponentQty(int k) { return WeightAffectsMovement - 1 + 2 * k; }
    static constexpr int ComponentName(int k) { return WeightAffectsMovement + 2 * k; }
    static constexpr int FixedLines = WeightAffectsMovement + 2 * ComponentRows;
    static constexpr int DescriptionFrom = FixedLines + 1;
};

} // namespace equipment

// Line numbers (counted from 1) of the built-in equipment file. Read by
// others: the weight (carried weight, a real; the group window's transport
// weight, a whole number), the weapon lines from the type to the range (the
// hint of a weapon in use; damage and critical hit and damage in combat, the
// speed factor as the initiative command's weapon speed), the armor rating
// (the character sheet's armor class, a whole number or empty).
struct EquipmentLine : equipment::TailLines<23> {
    static constexpr int Name = 1, Value = 2, Weight = 3, Size = 4, Dimensions = 5, ArmorClass = 6, HitPoints = 7,
                         SavingThrow = 8, ConstructionTime = 9, TypeWord = 10;
    static constexpr int WeaponType = 11, Damage = 12, CriticalHit = 13, CriticalDamage = 14, SpeedFactor = 15,
                         RateOfFire1 = 16, RateOfFire2 = 17, Range = 18, WeaponSize = 19;
    static constexpr int ArmorRating = 20, ArmorPoints = 21, ArmorRegeneration = 22;
};

// The built-in equipment file.
using EquipmentFile = equipment::RecordFile<EquipmentLine::FixedLines, EquipmentLine::WeightAffectsMovement>;

// The values a transport gives to group play, as text, from either layout.
struct TransportLines {
    QString weight, ground, burrow, water, air, maxWeight;
    bool loadAffectsMovement = false;
};
TransportLines transportLinesOf(const plat::TextLines& file, bool gurpsLayout);

// The hint of a weapon in use, built from the weapon lines of either layout,
// its parts divided by carriage returns (character 13): built-in "Type: ",
// "Damage: ", "Critical: " a/b, "Speed: ", "Rate: " a/b, "Range: " (no return
// after the last); GURPS "Type: ", "Damage: ", "Reach: ", "Accuracy: ",
// "Parry: ", "Range: ", "Rate: ", each part followed by a return.
QString weaponHintOf(const plat::TextLines& file, bool gurpsLayout);
