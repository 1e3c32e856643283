/*
 * Reads and writes the GURPS equipment file as its fixed lines followed by a description,
 * splitting and joining them through the shared equipment helpers.
 */
#include "library/GURPSEquipmentFile.h"

QString GURPSEquipmentFile::line(int n) const
{
    return n >= 1 && n <= GURPSEquipmentLine::FixedLines ? fixed[n - 1] : QString();
}

void GURPSEquipmentFile::setLine(int n, const QString& text)
{
    if (n >= 1 && n <= GURPSEquipmentLine::FixedLines) fixed[n - 1] = text;
}

GURPSEquipmentFile GURPSEquipmentFile::fromLines(const plat::TextLines& lines)
{
    GURPSEquipmentFile f;
    equipment::splitLines(lines, f.fixed.data(), GURPSEquipmentLine::FixedLines, f.description);
    return f;
}

GURPSEquipmentFile GURPSEquipmentFile::read(const QString& path)
{
    return fromLines(plat::TextLines::read(path));
}

QStringList GURPSEquipmentFile::toLines() const
{
    return equipment::joinLines(fixed.data(), GURPSEquipmentLine::FixedLines, description);
}
