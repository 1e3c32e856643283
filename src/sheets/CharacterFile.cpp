/*
 * Maps each line of the character file to the sheet control that shows it, and loads, locates and
 * checks character files. A line is looked up in the table of single values first, then in the row
 * families (proficiencies, skills, equipment, spells), then in the two runs of coin lines. Loading
 * reads the fixed layout and then requires every coin count line to be a whole number, stopping at
 * the first one that fails and reporting its line. The path helpers pass the name through
 * plat::isSafeComponent and give an empty path when it fails.
 */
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
    // Built once, on the first call. Each array is numbered from the enum value of its first line,
    // so the order of the names must match the order of the Line enum.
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

// Indexed by k - 1, so the order must match the coin kinds k = 1 to 5 of carriedCoinLine and
// uncarriedCoinLine.
const char* const kCoins[CoinKinds] = {"Platinum", "Gold", "Electrum", "Silver", "Copper"};

// Line n inside a run of rows: the row (from 1) and the offset in it, or
// false when n lies outside the run.
bool inRows(int n, int first, int perRow, int rows, int& row, int& offset)
{
    // Example with the carried coins (first 259, two lines a row, five rows): the run is 259 to
    // 268. For n = 262, row = 3 / 2 + 1 = 2 and offset = 1, which is the count line of the second
    // coin.
    if (n < first || n >= first + perRow * rows) return false;
    row = (n - first) / perRow + 1;
    offset = (n - first) % perRow;
    return true;
}

} // namespace

const RowFamily& spellLevel(int level)
{
    static const sheetrecord::SpellBlocks levels(SpellLevels, "Character", "Level", spellRowLine(1, 1),
                                                 2 * SpellRowsPerLevel, SpellRowsPerLevel);
    static const RowFamily immortal{immortalRowLine(1), ImmortalRows, 2, {"edtCharacterImmortalLevel", "cmbCharacterImmortalLevel"}, 1};
    return level <= SpellLevels ? levels.at(level) : immortal;
}

const QList<RowFamily>& families()
{
    static const QList<RowFamily> all = [] {
        // Seven families, then levels 1 to 11, which appends the Immortal family last. This keeps
        // the list in line order, from 55 through to 772.
        QList<RowFamily> f{kProficiencies, kSkills, kArmor, kWeapons, kWealth, kOther, kPossessions};
        for (int level = 1; level <= SpellLevels + 1; ++level) f << spellLevel(level);
        return f;
    }();
    return all;
}

bool isCoinCountLine(int n)
{
    // The count sits on the line after its button caption. For example, carried platinum has its
    // caption on 259 and its count on 260. The uncarried counts run from 377 to 385.
    for (int k = 1; k <= CoinKinds; ++k)
        if (n == carriedCoinLine(k) + 1 || n == uncarriedCoinLine(k) + 1) return true;
    return false;
}

QString controlName(int n)
{
    // QHash::value returns an empty string for a line that is not in the table, so the search
    // falls through to the families and then to the coins.
    const QString single = singleNames().value(n);
    if (!single.isEmpty()) return single;
    int r = 0, o = 0;
    for (const RowFamily& f : families())
        if (f.holds(n, &r, &o)) return f.controlName(r, o);
    if (inRows(n, carriedCoinLine(1), 2, CoinKinds, r, o))
        return (o == 0 ? QStringLiteral("btnCharacterEquipment") : QStringLiteral("spnCharacterEquipment"))
               + QLatin1String(kCoins[r - 1]);
    if (inRows(n, uncarriedCoinLine(1), 2, CoinKinds, r, o))
        return (o == 0 ? QStringLiteral("btnCharacterEquipmentOther") : QStringLiteral("spnCharacterEquipmentOther"))
               + QLatin1String(kCoins[r - 1]);
    return QString();
}

LoadResult load(const QString& path)
{
    LoadResult r;
    // Checked before reading, so that the message names the missing file in native separators.
    if (!plat::fileExists(path)) {
        r.error = QStringLiteral("The character file \"%1\" does not exist.").arg(QDir::toNativeSeparators(path));
        return r;
    }
    RecordLines file = read(path);
    // Only the ten coin count lines are checked. The loop ends as soon as one of them fails, and
    // that failure is the one reported.
    for (int n = 1; n <= FixedLines && file.ok(); ++n)
        if (isCoinCountLine(n)) file.whole(n);
    // Both a refused fixed part and a bad coin count arrive here, with the line and message taken
    // from the RecordLines.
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
    MarkerClash clash;
    // When no description line matches a marker, the default {-1, ""} is returned.
    if (!file.markerLine(clash.section, clash.marker)) return {};
    return clash;
}

QString folder(const QString& appFolder, const QString& ruleSystem)
{
    return plat::dataPath(appFolder, ruleSystem, QStringLiteral("Characters"));
}

QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    // A name that fails the check gives an empty path, so callers must test for empty before using
    // it.
    if (!plat::isSafeComponent(name)) return QString();
    return plat::path(folder(appFolder, ruleSystem), name + QStringLiteral(".chr"));
}

QString picturePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    if (!plat::isSafeComponent(name)) return QString();
    // The picture lives beside the .chr file, as <name>.jpg.
    return plat::path(folder(appFolder, ruleSystem), name + QStringLiteral(".jpg"));
}

} // namespace characterfile
