#pragma once
// The GURPS skill file: Data/GURPS/Skills/<name>.ski
//   1 name, 2 attribute, 3 difficulty, 4 notes, 5.. description.
// Path helpers are those of SkillFile (same folder and extension).
#include "platform/TextFile.h"

#include <QStringList>

struct GURPSSkillFile {
    QString Name;
    QString Attribute;
    QString Difficulty;
    QString Notes;
    QStringList Description;

    static GURPSSkillFile read(const plat::TextLines& lines);
    QStringList write() const;

    static const QStringList& Attributes();
    static const QStringList& Difficulties();
};
