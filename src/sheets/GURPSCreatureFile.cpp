#include "sheets/GURPSCreatureFile.h"

namespace gurpscreaturefile {

namespace {

QHash<int, QString> singles()
{
    const char* names[] = {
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
    QHash<int, QString> out;
    int line = 1;
    for (const char* n : names) out.insert(line++, QLatin1String(n));
    out.insert(SpecialAttacks, QStringLiteral("edtGURPSCreatureSpecialAttacks"));
    out.insert(SpecialDefenses, QStringLiteral("edtGURPSCreatureSpecialDefenses"));
    out.insert(Technology, QStringLiteral("edtGURPSCreatureTechnology"));
    out.insert(TechnologyLevel, QStringLiteral("edtGURPSCreatureTechnologyLevel"));
    out.insert(SpellClass, QStringLiteral("cmbGURPSCreatureClass"));
    out.insert(MagicNotes, QStringLiteral("edtGURPSCreatureMagicNotes"));
    for (int k = 1; k <= CollegeBlocks; ++k)
        out.insert(collegeLine(k), QStringLiteral("cmbGURPSCreatureCollege") + sheetrecord::rowNumber(k));
    return out;
}

} // namespace

const RowFamily& collegeSpells(int k)
{
    // The spell rows start at collegeRowLine(1, 1) = 254 + 63 + 2 = 319. Each block is 63 lines
    // apart: one college line plus 31 rows of 2 lines.
    static const sheetrecord::SpellBlocks colleges(CollegeBlocks, "GURPSCreature", "College", collegeRowLine(1, 1),
                                                   collegeLine(2) - collegeLine(1), CollegeRows);
    return colleges.at(k);
}

const QList<RowFamily>& families()
{
    static const QList<RowFamily> all = [] {
        // The list is kept in line order: attacks at 40, advantages at 62, disadvantages at 116,
        // cultural familiarities at 172, languages at 190 and skills at 208, then the college
        // blocks from 319.
        QList<RowFamily> f{kAttacks, kAdvantages, kDisadvantages, kCulturalFamiliarities, kLanguages, kSkills};
        for (int k = 1; k <= CollegeBlocks; ++k) f << collegeSpells(k);
        return f;
    }();
    return all;
}

const creaturefile::ControlNames& controls()
{
    // The static is built once, and later calls return the same table.
    static const creaturefile::ControlNames all(FixedLines, singles(), families());
    return all;
}

} // namespace gurpscreaturefile
