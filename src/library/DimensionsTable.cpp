/*
 * Reads the limits of the nine size categories, converts one of them to a number on request and
 * builds the messages of the OK check. read keeps the texts exactly as found. Both limit and check
 * use plat::TryReadReal, so a text that one accepts as a number the other accepts too.
 */
#include "library/DimensionsTable.h"
#include "platform/Numbers.h"

DimensionsTable DimensionsTable::read(const QStringList& lines)
{
    DimensionsTable t;
    t.Values = programtables::firstLines(lines, Count);
    return t;
}

bool DimensionsTable::limit(int category, double& value) const
{
    // A category outside 0 to 8 is refused before Values is indexed.
    if (category < 0 || category >= Count) return false;
    return plat::TryReadReal(Values.at(category), value);
}

QStringList DimensionsTable::categories()
{
    return {QStringLiteral("Microscopic"), QStringLiteral("Tiny"),  QStringLiteral("Small"),
            QStringLiteral("Medium"),      QStringLiteral("Large"), QStringLiteral("Huge"),
            QStringLiteral("Giant"),       QStringLiteral("Gargantuan"), QStringLiteral("Colossal")};
}

QString DimensionsTable::numberMessage(int category)
{
    // Messages use the category name in lower case, for example "Maximum tiny size must be a
    // number."
    return QStringLiteral("Maximum %1 size must be a number.").arg(categories().at(category).toLower());
}

QString DimensionsTable::zeroMessage(int category)
{
    return QStringLiteral("Maximum %1 size must be a greater than zero.")
        .arg(categories().at(category).toLower());
}

QStringList DimensionsTable::check(const QStringList& texts)
{
    QStringList messages;
    bool error = false;
    for (int i = 0; i < Count; ++i) {
        double v = 0;
        // value() gives empty text for a missing entry, so a short list is checked without
        // indexing out of range.
        if (!plat::TryReadReal(texts.value(i), v)) {
            messages << numberMessage(i);
            error = true;
        } else if (v <= 0 && !error) {
            messages << zeroMessage(i);
            error = true;
        }
    }
    return messages;
}
