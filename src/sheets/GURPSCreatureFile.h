#pragma once
// The GURPS creature file Data/GURPS/Creatures/<name>.mon: 695 value lines
// at fixed line numbers (counted from 1), each the text of one control of the
// GURPS creature sheet, then the same five description sections as the
// built-in layout. Beside it lies the creature picture <name>.jpg.
//
// The layout is described once here: the named lines that play reads, the
// row families and the control that each line belongs to (controlName).
#include "sheets/MarkerSections.h"
#include "sheets/RecordLines.h"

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

// Attack rows: row r (1 to 10) at attackRowLine(r): the attack name, then its
// chance in percent.
constexpr int AttackRowFirst = 40;
constexpr int AttackRowLines = 2;
constexpr int AttackRows = 10;
constexpr int attackRowLine(int r) { return AttackRowFirst + AttackRowLines * (r - 1); }

// Rows of three lines (name, points, notes).
constexpr int AdvantageRows = 18;
constexpr int advantageRowLine(int r) { return 59 + 3 * r; }
constexpr int DisadvantageRows = 18;
constexpr int disadvantageRowLine(int r) { return 113 + 3 * r; }
constexpr int SkillRows = 36;
constexpr int skillRowLine(int r) { return 205 + 3 * r; }

// Rows of two lines (name, value).
constexpr int CulturalRows = 9;
constexpr int culturalRowLine(int r) { return 170 + 2 * r; }
constexpr int LanguageRows = 9;
constexpr int languageRowLine(int r) { return 188 + 2 * r; }

// College blocks k = 1 to 6: the college name, then 31 spell rows of two
// lines (the short value field, the spell name).
constexpr int CollegeBlocks = 6;
constexpr int CollegeRows = 31;
constexpr int collegeLine(int k) { return 255 + 63 * k; }
constexpr int collegeRowLine(int k, int r) { return 254 + 63 * k + 2 * r; }

constexpr int FixedLines = 695;
constexpr int FirstMarkerLine = FixedLines + 1;

enum Section : int { PhysicalDescription, CombatDescription, CultureDescription, HabitatSocietyDescription,
                     EcologyDescription, SectionCount };
// The same five markers as the built-in layout.
const QStringList& markers();

// The control whose text line n holds; empty outside 1 to FixedLines.
QString controlName(int line);
// The line of a control; 0 for a name that holds no line.
int lineOf(const QString& controlName);

struct Record {
    QStringList fixed;
    QList<QStringList> sections;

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

} // namespace gurpscreaturefile
