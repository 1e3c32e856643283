/*
 * Maps the poison table's lines onto 26 classes through the section table helpers. Each class is
 * read as four head lines and a body, and written back in the same order.
 */
#include "library/PoisonTypesTable.h"
#include "library/SectionTable.h"

PoisonTypesTable PoisonTypesTable::read(const QStringList& lines)
{
    PoisonTypesTable t;
    const QList<sectiontable::Section> sections =
        sectiontable::read(lines, sectiontable::classMarkers().mid(1), 4);
    for (int i = 0; i < Count; ++i) {
        const sectiontable::Section& s = sections.at(i);
        PoisonClass& c = t.Classes[i];
        // The four head lines are taken by position: method, onset, then the damage on a failed
        // and on a successful save.
        c.Method = s.head.at(0);
        c.Onset = s.head.at(1);
        c.DamageFailed = s.head.at(2);
        c.DamageSaved = s.head.at(3);
        c.Description = s.body;
    }
    return t;
}

QStringList PoisonTypesTable::write() const
{
    QList<QStringList> bodies;
    for (const PoisonClass& c : Classes)
        bodies << (QStringList{c.Method, c.Onset, c.DamageFailed, c.DamageSaved} + c.Description);
    // All markers are written, class A's included, so the output starts with the line that read
    // skips.
    return sectiontable::write(sectiontable::classMarkers(), bodies);
}

QStringList PoisonTypesTable::methods()
{
    return {QStringLiteral("Any"),
            QStringLiteral("Contact"),
            QStringLiteral("Contact/Inhalation"),
            QStringLiteral("Contact/Ingestion/Inhalation"),
            QStringLiteral("Ingestion"),
            QStringLiteral("Ingestion/Inhalation"),
            QStringLiteral("Inhalation"),
            QStringLiteral("Injection")};
}
