#pragma once
// The calendar file Utilities/Calendars/<calendar>.cal: one value a line, no
// header. Line 1 the title, line 2 the month count M, then M pairs (month
// name, days), a number nobody uses, the weekday count K and the K weekday
// names, then hours per day, minutes per hour, rounds per minute, the hour
// day begins and the hour night begins. Nothing in the program writes it.
//
// A calendar that would make the clock divide by zero (no months, no
// weekdays, no hours, minutes or rounds) is refused with its file and line.
#include <QString>
#include <QStringList>
#include <QVector>

struct CalendarMonth {
    QString Name;
    int Days = 0;
};

struct Calendar {
    QString Title;
    QVector<CalendarMonth> Months;
    int Unused = 0;
    QStringList Weekdays;
    int HoursPerDay = 0;
    int MinutesPerHour = 0;
    int RoundsPerMinute = 0;
    int DayStartHour = 0;
    int NightStartHour = 0;
};

namespace calendarfile {

// Utilities/Calendars/<name>.cal below the program folder.
QString filePath(const QString& appFolder, const QString& name);
// The path as messages show it: Utilities\Calendars\<name>.cal.
QString label(const QString& name);

// How far a reader goes: the world map needs only the minutes per hour and
// skips the month and weekday names; the clock and the calendar read all.
enum class Depth { MinutesPerHour, Whole };

struct ReadResult {
    bool ok = false;
    Calendar calendar;
    QString error;  // names the file (fileLabel) and the line
    int line = 0;   // the line that failed, from 1
};

ReadResult read(const QStringList& lines, const QString& fileLabel, Depth depth = Depth::Whole);

} // namespace calendarfile
