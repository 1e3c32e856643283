/*
 * Links a Group's six clock fields (day, month, year, hour, minute, round) to a ClockTime and
 * moves that time within a Calendar's limits. fromGroup and toGroup copy the fields both ways, and
 * clamped pulls a time inside the calendar. step advances a clamped copy by one unit through the
 * up/down helpers, which carry into larger units, and writes it back only when the year stays in
 * range. enterDate checks typed date fields, and dateFault reports the first clock field a loaded
 * group cannot show, by index; readGroup uses that index to find the faulty line.
 */
#include "game/GroupClock.h"

#include "game/GameRecords.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace groupclock {

ClockTime fromGroup(const Group& g)
{
    return ClockTime{g.Day, g.Month, g.Year, g.Hour, g.Minute, g.Round};
}

void toGroup(const ClockTime& t, Group& g)
{
    g.Day = t.Day;
    g.Month = t.Month;
    g.Year = t.Year;
    g.Hour = t.Hour;
    g.Minute = t.Minute;
    g.Round = t.Round;
}

// Year, then month, then day: the day's limit depends on the month already clamped. std::max keeps
// each upper bound at or above the lower one, so a calendar with no months or hours still gives a
// valid range. Example: day 31 of month 2 in a calendar whose month 2 has 28 days becomes 28.
ClockTime clamped(const Calendar& cal, ClockTime t)
{
    t.Year = std::clamp(t.Year, kFirstYear, kLastYear);
    t.Month = std::clamp(t.Month, 1, std::max(1, cal.monthCount()));
    t.Day = std::clamp(t.Day, 1, std::max(1, cal.daysOf(t.Month)));
    t.Hour = std::clamp(t.Hour, 0, std::max(0, cal.HoursPerDay - 1));
    t.Minute = std::clamp(t.Minute, 0, std::max(0, cal.MinutesPerHour - 1));
    t.Round = std::clamp(t.Round, 1, std::max(1, cal.RoundsPerMinute));
    return t;
}

ClockTime bringInside(const Calendar& cal, Group& g)
{
    const ClockTime inside = clamped(cal, fromGroup(g));
    toGroup(inside, g);
    return inside;
}

// The name is stored even when the calendar does not read; the group's time is then left as it
// was.
void takeCalendar(const QString& appFolder, const QString& calendarName, Group& g)
{
    g.CalendarName = calendarName;
    if (const std::optional<Calendar> cal = calendarfile::readNamed(appFolder, calendarName)) bringInside(*cal, g);
}

namespace {

// Each helper moves the time by one unit with the carries above it and says
// whether the result stays inside years 0 to 9999.
bool yearUp(ClockTime& t) { return ++t.Year <= kLastYear; }
bool yearDown(ClockTime& t) { return --t.Year >= kFirstYear; }

// One unit up: past `last` it starts again at `first` and the next larger
// unit carries.
template <class Carry>
bool up(int& unit, int last, int first, Carry carry)
{
    // The carry's result becomes the step's result, so a failure at the year end passes down
    // through every unit. Example: hour 23 with last 23 becomes 24, so it restarts at 0 and the
    // day steps up.
    if (++unit <= last) return true;
    unit = first;
    return carry();
}

// One unit down: below `first` it starts again at `last` and the next larger
// unit lends.
template <class Borrow>
bool down(int& unit, int first, int last, Borrow borrow)
{
    if (--unit >= first) return true;
    unit = last;
    return borrow();
}

bool monthUp(const Calendar& cal, ClockTime& t)
{
    return up(t.Month, cal.monthCount(), 1, [&] { return yearUp(t); });
}

bool monthDown(const Calendar& cal, ClockTime& t)
{
    return down(t.Month, 1, cal.monthCount(), [&] { return yearDown(t); });
}

bool dayUp(const Calendar& cal, ClockTime& t)
{
    return up(t.Day, cal.daysOf(t.Month), 1, [&] { return monthUp(cal, t); });
}

bool dayDown(const Calendar& cal, ClockTime& t)
{
    // This does not use down(): the new day depends on how many days the previous month has, which
    // is known only after monthDown has run. Example: day 1 of month 3 becomes the last day of
    // month 2.
    if (--t.Day < 1) {
        if (!monthDown(cal, t))
            return false;
        t.Day = cal.daysOf(t.Month);
    }
    return true;
}

bool hourUp(const Calendar& cal, ClockTime& t)
{
    // Hours and minutes count from 0, so their last value is the count minus one; rounds count
    // from 1 and end at RoundsPerMinute.
    return up(t.Hour, cal.HoursPerDay - 1, 0, [&] { return dayUp(cal, t); });
}

bool hourDown(const Calendar& cal, ClockTime& t)
{
    return down(t.Hour, 0, cal.HoursPerDay - 1, [&] { return dayDown(cal, t); });
}

bool minuteUp(const Calendar& cal, ClockTime& t)
{
    return up(t.Minute, cal.MinutesPerHour - 1, 0, [&] { return hourUp(cal, t); });
}

bool minuteDown(const Calendar& cal, ClockTime& t)
{
    return down(t.Minute, 0, cal.MinutesPerHour - 1, [&] { return hourDown(cal, t); });
}

bool roundUp(const Calendar& cal, ClockTime& t)
{
    return up(t.Round, cal.RoundsPerMinute, 1, [&] { return minuteUp(cal, t); });
}

bool roundDown(const Calendar& cal, ClockTime& t)
{
    return down(t.Round, 1, cal.RoundsPerMinute, [&] { return minuteDown(cal, t); });
}

} // namespace

StepResult step(const Calendar& cal, ClockTime& t, ClockStep which)
{
    StepResult r;
    // A calendar without months cannot hold any date, so t is left unchanged.
    if (cal.monthCount() < 1)
        return r;
    // Starting from the clamped time means a stored value outside the calendar steps from its
    // nearest value inside it. before keeps that time for the comparisons below.
    const ClockTime before = clamped(cal, t);
    ClockTime next = before;
    bool ok = false;
    switch (which) {
    case ClockStep::RoundUp: ok = roundUp(cal, next); break;
    case ClockStep::RoundDown: ok = roundDown(cal, next); break;
    case ClockStep::MinuteUp: ok = minuteUp(cal, next); break;
    case ClockStep::MinuteDown: ok = minuteDown(cal, next); break;
    case ClockStep::HourUp: ok = hourUp(cal, next); break;
    case ClockStep::HourDown: ok = hourDown(cal, next); break;
    case ClockStep::DayUp: ok = dayUp(cal, next); break;
    case ClockStep::DayDown: ok = dayDown(cal, next); break;
    case ClockStep::MonthUp: ok = monthUp(cal, next); break;
    case ClockStep::MonthDown: ok = monthDown(cal, next); break;
    case ClockStep::YearUp: ok = yearUp(next); break;
    case ClockStep::YearDown: ok = yearDown(next); break;
    }
    // The units moved only in the copy, so a step past the first or last year leaves t exactly as
    // it was.
    if (!ok)
        return r;
    // A month or year step onto a shorter month keeps the day inside it.
    next.Day = std::min(next.Day, cal.daysOf(next.Month));
    r.done = true;
    // carried tells whether the next larger unit changed. For an hour step that is the date
    // itself; year steps never carry.
    r.dayChanged = next.Day != before.Day || next.Month != before.Month || next.Year != before.Year;
    switch (which) {
    case ClockStep::RoundUp:
    case ClockStep::RoundDown: r.carried = next.Minute != before.Minute; break;
    case ClockStep::MinuteUp:
    case ClockStep::MinuteDown: r.carried = next.Hour != before.Hour; break;
    case ClockStep::HourUp:
    case ClockStep::HourDown: r.carried = r.dayChanged; break;
    case ClockStep::DayUp:
    case ClockStep::DayDown: r.carried = next.Month != before.Month; break;
    case ClockStep::MonthUp:
    case ClockStep::MonthDown: r.carried = next.Year != before.Year; break;
    case ClockStep::YearUp:
    case ClockStep::YearDown: break;
    }
    t = next;
    return r;
}

// Changes each member once per round: fatigue grows while above 0, the shield regenerates up to
// its total, and the round's distance is cleared.
void applyRoundToMembers(QVector<GroupMember>& members)
{
    for (GroupMember& m : members) {
        // The sums stay within a whole number: a value at its edge stays there.
        if (m.Stun > 0 && m.Stun < INT_MAX)
            ++m.Stun;
        // The sum is taken in 64 bits so it cannot overflow. A negative regeneration can take it
        // below INT_MIN, so the result is floored there. Example: current 8, regeneration 5, total
        // 10 gives 10.
        const qint64 shield = std::min<qint64>(m.TotalShield, qint64(m.CurrentShield) + m.ShieldRegeneration);
        m.CurrentShield = int(std::max<qint64>(shield, INT_MIN));
        m.DistanceThisRound = 0;
    }
}

// Returns the message shown for an unreadable value or one out of range, and an empty string once
// the field is stored. Day and month accept 1 to 99 here; clamped then pulls the result inside the
// calendar without a message, so day 31 in a 30-day month becomes 30.
QString enterDate(const Calendar& cal, ClockTime& t, DateField field, const QString& text)
{
    const char* what = field == DateField::Day ? "day" : field == DateField::Month ? "month" : "year";
    const int highest = field == DateField::Year ? kLastYear : 99;
    int value = 0;
    if (!plat::TryStrToInt(text, value))
        return QStringLiteral("The %1 inserted is not valid.").arg(QLatin1String(what));
    if (value < 1 || value > highest)
        return QStringLiteral("The %1 value must be between 1 and %2.").arg(QLatin1String(what)).arg(highest);
    switch (field) {
    case DateField::Day: t.Day = value; break;
    case DateField::Month: t.Month = value; break;
    case DateField::Year: t.Year = value; break;
    }
    t = clamped(cal, t);
    return {};
}

DateFault dateFault(const ClockTime& t, const Calendar* cal, const QString& calendarName)
{
    struct Field {
        int value;
        const char* name;
        int least, most;     // what the clock shows
        int calendarMost;    // what the calendar holds; -1: no limit of its own
        const char* inside;  // what of the calendar that limit is
    };
    // With no calendar, or a month the calendar lacks, the day is checked only against the clock's
    // own range. The month is then reported by its own entry.
    const bool monthInside = !cal || (t.Month >= 1 && t.Month <= cal->monthCount());
    const Field fields[] = {
        {t.Day, "day", 1, kMostDays, cal && monthInside ? cal->daysOf(t.Month) : -1, "the days of month %1"},
        {t.Month, "month", 1, kMostMonths, cal ? cal->monthCount() : -1, "the months"},
        {t.Year, "year", kFirstYear, kLastYear, -1, ""},
        {t.Hour, "hour", 0, kMostHours - 1, cal ? cal->HoursPerDay - 1 : -1, "the hours of a day"},
        {t.Minute, "minute", 0, kMostMinutes - 1, cal ? cal->MinutesPerHour - 1 : -1, "the minutes of an hour"},
        {t.Round, "round", 1, kMostRounds, cal ? cal->RoundsPerMinute : -1, "the rounds of a minute"},
    };
    // Fields are checked in their line order, and the first fault is returned with its index. The
    // calendar only narrows upper limits; the lower ones stay the clock's.
    for (int i = 0; i < int(std::size(fields)); ++i) {
        const Field& f = fields[i];
        const bool outsideClock = f.value < f.least || f.value > f.most;
        const bool outsideCalendar = f.calendarMost >= 0 && f.value > f.calendarMost;
        if (!outsideClock && !outsideCalendar) continue;
        QString why = QStringLiteral("the %1 must be between %2 and %3")
                          .arg(QLatin1String(f.name))
                          .arg(f.least)
                          .arg(outsideClock ? f.most : f.calendarMost);
        // The calendar is named only when the clock's range holds, so the message gives the
        // calendar's limit. Example: day 30 of month 2 with 28 days: "the day must be between 1
        // and 28, the days of month 2 of the calendar …".
        if (!outsideClock) {
            QString inside = QString::fromLatin1(f.inside);
            if (inside.contains(QLatin1Char('%'))) inside = inside.arg(t.Month);
            why += QStringLiteral(", ") + inside + QStringLiteral(" of the calendar \"%1\"").arg(calendarName);
        }
        return {i, why};
    }
    return {};
}

QString dateKey(const ClockTime& t)
{
    // Zero-padded year, month and day with no separator, so for years of up to four digits these
    // keys sort as text in date order.
    return QStringLiteral("%1%2%3")
        .arg(t.Year, 4, 10, QLatin1Char('0'))
        .arg(t.Month, 2, 10, QLatin1Char('0'))
        .arg(t.Day, 2, 10, QLatin1Char('0'));
}

QString dateLabel(const ClockTime& t)
{
    return QStringLiteral("%1-%2-%3")
        .arg(t.Year, 4, 10, QLatin1Char('0'))
        .arg(t.Month, 2, 10, QLatin1Char('0'))
        .arg(t.Day, 2, 10, QLatin1Char('0'));
}

} // namespace groupclock
