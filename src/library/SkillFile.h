#pragma once
// The skill file of the built-in rule system: Data/<system>/Skills/<name>.ski
//   1 name, 2 number of points, 3 class, 4 ability, 5.. description.
// The GURPS layout of the same extension is GURPSSkillFile.h; which layout a
// file has follows from the rule system's data folder it lies in.
#include "platform/TextFile.h"

#include <QStringList>

struct SkillFile {
    QString Name;
    QString NumberOfPoints;
    QString Class;
    QString Ability;
    QStringList Description;  // one entry per file line

    static SkillFile read(const plat::TextLines& lines);
    QStringList write() const;

    // The abilities a skill may name (an empty ability passes too).
    static const QStringList& Abilities();
    // Data/<system>/Skills of a data folder, and a skill's file in it.
    static QString Folder(const QString& dataFolder);
    static QString FilePath(const QString& dataFolder, const QString& name);
};
