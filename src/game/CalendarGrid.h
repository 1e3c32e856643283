#pragma once
// The world calendar's month: which cells the grid shows, which days carry
// an event, moving between months and years (0 to 9999).
#include "game/Calendar.h"
#include "game/CalendarEvents.h"

#include <QVector>

namespace calgrid {

struct Shown {
    int year = 0;
    int month = 1;
    bool operator==(const Shown&) const = default;
};

// Blank cells before day 1: the weekday of day 1 of the month (years are
// all of the same length, day 1 of year 0 is the first weekday).
int leadingBlanks(const Calendar& cal, int year, int month);

// The event a day shows: the first one-time entry of that date; only when
// there is none, the first recurrent entry of that month and day (whatever
// its year). Empty name when none.
struct DayEvent {
    bool found = false;
    QString name;
    bool recurrent = false;
};
DayEvent checkDay(const calevents::Lists& lists, int year, int month, int day);

// One cell of the grid: day 0 for a blank cell.
struct Cell {
    int day = 0;
    DayEvent event;
};
QVector<Cell> monthCells(const Calendar& cal, const calevents::Lists& lists, int year, int month);

// What the event editor opens on for a clicked day that shows `eventName`
// (empty: the bare date, a new event): the one-time entry of that date and
// name, else the last recurrent entry of that month, day and name.
QString editorEventName(const calevents::Lists& lists, int year, int month, int day, const QString& eventName);

// The month shown on opening: the earlier of the first entries of both
// lists (the one-time list's on a tie); year 0 month 1 without events.
Shown firstShown(const calevents::Lists& lists, const Calendar& cal);
// The shown month of a list entry (kept within the calendar).
Shown shownOfEntry(const QString& entry, const Calendar& cal);
Shown back(Shown s, const Calendar& cal);
Shown next(Shown s, const Calendar& cal);

// A typed year: empty text when accepted (year set), else the message.
QString yearError(const QString& text, int& year);

} // namespace calgrid
