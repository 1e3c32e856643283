#pragma once
// The moon data file Worlds/<world>/<world>.003: the moon count N, then per
// moon its name, a number play does not use, the cycle length L and L pairs
// of lines (phase picture index, tide strength), one pair per day of the
// cycle. Nothing in the program writes it (the sample generator does).
#include <QString>
#include <QStringList>
#include <QVector>

struct MoonPhase {
    int PhaseImage = 0;
    int TideStrength = 0;
    bool operator==(const MoonPhase&) const = default;
};

struct MoonAndTides {
    QString Name;
    int Parameter = 0;
    int CycleLength = 0;
    QVector<MoonPhase> Phases;
    bool operator==(const MoonAndTides&) const = default;
};

namespace moondata {

struct ReadResult {
    bool ok = false;
    QVector<MoonAndTides> moons;
    QString error;  // names the file (label) and the line
    int line = 0;
};

ReadResult read(const QStringList& lines, const QString& label);
QStringList format(const QVector<MoonAndTides>& moons);

} // namespace moondata
