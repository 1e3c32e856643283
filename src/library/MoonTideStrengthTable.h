#pragma once
// The moon and tide strength table: what each tidal strength means, in 21
// sections from "10 or above" down to "-10 or less".
//
// File "Moon and Tide Strength.tab": line 1 is a heading (not read); the text
// of strength 10 or above follows; every further section is opened by its
// marker "##STRENGTH 9##" ... "##STRENGTH 0##" ... "##STRENGTH -10##"; the
// last section runs to the end of the file.
#include "library/ProgramTables.h"

#include <QList>
#include <QString>
#include <QStringList>

struct MoonTideStrengthTable : programtables::ProgramTable<MoonTideStrengthTable> {
    static constexpr int Count = 21;
    static inline const QString FileName = QStringLiteral("Moon and Tide Strength.tab");

    // Section i holds strength 10 - i (section 0: 10 or above, 20: -10 or less).
    QList<QStringList> Texts = QList<QStringList>(Count);

    static MoonTideStrengthTable read(const QStringList& lines);
    // The file lines with the given heading on line 1.
    QStringList write(const QString& heading) const;

    // The tidal strength of section i.
    static int strength(int section) { return 10 - section; }
    // The 20 markers that open sections 1 to 20.
    static QStringList markers();
    // The name part of section i's controls: "10", "09" ... "00", "M01" ... "M10".
    static QString nameSuffix(int section);
    // Section i's label: "Tidal strength: 10 or above" ... "Tidal strength: -10 or less".
    static QString caption(int section);
};
