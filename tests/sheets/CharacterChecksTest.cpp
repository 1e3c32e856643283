// The checks before a character is saved: only the first failure counts, in
// the fixed order of the fields and rows.
#include "CharacterTestData.h"
#include "sheets/CharacterChecks.h"

#include <gtest/gtest.h>

namespace {

// Armor "Chain" exists in Armor, "Cart" only in Transport, "Rope" in Normal.
bool exists(const QString& folder, const QString& name)
{
    // Sword in Weapon is also known. A name counts only in the folder paired with it here.
    return (folder == "Armor" && name == "Chain") || (folder == "Transport" && name == "Cart")
           || (folder == "Normal" && name == "Rope") || (folder == "Weapon" && name == "Sword");
}

} // namespace

TEST(CharacterChecks, FirstFailureInOrder)
{
    // With ',' as the separator, "12,5" is a valid fraction. The '.' separator is set back at the
    // end.
    plat::setDecimalSeparator(QLatin1Char(','));
    struct Case {
        const char* what;
        // Pairs of file line number and text, written over a valid character.
        QList<QPair<int, QString>> set;
        QString message;  // empty: every check passes
        // The line the failure points to; 0 when every check passes.
        int line;
    };
    // Possession rows keep the name on the row's own line and the quantity on the next, while
    // armor and other rows use NameOffset and QuantityOffset.
    const int armor3 = cf::armorRowLine(3), other5 = cf::otherRowLine(5), poss2 = cf::possessionRowLine(2);
    // Several cases set two faults to show the order: level before gender, page 1 before page 2,
    // armor rows before coin weight, coin weight before wealth rows, possession rows before
    // QiPoints, and psyonic resistance last. A leading blank in a number passes, but a trailing
    // blank, or a field of one blank, fails.
    const Case cases[] = {
        {"a valid character", {}, "", 0},
        {"empty name", {{cf::Name, ""}}, "Character name must be inserted.", cf::Name},
        {"name with a full stop", {{cf::Name, "A.B"}},
         "Character name must not contain the following characters: \\ / : * ? \" < > | .", cf::Name},
        {"empty level and a lower-case gender: the level only", {{cf::Level, ""}, {cf::Gender, "male"}},
         "Character level must be a round number.", cf::Level},
        {"lower-case gender", {{cf::Gender, "male"}}, "Character gender must be a valid value from the selection.", cf::Gender},
        {"level 0", {{cf::Level, "0"}}, "Character level must be greater than zero.", cf::Level},
        {"level with a blank before passes", {{cf::Level, " 7"}}, "", 0},
        {"level with a blank after fails", {{cf::Level, "7 "}}, "Character level must be a round number.", cf::Level},
        {"experience 0", {{cf::Experience, "0"}}, "Character experience points must be greater than zero.", cf::Experience},
        {"current life -5 passes", {{cf::CurrentLife, "-5"}}, "", 0},
        {"weight -1", {{cf::Weight, "-1"}}, "Character weight must be greater or equal to zero.", cf::Weight},
        {"empty fame passes", {{cf::Fame, ""}}, "", 0},
        {"fame of one blank", {{cf::Fame, " "}}, "Character fame must be a round number.", cf::Fame},
        {"water class A and Z pass", {{cf::MovementWaterClass, "A"}, {cf::MovementAirClass, "Z"}}, "", 0},
        {"water class a word", {{cf::MovementWaterClass, "Boat"}},
         "Character water movement class must be a valid value from the selection.", cf::MovementWaterClass},
        {"air class lower case", {{cf::MovementAirClass, "c"}},
         "Character air movement class must be a valid value from the selection.", cf::MovementAirClass},
        {"strength 0", {{cf::Strength, "0"}}, "Character strength value must be greater than zero.", cf::Strength},
        {"aim modifier text", {{cf::AimModifier, "+x"}}, "Character aim bonus/penalty value must be a round number.",
         cf::AimModifier},
        {"page 1 before page 2", {{cf::Attacks, "0"}, {cf::Precognition, "-1"}},
         "Character precognition value must be greater or equal to zero.", cf::Precognition},
        {"attacks 0", {{cf::Attacks, "0"}}, "Character number of attacks must be greater than zero.", cf::Attacks},
        {"shield regeneration 0 passes", {{cf::ShieldRegeneration, "0"}}, "", 0},
        {"empty base armor class", {{cf::BaseArmorClass, ""}}, "Character base armor class must be a round number.",
         cf::BaseArmorClass},
        {"save of magic text", {{cf::SaveMagic, "good"}}, "Character magic saving throw value must be a round number.",
         cf::SaveMagic},
        {"max carriable weight 0", {{cf::MaxCarriableWeight, "0"}},
         "Character maximum carriable weight must be greater than zero.", cf::MaxCarriableWeight},
        {"empty max carriable weight", {{cf::MaxCarriableWeight, ""}},
         "Character maximum carriable weight must be a number.", cf::MaxCarriableWeight},
        {"fractional max carriable weight with the user's separator", {{cf::MaxCarriableWeight, "12,5"}}, "", 0},
        {"energy regeneration 0", {{cf::EnergyRegeneration, "0"}},
         "Character total energy regeneration must be greater than zero.", cf::EnergyRegeneration},
        {"armor row 3 quantity a letter", {{armor3 + cf::QuantityOffset, "x"}},
         QString::fromUtf8("Character equipment armor n° 3 quantity must be a round number."), armor3 + cf::QuantityOffset},
        {"armor row 3 unknown item", {{armor3 + cf::NameOffset, "Sword"}},
         QString::fromUtf8("Character equipment armor n° 3 does not exist."), armor3 + cf::NameOffset},
        {"armor rows before the coin weight", {{cf::CoinWeight, "-1"}, {armor3 + cf::QuantityOffset, "-2"}},
         QString::fromUtf8("Character equipment armor n° 3 quantity must be greater or equal to zero."),
         armor3 + cf::QuantityOffset},
        {"coin weight 0 passes", {{cf::CoinWeight, "0"}}, "", 0},
        {"negative coin weight", {{cf::CoinWeight, "-1"}},
         "Weight of single unit of wealth must be greater or equal than zero.", cf::CoinWeight},
        {"coin weight before wealth rows", {{cf::CoinWeight, "x"}, {cf::wealthRowLine(1), "Nothing"}},
         "Weight of single unit of wealth must be a number.", cf::CoinWeight},
        {"a possession only in Transport passes", {{poss2, "Cart"}}, "", 0},
        {"the same name in other row 5 fails", {{other5 + cf::NameOffset, "Cart"}},
         QString::fromUtf8("Character equipment other n° 5 does not exist."), other5 + cf::NameOffset},
        {"possession row 20 quantity", {{cf::possessionRowLine(20) + 1, "-1"}},
         QString::fromUtf8("Character equipment other possessions n° 20 quantity must be greater or equal to zero."),
         cf::possessionRowLine(20) + 1},
        {"possession rows before page 5.1", {{cf::QiPoints, "x"}, {poss2, "Nothing"}},
         QString::fromUtf8("Character equipment other possessions n° 2 does not exist."), poss2},
        {"psyonic resistance last", {{cf::PsyonicResistance, "-1"}},
         "Character psyonic resistance value must be greater or equal to zero.", cf::PsyonicResistance},
        {"a row with a name and no quantity passes", {{armor3 + cf::NameOffset, "Chain"}}, "", 0},
    };
    // Each case builds a fresh character, so no setting carries over to the next case.
    for (const Case& c : cases) {
        cf::CharacterFile f = validCharacter("Aron");
        // Gives the maximum carriable weight a valid value in every case; cases that test it
        // overwrite it in the next step.
        f.setLine(cf::MaxCarriableWeight, "100");
        for (const auto& [n, v] : c.set) f.setLine(n, v);
        const auto failure = charcheck::firstFailure(f, exists);
        if (c.message.isEmpty()) {
            // When a check fails here by mistake, the failure message is printed with the case
            // name.
            EXPECT_FALSE(failure.has_value()) << c.what << ": " << (failure ? failure->message.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(failure.has_value()) << c.what;
        EXPECT_EQ(failure->message, c.message) << c.what;
        EXPECT_EQ(failure->line, c.line) << c.what;
    }
    plat::setDecimalSeparator(QLatin1Char('.'));
}

TEST(CharacterChecks, NameRule)
{
    // An empty name passes this rule; the empty name is rejected by its own message in
    // firstFailure.
    for (const char* ok : {"", "Aron Vell", "Brom-Tallow"}) EXPECT_TRUE(TfrmCharacter::NameValidity(ok)) << ok;
    // One case for each character the name message lists, and a lone full stop.
    for (const char* bad : {"A.B", "a/b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", "."})
        EXPECT_FALSE(TfrmCharacter::NameValidity(bad)) << bad;
}
