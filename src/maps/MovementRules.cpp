/*
 * Computes a group's movement rate and its time to cross one hexagon, a member's rate, and the
 * weather modifiers both use. `groupMovementTime` picks a base rate from the forced rate, the
 * transport or the group's own rate, and takes the percentage from `mediumPercentage`. It then
 * formats the minutes with `formatMovementTime`. `loadWeatherOptions` supplies the optional
 * weather argument.
 */
#include "maps/MovementRules.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <limits>

namespace movement {

int mediumPercentage(int terrainPart, const Group& g, const std::optional<weather::Options>& weather)
{
    if (!weather) return terrainPart;
    // The weather options reader keeps each modifier within a million; the
    // sum runs in 64 bits so that options read without that check cannot
    // overflow either.
    qint64 p = terrainPart;
    if (g.OnGround) p += weather->groundPercent;
    if (g.OnWater) p += weather->waterPercent;
    if (g.OnAir) p += weather->airPercent;
    if (g.OnUnderground) p = 0;
    return int(std::clamp<qint64>(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString formatMovementTime(int minutes, int minutesPerHour)
{
    const int hours = minutes / minutesPerHour;
    // With 60 minutes per hour, 125 minutes give 2 and 5, written "2:05"; the hours are not
    // padded.
    const int rest = minutes % minutesPerHour;
    return QString::number(hours) + QLatin1Char(':') + (rest < 10 ? QStringLiteral("0") : QString())
           + QString::number(rest);
}

GroupTime groupMovementTime(const Group& g, const GroupTimeInput& in)
{
    GroupTime out;
    int p = mediumPercentage(in.terrainAffects ? in.terrainSum : 0, g, in.weather);
    int b = 0;
    // A forced rate and the plain movement rate both drop the percentage, so only a transport's
    // rate is changed by terrain and weather.
    if (g.ForcedMovementRate != -1) {
        b = g.ForcedMovementRate;
        p = 0;
    } else if (in.transportExists) {
        int c = 0;
        // With several medium flags set, the later checks win: underground over air, air over
        // water, water over ground.
        if (g.OnGround) c = g.TransportGroundRate;
        if (g.OnWater) c = g.TransportWaterRate;
        if (g.OnAir) c = g.TransportAirRate;
        if (g.OnUnderground) c = g.TransportUndergroundRate;
        double w = 0;
        if (g.LoadAffectsMovement && g.TransportCapacity > 0)
            for (const GroupMember& m : g.Members) w += m.Weight + m.CarriedWeight + m.TransportWeight;
        const double capacity = g.TransportCapacity > 0 ? g.TransportCapacity : 1;
        // Worked: c = 30 with a load of 50 on capacity 200 gives 30 x (100 - 25) / 100 = 22.5,
        // rounded to the even 22. A load above capacity makes b negative, so r is clamped to 0 and
        // the time stays "0:00".
        b = plat::RoundHalfEven(c * (100.0 - w * 100.0 / capacity) / 100.0);
    } else {
        b = g.MovementRate;
        p = 0;
    }
    out.baseRate = b;
    double r = b + double(qint64(b) * p) / 100.0;
    if (r < 0) r = 0;
    out.rate = r;
    if (b > 0) {
        const int rounded = plat::RoundHalfEven(r);
        if (g.ForcedMovementRate == -1) out.movementRate = rounded;
        if (r > 0 && rounded > 0) {
            // Example: 60 minutes per hour, distance 3 and rate 15 give 60 x 8 x 3 / 15 = 96
            // minutes, shown as "1:36".
            out.minutes = plat::RoundHalfEven(double(in.minutesPerHour) * 8.0 * in.distance / rounded);
            if (out.minutes == 0) out.minutes = 1;
        }
    }
    out.text = formatMovementTime(out.minutes, in.minutesPerHour);
    return out;
}

int memberMovement(int memberRate, int percentage)
{
    const double r = memberRate + double(qint64(memberRate) * percentage) / 100.0;
    return r < 0 ? 0 : plat::RoundHalfEven(r);
}

std::optional<weather::Options> loadWeatherOptions(const QString& appFolder, const QString& kind)
{
    // A refused file (the group window says why) gives no modifiers.
    const weather::OptionsRead read = weather::readOptions(appFolder, kind);
    if (!read.usable()) return std::nullopt;
    return read.options;
}

} // namespace movement
