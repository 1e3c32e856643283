#include "sheets/CharacterFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <QDir>
#include <QHash>

namespace characterfile {

namespace {

// The controls of the single lines, by line.
const QHash<int, QString>& singleNames()
{
    static const QHash<int, QString> names = [] {
        QHash<int, QString> n;
        const char* const page1[] = {
            "edtCharacterName",          "edtCharacterRace",           "edtCharacterClass",
            "edtCharacterLevel",         "cmbCharacterGender",         "edtCharacterAge",
            "cmbCharacterAlignment",     "cmbCharacterSize",           "edtCharacterDimensions",
            "edtCharacterWeight",        "edtCharacterTotalLife",      "edtCharacterCurrentLife",
            "edtCharacterStunDamage",    "edtCharacterFame",           "edtCharacterExperience",
            "edtCharacterNextLevelExperience", "edtCharacterMovementGround", "edtCharacterMovementWater",
            "cmbCharacterMovementWaterClass", "edtCharacterMovementAir", "cmbCharacterMovementAirClass",
            "edtCharacterMovementClimb", "edtCharacterMovementBurrow", "edtCharacterMovementPhasing",
            "edtCharacterVision",        "edtCharacterHearing",        "edtCharacterSmell",
            "edtCharacter6thSense",      "edtCharacterPrecognition",   "edtCharacterStrength",
            "edtCharacterStrengthModifier", "edtCharacterDexterity",   "edtCharacterDexterityModifier",
            "edtCharacterConstitution",  "edtCharacterConstitutionModifier", "edtCharacterIntelligence",
            "edtCharacterIntelligenceModifier", "edtCharacterWisdom",  "edtCharacterWisdomModifier",
            "edtCharacterCharisma",      "edtCharacterCharismaModifier", "edtCharacterAim",
            "edtCharacterAimModifier",   "edtCharacterBaseArmorClass", "edtCharacterArmorClassModifier",
            "edtCharacterModifiedArmorClass", "edtCharacterInitiative", "edtCharacterInitiativeModifier",
            "edtCharacterAttacks",       "edtCharacterCombatMeleeModifier", "edtCharacterCombatRangedModifier",
            "edtCharacterTotalShieldPoints", "edtCharacterCurrentShieldPoints", "edtCharacterShieldReg",
        };
        int line = 1;
        for (const char* name : page1) n.insert(line++, QLatin1String(name));
        const char* const saves[] = {"edtCharacterSaveReflex",     "edtCharacterSaveWill",
                                     "edtCharacterSaveFortitude",  "edtCharacterSaveDanger",
                                     "edtCharacterSaveAlteration", "edtCharacterSaveDisease",
                                     "edtCharacterSaveMental",     "edtCharacterSaveMagic",
                                     "edtCharacterSpecialAttacks", "edtCharacterSpecialDefenses"};
        line = SaveReflex;
        for (const char* name : saves) n.insert(line++, QLatin1String(name));
        n.insert(Languages, QStringLiteral("edtCharacterLanguages"));
        const char* const page41[] = {"edtCharacterMaxCarriableWeight", "edtCharacterCarriedWeight",
                                      "edtCharacterMovementModifier",   "edtCharacterTotalEnergy",
                                      "edtCharacterCurrentEnergy",      "edtCharacterEnergyRegeneration"};
        line = MaxCarriableWeight;
        for (const char* name : page41) n.insert(line++, QLatin1String(name));
        n.insert(CoinWeight, QStringLiteral("edtCharacterEquipmentWealthWeight"));
        const char* const page51[] = {"cmbCharacterClass",           "edtCharacterSchool",
                                      "edtCharacterQiPoints",        "edtCharacterPsyonicPoints",
                                      "edtCharacterMagicResistance", "edtCharacterPsyonicResistance"};
        line = SpellClass;
        for (const char* name : page51) n.insert(line++, QLatin1String(name));
        return n;
    }();
    return names;
}

const char* const kCoins[CoinKinds] = {"Platinum", "Gold", "Electrum", "Silver", "Copper"};

// Line n inside a run of rows: the row (from 1) and the offset in it, or
// false when n lies outside the run.
bool inRows(int n, int first, int perRow, int rows, int& row, int& offset)
{
    if (n < first || n >= first + perRow * rows) return false;
    row = (n - first) / perRow + 1;
    offset = (n - first) % perRow;
    return true;
}

} // namespace

QString rowNumber(int r)
{
    return QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
}

bool isCoinCountLine(int n)
{
    for (int k = 1; k <= CoinKinds; ++k)
        if (n == carriedCoinLine(k) + 1 || n == uncarriedCoinLine(k) + 1) return true;
    return false;
}

const std::array<QString, SectionCount>& sectionMarkers()
{
    static const std::array<QString, SectionCount> markers{
        QStringLiteral("##PHYSICAL_DESCRIPTION##"), QStringLiteral("##COMBAT_DESCRIPTION##"),
        QStringLiteral("##CULTURE_DESCRIPTION##"), QStringLiteral("##POSSESSIONS_DESCRIPTION##"),
        QStringLiteral("##HISTORY_DESCRIPTION##")};
    return markers;
}

QString controlName(int n)
{
    const QString single = singleNames().value(n);
    if (!single.isEmpty()) return single;
    int r = 0, o = 0;
    if (inRows(n, proficiencyLine(1), 1, ProficiencyRows, r, o))
        return QStringLiteral("cmbCharacterWeaponProficiency") + rowNumber(r);
    if (inRows(n, skillRowLine(1), 3, SkillRows, r, o)) {
        static const char* const parts[] = {"cmbCharacterSkill", "edtCharacterSkillPoints", "edtCharacterSkillNotes"};
        return QLatin1String(parts[o]) + rowNumber(r);
    }
    struct Carried {
        int first;
        const char* family;
    };
    for (const Carried& c : {Carried{armorRowLine(1), "Armor"}, Carried{weaponRowLine(1), "Weapon"},
                             Carried{otherRowLine(1), "Other"}}) {
        const int rows = c.first == otherRowLine(1) ? OtherRows : ArmorRows;
        if (inRows(n, c.first, 4, rows, r, o)) {
            const QString f = QLatin1String(c.family);
            switch (o) {
            case InUseOffset: return QStringLiteral("chkCharacterEquipment") + f + QStringLiteral("InUse") + rowNumber(r);
            case NameOffset: return QStringLiteral("cmbCharacterEquipment") + f + rowNumber(r);
            case QuantityOffset: return QStringLiteral("edtCharacterEquipment") + f + QStringLiteral("Qty") + rowNumber(r);
            default: return QStringLiteral("edtCharacterEquipment") + f + QStringLiteral("Notes") + rowNumber(r);
            }
        }
    }
    for (const Carried& c : {Carried{wealthRowLine(1), "Wealth"}, Carried{possessionRowLine(1), "OtherPossessions"}}) {
        const int rows = c.first == wealthRowLine(1) ? WealthRows : PossessionRows;
        if (inRows(n, c.first, 3, rows, r, o)) {
            const QString f = QLatin1String(c.family);
            switch (o) {
            case 0: return QStringLiteral("cmbCharacterEquipment") + f + rowNumber(r);
            case 1: return QStringLiteral("edtCharacterEquipment") + f + QStringLiteral("Qty") + rowNumber(r);
            default: return QStringLiteral("edtCharacterEquipment") + f + QStringLiteral("Notes") + rowNumber(r);
            }
        }
    }
    if (inRows(n, carriedCoinLine(1), 2, CoinKinds, r, o))
        return (o == 0 ? QStringLiteral("btnCharacterEquipment") : QStringLiteral("spnCharacterEquipment"))
               + QLatin1String(kCoins[r - 1]);
    if (inRows(n, uncarriedCoinLine(1), 2, CoinKinds, r, o))
        return (o == 0 ? QStringLiteral("btnCharacterEquipmentOther") : QStringLiteral("spnCharacterEquipmentOther"))
               + QLatin1String(kCoins[r - 1]);
    if (inRows(n, spellRowLine(1, 1), 2, SpellLevels * SpellRowsPerLevel, r, o)) {
        const int level = (r - 1) / SpellRowsPerLevel + 1;
        const int row = (r - 1) % SpellRowsPerLevel + 1;
        return (o == 0 ? QStringLiteral("edtCharacter") : QStringLiteral("cmbCharacter")) + QString::number(level)
               + QStringLiteral("Level") + rowNumber(row);
    }
    if (inRows(n, immortalRowLine(1), 2, ImmortalRows, r, o))
        return (o == 0 ? QStringLiteral("edtCharacterImmortalLevel") : QStringLiteral("cmbCharacterImmortalLevel"))
               + rowNumber(r);
    return QString();
}

CharacterFile CharacterFile::fromLines(const QStringList& lines)
{
    CharacterFile f;
    for (int i = 0; i < FixedLines; ++i) f.fixed[i] = lines.value(i);
    const auto& markers = sectionMarkers();
    // Line 836 holds the first marker; it is skipped whatever it says.
    int section = 0;
    for (qsizetype i = FixedLines + 1; i < lines.size(); ++i) {
        const QString& l = lines.at(i);
        if (section + 1 < SectionCount && l == markers[section + 1]) {
            ++section;
            continue;
        }
        f.sections[section] << l;
    }
    return f;
}

QStringList CharacterFile::toLines() const
{
    QStringList out;
    out.reserve(FixedLines + SectionCount);
    for (const QString& l : fixed) out << l;
    for (int s = 0; s < SectionCount; ++s) {
        out << sectionMarkers()[s];
        out << sections[s];
    }
    return out;
}

LoadResult load(const QString& path)
{
    LoadResult r;
    if (!plat::fileExists(path)) {
        r.error = QStringLiteral("The character file \"%1\" does not exist.").arg(QDir::toNativeSeparators(path));
        return r;
    }
    RecordLines file = read(path);
    for (int n = 1; n <= FixedLines && file.ok(); ++n)
        if (isCoinCountLine(n)) file.whole(n);
    if (!file.ok()) {
        r.errorLine = file.errorLine();
        r.error = file.error();
        return r;
    }
    r.file = CharacterFile::fromLines(file.lines().lines());
    r.ok = true;
    return r;
}

MarkerClash markerInSections(const CharacterFile& file)
{
    const auto& markers = sectionMarkers();
    for (int s = 0; s < SectionCount; ++s)
        for (const QString& l : file.sections[s])
            for (const QString& m : markers)
                if (l == m) return {s, m};
    return {};
}

QString folder(const QString& appFolder, const QString& ruleSystem)
{
    return plat::dataPath(appFolder, ruleSystem, QStringLiteral("Characters"));
}

QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    if (!plat::isSafeComponent(name)) return QString();
    return plat::path(folder(appFolder, ruleSystem), name + QStringLiteral(".chr"));
}

QString picturePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    if (!plat::isSafeComponent(name)) return QString();
    return plat::path(folder(appFolder, ruleSystem), name + QStringLiteral(".jpg"));
}

} // namespace characterfile
