// The world map window: opening, drawing, the pointer, keys, scroll bars,
// the preview, the terrain search and descriptions, and its openers.
#include "WorldTestData.h"
#include "LocationTestData.h"
#include "maps/Form_FindTerrain.h"
#include "maps/Form_LoadLocation.h"
#include "maps/Form_LoadWorld.h"
#include "maps/Form_TerrainDescription.h"
#include "maps/Form_WorldMap.h"
#include "maps/WorldMapLayout.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_LoadGame.h"
#include "shell/Form_Orvane.h"
#include "shell/Form_SaveGame.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace worldtest;
using plat::ScriptedPrompts;

namespace {

// Unlike the link tests, the main form is made only by start() or a first open(). This lets a test
// write world files first, add groups between start() and open(), or destroy the form and make it
// again.
class WorldMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeBase(pf);
        prompts.screen = QSize(1440, 900);  // preset 2: 25 x 14 hexagons
    }

    void start()
    {
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1400, 1000);
        frm->show();
    }

    // Opens the world as the opener does, with the fake group windows.
    TfrmWorldMap* open(const QString& world)
    {
        // PreMDI's result goes into opened instead of being asserted, since the failure tests
        // expect it to fail. No Host is set, so link commands are not exercised here.
        if (!frm) start();
        auto* map = new TfrmWorldMap();
        map->AppFolder = frm->Game.AppFolder;
        map->RuleSystem = frm->Game.RuleSystem;
        map->WorldName = world;
        map->Game = &frm->Game;
        map->GroupWindows = &windows;
        map->setWindowTitle(map->windowTitle() + " - " + world);
        frm->addChild(map);
        // On failure the window closes itself; settle() is needed before the child list shows it
        // gone.
        opened = map->PreMDI();
        return map;
    }

    // Reads the buffer the map draws into, not the widget on screen, and masks off the alpha byte
    // so values compare equal to rgb().
    QRgb pixel(TfrmWorldMap* map, int x, int y) { return map->WorldMapBuffer.pixel(x, y) & 0xFFFFFF; }
    static QRgb rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }

    // Closed windows are deleted later by Qt. Delivering the deferred deletes makes child form
    // counts and command states reflect the close, e.g. Load world enabled again.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ProgramFolder pf;
    ScriptedPrompts prompts;
    FakeGroupWindows windows;
    std::unique_ptr<TfrmOrvane> frm;
    bool opened = false;
};

} // namespace

// A screen size picks a preset: how many columns and rows show, and the offsets used to centre a
// chosen hexagon. Width and height must both reach a preset's size. 1680 by 1200 is tall enough
// for preset 4 but narrower than 1920, so it takes preset 3. 1440 by 800 is below preset 2's 900
// and drops to preset 1. Anything smaller, such as 800 by 600, still gets preset 1.
TEST(WorldMapPresets, ScreenSizes)
{
    struct Case {
        QSize screen;
        int preset, columns, rows, cx, cy;
    };
    const Case cases[] = {
        {{1366, 768}, 1, 19, 10, 8, 4},  {{1280, 1024}, 1, 19, 10, 8, 4}, {{1600, 900}, 2, 25, 14, 12, 6},
        {{1440, 1200}, 2, 25, 14, 12, 6}, {{1920, 1080}, 3, 33, 16, 16, 6}, {{1680, 1050}, 3, 33, 16, 16, 6},
        {{1920, 1200}, 4, 41, 19, 20, 8}, {{2560, 1440}, 4, 41, 19, 20, 8},
        // Screens matching no preset take the nearest smaller one.
        {{1680, 1200}, 3, 33, 16, 16, 6}, {{1280, 1100}, 1, 19, 10, 8, 4}, {{1440, 800}, 1, 19, 10, 8, 4},
        {{2000, 1100}, 3, 33, 16, 16, 6}, {{800, 600}, 1, 19, 10, 8, 4},
    };
    for (const Case& c : cases) {
        const WorldMapPreset p = worldMapPreset(c.screen);
        EXPECT_EQ(p.number, c.preset) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(p.visibleColumns, c.columns);
        EXPECT_EQ(p.visibleRows, c.rows);
        EXPECT_EQ(p.centreOffsetX, c.cx);
        EXPECT_EQ(p.centreOffsetY, c.cy);
    }
}

TEST_F(WorldMapTest, OpeningDrawsTheTilesOfTheViewFromTheirFiles)
{
    writeWorld(pf, "Erdan", 40, 30, [](int c, int r, Hexagon& h) {
        if (c == 1 && r == 0) {
            h.Tile1 = "Tavorin 2.x\\Tiles\\Forest_3.bmp";  // a variant without its own file: placeholder
            h.TerrainName = "Forest";
        }
        if (c == 2 && r == 1) {
            h.Tile2 = "Tavorin 2.x\\Tiles\\River.bmp";
            h.Orientation1 = 2;  // flipped: the mark moves from (20, 5) to (20, 34)
        }
        if (c == 0 && r == 1) h.Tile3 = "Tavorin 2.x\\Tiles\\Gone.bmp";  // missing on layer 3
    });
    // While the map is open the Load world command is disabled, so no second world map can be
    // opened from the menu.
    TfrmWorldMap* map = open("Erdan");
    ASSERT_TRUE(opened) << prompts.last().toStdString();
    EXPECT_EQ(map->windowTitle(), "WORLD MAP - Erdan (40h x 30v)");
    EXPECT_EQ(map->property("WorldName").toString(), "Erdan");
    EXPECT_FALSE(frm->cmdLoadWorld->isEnabled());
    // With the 25 by 14 preset the bars stop where the last column and row come into view: 40 - 25
    // = 15 and 30 - 14 = 16.
    EXPECT_EQ(map->scrHorizontal->maximum(), 40 - 25);
    EXPECT_EQ(map->scrVertical->maximum(), 30 - 14);
    EXPECT_EQ(map->WorldMapBuffer.size(), QSize(830, 640));
    EXPECT_EQ(map->imgWorld->size(), QSize(790, 620));
    // Minutes per hour are read from the world's calendar as it opens; the missing-calendar test
    // gets 90 the same way.
    EXPECT_EQ(map->WorldMinutesPerHour, 60);
    // No prompt at all: a missing tile is drawn as a placeholder, not reported.
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.last().toStdString();

    // Column 1, row 1 (lowered) at (0, 20); column 2 at (30, 0); column 3, row 2 at (60, 60).
    EXPECT_EQ(pixel(map, 20, 40), rgb(0, 200, 0));
    EXPECT_EQ(pixel(map, 20, 25), rgb(1, 2, 3));           // the mark of Grass_1 at (20, 5)
    EXPECT_EQ(pixel(map, 0, 0), rgb(0, 0, 0));             // outside every hexagon: black
    EXPECT_EQ(pixel(map, 50, 20), rgb(255, 255, 255));     // Forest_3.bmp is missing: layer 1 placeholder
    EXPECT_EQ(pixel(map, 80, 80), rgb(0, 0, 220));         // the river over the flipped grass
    EXPECT_EQ(pixel(map, 20, 60 + 20), rgb(250, 250, 0)); // missing layer 3 tile: the other placeholder

    // Each picture file is read once; later drawings take them from memory.
    const int reads = map->tileCache().filesRead();
    map->Draw(5, 5);
    map->Draw(1, 1);
    const int missingAgain = map->tileCache().filesRead() - reads;
    EXPECT_EQ(missingAgain, 2);  // only the two missing files, looked for again when drawn
    // A tile added while the map is open shows at the next drawing.
    pf.writeBytes("Tilesets - Worlds/Tavorin 2.x/Tiles/Forest_3.bmp", hexBitmap(QColor(10, 20, 30)));
    map->Draw(1, 1);
    EXPECT_EQ(pixel(map, 50, 20), rgb(10, 20, 30));
}

// The preview gives each hexagon 2 by 2 pixels, 60 by 40 for a 30 by 20 world. Pixel (7, 5) halves
// to hexagon (3, 2) with the road, and (8, 4) to hexagon (4, 2), whose tile matches no entry.
TEST_F(WorldMapTest, ThePreviewIsPaintedFromTheTopmostMatchingEntry)
{
    writeWorld(pf, "Erdan", 30, 20, [](int c, int r, Hexagon& h) {
        if (c == 3 && r == 2) h.Tile2 = "Tavorin 2.x\\Tiles\\Road.bmp";
        if (c == 4 && r == 2) h.Tile1 = "Tavorin 2.x\\Tiles\\Nothing_2.bmp";
    });
    TfrmWorldMap* map = open("Erdan");
    ASSERT_TRUE(opened);
    const QImage& preview = map->imgMapPreview->picture();
    EXPECT_EQ(preview.size(), QSize(60, 40));
    EXPECT_EQ(preview.pixel(0, 0) & 0xFFFFFF, rgb(0, 255, 0));     // clLime
    EXPECT_EQ(preview.pixel(7, 5) & 0xFFFFFF, rgb(0x99, 0x66, 0x33));  // $00336699 on layer 2
    EXPECT_EQ(preview.pixel(8, 4) & 0xFFFFFF, rgb(0, 0, 0));       // nothing matches: black

    // The box shows and hides the preview; a click on it centres the view.
    EXPECT_FALSE(map->scrMapPreview->isVisible());
    QTest::mouseClick(map->chkShowMapPreview, Qt::LeftButton);
    EXPECT_TRUE(map->scrMapPreview->isVisible());
    QTest::mouseClick(map->imgMapPreview, Qt::LeftButton, {}, QPoint(61, 35));
    EXPECT_EQ(map->scrHorizontal->value(), 5);  // 30 - 12 = 18 lies past the range: the last column
    EXPECT_EQ(map->scrVertical->value(), 6);    // 17 - 6 = 11 past the range 1 to 6
    // (3, 3) halves to hexagon (1, 1). 1 - 12 and 1 - 6 lie below both ranges, so both bars go to
    // their first value, 1.
    QTest::mouseClick(map->imgMapPreview, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(map->scrHorizontal->value(), 1);
    EXPECT_EQ(map->scrVertical->value(), 1);
    // Only the left button centres: a right click at the far corner leaves the bars at 1.
    QTest::mouseClick(map->imgMapPreview, Qt::RightButton, {}, QPoint(61, 35));
    EXPECT_EQ(map->scrHorizontal->value(), 1);
    QTest::mouseClick(map->chkShowMapPreview, Qt::LeftButton);
    EXPECT_FALSE(map->scrMapPreview->isVisible());
}

// The world names a calendar with no file, so after the warning the map takes Default Modern and
// reads it. The 90 minutes per hour written here show the value comes from that file.
TEST_F(WorldMapTest, AMissingCalendarBecomesDefaultModernAfterAWarning)
{
    writeWorld(pf, "Erdan", 30, 20, {}, "Elven");
    writeCalendar(pf, "Default Modern", 90);
    TfrmWorldMap* map = open("Erdan");
    ASSERT_TRUE(opened);
    EXPECT_EQ(prompts.titles(), QStringList({"WARING"}));
    EXPECT_EQ(prompts.last(),
              "World uses calendar \"Elven\" which does not exist. Calendar has been set to \"Default Modern\".");
    EXPECT_EQ(map->WorldCalendarName, "Default Modern");
    EXPECT_EQ(map->WorldMinutesPerHour, 90);
}

// Each case rewrites a sound world and calendar and removes the moons file, so only the moons case
// has one. It then spoils one thing. Every failure must show one ERROR prompt naming the file and
// line, and must leave no child window, Load world enabled again and the progress bar hidden.
TEST_F(WorldMapTest, AFailedOpenNamesFileAndLineAndClosesTheWindow)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* message;
    };
    const QList<Case> cases = {
        {"orientation", [&] {
             QStringList lines = pf.read("Worlds/Erdan/Erdan.001");
             // Spoils one cell's orientation in the map file, at the line cellLine works out from
             // the world's width. The reader therefore fails with that file and line.
             lines[worldmapfile::cellLine(30, 2, 1) - 1 + 6] = "up";
             pf.write("Worlds/Erdan/Erdan.001", lines);
         },
         "The world \"Erdan\" could not be opened: 'up' is not a valid integer value (Worlds\\Erdan\\Erdan.001, "
         "line 363)."},
        {"calendar", [&] { writeCalendar(pf, "Default Modern", 0); },
         "The world \"Erdan\" could not be opened: Default Modern.cal, line 17: the number of minutes per hour must "
         "be at least 1"},
        {"moons", [&] { pf.write("Worlds/Erdan/Erdan.003", {"1", "Selva", "0", "x"}); },
         "The world \"Erdan\" could not be opened: Erdan.003, line 4: 'x' is not a valid integer value"},
        {"map file", [&] { QFile::remove(pf.file("Worlds/Erdan/Erdan.001")); },
         "The world map file Worlds\\Erdan\\Erdan.001 was not found."},
        // Last: the tileset stays spoiled. Its value would fail every
        // pointer move over a road.
        {"tileset", [&] {
             QStringList lines = pf.read("Tilesets - Worlds/Tavorin 2.x/Layer2.cfg");
             lines[10] = "fast";
             pf.write("Tilesets - Worlds/Tavorin 2.x/Layer2.cfg", lines);
         },
         "The world \"Erdan\" could not be opened: 'fast' is not a valid integer value (Tilesets - Worlds\\Tavorin "
         "2.x\\Layer2.cfg, line 11)."},
    };
    start();
    for (const Case& c : cases) {
        writeWorld(pf, "Erdan", 30, 20);
        writeCalendar(pf);
        QFile::remove(pf.file("Worlds/Erdan/Erdan.003"));
        c.spoil();
        prompts.clear();
        open("Erdan");
        // The failed window closes itself and is gone only once deferred deletes are delivered, so
        // the checks below need this first.
        settle();
        EXPECT_FALSE(opened) << c.what;
        EXPECT_EQ(prompts.titles(), QStringList({"ERROR"})) << c.what;
        EXPECT_EQ(prompts.last().toStdString(), c.message) << c.what;
        EXPECT_TRUE(frm->childForms().isEmpty()) << c.what;
        EXPECT_TRUE(frm->cmdLoadWorld->isEnabled()) << c.what;
        EXPECT_FALSE(frm->frmProgressBar->isVisible()) << c.what;
    }
}

TEST_F(WorldMapTest, ATilesetFaultNamesTheFileWhoseMendingLasts)
{
    // Every start writes the older set's layer files as copies of the
    // current set's. A fault is mended where the refusal says, and the
    // program started again: the world opens from then on.
    const QString current = "Tilesets - Worlds/Tavorin 2.x/";
    const QString older = "Tilesets - Worlds/Tavorin 1.x - Vessick/";
    const QString coastal = "Tilesets - Worlds/Coastal/";
    // Puts "fast" on a line counted from 1, as the messages count lines.
    const auto spoil = [&](const QString& file, int line) {
        QStringList lines = pf.read(file);
        lines[line - 1] = "fast";
        pf.write(file, lines);
    };
    // WORLDS > Load..., Erdan chosen with the mouse, OK.
    const auto loadErdan = [&] {
        prompts.clear();
        prompts.onModal<TfrmLoadWorld>([](TfrmLoadWorld* d) {
            const QRect r = d->lstLoadWorld->visualItemRect(d->lstLoadWorld->item(d->lstLoadWorld->indexOf("Erdan")));
            QTest::mouseClick(d->lstLoadWorld->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseClick(d->btnLoadWorldOK, Qt::LeftButton);
        });
        frm->cmdLoadWorld->trigger();
        return frm->childForms().size() == 1;
    };
    // Destroys the main form before making a new one, so the start that writes the older set's
    // copies runs again.
    const auto restart = [&] {
        frm.reset();
        start();
    };
    // Mends the file and line the refusal names.
    const auto mendNamed = [&](const QString& message) {
        // Takes the backslash path inside the final parentheses and the line number after it,
        // turns the path into slashes, and writes 5 on that line. A message without such a part
        // returns an empty name, which then fails the comparison with the expected file.
        const QRegularExpression named(R"(\((Tilesets - Worlds\\[^,]+), line (\d+)\)\.$)");
        const QRegularExpressionMatch m = named.match(message);
        if (!m.hasMatch()) return QString();
        const QString file = m.captured(1).replace('\\', '/');
        QStringList lines = pf.read(file);
        lines[m.captured(2).toInt() - 1] = "5";
        pf.write(file, lines);
        return file;
    };

    struct Case {
        const char* what;
        std::function<void()> spoilBeforeStart, spoilAfterStart;
        QString named;
    };
    const QList<Case> cases = {
        // A fault of the current set reaches its copy at start: the
        // current set's file is named, not the copy read first.
        {"copied fault", [&] { spoil(current + "Layer2.cfg", 11); }, {}, current + "Layer2.cfg"},
        {"copied fault of layer 4", [&] { spoil(current + "Layer4.cfg", 7); }, {}, current + "Layer4.cfg"},
        // A set that no start writes is named itself.
        {"own set",
         [&] { pf.write(coastal + "Layer3.cfg", {"Coastal\\Well.bmp", "Well", "clNavy", "0", "0", "fast", "0"}); },
         {}, coastal + "Layer3.cfg"},
        // The copy spoiled after the start, its source sound: the copy is at
        // fault until the next start replaces it.
        {"copy spoiled since the start", {}, [&] { spoil(older + "Layer1.cfg", 12); }, older + "Layer1.cfg"},
    };
    writeWorld(pf, "Erdan", 30, 20);
    for (const Case& c : cases) {
        // Each case starts from a sound current set, no Coastal set and an empty older folder, so
        // the copies the start writes are the only files there.
        writeTileset(pf);
        QDir(pf.file(older)).removeRecursively();
        QDir(pf.file(coastal)).removeRecursively();
        pf.mkdir(older);
        if (c.spoilBeforeStart) c.spoilBeforeStart();
        restart();
        ASSERT_TRUE(pf.exists(older + "Layer1.cfg")) << c.what;  // the start wrote the copies
        if (c.spoilAfterStart) c.spoilAfterStart();
        EXPECT_FALSE(loadErdan()) << c.what;
        ASSERT_EQ(prompts.texts("message").size(), 1) << c.what;
        const QString message = prompts.texts("message").first();
        EXPECT_TRUE(message.startsWith("The world \"Erdan\" could not be opened: 'fast' is not a valid integer value"))
            << c.what << ": " << message.toStdString();
        EXPECT_EQ(mendNamed(message).toStdString(), c.named.toStdString()) << c.what << ": " << message.toStdString();
        // The second start has to keep the mend made in the named file, so this time the load
        // opens the map; a mend made in a copy would be overwritten.
        restart();
        EXPECT_TRUE(loadErdan()) << c.what << ": " << prompts.last().toStdString();
    }
}

TEST_F(WorldMapTest, ArrowKeysScrollByEightExceptInTheSearchBox)
{
    writeWorld(pf, "Erdan", 100, 60);
    TfrmWorldMap* map = open("Erdan");
    ASSERT_TRUE(opened);
    // Entering the picture gives the keys to the map. Each arrow moves its bar by 8 from 1: three
    // Right presses give 25 and one Down gives 9. The first Up brings 9 back to 1, and the second,
    // pressed on the box, has nothing left to move.
    map->imgWorldMouseEnter();
    for (int i = 0; i < 3; ++i) QTest::keyClick(map, Qt::Key_Right);
    EXPECT_EQ(map->scrHorizontal->value(), 25);
    QTest::keyClick(map, Qt::Key_Down);
    EXPECT_EQ(map->scrVertical->value(), 9);
    QTest::keyClick(map->imgWorld, Qt::Key_Up);
    QTest::keyClick(map->chkShowMapPreview, Qt::Key_Up);  // the form sees every key first
    EXPECT_EQ(map->scrVertical->value(), 1);

    // In the search box the keys move the text cursor.
    QTest::mouseClick(map->edtFindTerrain, Qt::LeftButton);
    QTest::keyClicks(map->edtFindTerrain, "ore");
    QTest::keyClick(map->edtFindTerrain, Qt::Key_Left);
    EXPECT_EQ(map->edtFindTerrain->cursorPosition(), 2);
    EXPECT_EQ(map->scrHorizontal->value(), 25);
    // Back over the map the same key scrolls again.
    map->imgWorldMouseEnter();
    QTest::keyClick(map, Qt::Key_Left);
    EXPECT_EQ(map->scrHorizontal->value(), 17);
}

TEST_F(WorldMapTest, ScrollingStopsAtTheLastColumnAndSmallMapsDrawFromTheCorner)
{
    writeWorld(pf, "Narrow", 40, 20);
    TfrmWorldMap* map = open("Narrow");
    ASSERT_TRUE(opened);
    // Steps of 8 stop at the last column: 1 + 8 = 9, then 17 would pass 40 - 25 = 15, so the bar
    // stops at 15.
    QTest::keyClick(map, Qt::Key_Right);
    EXPECT_EQ(map->scrHorizontal->value(), 9);
    QTest::keyClick(map, Qt::Key_Right);
    EXPECT_EQ(map->scrHorizontal->value(), 15);
    map->Close();
    settle();

    // A map smaller than the view: drawn from its top left corner.
    writeWorld(pf, "Isle", 5, 4);
    map = open("Isle");
    ASSERT_TRUE(opened);
    EXPECT_EQ(map->scrHorizontal->maximum(), 1);
    EXPECT_EQ(pixel(map, 20, 40), rgb(0, 200, 0));  // column 1, row 1 in its place
    EXPECT_EQ(pixel(map, 200, 40), rgb(0, 0, 0));   // past the last column
    map->Draw(50, 50);
    EXPECT_EQ(pixel(map, 20, 40), rgb(0, 200, 0));
}

TEST_F(WorldMapTest, ThePointerShowsTheHexagonsValuesAndHint)
{
    writeWorld(pf, "Erdan", 30, 20, [](int c, int r, Hexagon& h) {
        if (c == 1 && r == 1) {
            h.Tile1 = "Tavorin 2.x\\Tiles\\Grass_2.bmp";
            h.Tile2 = "Tavorin 2.x\\Tiles\\Road.bmp";
            h.Tile4 = "Tavorin 2.x\\Tiles\\Mist.bmp";
            h.TerrainName = "Harbour";
            h.MapLink = "0Northlands";
            h.LinkTarget = "Gate";
        }
    });
    pf.writeBytes("Worlds/Erdan/Locations/Harbour_01.jpg", "x");
    pf.writeBytes("Worlds/Erdan/Locations/Harbour_02.jpg", "x");
    start();
    // Added after start() and before open(), so the map places both groups on (1, 1), shown as
    // column 2, row 2.
    frm->Game.LoadedGroups << newGroup("Wolves") << newGroup("Scouts");
    for (Group& g : frm->Game.LoadedGroups) {
        g.WorldName = "Erdan";
        g.X = 1;
        g.Y = 1;
        g.TokenSet = "Tavorin - Red";
    }
    TfrmWorldMap* map = open("Erdan");
    ASSERT_TRUE(opened);
    // Column 2 (not lowered), row 2: its square at (30, 40).
    QTest::mouseMove(map->imgWorld, QPoint(50, 60));
    map->imgWorldMouseMove(50, 60, false);
    EXPECT_EQ(map->CurrentHexagonColumn, 2);
    EXPECT_EQ(map->CurrentHexagonRow, 2);
    EXPECT_EQ(map->barStatus01->text(0), "X:2 Y:2");
    // The totals add the layers listed. Terrain is 0 + 25 + 0 = 25%, visibility 0 + 0 - 2 = -2,
    // encounters by day 10 + 0 + 5 = 15% and by night 15 + 5 + 10 = 30%.
    EXPECT_EQ(map->barStatus02->text(0), "Terr. mod.: L1:0% L2:25% L4:0% / Vis. mod.: L1:0 L2:0 L4:-2 / Enc.: L1: day "
                                         "10% - night 15% L2: day 0% - night 5% L4: day 5% - night 10%");
    EXPECT_EQ(map->barStatus01->text(1), QString("Tot. terr. mod.: 25% \u00B1 weather."));
    EXPECT_EQ(map->barStatus01->text(2), QString("Tot. vis. mod.: -2 \u00B1 weather."));
    EXPECT_EQ(map->barStatus01->text(3), "Tot. random enc.: day 15% - night 30%");
    // The hint lists the terrain, the link without its leading digit, the picture file names and
    // the groups in loading order. The pictures hold only "x" yet are listed, so the hint goes by
    // file name.
    EXPECT_EQ(map->imgWorld->toolTip(), "Harbour\nLinked to: Northlands - Gate\nLinked to: Harbour_01.jpg, "
                                        "Harbour_02.jpg\n\nGROUPS:\nWolves\nScouts");

    // Off the view: the texts are cleared.
    map->imgWorldMouseMove(20, 5, false);  // above the first hexagon
    EXPECT_EQ(map->barStatus01->text(0), "");
    EXPECT_EQ(map->barStatus02->text(0), "");
    EXPECT_EQ(map->imgWorld->toolTip(), "");
    // Over a plain hexagon the texts follow it.
    map->imgWorldMouseMove(20, 40, true);
    EXPECT_EQ(map->barStatus01->text(0), "X:1 Y:1");
}

TEST_F(WorldMapTest, ThePopupOffersWhatTheHexagonAllows)
{
    writeWorld(pf, "Erdan", 30, 20, [](int c, int r, Hexagon& h) {
        if (c == 1 && r == 1) {
            h.MapLink = "1Harbour Town";
            h.LinkTarget = "Gate";
            h.TerrainName = "Harbour";
        }
    });
    pf.writeBytes("Worlds/Erdan/Locations/Harbour_01.jpg", "x");
    start();
    frm->Game.LoadedGroups << newGroup("A") << newGroup("B") << newGroup("C") << newGroup("D");
    for (int i = 0; i < 3; ++i) {
        frm->Game.LoadedGroups[i].WorldName = "Erdan";
        frm->Game.LoadedGroups[i].X = 1;
        frm->Game.LoadedGroups[i].Y = 1;
    }
    TfrmWorldMap* map = open("Erdan");
    ASSERT_TRUE(opened);
    auto visible = [&] {
        QStringList out;
        for (QAction* a : map->popMapMenu->actions())
            if (a->isVisible()) out << a->objectName();
        return out;
    };
    map->popMapMenuPopup(QPoint(50, 60));  // the hexagon of three groups
    EXPECT_EQ(visible(), QStringList({"cmdRemoveGroup", "cmdEnterMapLink", "cmdEnterLocationImage"}));
    map->popMapMenuPopup(QPoint(20, 40));  // an empty hexagon
    EXPECT_EQ(visible(), QStringList({"cmdPlaceGroup"}));
    map->popMapMenuPopup(QPoint(20, 5));   // no hexagon
    EXPECT_EQ(visible(), QStringList());
    frm->Game.LoadedGroups.clear();
    map->popMapMenuPopup(QPoint(20, 40));
    EXPECT_EQ(visible(), QStringList());
    // A right click opens the menu at the pointer.
    frm->Game.LoadedGroups << newGroup("A");
    // A context menu event on the picture opens the menu itself, as a right click would.
    QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(20, 40), map->imgWorld->mapToGlobal(QPoint(20, 40)));
    QApplication::sendEvent(map->imgWorld, &right);
    EXPECT_TRUE(map->popMapMenu->isVisible());
    map->popMapMenu->hide();
}

TEST_F(WorldMapTest, TerrainSearchCentresTheFirstCellOfTheChosenName)
{
    // "ore" is matched inside names regardless of case, and each name is listed once. The list is
    // alphabetical here, not in map order, where Moreland on row 5 comes first. Choosing Forest
    // Core centres the first of its five cells, column 40 on row 30, by the offsets 12 and 6. Find
    // stays off until a name is chosen.
    writeWorld(pf, "Erdan", 60, 40, [](int c, int r, Hexagon& h) {
        if (r == 30 && c >= 40 && c < 45) h.TerrainName = "Forest Core";
        if (r == 5 && c == 3) h.TerrainName = "Moreland";
        if (r == 20 && c == 50) h.TerrainName = "ORE PITS";
    });
    TfrmWorldMap* map = open("Erdan");
    ASSERT_TRUE(opened);
    QStringList listed;
    prompts.onModal<TfrmFindTerrain>([&](TfrmFindTerrain* d) {
        listed = d->lstFindTerrain->Items();
        EXPECT_FALSE(d->btnFindTerrainFind->isEnabled());
        const QRect r = d->lstFindTerrain->visualItemRect(d->lstFindTerrain->item(0));
        QTest::mouseClick(d->lstFindTerrain->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(d->SelectedName, "Forest Core");
        d->btnFindTerrainFind->click();
    });
    QTest::mouseClick(map->edtFindTerrain, Qt::LeftButton);
    QTest::keyClicks(map->edtFindTerrain, "ore");
    QTest::mouseClick(map->btnFindTerrain, Qt::LeftButton);
    EXPECT_EQ(listed, QStringList({"Forest Core", "Moreland", "ORE PITS"}));
    EXPECT_EQ(map->scrHorizontal->value(), 40 - 12);
    EXPECT_EQ(map->scrVertical->value(), 30 - 6);

    // Cancel leaves the view; a text found nowhere says so.
    prompts.onModal<TfrmFindTerrain>([](TfrmFindTerrain* d) { d->btnFindTerrainCancel->click(); });
    QTest::mouseClick(map->btnFindTerrain, Qt::LeftButton);
    EXPECT_EQ(map->scrHorizontal->value(), 28);
    map->edtFindTerrain->clear();
    QTest::keyClicks(map->edtFindTerrain, "swamp");
    prompts.clear();
    QTest::mouseClick(map->btnFindTerrain, Qt::LeftButton);
    EXPECT_EQ(prompts.titles(), QStringList({"NOT FOUND"}));
    EXPECT_EQ(prompts.last(), "No terrain has been found with the name provided.");
}

TEST_F(WorldMapTest, TerrainDescriptionsFirstOrDrawnAtRandom)
{
    writeWorld(pf, "Erdan", 30, 20, [](int c, int r, Hexagon& h) {
        if (c == 2 && r == 2) h.TerrainName = "Forest";
    });
    pf.write("Worlds/Erdan/Terrain Descriptions/Forest_01.des", {"Tall pines.", "Moss."});
    pf.write("Worlds/Erdan/Terrain Descriptions/Forest_02.des", {"Birches."});
    pf.write("Worlds/Erdan/Terrain Descriptions/Dark Forest_01.des", {"Gloom."});
    start();
    Group g = newGroup("Wolves");
    g.WorldName = "Erdan";
    g.X = 2;
    g.Y = 2;
    g.TerrainName = "Forest";
    frm->Game.LoadedGroups << g;
    TfrmWorldMap* map = open("Erdan");
    ASSERT_TRUE(opened);

    QStringList shown;
    auto record = [&](TfrmTerrainDescription* d) {
        shown << d->DescriptionName + ": " + d->memTerrainDescription->Lines().join("|");
        d->btnTerrainDEscriptionOK->click();
    };
    // With descriptions off, the randomize box is disabled and cleared, and every showing gives
    // Forest_01 with its lines joined by "|". Turning descriptions on checks randomize as well.
    QTest::mouseClick(map->chkShowTerrainDescription, Qt::LeftButton);  // off
    EXPECT_FALSE(map->chkRandomizeTerrainDescription->isEnabled());
    EXPECT_FALSE(map->chkRandomizeTerrainDescription->isChecked());
    for (int i = 0; i < 3; ++i) {
        prompts.onModal<TfrmTerrainDescription>(record);
        map->ShowTerrainDescription(0);
    }
    EXPECT_EQ(shown, QStringList(3, "Forest_01: Tall pines.|Moss."));

    // Randomized: drawn from 1 to 3 (Dark Forest_01 counts too); 3 names no file.
    QTest::mouseClick(map->chkShowTerrainDescription, Qt::LeftButton);  // on
    EXPECT_TRUE(map->chkRandomizeTerrainDescription->isChecked());
    shown.clear();
    // Seed 7 fixes the draws. When a draw names a number with no file, no dialog opens and the
    // handler registered for it stays unused. It is cleared and counted so the next round starts
    // without it, and each of the 30 rounds is either a shown description or such a miss.
    plat::SeedRandom(7);
    int nothing = 0;
    for (int i = 0; i < 30; ++i) {
        prompts.onModal<TfrmTerrainDescription>(record);
        map->ShowTerrainDescription(0);
        if (!prompts.modal.isEmpty()) {
            prompts.modal.clear();
            ++nothing;
        }
    }
    EXPECT_GT(nothing, 0);
    EXPECT_TRUE(shown.contains("Forest_01: Tall pines.|Moss."));
    EXPECT_TRUE(shown.contains("Forest_02: Birches."));
    EXPECT_EQ(shown.size() + nothing, 30);
}

TEST_F(WorldMapTest, WorldsMenuTestsTheTilesetThenOpensTheChosenWorld)
{
    writeWorld(pf, "Erdan", 30, 20);
    writeWorld(pf, "Bare", 30, 20);
    QFile::remove(pf.file("Worlds/Bare/Bare.002"));
    start();
    // Before the chooser opens, Load world checks the current tileset's layer files. Each missing
    // one gets its own ERROR prompt, and no window opens. The files are moved aside and back so
    // later steps find the tileset whole.
    QFile::rename(pf.file("Tilesets - Worlds/Tavorin 2.x/Layer2.cfg"), pf.file("Layer2.cfg"));
    QFile::rename(pf.file("Tilesets - Worlds/Tavorin 2.x/Layer4.cfg"), pf.file("Layer4.cfg"));
    frm->cmdLoadWorld->trigger();
    EXPECT_EQ(prompts.texts(), QStringList({"ERROR: A needed file (Tilesets - Worlds\\Tavorin 2.x\\Layer2.cfg) was not found.",
                                            "ERROR: A needed file (Tilesets - Worlds\\Tavorin 2.x\\Layer4.cfg) was not found."}));
    EXPECT_EQ(prompts.titles(), QStringList({"ERROR", "ERROR"}));
    EXPECT_TRUE(frm->childForms().isEmpty());
    QFile::rename(pf.file("Layer2.cfg"), pf.file("Tilesets - Worlds/Tavorin 2.x/Layer2.cfg"));
    QFile::rename(pf.file("Layer4.cfg"), pf.file("Tilesets - Worlds/Tavorin 2.x/Layer4.cfg"));

    prompts.clear();
    // Bare, lacking its description file Bare.002, shows the message and keeps OK off. Erdan shows
    // its description and enables OK, though it has no Erdan.jpg.
    prompts.onModal<TfrmLoadWorld>([&](TfrmLoadWorld* d) {
        EXPECT_EQ(d->lstLoadWorld->Items(), QStringList({"Bare", "Erdan"}));
        EXPECT_FALSE(d->btnLoadWorldOK->isEnabled());
        auto click = [&](int row) {
            const QRect r = d->lstLoadWorld->visualItemRect(d->lstLoadWorld->item(row));
            QTest::mouseClick(d->lstLoadWorld->viewport(), Qt::LeftButton, {}, r.center());
        };
        click(0);
        EXPECT_EQ(prompts.last(), "World description file is missing. Cannot load world.");
        EXPECT_FALSE(d->btnLoadWorldOK->isEnabled());
        click(1);
        EXPECT_EQ(d->memLoadWorldDescription->Lines(), QStringList({"The world of Erdan."}));
        EXPECT_TRUE(d->btnLoadWorldOK->isEnabled());  // no preview picture: still a choice
        d->btnLoadWorldOK->click();
    });
    frm->cmdLoadWorld->trigger();
    ASSERT_EQ(frm->childForms().size(), 1);
    auto* map = dynamic_cast<TfrmWorldMap*>(frm->childForms().first());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->objectName(), "frmWorldMap");
    EXPECT_EQ(map->windowTitle(), "WORLD MAP - Erdan (30h x 20v)");
    EXPECT_FALSE(frm->cmdLoadWorld->isEnabled());
    // Once the closed map is deleted, Load world is enabled again.
    map->Close();
    settle();
    EXPECT_TRUE(frm->cmdLoadWorld->isEnabled());

    // Choosing a world without its description after one with a preview
    // turns OK off and empties the preview: OK cannot open it.
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    pf.writeBytes("Worlds/Erdan/Erdan.jpg", plat::encodeJpeg(picture));
    prompts.clear();
    prompts.onModal<TfrmLoadWorld>([&](TfrmLoadWorld* d) {
        auto choose = [&](int row, bool keyboard) {
            if (keyboard) {
                d->lstLoadWorld->setFocus();
                QTest::keyClick(d->lstLoadWorld, row == 0 ? Qt::Key_Up : Qt::Key_Down);
            } else {
                const QRect r = d->lstLoadWorld->visualItemRect(d->lstLoadWorld->item(row));
                QTest::mouseClick(d->lstLoadWorld->viewport(), Qt::LeftButton, {}, r.center());
            }
        };
        for (bool keyboard : {false, true}) {
            choose(1, keyboard);
            ASSERT_TRUE(d->btnLoadWorldOK->isEnabled());
            ASSERT_EQ(d->imgMapPreview->pixmap().size(), QSize(30, 20));
            EXPECT_TRUE(d->imgMapPreview->isVisible());
            choose(0, keyboard);
            EXPECT_EQ(d->SelectedName, "Bare");
            EXPECT_FALSE(d->btnLoadWorldOK->isEnabled()) << keyboard;
            EXPECT_TRUE(d->imgMapPreview->pixmap().isNull()) << keyboard;
            EXPECT_TRUE(d->memLoadWorldDescription->Lines().join("").isEmpty());
        }
        QTest::mouseClick(d->btnLoadWorldOK, Qt::LeftButton);  // off: nothing happens
        EXPECT_TRUE(d->isVisible());
        d->btnLoadWorldCancel->click();
    });
    frm->cmdLoadWorld->trigger();
    EXPECT_TRUE(frm->childForms().isEmpty());
    EXPECT_EQ(prompts.texts("message"), QStringList(2, "World description file is missing. Cannot load world."));

    // Cancel opens nothing.
    prompts.onModal<TfrmLoadWorld>([](TfrmLoadWorld* d) { d->btnLoadWorldCancel->click(); });
    frm->cmdLoadWorld->trigger();
    EXPECT_TRUE(frm->childForms().isEmpty());
}

TEST_F(WorldMapTest, ADoubleClickChoosesOnlyWhatOKChooses)
{
    // Worlds and locations alike: Bare lacks its description file.
    writeWorld(pf, "Erdan", 30, 20);
    writeWorld(pf, "Bare", 30, 20);
    QFile::remove(pf.file("Worlds/Bare/Bare.002"));
    loctest::writeTileset(pf);
    loctest::writeMap(pf, "Road", loctest::makeMap(30, 20));
    loctest::writeMap(pf, "Bare", loctest::makeMap(30, 20));
    QFile::remove(pf.file("Locations/Bare/Bare.002"));
    start();

    struct Case {
        const char* what;
        // A pointer to the command member, so one loop triggers either menu.
        QAction* TfrmOrvane::*menu;
        QString good, missing, opened;
    };
    const Case cases[] = {
        {"world", &TfrmOrvane::cmdLoadWorld, "Erdan", "World description file is missing. Cannot load world.",
         "WORLD MAP - Erdan (30h x 20v)"},
        {"location", &TfrmOrvane::cmdLoadLocation, "Road",
         "Location description file is missing. Cannot load Location.", "LOCATION MAP - Road (30h x 20v)"},
    };
    for (const Case& c : cases) {
        prompts.clear();
        bool stayedOpen = false;
        // A user's double-click: a click, then the second press and its release.
        const auto doubleClick = [](QListWidget* list, const QString& entry) {
            const QPoint at = list->visualItemRect(list->findItems(entry, Qt::MatchExactly).first()).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        };
        // The list is found by object name, lstLoadWorld or lstLoadLocation, to match the chooser
        // the command opens. Double-clicking Bare shows one message and leaves the chooser open.
        // Double-clicking the good entry closes it with that entry chosen.
        const auto drive = [&](maps::TMapChooser* d) {
            auto* list = d->findChild<QListWidget*>(QString("lst") + (c.menu == &TfrmOrvane::cmdLoadWorld
                                                                          ? "LoadWorld"
                                                                          : "LoadLocation"));
            ASSERT_NE(list, nullptr);
            doubleClick(list, "Bare");
            stayedOpen = d->isVisible();
            EXPECT_EQ(prompts.texts("message"), QStringList({c.missing})) << c.what;
            doubleClick(list, c.good);
            EXPECT_FALSE(d->isVisible()) << c.what;
            EXPECT_EQ(d->SelectedName, c.good);
        };
        if (c.menu == &TfrmOrvane::cmdLoadWorld) prompts.onModal<TfrmLoadWorld>(drive);
        else prompts.onModal<TfrmLoadLocation>(drive);
        (frm.get()->*c.menu)->trigger();
        EXPECT_TRUE(stayedOpen) << c.what;
        ASSERT_EQ(frm->childForms().size(), 1) << c.what;
        EXPECT_EQ(frm->childForms().first()->windowTitle(), c.opened) << c.what;
        // Closing every child and delivering the deletes leaves the next case with no window open.
        frm->closeAllChildren();
        settle();
    }
}

TEST_F(WorldMapTest, SwitchMapIsOnWhileBothMapsAreOpen)
{
    writeWorld(pf, "Erdan", 30, 20);
    start();
    // A plain child named frmLocationMap stands for an open location map. The switch button is
    // enabled only while it and a world map are both open. Each click activates the other window,
    // and the button is disabled again once the world map is closed and deleted.
    auto* location = new plat::TMdiChild("frmLocationMap");
    frm->addChild(location);
    EXPECT_FALSE(frm->spdSwitchMap->isEnabled());
    TfrmWorldMap* map = open("Erdan");
    ASSERT_TRUE(opened);
    EXPECT_TRUE(frm->spdSwitchMap->isEnabled());
    QTest::mouseClick(frm->spdSwitchMap, Qt::LeftButton);
    EXPECT_EQ(frm->mdiArea->activeSubWindow(), location->subWindow());
    QTest::mouseClick(frm->spdSwitchMap, Qt::LeftButton);
    EXPECT_EQ(frm->mdiArea->activeSubWindow(), map->subWindow());
    map->Close();
    settle();
    EXPECT_FALSE(frm->spdSwitchMap->isEnabled());
}

TEST_F(WorldMapTest, ALoadedGameReopensItsWorldMap)
{
    writeWorld(pf, "Erdan", 30, 20);
    start();
    Group g = newGroup("Wolves");
    g.WorldName = "Erdan";
    g.X = 3;
    g.Y = 4;
    g.TokenSet = "Tavorin - Red";
    frm->Game.LoadedGroups << g;
    frm->cmbGroupList->addItem("Wolves");
    ASSERT_NE(open("Erdan"), nullptr);
    ASSERT_TRUE(opened);
    // The game is saved as "Evening" with the map open, then loaded again. The load reopens the
    // world map and places the group once more.
    prompts.onModal<TfrmSaveGame>([](TfrmSaveGame* d) {
        QTest::keyClicks(d->edtSaveGame, "Evening");
        d->btnSaveGameOK->click();
    });
    frm->cmdSaveGame->trigger();
    ASSERT_TRUE(prompts.saw("The game has been saved.")) << prompts.last().toStdString();

    prompts.yes();
    prompts.onModal<TfrmLoadGame>([](TfrmLoadGame* d) {
        d->lstLoadGame->setItemIndex(0);
        d->lstLoadGameClick();
        d->btnLoadGameOK->click();
    });
    frm->cmdLoadGame->trigger();
    settle();
    auto* map = dynamic_cast<TfrmWorldMap*>(frm->findChildForm("frmWorldMap"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->WorldName, "Erdan");
    EXPECT_EQ(map->WorldHexagons.at(3, 4).Groups, "Wolves?");
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 1);
    EXPECT_EQ(frm->Game.LoadedGroups[0].TokenSet.toStdString(), "Tavorin - Red");
    // Hexagon (3, 4) is map column 4, row 5, which is not lowered, so its square starts at 3 × 30
    // = 90, 4 × 40 = 160. 20 pixels in from there lands on the red token.
    EXPECT_EQ(pixel(map, 3 * 30 + 20, 4 * 40 + 20), rgb(255, 0, 0));  // the Red token on column 4, row 5
}

TEST_F(WorldMapTest, NamesReadFromFilesStayBelowTheirFolders)
{
    // A calendar, tile paths and a token set that would climb out of their folders.
    pf.write("secret.cal", {"x", "1", "M", "30", "0", "1", "D", "24", "99", "1", "6", "18"});
    pf.writeBytes("secret.bmp", hexBitmap(QColor(1, 1, 1)));
    writeWorld(pf, "Erdan", 30, 20, [](int c, int r, Hexagon& h) {
        if (c == 0 && r == 0) h.Tile1 = "..\\secret.bmp";
        if (c == 1 && r == 0) h.Tile2 = "Tavorin 2.x\\..\\..\\secret.bmp";
    }, "..\\..\\secret");
    start();
    Group g = newGroup("Wolves");
    g.WorldName = "Erdan";
    g.X = 2;
    g.Y = 2;
    g.TokenSet = "../../secret";
    frm->Game.LoadedGroups << g;
    TfrmWorldMap* map = open("Erdan");
    ASSERT_TRUE(opened);
    EXPECT_EQ(prompts.titles(), QStringList({"WARING"}));
    EXPECT_EQ(map->WorldCalendarName, "Default Modern");
    EXPECT_EQ(map->WorldMinutesPerHour, 60);
    EXPECT_EQ(pixel(map, 20, 40), rgb(255, 255, 255));  // the layer 1 placeholder
    EXPECT_EQ(pixel(map, 50, 20), rgb(250, 250, 0));    // the layer 2 placeholder
    EXPECT_EQ(pixel(map, 80, 120), rgb(0, 200, 0));     // no token on column 3, row 3
    map->Close();
    settle();

    // A world name that is no folder name opens nothing.
    prompts.clear();
    // A world name with ".." fails to open, with one ERROR prompt.
    open("../Erdan");
    EXPECT_FALSE(opened);
    EXPECT_EQ(prompts.titles(), QStringList({"ERROR"}));
}
