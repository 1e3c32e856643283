#include "sheets/CreatureFile.h"
#include "platform/Paths.h"


namespace creaturefile {

namespace {

QHash<int, QString> singles()
{
    const char* names[] = {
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
    QHash<int, QString> out;
    int line = 1;
    for (const char* n : names) out.insert(line++, QLatin1String(n));
    const QString e = QStringLiteral("edtCreature");
    const char* saves[] = {"Reflex", "Will", "Fortitude", "Danger", "Alteration", "Disease", "Mental", "Magic"};
    // The eight saves take consecutive lines: Reflex is at SaveReflex, Will at SaveReflex + 1, and
    // so on up to Magic at SaveReflex + 7.
    line = SaveReflex;
    for (const char* save : saves) out.insert(line++, e + QStringLiteral("Save") + QLatin1String(save));
    out.insert(SpecialAttacks, e + QStringLiteral("SpecialAttacks"));
    out.insert(SpecialDefenses, e + QStringLiteral("SpecialDefenses"));
    out.insert(Languages, e + QStringLiteral("Languages"));
    out.insert(SpellClass, QStringLiteral("cmbCreatureClass"));
    out.insert(School, e + QStringLiteral("School"));
    out.insert(QiPoints, e + QStringLiteral("QiPoints"));
    out.insert(PsyonicPoints, e + QStringLiteral("PsyonicPoints"));
    out.insert(MagicResistance, e + QStringLiteral("MagicResistance"));
    out.insert(PsyonicResistance, e + QStringLiteral("PsyonicResistance"));
    return out;
}

} // namespace

const RowFamily& spellLevel(int level)
{
    static const sheetrecord::SpellBlocks levels(SpellLevels, "Creature", "Level", spellRowLine(1, 1),
                                                 2 * SpellRowsPerLevel, SpellRowsPerLevel);
    static const RowFamily immortal{immortalRowLine(1), ImmortalRows, 2, {"edtCreatureImmortalLevel", "cmbCreatureImmortalLevel"}, 1};
    // Any level above SpellLevels gives the immortal rows, so the table for SpellLevels + 1 is the
    // immortal family.
    return level <= SpellLevels ? levels.at(level) : immortal;
}

const QList<RowFamily>& families()
{
    static const QList<RowFamily> all = [] {
        QList<RowFamily> f{kAttacks, kSkills};
        // Looping up to SpellLevels + 1 adds the immortal family last, after the numbered levels.
        for (int level = 1; level <= SpellLevels + 1; ++level) f << spellLevel(level);
        return f;
    }();
    return all;
}

ControlNames::ControlNames(int fixedLines, const QHash<int, QString>& singles, const QList<RowFamily>& families)
    : m_names(fixedLines)
{
    // Line L is stored at index L - 1, so every line number must lie between 1 and fixedLines.
    for (auto it = singles.begin(); it != singles.end(); ++it) m_names[it.key() - 1] = it.value();
    for (const RowFamily& f : families)
        for (int r = 1; r <= f.rows; ++r)
            for (int field = 0; field < f.lines; ++field) m_names[f.line(r, field) - 1] = f.controlName(r, field);
    // Lines with no control keep an empty name and get no reverse entry. If a name appeared on two
    // lines, the reverse map would keep the later line, because insert replaces the earlier entry.
    for (int i = 0; i < count(); ++i)
        if (!m_names.at(i).isEmpty()) m_lines.insert(m_names.at(i), i + 1);
}

const ControlNames& controls()
{
    static const ControlNames all(FixedLines, singles(), families());
    return all;
}

QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    // The creature's file is its name plus ".mon" in the rule system's Creatures folder.
    return plat::dataPath(appFolder, ruleSystem, QStringLiteral("Creatures"),
                      name + QStringLiteral(".mon"));
}

QString picturePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    // The picture uses the same name and folder as the creature's file, with ".jpg" in place of
    // ".mon".
    return plat::dataPath(appFolder, ruleSystem, QStringLiteral("Creatures"),
                      name + QStringLiteral(".jpg"));
}

} // namespace creaturefile
