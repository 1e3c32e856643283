#pragma once
// Timed events of a group: 9 round slots and 180 minute slots, each empty or
// "<rounds left>;<text>". Every event is counted down by its own count of
// rounds, whatever slot holds it; after each pass the pending events are put
// back into the slot that matches their count (round slot N for fewer rounds
// than a minute, minute slot N div R otherwise). Two events due at the same
// moment never overwrite each other: the second takes the nearest free slot.
#include <QString>
#include <QStringList>

#include <array>

namespace timedevents {

using RoundSlots = std::array<QString, 9>;
using MinuteSlots = std::array<QString, 180>;

enum class Pass { Round, Minute, Hour, DayOrLonger };

// Counts every pending event down by one round, one minute or one hour (in
// rounds of this calendar); after a day, month or year every event is due.
// Returns the texts of the events that fell due, round slots first, then
// minute slots, each in ascending order; their slots are freed. A slot whose
// count is not a whole number is left as it is.
QStringList process(RoundSlots& rounds, MinuteSlots& minutes, Pass pass, int roundsPerMinute,
                    int minutesPerHour);

// The message shown when an event falls due.
QString firedMessage(const QString& text);

// The count of rounds of a slot text and the event's text (after the first
// ';'). False when the slot is empty or its count is not a whole number.
bool parseSlot(const QString& slot, int& count, QString& text);

} // namespace timedevents
