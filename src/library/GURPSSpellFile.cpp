/*
 * Converts one GURPS spell file between its lines and a GURPSSpellFile record by fixed positions.
 * It also builds the folder chain under a data folder down to one spell file, each path helper
 * extending the one above it.
 */
#include "library/GURPSSpellFile.h"
#include "platform/Paths.h"

GURPSSpellFile GURPSSpellFile::read(const plat::TextLines& lines)
{
    GURPSSpellFile s;
    s.Class = lines.line(0);
    s.College = lines.line(1);
    s.Name = lines.line(2);
    s.Cost = lines.line(3);
    s.CastingTime = lines.line(4);
    s.Range = lines.line(5);
    s.AreaOfEffect = lines.line(6);
    s.Duration = lines.line(7);
    s.Description = lines.from(8);
    return s;
}

QStringList GURPSSpellFile::write() const
{
    // The eight fixed values go out in the order read takes them from indexes 0 to 7, so the
    // description always starts on the ninth line, even when some values are empty.
    return QStringList{Class, College, Name, Cost, CastingTime, Range, AreaOfEffect, Duration} + Description;
}

QString GURPSSpellFile::SpellsFolder(const QString& dataFolder)
{
    return plat::path(dataFolder, QStringLiteral("Spells"));
}

QString GURPSSpellFile::ClassFolder(const QString& dataFolder, const QString& spellClass)
{
    return plat::path(SpellsFolder(dataFolder), spellClass);
}

QString GURPSSpellFile::CollegeFolder(const QString& dataFolder, const QString& spellClass,
                                      const QString& college)
{
    return plat::path(ClassFolder(dataFolder, spellClass), college);
}

QString GURPSSpellFile::FilePath(const QString& dataFolder, const QString& spellClass, const QString& college,
                                 const QString& name)
{
    return plat::path(CollegeFolder(dataFolder, spellClass, college), name + QStringLiteral(".spe"));
}
