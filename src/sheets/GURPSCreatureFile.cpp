#include "sheets/GURPSCreatureFile.h"
#include "sheets/CreatureFile.h"

#include <QHash>

namespace gurpscreaturefile {

namespace {

QString nn(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QStringList buildNames()
{
    QStringList names(FixedLines);
    auto set = [&](int line, const QString& name) { names[line - 1] = name; };
    const QString e = QStringLiteral("edtGURPSCreature"), c = QStringLiteral("cmbGURPSCreature");
    const char* singles[] = {
        "edtGURPSCreatureName", "edtGURPSCreatureClimateTerrain", "cmbGURPSCreatureFrequency",
        "edtGURPSCreatureActivityCycle", "edtGURPSCreatureOrganization", "edtGURPSCreatureDiet",
        "edtGURPSCreatureMaxAppearing", "cmbGURPSCreatureSize", "edtGURPSCreatureAppearance", "edtGURPSCreatureHP",
        "edtGURPSCreatureFatigue", "edtGURPSCreatureSpeed", "edtGURPSCreatureMove",
        "edtGURPSCreatureMovementGround", "edtGURPSCreatureMovementWater", "cmbGURPSCreatureMovementWaterClass",
        "edtGURPSCreatureMovementAir", "cmbGURPSCreatureMovementAirClass", "edtGURPSCreatureMovementClimb",
        "edtGURPSCreatureMovementBurrow", "edtGURPSCreatureMovementPhasing", "edtGURPSCreatureStrength",
        "edtGURPSCreatureStrengthModifier", "edtGURPSCreatureDexterity", "edtGURPSCreatureDexterityModifier",
        "edtGURPSCreatureIntelligence", "edtGURPSCreatureIntelligenceModifier", "edtGURPSCreatureHealth",
        "edtGURPSCreatureHealthModifier", "edtGURPSCreatureWill", "edtGURPSCreatureWillModifier",
        "edtGURPSCreaturePerception", "edtGURPSCreaturePerceptionModifier", "edtGURPSCreatureThrustingDamage",
        "edtGURPSCreatureSwingingDamage", "edtGURPSCreatureDamageResistance", "edtGURPSCreatureParry",
        "edtGURPSCreatureBlock", "edtGURPSCreatureDodge"};
    int line = 1;
    for (const char* s : singles) set(line++, QLatin1String(s));
    for (int r = 1; r <= AttackRows; ++r) {
        set(attackRowLine(r), e + QStringLiteral("Attack") + nn(r));
        set(attackRowLine(r) + 1, e + QStringLiteral("AttackPerc") + nn(r));
    }
    set(SpecialAttacks, e + QStringLiteral("SpecialAttacks"));
    set(SpecialDefenses, e + QStringLiteral("SpecialDefenses"));
    auto threeLineRows = [&](int rows, int (*first)(int), const QString& kind) {
        for (int r = 1; r <= rows; ++r) {
            set(first(r), c + kind + nn(r));
            set(first(r) + 1, e + kind + QStringLiteral("Points") + nn(r));
            set(first(r) + 2, e + kind + QStringLiteral("Notes") + nn(r));
        }
    };
    threeLineRows(AdvantageRows, advantageRowLine, QStringLiteral("Advantage"));
    threeLineRows(DisadvantageRows, disadvantageRowLine, QStringLiteral("Disadvantage"));
    set(Technology, e + QStringLiteral("Technology"));
    set(TechnologyLevel, e + QStringLiteral("TechnologyLevel"));
    for (int r = 1; r <= CulturalRows; ++r) {
        set(culturalRowLine(r), e + QStringLiteral("CulturalFamiliriaty") + nn(r));
        set(culturalRowLine(r) + 1, e + QStringLiteral("CulturalFamiliriatyValue") + nn(r));
    }
    for (int r = 1; r <= LanguageRows; ++r) {
        set(languageRowLine(r), e + QStringLiteral("Language") + nn(r));
        set(languageRowLine(r) + 1, e + QStringLiteral("LanguageValue") + nn(r));
    }
    threeLineRows(SkillRows, skillRowLine, QStringLiteral("Skill"));
    set(SpellClass, c + QStringLiteral("Class"));
    set(MagicNotes, e + QStringLiteral("MagicNotes"));
    for (int k = 1; k <= CollegeBlocks; ++k) {
        set(collegeLine(k), c + QStringLiteral("College") + nn(k));
        for (int r = 1; r <= CollegeRows; ++r) {
            const QString tail = QString::number(k) + QStringLiteral("College") + nn(r);
            set(collegeRowLine(k, r), e + tail);
            set(collegeRowLine(k, r) + 1, c + tail);
        }
    }
    return names;
}

const QStringList& names()
{
    static const QStringList all = buildNames();
    return all;
}

} // namespace

const QStringList& markers()
{
    return creaturefile::markers();
}

QString controlName(int line)
{
    return line >= 1 && line <= FixedLines ? names().at(line - 1) : QString();
}

int lineOf(const QString& controlName)
{
    static const QHash<QString, int> lines = [] {
        QHash<QString, int> h;
        for (int i = 0; i < names().size(); ++i) h.insert(names().at(i), i + 1);
        return h;
    }();
    return lines.value(controlName, 0);
}

Record::Record()
{
    for (int i = 0; i < FixedLines; ++i) fixed << QString();
    for (int s = 0; s < SectionCount; ++s) sections << QStringList();
}

void Record::setValue(int line, const QString& text)
{
    if (line >= 1 && line <= FixedLines) fixed[line - 1] = text;
}

Record Record::fromLines(const QStringList& lines)
{
    const sheetrecord::Sectioned s = sheetrecord::split(lines, FixedLines, markers());
    Record r;
    r.fixed = s.fixed;
    r.sections = s.sections;
    return r;
}

QStringList Record::toLines() const
{
    return sheetrecord::join(fixed, FixedLines, sections, markers());
}

QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    // Both layouts live in the rule system's Creatures folder as <name>.mon.
    return creaturefile::filePath(appFolder, ruleSystem, name);
}

QString picturePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    return creaturefile::picturePath(appFolder, ruleSystem, name);
}

} // namespace gurpscreaturefile
