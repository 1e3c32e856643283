/*
 * Runs the checks of the GURPS character sheet's OK button over the file's lines, in a fixed
 * order, and returns at the first failure. The order is name presence and name rule, then the
 * kFields table, then the armor and weapon rows, coin weight, and the wealth, other and
 * possessions rows. A field check reads one line and parses it as its Test says. A row check looks
 * each named item up in equipment folders and tests its quantity. Every failure carries a message,
 * the sheet page to show and the file line. sectionFailure separately reports a free-text section
 * that holds a marker line.
 */
#include "sheets/GURPSCharacterChecks.h"
#include "library/NameRule.h"
#include "library/EquipmentFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"

namespace gurpscharacterchecks {

using namespace gurpscharacterfile;

namespace {

// The parse and range test each single field gets.
enum class Test {
    Whole,     // a whole number
    WholeGE0,  // a whole number, 0 or more
    WholeGT0,  // a whole number above 0
    RealGT0,   // a real number above 0
    RealGE0,   // a real number, 0 or more
    SizeWord,  // one of the size words, letter case included
    Class,     // a single capital letter
};

// One single field: its file line, the sheet page that holds it and how it is tested.
struct FieldCheck {
    int line;
    Page page;
    // With false, an empty text goes through the test like any other text.
    bool emptySkips;  // an empty text passes without a test
    Test test;
    const char* subject;        // "<subject> must be a round number." and the like
    // Replaces only the range message; the parse message is still built from subject.
    const char* rangeMessage;   // a range message of its own, or null
};

// The single fields, in the order they are checked (the name comes first and
// has checks of its own).
const FieldCheck kFields[] = {
    {Age, PageGeneral, true, Test::WholeGT0, "Character age", nullptr},
    {TotalPoints, PageGeneral, true, Test::WholeGE0, "Character total points", nullptr},
    {UnspentPoints, PageGeneral, true, Test::WholeGE0, "Character unspent points", nullptr},
    {Size, PageGeneral, false, Test::SizeWord, "Character size", nullptr},
    {Height, PageGeneral, true, Test::WholeGE0, "Character height", nullptr},
    {Weight, PageGeneral, false, Test::WholeGE0, "Character weight", nullptr},
    {TotalHitPoints, PageGeneral, false, Test::WholeGT0, "Character total HP", nullptr},
    {CurrentHitPoints, PageGeneral, false, Test::Whole, "Character current life", nullptr},
    {TotalFatigue, PageGeneral, true, Test::WholeGE0, "Character total fatigue", nullptr},
    {CurrentFatigue, PageGeneral, true, Test::Whole, "Character current fatigue", nullptr},
    {MovementGround, PageGeneral, false, Test::WholeGE0, "Character ground movement rate value", nullptr},
    {MovementWater, PageGeneral, false, Test::WholeGE0, "Character water movement rate value", nullptr},
    {MovementWaterClass, PageGeneral, true, Test::Class, "Character water movement class", nullptr},
    {MovementAir, PageGeneral, false, Test::WholeGE0, "Character air movement rate value", nullptr},
    {MovementAirClass, PageGeneral, true, Test::Class, "Character air movement class", nullptr},
    {MovementClimb, PageGeneral, false, Test::WholeGE0, "Character climb movement rate value", nullptr},
    {MovementBurrow, PageGeneral, false, Test::WholeGE0, "Character burrowing movement rate value", nullptr},
    {MovementPhasing, PageGeneral, false, Test::WholeGE0, "Character phasing movement rate value", nullptr},
    {PointsSummary1, PageGeneral, true, Test::Whole, "Character points summary n° 1", nullptr},
    {PointsSummary1 + 1, PageGeneral, true, Test::Whole, "Character points summary n° 2", nullptr},
    {PointsSummary1 + 2, PageGeneral, true, Test::Whole, "Character points summary n° 3", nullptr},
    {PointsSummary1 + 3, PageGeneral, true, Test::Whole, "Character points summary n° 4", nullptr},
    {PointsSummary1 + 4, PageGeneral, true, Test::Whole, "Character points summary n° 5", nullptr},
    {PointsSummaryTotal, PageGeneral, true, Test::Whole, "Character points summary total", nullptr},
    {Strength, PageGeneral, true, Test::WholeGT0, "Character strength value", nullptr},
    {StrengthModifier, PageGeneral, true, Test::Whole, "Character strength bonus/penalty value", nullptr},
    {Dexterity, PageGeneral, true, Test::WholeGT0, "Character dexterity value", nullptr},
    {DexterityModifier, PageGeneral, true, Test::Whole, "Character dexterity bonus/penalty value", nullptr},
    {Intelligence, PageGeneral, true, Test::WholeGT0, "Character intelligence value", nullptr},
    {IntelligenceModifier, PageGeneral, true, Test::Whole, "Character intelligence bonus/penalty value", nullptr},
    {Health, PageGeneral, true, Test::WholeGT0, "Character health value", nullptr},
    {HealthModifier, PageGeneral, true, Test::Whole, "Character health bonus/penalty value", nullptr},
    {Will, PageGeneral, true, Test::WholeGT0, "Character will value", nullptr},
    {WillModifier, PageGeneral, true, Test::Whole, "Character will bonus/penalty value", nullptr},
    {Perception, PageGeneral, true, Test::WholeGT0, "Character perception value", nullptr},
    {PerceptionModifier, PageGeneral, true, Test::Whole, "Character perception bonus/penalty value", nullptr},
    {DamageResistance, PageCombat, true, Test::Whole, "Character damage resistance", nullptr},
    {Parry, PageCombat, true, Test::Whole, "Character parry", nullptr},
    {Block, PageCombat, true, Test::Whole, "Character block", nullptr},
    {MaxCarriableWeight, PageEquipment1, false, Test::RealGT0, "Character maximum carriable weight", nullptr},
    {MovementModifier, PageEquipment1, true, Test::Whole, "Character movement modifier", nullptr},
};

// Checked between the two row groups so failures keep the sheet's order. Its parse failure still
// reads "Weight of single unit of wealth must be a number."
const FieldCheck kCoinWeight{CoinWeight, PageEquipment2, false, Test::RealGE0, "Weight of single unit of wealth",
                             "Weight of single unit of wealth must be greater or equal than zero."};

// The equipment tables, in the order they are checked.
struct RowCheck {
    // Selects the row layout (row count, in-use column) from gurpscharacterfile.
    Family family;
    Page page;
    const char* word;  // "Character equipment <word> n° <n> ..."
    const char* category;  // the one folder looked in; null: all five in search order
};

// The row checks are split in two around coin weight so that order matches the page order: armor
// and weapons on 5.1, then coin weight and wealth on 5.2.
const RowCheck kRowsBeforeCoinWeight[] = {
    {Family::Armor, PageEquipment1, "armor", "Armor"},
    {Family::Weapons, PageEquipment1, "weapon", "Weapon"},
};
const RowCheck kRowsAfterCoinWeight[] = {
    {Family::Wealth, PageEquipment2, "wealth", "Normal"},
    {Family::Other, PageEquipment2, "other", "Normal"},
    {Family::Possessions, PageEquipment3, "other possessions", nullptr},
};

std::optional<Failure> fail(const QString& message, Page page, int line)
{
    return Failure{message, page, line};
}

// Returns nullopt when the field passes, else the failure for this field's page and line.
std::optional<Failure> checkField(const GURPSCharacter& c, const FieldCheck& f)
{
    const QString& text = c.line(f.line);
    if (f.emptySkips && text.isEmpty()) return std::nullopt;
    const QString subject = QString::fromUtf8(f.subject);
    // Builds a range failure from the field's own message or from subject plus the standard
    // wording; for example Age "0" gives "Character age must be greater than zero."
    auto range = [&](const char* standard) {
        return fail(f.rangeMessage ? QString::fromUtf8(f.rangeMessage) : subject + QLatin1String(standard), f.page, f.line);
    };
    switch (f.test) {
    case Test::Whole:
    case Test::WholeGE0:
    case Test::WholeGT0: {
        int v = 0;
        // A text that does not parse fails before any range test, so "abc" never reaches the sign
        // checks.
        if (!plat::TryStrToInt(text, v)) return fail(subject + QStringLiteral(" must be a round number."), f.page, f.line);
        if (f.test == Test::WholeGE0 && v < 0) return range(" must be greater or equal to zero.");
        if (f.test == Test::WholeGT0 && v <= 0) return range(" must be greater than zero.");
        return std::nullopt;
    }
    case Test::RealGT0:
    case Test::RealGE0: {
        double v = 0;
        if (!plat::TryStrToFloat(text, v)) return fail(subject + QStringLiteral(" must be a number."), f.page, f.line);
        if (f.test == Test::RealGE0 && v < 0) return range(" must be greater or equal to zero.");
        if (f.test == Test::RealGT0 && v <= 0) return range(" must be greater than zero.");
        return std::nullopt;
    }
    case Test::SizeWord:
        // The match is exact and case-sensitive: "large" fails where "Large" passes.
        if (sizeWords().contains(text)) return std::nullopt;
        return fail(subject + QStringLiteral(" must be a valid value from the selection."), f.page, f.line);
    case Test::Class:
        if (isClassLetter(text)) return std::nullopt;
        return fail(subject + QStringLiteral(" must be a valid value from the selection."), f.page, f.line);
    }
    // Reached only for a Test value outside the switch.
    return std::nullopt;
}

// With a category, only that one file path is checked, and an empty path counts as missing.
// Without one, the name exists if any category holds it.
bool equipmentExists(const QString& appFolder, const QString& ruleSystem, const char* category, const QString& name)
{
    if (category) {
        const QString path = equipment::filePath(appFolder, ruleSystem, QLatin1String(category), name);
        return !path.isEmpty() && plat::fileExists(path);
    }
    return !equipment::categoriesHolding(appFolder, ruleSystem, name).isEmpty();
}

std::optional<Failure> checkRows(const GURPSCharacter& c, const RowCheck& r, const QString& appFolder,
                                 const QString& ruleSystem)
{
    // Families with an in-use column keep the name in field 1, the others in field 0. In both
    // cases the quantity is the line right after the name.
    const int nameField = hasInUse(r.family) ? 1 : 0;
    const QString prefix = QStringLiteral("Character equipment ") + QLatin1String(r.word) + QStringLiteral(" n° ");
    for (int row = 1; row <= family(r.family).rows; ++row) {
        const int nameLine = rowLine(r.family, row, nameField);
        const QString& name = c.line(nameLine);
        const QString& qty = c.line(nameLine + 1);
        const QString n = prefix + QString::number(row);
        // An empty name skips the lookup, but a quantity on that row is still tested.
        if (!name.isEmpty() && !equipmentExists(appFolder, ruleSystem, r.category, name))
            return fail(n + QStringLiteral(" does not exist."), r.page, nameLine);
        // An empty quantity passes; a filled one must be a whole number, 0 or more.
        if (qty.isEmpty()) continue;
        int v = 0;
        if (!plat::TryStrToInt(qty, v)) return fail(n + QStringLiteral(" quantity must be a round number."), r.page, nameLine + 1);
        if (v < 0) return fail(n + QStringLiteral(" quantity must be greater or equal to zero."), r.page, nameLine + 1);
    }
    return std::nullopt;
}

} // namespace

// Built once on first use and shared by every caller.
const QStringList& sizeWords()
{
    static const QStringList words{QStringLiteral("Microscopic"), QStringLiteral("Tiny"),  QStringLiteral("Small"),
                                   QStringLiteral("Medium"),      QStringLiteral("Large"), QStringLiteral("Huge"),
                                   QStringLiteral("Giant"),       QStringLiteral("Gargantuan"),
                                   QStringLiteral("Colossal")};
    return words;
}

bool isClassLetter(const QString& text)
{
    // Exactly one character from 'A' to 'Z': "a", "AB" and the empty text fail. Class fields skip
    // when empty through emptySkips.
    return text.size() == 1 && text.at(0) >= QLatin1Char('A') && text.at(0) <= QLatin1Char('Z');
}

std::optional<Failure> firstFailure(const GURPSCharacter& c, const QString& appFolder, const QString& ruleSystem,
                                    const QString& opened)
{
    const QString& name = c.line(Name);
    // The name is checked first because it becomes the file's name.
    if (name.isEmpty()) return fail(QStringLiteral("Character name must be inserted."), PageGeneral, Name);
    // The name becomes the file's name: it must obey the name rule and be a
    // single path component.
    if (lib::isNewName(name, opened) && !lib::usableName(name)) return fail(lib::nameRuleMessage(QStringLiteral("Character name")), PageGeneral, Name);
    // The first failing field returns at once; later checks do not run.
    for (const FieldCheck& f : kFields)
        if (auto failure = checkField(c, f)) return failure;
    for (const RowCheck& r : kRowsBeforeCoinWeight)
        if (auto failure = checkRows(c, r, appFolder, ruleSystem)) return failure;
    if (auto failure = checkField(c, kCoinWeight)) return failure;
    for (const RowCheck& r : kRowsAfterCoinWeight)
        if (auto failure = checkRows(c, r, appFolder, ruleSystem)) return failure;
    return std::nullopt;
}

std::optional<Failure> sectionFailure(const GURPSCharacter& c)
{
    // Indexed by section number, in step with kPages: subject and page of each section.
    static const char* const kSubjects[SectionCount] = {"Character physical description", "Character combat notes",
                                                        "Character culture", "Character possessions",
                                                        "Character history"};
    static const Page kPages[SectionCount] = {PageGeneral, PageCombat, PageSkills1, PageEquipment3, PageHistory};
    // A negative index means no section holds a marker line.
    const int s = sectionHoldingMarker(c);
    if (s < 0) return std::nullopt;
    QString marker;
    // Keeps the first marker met in the section's line order, so the message names one line even
    // when several match.
    for (const QString& l : c.sections[s])
        for (const QString& m : markers())
            if (l == m && marker.isEmpty()) marker = m;
    // A section failure has no single field, so its line is 0.
    return fail(QLatin1String(kSubjects[s]) + QStringLiteral(" must not contain the line \"") + marker
                    + QStringLiteral("\"."),
                kPages[s], 0);
}

} // namespace gurpscharacterchecks
