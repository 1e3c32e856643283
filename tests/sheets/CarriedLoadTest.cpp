// Carried weight and final armor class on tables of cases.
#include "platform/Numbers.h"
#include "sheets/CarriedLoad.h"
#include "support/Fixture.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// Items by "<folder>/<name>": weight (line 3) and armor rating (line 20).
carried::ItemLookup items()
{
    // Built once and shared by every lookup that items() returns; the lookup answers only for
    // these exact "<folder>/<name>" keys.
    static const QMap<QString, QPair<QString, QString>> known{
        {"Armor/Chain", {"7.5", "3"}},     {"Armor/Shield", {"6", "1"}},   {"Weapon/Sword", {"3", ""}},
        {"Weapon/Buckler", {"2", "1"}},    {"Normal/Ring", {"0.1", "2"}},  {"Normal/Rope", {"5", ""}},
        {"Normal/Odd", {"heavy", "x"}},    {"Normal/Neg", {"-4", "1"}},    {"Normal/Comma", {"1,5", ""}},
    };
    // The lambda captures nothing because it reaches the static map directly. An unknown key gives
    // std::nullopt, so "Sword" typed in an armor row, which looks in Armor, finds no item.
    return [](const QString& folder, const QString& name) -> std::optional<plat::TextLines> {
        const QString key = folder + '/' + name;
        if (!known.contains(key)) return std::nullopt;
        QStringList lines(20);
        lines[2] = known[key].first;
        lines[19] = known[key].second;
        return plat::TextLines(lines);
    };
}

// The values are name, quantity text and the in-use box, in that order; the box is unchecked
// unless given.
carried::Row row(const char* name, const char* qty, bool inUse = false)
{
    return {QLatin1String(name), QLatin1String(qty), inUse};
}

} // namespace

TEST(CarriedLoad, WeightCases)
{
    // With '.' as the separator, "7.5" and "0.5" read as numbers. The "Comma" case still expects
    // "1,5" × 2 = 3, so a comma is accepted there as well.
    plat::setDecimalSeparator(QLatin1Char('.'));
    struct Case {
        const char* what;
        carried::Inputs in;
        double weight;
    };
    // The coin weight is set to "0" so that the other default fields add nothing; a case then
    // changes only what it tests.
    carried::Inputs empty;
    empty.coinWeight = "0";
    // Copies `empty` and applies the case's change to the copy, so no case sees another's
    // settings.
    auto with = [&](auto change) {
        carried::Inputs in = empty;
        change(in);
        return in;
    };
    // Worked totals: two Chain rows of 2 × 7.5 count 30 whether in use or not; 10 + 4 coins at 0.5
    // weigh 7; Ring 10 × 0.1 plus Rope 2 × 5 give 11.
    const Case cases[] = {
        {"nothing carried", empty, 0},
        {"armor 2 x 7.5 counts in use or not", with([](auto& in) { in.armor = {row("Chain", "2", true), row("Chain", "2")}; }), 30},
        {"coins: 10 platinum and 4 copper at 0.5", with([](auto& in) {
             // The weight applies to every coin counted across the five entries of `coins`: (10 +
             // 4) × 0.5 = 7.
             in.coinWeight = "0.5";
             in.coins = {10, 0, 0, 0, 4};
         }), 7},
        {"a coin weight that is no number leaves the coins out and goes on", with([](auto& in) {
             in.coinWeight = "abc";
             in.coins = {10, 0, 0, 0, 0};
             // The rope's 5 shows that the sum goes on after the coins are dropped.
             in.other = {row("Rope", "1")};
         }), 5},
        {"a negative coin weight leaves the coins out", with([](auto& in) {
             in.coinWeight = "-1";
             in.coins = {10, 0, 0, 0, 0};
         }), 0},
        {"a quantity that is not a number skips its row only", with([](auto& in) {
             // Only the second row counts: 2 × 3 = 6.
             in.weapons = {row("Sword", "abc"), row("Sword", "2")};
         }), 6},
        {"a negative quantity skips its row", with([](auto& in) { in.weapons = {row("Sword", "-3"), row("Sword", "1")}; }), 3},
        {"quantity 0 adds nothing", with([](auto& in) { in.weapons = {row("Sword", "0")}; }), 0},
        {"a name without a quantity, a quantity without a name", with([](auto& in) {
             // Each row is missing one of its two fields, and both rows are skipped.
             in.armor = {row("Chain", ""), row("", "4")};
         }), 0},
        {"a weapon typed in an armor row names no armor file", with([](auto& in) { in.armor = {row("Sword", "1")}; }), 0},
        {"wealth and other rows come from Normal", with([](auto& in) {
             // Ring and Rope are found only under Normal, so wealth and other rows must look
             // there.
             in.wealth = {row("Ring", "10")};
             in.other = {row("Rope", "2")};
         }), 11},
        {"an item weight that is no number or negative skips the row", with([](auto& in) {
             // "heavy" and "-4" are skipped, and only Rope's 1 × 5 = 5 remains.
             in.other = {row("Odd", "1"), row("Neg", "1"), row("Rope", "1")};
         }), 5},
        {"an item weight written with a comma", with([](auto& in) { in.other = {row("Comma", "2")}; }), 3},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so sums such as 10 × 0.1, which are
    // not exact in binary, still match.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(carried::carriedWeight(c.in, items()), c.weight) << c.what;
}

TEST(CarriedLoad, ArmorClassCases)
{
    struct Case {
        const char* what;
        carried::Inputs in;
        // std::nullopt means no armor class can be worked out.
        std::optional<qint64> ac;
    };
    // Every case starts from 10 + (-2) = 8.
    carried::Inputs base;
    base.baseArmorClass = "10";
    base.armorClassModifier = "-2";
    auto with = [&](auto change) {
        carried::Inputs in = base;
        change(in);
        return in;
    };
    // Worked results: Chain in use 2 × 3 + 8 = 14; Buckler 1 × 1 + 8 = 9; wealth Ring 2 × 2 + 8 =
    // 12, counted with no in-use box; other Ring 1 × 2 + 8 = 10, counted only when in use.
    const Case cases[] = {
        {"base 10 and modifier -2", base, 8},
        {"armor in use: quantity times rating", with([](auto& in) { in.armor = {row("Chain", "2", true)}; }), 14},
        {"armor not in use counts nothing", with([](auto& in) { in.armor = {row("Chain", "2", false)}; }), 8},
        {"a weapon in use with a rating", with([](auto& in) { in.weapons = {row("Buckler", "1", true)}; }), 9},
        {"an empty rating counts 0", with([](auto& in) { in.weapons = {row("Sword", "1", true)}; }), 8},
        {"wealth counts without an in-use box", with([](auto& in) { in.wealth = {row("Ring", "2")}; }), 12},
        {"other rows only in use", with([](auto& in) { in.other = {row("Ring", "1", false), row("Ring", "1", true)}; }), 10},
        {"a rating that is not a whole number skips its row", with([](auto& in) {
             // The rating "x" drops the Odd row, and the in-use Ring adds 2, giving 10.
             in.other = {row("Odd", "1", true), row("Ring", "1", true)};
         }), 10},
        {"a quantity that is not a number skips its row", with([](auto& in) {
             // Chain is skipped, and Shield adds 1 × 1, giving 9.
             in.armor = {row("Chain", "abc", true), row("Shield", "1", true)};
         }), 9},
        {"a base that is not a whole number gives nothing", with([](auto& in) { in.baseArmorClass = "5-"; }), std::nullopt},
        {"an empty modifier gives nothing", with([](auto& in) { in.armorClassModifier = ""; }), std::nullopt},
        {"large quantities do not overflow", with([](auto& in) { in.armor = {row("Chain", "2147483647", true)}; }),
         qint64(2147483647) * 3 + 8},
    };
    // EXPECT_EQ on optionals checks both that a value is present and that it is equal.
    for (const Case& c : cases) EXPECT_EQ(carried::finalArmorClass(c.in, items()), c.ac) << c.what;
}

TEST(CarriedLoad, RowNamesThatAreNoFileNamesCountForNothing)
{
    ProgramFolder pf;
    pf.write("Data/Tavorin/Equipment/Normal/Rope.equ", QStringList(2) << "5");
    // This file lies one level above the Normal folder, and its weight of 50 would show if a row
    // name could reach it.
    pf.write("Data/Tavorin/Equipment/Rope.equ", QStringList(2) << "50");
    // The writes above show how the lookup reads from the root:
    // Data/<name>/Equipment/<folder>/<name>.equ.
    const carried::ItemLookup items = carried::fileLookup(pf.root(), "Tavorin");
    carried::Inputs in;
    in.coinWeight = "0";
    // Only the plain "Rope" counts, for a total of 5 rather than 55; "../Rope" and ".." find no
    // file.
    in.other = {row("Rope", "1"), row("../Rope", "1"), row("..", "1")};
    EXPECT_DOUBLE_EQ(carried::carriedWeight(in, items), 5);
}
