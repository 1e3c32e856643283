#include "sheets/RecordLines.h"
#include "platform/FileSystem.h"
#include "platform/LineError.h"
#include "platform/Numbers.h"

RecordLines RecordLines::read(const QString& path)
{
    return RecordLines(path, plat::TextLines::read(path));
}

void RecordLines::fail(int n, const QString& message)
{
    if (!m_error.isEmpty()) return;
    m_errorLine = n;
    m_error = plat::lineError(m_path, n, message);
}

bool RecordLines::holdsLines(int count, const QString& what)
{
    if (m_lines.count() >= count) return true;
    if (m_error.isEmpty()) {
        m_errorLine = m_lines.count() + 1;
        m_error = endsEarly(what, count, m_path, m_lines.count());
        m_endedEarly = true;
    }
    return false;
}

namespace {

// A line shown inside a message: a long one is cut, so that the message
// stays readable.
QString quotedLine(const QString& text)
{
    constexpr int most = 60;
    return QLatin1Char('"') + (text.size() > most ? text.left(most - 3) + QStringLiteral("...") : text)
           + QLatin1Char('"');
}

} // namespace

bool FixedLayout::holds(RecordLines& file) const
{
    const QString what = QStringLiteral("The %1 file").arg(QLatin1String(kind));
    if (!file.holdsLines(fixedLines, what)) return false;
    // Files this program writes always open their text with the first marker
    // right after the fixed lines. Anything else there means the fixed part
    // lost or gained a line, so every value after that place would be read
    // from its neighbour's line.
    const int after = fixedLines + 1;
    if (file.lines().count() < after || file.text(after) == QLatin1String(firstMarker)) return true;
    file.fail(after, QStringLiteral("%1 holds %2 instead of the marker \"%3\" after its %4 fixed lines")
                         .arg(what, quotedLine(file.text(after)), QLatin1String(firstMarker),
                              QString::number(fixedLines)));
    return false;
}

RecordLines FixedLayout::read(const QString& path) const
{
    RecordLines file = RecordLines::read(path);
    holds(file);
    return file;
}

std::optional<RecordLines> FixedLayout::readWhole(const QString& path, QString* refusal) const
{
    if (path.isEmpty() || !plat::fileExists(path)) return std::nullopt;
    RecordLines file = read(path);
    if (file.ok()) return file;
    if (refusal) *refusal = file.error();
    return std::nullopt;
}

int RecordLines::whole(int n)
{
    const QString t = text(n);
    int v = 0;
    if (plat::TryStrToInt(t, v)) return v;
    fail(n, QStringLiteral("'%1' is not a valid integer value").arg(t));
    return 0;
}

int RecordLines::wholeOr0(int n)
{
    return text(n).isEmpty() ? 0 : whole(n);
}

double RecordLines::decimal(int n)
{
    const QString t = text(n);
    double v = 0;
    if (plat::TryReadReal(t, v)) return v;
    fail(n, QStringLiteral("'%1' is not a valid floating point value").arg(t));
    return 0;
}

int RecordLines::roundedDecimal(int n)
{
    const double v = decimal(n);
    if (!ok()) return 0;
    // A value outside the whole-number range is a failure of that line, not a
    // conversion fault.
    if (!(v > -2147483648.5 && v < 2147483647.5)) {
        fail(n, QStringLiteral("'%1' is not a valid integer value").arg(text(n)));
        return 0;
    }
    return plat::RoundHalfEven(v);
}

QString endsEarly(const QString& what, int count, const QString& path, int lineCount)
{
    return plat::lineError(path, lineCount + 1, QStringLiteral("%1 ends before its %2 fixed lines").arg(what).arg(count));
}
