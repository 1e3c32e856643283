/*
 * Reads a world's moon file into moons with their phase cycles, and sums their tide strengths for
 * an absolute day. parse walks the lines with one shared cursor and stops at the first line that
 * fails, naming it in the error. read feeds parse a file's lines. phaseOn and tideStrength map a
 * day onto each cycle through entryFor.
 */
#include "game/MoonTides.h"

#include "platform/LineError.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace moons {

QString filePath(const QString& appFolder, const QString& worldName)
{
    if (!plat::isSafeComponent(worldName))
        return {};
    return plat::path(appFolder, "Worlds", worldName, worldName + QStringLiteral(".003"));
}

Result parse(const QStringList& lines, const QString& fileName)
{
    Result r;
    int next = 0;
    // Past the end the cursor still advances and an empty string comes back. A file cut short
    // therefore fails as a non-number on the line after its last.
    auto text = [&] { return next < lines.size() ? lines.at(next++) : (++next, QString()); };
    auto fail = [&](int at, const QString& why) {
        r.error = plat::lineError(fileName, at + 1, why);
        return false;
    };
    // Reads the next line as a whole number no smaller than least. The position is saved before
    // reading, so the error names the line the value sat on.
    auto number = [&](int& value, int least) {
        const int at = next;
        const QString t = text();
        if (!plat::TryStrToInt(t, value))
            return fail(at, QStringLiteral("'%1' is not a valid integer value").arg(t));
        if (value < least)
            return fail(at, QStringLiteral("the value must be at least %1").arg(least));
        return true;
    };
    int count = 0;
    if (!number(count, 0))
        return r;
    // The tide of a day adds one strength of every moon: the strongest of
    // each moon together must stay within what the tide field can show.
    qint64 strongestBefore = 0;
    for (int k = 0; k < count; ++k) {
        MoonAndTides m;
        m.Name = text();
        if (!number(m.Parameter, INT_MIN) || !number(m.CycleLength, 1))
            return r;
        // A cycle cannot have more entries than the file has lines left.
        if (m.CycleLength > (lines.size() - next) / 2) {
            fail(next, QStringLiteral("the file ends before the moon's cycle"));
            return r;
        }
        m.Phases.resize(m.CycleLength);
        qint64 strongest = 0;
        for (MoonPhase& p : m.Phases) {
            if (!number(p.PhaseImage, INT_MIN))
                return r;
            const int at = next;
            if (!number(p.TideStrength, INT_MIN))
                return r;
            // Widened to 64 bits before abs, so INT_MIN becomes 2147483648 instead of overflowing.
            // Against kMostTide that single value already refuses the file.
            strongest = std::max(strongest, std::abs(qint64(p.TideStrength)));
            if (strongestBefore + strongest > kMostTide) {
                fail(at, QStringLiteral("the tide strengths of the moons add up to more than %1").arg(kMostTide));
                return r;
            }
        }
        strongestBefore += strongest;
        r.moons << m;
    }
    r.ok = true;
    return r;
}

Result read(const QString& path)
{
    return parse(plat::readLines(path), plat::fileNameOf(path));
}

int entryFor(qint64 absoluteDay, int cycleLength)
{
    if (cycleLength < 1)
        return 1;
    if (absoluteDay >= 1 && absoluteDay <= cycleLength)
        return int(absoluteDay);
    // With cycle 28, day 30 gives 2 and day 0 gives 28. Day -1 gives 27, since a remainder of 0 or
    // below is moved up by one cycle.
    qint64 r = absoluteDay % cycleLength;
    if (r <= 0)
        r += cycleLength;
    return int(r);
}

MoonPhase phaseOn(const MoonAndTides& moon, qint64 absoluteDay)
{
    const int e = entryFor(absoluteDay, int(moon.Phases.size()));
    // A moon without phases gives the zero phase. entryFor returns 1 in that case, and the index
    // is not used.
    return moon.Phases.isEmpty() ? MoonPhase{} : moon.Phases.at(e - 1);
}

qint64 tideStrength(const QVector<MoonAndTides>& list, qint64 absoluteDay)
{
    qint64 sum = 0;
    for (const MoonAndTides& m : list)
        sum += phaseOn(m, absoluteDay).TideStrength;
    return sum;
}

} // namespace moons
