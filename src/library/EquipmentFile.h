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

// The first `count` lines of a file (empty past its end) and the rest; and back.
void splitLines(const plat::TextLines& lines, QString* fixed, int count, QStringList& rest);
QStringList joinLines(const QString* fixed, int count, const QStringList& rest);

} // namespace equipment

// Line numbers (counted from 1) of the built-in equipment file.
namespace EquipmentLine {
constexpr int Name = 1;
constexpr int Value = 2;
constexpr int Weight = 3;  // carried weight (real), group window (whole number)
constexpr int Size = 4;
constexpr int Dimensions = 5;
constexpr int ArmorClass = 6;
constexpr int HitPoints = 7;
constexpr int SavingThrow = 8;
constexpr int ConstructionTime = 9;
constexpr int TypeWord = 10;
constexpr int WeaponType = 11;      // weapon hint
constexpr int Damage = 12;          // weapon hint, combat
constexpr int CriticalHit = 13;     // weapon hint, combat (whole number)
constexpr int CriticalDamage = 14;  // weapon hint, combat
constexpr int SpeedFactor = 15;     // weapon hint, initiative command's weapon speed
constexpr int RateOfFire1 = 16;     // weapon hint
constexpr int RateOfFire2 = 17;     // weapon hint
constexpr int Range = 18;           // weapon hint
constexpr int WeaponSize = 19;
constexpr int ArmorRating = 20;  // character sheet's armor class (whole number or empty)
constexpr int ArmorPoints = 21;
constexpr int ArmorRegeneration = 22;
constexpr int MovementGround = 23;  // transport rates: group window, world map
constexpr int MovementBurrow = 24;
constexpr int MovementWater = 25;
constexpr int WaterClass = 26;
constexpr int MovementAir = 27;
constexpr int AirClass = 28;
constexpr int MaxWeight = 29;              // transport capacity (whole number in group play)
constexpr int WeightAffectsMovement = 30;  // "X" when the load affects movement
constexpr int ComponentRows = 19;
// Row k (1 to 19): quantity and component name.
constexpr int ComponentQty(int k) { return 29 + 2 * k; }
constexpr int ComponentName(int k) { return 30 + 2 * k; }
constexpr int FixedLines = 68;
constexpr int DescriptionFrom = 69;
} // namespace EquipmentLine

// One built-in equipment file: its fixed lines exactly as read, and the
// description. Reading then writing gives back every line.
struct EquipmentFile {
    std::array<QString, EquipmentLine::FixedLines> fixed;
    QStringList description;

    // Line n (1 to 68); empty outside.
    QString line(int n) const;
    void setLine(int n, const QString& text);
    // Line 30 is exactly "X".
    bool weightAffectsMovement() const { return line(EquipmentLine::WeightAffectsMovement) == QLatin1String("X"); }

    static EquipmentFile fromLines(const plat::TextLines& lines);
    static EquipmentFile read(const QString& path);
    // The 68 fixed lines, then one line per description line.
    QStringList toLines() const;
};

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
