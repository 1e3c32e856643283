/*
 * Tests how section tables are split and written. readBodies skips the first line as a heading and
 * gives one body per section, cutting only at the next marker it expects. read also takes a fixed
 * number of head lines from the start of each section. write lays out bodies so that readBodies
 * returns them unchanged.
 */
#include "library/SectionTable.h"

#include <gtest/gtest.h>

using namespace sectiontable;

namespace {
// Two markers give three sections: the lines before ##B## form the first, and each marker starts
// one more.
const QStringList kMarkers{QStringLiteral("##B##"), QStringLiteral("##C##")};
}

TEST(TableSections, SplitsAtTheNextMarkerOnly)
{
    // Each case holds a label, the file lines and the expected bodies. There is always one more
    // body than there are markers, so sections the file never reaches come back empty.
    struct Case {
        const char* what;
        QStringList lines;
        QList<QStringList> bodies;
    };
    const QString B = QStringLiteral("##B##"), C = QStringLiteral("##C##");
    const Case cases[] = {
        {"complete", {"heading", "a1", "", "a2", B, "b1", C, "c1", "", "c2"},
         {{"a1", "", "a2"}, {"b1"}, {"c1", "", "c2"}}},
        {"empty sections", {"heading", B, C}, {{}, {}, {}}},
        {"a later marker is text of the earlier section", {"heading", C, "a", B, "b", C},
         {{C, "a"}, {"b"}, {}}},
        {"markers compare with letter case and the whole line", {"h", "##b##", " ##B##", B, "x"},
         {{"##b##", " ##B##"}, {"x"}, {}}},
        {"file ends before a marker", {"heading", "a", B, "b"}, {{"a"}, {"b"}, {}}},
        {"heading only", {"heading"}, {{}, {}, {}}},
        {"missing file", {}, {{}, {}, {}}},
        {"last section takes every further marker", {"h", B, C, "c", B, C}, {{}, {}, {"c", B, C}}},
    };
    for (const Case& c : cases) EXPECT_EQ(readBodies(c.lines, kMarkers), c.bodies) << c.what;
}

TEST(TableSections, HeadLinesAreTakenByPositionAndPaddedPastTheEnd)
{
    const QStringList lines{"h", "##B##", "one", "two", "##B##", "b-head", "##C##"};
    // With 2 head lines, A's head is the two lines after the heading h, and its body runs to the
    // next ##B##. B's head takes b-head and the ##C## line, so no marker is left, and C gets a
    // head of two empty strings.
    const QList<Section> s = read(lines, kMarkers, 2);
    ASSERT_EQ(s.size(), 3);
    // The heads of A look like markers but are values.
    EXPECT_EQ(s[0].head, (QStringList{"##B##", "one"}));
    EXPECT_EQ(s[0].body, (QStringList{"two"}));
    EXPECT_EQ(s[1].head, (QStringList{"b-head", "##C##"}));
    EXPECT_TRUE(s[1].body.isEmpty());
    EXPECT_EQ(s[2].head, (QStringList{"", ""}));
    EXPECT_TRUE(s[2].body.isEmpty());
}

TEST(TableSections, WrittenSectionsReadBackWhole)
{
    const QStringList markers = classMarkers();
    ASSERT_EQ(markers.size(), 26);
    EXPECT_EQ(markers.first(), QStringLiteral("##CLASS A##"));
    EXPECT_EQ(markers.last(), QStringLiteral("##CLASS Z##"));
    QList<QStringList> bodies(26);
    bodies[0] = {"first", "", "third"};
    bodies[7] = {"##CLASS J##"};
    bodies[25] = {"z", "", ""};
    const QStringList lines = write(markers, bodies);
    EXPECT_EQ(lines.first(), QStringLiteral("##CLASS A##"));
    EXPECT_EQ(readBodies(lines, markers.mid(1)), bodies);
}
