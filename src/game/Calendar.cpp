/*
 * Holds a world calendar's month lengths and weekday names, reads it from a .cal text file under
 * the program folder, and turns dates into absolute day numbers and weekday names. parse walks the
 * lines in file order through one Reader whose cursor only moves forward, so each field is read
 * right after the one before it. The first bad line stops the read, its message goes into
 * Result.error, and ok stays false. readNamed builds the path from a calendar name and gives no
 * calendar when the file is missing or refused. The date functions count every year as yearLength
 * days, with day 1 of month 1 of year 0 as absolute day 1.
 */
#include "game/Calendar.h"

#include "platform/LineError.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <climits>

int Calendar::daysOf(int month) const
{
    // A month outside 1 to monthCount, such as 0 or 13 in a twelve-month calendar, gives 0 days
    // instead of indexing outside Months.
    return month >= 1 && month <= monthCount() ? Months.at(month - 1).Days : 0;
}

int Calendar::yearLength() const
{
    int sum = 0;
    for (const CalendarMonth& m : Months)
        sum += m.Days;
    return sum;
}

int Calendar::daysBefore(int month) const
{
    int sum = 0;
    // The loop also stops at monthCount, so a month past the end counts the whole year. Example:
    // with months of 30, 28 and 31 days, daysBefore(3) = 58 and daysBefore(1) = 0.
    for (int m = 1; m < month && m <= monthCount(); ++m)
        sum += Months.at(m - 1).Days;
    return sum;
}

namespace calendarfile {

QString folder(const QString& appFolder)
{
    return plat::path(appFolder, "Utilities", "Calendars");
}

QString filePath(const QString& appFolder, const QString& calendarName)
{
    // A name that is not a safe path component gives an empty path, which readNamed treats as a
    // missing file.
    if (!plat::isSafeComponent(calendarName))
        return {};
    return plat::path(folder(appFolder), calendarName + QStringLiteral(".cal"));
}

namespace {

struct Reader {
    const QStringList& lines;
    QString fileName;
    int next = 0;  // index of the next line
    QString error;

    QString text()
    {
        // Reading past the last line gives an empty string and still moves the cursor, so later
        // reads also land past the end.
        const QString t = next < lines.size() ? lines.at(next) : QString();
        ++next;
        return t;
    }
    bool fail(int lineIndex, const QString& why)
    {
        // lineIndex counts from 0, while messages count lines from 1.
        error = plat::lineError(fileName, lineIndex + 1, why);
        return false;
    }
    // A whole number from `least` to `most`.
    bool number(int& value, int least, const QString& what, int most = INT_MAX)
    {
        // The index is taken before text() moves on, so an error names the line that held the bad
        // value.
        const int at = next;
        const QString t = text();
        if (!plat::TryStrToInt(t, value))
            return fail(at, QStringLiteral("'%1' is not a valid integer value").arg(t));
        if (value < least)
            return fail(at, QStringLiteral("the %1 must be at least %2").arg(what).arg(least));
        if (value > most)
            return fail(at, QStringLiteral("the %1 must be at most %2").arg(what).arg(most));
        return true;
    }
};

} // namespace

Result parse(const QStringList& lines, const QString& fileName)
{
    Result r;
    Reader in{lines, fileName, 0, QString()};
    Calendar& cal = r.calendar;
    cal.Title = in.text();
    int months = 0;
    if (!in.number(months, 1, QStringLiteral("number of months"), kMostMonths)) {
        r.error = in.error;
        return r;
    }
    // A count larger than the lines left fails at the first missing line
    // without taking memory for months the file cannot hold.
    if (months > (lines.size() - in.next) / 2) {
        // Index lines.size() is reported as line lines.size() + 1, the first line the file lacks.
        // Example: a 10-line file leaves 8 lines after the title and count, room for 4 month
        // pairs, so a count of 5 is refused here.
        in.fail(int(lines.size()), QStringLiteral("the file ends before its months"));
        r.error = in.error;
        return r;
    }
    cal.Months.resize(months);
    for (CalendarMonth& m : cal.Months) {
        m.Name = in.text();
        if (!in.number(m.Days, 1, QStringLiteral("number of days of a month"), kMostDays)) {
            r.error = in.error;
            return r;
        }
    }
    // The number after the months only has to convert: with INT_MIN as least and the INT_MAX
    // default as most, no range check can fail for it.
    int unused = 0;
    int weekdays = 0;
    if (!in.number(unused, INT_MIN, QString()) ||
        !in.number(weekdays, 1, QStringLiteral("number of weekdays"))) {
        r.error = in.error;
        return r;
    }
    // Each weekday name takes one line, so a count larger than the lines left is refused before
    // any name is appended.
    if (weekdays > lines.size() - in.next) {
        in.fail(int(lines.size()), QStringLiteral("the file ends before its weekdays"));
        r.error = in.error;
        return r;
    }
    for (int i = 0; i < weekdays; ++i)
        cal.WeekdayNames << in.text();
    // The day and night start hours only have to convert; they are not bounded by HoursPerDay.
    if (!in.number(cal.HoursPerDay, 1, QStringLiteral("number of hours per day"), kMostHours) ||
        !in.number(cal.MinutesPerHour, 1, QStringLiteral("number of minutes per hour"), kMostMinutes) ||
        !in.number(cal.RoundsPerMinute, 1, QStringLiteral("number of rounds per minute"), kMostRounds) ||
        !in.number(cal.DayStartHour, INT_MIN, QString()) ||
        !in.number(cal.NightStartHour, INT_MIN, QString())) {
        r.error = in.error;
        return r;
    }
    r.ok = true;
    return r;
}

Result read(const QString& path)
{
    return parse(plat::readLines(path), plat::fileNameOf(path));
}

std::optional<Calendar> readNamed(const QString& appFolder, const QString& calendarName)
{
    const QString file = appFolder.isEmpty() ? QString() : filePath(appFolder, calendarName);
    if (file.isEmpty() || !plat::fileExists(file)) return std::nullopt;
    Result r = read(file);
    if (!r.ok) return std::nullopt;
    return std::move(r.calendar);
}

} // namespace calendarfile

namespace calendar {

qint64 absoluteDay(const Calendar& cal, int year, int month, int day)
{
    // Example: with an 89-day year whose month 1 has 30 days, year 1, month 2, day 5 is 89 + 30 +
    // 5 = 124.
    return qint64(year) * cal.yearLength() + cal.daysBefore(month) + day;
}

int weekdayIndex(const Calendar& cal, int year, int month, int day)
{
    const int k = cal.weekdayCount();
    if (k <= 0)
        return 0;
    // In C++, % on a negative value keeps its sign, so the correction maps it into 0 to k - 1.
    // Example: with k = 7, absolute day 124 gives 123 % 7 = 4, and absolute day -88 gives -89 % 7
    // = -5, corrected to 2.
    qint64 r = (absoluteDay(cal, year, month, day) - 1) % k;
    if (r < 0)
        r += k;
    return int(r);
}

QString monthAndDayName(const Calendar& cal, int year, int month, int day)
{
    // An unknown month gives an empty month name and no weekdays gives an empty day name; the " -
    // " separator is always there.
    const QString monthName = month >= 1 && month <= cal.monthCount() ? cal.Months.at(month - 1).Name
                                                                      : QString();
    const QString dayName =
        cal.weekdayCount() > 0 ? cal.WeekdayNames.at(weekdayIndex(cal, year, month, day)) : QString();
    return monthName + QStringLiteral(" - ") + dayName;
}

bool isDay(const Calendar& cal, int hour)
{
    // When night starts at or before the day's start hour, every hour counts as night.
    return cal.DayStartHour <= hour && hour < cal.NightStartHour;
}

} // namespace calendar
