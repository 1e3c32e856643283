#include "sheets/GURPSCreatureFile.h"

namespace gurpscreaturefile {

namespace {

using creaturefile::nn;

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

} // namespace

const creaturefile::ControlNames& controls()
{
    static const creaturefile::ControlNames all(buildNames());
    return all;
}

} // namespace gurpscreaturefile
