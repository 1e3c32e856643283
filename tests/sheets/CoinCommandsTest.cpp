// The coin commands of both character sheets: their prompts and what each
// does to the counts.
#include "sheets/CoinCommands.h"

#include <gtest/gtest.h>

using namespace coins;

TEST(CoinCommands, PromptsNameTheCoinInLowerCase)
{
    // Each case pairs a command and which purse is the source with a coin caption; the expected
    // text holds the caption in lower case, and an empty caption leaves nothing before the final
    // period.
    const struct {
        CoinCommand command;
        // For Transfer this picks the direction in the title: true moves coins from the carried
        // purse to the not-carried one.
        bool carried;
        QString coin;
        QString title;
        QString text;
    } cases[] = {
        {CoinCommand::Set, true, "Gold coins", "NEW CURRENCY AMOUNT", "Insert the new amount for gold coins."},
        {CoinCommand::Add, false, "Crowns", "ADD CURRENCY AMOUNT", "Insert add amount for  crowns."},
        {CoinCommand::Transfer, true, "Silver coins", "TRANSFER CURRENCY TO NOT CARRIED",
         "How many silver coins would you like to transfer?"},
        {CoinCommand::Transfer, false, "Silver coins", "TRANSFER CURRENCY TO CARRIED",
         "How many silver coins would you like to transfer?"},
        {CoinCommand::Set, true, "", "NEW CURRENCY AMOUNT", "Insert the new amount for ."},
    };
    for (const auto& c : cases) {
        const CoinPrompt p = coinPrompt(c.command, c.carried, c.coin);
        EXPECT_EQ(p.title, c.title);
        EXPECT_EQ(p.text, c.text);
    }
}

TEST(CoinCommands, CommandsChangeTheCountsOrSayWhyNot)
{
    // A failed command returns one of these messages and leaves both counts as they were.
    const QString invalid = "The specified quantity is invalid.";
    const QString notNegative = "The specified quantity must be greater or equal to zero.";
    const QString aboveZero = "The specified quantity must be greater than zero.";
    // Add's spending form cuts this message's final period and appends the held count, e.g. " (12
    // gold coins).".
    const QString tooMany = "The specified quantity is greater than the quantity available.";
    // Results past the int maximum, such as 2147483640 plus 8, or 2147483647 plus 1 on a transfer
    // target, give this message.
    const QString tooLarge = "The specified quantity is too large.";
    const struct {
        CoinCommand command;
        // Add changes only source, and Transfer moves coins from source to target: 15 and 7 with
        // "12" give 3 and 19.
        int source, target;
        QString typed;
        QString error;
        int newSource, newTarget;
    } cases[] = {
        {CoinCommand::Set, 4, 9, "17", "", 17, 9},
        {CoinCommand::Set, 4, 9, "0", "", 0, 9},
        {CoinCommand::Set, 4, 9, "-5", notNegative, 4, 9},
        {CoinCommand::Set, 4, 9, "lots", invalid, 4, 9},
        {CoinCommand::Add, 2, 0, "3", "", 5, 0},
        {CoinCommand::Add, 2, 0, "0", "", 2, 0},
        // Spending: a negative amount, down to none but not below.
        {CoinCommand::Add, 12, 0, "-5", "", 7, 0},
        {CoinCommand::Add, 12, 0, "-12", "", 0, 0},
        {CoinCommand::Add, 12, 0, "-13", tooMany.chopped(1) + " (12 gold coins).", 12, 0},
        {CoinCommand::Add, 0, 0, "-2147483648", tooMany.chopped(1) + " (0 gold coins).", 0, 0},
        {CoinCommand::Add, 2147483640, 0, "8", tooLarge, 2147483640, 0},
        {CoinCommand::Add, 2, 0, "two", invalid, 2, 0},
        {CoinCommand::Transfer, 15, 7, "12", "", 3, 19},
        {CoinCommand::Transfer, 15, 7, "15", "", 0, 22},
        {CoinCommand::Transfer, 15, 7, "16", tooMany, 15, 7},
        {CoinCommand::Transfer, 15, 7, "0", aboveZero, 15, 7},
        {CoinCommand::Transfer, 15, 7, "-2", aboveZero, 15, 7},
        {CoinCommand::Transfer, 15, 2147483647, "1", tooLarge, 15, 2147483647},
        {CoinCommand::Transfer, 15, 7, "", invalid, 15, 7},
    };
    for (const auto& c : cases) {
        // The caption passed here appears in lower case in the held-count suffix of the spending
        // errors.
        const CoinResult r = applyCoinCommand(c.command, c.source, c.target, c.typed, "Gold coins");
        // The typed text is streamed so a failure names its case.
        EXPECT_EQ(r.error, c.error) << c.typed.toStdString();
        EXPECT_EQ(r.source, c.newSource) << c.typed.toStdString();
        EXPECT_EQ(r.target, c.newTarget) << c.typed.toStdString();
    }
}
