/*
 * Locates, reads and writes the water and air maneuverability tables through the shared section
 * table helpers.
 */
#include "library/ManeuverabilityTable.h"

#include "library/ProgramTables.h"
#include "library/SectionTable.h"

namespace maneuverability {

QString marker(int index)
{
    return sectiontable::classMarkers().value(index);
}

QString waterTablePath(const QString& appFolder, const QString& ruleSystem)
{
    return programtables::tablePath(appFolder, ruleSystem, QStringLiteral("Water Maneuverability Class.tab"));
}

QString airTablePath(const QString& appFolder, const QString& ruleSystem)
{
    return programtables::tablePath(appFolder, ruleSystem, QStringLiteral("Air Maneuverability Class.tab"));
}

Sections readSections(const plat::TextLines& lines)
{
    // The markers passed start at class B; class A's text is what comes before the first of them.
    const QList<QStringList> bodies = sectiontable::readBodies(lines.lines(), sectiontable::classMarkers().mid(1));
    Sections out;
    // Both bounds are checked, so fewer bodies than classes leave the later classes empty.
    for (int i = 0; i < ClassCount && i < bodies.size(); ++i) out[i] = bodies[i];
    return out;
}

QStringList writeSections(const Sections& sections)
{
    // All 26 markers are written, class A's included, which gives the first line that readSections
    // skips.
    return sectiontable::write(sectiontable::classMarkers(), QList<QStringList>(sections.begin(), sections.end()));
}

bool isClassLetter(const QString& text)
{
    return text.size() == 1 && text.at(0) >= QLatin1Char('A') && text.at(0) <= QLatin1Char('Z');
}

} // namespace maneuverability
