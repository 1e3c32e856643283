/*
 * Checks the process-wide dice helpers. Seeding again with the same value replays the same draws.
 * RollDie(n) stays in 1..n and Random(n) in 0..n-1. Randomize between draws still varies them.
 * Zero or one faces give fixed results.
 */
#include "platform/Random.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace plat;

TEST(Random, SeededDrawsRepeatAndStayInRange)
{
    SeedRandom(42);
    QList<int> first;
    for (int i = 0; i < 50; ++i) first << RollDie(6);
    SeedRandom(42);
    QList<int> second;
    for (int i = 0; i < 50; ++i) second << RollDie(6);
    EXPECT_EQ(first, second);

    QSet<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int d = RollDie(6);
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 6);
        seen << d;
        const int r = Random(10);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 9);
    }
    // 2000 throws of a six-sided die are expected to reach every face, so the set holds all six
    // values.
    EXPECT_EQ(seen.size(), 6);
}

TEST(Random, ReseedingDoesNotRepeatDraws)
{
    SeedRandom(7);
    QSet<int> draws;
    for (int i = 0; i < 20; ++i) {
        Randomize();  // older code reseeded before each draw; it must not give equal draws
        draws << Random(1000000);
    }
    EXPECT_GT(draws.size(), 15);
}

TEST(Random, DegenerateDice)
{
    EXPECT_EQ(RollDie(0), 1);
    EXPECT_EQ(RollDie(1), 1);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(RollDice(0, 6), 0);
    SeedRandom(3);
    for (int i = 0; i < 200; ++i) {
        const int s = RollDice(3, 6);
        ASSERT_GE(s, 3);
        ASSERT_LE(s, 18);
    }
}
