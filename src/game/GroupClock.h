#pragma once
// The group clock: a date and time counted by a calendar, stepped one unit at
// a time with carries and borrows through round, minute, hour, day, month and
// year. Years run from 0 to 9999; a step that would leave them is refused.
#include "game/Calendar.h"

#include <QString>

struct Group;
struct GroupMember;
template <typename T> class QList;
template <typename T> using QVector = QList<T>;

struct ClockTime {
    int Day = 1;     // from 1
    int Month = 1;   // from 1
    int Year = 0;    // from 0
    int Hour = 0;    // from 0
    int Minute = 0;  // from 0
    int Round = 1;   // from 1
    bool operator==(const ClockTime&) const = default;
};

enum class ClockStep {
    RoundUp, RoundDown, MinuteUp, MinuteDown, HourUp, HourDown,
    DayUp, DayDown, MonthUp, MonthDown, YearUp, YearDown
};

struct StepResult {
    bool done = false;        // false: refused, the time is unchanged
    bool dayChanged = false;  // the date moved to another day
    bool carried = false;     // the stepped unit ran over into the next one
};

namespace groupclock {

ClockTime fromGroup(const Group& g);
// Writes every date and time field into the group.
void toGroup(const ClockTime& t, Group& g);

// Brings every field inside the calendar: month 1 to the month count, day 1
// to the month's days, hour, minute and round inside their ranges, year 0 to
// 9999.
ClockTime clamped(const Calendar& cal, ClockTime t);

// Brings the group's date inside the calendar, as clamped does, stores it in
// the group and returns it.
ClockTime bringInside(const Calendar& cal, Group& g);

// The group takes the calendar `calendarName` (a world map places it, or it
// follows a link to another world). Its date is brought inside that calendar
// when the calendar reads, so that a game saved then is one the game file
// reader accepts; a calendar that is missing or refused leaves the date as
// it is (the reader then holds it to the clock's own ranges only).
void takeCalendar(const QString& appFolder, const QString& calendarName, Group& g);

// One step of the clock. The time is first brought inside the calendar.
// The month and year steps keep the day unless the new month is shorter.
StepResult step(const Calendar& cal, ClockTime& t, ClockStep which);

// What a round that stays within its minute does to the members: a positive
// stun grows by 1, the shield regenerates up to its total, the distance of
// the round starts again from 0. The window shows the changed values in the
// member panels, so that closing it does not write old ones back.
void applyRoundToMembers(QVector<GroupMember>& members);

// The date pop-ups: the typed text as the new day, month or year. Returns the
// error message to show (empty when the value was taken). The month is then
// clamped to the calendar and the day to the month's days.
enum class DateField { Day, Month, Year };
QString enterDate(const Calendar& cal, ClockTime& t, DateField field, const QString& text);

// Why a stored date is one the clock cannot show: a field outside the
// clock's range (day and month 1 to 98, year 0 to 9999, hour and minute 0 to
// 98, round 1 to 98) or, when the group's calendar is given, outside that
// calendar. The fields are looked at in their order: day, month, year, hour,
// minute, round (the day against its month only once the month is inside).
struct DateFault {
    int field = -1;  // 0 day ... 5 round; -1 when the clock shows the date
    QString why;     // "the day must be between 1 and 30, ..."
    explicit operator bool() const { return field >= 0; }
};
DateFault dateFault(const ClockTime& t, const Calendar* cal = nullptr, const QString& calendarName = QString());

// "YYYYMMDD" and "YYYY-MM-DD" of the date.
QString dateKey(const ClockTime& t);
QString dateLabel(const ClockTime& t);

} // namespace groupclock
