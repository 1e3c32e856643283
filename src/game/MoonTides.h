#pragma once
// Moons of a world, Worlds/<world>/<world>.003: moon count; then per moon its
// name, a number play does not use, the cycle length C and C pairs of lines
// (phase picture index, tide strength).
#include <QString>
#include <QStringList>
#include <QVector>

struct MoonPhase {
    int PhaseImage = 0;  // 0 to 7
    int TideStrength = 0;
    bool operator==(const MoonPhase&) const = default;
};

struct MoonAndTides {
    QString Name;
    int Parameter = 0;
    int CycleLength = 0;
    QVector<MoonPhase> Phases;  // index 0 = day 1 of the cycle
    bool operator==(const MoonAndTides&) const = default;
};

namespace moons {

// Empty when the world is not a safe file name.
QString filePath(const QString& appFolder, const QString& worldName);

struct Result {
    bool ok = false;
    QVector<MoonAndTides> moons;
    QString error;  // "<file>, line <n>: ..." when not ok
};
// The largest tide the moons may add up to on one day (either sign).
constexpr qint64 kMostTide = 2147483647;

// A line that is not a whole number, a cycle shorter than 1 day, or tide
// strengths whose strongest values of all moons add up to more than
// kMostTide, refuses the file naming the line.
Result parse(const QStringList& lines, const QString& fileName);
Result read(const QString& path);

// The cycle entry (from 1) of an absolute day (from 1).
int entryFor(qint64 absoluteDay, int cycleLength);
// The phase of a moon on an absolute day.
MoonPhase phaseOn(const MoonAndTides& moon, qint64 absoluteDay);
// The sum of the moons' tide strengths on an absolute day.
qint64 tideStrength(const QVector<MoonAndTides>& moons, qint64 absoluteDay);

} // namespace moons
