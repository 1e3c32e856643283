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
#include "sheets/MarkerSections.h"
#include "sheets/RecordLines.h"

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

// Attack rows: row r (1 to 10) at attackRowLine(r): the attack name, then its
// chance in percent.
constexpr int AttackRowFirst = 50;
constexpr int AttackRowLines = 2;
constexpr int AttackRows = 10;
constexpr int attackRowLine(int r) { return AttackRowFirst + AttackRowLines * (r - 1); }

// Skill rows: row r (1 to 10): the skill name, its points, its notes.
constexpr int SkillRows = 10;
constexpr int skillRowLine(int r) { return 77 + 3 * r; }

// Spell rows of level L (1 to 10), r = 1 to 16: the short field in front of
// the spell, then the spell ("<school> - <spell name>").
constexpr int SpellLevels = 10;
constexpr int SpellRowsPerLevel = 16;
constexpr int spellRowLine(int level, int r) { return 83 + 32 * level + 2 * r; }
// The 32 spell rows of the Immortal level.
constexpr int ImmortalRows = 32;
constexpr int immortalRowLine(int r) { return 435 + 2 * r; }

constexpr int FixedLines = 500;
// The first marker line, passed over when the file is read.
constexpr int FirstMarkerLine = FixedLines + 1;

// The most hit dice a creature may have: its life is rolled as one eight-faced
// die per hit die when it joins a group.
constexpr int MaxHitDice = 10000;

// The five description sections in file order.
enum Section : int { PhysicalDescription, CombatDescription, CultureDescription, HabitatSocietyDescription,
                     EcologyDescription, SectionCount };
const QStringList& markers();

// The control whose text line n holds ("edtCreatureName" for line 1); empty
// outside 1 to FixedLines.
QString controlName(int line);
// The line of a control; 0 for a name that holds no line.
int lineOf(const QString& controlName);

// A whole creature file.
struct Record {
    QStringList fixed;             // FixedLines values
    QList<QStringList> sections;   // SectionCount memos

    Record();
    QString value(int line) const { return fixed.value(line - 1); }
    void setValue(int line, const QString& text);
    static Record fromLines(const QStringList& lines);
    QStringList toLines() const;
};

// The file of creature type `name` below the program folder, and its picture.
QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name);
QString picturePath(const QString& appFolder, const QString& ruleSystem, const QString& name);

inline RecordLines read(const QString& path) { return RecordLines::read(path); }

} // namespace creaturefile
