#pragma once
// The built-in creature file Data/<system>/Creatures/<name>.mon: 500 value
// lines at fixed line numbers (counted from 1), each the text of one control
// of the creature sheet, then five description sections opened by marker
// lines. Beside it lies the creature picture <name>.jpg.
//
// The layout is described once here: the named lines that play reads, the
// row families, and the control that each line belongs to (controlName), so
// that the sheet binds its controls to lines and the member fillers read the
// same lines.
#include "sheets/SheetRecord.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace creaturefile {

enum Line : int {
    Name = 1,
    ClimateTerrain = 2,
    Alignment = 3,
    Frequency = 4,
    ActivityCycle = 5,
    Organization = 6,
    Diet = 7,
    MaxAppearing = 8,
    Size = 9,
    Dimensions = 10,
    ExperienceValue = 11,
    TreasureType = 12,
    MovementGround = 13,
    MovementWater = 14,
    MovementWaterClass = 15,
    MovementAir = 16,
    MovementAirClass = 17,
    MovementClimb = 18,
    MovementBurrow = 19,
    MovementPhasing = 20,
    Vision = 21,
    Hearing = 22,
    Smell = 23,
    SixthSense = 24,
    Precognition = 25,
    Strength = 26,
    StrengthModifier = 27,
    Dexterity = 28,
    DexterityModifier = 29,
    Constitution = 30,
    ConstitutionModifier = 31,
    Intelligence = 32,
    IntelligenceModifier = 33,
    Wisdom = 34,
    WisdomModifier = 35,
    Charisma = 36,
    CharismaModifier = 37,
    Aim = 38,
    AimModifier = 39,
    ArmorClass = 40,
    HitDice = 41,
    HitDiceModifier = 42,
    Initiative = 43,
    Morale = 44,
    Attacks = 45,
    MeleeModifier = 46,
    RangedModifier = 47,
    ShieldPoints = 48,
    ShieldRegeneration = 49,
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
    Languages = 110,
    SpellClass = 111,
    School = 112,
    QiPoints = 113,
    PsyonicPoints = 114,
    MagicResistance = 115,
    PsyonicResistance = 116,
};

// The row families, each row's fields in line order (RowFamily).
using sheetrecord::RowFamily;
// Attack rows: the attack name, then its chance in percent; a row drags at a
// press of its name.
inline constexpr RowFamily kAttacks{50, 10, 2, {"edtCreatureAttack", "edtCreatureAttackPerc"}, 0, true};
// Skill rows: the skill name, its points, its notes.
inline constexpr RowFamily kSkills{80, 10, 3, {"cmbCreatureSkill", "edtCreatureSkillPoints", "edtCreatureSkillNotes"}};
// Attack rows number ten in both layouts.
constexpr int AttackRows = kAttacks.rows, SkillRows = kSkills.rows;
constexpr int attackRowLine(int r) { return kAttacks.line(r); }
constexpr int skillRowLine(int r) { return kSkills.line(r); }

// Spell rows of level L (1 to 10), r = 1 to 16: the short field in front of
// the spell, then the spell ("<school> - <spell name>"), dragged by the spell.
constexpr int SpellLevels = 10;
constexpr int SpellRowsPerLevel = 16;
constexpr int spellRowLine(int level, int r) { return 83 + 32 * level + 2 * r; }
// The 32 spell rows of the Immortal level.
constexpr int ImmortalRows = 32;
constexpr int immortalRowLine(int r) { return 435 + 2 * r; }
// The spell rows of level L (1 to 10; 11 for the Immortal level).
const RowFamily& spellLevel(int level);
// Every row family of the file, in line order.
const QList<RowFamily>& families();

constexpr int FixedLines = 500;
// A file that ends before its fixed lines is refused at its first missing
// line, one whose line after them is not the first marker at that line.
inline constexpr sheetrecord::Layout kLayout = sheetrecord::creatureLayout(FixedLines);
// The first marker line: a file that holds anything else there is refused.
constexpr int FirstMarkerLine = FixedLines + 1;

// The most hit dice a creature may have: its life is rolled as one eight-faced
// die per hit die when it joins a group.
constexpr int MaxHitDice = 10000;

// --- What both creature layouts share (the GURPS layout uses it too) ---

// The five description sections in file order.
enum Section : int { PhysicalDescription, CombatDescription, CultureDescription, HabitatSocietyDescription,
                     EcologyDescription, SectionCount };
inline const QStringList& markers() { return sheetrecord::creatureMarkers(); }

// Two digits, as row numbers stand in control names: 7 -> "07".
inline QString nn(int n) { return sheetrecord::rowNumber(n); }

// The controls of a layout's fixed lines, line n holding the text of the
// n-th name, and the line of each name.
class ControlNames {
public:
    // The single fields by line, and the controls of the row families.
    ControlNames(int fixedLines, const QHash<int, QString>& singles, const QList<RowFamily>& families);
    int count() const { return int(m_names.size()); }
    // Empty outside 1 to count().
    QString at(int line) const { return line >= 1 && line <= count() ? m_names.at(line - 1) : QString(); }
    // 0 for a name that holds no line.
    int lineOf(const QString& name) const { return m_lines.value(name, 0); }

private:
    QStringList m_names;
    QHash<QString, int> m_lines;
};

// The file of creature type `name` below the program folder, and its
// picture; both layouts lie in the rule system's Creatures folder.
QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name);
QString picturePath(const QString& appFolder, const QString& ruleSystem, const QString& name);


// --- This layout ---

// The lines of a creature file, refused when its fixed part is not whole.
inline RecordLines read(const QString& path) { return kLayout.read(path); }

// A whole creature file: the values, then the lines of the five descriptions.
using Record = sheetrecord::Record<kLayout>;
const ControlNames& controls();
// The control whose text line n holds ("edtCreatureName" for line 1); empty
// outside 1 to FixedLines.
inline QString controlName(int line) { return controls().at(line); }
// The line of a control; 0 for a name that holds no line.
inline int lineOf(const QString& controlName) { return controls().lineOf(controlName); }

} // namespace creaturefile
