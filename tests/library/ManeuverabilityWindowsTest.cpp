// The water and air maneuverability class table windows.
#include "TableFixture.h"
#include "library/Form_TableAirManeuverabilityClasses.h"
#include "library/Form_TableWaterManeuverabilityClasses.h"
#include "library/ManeuverabilityTable.h"

#include <gtest/gtest.h>

namespace {

const QString kWater = QStringLiteral("Water Maneuverability Class.tab");
const QString kAir = QStringLiteral("Air Maneuverability Class.tab");

// Builds the window directly instead of through the menu. PreMDI runs only after AppFolder and
// RuleSystem are copied from the game, and the memos are filled once it returns.
template <class W>
W* openTable(TableFrame& t)
{
    auto* w = new W;
    w->AppFolder = t.frm->Game.AppFolder;
    w->RuleSystem = t.frm->Game.RuleSystem;
    t.frm->addChild(w);
    w->PreMDI();
    return w;
}

// Builds an expected file with the real writer; index 0 is class A and 25 is class Z.
QStringList table(const QList<QPair<int, QStringList>>& classes)
{
    maneuverability::Sections s;
    for (const auto& [i, lines] : classes) s[i] = lines;
    return maneuverability::writeSections(s);
}

} // namespace

TEST(ManeuverabilityWindows, LoadsEveryClassAndClosesUnchangedWithoutWriting)
{
    TableFrame t;
    const QStringList file = table({{0, {"Turns on the spot."}}, {1, {"", "Wide turns", ""}}, {25, {"Drifts."}}});
    t.writeTable(kWater, file);
    auto* w = openTable<TfrmTableWaterManeuverabilityClasses>(t);
    EXPECT_EQ(w->windowTitle(), "TABLE - WATER MANEUVERABILITY CLASS");
    EXPECT_EQ(w->objectName(), "frmTableWaterManeuverabilityClasses");
    EXPECT_EQ(w->memClass[1]->Lines(), QStringList({"", "Wide turns", ""}));
    EXPECT_EQ(w->memClass[25]->Lines(), QStringList({"Drifts."}));
    EXPECT_FALSE(w->Changed);
    w->btnTableWaterManeuverabilityClassesOK->click();
    t.settle();
    EXPECT_EQ(t.openCount(), 0);
    // Closing an unchanged window leaves the file exactly as it was written.
    EXPECT_EQ(t.readTable(kWater), file);
}

TEST(ManeuverabilityWindows, AMissingWaterTableIsCreatedByOK)
{
    TableFrame t;
    auto* w = openTable<TfrmTableWaterManeuverabilityClasses>(t);
    // A missing table starts as Changed, so OK writes the full table with all 26 markers, and no
    // question is asked for water.
    EXPECT_TRUE(w->Changed);
    w->memClass[2]->setPlainText("Class C text");
    w->btnTableWaterManeuverabilityClassesOK->click();
    EXPECT_EQ(t.readTable(kWater), table({{2, {"Class C text"}}}));
    EXPECT_TRUE(t.prompts.shown.isEmpty());  // the water table does not ask
}

TEST(ManeuverabilityWindows, TwoWindowsEachSaveOnlyTheirOwnEdits)
{
    TableFrame t;
    t.writeTable(kAir, table({{0, {"a"}}, {1, {"b"}}}));
    auto* first = openTable<TfrmTableAirManeuverabilityClasses>(t);
    auto* second = openTable<TfrmTableAirManeuverabilityClasses>(t);
    // Each window gets its own object name and saves only the classes edited in it, so the second
    // save keeps the first window's edit to class A.
    EXPECT_NE(first->objectName(), second->objectName());
    first->memClass[0]->setPlainText("a edited");
    second->memClass[1]->setPlainText("b edited");
    EXPECT_FALSE(first->edited(1));
    t.prompts.yes().yes();
    first->btnTableAirManeuverabilityClassesOK->click();
    second->btnTableAirManeuverabilityClassesOK->click();
    EXPECT_EQ(t.prompts.texts("question"), QStringList(2, "The table has changed. Would you like to save it?"));
    EXPECT_EQ(t.readTable(kAir), table({{0, {"a edited"}}, {1, {"b edited"}}}));
}

TEST(ManeuverabilityWindows, AWindowNeverWritesOverContentsItDidNotShow)
{
    TableFrame t;
    // Both windows open on a missing file; the first creates it.
    auto* first = openTable<TfrmTableWaterManeuverabilityClasses>(t);
    auto* second = openTable<TfrmTableWaterManeuverabilityClasses>(t);
    first->memClass[4]->setPlainText("written by the first");
    first->btnTableWaterManeuverabilityClassesOK->click();
    // The second window still counts as Changed from the missing file, yet its OK leaves the first
    // window's class E text in place.
    EXPECT_TRUE(second->Changed);
    second->btnTableWaterManeuverabilityClassesOK->click();
    EXPECT_EQ(t.readTable(kWater), table({{4, {"written by the first"}}}));
}

TEST(ManeuverabilityWindows, AirAnsweredNoAndCancelLeaveTheFile)
{
    TableFrame t;
    const QStringList file = table({{7, {"h"}}});
    t.writeTable(kAir, file);
    auto* w = openTable<TfrmTableAirManeuverabilityClasses>(t);
    w->memClass[7]->setPlainText("changed");
    // The air table asks before saving. Answering No, or pressing Cancel, closes the window and
    // leaves the file untouched.
    t.prompts.no();
    w->btnTableAirManeuverabilityClassesOK->click();
    t.settle();
    EXPECT_EQ(t.readTable(kAir), file);
    w = openTable<TfrmTableAirManeuverabilityClasses>(t);
    w->memClass[7]->setPlainText("changed again");
    w->btnTableAirManeuverabilityClassesCancel->click();
    t.settle();
    EXPECT_EQ(t.readTable(kAir), file);
    EXPECT_EQ(t.openCount(), 0);
}

TEST(ManeuverabilityWindows, AShortFileLoadsTheClassesItHolds)
{
    TableFrame t;
    t.writeTable(kWater, {"##CLASS A##", "a", "##CLASS B##", "b"});
    auto* w = openTable<TfrmTableWaterManeuverabilityClasses>(t);
    EXPECT_EQ(w->memClass[0]->Lines(), QStringList{"a"});
    EXPECT_EQ(w->memClass[1]->Lines(), QStringList{"b"});
    // Classes missing from a short file load empty, and saving afterwards writes the full layout.
    EXPECT_TRUE(w->memClass[2]->Lines().isEmpty());
    w->memClass[25]->setPlainText("z");
    w->btnTableWaterManeuverabilityClassesOK->click();
    EXPECT_EQ(t.readTable(kWater), table({{0, {"a"}}, {1, {"b"}}, {25, {"z"}}}));
}
