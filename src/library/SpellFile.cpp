/*
 * Maps a spell record to and from the lines of its file, and builds the folder and file paths of
 * the Spells tree. read and write use the same positions: the nine single values at their
 * constants and the description after them. load and save wrap these with reading and writing the
 * file. The path builders nest SpellsFolder, ClassFolder and LevelFolder, and then FilePath adds
 * FileName.
 */
#include "library/SpellFile.h"
#include "platform/Paths.h"

SpellFile SpellFile::read(const plat::TextLines& lines)
{
    SpellFile s;
    s.Class = lines.line(ClassLine);
    s.School = lines.line(SchoolLine);
    s.Level = lines.line(LevelLine);
    s.Name = lines.line(NameLine);
    s.MagicWords = lines.line(MagicWordsLine);
    s.CastingTime = lines.line(CastingTimeLine);
    s.Range = lines.line(RangeLine);
    s.AreaOfEffect = lines.line(AreaOfEffectLine);
    s.Duration = lines.line(DurationLine);
    // Everything from DescriptionLine on is description, so a text of several lines keeps its line
    // breaks.
    s.Description = lines.from(DescriptionLine);
    return s;
}

SpellFile SpellFile::load(const QString& path)
{
    return read(plat::TextLines::read(path));
}

QStringList SpellFile::write() const
{
    // This order must match the position constants: Class lands at 0 and Duration at 8, so the
    // description starts at DescriptionLine, 9.
    QStringList out{Class, School, Level, Name, MagicWords, CastingTime, Range, AreaOfEffect, Duration};
    out += Description;
    return out;
}

plat::FileResult SpellFile::save(const QString& path) const
{
    return plat::writeLines(path, write());
}

const QStringList& SpellFile::LevelFolders()
{
    // Two-digit names keep "01" to "10" in folder order, and "Immortal" comes last, so the spell
    // search visits it last.
    static const QStringList levels{
        QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
        QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08"),
        QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("Immortal")};
    return levels;
}

QString SpellFile::FileName(const QString& school, const QString& name)
{
    // School "Ember" and name "Kindle" give "Ember - Kindle.spe".
    return school + QStringLiteral(" - ") + name + QStringLiteral(".spe");
}

QString SpellFile::EntryName(const QString& fileName)
{
    // The extension is matched in any letter case and cut as four characters, so "Ember -
    // Kindle.SPE" gives "Ember - Kindle"; a name without it comes back unchanged.
    if (fileName.endsWith(QStringLiteral(".spe"), Qt::CaseInsensitive)) return fileName.chopped(4);
    return fileName;
}

QString SpellFile::SpellsFolder(const QString& dataFolder)
{
    return plat::path(dataFolder, QStringLiteral("Spells"));
}

QString SpellFile::ClassFolder(const QString& dataFolder, const QString& spellClass)
{
    return plat::path(SpellsFolder(dataFolder), spellClass);
}

QString SpellFile::LevelFolder(const QString& dataFolder, const QString& spellClass, const QString& level)
{
    return plat::path(ClassFolder(dataFolder, spellClass), level);
}

QString SpellFile::FilePath(const QString& dataFolder, const QString& spellClass, const QString& level,
                            const QString& school, const QString& name)
{
    return plat::path(LevelFolder(dataFolder, spellClass, level), FileName(school, name));
}
