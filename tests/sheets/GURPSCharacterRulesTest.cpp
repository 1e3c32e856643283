// The GURPS character sheet's arithmetic: the encumbrance table, the carried
// weight and the transfer of carried rows.
#include "GURPSCharacterTestData.h"
#include "platform/Numbers.h"
#include "sheets/GURPSCharacterRules.h"

#include <gtest/gtest.h>

using namespace gurpscharacterfile;
using namespace gurpsrules;
using namespace gurpstest;

namespace {
QStringList row(const EncumbranceRow& r)
{
    // Copies the row's texts into a QStringList so that a whole row compares in one EXPECT_EQ.
    return QStringList(r.begin(), r.end());
}
} // namespace

TEST(GURPSEncumbrance, RowsFromTheirSourceTexts)
{
    plat::setDecimalSeparator(QLatin1Char('.'));
    // Each case pairs one row rule with its input text; for example encumbranceValues("20") gives
    // 20 times 1, 2, 3, 6 and 10, and moveValues("7") gives 7 times 1, 0.8, 0.6, 0.4 and 0.2, i.e.
    // 7, 5.6, 4.2, 2.8 and 1.4.
    const struct {
        EncumbranceRow (*rule)(const QString&);
        QString text;
        QStringList expected;
    } cases[] = {
        {encumbranceValues, "20", {"20", "40", "60", "120", "200"}},
        {encumbranceValues, "0", {"0", "0", "0", "0", "0"}},
        {encumbranceValues, "2147483647", {"2147483647", "4294967294", "6442450941", "12884901882", "21474836470"}},
        {encumbranceValues, "", {"", "", "", "", ""}},
        {encumbranceValues, "12a", {"", "", "", "", ""}},
        {moveValues, "5", {"5", "4", "3", "2", "1"}},
        {moveValues, "7", {"7", "5.6", "4.2", "2.8", "1.4"}},
        {moveValues, "3", {"3", "2.4", "1.8", "1.2", "0.6"}},
        {moveValues, "12a", {"", "", "", "", ""}},
        {moveValues, "1.5", {"", "", "", "", ""}},
        {dodgeValues, "2", {"2", "1", "0", "-1", "-2"}},
        {dodgeValues, "-3", {"-3", "-4", "-5", "-6", "-7"}},
        {dodgeValues, "-2147483648", {"-2147483648", "-2147483649", "-2147483650", "-2147483651", "-2147483652"}},
        {dodgeValues, " ", {"", "", "", "", ""}},
    };
    // Whole results print without decimals; the extreme int inputs show that results beyond int,
    // such as 2147483647 * 10 = 21474836470 or -2147483648 - 4, are still exact; any text that is
    // not a whole number gives five empty cells.
    for (const auto& c : cases) EXPECT_EQ(row(c.rule(c.text)), c.expected) << c.text.toStdString();
}

TEST(GURPSEncumbrance, MovesUseTheUsersDecimalSeparator)
{
    // The ',' separator must appear in the fractional moves; it is set back to '.' afterwards,
    // which also runs when the EXPECT fails because EXPECT does not abort.
    plat::setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(row(moveValues("7")), QStringList({"7", "5,6", "4,2", "2,8", "1,4"}));
    plat::setDecimalSeparator(QLatin1Char('.'));
}

TEST(GURPSCarriedWeight, SumsRowsAndCoinsAndSkipsWhatDoesNotCount)
{
    plat::setDecimalSeparator(QLatin1Char('.'));
    ProgramFolder pf;
    writeLibrary(pf);
    // The valid character: jerkin 1 x 7, spear 2 x 5, coins 47 x 0.01, ring
    // 2 x 0.25, lantern 1 x 1.5.
    const struct {
        QMap<int, QString> changes;
        double expected;
        // Printed when a case fails, to say which rule the case covers.
        const char* why;
    } cases[] = {
        {{}, 19.47, "every row and coin"},
        {{{310, ""}}, 19.47, "rows out of use count alike"},
        {{{312, "2.5"}}, 12.47, "a fractional quantity skips its row, the rest still counts"},
        {{{312, "abc"}, {368, "x"}}, 2.47, "two bad quantities skip two rows"},
        {{{312, "0"}}, 12.47, "a quantity of 0 skips its row"},
        {{{312, "-1"}}, 12.47, "a negative quantity skips its row"},
        {{{312, ""}}, 12.47, "a name without a quantity adds nothing"},
        {{{311, ""}}, 12.47, "a quantity without a name adds nothing"},
        {{{432, ""}}, 19.0, "an empty coin weight leaves the coins out"},
        {{{432, "-1"}}, 19.0, "a negative coin weight leaves the coins out"},
        {{{432, "0"}}, 19.0, "a coin weight of 0 weighs nothing"},
        {{{367, "Lantern"}}, 9.47, "a weapon row naming normal equipment adds nothing"},
        {{{367, "Rope"}}, 27.47, "a weapon row is weighed from the weapon folder"},
        {{{452, "Rope"}}, 19.97, "other equipment is weighed from the normal folder"},
        {{{452, "Broken Scale"}}, 17.97, "an item whose weight is not a number adds nothing"},
        {{{452, "../Weapon/Spear"}}, 17.97, "a name that is not a file name adds nothing"},
        {{{549, "Timber Beam"}, {550, "100"}, {540, "5000"}}, 19.47, "possessions and coins not carried weigh nothing"},
        {{{425, "-12"}}, 19.35, "a negative count weighs nothing"},
    };
    for (const auto& c : cases) {
        const GURPSCharacter ch = parsed(characterFile("Ilsa", c.changes));
        // EXPECT_NEAR because coin and item weights such as 47 x 0.01 are doubles; the base sum is
        // 7 + 10 + 0.47 + 0.5 + 1.5 = 19.47, and a case such as a fractional armour quantity
        // removes only the jerkin's 7, giving 12.47.
        EXPECT_NEAR(carriedWeight(ch, pf.root(), "GURPS"), c.expected, 1e-9) << c.why;
    }
}

TEST(GURPSTransfers, ACarriedRowMovesIntoThePossessions)
{
    // Armour row 1 is the jerkin (quantity 1, notes "worn", in use); weapon
    // row 1 the spear (quantity 2); possession row 1 the cart.
    GURPSCharacter c = parsed(characterFile("Ilsa"));
    QString error;
    // Arguments are the family, the source row and the quantity to move; moving the jerkin's whole
    // quantity of 1 clears the source row.
    ASSERT_TRUE(transferToPossessions(c, Family::Armor, 1, 1, &error));
    EXPECT_EQ(c.line(552), "Leather Jerkin");  // the first free possession row is row 2
    EXPECT_EQ(c.line(553), "1");
    EXPECT_EQ(c.line(554), "worn");
    EXPECT_FALSE(c.mark(310));
    // After a full transfer the mark and the name, quantity and notes lines of the source row are
    // all cleared.
    EXPECT_EQ(c.line(311), "");
    EXPECT_EQ(c.line(312), "");
    EXPECT_EQ(c.line(313), "");

    // Part of a row: the row keeps its name, notes and mark.
    ASSERT_TRUE(transferToPossessions(c, Family::Weapons, 1, 1, &error));
    EXPECT_EQ(c.line(555), "Spear");
    EXPECT_EQ(c.line(556), "1");
    EXPECT_TRUE(c.mark(366));
    EXPECT_EQ(c.line(367), "Spear");
    EXPECT_EQ(c.line(368), "1");
    EXPECT_EQ(c.line(369), "ash shaft");

    // The rest joins the possession of the same name, which keeps its notes.
    c.setLine(557, "own notes");
    ASSERT_TRUE(transferToPossessions(c, Family::Weapons, 1, 1, &error));
    // The possession named Spear is found and its quantity raised from 1 to 2; its notes are not
    // replaced by the source's.
    EXPECT_EQ(c.line(556), "2");
    EXPECT_EQ(c.line(557), "own notes");
    // The source quantity reaches 0, so this time the row is cleared and its mark taken off.
    EXPECT_EQ(c.line(367), "");
    EXPECT_FALSE(c.mark(366));
}

TEST(GURPSTransfers, NamesInAnotherLetterCaseAreOtherItems)
{
    GURPSCharacter c = parsed(characterFile("Ilsa", {{311, "cart"}}));
    QString error;
    ASSERT_TRUE(transferToPossessions(c, Family::Armor, 1, 1, &error));
    // "cart" does not match the possession "Cart", so row 1 keeps quantity 1 and a new row 2 is
    // filled.
    EXPECT_EQ(c.line(550), "1");
    EXPECT_EQ(c.line(552), "cart");
}

TEST(GURPSTransfers, AFreeRowWithLeftoversIsOverwrittenAndFullPossessionsTakeNothing)
{
    GURPSCharacter c = parsed(characterFile("Ilsa", {{553, "7"}, {554, "old notes"}}));
    QString error;
    ASSERT_TRUE(transferToPossessions(c, Family::Wealth, 1, 2, &error));
    // Row 2 has an empty name but leftover quantity and notes; the empty name makes it free, and
    // all three of its lines are overwritten from the wealth row.
    EXPECT_EQ(c.line(552), "Silver Ring");
    EXPECT_EQ(c.line(553), "2");
    EXPECT_EQ(c.line(554), "grandmother's");

    QMap<int, QString> full;
    // 549 + 3 * (r - 1) is the name line of possession row r, so all 20 rows get a name and none
    // is free.
    for (int r = 1; r <= 20; ++r) full[549 + 3 * (r - 1)] = QStringLiteral("Item %1").arg(r);
    GURPSCharacter f = parsed(characterFile("Ilsa", full));
    const GURPSCharacter before = f;
    // A full possessions list is refused with an empty error, which tells it apart from bad input,
    // and the character is left exactly as it was.
    EXPECT_FALSE(transferToPossessions(f, Family::Armor, 1, 1, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(format(f), format(before));
}

TEST(GURPSTransfers, ABadQuantityOnTheTargetChangesNothing)
{
    GURPSCharacter c = parsed(characterFile("Ilsa", {{311, "Cart"}, {550, "one"}}));
    const GURPSCharacter before = c;
    QString error;
    // The armour row matches the possession "Cart" whose quantity is not an integer; the transfer
    // is refused with that text, and the unchanged format shows nothing was partly moved.
    EXPECT_FALSE(transferToPossessions(c, Family::Armor, 1, 1, &error));
    EXPECT_EQ(error, "'one' is not a valid integer value");
    EXPECT_EQ(format(c), format(before));
    c = parsed(characterFile("Ilsa", {{311, "Cart"}, {550, "2147483647"}}));
    // Adding 1 to 2147483647 would pass the int range, so the transfer is refused with its own
    // message.
    EXPECT_FALSE(transferToPossessions(c, Family::Armor, 1, 1, &error));
    EXPECT_EQ(error, "The specified quantity is too large.");
}
