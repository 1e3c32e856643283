/*
 * Loads the 100 surge results by position, draws a result number with a 100-sided die roll, and
 * formats the message for a drawn result.
 */
#include "library/MagicSurgesTable.h"
#include "platform/Random.h"

MagicSurgesTable MagicSurgesTable::read(const QStringList& lines)
{
    MagicSurgesTable t;
    t.Results = programtables::firstLines(lines, Count);
    return t;
}

int MagicSurgesTable::draw()
{
    plat::Randomize();
    return plat::RollDie(Count);
}

QString MagicSurgesTable::resultMessage(int n, const QString& text)
{
    return QStringLiteral("The result of the wild surge is:") + QChar(13) + QString::number(n)
           + QStringLiteral(". ") + text;
}
