#include "sheets/CreatureFile.h"
#include "platform/Paths.h"


namespace creaturefile {

namespace {

QStringList buildNames()
{
    QStringList names(FixedLines);
    auto set = [&](int line, const QString& name) { names[line - 1] = name; };
    const QString e = QStringLiteral("edtCreature"), c = QStringLiteral("cmbCreature");
    const char* singles[] = {
        "edtCreatureName", "edtCreatureClimateTerrain", "cmbCreatureAlignment", "cmbCreatureFrequency",
        "edtCreatureActivityCycle", "edtCreatureOrganization", "edtCreatureDiet", "edtCreatureMaxAppearing",
        "cmbCreatureSize", "edtCreatureDimensions", "edtCreatureExperienceValue", "edtCreatureTreasureType",
        "edtCreatureMovementGround", "edtCreatureMovementWater", "cmbCreatureMovementWaterClass",
        "edtCreatureMovementAir", "cmbCreatureMovementAirClass", "edtCreatureMovementClimb",
        "edtCreatureMovementBurrow", "edtCreatureMovementPhasing", "edtCreatureVision", "edtCreatureHearing",
        "edtCreatureSmell", "edtCreature6thSense", "edtCreaturePrecognition", "edtCreatureStrength",
        "edtCreatureStrengthModifier", "edtCreatureDexterity", "edtCreatureDexterityModifier",
        "edtCreatureConstitution", "edtCreatureConstitutionModifier", "edtCreatureIntelligence",
        "edtCreatureIntelligenceModifier", "edtCreatureWisdom", "edtCreatureWisdomModifier",
        "edtCreatureCharisma", "edtCreatureCharismaModifier", "edtCreatureAim", "edtCreatureAimModifier",
        "edtCreatureArmorClass", "edtCreatureHitDice", "edtCreatureHitDiceModifier", "edtCreatureInitiative",
        "edtCreatureMorale", "edtCreatureAttacks", "edtCreatureCombatMeleeModifier",
        "edtCreatureCombatRangedModifier", "edtCreatureShieldPoints", "edtCreatureShieldReg"};
    int line = 1;
    for (const char* s : singles) set(line++, QLatin1String(s));
    for (int r = 1; r <= AttackRows; ++r) {
        set(attackRowLine(r), e + QStringLiteral("Attack") + nn(r));
        set(attackRowLine(r) + 1, e + QStringLiteral("AttackPerc") + nn(r));
    }
    const char* saves[] = {"Reflex", "Will", "Fortitude", "Danger", "Alteration", "Disease", "Mental", "Magic"};
    line = SaveReflex;
    for (const char* s : saves) set(line++, e + QStringLiteral("Save") + QLatin1String(s));
    set(SpecialAttacks, e + QStringLiteral("SpecialAttacks"));
    set(SpecialDefenses, e + QStringLiteral("SpecialDefenses"));
    for (int r = 1; r <= SkillRows; ++r) {
        set(skillRowLine(r), c + QStringLiteral("Skill") + nn(r));
        set(skillRowLine(r) + 1, e + QStringLiteral("SkillPoints") + nn(r));
        set(skillRowLine(r) + 2, e + QStringLiteral("SkillNotes") + nn(r));
    }
    set(Languages, e + QStringLiteral("Languages"));
    set(SpellClass, c + QStringLiteral("Class"));
    set(School, e + QStringLiteral("School"));
    set(QiPoints, e + QStringLiteral("QiPoints"));
    set(PsyonicPoints, e + QStringLiteral("PsyonicPoints"));
    set(MagicResistance, e + QStringLiteral("MagicResistance"));
    set(PsyonicResistance, e + QStringLiteral("PsyonicResistance"));
    for (int level = 1; level <= SpellLevels; ++level)
        for (int r = 1; r <= SpellRowsPerLevel; ++r) {
            const QString tail = QString::number(level) + QStringLiteral("Level") + nn(r);
            set(spellRowLine(level, r), e + tail);
            set(spellRowLine(level, r) + 1, c + tail);
        }
    for (int r = 1; r <= ImmortalRows; ++r) {
        set(immortalRowLine(r), e + QStringLiteral("ImmortalLevel") + nn(r));
        set(immortalRowLine(r) + 1, c + QStringLiteral("ImmortalLevel") + nn(r));
    }
    return names;
}

} // namespace

QString nn(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

const QStringList& markers()
{
    static const QStringList m{QStringLiteral("##PHYSICAL_DESCRIPTION##"), QStringLiteral("##COMBAT_DESCRIPTION##"),
                               QStringLiteral("##CULTURE_DESCRIPTION##"),
                               QStringLiteral("##HABITAT&SOCIETY_DESCRIPTION##"),
                               QStringLiteral("##ECOLOGY_DESCRIPTION##")};
    return m;
}

ControlNames::ControlNames(const QStringList& names) : m_names(names)
{
    for (int i = 0; i < count(); ++i) m_lines.insert(m_names.at(i), i + 1);
}

const ControlNames& controls()
{
    static const ControlNames all(buildNames());
    return all;
}

QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    return plat::dataPath(appFolder, ruleSystem, QStringLiteral("Creatures"),
                      name + QStringLiteral(".mon"));
}

QString picturePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    return plat::dataPath(appFolder, ruleSystem, QStringLiteral("Creatures"),
                      name + QStringLiteral(".jpg"));
}

} // namespace creaturefile
