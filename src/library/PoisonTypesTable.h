#pragma once
// The poison types table: 26 classes of poison lettered A to Z, each with its
// poisoning method, onset time, the damage on a failed and on a successful
// saving throw, and a free description.
//
// File "Poison Types.tab": line 1 is the heading of class A (not read); then
// for each class four value lines taken by position (method, onset, failed,
// successful) and the description up to the next class's marker
// ("##CLASS B##" ... "##CLASS Z##"); class Z's description runs to the end.
#include "library/ProgramTables.h"

#include <QList>
#include <QString>
#include <QStringList>

struct PoisonClass {
    QString Method;
    QString Onset;
    QString DamageFailed;
    QString DamageSaved;
    QStringList Description;
};

struct PoisonTypesTable : programtables::ProgramTable<PoisonTypesTable> {
    static constexpr int Count = 26;
    static inline const QString FileName = QStringLiteral("Poison Types.tab");

    // Classes A to Z, always 26.
    QList<PoisonClass> Classes = QList<PoisonClass>(Count);

    // A short or empty file leaves the classes it does not reach empty.
    static PoisonTypesTable read(const QStringList& lines);
    // The file lines, heading "##CLASS A##" first (tables are prepared outside
    // the program; the sample generator and tests write them this way).
    QStringList write() const;

    // The list items of the method boxes.
    static QStringList methods();
};
