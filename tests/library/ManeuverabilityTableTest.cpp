// The maneuverability class tables' reader and writer and the class-letter rule.
#include "library/ManeuverabilityTable.h"

#include <gtest/gtest.h>

using namespace maneuverability;

TEST(ManeuverabilityTable, ReadsSectionsAndStopsAtTheEndOfShortFiles)
{
    struct Case {
        const char* what;
        QStringList lines;
        int cls;
        QStringList text;
    };
    const Case cases[] = {
        {"class A with a blank line", {"##CLASS A##", "one", "", "two", "##CLASS B##"}, 0, {"one", "", "two"}},
        {"a later marker is text of the class being read", {"##CLASS A##", "##CLASS D##", "##CLASS B##"}, 0,
         {"##CLASS D##"}},
        {"line 1 is skipped unread", {"anything", "a", "##CLASS B##", "b"}, 1, {"b"}},
        {"file ends before class C", {"##CLASS A##", "##CLASS B##", "b"}, 2, {}},
        {"missing file", {}, 25, {}},
        {"blank lines at the end belong to Z",
         writeSections(Sections{}) + QStringList{"z", "", ""}, 25, {"z", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(readSections(plat::TextLines(c.lines))[c.cls], c.text) << c.what;
}

TEST(ManeuverabilityTable, WrittenTablesReadBackTheSame)
{
    Sections s;
    s[0] = {"Turns in place."};
    s[7] = {"", "two", ""};
    s[25] = {"last"};
    const QStringList lines = writeSections(s);
    EXPECT_EQ(lines.first(), "##CLASS A##");
    // 26 markers plus one line for A, three for H and one for Z give 31 lines. An empty set writes
    // only the 26 markers.
    EXPECT_EQ(lines.size(), 26 + 1 + 3 + 1);
    EXPECT_EQ(readSections(plat::TextLines(lines)), s);
    EXPECT_EQ(writeSections(Sections{}).size(), 26);
}

TEST(ManeuverabilityTable, ClassLetters)
{
    struct Case {
        const char* text;
        bool ok;
    };
    // Only a single capital letter from A to Z is accepted; "[" follows Z in ASCII and is
    // rejected.
    const Case cases[] = {{"A", true}, {"B", true}, {"Z", true}, {"Za", false}, {"Boat", false},
                          {"a", false}, {"1", false}, {" B", false}, {"", false}, {"[", false}};
    for (const Case& c : cases) EXPECT_EQ(isClassLetter(c.text), c.ok) << c.text;
}
