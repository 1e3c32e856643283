/*
 * Declares the spell record, whose fields map one to one onto the file's fixed lines. read and
 * write convert between the two, and static helpers name the spells, class, college and file paths
 * below a data folder.
 */
#pragma once
// The GURPS spell file: Data/GURPS/Spells/<class>/<college>/<name>.spe
//   1 class, 2 college, 3 name, 4 cost, 5 casting time, 6 range,
//   7 area of effect, 8 duration, 9.. description.
#include "platform/TextFile.h"

#include <QStringList>

struct GURPSSpellFile {
    QString Class;
    QString College;
    QString Name;
    QString Cost;
    QString CastingTime;
    QString Range;
    QString AreaOfEffect;
    QString Duration;
    QStringList Description;

    static GURPSSpellFile read(const plat::TextLines& lines);
    QStringList write() const;

    static QString SpellsFolder(const QString& dataFolder);
    static QString ClassFolder(const QString& dataFolder, const QString& spellClass);
    static QString CollegeFolder(const QString& dataFolder, const QString& spellClass, const QString& college);
    static QString FilePath(const QString& dataFolder, const QString& spellClass, const QString& college,
                            const QString& name);
};
