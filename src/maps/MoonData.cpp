/*
 * Reads and writes the moon data lines. `read` walks the lines in order through two lambdas that
 * share one line counter: `text` takes the next line, and `number` takes the next integer with a
 * lower bound. The first bad number stops the reading with `ok` still false; the moons finished so
 * far are kept, and the error and its line are set. `format` writes the same layout back and takes
 * each moon's cycle length from its phase count.
 */
#include "maps/MoonData.h"
#include "platform/Numbers.h"

#include <limits>

namespace moondata {

ReadResult read(const QStringList& lines, const QString& label)
{
    ReadResult out;
    int line = 0;  // the last line read, from 1
    auto text = [&] {
        ++line;
        return line <= lines.size() ? lines.at(line - 1) : QString();
    };
    auto number = [&](int minimum, int& value) {
        const QString t = text();
        QString why;
        if (!plat::TryStrToInt(t, value)) why = QStringLiteral("'%1' is not a valid integer value").arg(t);
        else if (value < minimum) why = QStringLiteral("'%1' must not be below %2").arg(t).arg(minimum);
        if (why.isEmpty()) return true;
        out.line = line;
        out.error = QStringLiteral("%1 (%2, line %3).").arg(why, label).arg(line);
        return false;
    };
    int count = 0;
    if (!number(0, count)) return out;
    // A count of 0 reads nothing more and succeeds with no moons.
    for (int m = 0; m < count; ++m) {
        MoonAndTides moon;
        moon.Name = text();
        if (!number(std::numeric_limits<int>::min(), moon.Parameter) || !number(1, moon.CycleLength)) return out;
        for (int d = 0; d < moon.CycleLength; ++d) {
            MoonPhase p;
            if (!number(std::numeric_limits<int>::min(), p.PhaseImage)
                || !number(std::numeric_limits<int>::min(), p.TideStrength))
                return out;
            moon.Phases << p;
        }
        out.moons << moon;
    }
    out.ok = true;
    return out;
}

QStringList format(const QVector<MoonAndTides>& moons)
{
    QStringList out{QString::number(moons.size())};
    for (const MoonAndTides& m : moons) {
        out << m.Name << QString::number(m.Parameter) << QString::number(m.Phases.size());
        for (const MoonPhase& p : m.Phases) out << QString::number(p.PhaseImage) << QString::number(p.TideStrength);
    }
    return out;
}

} // namespace moondata
