#pragma once
// The character and creature dimensions table: for each of the nine size
// categories (Microscopic to Colossal) the largest dimension of a being of
// that category, a real number greater than zero.
//
// File "Character and Creature Dimensions.tab": exactly nine lines in
// category order, each the value as the user typed it or as the file held it
// (no reformatting). Readers and the OK check accept both '.' and ',' as the
// separator so that a folder moved between locales still loads. Read by the
// dimensions window and by the location map.
#include "library/ProgramTables.h"

#include <QString>
#include <QStringList>

struct DimensionsTable : programtables::ProgramTable<DimensionsTable> {
    static constexpr int Count = 9;
    static inline const QString FileName = QStringLiteral("Character and Creature Dimensions.tab");

    // The nine texts in category order; a short file leaves the rest empty.
    QStringList Values = QStringList(Count);

    static DimensionsTable read(const QStringList& lines);
    QStringList write() const { return Values; }

    // The limit of category i read as a number ('.' or ','); false when the
    // text is not a number.
    bool limit(int category, double& value) const;

    // "Microscopic" ... "Colossal".
    static QStringList categories();

    // The messages of an OK press over the nine typed texts, in the order they
    // are shown: a number message for every text that is not a number (with
    // either decimal separator, as a file from another locale holds it), a
    // zero message only for the first value not greater than
    // zero while no earlier message was given. Empty: all nine are valid.
    static QStringList check(const QStringList& texts);
    static QString numberMessage(int category);
    static QString zeroMessage(int category);
};
