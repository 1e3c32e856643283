/*
 * Maps a GURPS skill file to its fields and back: the name, attribute, difficulty and notes are on
 * the first four lines, then the description runs to the end of the file.
 */
#include "library/GURPSSkillFile.h"

GURPSSkillFile GURPSSkillFile::read(const plat::TextLines& lines)
{
    GURPSSkillFile s;
    s.Name = lines.line(0);
    s.Attribute = lines.line(1);
    s.Difficulty = lines.line(2);
    s.Notes = lines.line(3);
    // The description starts at index 4, the fifth line. write puts the four fields first, so read
    // and write keep the same layout.
    s.Description = lines.from(4);
    return s;
}

QStringList GURPSSkillFile::write() const
{
    return QStringList{Name, Attribute, Difficulty, Notes} + Description;
}

const QStringList& GURPSSkillFile::Attributes()
{
    // Built once on the first call and returned by reference on every later call.
    static const QStringList list{QStringLiteral("Dexterity"),    QStringLiteral("Health"),
                                  QStringLiteral("Intelligence"), QStringLiteral("Perception"),
                                  QStringLiteral("Strength"),     QStringLiteral("Will")};
    return list;
}

const QStringList& GURPSSkillFile::Difficulties()
{
    static const QStringList list{QStringLiteral("Easy"), QStringLiteral("Average"), QStringLiteral("Hard"),
                                  QStringLiteral("Very hard")};
    return list;
}
