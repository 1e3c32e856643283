#pragma once
// The magic surges table: 100 numbered results of a wild magic surge.
//
// File "Magic Surges.tab": line n (1 to 100) is the text of result n; lines
// after the 100th are ignored, a shorter file leaves the rest empty.
#include "library/ProgramTables.h"

#include <QString>
#include <QStringList>

struct MagicSurgesTable : programtables::ProgramTable<MagicSurgesTable> {
    static constexpr int Count = 100;
    static inline const QString FileName = QStringLiteral("Magic Surges.tab");

    // Results 1 to 100 at indexes 0 to 99.
    QStringList Results = QStringList(Count);

    static MagicSurgesTable read(const QStringList& lines);
    QStringList write() const { return Results; }

    // A result number from 1 to 100, each with equal chance.
    static int draw();
    // "The result of the wild surge is:", a carriage return, "<n>. <text>".
    static QString resultMessage(int n, const QString& text);
};
