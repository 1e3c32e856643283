#include "library/ManeuverabilityTable.h"

#include "library/SectionTable.h"
#include "platform/Paths.h"

namespace maneuverability {

QString marker(int index)
{
    return sectiontable::classMarkers().value(index);
}

static QString tablePath(const QString& appFolder, const QString& ruleSystem, const char* file)
{
    return plat::path(appFolder, QStringLiteral("Data"), ruleSystem, QStringLiteral("Tables and Rules"),
                      QStringLiteral("Main"), QLatin1String(file));
}

QString waterTablePath(const QString& appFolder, const QString& ruleSystem)
{
    return tablePath(appFolder, ruleSystem, "Water Maneuverability Class.tab");
}

QString airTablePath(const QString& appFolder, const QString& ruleSystem)
{
    return tablePath(appFolder, ruleSystem, "Air Maneuverability Class.tab");
}

Sections readSections(const plat::TextLines& lines)
{
    const QList<QStringList> bodies = sectiontable::readBodies(lines.lines(), sectiontable::classMarkers().mid(1));
    Sections out;
    for (int i = 0; i < ClassCount && i < bodies.size(); ++i) out[i] = bodies[i];
    return out;
}

QStringList writeSections(const Sections& sections)
{
    return sectiontable::write(sectiontable::classMarkers(), QList<QStringList>(sections.begin(), sections.end()));
}

bool isClassLetter(const QString& text)
{
    return text.size() == 1 && text.at(0) >= QLatin1Char('A') && text.at(0) <= QLatin1Char('Z');
}

} // namespace maneuverability
