#pragma once
// The built-in character file Data/<system>/Characters/<name>.chr: 835 fixed
// lines, one value a line (counted from 1), then five description sections,
// each a marker line followed by the lines of one description. The sheet,
// the member fillers and combat all read it through this module.
#include "sheets/SheetRecord.h"

#include <QString>
#include <QStringList>
#include <array>

namespace characterfile {

// Single values, by line.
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
    Vision = 25,
    Hearing = 26,
    Smell = 27,
    SixthSense = 28,
    Precognition = 29,
    Strength = 30,  // abilities: value, then its bonus or penalty
    StrengthModifier = 31,
    Dexterity = 32,
    DexterityModifier = 33,
    Constitution = 34,
    ConstitutionModifier = 35,
    Intelligence = 36,
    IntelligenceModifier = 37,
    Wisdom = 38,
    WisdomModifier = 39,
    Charisma = 40,
    CharismaModifier = 41,
    Aim = 42,
    AimModifier = 43,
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
    SaveReflex = 70,
    SaveWill = 71,
    SaveFortitude = 72,
    SaveDanger = 73,
    SaveAlteration = 74,
    SaveDisease = 75,
    SaveMental = 76,
    SaveMagic = 77,
    SpecialAttacks = 78,
    SpecialDefenses = 79,
    Languages = 140,
    MaxCarriableWeight = 141,
    CarriedWeight = 142,
    MovementModifier = 143,
    TotalEnergy = 144,
    CurrentEnergy = 145,
    EnergyRegeneration = 146,
    CoinWeight = 269,  // the weight of a single coin
    SpellClass = 446,
    School = 447,
    QiPoints = 448,
    PsyonicPoints = 449,
    MagicResistance = 450,
    PsyonicResistance = 451,
};

constexpr int FixedLines = 835;
// A file that ends before its fixed lines is refused at its first missing
// line, one whose line after them is not the first marker at that line.
inline constexpr sheetrecord::Layout kLayout = sheetrecord::characterLayout(FixedLines);

// The row families, each row's fields in line order (RowFamily).
using sheetrecord::RowFamily;
// Weapon proficiencies: the weapon's name.
inline constexpr RowFamily kProficiencies{55, 15, 1, {"cmbCharacterWeaponProficiency"}};
// Skills: name, points, notes.
inline constexpr RowFamily kSkills{80, 20, 3, {"cmbCharacterSkill", "edtCharacterSkillPoints", "edtCharacterSkillNotes"}};
// Carried equipment with an in-use mark: in-use mark, name, quantity, notes.
inline constexpr RowFamily kArmor{147, 14, 4,
                                  {"chkCharacterEquipmentArmorInUse", "cmbCharacterEquipmentArmor",
                                   "edtCharacterEquipmentArmorQty", "edtCharacterEquipmentArmorNotes"},
                                  1};
inline constexpr RowFamily kWeapons{203, 14, 4,
                                    {"chkCharacterEquipmentWeaponInUse", "cmbCharacterEquipmentWeapon",
                                     "edtCharacterEquipmentWeaponQty", "edtCharacterEquipmentWeaponNotes"},
                                    1};
inline constexpr RowFamily kOther{288, 22, 4,
                                  {"chkCharacterEquipmentOtherInUse", "cmbCharacterEquipmentOther",
                                   "edtCharacterEquipmentOtherQty", "edtCharacterEquipmentOtherNotes"},
                                  1};
// Rows without an in-use mark: name, quantity, notes.
inline constexpr RowFamily kWealth{270, 6, 3,
                                   {"cmbCharacterEquipmentWealth", "edtCharacterEquipmentWealthQty",
                                    "edtCharacterEquipmentWealthNotes"}};
inline constexpr RowFamily kPossessions{386, 20, 3,
                                        {"cmbCharacterEquipmentOtherPossessions",
                                         "edtCharacterEquipmentOtherPossessionsQty",
                                         "edtCharacterEquipmentOtherPossessionsNotes"}};

constexpr int ProficiencyRows = kProficiencies.rows;
constexpr int proficiencyLine(int r) { return kProficiencies.line(r); }
constexpr int SkillRows = kSkills.rows;
constexpr int skillRowLine(int r) { return kSkills.line(r); }

constexpr int InUseOffset = 0;
constexpr int NameOffset = 1;
constexpr int QuantityOffset = 2;
constexpr int NotesOffset = 3;
constexpr int ArmorRows = kArmor.rows;
constexpr int armorRowLine(int r) { return kArmor.line(r); }
constexpr int WeaponRowFirst = kWeapons.first;
constexpr int WeaponRowLines = kWeapons.lines;
constexpr int WeaponRows = kWeapons.rows;
constexpr int WeaponInUseOffset = InUseOffset;
constexpr int WeaponNameOffset = NameOffset;
constexpr int WeaponQuantityOffset = QuantityOffset;
constexpr int WeaponNotesOffset = NotesOffset;
constexpr int weaponRowLine(int r) { return kWeapons.line(r); }
constexpr int OtherRows = kOther.rows;
constexpr int otherRowLine(int r) { return kOther.line(r); }
constexpr int WealthRows = kWealth.rows;
constexpr int wealthRowLine(int r) { return kWealth.line(r); }
constexpr int PossessionRows = kPossessions.rows;
constexpr int possessionRowLine(int r) { return kPossessions.line(r); }

// Coins, k = 1 to 5 (platinum, gold, electrum, silver, copper): the caption
// of the coin's button, then its count.
constexpr int CoinKinds = 5;
constexpr int carriedCoinLine(int k) { return 259 + 2 * (k - 1); }
constexpr int uncarriedCoinLine(int k) { return 376 + 2 * (k - 1); }
// True for the ten count lines (the only lines converted while loading).
bool isCoinCountLine(int n);

// Spells: level L (1 to 10), row r (1 to 16): the count, then the spell;
// the Immortal level's 32 rows alike.
constexpr int SpellLevels = 10;
constexpr int SpellRowsPerLevel = 16;
// The spell rows of level L (1 to 10; 11 for the Immortal level).
const RowFamily& spellLevel(int level);
constexpr int spellRowLine(int level, int r) { return 452 + 32 * (level - 1) + 2 * (r - 1); }
constexpr int ImmortalRows = 32;
constexpr int immortalRowLine(int r) { return 772 + 2 * (r - 1); }

// Every row family of the file, in line order.
const QList<RowFamily>& families();
// The family whose name box `name` is, and the box's row; null for none.
inline const RowFamily* familyOfHandle(const QString& name, int* row = nullptr)
{
    return sheetrecord::familyOfHandle(families(), name, row);
}

// The five description sections, in file order.
enum Section : int { Physical = 0, Combat, Culture, Possessions, History };
constexpr int SectionCount = 5;
inline const QStringList& sectionMarkers() { return sheetrecord::characterMarkers(); }

// The control of the sheet that holds line n (1 to 835): "edtCharacterName"
// for line 1, "chkCharacterEquipmentArmorInUse01" for line 147 ...
QString controlName(int n);
// The two-digit row number used in the row controls' names.
using sheetrecord::rowNumber;

// One character file: the fixed lines as text, exactly as read, and the
// lines of the five sections. Reading then writing gives back every line.
using CharacterFile = sheetrecord::Record<kLayout>;

// A load that checks what the sheet needs: the file exists, holds all 835
// fixed lines followed by the first marker or by nothing, and its coin counts
// are whole numbers. On failure `error`
// names the file and the line.
struct LoadResult {
    bool ok = false;
    CharacterFile file;
    QString error;
    int errorLine = 0;
};
LoadResult load(const QString& path);

// The first description line equal to a section marker, as the section
// index and the marker; {-1, ""} when none is. Saved, such a line would cut
// its section short on the next load.
struct MarkerClash {
    int section = -1;
    QString marker;
};
MarkerClash markerInSections(const CharacterFile& file);

// Files of one character below the program folder; empty when the name
// cannot be a file name.
QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name);
QString picturePath(const QString& appFolder, const QString& ruleSystem, const QString& name);
QString folder(const QString& appFolder, const QString& ruleSystem);

// The lines of a character file, refused when its fixed part is not whole.
inline RecordLines read(const QString& path) { return kLayout.read(path); }

} // namespace characterfile
