/*
 * Builds the world calendar's month grid from a Calendar and the sorted event lists of
 * CalendarEvents, and moves the shown month. Days are matched to entries by the fixed "YYYY-MM-DD
 * - name" positions. One-time entries win over recurrent ones, which match on month and day only.
 * Each shown month that back, next, shownOfEntry and firstShown (when it has entries) return goes
 * through clampShown, which keeps the year between kFirstYear and kLastYear and the month within
 * the calendar.
 */
#include "game/CalendarGrid.h"

#include "platform/Numbers.h"

namespace calgrid {

int leadingBlanks(const Calendar& cal, int year, int month)
{
    return calendar::weekdayIndex(cal, year, month, 1);
}

DayEvent checkDay(const calevents::Lists& lists, int year, int month, int day)
{
    DayEvent d;
    const QString key = calevents::dateLabel(year, month, day);
    // The first match in list order wins.
    for (const QString& e : lists.oneTime)
        if (e.left(10) == key) {
            d.found = true;
            d.name = e.mid(13);
            return d;
        }
    const QString monthDay = key.mid(5);
    for (const QString& e : lists.recurrent)
        if (e.mid(5, 5) == monthDay) {
            d.found = true;
            d.name = e.mid(13);
            d.recurrent = true;
            return d;
        }
    return d;
}

QVector<Cell> monthCells(const Calendar& cal, const calevents::Lists& lists, int year, int month)
{
    // Default cells have day 0 and serve as the blanks. A month outside the calendar has 0 days
    // and gives only blanks.
    QVector<Cell> cells(leadingBlanks(cal, year, month));
    const int days = cal.daysOf(month);
    for (int d = 1; d <= days; ++d) cells.append(Cell{d, checkDay(lists, year, month, d)});
    return cells;
}

QString editorEventName(const calevents::Lists& lists, int year, int month, int day, const QString& eventName)
{
    const QString date = calevents::dateLabel(year, month, day);
    if (eventName.isEmpty()) {
        // A day without an event names a new event. A day that shows an
        // empty-named event still opens it.
        if (!checkDay(lists, year, month, day).found)
            return date;
    }
    // An empty eventName on a day that shows an event builds "date - " and so finds the
    // empty-named entry.
    const QString entry = date + QStringLiteral(" - ") + eventName;
    if (lists.oneTime.contains(entry))
        return entry;
    const QString monthDay = entry.mid(5);
    QString found;
    for (const QString& e : lists.recurrent)
        if (e.mid(5) == monthDay) found = e;
    return found.isEmpty() ? date : found;
}

namespace {

Shown clampShown(int year, int month, const Calendar& cal)
{
    if (year < kFirstYear) return {kFirstYear, 1};
    // Past the last year the view stops on that year's last month; qMax keeps month 1 for a
    // calendar with no months.
    if (year > kLastYear) return {kLastYear, qMax(1, cal.monthCount())};
    return {year, qBound(1, month, qMax(1, cal.monthCount()))};
}

} // namespace

Shown shownOfEntry(const QString& entry, const Calendar& cal)
{
    int year = 0, month = 1;
    if (!plat::TryStrToInt(entry.mid(0, 4), year) || !plat::TryStrToInt(entry.mid(5, 2), month))
        return clampShown(0, 1, cal);
    return clampShown(year, month, cal);
}

Shown firstShown(const calevents::Lists& lists, const Calendar& cal)
{
    if (lists.oneTime.isEmpty() && lists.recurrent.isEmpty())
        return {0, 1};
    if (lists.oneTime.isEmpty())
        return shownOfEntry(lists.recurrent.first(), cal);
    if (lists.recurrent.isEmpty())
        return shownOfEntry(lists.oneTime.first(), cal);
    const QString a = lists.oneTime.first().left(4) + lists.oneTime.first().mid(5, 2);
    const QString b = lists.recurrent.first().left(4) + lists.recurrent.first().mid(5, 2);
    // The first entries are compared as fixed-width "YYYYMM" strings, which sort like the numbers.
    // The strict < keeps the one-time entry on a tie.
    return shownOfEntry(b < a ? lists.recurrent.first() : lists.oneTime.first(), cal);
}

Shown back(Shown s, const Calendar& cal)
{
    if (s.month - 1 < 1)
        return clampShown(s.year - 1, cal.monthCount(), cal);
    return clampShown(s.year, s.month - 1, cal);
}

Shown next(Shown s, const Calendar& cal)
{
    if (s.month + 1 > cal.monthCount())
        return clampShown(s.year + 1, 1, cal);
    return clampShown(s.year, s.month + 1, cal);
}

QString yearError(const QString& text, int& year)
{
    int y = 0;
    if (!plat::TryStrToInt(text, y))
        return QStringLiteral("The valued entered is not a valid year.");
    if (y < kFirstYear || y > kLastYear)
        return QStringLiteral("Year must be a number between 0 and 9999.");
    // year is written only when the text is accepted.
    year = y;
    return {};
}

} // namespace calgrid
