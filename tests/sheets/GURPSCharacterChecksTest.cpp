// The checks of the GURPS character sheet's OK button, in their order: one
// case per check (and per message), each a valid character with one line
// changed; only the first failure counts.
#include "GURPSCharacterTestData.h"
#include "platform/Numbers.h"
#include "sheets/GURPSCharacterChecks.h"

#include <gtest/gtest.h>

using namespace gurpscharacterchecks;
using namespace gurpstest;

namespace {
// One table row: the line edits applied to the valid character, the exact message firstFailure
// must return, and the page it must point to; an empty message means the edited character must
// pass, and then the page is not compared.
struct Case {
    // Keys are line numbers in the character file layout (for example 310 to 313 are armour row
    // 1's mark, name, quantity and notes), each mapped to its replacement text; several keys
    // change several lines in one case.
    QMap<int, QString> changes;
    QString message;  // empty: passes
    // Compared only when message is non-empty, so passing cases carry PageGeneral or their
    // neighbours' page just for readability.
    Page page;
};

// Builds the character text from the fixture with the edits, parses it and runs every check
// against pf's root for the "GURPS" system, so item names are looked up in the library written
// into pf; the result is the first failure or nothing.
std::optional<Failure> check(const ProgramFolder& pf, const QMap<int, QString>& changes)
{
    return firstFailure(parsed(characterFile("Ilsa", changes)), pf.root(), "GURPS");
}

// Shared message endings: each expected message is a field label followed by one of these.
const QString roundNumber = " must be a round number.";
// The coin weight cases spell out their own message because it reads "greater or equal than zero",
// not this ending.
const QString ge0 = " must be greater or equal to zero.";
const QString gt0 = " must be greater than zero.";
const QString selection = " must be a valid value from the selection.";
} // namespace

// The order of the table follows the order of the checks, so each failing case also shows that no
// earlier check fails on the valid base character.
TEST(GURPSCharacterChecks, EachCheckInItsOrderOnItsPage)
{
    // Fixes the separator so that inputs such as "52.5" and "1.80" are read with the separator the
    // expected outcomes assume.
    plat::setDecimalSeparator(QLatin1Char('.'));
    ProgramFolder pf;
    // The "does not exist" cases and the case-insensitive name match depend on the item files this
    // writes into pf.
    writeLibrary(pf);
    // Passing cases pin down edge values the checks accept: an empty age, unspent points above the
    // total, current life above the total HP, a negative current fatigue, an empty water class, an
    // empty armour quantity and a quantity without a name.
    const Case cases[] = {
        {{}, "", PageGeneral},
        // 1, 2: the name
        {{{1, ""}}, "Character name must be inserted.", PageGeneral},
        {{{1, "Ilsa.Marrow"}}, "Character name must not contain the following characters: \\ / : * ? \" < > | .", PageGeneral},
        {{{1, "Ilsa's Marrow-Vell"}}, "", PageGeneral},
        // 3 to 20: identity, hit points, fatigue, movement
        {{{3, "x"}}, "Character age" + roundNumber, PageGeneral},
        {{{3, "0"}}, "Character age" + gt0, PageGeneral},
        {{{3, ""}}, "", PageGeneral},
        {{{4, "-1"}}, "Character total points" + ge0, PageGeneral},
        {{{4, "0"}}, "", PageGeneral},
        {{{5, "1 "}}, "Character unspent points" + roundNumber, PageGeneral},
        {{{5, "500"}}, "", PageGeneral},  // more than the total passes
        {{{6, ""}}, "Character size" + selection, PageGeneral},
        {{{6, "medium"}}, "Character size" + selection, PageGeneral},
        {{{6, "Colossal"}}, "", PageGeneral},
        {{{7, "1.80"}}, "Character height" + roundNumber, PageGeneral},
        {{{7, "-1"}}, "Character height" + ge0, PageGeneral},
        {{{8, ""}}, "Character weight" + roundNumber, PageGeneral},
        {{{8, "-1"}}, "Character weight" + ge0, PageGeneral},
        {{{11, "1.5"}}, "Character total HP" + roundNumber, PageGeneral},
        {{{11, "0"}}, "Character total HP" + gt0, PageGeneral},
        {{{12, ""}}, "Character current life" + roundNumber, PageGeneral},
        {{{12, "30"}}, "", PageGeneral},  // above the total passes
        {{{13, "-2"}}, "Character total fatigue" + ge0, PageGeneral},
        {{{14, "tired"}}, "Character current fatigue" + roundNumber, PageGeneral},
        {{{14, "-3"}}, "", PageGeneral},
        {{{18, ""}}, "Character ground movement rate value" + roundNumber, PageGeneral},
        {{{18, "-1"}}, "Character ground movement rate value" + ge0, PageGeneral},
        {{{19, "x"}}, "Character water movement rate value" + roundNumber, PageGeneral},
        {{{19, "-4"}}, "Character water movement rate value" + ge0, PageGeneral},
        {{{20, "b"}}, "Character water movement class" + selection, PageGeneral},
        {{{20, "1"}}, "Character water movement class" + selection, PageGeneral},
        {{{20, "ZZ"}}, "Character water movement class" + selection, PageGeneral},
        {{{20, "BX"}}, "Character water movement class" + selection, PageGeneral},
        {{{20, "Z"}}, "", PageGeneral},
        {{{20, ""}}, "", PageGeneral},
        {{{21, ""}}, "Character air movement rate value" + roundNumber, PageGeneral},
        {{{21, "-1"}}, "Character air movement rate value" + ge0, PageGeneral},
        {{{22, "a"}}, "Character air movement class" + selection, PageGeneral},
        {{{23, "2.5"}}, "Character climb movement rate value" + roundNumber, PageGeneral},
        {{{23, "-1"}}, "Character climb movement rate value" + ge0, PageGeneral},
        {{{24, ""}}, "Character burrowing movement rate value" + roundNumber, PageGeneral},
        {{{24, "-1"}}, "Character burrowing movement rate value" + ge0, PageGeneral},
        {{{25, "fast"}}, "Character phasing movement rate value" + roundNumber, PageGeneral},
        {{{25, "-1"}}, "Character phasing movement rate value" + ge0, PageGeneral},
        // 21 to 26: points summary
        {{{26, "x"}}, "Character points summary n° 1" + roundNumber, PageGeneral},
        {{{27, "x"}}, "Character points summary n° 2" + roundNumber, PageGeneral},
        {{{28, "x"}}, "Character points summary n° 3" + roundNumber, PageGeneral},
        {{{29, "x"}}, "Character points summary n° 4" + roundNumber, PageGeneral},
        {{{30, "x"}}, "Character points summary n° 5" + roundNumber, PageGeneral},
        {{{31, "x"}}, "Character points summary total" + roundNumber, PageGeneral},
        {{{28, "-300"}, {31, ""}}, "", PageGeneral},
        // 27 to 38: attributes, value then modifier
        {{{32, "0"}}, "Character strength value" + gt0, PageGeneral},
        {{{33, "x"}}, "Character strength bonus/penalty value" + roundNumber, PageGeneral},
        {{{34, "x"}}, "Character dexterity value" + roundNumber, PageGeneral},
        {{{35, "1.5"}}, "Character dexterity bonus/penalty value" + roundNumber, PageGeneral},
        {{{36, "-1"}}, "Character intelligence value" + gt0, PageGeneral},
        {{{37, "x"}}, "Character intelligence bonus/penalty value" + roundNumber, PageGeneral},
        {{{38, "x"}}, "Character health value" + roundNumber, PageGeneral},
        {{{39, "x"}}, "Character health bonus/penalty value" + roundNumber, PageGeneral},
        {{{40, "x"}}, "Character will value" + roundNumber, PageGeneral},
        {{{41, "x"}}, "Character will bonus/penalty value" + roundNumber, PageGeneral},
        {{{42, "x"}}, "Character perception value" + roundNumber, PageGeneral},
        {{{43, "x"}}, "Character perception bonus/penalty value" + roundNumber, PageGeneral},
        {{{32, ""}, {33, "-2"}}, "", PageGeneral},
        // 39 to 41: combat
        {{{46, "x"}}, "Character damage resistance" + roundNumber, PageCombat},
        {{{47, "x"}}, "Character parry" + roundNumber, PageCombat},
        {{{48, "x"}}, "Character block" + roundNumber, PageCombat},
        {{{44, "x"}, {45, "y"}, {49, "z"}, {50, "w"}}, "", PageCombat},  // not checked
        // 42, 43: carried weight limit, movement modifier
        {{{307, ""}}, "Character maximum carriable weight must be a number.", PageEquipment1},
        {{{307, "0"}}, "Character maximum carriable weight" + gt0, PageEquipment1},
        {{{307, "52.5"}}, "", PageEquipment1},
        {{{309, "x"}}, "Character movement modifier" + roundNumber, PageEquipment1},
        // 44, 45: armour and weapon rows
        {{{315, "Nothing"}}, "Character equipment armor n° 2 does not exist.", PageEquipment1},
        {{{311, "Spear"}}, "Character equipment armor n° 1 does not exist.", PageEquipment1},
        {{{311, "leather jerkin"}}, "", PageEquipment1},  // names match as the file system does
        {{{312, "x"}}, "Character equipment armor n° 1 quantity" + roundNumber, PageEquipment1},
        {{{312, "-1"}}, "Character equipment armor n° 1 quantity" + ge0, PageEquipment1},
        {{{312, ""}}, "", PageEquipment1},
        {{{365, "no name"}, {364, "3"}}, "", PageEquipment1},  // a quantity without a name
        {{{419, "Spear"}, {420, "-3"}}, "Character equipment weapon n° 14 quantity" + ge0, PageEquipment1},
        {{{367, "Leather Jerkin"}}, "Character equipment weapon n° 1 does not exist.", PageEquipment1},
        // 46: the weight of one coin
        {{{432, ""}}, "Weight of single unit of wealth must be a number.", PageEquipment2},
        {{{432, "-1"}}, "Weight of single unit of wealth must be greater or equal than zero.", PageEquipment2},
        {{{432, "0"}}, "", PageEquipment2},
        // 47 to 49: wealth, other equipment, possessions
        {{{448, "Pearl"}}, "Character equipment wealth n° 6 does not exist.", PageEquipment2},
        {{{434, "two"}}, "Character equipment wealth n° 1 quantity" + roundNumber, PageEquipment2},
        {{{536, "Rope"}, {537, "x"}}, "Character equipment other n° 22 quantity" + roundNumber, PageEquipment2},
        {{{452, "Spear"}}, "Character equipment other n° 1 does not exist.", PageEquipment2},
        {{{606, "Nothing"}}, "Character equipment other possessions n° 20 does not exist.", PageEquipment3},
        {{{606, "Timber Beam"}, {552, "Spear"}, {555, "Cart"}, {558, "Rope"}}, "", PageEquipment3},
        {{{550, "-1"}}, "Character equipment other possessions n° 1 quantity" + ge0, PageEquipment3},
        {{{606, "../Armor/Leather Jerkin"}}, "Character equipment other possessions n° 20 does not exist.",
         PageEquipment3},
    };
    for (const Case& c : cases) {
        // Each case parses a fresh character from the fixture, so one case's edits never carry
        // into the next.
        const auto f = check(pf, c.changes);
        // Labels the failure output with the smallest changed line and its text, since QMap keeps
        // keys in ascending order; for example {{28, "-300"}, {31, ""}} shows as "28=-300", and
        // the base case shows as "none".
        const QString key = c.changes.isEmpty() ? QString("none")
                                                : QString::number(c.changes.firstKey()) + "=" + c.changes.first();
        if (c.message.isEmpty()) {
            // On an unexpected failure, the stream also prints the message that was returned, to
            // show which check fired.
            EXPECT_FALSE(f.has_value()) << key.toStdString() << ": " << (f ? f->message.toStdString() : "");
            continue;
        }
        // ASSERT rather than EXPECT, because the next two lines dereference f and must not run
        // when no failure came back.
        ASSERT_TRUE(f.has_value()) << key.toStdString();
        EXPECT_EQ(f->message, c.message) << key.toStdString();
        EXPECT_EQ(f->page, c.page) << key.toStdString();
    }
}

TEST(GURPSCharacterChecks, OnlyTheFirstFailureInTheOrderIsReported)
{
    ProgramFolder pf;
    writeLibrary(pf);
    // Age is checked before weight, so only the age message comes back even though the weight is
    // empty too.
    auto f = check(pf, {{3, "x"}, {8, ""}});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->message, "Character age must be a round number.");
    // Map order does not decide the result: the weight check on the General page comes before the
    // combat field 46 and possession row 606, whatever order the edits are given in.
    f = check(pf, {{8, ""}, {606, "Nothing"}, {46, "x"}});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->message, "Character weight must be a round number.");
    f = check(pf, {{606, "Nothing"}, {432, ""}, {420, "x"}});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->message, "Character equipment weapon n° 14 quantity must be a round number.");
}

TEST(GURPSCharacterChecks, ASectionHoldingAMarkerLineIsRefused)
{
    // The valid fixture's sections hold no marker line, so sectionFailure reports nothing.
    gurpscharacterfile::GURPSCharacter c = parsed(characterFile("Ilsa"));
    EXPECT_FALSE(sectionFailure(c));
    // Any marker line is refused, not only the section's own: here the possessions marker is added
    // to the culture section.
    c.sections[gurpscharacterfile::Culture] << "##POSSESSIONS_DESCRIPTION##";
    auto f = sectionFailure(c);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->message, "Character culture must not contain the line \"##POSSESSIONS_DESCRIPTION##\".");
    // Each section reports its own page: culture points to PageSkills1 and history, below, to
    // PageHistory.
    EXPECT_EQ(f->page, PageSkills1);
    // Removing the added line again is needed, or the culture failure would still be found and the
    // history page could not be tested.
    c.sections[gurpscharacterfile::Culture].removeLast();
    c.sections[gurpscharacterfile::History] << "##PHYSICAL_DESCRIPTION##";
    f = sectionFailure(c);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->page, PageHistory);
}
