/*
 * Checks a character file's lines and returns the first failing line with its message, or nothing.
 * firstFailure() checks the name, then walks kFields in order. lineOf() turns each control name
 * into its file line, and checkField() checks that line. At the coin weight field it also runs
 * checkRows() over the equipment families, asking an ItemExists function whether each named item
 * is in one of the family's folders. Only the first failure is returned, so the table order
 * decides which message is shown.
 */
#include "sheets/CharacterChecks.h"
#include "library/NameRule.h"
#include "library/EquipmentFile.h"
#include "library/ManeuverabilityTable.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"

#include <QHash>

namespace charcheck {

namespace cf = characterfile;

namespace {

// Whole and Real are parsed as int and as floating point. OneOf must match one of the three fixed
// lists, and Letter must pass maneuverability::isClassLetter. Only Whole and Real look at the
// Bound.
enum Kind { Whole, Real, OneOf, Letter };
enum Bound { Any, Positive, NonNegative };

// control names the sheet control whose file line is checked. emptyFails decides whether an empty
// line goes on to the checks or passes at once. message is used when the text does not parse or
// match. boundMessage is used when a parsed number breaks its bound; it is empty where the bound
// is Any, since it is never reached there.
struct Field {
    const char* control;
    bool emptyFails;
    Kind kind;
    Bound bound;
    const char* message;       // not a whole number / not a number / not in the list
    const char* boundMessage;  // out of its bound
};

// The single fields after the name, in the order they are checked.
const Field kFields[] = {
    {"edtCharacterLevel", true, Whole, Positive, "Character level must be a round number.", "Character level must be greater than zero."},
    {"cmbCharacterGender", true, OneOf, Any, "Character gender must be a valid value from the selection.", ""},
    {"edtCharacterAge", false, Whole, Positive, "Character age must be a round number.", "Character age must be greater than zero."},
    {"cmbCharacterAlignment", true, OneOf, Any, "Character alignment must be a valid value from the selection.", ""},
    {"cmbCharacterSize", true, OneOf, Any, "Character size must be a valid value from the selection.", ""},
    {"edtCharacterWeight", true, Whole, NonNegative, "Character weight must be a round number.", "Character weight must be greater or equal to zero."},
    {"edtCharacterTotalLife", true, Whole, Positive, "Character total life must be a round number.", "Character total life must be greater than zero."},
    {"edtCharacterCurrentLife", true, Whole, Any, "Character current life must be a round number.", ""},
    {"edtCharacterStunDamage", true, Whole, NonNegative, "Character stun damage must be a round number.", "Character stun damage must be greater or equal to zero."},
    {"edtCharacterFame", false, Whole, Any, "Character fame must be a round number.", ""},
    {"edtCharacterExperience", true, Whole, Positive, "Character experience points must be a round number.", "Character experience points must be greater than zero."},
    {"edtCharacterNextLevelExperience", true, Whole, Positive, "Character next level experience points must be a round number.", "Character next level experience points must be greater than zero."},
    {"edtCharacterMovementGround", true, Whole, NonNegative, "Character ground movement rate value must be a round number.", "Character ground movement rate value must be greater or equal to zero."},
    {"edtCharacterMovementWater", true, Whole, NonNegative, "Character water movement rate value must be a round number.", "Character water movement rate value must be greater or equal to zero."},
    {"cmbCharacterMovementWaterClass", false, Letter, Any, "Character water movement class must be a valid value from the selection.", ""},
    {"edtCharacterMovementAir", true, Whole, NonNegative, "Character air movement rate value must be a round number.", "Character air movement rate value must be greater or equal to zero."},
    {"cmbCharacterMovementAirClass", false, Letter, Any, "Character air movement class must be a valid value from the selection.", ""},
    {"edtCharacterMovementClimb", true, Whole, NonNegative, "Character climb movement rate value must be a round number.", "Character climb movement rate value must be greater or equal to zero."},
    {"edtCharacterMovementBurrow", true, Whole, NonNegative, "Character burrowing movement rate value must be a round number.", "Character burrowing movement rate value must be greater or equal to zero."},
    {"edtCharacterMovementPhasing", true, Whole, NonNegative, "Character phasing movement rate value must be a round number.", "Character phasing movement rate value must be greater or equal to zero."},
    {"edtCharacterVision", false, Whole, NonNegative, "Character vision value must be a round number.", "Character vision value must be greater or equal to zero."},
    {"edtCharacterHearing", false, Whole, NonNegative, "Character hearing value must be a round number.", "Character hearing value must be greater or equal to zero."},
    {"edtCharacterSmell", false, Whole, NonNegative, "Character smell value must be a round number.", "Character smell value must be greater or equal to zero."},
    {"edtCharacter6thSense", false, Whole, NonNegative, "Character 6th sense value must be a round number.", "Character 6th sense value must be greater or equal to zero."},
    {"edtCharacterPrecognition", false, Whole, NonNegative, "Character precognition value must be a round number.", "Character precognition value must be greater or equal to zero."},
    {"edtCharacterStrength", false, Whole, Positive, "Character strength value must be a round number.", "Character strength value must be greater than zero."},
    {"edtCharacterStrengthModifier", false, Whole, Any, "Character strength bonus/penalty value must be a round number.", ""},
    {"edtCharacterDexterity", false, Whole, Positive, "Character dexterity value must be a round number.", "Character dexterity value must be greater than zero."},
    {"edtCharacterDexterityModifier", false, Whole, Any, "Character dexterity bonus/penalty value must be a round number.", ""},
    {"edtCharacterConstitution", false, Whole, Positive, "Character constitution value must be a round number.", "Character constitution value must be greater than zero."},
    {"edtCharacterConstitutionModifier", false, Whole, Any, "Character constitution bonus/penalty value must be a round number.", ""},
    {"edtCharacterIntelligence", false, Whole, Positive, "Character intelligence value must be a round number.", "Character intelligence value must be greater than zero."},
    {"edtCharacterIntelligenceModifier", false, Whole, Any, "Character intelligence bonus/penalty value must be a round number.", ""},
    {"edtCharacterWisdom", false, Whole, Positive, "Character wisdom value must be a round number.", "Character wisdom value must be greater than zero."},
    {"edtCharacterWisdomModifier", false, Whole, Any, "Character wisdom bonus/penalty value must be a round number.", ""},
    {"edtCharacterCharisma", false, Whole, Positive, "Character charisma value must be a round number.", "Character charisma value must be greater than zero."},
    {"edtCharacterCharismaModifier", false, Whole, Any, "Character charisma bonus/penalty value must be a round number.", ""},
    {"edtCharacterAim", false, Whole, Positive, "Character aim value must be a round number.", "Character aim value must be greater than zero."},
    {"edtCharacterAimModifier", false, Whole, Any, "Character aim bonus/penalty value must be a round number.", ""},
    {"edtCharacterBaseArmorClass", true, Whole, Any, "Character base armor class must be a round number.", ""},
    {"edtCharacterArmorClassModifier", true, Whole, Any, "Character armor class modifier must be a round number.", ""},
    {"edtCharacterInitiative", true, Whole, Any, "Character initiative must be a round number.", ""},
    {"edtCharacterInitiativeModifier", true, Whole, Any, "Character initiative modifier must be a round number.", ""},
    {"edtCharacterAttacks", true, Whole, Positive, "Character number of attacks must be a round number.", "Character number of attacks must be greater than zero."},
    {"edtCharacterCombatMeleeModifier", true, Whole, Any, "Character melee combat modifier must be a round number.", ""},
    {"edtCharacterCombatRangedModifier", true, Whole, Any, "Character ranged combat modifier must be a round number.", ""},
    {"edtCharacterTotalShieldPoints", true, Whole, NonNegative, "Character total shield points must be a round number.", "Character total shield points must be greater or equal to zero."},
    {"edtCharacterCurrentShieldPoints", true, Whole, NonNegative, "Character current shield points must be a round number.", "Character current shield points must be greater or equal to zero."},
    {"edtCharacterShieldReg", true, Whole, NonNegative, "Character shield points regeneration value must be a round number.", "Character shield points regeneration must be greater or equal to zero."},
    {"edtCharacterSaveReflex", false, Whole, Any, "Character reflex saving throw value must be a round number.", ""},
    {"edtCharacterSaveWill", false, Whole, Any, "Character will saving throw value must be a round number.", ""},
    {"edtCharacterSaveFortitude", false, Whole, Any, "Character fortitude saving throw value must be a round number.", ""},
    {"edtCharacterSaveDanger", false, Whole, Any, "Character danger saving throw value must be a round number.", ""},
    {"edtCharacterSaveAlteration", false, Whole, Any, "Character alteration saving throw value must be a round number.", ""},
    {"edtCharacterSaveDisease", false, Whole, Any, "Character disease saving throw value must be a round number.", ""},
    {"edtCharacterSaveMental", false, Whole, Any, "Character mental saving throw value must be a round number.", ""},
    {"edtCharacterSaveMagic", false, Whole, Any, "Character magic saving throw value must be a round number.", ""},
    {"edtCharacterMaxCarriableWeight", true, Real, Positive, "Character maximum carriable weight must be a number.", "Character maximum carriable weight must be greater than zero."},
    {"edtCharacterMovementModifier", false, Whole, Any, "Character movement modifier must be a round number.", ""},
    {"edtCharacterTotalEnergy", false, Whole, NonNegative, "Character total energy must be a round number.", "Character total energy must be greater or equal to zero."},
    {"edtCharacterCurrentEnergy", false, Whole, NonNegative, "Character current energy must be a round number.", "Character current energy must be greater or equal to zero."},
    {"edtCharacterEnergyRegeneration", false, Whole, Positive, "Character energy regeneration must be a round number.", "Character total energy regeneration must be greater than zero."},
    {"edtCharacterEquipmentWealthWeight", true, Real, NonNegative, "Weight of single unit of wealth must be a number.", "Weight of single unit of wealth must be greater or equal than zero."},
    {"edtCharacterQiPoints", false, Whole, NonNegative, "Character Qi points value must be a round number.", "Character Qi points value must be greater or equal to zero."},
    {"edtCharacterPsyonicPoints", false, Whole, NonNegative, "Character psyonic points value must be a round number.", "Character psyonic points value must be greater or equal to zero."},
    {"edtCharacterMagicResistance", false, Whole, NonNegative, "Character magic resistance must be a round number.", "Character magic resistance value must be greater or equal to zero."},
    {"edtCharacterPsyonicResistance", false, Whole, NonNegative, "Character psyonic resistance must be a round number.", "Character psyonic resistance value must be greater or equal to zero."},
};

int lineOf(const QString& control)
{
    static const QHash<QString, int> lines = [] {
        QHash<QString, int> h;
        for (int n = 1; n <= cf::FixedLines; ++n) h.insert(cf::controlName(n), n);
        return h;
    }();
    return lines.value(control);
}

std::optional<Failure> checkField(const Field& f, const cf::CharacterFile& file)
{
    // The file line found here is the one every failure of this field points at.
    const int line = lineOf(QLatin1String(f.control));
    const QString text = file.line(line);
    // With emptyFails false, an empty line passes before any parsing. With it true, the empty text
    // goes through the same checks as any other text.
    if (text.isEmpty() && !f.emptyFails) return std::nullopt;
    auto fail = [&](const char* message) { return Failure{line, QString::fromUtf8(message)}; };
    switch (f.kind) {
    case Whole: {
        int v = 0;
        if (!plat::TryStrToInt(text, v)) return fail(f.message);
        // Positive rejects 0 and below, while NonNegative rejects only below 0. A level of 0 fails
        // with boundMessage, but a weight of 0 passes.
        if ((f.bound == Positive && v <= 0) || (f.bound == NonNegative && v < 0)) return fail(f.boundMessage);
        return std::nullopt;
    }
    case Real: {
        double v = 0;
        if (!plat::TryStrToFloat(text, v)) return fail(f.message);
        // Written as !(v > 0) and !(v >= 0) so that a NaN that parses also fails its bound.
        if ((f.bound == Positive && !(v > 0)) || (f.bound == NonNegative && !(v >= 0))) return fail(f.boundMessage);
        return std::nullopt;
    }
    case OneOf: {
        const QString control = QLatin1String(f.control);
        // The list is chosen by control name, and any other OneOf control falls back to sizes();
        // in kFields that is only cmbCharacterSize. Matching is exact and case-sensitive, so
        // "male" fails.
        const QStringList& list = control == QLatin1String("cmbCharacterGender")      ? genders()
                                  : control == QLatin1String("cmbCharacterAlignment") ? alignments()
                                                                                      : sizes();
        if (!list.contains(text, Qt::CaseSensitive)) return fail(f.message);
        return std::nullopt;
    }
    case Letter:
        // A single capital letter, as the equipment editors accept it.
        if (!maneuverability::isClassLetter(text)) return fail(f.message);
        return std::nullopt;
    }
    return std::nullopt;
}

// An equipment family checked on OK: its word in the messages, its rows
// (whose name box is the family's handle) and the folders its names are
// looked up in.
struct Family {
    const char* word;
    // The family's layout in the file. line(r, handle) gives row r's name line, and checkRows
    // reads the quantity from the line right after it.
    cf::RowFamily rows;
    // A name passes when it exists in any one of these folders.
    QStringList folders;
};

// Walks rows 1 to rows.rows and stops at the first problem. An empty name skips the existence
// check, but its quantity is still checked. An empty quantity is skipped. Rows are numbered from 1
// in messages, as in "Character equipment weapon n° 3 does not exist." Name failures point at the
// name line, and quantity failures at the line after it.
std::optional<Failure> checkRows(const Family& fam, const cf::CharacterFile& file, const ItemExists& exists)
{
    const QString prefix = QStringLiteral("Character equipment ") + QLatin1String(fam.word) + QString::fromUtf8(" n° ");
    for (int r = 1; r <= fam.rows.rows; ++r) {
        const int nameLine = fam.rows.line(r, fam.rows.handle);
        const QString name = file.line(nameLine);
        if (!name.isEmpty()) {
            bool found = false;
            // Stops at the first folder that holds the name.
            for (const QString& folder : fam.folders)
                if (exists(folder, name)) {
                    found = true;
                    break;
                }
            if (!found) return Failure{nameLine, prefix + QString::number(r) + QStringLiteral(" does not exist.")};
        }
        const QString qty = file.line(nameLine + 1);
        if (qty.isEmpty()) continue;
        int q = 0;
        if (!plat::TryStrToInt(qty, q))
            return Failure{nameLine + 1, prefix + QString::number(r) + QStringLiteral(" quantity must be a round number.")};
        if (q < 0)
            return Failure{nameLine + 1,
                           prefix + QString::number(r) + QStringLiteral(" quantity must be greater or equal to zero.")};
    }
    return std::nullopt;
}

} // namespace

// The three lists are function-local statics built on first use and returned by reference, so
// every caller sees the same list.
const QStringList& genders()
{
    static const QStringList l{"Male", "Female", "Nil"};
    return l;
}

const QStringList& alignments()
{
    static const QStringList l{"Lawful good",     "Neutral good", "Chaotic good", "Lawful neutral", "Neutral",
                               "Chaotic neutral", "Lawful evil",  "Neutral evil", "Chaotic evil"};
    return l;
}

const QStringList& sizes()
{
    static const QStringList l{"Microscopic", "Tiny", "Small", "Medium", "Large",
                               "Huge",        "Giant", "Gargantuan", "Colossal"};
    return l;
}

// Uses the library's name rule unchanged.
bool NameValidity(const QString& name)
{
    return lib::NameValidity(name);
}

// An empty path from equipment::filePath, or no file at that path, means the item does not exist.
// Both strings are captured by value.
ItemExists fileExistence(const QString& appFolder, const QString& ruleSystem)
{
    return [appFolder, ruleSystem](const QString& folder, const QString& name) {
        const QString path = equipment::filePath(appFolder, ruleSystem, folder, name);
        return !path.isEmpty() && plat::fileExists(path);
    };
}

// An empty name fails first. The name rule applies only when lib::isNewName(name, opened) holds.
// Then each table field is checked in order, with the row families slotted in at the coin weight,
// and the first failure is returned.
std::optional<Failure> firstFailure(const cf::CharacterFile& file, const ItemExists& exists, const QString& opened)
{
    const QString name = file.line(cf::Name);
    if (name.isEmpty()) return Failure{cf::Name, QStringLiteral("Character name must be inserted.")};
    if (lib::isNewName(name, opened) && !NameValidity(name))
        return Failure{cf::Name, lib::nameRuleMessage(QStringLiteral("Character name"))};

    // Armor and weapon rows are looked up only in their own folder, wealth and other rows in
    // Normal, and possession rows in all five folders.
    const QStringList armor{"Armor"}, weapon{"Weapon"}, normal{"Normal"};
    const QStringList all{"Armor", "Weapon", "Normal", "Transport", "Construction"};
    const Family armorRows{"armor", cf::kArmor, armor};
    const Family weaponRows{"weapon", cf::kWeapons, weapon};
    const Family wealthRows{"wealth", cf::kWealth, normal};
    const Family otherRows{"other", cf::kOther, normal};
    const Family possessionRows{"other possessions", cf::kPossessions, all};

    for (const Field& f : kFields) {
        const QString control = QLatin1String(f.control);
        // The coin weight of page 4.2 comes after the rows of page 4.1; the
        // page 4.2 and 4.3 rows come after it and before the magic page.
        if (control == QLatin1String("edtCharacterEquipmentWealthWeight")) {
            // Around the coin weight the order is armor rows, weapon rows, the coin weight itself,
            // then wealth, other and possession rows, then the fields after it in the table. So a
            // bad weapon quantity is reported before a bad coin weight, and a bad coin weight
            // before a missing wealth item.
            for (const Family& fam : {armorRows, weaponRows})
                if (auto failure = checkRows(fam, file, exists)) return failure;
            if (auto failure = checkField(f, file)) return failure;
            for (const Family& fam : {wealthRows, otherRows, possessionRows})
                if (auto failure = checkRows(fam, file, exists)) return failure;
            // Skips the generic check below, which would otherwise check the coin weight a second
            // time.
            continue;
        }
        if (auto failure = checkField(f, file)) return failure;
    }
    return std::nullopt;
}

} // namespace charcheck
