/*
 * Reads map-file lines through a LineIndex, addressing them from 1 while the index counts from 0.
 * Failures name the file's label and the line. number parses a line as an integer, and text reuses
 * one string for repeated line texts through a hash kept in the object. counts checks the two
 * leading counts. longEnough checks the file's length against the cell count before a reader
 * allocates any cells.
 */
#include "maps/MapFileLines.h"
#include "platform/Numbers.h"

#include <limits>

namespace maps {

MapReadResult MapFileLines::fail(int line, const QString& why) const
{
    MapReadResult out;
    out.line = line;
    out.error = QStringLiteral("%1 (%2, line %3).").arg(why, m_label).arg(line);
    return out;
}

bool MapFileLines::number(int line, int& value) const
{
    const QByteArrayView v = m_in.bytes(line - 1);
    // The common case, one digit, without decoding the line.
    if (v.size() == 1 && v[0] >= '0' && v[0] <= '9') {
        value = v[0] - '0';
        return true;
    }
    // Everything else, such as "12" or "-3", goes through plat::TryStrToInt.
    return plat::TryStrToInt(m_in.text(line - 1), value);
}

MapReadResult MapFileLines::notNumber(int line) const
{
    return fail(line, QStringLiteral("'%1' is not a valid integer value").arg(m_in.text(line - 1)));
}

QString MapFileLines::text(int line)
{
    const QByteArrayView v = m_in.bytes(line - 1);
    // An empty line gives a null string without touching the hash.
    if (v.isEmpty()) return QString();
    // fromRawData wraps the bytes without copying just for the lookup; the key stored below is a
    // deep copy, so the hash never points into the index's bytes.
    const QByteArray key = QByteArray::fromRawData(v.data(), v.size());
    auto it = m_strings.constFind(key);
    if (it != m_strings.constEnd()) return *it;
    const QString s = m_in.text(line - 1);
    m_strings.insert(QByteArray(v.data(), v.size()), s);
    return s;
}

bool MapFileLines::counts(int& columns, int& rows, const QString& kind, MapReadResult& failure) const
{
    // The checks run in order, so a line that is not a number is reported before a count below 1,
    // and columns before rows.
    if (!number(1, columns)) failure = notNumber(1);
    else if (!number(2, rows)) failure = notNumber(2);
    else if (columns < 1) failure = fail(1, QStringLiteral("A %1 map needs at least one column").arg(kind));
    else if (rows < 1) failure = fail(2, QStringLiteral("A %1 map needs at least one row").arg(kind));
    else return true;
    return false;
}

bool MapFileLines::longEnough(qint64 cells, int headerLines, int cellLines, MapReadResult& failure) const
{
    const qint64 available = m_in.count();
    // The first test keeps the second from overflowing on huge counts.
    const bool tooShort = cells > qMax<qint64>(0, available - headerLines) / cellLines + 1
                          || headerLines + cellLines * (cells - 1) + 8 > available;
    if (!tooShort) return true;
    // The first line past the end, and the orientation line it falls on or
    // comes before.
    const qint64 missing = available + 1;
    const qint64 offset = qMax<qint64>(0, missing - headerLines - 1);
    const qint64 cell = offset / cellLines;
    const qint64 pos = missing <= headerLines ? 0 : offset % cellLines;
    const qint64 start = headerLines + 1 + cellLines * cell;
    const qint64 line = pos < 4 ? start + 4 : pos < 8 ? missing : start + cellLines + 4;
    // The line is clamped to int's range, since it is counted in qint64.
    failure = fail(int(qMin<qint64>(line, std::numeric_limits<int>::max())),
                   QStringLiteral("'' is not a valid integer value"));
    return false;
}

} // namespace maps
