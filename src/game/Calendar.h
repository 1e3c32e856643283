#pragma once
// A world's calendar, Utilities/Calendars/<name>.cal: one value a line, no
// header: title; month count M; M pairs of month name and days; one number
// that nobody uses; weekday count K; K weekday names; hours per day; minutes
// per hour; rounds per minute; hour at which day begins; hour at which night
// begins. Lines after the last are ignored.
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

struct CalendarMonth {
    QString Name;
    int Days = 0;
    bool operator==(const CalendarMonth&) const = default;
};

struct Calendar {
    QString Title;
    QVector<CalendarMonth> Months;  // index 0 = month 1
    QStringList WeekdayNames;       // index 0 = first weekday
    int HoursPerDay = 24;
    int MinutesPerHour = 60;
    int RoundsPerMinute = 10;
    int DayStartHour = 6;
    int NightStartHour = 18;

    int monthCount() const { return int(Months.size()); }
    int weekdayCount() const { return int(WeekdayNames.size()); }
    // Days of month m (from 1); 0 outside the calendar.
    int daysOf(int month) const;
    // Sum of the days of all months.
    int yearLength() const;
    // Sum of the days of months 1 to month - 1.
    int daysBefore(int month) const;
    bool operator==(const Calendar&) const = default;
};

// Limits of the clock: years 0 to 9999.
constexpr int kFirstYear = 0;
constexpr int kLastYear = 9999;

// The largest calendar the group clock can run. Its day, month, hour and
// minute fields hold -1 to 99 and its round field 0 to 99, and a carry needs
// the value one above the last to fit: at most 98 months of at most 98 days,
// 99 hours of 99 minutes, and 98 rounds a minute. A year is then at most
// 98 x 98 days, so no sum of days can overflow.
constexpr int kMostMonths = 98;
constexpr int kMostDays = 98;
constexpr int kMostHours = 99;
constexpr int kMostMinutes = 99;
constexpr int kMostRounds = 98;

namespace calendarfile {

QString folder(const QString& appFolder);
// Empty when the name is not a safe file name.
QString filePath(const QString& appFolder, const QString& calendarName);

struct Result {
    bool ok = false;
    Calendar calendar;
    QString error;  // "<file>, line <n>: ..." when not ok
};

// Reads a calendar from its lines. A number that does not convert, a month
// count, weekday count, month length, hours, minutes or rounds of 0 or less,
// or a count beyond what the clock can run (the limits above), refuses the
// file naming the file and the line.
Result parse(const QStringList& lines, const QString& fileName);
Result read(const QString& path);

// The calendar `calendarName` when its file exists and reads; none when it is
// missing or refused. A group's date is counted by this calendar: the game
// file reader holds the date to it, and a group that takes the calendar has
// its date brought inside it.
std::optional<Calendar> readNamed(const QString& appFolder, const QString& calendarName);

} // namespace calendarfile

namespace calendar {

// Absolute day: day 1 of month 1 of year 0 is day 1.
qint64 absoluteDay(const Calendar& cal, int year, int month, int day);
// Weekday of a date, 0 = first weekday (day 1 of month 1 of year 0).
int weekdayIndex(const Calendar& cal, int year, int month, int day);
// "<month name> - <weekday name>".
QString monthAndDayName(const Calendar& cal, int year, int month, int day);
// Day holds from DayStartHour up to (not including) NightStartHour.
bool isDay(const Calendar& cal, int hour);

} // namespace calendar
