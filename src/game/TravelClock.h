#pragma once
// The clock of a crossing: many minute steps, each followed by the minute
// pass of the timed events, as the minute arrow does them one at a time, but
// jumping over the minutes in which nothing is shown, so that a long crossing
// costs about what a short one does.
#include "game/GroupClock.h"
#include "game/TimedEvents.h"

#include <QStringList>
#include <functional>

namespace travelclock {

// A moment of the crossing the window must show: the date moved to another
// day, or timed events fell due (their texts, in the order of the minute
// pass), or both.
struct Stop {
    ClockTime time;
    bool dayChanged = false;
    QStringList fired;
    bool operator==(const Stop&) const = default;
};

// Runs up to `minutes` minute steps from t. After each step the minute pass
// counts the timed events down; atStop is called for every step that changed
// the day or fired events, in time order, with the time after that step. The
// result and t, the slots and the stops are those of the steps taken one by
// one. Returns the number of steps taken: fewer than asked when the clock
// reaches the last minute of year 9999, where a step is refused.
qint64 run(const Calendar& cal, ClockTime& t, timedevents::RoundSlots& rounds, timedevents::MinuteSlots& minuteSlots,
           qint64 minutes, const std::function<void(const Stop&)>& atStop);

// The number of minute passes after which the first pending event falls due
// (1 for an event in a round slot); 0 when no slot holds a readable event.
qint64 passesToNextEvent(const timedevents::RoundSlots& rounds, const timedevents::MinuteSlots& minuteSlots,
                         int roundsPerMinute);

} // namespace travelclock
