// Rules of the group window that need no window.
#include "play/GroupRules.h"

#include <gtest/gtest.h>

using namespace grouprules;

// Each call removes at most one minus sign that is not the first character, so "5--" becomes "5-"
// and "-5--3" becomes "-5-3". An empty text becomes "0", and a lone "-" is kept as it is.
TEST(GroupRules, NumberRepair)
{
    struct Case {
        QString text, repaired;
    } cases[] = {
        {"", "0"},      {"5-", "5"},    {"5-3", "53"}, {"-5-", "-5"}, {"--5", "-5"},
        {"-", "-"},     {"5--", "5-"},  {"-5--3", "-5-3"},  {"12", "12"}, {"a-", "a"},
    };
    // Streaming the input after EXPECT_EQ names the failing row, since the table rows carry no
    // label.
    for (const Case& c : cases) EXPECT_EQ(repairNumber(c.text), c.repaired) << c.text.toStdString();
    // Repeated repair ends in a number wherever one is left.
    EXPECT_EQ(repairNumber(repairNumber("5--")), "5");
}

// keyAllowed's second argument admits the minus sign. Digits and backspace (code 8) pass either
// way, and the minus passes only with it. Letters, plus, space and a non-ASCII digit are refused
// in both modes.
TEST(GroupRules, KeysOfTheNumberEdits)
{
    struct Case {
        QChar key;
        bool digitsOnly, withMinus;
    } cases[] = {
        {'0', true, true}, {'9', true, true}, {'-', false, true}, {QChar(8), true, true},
        {'a', false, false}, {'+', false, false}, {' ', false, false}, {QChar(0x0663), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyAllowed(c.key, false), c.digitsOnly) << int(c.key.unicode());
        EXPECT_EQ(keyAllowed(c.key, true), c.withMinus) << int(c.key.unicode());
    }
}

// A "Character" gets race with class on the first line and a level line second. Any other kind
// gets its race and a line with hit dice and morale. With the second argument true, a character
// keeps only its class, a creature only its race, and the second line is empty.
TEST(GroupRules, SummaryLines)
{
    GroupMember c;
    c.Kind = "Character";
    c.Race = "Elf";
    c.Class = "Ranger";
    c.Level = 3;
    GroupMember w;
    w.Kind = "Creature";
    w.Race = "Marsh Wolf";
    w.HitDice = 3;
    w.Morale = 55;
    EXPECT_EQ(summaryLines(c, false), std::make_pair(QString("Elf, Ranger"), QString("Level: 3")));
    EXPECT_EQ(summaryLines(w, false), std::make_pair(QString("Marsh Wolf"), QString("Hit dice: 3, Morale: 55")));
    EXPECT_EQ(summaryLines(c, true), std::make_pair(QString("Ranger"), QString()));
    EXPECT_EQ(summaryLines(w, true), std::make_pair(QString("Marsh Wolf"), QString()));
    // Any kind but "Character" is a creature.
    w.Kind = "character";
    EXPECT_EQ(summaryLines(w, true).first, "Marsh Wolf");
}

// A preset needs both width and height inside its band, so 1280x1025 and 2560x1080 get none, as
// does 1024x768. An empty result is counted as 0 here.
TEST(GroupRules, WindowPresets)
{
    struct Case {
        QSize screen;
        int preset;
    } cases[] = {
        {{1024, 768}, 0},  {{1279, 1024}, 0}, {{1280, 768}, 1},  {{1439, 1024}, 1}, {{1280, 1025}, 0},
        {{1440, 900}, 2},  {{1679, 1200}, 2}, {{1680, 1050}, 3}, {{1920, 1080}, 3}, {{1920, 1199}, 3},
        {{1920, 1200}, 4}, {{2560, 1440}, 4}, {{1680, 1200}, 0}, {{2560, 1080}, 0},
    };
    for (const Case& c : cases) {
        const auto p = windowPreset(c.screen);
        EXPECT_EQ(p ? p->number : 0, c.preset) << c.screen.width() << "x" << c.screen.height();
    }
}

// The expectations fit 100 minus the load as a percentage of capacity: 250 of 1000 gives 75, and
// 1500 of 1000 gives -50. The member factors stop at 0 instead, and 299 of 300 leaves a third of a
// percent.
TEST(GroupRules, LoadFactors)
{
    // Group transport: not bounded below.
    EXPECT_DOUBLE_EQ(groupTransportFactor(250, 1000), 75);
    EXPECT_DOUBLE_EQ(groupTransportFactor(1500, 1000), -50);
    // Member transport and own load: 0 once overloaded, 0 exactly at the limit.
    EXPECT_DOUBLE_EQ(memberTransportFactor(300, 300), 0);
    EXPECT_DOUBLE_EQ(memberTransportFactor(299, 300), 100 - 29900.0 / 300);
    EXPECT_DOUBLE_EQ(memberTransportFactor(301, 300), 0);
    EXPECT_DOUBLE_EQ(ownLoadFactor(25, 100), 75);
    EXPECT_DOUBLE_EQ(ownLoadFactor(150, 100), 0);
    // Nothing to divide by: no load goes freely, any load stops.
    EXPECT_DOUBLE_EQ(groupTransportFactor(0, 0), 100);
    EXPECT_DOUBLE_EQ(groupTransportFactor(10, 0), 0);
    EXPECT_DOUBLE_EQ(memberTransportFactor(0, 0), 100);
    EXPECT_DOUBLE_EQ(ownLoadFactor(0, 0), 100);
    EXPECT_DOUBLE_EQ(ownLoadFactor(0.5, 0), 0);

    // rateWithFactor scales the rate by the percentage: 12 at 75 % is 9, and 10 at -50 % is -5.
    EXPECT_EQ(rateWithFactor(12, 75), 9);
    EXPECT_EQ(rateWithFactor(9, 50), 4);   // 4.5 to the even neighbour
    EXPECT_EQ(rateWithFactor(11, 50), 6);  // 5.5 to the even neighbour
    EXPECT_EQ(rateWithFactor(10, -50), -5);
}

TEST(GroupRules, NamesAndIndexes)
{
    for (QString ok : {"Night Watch", "a-b_c 12", ""}) EXPECT_TRUE(NameValidity(ok)) << ok.toStdString();
    for (QString bad : {"A.B", "a\\b", "a/b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b"})
        EXPECT_FALSE(NameValidity(bad)) << bad.toStdString();

    // The number must follow the whole prefix and consist of digits only. A name with nothing
    // after the prefix, a name that does not start with it, or "Up3" after it all give -1.
    EXPECT_EQ(indexAfterPrefix("edtMemberTotalLife12", "edtMemberTotalLife"), 12);
    EXPECT_EQ(indexAfterPrefix("edtMemberTotalLife0", "edtMemberTotalLife"), 0);
    EXPECT_EQ(indexAfterPrefix("edtMemberTotalLife", "edtMemberTotalLife"), -1);
    EXPECT_EQ(indexAfterPrefix("spdMemberOnUnderground3", "spdMemberOnGround"), -1);
    EXPECT_EQ(indexAfterPrefix("spdMemberMoveUp3", "spdMemberMove"), -1);

    // The cases fit count minus visible rows, never below 1: 20 with 12 visible gives 8, 13 gives
    // 1, and 5 or -1 give 1.
    EXPECT_EQ(firstShown(5, 12), 1);
    EXPECT_EQ(firstShown(20, 12), 8);
    EXPECT_EQ(firstShown(13, 12), 1);
    EXPECT_EQ(firstShown(-1, 6), 1);
}
