#pragma once
// The GURPS character file Data/GURPS/Characters/<name>.chr with its picture
// <name>.jpg: 988 fixed lines, one value a line (counted from 1), then five
// free-text sections, each opened by its marker line.
//
// Every fixed line holds one of three forms:
//   - text: a control's text as typed (most lines);
//   - mark: an in-use box, "X" when ticked and an empty line when not;
//   - count: a coin count as a whole decimal number.
// The single fields have named lines below; the rows of the sheet's tables
// are laid out by the row families (first line, rows, lines a row), and the
// six spell colleges by collegeLine(). The sheet, the member fillers of group
// play and the sample generator all use these names.
#include "sheets/SheetRecord.h"

#include <QString>
#include <QStringList>
#include <array>

namespace gurpscharacterfile {

enum Line : int {
    Name = 1,
    Class = 2,
    Age = 3,
    TotalPoints = 4,
    UnspentPoints = 5,
    Size = 6,
    Height = 7,
    Weight = 8,
    SizeModifier = 9,
    Appearance = 10,
    TotalHitPoints = 11,
    CurrentHitPoints = 12,
    TotalFatigue = 13,
    CurrentFatigue = 14,
    BasicSpeed = 15,
    BasicMove = 16,
    BasicLift = 17,
    MovementGround = 18,
    MovementWater = 19,
    MovementWaterClass = 20,
    MovementAir = 21,
    MovementAirClass = 22,
    MovementClimb = 23,
    MovementBurrow = 24,
    MovementPhasing = 25,
    PointsSummary1 = 26,  // to PointsSummary1 + 4: the five summary lines
    PointsSummaryTotal = 31,
    Strength = 32,  // each attribute's modifier on the next line
    StrengthModifier = 33,
    Dexterity = 34,
    DexterityModifier = 35,
    Intelligence = 36,
    IntelligenceModifier = 37,
    Health = 38,
    HealthModifier = 39,
    Will = 40,
    WillModifier = 41,
    Perception = 42,
    PerceptionModifier = 43,
    ThrustingDamage = 44,
    SwingingDamage = 45,
    DamageResistance = 46,
    Parry = 47,
    Block = 48,
    Dodge = 49,
    ReactionAppearance = 50,
    ReactionStatus = 51,
    ReactionReputation = 52,
    Technology = 161,
    TechnologyLevel = 162,
    MaxCarriableWeight = 307,
    CarriedWeight = 308,
    MovementModifier = 309,
    CoinWeight = 432,  // the weight of one coin, every kind alike
    MagicClass = 609,
    MagicNotes = 610,
};

constexpr int FixedLines = 988;
// A file that ends before its fixed lines is refused at its first missing
// line, one whose line after them is not the first marker at that line.
inline constexpr sheetrecord::Layout kLayout = sheetrecord::characterLayout(FixedLines);

// The tables of rows. Row r (from 1) of a family starts at
// first + lines * (r - 1); its lines follow in the order of the row's fields.
enum class Family : int {
    Advantages,             // name, points, notes
    Disadvantages,          // name, points, notes
    CulturalFamiliarities,  // name, value
    Languages,              // name, value
    Skills,                 // name, points, notes
    Armor,                  // in use (mark), name, quantity, notes
    Weapons,                // in use (mark), name, quantity, notes
    CarriedCoins,           // coin name (text), count
    Wealth,                 // name, quantity, notes
    Other,                  // in use (mark), name, quantity, notes
    UncarriedCoins,         // coin name (text), count
    Possessions,            // name, quantity, notes
    Count
};

using sheetrecord::RowFamily;

// The coin families have no row controls of their own names (the coins are
// named by their kind); the others name each field's control.
constexpr std::array<RowFamily, int(Family::Count)> kFamilies{{
    {53, 18, 3,
     {"cmbGURPSCharacterAdvantage", "edtGURPSCharacterAdvantagePoints", "edtGURPSCharacterAdvantageNotes"}},
    {107, 18, 3,
     {"cmbGURPSCharacterDisadvantage", "edtGURPSCharacterDisadvantagePoints", "edtGURPSCharacterDisadvantageNotes"}},
    {163, 9, 2, {"edtGURPSCharacterCulturalFamiliriaty", "edtGURPSCharacterCulturalFamiliriatyValue"}},
    {181, 9, 2, {"edtGURPSCharacterLanguage", "edtGURPSCharacterLanguageValue"}},
    {199, 36, 3, {"cmbGURPSCharacterSkill", "edtGURPSCharacterSkillPoints", "edtGURPSCharacterSkillNotes"}},
    {310, 14, 4,
     {"chkGURPSCharacterEquipmentArmorInUse", "cmbGURPSCharacterEquipmentArmor", "edtGURPSCharacterEquipmentArmorQty",
      "edtGURPSCharacterEquipmentArmorNotes"},
     1},
    {366, 14, 4,
     {"chkGURPSCharacterEquipmentWeaponInUse", "cmbGURPSCharacterEquipmentWeapon",
      "edtGURPSCharacterEquipmentWeaponQty", "edtGURPSCharacterEquipmentWeaponNotes"},
     1},
    {422, 5, 2, {}},
    {433, 6, 3,
     {"cmbGURPSCharacterEquipmentWealth", "edtGURPSCharacterEquipmentWealthQty",
      "edtGURPSCharacterEquipmentWealthNotes"}},
    {451, 22, 4,
     {"chkGURPSCharacterEquipmentOtherInUse", "cmbGURPSCharacterEquipmentOther", "edtGURPSCharacterEquipmentOtherQty",
      "edtGURPSCharacterEquipmentOtherNotes"},
     1},
    {539, 5, 2, {}},
    {549, 20, 3,
     {"cmbGURPSCharacterEquipmentOtherPossessions", "edtGURPSCharacterEquipmentOtherPossessionsQty",
      "edtGURPSCharacterEquipmentOtherPossessionsNotes"}},
}};

constexpr const RowFamily& family(Family f) { return kFamilies[int(f)]; }
// The line of field `field` (from 0) of row r (from 1).
constexpr int rowLine(Family f, int r, int field = 0) { return family(f).line(r, field); }
// True for the families whose rows begin with an in-use mark.
constexpr bool hasInUse(Family f) { return f == Family::Armor || f == Family::Weapons || f == Family::Other; }

// The five coin kinds, in the order of the file and of the sheet.
enum Coin : int { Platinum, Gold, Electrum, Silver, Copper, CoinCount };
// The default coin names.
const std::array<QString, CoinCount>& defaultCoinNames();
constexpr int coinNameLine(bool carried, int coin) { return rowLine(carried ? Family::CarriedCoins : Family::UncarriedCoins, coin + 1, 0); }
constexpr int coinCountLine(bool carried, int coin) { return rowLine(carried ? Family::CarriedCoins : Family::UncarriedCoins, coin + 1, 1); }

// Spell colleges c = 1 to 6, 63 lines each: the college's name, then 31 rows
// of level and spell.
constexpr int Colleges = 6;
constexpr int CollegeRows = 31;
constexpr int CollegeFirst = 611;
constexpr int CollegeLines = 63;
constexpr int collegeNameLine(int c) { return CollegeFirst + CollegeLines * (c - 1); }
// field 0: level, field 1: spell.
constexpr int collegeRowLine(int c, int r, int field = 0) { return collegeNameLine(c) + 1 + 2 * (r - 1) + field; }
// The spell rows of college c (level, spell), dragged by the spell.
const RowFamily& collegeSpells(int c);

// Weapon rows as group play reads them: row r (1 to 14) starts at
// weaponRowLine(r) with the in-use mark, the weapon name, the quantity and
// the notes.
constexpr int WeaponRowFirst = 366;
constexpr int WeaponRowLines = 4;
constexpr int WeaponRows = 14;
constexpr int WeaponInUseOffset = 0;
constexpr int WeaponNameOffset = 1;
constexpr int weaponRowLine(int r) { return WeaponRowFirst + WeaponRowLines * (r - 1); }

enum class LineKind { Text, Mark, Count };
LineKind kindOf(int line);

// The free-text sections after the fixed lines, in file order.
enum Section : int { Physical, Combat, Culture, PossessionsText, History, SectionCount };
inline const QStringList& markers() { return sheetrecord::characterMarkers(); }

// One character as the file holds it: line n at index n - 1 (texts
// unchanged, marks "X" or empty, counts as decimal text), and the lines of
// each section.
using GURPSCharacter = sheetrecord::Record<kLayout>;

// Reads a whole file. A file that ends before its 988 fixed lines fails at
// its first missing line, one whose line 989 is there but is not the first
// marker fails at line 989, and a count line that is not a whole number
// fails at that line: *error then names the failure, the file and the line,
// and `out` is left unchanged. A mark line counts as ticked only when it is
// exactly "X"; each section runs to the next marker (compared exactly) or
// the end of the file.
bool read(const QString& path, GURPSCharacter& out, QString* error = nullptr);
// The same from lines already read (path only names the file in the error).
bool parse(const RecordLines& file, GURPSCharacter& out, QString* error = nullptr);
// The lines of the file: the 988 fixed lines, then each marker and its
// section's lines.
QStringList format(const GURPSCharacter& c);

// The first section that holds a line equal to any of the five markers, or -1.
// Such a line would end its section early when the file is read back.
int sectionHoldingMarker(const GURPSCharacter& c);

// The file and the picture of character `name`; the name must have passed
// the safe-component check.
QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name);
QString picturePath(const QString& appFolder, const QString& ruleSystem, const QString& name);
// Data/<system>/Characters below the program folder.
QString folderPath(const QString& appFolder, const QString& ruleSystem);

// The lines of a character file, refused when its fixed part is not whole.
inline RecordLines read(const QString& path) { return kLayout.read(path); }

} // namespace gurpscharacterfile
