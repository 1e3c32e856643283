#include "game/TravelClock.h"

#include <algorithm>

namespace travelclock {

namespace {

// Minute steps from t up to and including the one that begins the next day.
qint64 stepsToNextDay(const Calendar& cal, const ClockTime& t)
{
    return qint64(cal.HoursPerDay - 1 - t.Hour) * cal.MinutesPerHour + (cal.MinutesPerHour - 1 - t.Minute) + 1;
}

// n minute steps that stay within the day.
void advanceWithinDay(const Calendar& cal, ClockTime& t, qint64 n)
{
    const qint64 total = qint64(t.Hour) * cal.MinutesPerHour + t.Minute + n;
    t.Hour = int(total / cal.MinutesPerHour);
    t.Minute = int(total % cal.MinutesPerHour);
}

} // namespace

qint64 passesToNextEvent(const timedevents::RoundSlots& rounds, const timedevents::MinuteSlots& minuteSlots,
                         int roundsPerMinute)
{
    const qint64 r = std::max(1, roundsPerMinute);
    qint64 next = 0;
    auto consider = [&](const QString& slot) {
        int count = 0;
        QString text;
        if (!timedevents::parseSlot(slot, count, text))
            return;
        // A minute pass takes R rounds off every count and fires the counts
        // that reach 0 or less.
        const qint64 passes = count <= 0 ? 1 : std::max<qint64>(1, (count + r - 1) / r);
        next = next == 0 ? passes : std::min(next, passes);
    };
    for (const QString& s : rounds)
        consider(s);
    for (const QString& s : minuteSlots)
        consider(s);
    return next;
}

qint64 run(const Calendar& cal, ClockTime& t, timedevents::RoundSlots& rounds, timedevents::MinuteSlots& minuteSlots,
           qint64 minutes, const std::function<void(const Stop&)>& atStop)
{
    if (minutes <= 0 || cal.monthCount() < 1)
        return 0;
    // The first step brings the time inside the calendar; the others keep it
    // there. A first step that is refused leaves the time as it was.
    const ClockTime original = t;
    t = groupclock::clamped(cal, t);
    qint64 taken = 0;
    while (taken < minutes) {
        const qint64 toDay = stepsToNextDay(cal, t);
        const qint64 toEvent = passesToNextEvent(rounds, minuteSlots, cal.RoundsPerMinute);
        qint64 jump = std::min(minutes - taken, toDay);
        if (toEvent > 0)
            jump = std::min(jump, toEvent);
        // The steps before the last of the jump change neither the day nor
        // fire an event; their passes only count the events down (one pass
        // at a time, so that every event lands in the slot it would).
        advanceWithinDay(cal, t, jump - 1);
        if (toEvent > 0)
            for (qint64 k = 1; k < jump; ++k)
                timedevents::process(rounds, minuteSlots, timedevents::Pass::Minute, cal.RoundsPerMinute,
                                     cal.MinutesPerHour);
        taken += jump - 1;
        // The last step of the jump, with its carries.
        const StepResult step = groupclock::step(cal, t, ClockStep::MinuteUp);
        if (!step.done) {
            if (taken == 0)
                t = original;
            return taken;
        }
        ++taken;
        Stop stop;
        stop.dayChanged = step.dayChanged;
        if (toEvent > 0)
            stop.fired = timedevents::process(rounds, minuteSlots, timedevents::Pass::Minute, cal.RoundsPerMinute,
                                              cal.MinutesPerHour);
        if (stop.dayChanged || !stop.fired.isEmpty()) {
            stop.time = t;
            if (atStop)
                atStop(stop);
        }
    }
    return taken;
}

} // namespace travelclock
