// The world map's map links: a group on a linked hexagon follows a link to
// another world (or another hexagon of its own) or opens the linked location
// unpopulated; and the location pictures of a hexagon.
#include "WorldTestData.h"
#include "game/GroupClock.h"
#include "maps/Form_EnterMapLink.h"
#include "maps/Form_LocationImage.h"
#include "maps/Form_WorldMap.h"
#include "maps/LocationMapHost.h"
#include "platform/Picture.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace worldtest;
using plat::ScriptedPrompts;

namespace {

// Stands in for the window that opens location maps. Each call is appended to calls as one string,
// so a test compares the whole sequence and its order at once. addChildWindow hands windows to the
// main form through frm, which must be set before a map opens; SetUp sets it last.
class RecordingHost : public maps::LocationMapHost {
public:
    TfrmOrvane* frm = nullptr;
    QStringList calls;
    void addGroupListItem(const QString& n) override { calls << "list " + n; }
    void ShowGroup(const QString& g) override { calls << "ShowGroup " + g; }
    void ShowGroupMember(const QString& g, const QString& m) override { calls << "ShowGroupMember " + g + "?" + m; }
    void addChildWindow(plat::TMdiChild* child) override { frm->addChild(child); }
    // Records the location name and the flag, which arg prints as a number, e.g. "open Keep 0".
    // Returning nullptr means no location window is made, so only the recorded call is left to
    // check.
    TfrmLocationMap* openLocationMap(const QString& l, bool p) override
    {
        calls << QString("open %1 %2").arg(l).arg(p);
        return nullptr;
    }
};

class WorldLinksTest : public ::testing::Test {
protected:
    // Erdan, 30 by 20, gets three linked hexagons on row 3. Column 4 has a "1" link to the
    // location Keep. Column 5 has a "0" link to the world North. Column 6 has a "0" link back into
    // Erdan, whose target "Far Bank" lies at (9, 8). North holds "Harbour" twice and "harbour"
    // once, so only an exact, first match can be chosen.
    void SetUp() override
    {
        writeBase(pf);
        writeCalendar(pf, "Northern");
        prompts.screen = QSize(1440, 900);
        writeWorld(pf, "Erdan", 30, 20, [](int c, int r, Hexagon& h) {
            if (c == 4 && r == 3) {
                h.TerrainName = "Keep Road";
                h.MapLink = "1Keep";
                h.LinkTarget = "Hall";
            }
            if (c == 5 && r == 3) {
                h.TerrainName = "Ferry";
                h.MapLink = "0North";
                h.LinkTarget = "Harbour";
            }
            if (c == 6 && r == 3) {
                h.TerrainName = "Ford";
                h.MapLink = "0Erdan";
                h.LinkTarget = "Far Bank";
            }
            if (c == 9 && r == 8) h.TerrainName = "Far Bank";
        });
        writeWorld(pf, "North", 12, 10, [](int c, int r, Hexagon& h) {
            if ((c == 7 && r == 2) || (c == 1 && r == 6)) h.TerrainName = "Harbour";
            if (c == 2 && r == 1) h.TerrainName = "harbour";
        }, "Northern");
        // The main form is made only after every file is written, from the folder's root, and
        // host.frm comes from it so child windows have a place to go.
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1400, 1000);
        frm->show();
        host.frm = frm.get();
    }

    // Wires an Erdan map the way the opener does, but with the recording host and the fake group
    // windows. A failed PreMDI is reported with the last prompt, which holds the reason.
    TfrmWorldMap* open()
    {
        auto* map = new TfrmWorldMap();
        map->AppFolder = frm->Game.AppFolder;
        map->RuleSystem = frm->Game.RuleSystem;
        map->WorldName = "Erdan";
        map->Game = &frm->Game;
        map->GroupWindows = &windows;
        map->Host = &host;
        map->setWindowTitle("WORLD MAP - Erdan");
        frm->addChild(map);
        EXPECT_TRUE(map->PreMDI()) << prompts.last().toStdString();
        return map;
    }

    // Groups are appended to the game before open(), so the map places them as it opens; a group
    // added later is seen only after the map is closed and opened again, as the second test does.
    // Each group counts time by Default Modern, so following a link to North changes its calendar.
    void addGroup(const QString& name, int x, int y)
    {
        Group g = newGroup(name);
        g.WorldName = "Erdan";
        g.WorldColumns = 30;
        g.WorldRows = 20;
        g.X = x;
        g.Y = y;
        g.TokenSet = "Tavorin - Red";
        g.CalendarName = "Default Modern";
        frm->Game.LoadedGroups << g;
    }

    // The Enter map link command on hexagon (x, y) with the group chosen in the dialog.
    void follow(TfrmWorldMap* map, int x, int y, const QString& group)
    {
        // Registered before the command runs, since the command shows the dialog modally and the
        // handler acts inside it. OK starts disabled until a row is chosen, so the group's row is
        // clicked at its centre.
        prompts.onModal<TfrmEnterMapLink>([group](TfrmEnterMapLink* d) {
            EXPECT_EQ(d->lblEnterMapLink->text(), "Please select a group:");
            const int row = d->lstEnterMapLink->indexOf(group);
            ASSERT_GE(row, 0);
            EXPECT_FALSE(d->btnEnterMapLinkOK->isEnabled());
            QTest::mouseClick(d->lstEnterMapLink->viewport(), Qt::LeftButton, {},
                              d->lstEnterMapLink->visualItemRect(d->lstEnterMapLink->item(row)).center());
            d->btnEnterMapLinkOK->click();
        });
        // Group coordinates count from 0 and the map's columns and rows from 1, hence the +1. The
        // +(20, 20) puts the pointer inside the hexagon rather than on the corner of its square,
        // which lies outside it.
        map->popMapMenuPopup(hexgeo::hexagonOrigin(x + 1, y + 1, 1, 1) + QPoint(20, 20));
        ASSERT_TRUE(map->cmdEnterMapLink->isVisible());
        map->cmdEnterMapLink->trigger();
    }

    ProgramFolder pf;
    ScriptedPrompts prompts;
    FakeGroupWindows windows;
    RecordingHost host;
    std::unique_ptr<TfrmOrvane> frm;
};

} // namespace

// A "1" link opens its location unpopulated, the flag printing 0, before the group is shown. The
// group keeps its place: it is still at (4, 3) and still in that hexagon's Groups text.
TEST_F(WorldLinksTest, AGroupOpensALinkedLocationAndStaysOnItsHexagon)
{
    addGroup("Wolves", 4, 3);
    TfrmWorldMap* map = open();
    follow(map, 4, 3, "Wolves");
    EXPECT_EQ(host.calls, QStringList({"open Keep 0", "ShowGroup Wolves"}));
    const Group& g = frm->Game.LoadedGroups.first();
    EXPECT_EQ(QPoint(g.X, g.Y), QPoint(4, 3));
    EXPECT_EQ(map->WorldHexagons.at(4, 3).Groups, "Wolves?");
}

// Wolves is added second, so it sits at index 1. The "0North" link takes it to North's first
// hexagon named exactly "Harbour" in row order, (7, 2). It takes North's size, calendar and
// terrain name, while Erdan's hexagon is emptied and the host only shows the group.
TEST_F(WorldLinksTest, AGroupFollowsALinkToTheFirstExactTerrainOfAnotherWorld)
{
    addGroup("Crows", 3, 3);
    addGroup("Wolves", 5, 3);
    TfrmWorldMap* map = open();
    follow(map, 5, 3, "Wolves");
    const Group& g = frm->Game.LoadedGroups[1];
    EXPECT_EQ(g.WorldName, "North");
    EXPECT_EQ(QPoint(g.X, g.Y), QPoint(7, 2));  // row 2 before row 6; "harbour" does not match
    EXPECT_EQ(g.WorldColumns, 12);
    EXPECT_EQ(g.WorldRows, 10);
    EXPECT_EQ(g.CalendarName, "Northern");
    EXPECT_EQ(g.TerrainName, "Harbour");
    EXPECT_TRUE(map->WorldHexagons.at(5, 3).Groups.isEmpty());
    EXPECT_EQ(host.calls, QStringList({"ShowGroup Wolves"}));

    // A link within the same world puts the group on its new hexagon.
    addGroup("Otters", 6, 3);
    // Delivering deferred deletes destroys the closed map before the second one opens with Otters
    // on (6, 3).
    map->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    map = open();
    // "Far Bank" lies in Erdan itself, so the group moves across the same map to (9, 8) instead of
    // leaving for another world.
    follow(map, 6, 3, "Otters");
    EXPECT_TRUE(map->WorldHexagons.at(6, 3).Groups.isEmpty());
    EXPECT_EQ(map->WorldHexagons.at(9, 8).Groups, "Otters?");
}

TEST_F(WorldLinksTest, AGroupThatFollowsALinkTakesADateInsideTheLinkedWorldsCalendar)
{
    // North counts 20 hours of 50 minutes of 6 rounds, and its second month
    // has 28 days; Erdan's groups count by Default Modern (two months of 30
    // days, 24 hours of 60 minutes of 10 rounds).
    pf.write("Utilities/Calendars/Northern.cal", {"Northern", "2", "Frost", "30", "Thaw", "28", "0", "7", "Mon", "Tue",
                                                  "Wed", "Thu", "Fri", "Sat", "Sun", "20", "50", "6", "5", "15"});
    // Each group starts on the ferry hexagon at date; after is its date once it counts by
    // Northern. calendarRead false removes the calendar just before that case is followed; being
    // last, the two cases before it still read the file.
    struct Case {
        const char* what;
        QString group;
        ClockTime date, after;
        bool calendarRead = true;
    } cases[] = {
        {"past the month and the day", "Wolves", {30, 2, 1021, 22, 55, 9}, {28, 2, 1021, 19, 49, 6}},
        {"inside the calendar", "Otters", {15, 1, 1021, 10, 20, 3}, {15, 1, 1021, 10, 20, 3}},
        {"the calendar missing", "Crows", {30, 2, 1021, 22, 55, 9}, {30, 2, 1021, 22, 55, 9}, false},
    };
    for (const Case& c : cases) {
        addGroup(c.group, 5, 3);
        // Writes the date into the group just appended, before the map opens, so each group
        // carries its own date.
        groupclock::toGroup(c.date, frm->Game.LoadedGroups.last());
    }
    TfrmWorldMap* map = open();
    // In the first case every value outside Northern is brought into its range: day 30 of the
    // 28-day Thaw becomes 28, hour 22 becomes 19, minute 55 becomes 49 and round 9 becomes 6. A
    // date already inside is kept, and without the file the date is kept while the group still
    // takes the name Northern.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.calendarRead) QFile::remove(pf.file("Utilities/Calendars/Northern.cal"));
        follow(map, 5, 3, c.group);
        // Found by name, so the check does not depend on where the followed group sits in the
        // list.
        const Group* g = nullptr;
        for (const Group& loaded : frm->Game.LoadedGroups)
            if (loaded.Name == c.group) g = &loaded;
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->WorldName, "North");
        EXPECT_EQ(g->CalendarName, "Northern");
        EXPECT_EQ(groupclock::fromGroup(*g), c.after);
    }
}

// The picture is filed under the terrain name, Keep Road, with _01. The popup at map column 5, row
// 4 is hexagon (4, 3), where Wolves stands. The viewer takes its title from the terrain and its
// own size from the picture, 100 by 60; with a single picture Next stays hidden.
TEST_F(WorldLinksTest, AHexagonsPicturesOpenInTheViewer)
{
    addGroup("Wolves", 4, 3);
    QImage img(100, 60, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    pf.writeBytes("Worlds/Erdan/Locations/Keep Road_01.jpg", plat::encodeJpeg(img));
    TfrmWorldMap* map = open();
    map->popMapMenuPopup(hexgeo::hexagonOrigin(5, 4, 1, 1) + QPoint(20, 20));
    ASSERT_TRUE(map->cmdEnterLocationImage->isVisible());
    map->cmdEnterLocationImage->trigger();
    auto* viewer = dynamic_cast<TfrmLocationImage*>(frm->findChildForm("frmLocationImage"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), "LOCATION IMAGE - Keep Road");
    EXPECT_EQ(viewer->OwnSize, QSize(100, 60));
    EXPECT_FALSE(viewer->btnNext->isVisible());
}
