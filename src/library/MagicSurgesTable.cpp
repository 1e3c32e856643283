#include "library/MagicSurgesTable.h"
#include "library/ProgramTables.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

QString MagicSurgesTable::path(const QString& appFolder, const QString& ruleSystem)
{
    return programtables::tablePath(appFolder, ruleSystem, FileName);
}

MagicSurgesTable MagicSurgesTable::read(const QStringList& lines)
{
    MagicSurgesTable t;
    t.Results = programtables::firstLines(lines, Count);
    return t;
}

MagicSurgesTable MagicSurgesTable::load(const QString& path)
{
    return read(plat::readLines(path));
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
