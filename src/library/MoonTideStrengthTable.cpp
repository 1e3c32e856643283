/*
 * Reads and writes the tidal strength sections through the section table helpers. It derives each
 * section's marker, control name part and caption from its strength.
 */
#include "library/MoonTideStrengthTable.h"
#include "library/SectionTable.h"

QStringList MoonTideStrengthTable::markers()
{
    QStringList out;
    // Starting at 1 skips section 0, which has no marker: i = 1 gives "##STRENGTH 9##" and i = 20
    // gives "##STRENGTH -10##".
    for (int i = 1; i < Count; ++i) out << QStringLiteral("##STRENGTH %1##").arg(strength(i));
    return out;
}

MoonTideStrengthTable MoonTideStrengthTable::read(const QStringList& lines)
{
    MoonTideStrengthTable t;
    t.Texts = sectiontable::readBodies(lines, markers());
    return t;
}

QStringList MoonTideStrengthTable::write(const QString& heading) const
{
    return sectiontable::write(QStringList{heading} + markers(), Texts);
}

QString MoonTideStrengthTable::nameSuffix(int section)
{
    const int s = strength(section);
    // Section 12 is strength -2: its digits are "02", which gives "M02"; section 1 gives "09".
    const QString digits = QStringLiteral("%1").arg(qAbs(s), 2, 10, QLatin1Char('0'));
    return s < 0 ? QStringLiteral("M") + digits : digits;
}

QString MoonTideStrengthTable::caption(int section)
{
    const int s = strength(section);
    QString text = QStringLiteral("Tidal strength: %1").arg(s);
    if (section == 0) text += QStringLiteral(" or above");
    if (section == Count - 1) text += QStringLiteral(" or less");
    return text;
}
