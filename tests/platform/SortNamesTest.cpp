// Folder listings sort names ignoring letter case: the same order, equal
// names kept in their order, as comparing the names themselves.
#include "platform/FileSystem.h"
#include "support/Fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

TEST(SortNames, SameOrderAsComparingIgnoringCase)
{
    // Letters whose folding is not plain ASCII: accented, sharp s, Kelvin
    // sign, the three sigmas, a Deseret pair beyond 16 bits.
    const QStringList alphabet = {"a", "A", "b", "B", "k", "K", QString::fromUtf8("\xE2\x84\xAA"), " ", "_", ".",
                                  "0", "9", QString::fromUtf8("\xC3\xA9"), QString::fromUtf8("\xC3\x89"),
                                  QString::fromUtf8("\xC3\x9F"), "ss", QString::fromUtf8("\xCE\xA3"),
                                  QString::fromUtf8("\xCF\x83"), QString::fromUtf8("\xCF\x82"),
                                  QString::fromUtf8("\xF0\x90\x90\x8E"), QString::fromUtf8("\xF0\x90\x90\xB6")};
    std::mt19937 rng(12345);
    for (int round = 0; round < 50; ++round) {
        QStringList names;
        for (int i = 0; i < 60; ++i) {
            QString name;
            const int length = 1 + int(rng() % 4);
            for (int c = 0; c < length; ++c) name += alphabet[int(rng() % alphabet.size())];
            names << name;
        }
        QStringList expected = names;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QStringList sorted = names;
        plat::sortNames(sorted);
        ASSERT_EQ(sorted, expected) << names.join('|').toStdString();
    }
}

TEST(SortNames, MaskedListingsMatchTheEndingIgnoringCase)
{
    ProgramFolder pf;
    for (const char* f : {"b.SKI", "a.ski", "c.ski.bak", "d.skis", ".hidden.ski", "e.txt", "F.Ski"})
        pf.write(QString("Skills/") + f, {"x"});
    EXPECT_EQ(plat::listFiles(pf.file("Skills"), "*.ski"), QStringList({"a.ski", "b.SKI", "F.Ski"}));
    EXPECT_EQ(plat::listFiles(pf.file("Skills"), "?.ski"), QStringList({"a.ski", "b.SKI", "F.Ski"}));
    EXPECT_EQ(plat::listFiles(pf.file("Skills"), "*.ski*"),
              QStringList({"a.ski", "b.SKI", "c.ski.bak", "d.skis", "F.Ski"}));
    EXPECT_EQ(plat::listFiles(pf.file("Skills")).size(), 6);
}
