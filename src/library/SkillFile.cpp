/*
 * Maps skill files to and from their fields, and gives the list of allowed abilities and each
 * file's path. read and write use the same order, the four single values and then the description,
 * so a record written out is read back line for line in the same positions.
 */
#include "library/SkillFile.h"
#include "platform/Paths.h"

SkillFile SkillFile::read(const plat::TextLines& lines)
{
    SkillFile s;
    s.Name = lines.line(0);
    s.NumberOfPoints = lines.line(1);
    s.Class = lines.line(2);
    s.Ability = lines.line(3);
    s.Description = lines.from(4);
    return s;
}

QStringList SkillFile::write() const
{
    return QStringList{Name, NumberOfPoints, Class, Ability} + Description;
}

const QStringList& SkillFile::Abilities()
{
    // Built once on first use and returned by reference, so every caller shares this one
    // alphabetical list.
    static const QStringList list{QStringLiteral("Aim"),          QStringLiteral("Charisma"),
                                  QStringLiteral("Constitution"), QStringLiteral("Dexterity"),
                                  QStringLiteral("Intelligence"), QStringLiteral("Strength"),
                                  QStringLiteral("Wisdom")};
    return list;
}

QString SkillFile::Folder(const QString& dataFolder)
{
    return plat::path(dataFolder, QStringLiteral("Skills"));
}

QString SkillFile::FilePath(const QString& dataFolder, const QString& name)
{
    // The name is joined as given, and only the ".ski" extension is added.
    return plat::path(Folder(dataFolder), name + QStringLiteral(".ski"));
}
