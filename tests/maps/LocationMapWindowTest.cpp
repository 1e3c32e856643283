// The location map window: opening and drawing, the pointer, keys and the
// terrain search, members placed and taken off through the popup menu,
// population once per game, map links between squares, and the location
// image viewer.
#include "WorldTestData.h"
#include "maps/Form_EnterMapLink.h"
#include "maps/Form_FindTerrain.h"
#include "maps/Form_LocationImage.h"
#include "maps/Form_LocationMap.h"
#include "maps/Form_PlaceGroupMember.h"
#include "maps/Form_TerrainDescription.h"
#include "maps/LocationTestData.h"
#include "platform/Picture.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using plat::ScriptedPrompts;

namespace {

// The main window as the location map sees it: it records what the map asks
// and opens windows in the test's frame.
class FakeHost : public maps::LocationMapHost {
public:
    std::function<TfrmLocationMap*(const QString&, bool)> opener;
    TfrmOrvane* frm = nullptr;
    QStringList calls;
    void addGroupListItem(const QString& name) override { calls << "list " + name; }
    void ShowGroup(const QString& g) override { calls << "ShowGroup " + g; }
    void ShowGroupMember(const QString& g, const QString& m) override { calls << "ShowGroupMember " + g + "?" + m; }
    void addChildWindow(plat::TMdiChild* child) override { frm->addChild(child); }
    TfrmLocationMap* openLocationMap(const QString& location, bool populate) override
    {
        calls << QString("open %1 %2").arg(location).arg(populate);
        return opener ? opener(location, populate) : nullptr;
    }
};

void clickItem(plat::TListBox* list, const QString& text)
{
    const int i = list->indexOf(text);
    ASSERT_GE(i, 0) << text.toStdString();
    list->scrollToItem(list->item(i));
    const QRect r = list->visualItemRect(list->item(i));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

class LocationMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
        loctest::writeTileset(pf);
        loctest::writeRecords(pf);
        pf.write("Data/Tavorin/Tables and Rules/Main/Character and Creature Dimensions.tab",
                 {"0.1", "0.5", "1", "1.5", "3", "6", "9", "12", "20"});
        prompts.screen = QSize(1440, 900);  // preset 2: 18 x 15 squares
        host.opener = [this](const QString& l, bool p) { return open(l, p); };
    }

    void start()
    {
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1400, 1000);
        frm->show();
        host.frm = frm.get();
    }

    TfrmLocationMap* open(const QString& location, bool populate = false)
    {
        if (!frm) start();
        for (plat::TMdiChild* c : frm->childFormsWithPrefix("frmLocationMap")) c->Close();
        auto* map = new TfrmLocationMap();
        map->AppFolder = frm->Game.AppFolder;
        map->RuleSystem = frm->Game.RuleSystem;
        map->LocationName = location;
        map->PopulateOnOpen = populate;
        map->Game = &frm->Game;
        map->GroupWindows = &windows;
        map->Host = &host;
        map->setWindowTitle(map->windowTitle() + " - " + location);
        frm->addChild(map);
        opened = map->PreMDI();
        return map;
    }

    // The 40 x 30 town of the tests: cobbles, a Yard of grass in column 5, a
    // wall turned once at (2, 0), an object after layer 1 at (3, 0), a gate
    // linked to the Keep at (6, 2), a missing tile at (4, 0).
    void writeTown()
    {
        loctest::writeMap(pf, "Town", loctest::makeMap(40, 30, [](int c, int r, Square& s) {
                              if (c == 5) {
                                  s.Tile1 = "Tavorin 2.x\\Layer1\\Grass_1.bmp";
                                  s.TerrainName = "Yard";
                              }
                              if (c == 2 && r == 0) s.Orientation1 = 1;
                              if (c == 2 && r == 3) s.Tile2 = "Tavorin 2.x\\Layer2\\Wall.bmp";
                              if (c == 3 && r == 0) {
                                  s.Object1Piece = "Barrels\\Cask\\01\\0001.bmp";
                                  s.Object1Placement = "1 Barrels\\Cask:1";
                              }
                              if (c == 4 && r == 0) s.Tile1 = "Tavorin 2.x\\Layer1\\Gone_1.bmp";
                              if (c == 6 && r == 2) {
                                  s.TerrainName = "Gate";
                                  s.MapLink = "1Keep";
                                  s.LinkTarget = "Hall";
                              }
                              if (c == 7 && r == 2) {
                                  s.TerrainName = "Gate";
                                  s.MapLink = "1Town";
                                  s.LinkTarget = "Yard";
                              }
                          }));
        pf.writeBytes("Objects/Barrels/Cask/01/0001.bmp", loctest::squareBitmap(QColor(90, 60, 30), QColor(), true));
    }

    // A group Guards with Anna and Orc2 standing on the town.
    void addGuards()
    {
        Group g = newGroup("Guards");
        GroupMember a;
        a.Kind = "Character";
        a.Name = "Anna";
        a.Size = "Medium";
        a.LocationName = "Town";
        a.LocationColumns = 40;
        a.LocationRows = 30;
        a.X = 1;
        a.Y = 1;
        a.Token = "Tavorin - Red";
        GroupMember o = a;
        o.Kind = "Creature";
        o.Name = "Orc2";
        o.Size = "";
        o.X = 2;
        o.Token = "Tavorin - Blue";
        g.Members << a << o;
        if (!frm) start();
        frm->Game.LoadedGroups << g;
    }

    QRgb pixel(TfrmLocationMap* map, int x, int y) { return map->LocationBackBuffer.pixel(x, y) & 0xFFFFFF; }
    static QRgb rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }

    // Opens the popup menu over a view point as a right click does; the
    // visible commands, in menu order.
    QStringList popupAt(TfrmLocationMap* map, QPoint at)
    {
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, map->imgLocation->mapToGlobal(at));
        QApplication::sendEvent(map->imgLocation, &e);
        QStringList out;
        for (QAction* a : map->popMapMenu->actions())
            if (a->isVisible() && !a->isSeparator()) out << a->text();
        map->popMapMenu->hide();
        return out;
    }

    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ProgramFolder pf;
    ScriptedPrompts prompts;
    worldtest::FakeGroupWindows windows;
    FakeHost host;
    std::unique_ptr<TfrmOrvane> frm;
    bool opened = false;
};

} // namespace

TEST_F(LocationMapTest, OpeningDrawsTheLayersObjectsAndMembers)
{
    writeTown();
    addGuards();
    TfrmLocationMap* map = open("Town");
    ASSERT_TRUE(opened) << prompts.last().toStdString();
    EXPECT_EQ(map->windowTitle(), "LOCATION MAP - Town (40h x 30v)");
    EXPECT_EQ(map->property("LocationName").toString(), "Town");
    EXPECT_FALSE(frm->cmdLoadLocation->isEnabled());
    EXPECT_EQ(map->scrHorizontal->maximum(), 40 - 18);
    EXPECT_EQ(map->scrVertical->maximum(), 30 - 15);
    EXPECT_EQ(map->LocationBackBuffer.size(), QSize(800, 640));
    EXPECT_EQ(map->imgLocation->size(), QSize(760, 640));
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.last().toStdString();

    EXPECT_EQ(pixel(map, 0, 0), rgb(255, 0, 0));             // the mark of Cobbles_1 at its top left
    EXPECT_EQ(pixel(map, 5 * 40 + 20, 20), rgb(0, 200, 0));  // the Yard's grass
    EXPECT_EQ(pixel(map, 2 * 40 + 39, 0), rgb(255, 0, 0));   // turned once: the mark at the top right
    EXPECT_EQ(pixel(map, 2 * 40 + 2, 3 * 40 + 2), rgb(150, 100, 50));    // a wall on layer 2
    EXPECT_EQ(pixel(map, 2 * 40 + 20, 3 * 40 + 20), rgb(128, 128, 128)); // the cobbles through its hole
    EXPECT_EQ(pixel(map, 3 * 40 + 2, 2), rgb(90, 60, 30));   // the cask after layer 1
    EXPECT_EQ(pixel(map, 4 * 40 + 20, 20), rgb(255, 255, 255)); // missing layer 1 tile: placeholder
    EXPECT_EQ(pixel(map, 40 + 2, 40 + 2), rgb(230, 20, 20));  // Anna's red token
    EXPECT_EQ(pixel(map, 80 + 2, 40 + 2), rgb(20, 20, 230));  // Orc2's blue one
    EXPECT_EQ(map->LocationSquares.at(1, 1).Member, "Guards?Anna");
    // Anna is Medium and the size limit equals the distance (1.5): a circle
    // of radius 20 touches her square's edges; Orc2 has no size.
    EXPECT_EQ(pixel(map, 40 + 20, 40), rgb(0, 0, 0));
    EXPECT_EQ(pixel(map, 40, 40 + 20), rgb(0, 0, 0));
    map->chkShowMemberSize->click();
    EXPECT_EQ(pixel(map, 40 + 20, 40), rgb(230, 20, 20));

    // Each picture is read once; later drawings take them from memory.
    const int reads = map->tileCache().filesRead();
    map->Draw(10, 10);
    map->Draw(1, 1);
    EXPECT_EQ(map->tileCache().filesRead() - reads, 1);  // only the missing tile, looked for again

    // Draw(1000, 1000) shows the bottom right corner.
    map->Draw(1000, 1000);
    map->setScrollPositions(1000, 1000);
    EXPECT_EQ(map->scrHorizontal->value(), 22);
    EXPECT_EQ(map->scrVertical->value(), 15);

    // Closing enables LOCATIONS > Load... again.
    map->Close();
    settle();
    EXPECT_TRUE(frm->cmdLoadLocation->isEnabled());
}

TEST_F(LocationMapTest, ABrokenMapFileNamesItsLineAndCloses)
{
    writeTown();
    QStringList lines = pf.read("Locations/Town/Town.001");
    lines[3 + 16 * 41 + 4] = "north";  // orientation of layer 1 of column 1, row 1
    pf.write("Locations/Town/Town.001", lines);
    open("Town");
    EXPECT_FALSE(opened);
    EXPECT_TRUE(prompts.last().contains("Locations\\Town\\Town.001, line 664")) << prompts.last().toStdString();
    settle();
    EXPECT_TRUE(frm->childFormsWithPrefix("frmLocationMap").isEmpty());
    EXPECT_TRUE(frm->cmdLoadLocation->isEnabled());
}

TEST_F(LocationMapTest, PointerStatusHintKeysAndFind)
{
    writeTown();
    addGuards();
    TfrmLocationMap* map = open("Town");
    ASSERT_TRUE(opened);
    QTest::mouseMove(map->imgLocation, QPoint(40 + 5, 40 + 5));
    map->imgLocationMouseMove(40 + 5, 40 + 5, false);
    EXPECT_EQ(map->barStatus->text(0), "X:2 Y:2");
    const QString hint = map->imgLocation->toolTip();
    EXPECT_TRUE(hint.startsWith("Street\n\nMEMBER:\nGuards - Anna\nDistance this round: 0")) << hint.toStdString();
    QTest::mouseMove(map->imgLocation, QPoint(6 * 40 + 5, 2 * 40 + 5));
    map->imgLocationMouseMove(6 * 40 + 5, 2 * 40 + 5, false);
    EXPECT_EQ(map->imgLocation->toolTip(), "Gate\nLinked to: Keep - Hall");
    QTest::mouseMove(map->imgLocation, QPoint(3 * 40 + 5, 5));
    map->imgLocationMouseMove(3 * 40 + 5, 5, false);
    EXPECT_EQ(map->imgLocation->toolTip(),
              "Street\n\nOBJECT 1\nAfter layer: 1\nObject class: Barrels\nObject name: Cask");

    // Arrow keys scroll by 8, but not while the Find edit has the focus.
    map->edtFindTerrain->setFocus();
    QTest::keyClicks(map->edtFindTerrain, "ya");
    QTest::keyClick(map->edtFindTerrain, Qt::Key_Right);
    EXPECT_EQ(map->scrHorizontal->value(), 1);
    map->imgLocationMouseEnter();
    QTest::keyClick(map, Qt::Key_Right);
    QTest::keyClick(map, Qt::Key_Down);
    EXPECT_EQ(map->scrHorizontal->value(), 9);
    EXPECT_EQ(map->scrVertical->value(), 9);

    // Find "ya" lists Yard; choosing it jumps to its first square (5, 0).
    prompts.onModal<TfrmFindTerrain>([](TfrmFindTerrain* d) {
        EXPECT_EQ(d->lstFindTerrain->Items(), QStringList{"Yard"});
        clickItem(d->lstFindTerrain, "Yard");
        d->btnFindTerrainFind->click();
    });
    map->btnFindTerrain->click();
    EXPECT_EQ(map->scrHorizontal->value(), 3);  // column 5 minus the jump offset 2
    EXPECT_EQ(map->scrVertical->value(), 1);
    map->edtFindTerrain->setText("castle");
    map->btnFindTerrain->click();
    EXPECT_EQ(prompts.last(), "No terrain has been found with the name provided.");
}

TEST_F(LocationMapTest, PlacingAndTakingOffMembersThroughThePopup)
{
    writeTown();
    addGuards();
    TfrmLocationMap* map = open("Town");
    ASSERT_TRUE(opened);
    auto* groupWindow = windows.open(0, "GROUP - Guards");

    // A square with a member offers to take it off; an empty one to place one.
    EXPECT_EQ(popupAt(map, {45, 45}), QStringList({"Remove group member", "Insert object..."}));
    EXPECT_EQ(popupAt(map, {8 * 40 + 5, 5}), QStringList({"Place group member...", "Insert object..."}));

    // Placing Anna on (9, 1) with the black token: her old square is cleared.
    prompts.onModal<TfrmPlaceGroupMember>([](TfrmPlaceGroupMember* d) {
        EXPECT_FALSE(d->btnPlaceGroupOK->isEnabled());
        ASSERT_EQ(d->Tokens, QStringList({"Tavorin - Black", "Tavorin - Blue", "Tavorin - Red"}));
        EXPECT_EQ(d->tokenPanel(2)->y(), 100);
        clickItem(d->lstPlaceGroupGroups, "Guards");
        clickItem(d->lstPlaceGroupMembers, "Anna");
        EXPECT_TRUE(d->btnPlaceGroupOK->isEnabled());
        EXPECT_EQ(d->SelectedToken, "Tavorin - Black");  // the first row
        d->btnPlaceGroupOK->click();
    });
    popupAt(map, {8 * 40 + 5, 5});
    map->cmdPlaceGroupMember->trigger();
    EXPECT_TRUE(map->LocationSquares.at(1, 1).Member.isEmpty());
    EXPECT_EQ(map->LocationSquares.at(8, 0).Member, "Guards?Anna");
    const GroupMember& anna = frm->Game.LoadedGroups[0].Members[0];
    EXPECT_EQ(anna.X, 8);
    EXPECT_EQ(anna.Y, 0);
    EXPECT_EQ(anna.Token, "Tavorin - Black");
    EXPECT_EQ(pixel(map, 8 * 40 + 2, 2), rgb(10, 10, 10));
    EXPECT_TRUE(groupWindow->enabled.value("spdMemberMoveUp0"));
    EXPECT_TRUE(groupWindow->enabled.value("spdMemberCenter0"));

    // Cancel after a token row places nobody.
    prompts.onModal<TfrmPlaceGroupMember>([](TfrmPlaceGroupMember* d) {
        QTest::mouseClick(d->tokenPanel(1), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(d->btnPlaceGroupOK->isEnabled());
        d->btnPlaceGroupCancel->click();
    });
    popupAt(map, {10 * 40 + 5, 5});
    map->cmdPlaceGroupMember->trigger();
    EXPECT_TRUE(map->LocationSquares.at(10, 0).Member.isEmpty());
    EXPECT_EQ(anna.X, 8);

    // Taking Anna off resets her location; her buttons keep their state.
    popupAt(map, {8 * 40 + 5, 5});
    map->cmdRemoveGroupMember->trigger();
    EXPECT_TRUE(map->LocationSquares.at(8, 0).Member.isEmpty());
    EXPECT_TRUE(anna.LocationName.isEmpty());
    EXPECT_TRUE(anna.Token.isEmpty());
    EXPECT_TRUE(groupWindow->enabled.value("spdMemberMoveUp0"));

    // Closing the map turns the four move buttons of every member off.
    map->Close();
    settle();
    EXPECT_FALSE(groupWindow->enabled.value("spdMemberMoveUp0"));
    EXPECT_FALSE(groupWindow->enabled.value("spdMemberMoveLeft1"));
    EXPECT_TRUE(groupWindow->enabled.value("spdMemberCenter0"));
}

TEST_F(LocationMapTest, PlacementTakesTheHighlightedMemberOfTheGroupChosenLast)
{
    writeTown();
    addGuards();
    Group scouts = newGroup("Scouts");
    GroupMember bren;
    bren.Kind = "Character";
    bren.Name = "Bren";
    scouts.Members << bren;
    frm->Game.LoadedGroups << scouts;
    TfrmLocationMap* map = open("Town");
    ASSERT_TRUE(opened);

    prompts.onModal<TfrmPlaceGroupMember>([](TfrmPlaceGroupMember* d) {
        auto ok = [d] { return d->btnPlaceGroupOK->isEnabled(); };
        auto token = [d](int n) { QTest::mouseClick(d->tokenPanel(n), Qt::LeftButton, {}, QPoint(5, 5)); };
        // The lists show their first group and its first member
        // highlighted, and those are chosen: OK waits for a token.
        EXPECT_EQ(d->lstPlaceGroupGroups->SelectedText(), "Guards");
        EXPECT_EQ(d->lstPlaceGroupMembers->Items(), QStringList({"Anna", "Orc2"}));
        EXPECT_EQ(d->lstPlaceGroupMembers->SelectedText(), "Anna");
        EXPECT_FALSE(ok());
        token(2);
        EXPECT_TRUE(ok());
        EXPECT_EQ(d->SelectedGroup, "Guards");
        EXPECT_EQ(d->SelectedMember, "Anna");
        EXPECT_EQ(d->SelectedToken, "Tavorin - Red");
        // The group clicked again: OK waits for a token again.
        clickItem(d->lstPlaceGroupGroups, "Guards");
        EXPECT_FALSE(ok());
        // A member chosen with the keyboard: OK on, the first row chosen.
        d->lstPlaceGroupMembers->setFocus();
        QTest::keyClick(d->lstPlaceGroupMembers, Qt::Key_Down);
        EXPECT_EQ(d->SelectedMember, "Orc2");
        EXPECT_TRUE(ok());
        EXPECT_EQ(d->SelectedToken, "Tavorin - Black");
        token(1);
        EXPECT_TRUE(ok());
        // Another group: the member it shows highlighted is chosen in place
        // of the other group's, and OK waits for a token.
        clickItem(d->lstPlaceGroupGroups, "Scouts");
        EXPECT_FALSE(ok());
        EXPECT_EQ(d->lstPlaceGroupMembers->SelectedText(), "Bren");
        EXPECT_EQ(d->SelectedMember, "Bren");
        token(2);
        EXPECT_TRUE(ok());
        d->btnPlaceGroupOK->click();
    });
    popupAt(map, {10 * 40 + 5, 5});
    map->cmdPlaceGroupMember->trigger();
    EXPECT_EQ(map->LocationSquares.at(10, 0).Member, "Scouts?Bren");
    EXPECT_EQ(frm->Game.LoadedGroups[1].Members[0].Token, "Tavorin - Red");

    // Without any token the dialog says why, naming the folder.
    QDir(pf.file("Tokens/Locations")).removeRecursively();
    pf.mkdir("Tokens/Locations");
    const QString folder = QDir::toNativeSeparators(pf.file("Tokens/Locations"));
    prompts.onModal<TfrmPlaceGroupMember>([&folder](TfrmPlaceGroupMember* d) {
        EXPECT_TRUE(d->Tokens.isEmpty());
        worldtest::expectNoTokensSaid(d->scrPlaceGroupMembers, "No token can be chosen: the folder \"" + folder
                                                                   + "\" holds no bitmap \"<token>.bmp\" of 40 x 40 pixels.");
        clickItem(d->lstPlaceGroupMembers, "Anna");
        EXPECT_FALSE(d->btnPlaceGroupOK->isEnabled());
        d->btnPlaceGroupCancel->click();
    });
    popupAt(map, {11 * 40 + 5, 5});
    map->cmdPlaceGroupMember->trigger();
    EXPECT_TRUE(map->LocationSquares.at(11, 0).Member.isEmpty());
}

TEST_F(LocationMapTest, RenamesAndDisbandsReplaceWholeEntriesOfAMark)
{
    writeTown();
    addGuards();
    // Old Guards' Anna stands on (1, 1) first; Guards' Anna names the same
    // square and is left off it; Guards' Orc2 stands on (2, 1).
    Group old = newGroup("Old Guards");
    old.Members << frm->Game.LoadedGroups[0].Members[0];
    frm->Game.LoadedGroups.prepend(old);
    TfrmLocationMap* map = open("Town");
    ASSERT_TRUE(opened);
    const auto mark = [map](int c) { return map->LocationSquares.at(c, 1).Member; };
    ASSERT_EQ(mark(1), "Old Guards?Anna");
    ASSERT_EQ(mark(2), "Guards?Orc2");

    // The calls the group window makes on each member's square.
    const struct {
        const char* what;
        std::function<void()> call;
        const char *at1, *at2;
    } steps[] = {
        {"Guards renamed to Watch",
         [&] {
             map->RenameGroup("Guards?", "Watch?", 1, 1);
             map->RenameGroup("Guards?", "Watch?", 2, 1);
         },
         "Old Guards?Anna", "Watch?Orc2"},
        {"a member moved to Scouts",
         [&] {
             map->MoveMember("Guards", "Scouts", 1, 1);
             map->MoveMember("Watch", "Scouts", 2, 1);
         },
         "Old Guards?Anna", "Scouts?Orc2"},
        {"Scouts disbanded",
         [&] {
             map->RenameGroup("Scouts?Anna", "", 1, 1);
             map->RenameGroup("Scouts?Orc2", "", 2, 1);
         },
         "Old Guards?Anna", ""},
        {"Old Guards disbanded", [&] { map->RenameGroup("Old Guards?Anna", "", 1, 1); }, "", ""},
    };
    for (const auto& step : steps) {
        step.call();
        EXPECT_EQ(mark(1), step.at1) << step.what;
        EXPECT_EQ(mark(2), step.at2) << step.what;
    }
}

TEST_F(LocationMapTest, StepsOntoAnotherMembersSquareAreRefused)
{
    writeTown();
    addGuards();
    TfrmLocationMap* map = open("Town");
    ASSERT_TRUE(opened);
    GroupMember& anna = frm->Game.LoadedGroups[0].Members[0];
    anna.X = 2;  // east, onto Orc2
    EXPECT_FALSE(map->DoMapMovement(0, 0, 1, 1));
    EXPECT_EQ(anna.X, 1);
    EXPECT_EQ(prompts.last(), "\"Orc2\" already stands on that square. \"Anna\" cannot move there.");
    EXPECT_EQ(map->LocationSquares.at(2, 1).Member, "Guards?Orc2");
    EXPECT_EQ(map->LocationSquares.at(1, 1).Member, "Guards?Anna");
    anna.Y = 2;  // south
    EXPECT_TRUE(map->DoMapMovement(0, 0, 1, 1));
    EXPECT_EQ(map->LocationSquares.at(1, 2).Member, "Guards?Anna");
    EXPECT_DOUBLE_EQ(anna.DistanceThisRound, 1.5);
}

TEST_F(LocationMapTest, PopulationIsCreatedOncePerGame)
{
    loctest::writeMap(pf, "Harbour", loctest::makeMap(30, 20, [](int c, int r, Square& s) {
                          if (c == 3 && r == 2) s.Population = "Character#Harbour\\Anna?Blue";
                          if (c == 4 && r == 2) s.Population = "Creature#Harbour\\Orc?Tavorin - Red";
                          if (c == 5 && r == 2) s.Population = "Creature#Harbour\\Orc?Purple";  // no bitmap
                          if (c == 6 && r == 2) s.Population = "Creature#Harbour\\..\\x?Red";
                      }));
    TfrmLocationMap* map = open("Harbour", true);
    ASSERT_TRUE(opened);
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 1);
    const Group& g = frm->Game.LoadedGroups.first();
    EXPECT_EQ(g.Name, "Harbour");
    EXPECT_EQ(g.ForcedMovementRate, -1);
    ASSERT_EQ(g.Members.size(), 3);
    EXPECT_EQ(g.Members[1].Name, "Orc2");
    EXPECT_EQ(g.Members[2].Name, "Orc3");
    EXPECT_EQ(g.Members[0].Token, "Tavorin - Black");  // Blue.bmp does not exist
    EXPECT_EQ(g.Members[2].Token, "Tavorin - Black");
    EXPECT_EQ(map->LocationSquares.at(3, 2).Member, "Harbour?Anna");
    EXPECT_EQ(map->LocationSquares.at(4, 2).Member, "Harbour?Orc2");
    EXPECT_EQ(host.calls, QStringList({"list Harbour"}));
    // The entry whose name is not a plain name is skipped with a message.
    ASSERT_EQ(prompts.texts("message").size(), 1);
    EXPECT_TRUE(prompts.last().contains("X:7 Y:3")) << prompts.last().toStdString();

    // Opening again in this game adds nobody, even when the group was renamed
    // away from the location's name and the opener asks to populate.
    frm->Game.LoadedGroups[0].Name = "Dockers";
    map = open("Harbour", true);
    ASSERT_TRUE(opened);
    EXPECT_EQ(frm->Game.LoadedGroups.size(), 1);
    EXPECT_EQ(frm->Game.LoadedGroups[0].Members.size(), 3);
    EXPECT_EQ(map->LocationSquares.at(3, 2).Member, "Dockers?Anna");
}

TEST_F(LocationMapTest, AMemberFollowsALinkWithinTheLocation)
{
    writeTown();
    addGuards();
    // A second group with a member of the same name: the link moves the one on the square.
    Group other = newGroup("Visitors");
    GroupMember twin = frm->Game.LoadedGroups[0].Members[0];
    twin.X = 9;
    twin.Y = 9;
    other.Members << twin;
    frm->Game.LoadedGroups.prepend(other);
    GroupMember& anna = frm->Game.LoadedGroups[1].Members[0];
    anna.X = 7;
    anna.Y = 2;  // on the gate linked to the Town's Yard
    TfrmLocationMap* map = open("Town");
    ASSERT_TRUE(opened);
    EXPECT_EQ(popupAt(map, {7 * 40 + 5, 2 * 40 + 5}), QStringList({"Remove group member", "Enter map link...", "Insert object..."}));
    prompts.onModal<TfrmEnterMapLink>([](TfrmEnterMapLink* d) {
        EXPECT_EQ(d->lblEnterMapLink->text(), "Please select a member:");
        EXPECT_FALSE(d->btnEnterMapLinkOK->isEnabled());
        clickItem(d->lstEnterMapLink, "Anna");
        d->btnEnterMapLinkOK->click();
    });
    map->cmdEnterMapLink->trigger();
    EXPECT_EQ(anna.X, 5);  // the first Yard square in row order
    EXPECT_EQ(anna.Y, 0);
    EXPECT_EQ(anna.TerrainName, "Yard");
    EXPECT_EQ(frm->Game.LoadedGroups[0].Members[0].X, 9);  // the other Anna stays
    EXPECT_TRUE(map->LocationSquares.at(7, 2).Member.isEmpty());
    EXPECT_EQ(map->LocationSquares.at(5, 0).Member, "Guards?Anna");
    EXPECT_EQ(host.calls, QStringList({"ShowGroupMember Guards?Anna"}));
}

TEST_F(LocationMapTest, LocationImagesStepAndZoomWithinBounds)
{
    writeTown();
    for (int n = 1; n <= 10; ++n) {
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(QColor(n * 20, 0, 0));
        pf.writeBytes(QString("Locations/Town/Locations/Yard_%1.jpg").arg(n, 2, 10, QChar('0')).replace("_010", "_10"),
                      plat::encodeJpeg(img));
    }
    pf.write("Locations/Town/Locations/Yard_01.loc", {"The yard of the tests.", "Second line."});
    TfrmLocationMap* map = open("Town");
    ASSERT_TRUE(opened);
    EXPECT_EQ(popupAt(map, {5 * 40 + 5, 5}),
              QStringList({"Place group member...", "Enter location image...", "Insert object..."}).mid(1));  // no member loaded
    map->cmdEnterLocationImage->trigger();
    auto* viewer = dynamic_cast<TfrmLocationImage*>(frm->findChildForm("frmLocationImage"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), "LOCATION IMAGE - Yard");
    EXPECT_EQ(viewer->memLocationImage->Lines(), QStringList({"The yard of the tests.", "Second line."}));
    EXPECT_FALSE(viewer->btnPrevious->isVisible());
    EXPECT_TRUE(viewer->btnNext->isVisible());
    // A second command while the viewer is open does nothing.
    map->cmdEnterLocationImage->trigger();
    int viewers = 0;
    for (plat::TMdiChild* c : frm->childFormsWithPrefix("frmLocationImage")) viewers += c ? 1 : 0;
    EXPECT_EQ(viewers, 1);

    viewer->spdLocationImageZoomIn->click();
    viewer->spdLocationImageZoomIn->click();
    EXPECT_EQ(viewer->lblLocationImageZoom02->text(), "120");
    EXPECT_EQ(viewer->imgLocationImage->size(), QSize(240, 120));
    for (int k = 0; k < 40; ++k) viewer->spdLocationImageZoomIn->click();
    EXPECT_EQ(viewer->lblLocationImageZoom02->text(), "400");
    for (int k = 0; k < 60; ++k) viewer->spdLocationImageZoomOut->click();
    EXPECT_EQ(viewer->lblLocationImageZoom02->text(), "10");
    EXPECT_EQ(viewer->imgLocationImage->size(), QSize(20, 10));
    viewer->spdLocationImageNormalSize->click();
    EXPECT_EQ(viewer->imgLocationImage->size(), QSize(200, 100));

    for (int k = 1; k < 10; ++k) viewer->btnNext->click();
    EXPECT_EQ(viewer->ImageNumber, 10);  // Yard_10.jpg, after Yard_09.jpg
    EXPECT_TRUE(viewer->memLocationImage->Lines().join("").isEmpty());
    EXPECT_FALSE(viewer->btnNext->isVisible());
    EXPECT_TRUE(viewer->btnPrevious->isVisible());
    EXPECT_EQ(viewer->lblLocationImageZoom02->text(), "100");
}
