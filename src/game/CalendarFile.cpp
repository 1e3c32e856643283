/*
 * Reads a calendar file's lines into a Calendar by fixed line positions, at one of two depths.
 * Reader reads a line by its number and checks whole numbers against a minimum. Its first failure
 * is kept and makes every later number return 0, so the error and line reported are those of the
 * first bad line. read works out each line number from the counts read before it and skips the
 * month pairs and weekday names when only the minutes per hour are needed.
 */
#include "game/CalendarFile.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <limits>

namespace calendarfile {

QString filePath(const QString& appFolder, const QString& name)
{
    return plat::path(appFolder, QStringLiteral("Utilities"), QStringLiteral("Calendars"),
                      name + QStringLiteral(".cal"));
}

QString label(const QString& name)
{
    return QStringLiteral("Utilities\\Calendars\\") + name + QStringLiteral(".cal");
}

namespace {

// Reads whole numbers at line numbers (from 1); a line past the end is empty.
// A failure is kept with its line and stops every later read.
class Reader {
public:
    Reader(const QStringList& lines, const QString& label) : m_lines(lines), m_label(label) {}

    QString text(qint64 line) const
    {
        return line >= 1 && line <= m_lines.size() ? m_lines.at(int(line - 1)) : QString();
    }
    int number(qint64 line, int minimum, const char* what)
    {
        // After a failure every number reads as 0, and the first error is kept.
        if (failed()) return 0;
        const QString t = text(line);
        int v = 0;
        if (!plat::TryStrToInt(t, v)) {
            fail(line, QStringLiteral("'%1' is not a valid integer value").arg(t));
            return 0;
        }
        if (v < minimum) {
            fail(line, QStringLiteral("The %1 must be at least %2").arg(QLatin1String(what)).arg(minimum));
            return 0;
        }
        return v;
    }
    void fail(qint64 line, const QString& why)
    {
        // Line numbers are qint64 so that counts near INT_MAX cannot overflow them; only the
        // stored line is clamped to int.
        m_line = int(qMin<qint64>(line, std::numeric_limits<int>::max()));
        m_error = QStringLiteral("%1 (%2, line %3).").arg(why, m_label).arg(m_line);
    }
    bool failed() const { return m_line > 0; }
    int failedLine() const { return m_line; }
    const QString& error() const { return m_error; }

private:
    const QStringList& m_lines;
    QString m_label;
    int m_line = 0;
    QString m_error;
};

} // namespace

ReadResult read(const QStringList& lines, const QString& fileLabel, Depth depth)
{
    ReadResult out;
    Reader in(lines, fileLabel);
    Calendar& c = out.calendar;
    const bool whole = depth == Depth::Whole;
    c.Title = in.text(1);
    const int months = in.number(2, 1, "month count");
    qint64 line = 3;
    if (whole) {
        for (int m = 0; m < months && !in.failed(); ++m, line += 2) {
            CalendarMonth month;
            month.Name = in.text(line);
            month.Days = in.number(line + 1, 1, "number of days of a month");
            c.Months << month;
        }
        c.Unused = in.number(line, std::numeric_limits<int>::min(), "unused number");
    } else {
        line += 2 * qint64(months);
    }
    // Moves past the unused number to the weekday count.
    ++line;
    const int weekdays = in.number(line++, 1, "weekday count");
    // Names that would run past the end leave the hours line past it too,
    // and that line then fails: nothing is padded.
    if (whole && !in.failed())
        for (qint64 k = 0; k < weekdays && line + k <= lines.size(); ++k) c.Weekdays << in.text(line + k);
    // The line advances by the full count even when fewer names were read, so the hours are read
    // from the line where the file should hold them.
    line += weekdays;
    c.HoursPerDay = in.number(line++, 1, "hours per day");
    c.MinutesPerHour = in.number(line++, 1, "minutes per hour");
    if (whole) {
        c.RoundsPerMinute = in.number(line++, 1, "rounds per minute");
        // The start hours only need to be 0 or more.
        c.DayStartHour = in.number(line++, 0, "hour day begins");
        c.NightStartHour = in.number(line++, 0, "hour night begins");
    }
    out.ok = !in.failed();
    out.error = in.error();
    out.line = in.failedLine();
    return out;
}

} // namespace calendarfile
