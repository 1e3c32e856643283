#pragma once
// The GURPS creature file Data/GURPS/Creatures/<name>.mon: 695 value lines
// at fixed line numbers (counted from 1), each the text of one control of the
// GURPS creature sheet, then the same five description sections as the
// built-in layout. Beside it lies the creature picture <name>.jpg.
//
// The layout is described once here: the named lines that play reads, the
// row families and the control that each line belongs to (controlName).
#include "sheets/CreatureFile.h"

#include <QString>
#include <QStringList>

namespace gurpscreaturefile {

enum Line : int {
    Name = 1,
    ClimateTerrain = 2,
    Frequency = 3,
    ActivityCycle = 4,
    Organization = 5,
    Diet = 6,
    MaxAppearing = 7,
    Size = 8,
    Appearance = 9,
    HitPoints = 10,
    Fatigue = 11,
    Speed = 12,
    Move = 13,
    MovementGround = 14,
    MovementWater = 15,
    MovementWaterClass = 16,
    MovementAir = 17,
    MovementAirClass = 18,
    MovementClimb = 19,
    MovementBurrow = 20,
    MovementPhasing = 21,
    Strength = 22,
    StrengthModifier = 23,
    Dexterity = 24,
    DexterityModifier = 25,
    Intelligence = 26,
    IntelligenceModifier = 27,
    Health = 28,
    HealthModifier = 29,
    Will = 30,
    WillModifier = 31,
    Perception = 32,
    PerceptionModifier = 33,
    ThrustingDamage = 34,
    SwingingDamage = 35,
    DamageResistance = 36,
    Parry = 37,
    Block = 38,
    Dodge = 39,
    SpecialAttacks = 60,
    SpecialDefenses = 61,
    Technology = 170,
    TechnologyLevel = 171,
    SpellClass = 316,
    MagicNotes = 317,
};

// The row families, each row's fields in line order (RowFamily): the
// attack rows (name, chance in percent; a row drags at a press of its name),
// the rows of three lines (name, points, notes) and those of two (name, value).
using sheetrecord::RowFamily;
inline constexpr RowFamily kAttacks{40, 10, 2, {"edtGURPSCreatureAttack", "edtGURPSCreatureAttackPerc"}, 0, true};
inline constexpr RowFamily kAdvantages{
    62, 18, 3, {"cmbGURPSCreatureAdvantage", "edtGURPSCreatureAdvantagePoints", "edtGURPSCreatureAdvantageNotes"}};
inline constexpr RowFamily kDisadvantages{
    116, 18, 3,
    {"cmbGURPSCreatureDisadvantage", "edtGURPSCreatureDisadvantagePoints", "edtGURPSCreatureDisadvantageNotes"}};
inline constexpr RowFamily kCulturalFamiliarities{
    172, 9, 2, {"edtGURPSCreatureCulturalFamiliriaty", "edtGURPSCreatureCulturalFamiliriatyValue"}};
inline constexpr RowFamily kLanguages{190, 9, 2, {"edtGURPSCreatureLanguage", "edtGURPSCreatureLanguageValue"}};
inline constexpr RowFamily kSkills{208, 36, 3,
                                   {"cmbGURPSCreatureSkill", "edtGURPSCreatureSkillPoints", "edtGURPSCreatureSkillNotes"}};
using creaturefile::AttackRows;
constexpr int AdvantageRows = kAdvantages.rows, DisadvantageRows = kDisadvantages.rows, SkillRows = kSkills.rows,
              CulturalRows = kCulturalFamiliarities.rows, LanguageRows = kLanguages.rows;
constexpr int attackRowLine(int r) { return kAttacks.line(r); }
constexpr int advantageRowLine(int r) { return kAdvantages.line(r); }
constexpr int disadvantageRowLine(int r) { return kDisadvantages.line(r); }
constexpr int skillRowLine(int r) { return kSkills.line(r); }
constexpr int culturalRowLine(int r) { return kCulturalFamiliarities.line(r); }
constexpr int languageRowLine(int r) { return kLanguages.line(r); }

// College blocks k = 1 to 6: the college name, then 31 spell rows of two
// lines (the short value field, the spell name, which drags the row).
constexpr int CollegeBlocks = 6;
constexpr int CollegeRows = 31;
constexpr int collegeLine(int k) { return 255 + 63 * k; }
constexpr int collegeRowLine(int k, int r) { return 254 + 63 * k + 2 * r; }
// The spell rows of college block k.
const RowFamily& collegeSpells(int k);
// Every row family of the file, in line order.
const QList<RowFamily>& families();

constexpr int FixedLines = 695;
// A file that ends before its fixed lines is refused at its first missing
// line, one whose line after them is not the first marker at that line.
inline constexpr sheetrecord::Layout kLayout = sheetrecord::creatureLayout(FixedLines);
constexpr int FirstMarkerLine = FixedLines + 1;

// The five description sections, their markers and the file places are
// those of the built-in layout.
using creaturefile::filePath;
using creaturefile::markers;
using creaturefile::picturePath;
using creaturefile::Section;
using enum creaturefile::Section;
using Record = sheetrecord::Record<kLayout>;

// The lines of a creature file, refused when its fixed part is not whole.
inline RecordLines read(const QString& path) { return kLayout.read(path); }

const creaturefile::ControlNames& controls();
// The control whose text line n holds; empty outside 1 to FixedLines.
inline QString controlName(int line) { return controls().at(line); }
// The line of a control; 0 for a name that holds no line.
inline int lineOf(const QString& controlName) { return controls().lineOf(controlName); }

} // namespace gurpscreaturefile
