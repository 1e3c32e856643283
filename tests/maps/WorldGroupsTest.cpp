// Groups on the world map: placing, removing, moving and renaming them,
// their tokens, their movement time and visibility, and what the map does
// to their group windows (a fake stands for the group window here).
#include "WorldTestData.h"
#include "maps/Form_PlaceGroup.h"
#include "maps/Form_RemoveGroup.h"
#include "maps/Form_WorldMap.h"
#include "platform/Errors.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace worldtest;
using plat::ScriptedPrompts;

namespace {

// Builds a group already on hexagon (x, y) of a 30 x 20 world, which matches the map written in
// SetUp. It has a red token set by default, plains terrain and rate 12.
Group placed(const QString& name, int x, int y, const QString& world = "Erdan", const QString& set = "Tavorin - Red")
{
    Group g = newGroup(name);
    g.WorldName = world;
    g.WorldColumns = 30;
    g.WorldRows = 20;
    g.X = x;
    g.Y = y;
    g.TokenSet = set;
    g.TerrainName = "Plains";
    g.MovementRate = 12;
    return g;
}

class WorldGroupsTest : public ::testing::Test {
protected:
    // Files come first, then the main form on the folder, so the form sees them all.
    void SetUp() override
    {
        writeBase(pf);
        prompts.screen = QSize(1440, 900);
        // Columns 10 to 14 are forest, and (12, 5) also has mist on layer 4. Other hexagons read
        // as Plains, as the placing test shows.
        writeWorld(pf, "Erdan", 30, 20, [](int c, int r, Hexagon& h) {
            if (c >= 10 && c < 15) {
                h.Tile1 = "Tavorin 2.x\\Tiles\\Forest_1.bmp";
                h.TerrainName = "Forest";
            }
            if (c == 12 && r == 5) h.Tile4 = "Tavorin 2.x\\Tiles\\Mist.bmp";
        });
        pf.write("Worlds/Erdan/Erdan.003", {"1", "Selva", "0", "2", "0", "3", "4", "5"});
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1400, 1000);
        frm->show();
    }

    // Opens the Erdan world map as a child of the main form, sharing its game and the fake group
    // windows. A refused PreMDI fails the test and prints the last prompt.
    TfrmWorldMap* open()
    {
        auto* map = new TfrmWorldMap();
        map->AppFolder = frm->Game.AppFolder;
        map->RuleSystem = frm->Game.RuleSystem;
        map->WorldName = "Erdan";
        map->Game = &frm->Game;
        map->GroupWindows = &windows;
        map->setWindowTitle("WORLD MAP - Erdan");
        frm->addChild(map);
        EXPECT_TRUE(map->PreMDI()) << prompts.last().toStdString();
        return map;
    }

    // The pixel at the middle of hexagon (x, y), counted from 0, with the view at 1, 1.
    static QPoint centreOf(int x, int y) { return hexgeo::hexagonOrigin(x + 1, y + 1, 1, 1) + QPoint(20, 20); }
    // Masking drops the alpha byte, so the pixel compares with red(), blue() and the grass colour,
    // which are masked the same way. centreOf adds 20, 20 to a hexagon's origin, the middle of a
    // 40 x 40 token.
    QRgb pixelAt(TfrmWorldMap* map, int x, int y)
    {
        const QPoint p = centreOf(x, y);
        return map->WorldMapBuffer.pixel(p) & 0xFFFFFF;
    }

    // A right click on hexagon (x, y) and a click on a popup item.
    void popup(TfrmWorldMap* map, int x, int y, QAction* item)
    {
        // The right click makes the map build its popup for that hexagon, and the item must then
        // be visible. The menu is hidden and the item is triggered directly rather than clicked
        // inside the menu.
        const QPoint at = centreOf(x, y);
        QContextMenuEvent right(QContextMenuEvent::Mouse, at, map->imgWorld->mapToGlobal(at));
        QApplication::sendEvent(map->imgWorld, &right);
        ASSERT_TRUE(item->isVisible()) << item->objectName().toStdString();
        map->popMapMenu->hide();
        item->trigger();
    }

    Group& group(int i) { return frm->Game.LoadedGroups[i]; }

    ProgramFolder pf;
    ScriptedPrompts prompts;
    FakeGroupWindows windows;
    std::unique_ptr<TfrmOrvane> frm;
};

void clickItem(plat::TListBox* list, const QString& text)
{
    // Clicks the centre of the row in the viewport, as a user would. The text must be in the list.
    const int row = list->indexOf(text);
    ASSERT_GE(row, 0) << text.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Gives the expected colour of a set's k-th token: for k = 1 it is plain red, and for k = 3 it is
// red darker(140).
QRgb red(int k) { return QColor(255, 0, 0).darker(100 + 20 * (k - 1)).rgb() & 0xFFFFFF; }
QRgb blue(int k) { return QColor(0, 0, 255).darker(100 + 20 * (k - 1)).rgb() & 0xFFFFFF; }

} // namespace

TEST_F(WorldGroupsTest, PlacingAGroupMovesItAndPreparesItsWindowForTravel)
{
    // Wolves stand on (4, 7) and Scouts on no map.
    frm->Game.LoadedGroups << placed("Wolves", 4, 7) << newGroup("Scouts");
    FakeGroupWindow* w = windows.open(0, "GROUP - Wolves");
    w->texts["edtGroupMovementRate"] = "12";
    TfrmWorldMap* map = open();
    EXPECT_EQ(pixelAt(map, 4, 7), red(1));
    // The map switched its window's controls on when it opened: start afresh.
    w->calls.clear();
    w->enabled.clear();
    w->pressed.clear();

    prompts.onModal<TfrmPlaceGroup>([&](TfrmPlaceGroup* d) {
        // Both lists are sorted. OK stays off until a group is chosen, and choosing a group also
        // picks the first token set.
        EXPECT_EQ(d->lstPlaceGroupGroups->Items(), QStringList({"Scouts", "Wolves"}));
        EXPECT_EQ(d->TokenSets, QStringList({"Tavorin - Blue", "Tavorin - Red"}));
        EXPECT_FALSE(d->btnPlaceGroupOK->isEnabled());
        clickItem(d->lstPlaceGroupGroups, "Wolves");
        EXPECT_EQ(d->SelectedTokenSet, "Tavorin - Blue");  // the first row is chosen with the group
        EXPECT_TRUE(d->btnPlaceGroupOK->isEnabled());
        auto* label = d->findChild<QLabel*>("lbl_Tokens1");
        ASSERT_NE(label, nullptr);
        // lbl_Tokens1 is the label of the second set, Tavorin - Red. Clicking it chooses that set
        // and highlights its panel.
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(d->SelectedTokenSet, "Tavorin - Red");
        EXPECT_EQ(d->tokenPanel(1)->palette().color(QPalette::Window), QColor(255, 221, 33));
        d->btnPlaceGroupOK->click();
    });
    // The hexagon shown as X:10 Y:3.
    popup(map, 9, 2, map->cmdPlaceGroup);

    // The group takes the target hexagon, (9, 2) counted from 0, along with its terrain and the
    // world's calendar. The old hexagon loses the group and is drawn as grass, (0, 200, 0), again.
    const Group& g = group(0);
    EXPECT_EQ(g.X, 9);
    EXPECT_EQ(g.Y, 2);
    EXPECT_EQ(g.WorldName, "Erdan");
    EXPECT_EQ(g.TerrainName, "Plains");
    EXPECT_EQ(g.TokenSet, "Tavorin - Red");
    EXPECT_EQ(g.CalendarName, "Default Modern");
    EXPECT_EQ(map->WorldHexagons.at(4, 7).Groups, "");
    EXPECT_EQ(map->WorldHexagons.at(9, 2).Groups, "Wolves?");
    EXPECT_EQ(pixelAt(map, 9, 2), red(1));
    EXPECT_EQ(pixelAt(map, 4, 7), QColor(0, 200, 0).rgb() & 0xFFFFFF);

    // The window is prepared in this order. The time follows the formula worked in the movement
    // test below: 24 x 480 / 12 = 960 minutes, or 16:00.
    EXPECT_EQ(w->calendarCaption, "Calendar 'Default Modern' and weather");
    EXPECT_EQ(w->calendarHint, "Default Modern");
    EXPECT_EQ(w->calls, QStringList({"LoadCalendar", "RecalculateWeather Plains", "RecalculateGroupMovementRate",
                                     "text edtGroupMovementRate=12", "text edtGroupEstimatedMovementTime=16:00",
                                     "LoadEvents", "RecalculateMoonAndTides"}));
    EXPECT_EQ(g.EstimatedMovementTime, "16:00");
    // Every travel control is switched on except the tide strength. Only OnGround is pressed,
    // because the group is neither lost nor on water.
    for (const QString& c : maps::travelControls())
        EXPECT_EQ(w->enabled.value(c), c != "edtGroupTideStrength") << c.toStdString();
    EXPECT_TRUE(w->enabled.value("spdGroupCenter"));
    EXPECT_TRUE(w->visible.value("lblGroupDayOrNight"));
    EXPECT_EQ(w->pressed, QStringList({"spdGroupOnGround"}));
}

TEST_F(WorldGroupsTest, ANegativeRateIsZeroAndARateThatIsNoNumberStopsTheWindowsPreparation)
{
    // Wolves start off the map with a rate of -5 in both the group and its window.
    frm->Game.LoadedGroups << newGroup("Wolves");
    FakeGroupWindow* w = windows.open(0, "GROUP - Wolves");
    w->texts["edtGroupMovementRate"] = "-5";
    TfrmWorldMap* map = open();
    auto place = [&] {
        prompts.onModal<TfrmPlaceGroup>([](TfrmPlaceGroup* d) {
            clickItem(d->lstPlaceGroupGroups, "Wolves");
            d->btnPlaceGroupOK->click();
        });
        popup(map, 2, 2, map->cmdPlaceGroup);
    };
    group(0).MovementRate = -5;
    place();
    // The negative rate is raised to 0 in both the group and the window, so the time reads 0:00.
    EXPECT_EQ(group(0).MovementRate, 0);
    EXPECT_EQ(w->texts["edtGroupMovementRate"], "0");
    EXPECT_EQ(group(0).EstimatedMovementTime, "0:00");

    w->calls.clear();
    // A rate that is no number brings up the error box with the conversion message, and the window
    // gets no calls after the weather.
    w->texts["edtGroupMovementRate"] = "fast";
    prompts.clear();
    place();
    EXPECT_EQ(prompts.texts("error"), QStringList({"'fast' is not a valid integer value"}));
    EXPECT_EQ(w->calls, QStringList({"LoadCalendar", "RecalculateWeather Plains"}));
    // The group stands on its hexagon all the same, drawn.
    EXPECT_EQ(map->WorldHexagons.at(2, 2).Groups, "Wolves?");
    // The dialog only chose the group, so the first token set, Tavorin - Blue, stands for it.
    EXPECT_EQ(pixelAt(map, 2, 2), blue(1));
}

TEST_F(WorldGroupsTest, AGroupFromAnotherWorldTakesThisWorldsCalendarAndSize)
{
    // A group of another world, at a position beyond this 30 x 20 map, with a different size and
    // calendar.
    Group g = placed("Riders", 40, 50, "Far Isles");
    g.WorldColumns = 80;
    g.WorldRows = 90;
    g.CalendarName = "Elven";
    frm->Game.LoadedGroups << g;
    TfrmWorldMap* map = open();
    EXPECT_TRUE(prompts.shown.isEmpty());  // a group of another world is not this map's concern
    prompts.onModal<TfrmPlaceGroup>([](TfrmPlaceGroup* d) {
        clickItem(d->lstPlaceGroupGroups, "Riders");
        d->btnPlaceGroupOK->click();
    });
    popup(map, 11, 3, map->cmdPlaceGroup);
    // Once placed here, the group takes this world's name, size and calendar. Column 11 lies in
    // the forest, so its terrain becomes Forest.
    EXPECT_EQ(group(0).WorldName, "Erdan");
    EXPECT_EQ(group(0).WorldColumns, 30);
    EXPECT_EQ(group(0).WorldRows, 20);
    EXPECT_EQ(group(0).CalendarName, "Default Modern");
    EXPECT_EQ(group(0).TerrainName, "Forest");
    EXPECT_EQ(map->WorldHexagons.at(11, 3).Groups, "Riders?");
}

TEST_F(WorldGroupsTest, CancelPlacesNothing)
{
    frm->Game.LoadedGroups << newGroup("Wolves");
    TfrmWorldMap* map = open();
    prompts.onModal<TfrmPlaceGroup>([](TfrmPlaceGroup* d) {
        clickItem(d->lstPlaceGroupGroups, "Wolves");
        // Cancel clears both choices, so the map places nothing.
        d->btnPlaceGroupCancel->click();
        EXPECT_EQ(d->SelectedGroup, "");
        EXPECT_EQ(d->SelectedTokenSet, "");
    });
    popup(map, 2, 2, map->cmdPlaceGroup);
    EXPECT_EQ(group(0).WorldName, "");
    EXPECT_EQ(map->WorldHexagons.at(2, 2).Groups, "");
}

TEST_F(WorldGroupsTest, PlacementTakesTheHighlightedGroupAndWaitsForATokenSet)
{
    // Clicks the token label with index n; index 1 is the second set, Tavorin - Red.
    auto token = [](TfrmPlaceGroup* d, int n) {
        QTest::mouseClick(d->findChild<QLabel*>(QString("lbl_Tokens%1").arg(n)), Qt::LeftButton);
    };
    frm->Game.LoadedGroups << newGroup("Wolves") << newGroup("Scouts");
    TfrmWorldMap* map = open();
    // The list shows its first group highlighted: that group is the one a
    // token set clicked alone is for.
    prompts.onModal<TfrmPlaceGroup>([&token](TfrmPlaceGroup* d) {
        auto ok = [d] { return d->btnPlaceGroupOK->isEnabled(); };
        // Scouts sorts before Wolves, so Scouts is highlighted, and OK stays off until a token set
        // is clicked.
        EXPECT_EQ(d->lstPlaceGroupGroups->SelectedText(), "Scouts");
        EXPECT_FALSE(ok());
        token(d, 1);
        EXPECT_EQ(d->SelectedGroup, "Scouts");
        EXPECT_EQ(d->SelectedTokenSet, "Tavorin - Red");
        EXPECT_TRUE(ok());
        QTest::mouseClick(d->btnPlaceGroupOK, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    popup(map, 4, 4, map->cmdPlaceGroup);
    EXPECT_EQ(map->WorldHexagons.at(4, 4).Groups, "Scouts?");
    EXPECT_EQ(group(1).TokenSet, "Tavorin - Red");

    prompts.onModal<TfrmPlaceGroup>([&token](TfrmPlaceGroup* d) {
        auto ok = [d] { return d->btnPlaceGroupOK->isEnabled(); };
        // Another group chosen with the keyboard: OK on, the first set chosen with it.
        d->lstPlaceGroupGroups->setFocus();
        // Down moves to Wolves. Choosing it turns OK on and picks the first set; clicking label 1
        // then changes the set to Red.
        QTest::keyClick(d->lstPlaceGroupGroups, Qt::Key_Down);
        EXPECT_EQ(d->SelectedGroup, "Wolves");
        EXPECT_TRUE(ok());
        EXPECT_EQ(d->SelectedTokenSet, "Tavorin - Blue");
        token(d, 1);
        EXPECT_TRUE(ok());
        QTest::mouseClick(d->btnPlaceGroupOK, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    popup(map, 5, 5, map->cmdPlaceGroup);
    EXPECT_EQ(map->WorldHexagons.at(5, 5).Groups, "Wolves?");
    EXPECT_EQ(group(0).TokenSet, "Tavorin - Red");

    // Without any token set a group has nothing to stand for it: OK stays
    // off, and the dialog says why, naming the folder.
    QDir(pf.file("Tokens/Worlds")).removeRecursively();
    pf.mkdir("Tokens/Worlds");
    // The message names the emptied folder with native separators. With no sets, even a chosen
    // group leaves OK off.
    const QString folder = QDir::toNativeSeparators(pf.file("Tokens/Worlds"));
    prompts.onModal<TfrmPlaceGroup>([&folder](TfrmPlaceGroup* d) {
        EXPECT_TRUE(d->TokenSets.isEmpty());
        worldtest::expectNoTokensSaid(d->scrPlaceGroupGroups,
                                      "No token set can be chosen: the folder \"" + folder
                                          + "\" holds no set of three bitmaps \"<set>1.bmp\", \"<set>2.bmp\" and "
                                            "\"<set>3.bmp\" of 40 x 40 pixels each.");
        clickItem(d->lstPlaceGroupGroups, "Scouts");
        EXPECT_FALSE(d->btnPlaceGroupOK->isEnabled());
        QTest::mouseClick(d->btnPlaceGroupCancel, Qt::LeftButton);
    });
    popup(map, 6, 6, map->cmdPlaceGroup);
    EXPECT_EQ(map->WorldHexagons.at(6, 6).Groups, "");
}

TEST_F(WorldGroupsTest, TokenSetsKeepTheOrderOfTheirBitmapFiles)
{
    // Every third bitmap file names a set: "Tavorin - Red Dark1.bmp" comes
    // before "Tavorin - Red1.bmp", and so do their sets.
    for (int k = 1; k <= 3; ++k)
        pf.writeBytes(QString("Tokens/Worlds/Tavorin - Red Dark%1.bmp").arg(k), hexBitmap(QColor(120, 0, 0)));
    frm->Game.LoadedGroups << newGroup("Wolves");
    TfrmWorldMap* map = open();
    prompts.onModal<TfrmPlaceGroup>([](TfrmPlaceGroup* d) {
        // The first label now shows the second set, Red Dark.
        EXPECT_EQ(d->TokenSets, QStringList({"Tavorin - Blue", "Tavorin - Red Dark", "Tavorin - Red"}));
        EXPECT_EQ(d->findChild<QLabel*>("lbl_Tokens1")->text(), "Tavorin - Red Dark");
        QTest::mouseClick(d->btnPlaceGroupCancel, Qt::LeftButton);
    });
    popup(map, 5, 5, map->cmdPlaceGroup);
}

TEST_F(WorldGroupsTest, RemovingTheOnlyGroupOrOneOfThree)
{
    // Three groups share (3, 3), and the hexagon list keeps their load order. Hermit stands alone
    // on (6, 6).
    frm->Game.LoadedGroups << placed("Wolves", 3, 3) << placed("Scouts", 3, 3, "Erdan", "Tavorin - Blue")
                           << placed("Bears", 3, 3) << placed("Hermit", 6, 6);
    TfrmWorldMap* map = open();
    EXPECT_EQ(map->WorldHexagons.at(3, 3).Groups, "Wolves?Scouts?Bears?");
    // Red1, then Blue2 over it, then Red3 over both: the third token shows.
    EXPECT_EQ(pixelAt(map, 3, 3), red(3));

    // The removal dialog lists the hexagon's groups sorted, not in list order.
    prompts.onModal<TfrmRemoveGroup>([](TfrmRemoveGroup* d) {
        EXPECT_EQ(d->lstRemoveGroup->Items(), QStringList({"Bears", "Scouts", "Wolves"}));
        clickItem(d->lstRemoveGroup, "Scouts");
        d->btnRemoveGroupOK->click();
    });
    popup(map, 3, 3, map->cmdRemoveGroup);
    EXPECT_EQ(map->WorldHexagons.at(3, 3).Groups, "Wolves?Bears?");
    // A removed group loses its world, token set, terrain and size, and its position becomes 1, 1
    // rather than -1, -1.
    EXPECT_EQ(group(1).WorldName, "");
    EXPECT_EQ(group(1).TokenSet, "");
    EXPECT_EQ(group(1).TerrainName, "");
    EXPECT_EQ(group(1).WorldColumns, 0);
    EXPECT_EQ(group(1).X, 1);
    EXPECT_EQ(group(1).Y, 1);
    EXPECT_EQ(pixelAt(map, 3, 3), red(2));  // Bears is now the second group

    // Cancel removes nothing.
    prompts.onModal<TfrmRemoveGroup>([](TfrmRemoveGroup* d) { d->btnRemoveGroupCancel->click(); });
    popup(map, 3, 3, map->cmdRemoveGroup);
    EXPECT_EQ(map->WorldHexagons.at(3, 3).Groups, "Wolves?Bears?");

    // The only group of a hexagon goes without asking.
    prompts.clear();
    // With only one group, the map removes it at once, with no dialog or prompt, and the hexagon
    // is drawn as grass again.
    popup(map, 6, 6, map->cmdRemoveGroup);
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(map->WorldHexagons.at(6, 6).Groups, "");
    EXPECT_EQ(group(3).WorldName, "");
    EXPECT_EQ(pixelAt(map, 6, 6), QColor(0, 200, 0).rgb() & 0xFFFFFF);
}

TEST_F(WorldGroupsTest, MovesFollowTheGroupAndAFourthGroupIsRefused)
{
    // Wolves stand alone on (8, 4), while A, B and C fill (10, 4).
    frm->Game.LoadedGroups << placed("Wolves", 8, 4) << placed("A", 10, 4) << placed("B", 10, 4)
                           << placed("C", 10, 4);
    FakeGroupWindow* w = windows.open(0, "GROUP - Wolves");
    TfrmWorldMap* map = open();

    // Same terrain: no weather.
    group(0).X = 9;
    // DoMapMovement takes the group's index and its old position; the new position is set in the
    // group first. Moving to (9, 4), plains like (8, 4), needs no weather call.
    EXPECT_TRUE(map->DoMapMovement(0, 8, 4));
    EXPECT_EQ(map->WorldHexagons.at(8, 4).Groups, "");
    EXPECT_EQ(map->WorldHexagons.at(9, 4).Groups, "Wolves?");
    EXPECT_EQ(pixelAt(map, 9, 4), red(1));
    EXPECT_TRUE(w->calls.isEmpty());
    // Into the forest: the group window rolls the weather of the new terrain.
    group(0).X = 10;
    group(0).Y = 5;
    // (10, 5) is in a forest column, so the group's terrain becomes Forest and its window rerolls
    // the weather.
    EXPECT_TRUE(map->DoMapMovement(0, 9, 4));
    EXPECT_EQ(group(0).TerrainName, "Forest");
    EXPECT_EQ(w->calls, QStringList({"RecalculateWeather Forest"}));
    // A hexagon of three groups takes no fourth.
    prompts.clear();
    group(0).Y = 4;
    // The move is refused: DoMapMovement returns false, the group's position goes back to (10, 5),
    // both hexagon lists stay as they were, and an error box explains why.
    EXPECT_FALSE(map->DoMapMovement(0, 10, 5));
    EXPECT_EQ(group(0).X, 10);
    EXPECT_EQ(group(0).Y, 5);
    EXPECT_EQ(map->WorldHexagons.at(10, 4).Groups, "A?B?C?");
    EXPECT_EQ(map->WorldHexagons.at(10, 5).Groups, "Wolves?");
    EXPECT_EQ(prompts.titles(), QStringList({"ERROR"}));
    EXPECT_EQ(prompts.last(), "Three groups already stand on that hexagon. The group cannot move there.");
    // The full hexagon offers no placing either.
    map->popMapMenuPopup(centreOf(10, 4));
    // popMapMenuPopup prepares the menu for the full hexagon and leaves the place item hidden.
    EXPECT_FALSE(map->cmdPlaceGroup->isVisible());
}

TEST_F(WorldGroupsTest, AGameWithGroupsOffTheMapOrFourOnOneHexagon)
{
    // A saved game may hold four groups on one hexagon and one group outside the map. Opening
    // keeps all four in the list and warns once about Lost, giving its position one-based as
    // column 32, row 6.
    frm->Game.LoadedGroups << placed("A", 2, 2) << placed("B", 2, 2, "Erdan", "Tavorin - Blue") << placed("C", 2, 2)
                           << placed("D", 2, 2, "Erdan", "Tavorin - Blue") << placed("Lost", 31, 5);
    TfrmWorldMap* map = open();
    EXPECT_EQ(prompts.titles(), QStringList({"WARNING"}));
    EXPECT_EQ(prompts.last(), "The group \"Lost\" stands at column 32, row 6, outside the map of \"Erdan\" (30 x 20). It "
                              "is not shown on the map.");
    EXPECT_EQ(map->WorldHexagons.at(2, 2).Groups, "A?B?C?D?");
    EXPECT_EQ(pixelAt(map, 2, 2), red(3));  // a token set has three tokens: the fourth group shows none
}

TEST_F(WorldGroupsTest, RenamesReplaceWholeEntries)
{
    frm->Game.LoadedGroups << placed("Grey Wolves", 1, 1) << placed("Wolves", 1, 1);
    TfrmWorldMap* map = open();
    // RenameGroup replaces a whole entry along with its '?', so "Wolves?" inside "Grey Wolves?" is
    // left alone.
    map->RenameGroup("Wolves?", "Hounds?", 1, 1);
    EXPECT_EQ(map->WorldHexagons.at(1, 1).Groups, "Grey Wolves?Hounds?");
    // An empty new name drops the entry.
    map->RenameGroup("Hounds?", "", 1, 1);
    EXPECT_EQ(map->WorldHexagons.at(1, 1).Groups, "Grey Wolves?");
    // An unknown entry, or a column outside the 30 x 20 map, changes nothing.
    map->RenameGroup("Nobody?", "X?", 1, 1);
    map->RenameGroup("Grey Wolves?", "X?", 99, 1);
    EXPECT_EQ(map->WorldHexagons.at(1, 1).Groups, "Grey Wolves?");
}

TEST_F(WorldGroupsTest, AClickOnAHexagonWithGroupsOpensTheFirstGroupsWindow)
{
    frm->Game.LoadedGroups << placed("Scouts", 4, 4) << placed("Wolves", 4, 4);
    TfrmWorldMap* map = open();
    // A click on (4, 4) shows the first group there, Scouts; a click on the empty (5, 5) shows
    // nothing.
    QTest::mouseClick(map->imgWorld, Qt::LeftButton, {}, centreOf(4, 4));
    QTest::mouseClick(map->imgWorld, Qt::LeftButton, {}, centreOf(5, 5));
    EXPECT_EQ(windows.shown, QStringList({"Scouts"}));
}

TEST_F(WorldGroupsTest, MovementTimeVisibilityAndMemberRatesOnTheGroupsHexagon)
{
    // Rain gets an options file; Sunny has none, which the member rate check below relies on.
    pf.write("Utilities/Weather Options/Rain.cfg", {"v2.05", "-10", "-20", "-30", "-1", "Rain."});
    pf.write("Data/Tavorin/Equipment/Transport/Wagon.equ", {"Wagon"});
    Group g = placed("Wolves", 12, 5);  // forest (-25, vis -2) with mist (0, vis -2)
    g.Transport = "Wagon";
    g.TransportGroundRate = 40;
    g.TransportCapacity = 1000;
    g.LoadAffectsMovement = true;
    g.Members.resize(1);
    g.Members[0].Weight = 500;
    g.Members[0].MovementRate = 12;
    frm->Game.LoadedGroups << g;
    TfrmWorldMap* map = open();

    // Without its window: the time only. b = 20, p = -35, r = 13, 24 x 480 / 13.
    map->RecalculateGroupEstimatedMovementTime(0, "Rain", true);
    // Without a window, the time follows r = 13: 24 x 480 / 13 = 886 minutes, or 14:46. The stored
    // rate stays 12.
    EXPECT_EQ(group(0).EstimatedMovementTime, "14:46");
    EXPECT_EQ(group(0).MovementRate, 12);
    FakeGroupWindow* w = windows.open(0, "GROUP - Wolves");
    map->RecalculateGroupEstimatedMovementTime(0, "Rain", false);  // r = 18
    // With the window open and the flag false, r = 18 gives 11520 / 18 = 640 minutes, or 10:40.
    // The rate is stored in the group and written to the window.
    EXPECT_EQ(group(0).EstimatedMovementTime, "10:40");
    EXPECT_EQ(group(0).MovementRate, 18);
    EXPECT_EQ(w->texts["edtGroupMovementRate"], "18");

    // Member rates change with the day flag and with the weather. A member index past the group's
    // one member gives 0.
    EXPECT_EQ(map->RecalculateMemberMovement(0, 0, "Rain", true), 8);
    EXPECT_EQ(map->RecalculateMemberMovement(0, 0, "Rain", false), 11);
    EXPECT_EQ(map->RecalculateMemberMovement(0, 0, "Sunny", true), 9);  // no options file: terrain only
    EXPECT_EQ(map->RecalculateMemberMovement(0, 5, "Rain", true), 0);

    map->RecalculateVisibility(0, true, "Rain");
    // The sum is -5, shown as 0 hexagons.
    EXPECT_EQ(w->texts["lblGroupDayOrNight"], "Day - Visibility: 0 hexagons");  // -2 - 2 - 1
    group(0).X = 2;
    map->RecalculateVisibility(0, true, "Rain");
    EXPECT_EQ(w->texts["lblGroupDayOrNight"], "Day - Visibility: 0 hexagons");
    // On column 2, outside the forest, Clear weather gives 3 hexagons by day and 0 by night.
    pf.write("Utilities/Weather Options/Clear.cfg", {"v2.05", "0", "0", "0", "3", "Clear."});
    map->RecalculateVisibility(0, true, "Clear");
    EXPECT_EQ(w->texts["lblGroupDayOrNight"], "Day - Visibility: 3 hexagons");
    map->RecalculateVisibility(0, false, "Clear");
    EXPECT_EQ(w->texts["lblGroupDayOrNight"], "Night - Visibility: 0 hexagons");

    // A distance that is no number fails with the error box and leaves the old time.
    map->WorldHexagons.HexagonDistance = "far";
    // guarded runs the call and returns false when it fails, with the error box shown. The
    // distance "far" fails the conversion, so the earlier time stays.
    EXPECT_FALSE(plat::guarded([&] { map->RecalculateGroupEstimatedMovementTime(0, "Rain", true); }));
    EXPECT_EQ(group(0).EstimatedMovementTime, "10:40");
    EXPECT_EQ(prompts.texts("error"), QStringList({"'far' is not a valid integer value"}));
}

TEST_F(WorldGroupsTest, OpeningSwitchesOnTheTravelControlsAndClosingSwitchesThemOff)
{
    Group g = placed("Wolves", 3, 3);
    // A lost group on water, plus a group on no world.
    g.IsLost = true;
    g.OnWater = true;
    frm->Game.LoadedGroups << g << newGroup("Idle");
    FakeGroupWindow* w = windows.open(0, "GROUP - Wolves");
    FakeGroupWindow* idle = windows.open(1, "GROUP - Idle");
    TfrmWorldMap* map = open();
    // Opening switches on the placed group's travel controls and presses its three toggles in this
    // order. The idle group's window is left untouched.
    for (const QString& c : maps::travelControls()) EXPECT_TRUE(w->enabled.value(c)) << c.toStdString();
    EXPECT_TRUE(w->enabled.value("spdGroupCenter"));
    EXPECT_TRUE(w->visible.value("lblGroupMonthAndDayName"));
    EXPECT_EQ(w->pressed, QStringList({"spdGroupIsLost", "spdGroupOnGround", "spdGroupOnWater"}));
    EXPECT_TRUE(idle->enabled.isEmpty());

    // Posted deferred deletes are sent, so whatever Close left to the event loop has run before
    // the checks.
    map->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (FakeGroupWindow* x : {w, idle}) {
        // With a default of true, a control that was never switched off fails the check, so both
        // windows, even the idle one, must be switched off explicitly. spdGroupCenter stays on for
        // the placed group.
        for (const QString& c : maps::travelControls()) EXPECT_FALSE(x->enabled.value(c, true)) << c.toStdString();
        EXPECT_FALSE(x->visible.value("lblGroupDayOrNight", true));
    }
    EXPECT_TRUE(w->enabled.value("spdGroupCenter"));
}
