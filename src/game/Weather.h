#pragma once
// Weather kinds, the terrain weather tables Worlds/<world>/Weather/<terrain>.wea
// (ten kind indexes a month, one a line, month after month) and the weather
// options files Utilities/Weather Options/<kind>.cfg.
#include <QString>
#include <QStringList>

namespace weather {

constexpr int kKindCount = 15;
// The 15 kinds in their fixed order; the position is the index used by
// weather tables and pictures.
const QStringList& kinds();
// The index of a kind's text; -1 when it is none of them.
int kindIndex(const QString& kind);

// Empty when the world or terrain is not a safe file name.
QString tablePath(const QString& appFolder, const QString& worldName, const QString& terrainName);
QString optionsPath(const QString& appFolder, const QString& kind);

// The roll: line 10 x (month - 1) + draw + 1 of the table, draw from 0 to 9.
struct Roll {
    bool ok = false;  // false: the line is not a whole number; keep the weather
    int index = -1;   // the kind's index; -1 when outside 0 to 14 (no weather)
    QString kind;     // the kind's text; empty with index -1
};
Roll roll(const QStringList& tableLines, int month, int draw);

struct Options {
    bool newForm = false;  // first line "v2.05"
    QString ground, water, air, vision;  // the modifier lines as written
    int groundPercent = 0, waterPercent = 0, airPercent = 0, visionHexagons = 0;
    QStringList description;
    // "<file>, line <n>: ..." when a modifier lies outside -kMostModifier to
    // kMostModifier; such options are refused and not used.
    QString error;
};
// The largest movement or vision modifier, either sign. The modifiers are
// added to each other and to the tiles' modifiers, so that a file of huge
// values could overflow the sums; a million percent or hexagons is far
// beyond any weather.
constexpr int kMostModifier = 1000000;
// Reads the modifier lines; a line that is not a whole number counts 0.
Options parseOptions(const QStringList& lines, const QString& fileName = QString());

// The options file of a kind: not found when the kind has no file (or its
// name cannot be a file name); found with an error when it is refused.
struct OptionsRead {
    bool found = false;
    Options options;
    bool usable() const { return found && options.error.isEmpty(); }
};
OptionsRead readOptions(const QString& appFolder, const QString& kind);

// The weather combo's hint: the kind's text and, when the options file was
// found, its modifier lines, separated by carriage returns.
QString hint(const QString& kind, const Options* options);

// Day or night in the label of the group window: when the label does not
// yet say the wanted one, every "Night" becomes "Day" (or the other way
// round, any letter case) and the weather is to be rolled again. Returns
// whether it changed.
bool settleDayNight(QString& label, bool day);

// Hexagons seen: the tiles' visibility modifiers and the weather's vision
// modifier, never below 0, and 0 at night.
int visibility(int tileModifiers, const Options* options, bool day);
// "Day - Visibility: 3 hexagons".
QString visibilityLabel(bool day, int hexagons);

} // namespace weather
