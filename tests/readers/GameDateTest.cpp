// A group's date is one the clock can show: a game whose date lies outside
// the clock's range, or outside the group's calendar, is refused when it is
// read, naming the file and the line; the group window writes back only a
// date its clock ran.
#include "RunningGame.h"
#include "game/GameFile.h"
#include "game/GameTestData.h"
#include "maps/Form_EnterMapLink.h"
#include "maps/Form_LoadWorld.h"
#include "maps/Form_PlaceGroup.h"
#include "maps/Form_WorldMap.h"
#include "maps/WorldTestData.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <climits>
#include <gtest/gtest.h>

using namespace gametest;

// Texts print as text in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The group's calendar: twelve months, the second of 28 days and the others
// of 30; 24 hours of 60 minutes of 10 rounds.
QStringList orlenReckoning()
{
    QStringList l{"Orlen Reckoning", "12", "Frost", "30", "Thaw", "28"};
    for (int m = 3; m <= 12; ++m) l << QString("Month %1").arg(m) << "30";
    l << "0" << "7" << "Mon" << "Tue" << "Wed" << "Thu" << "Fri" << "Sat" << "Sun";
    l << "24" << "60" << "10" << "6" << "18";
    return l;
}

const QString kCalendar = "Utilities/Calendars/Orlen Reckoning.cal";

// A started main window.
struct App : RunningGame {
    App()
    {
        writeConfig(pf);
        writeTokens(pf);
        start();
    }
    // The group joins the running game (as a world map's placing leaves it)
    // and its window opens from the group list.
    void openGroup(const Group& g)
    {
        frm->Game.LoadedGroups << g;
        frm->cmbGroupList->addItem(g.Name);
        prompts.clear();
        showGroup(g.Name);
    }
    // Games > Save as `name`: the clock lines (13 to 18: day, month, year,
    // hour, minute, round) of the first group in the file written.
    QStringList savedClockLines(const QString& name)
    {
        prompts.clear();
        saveGame(name);
        EXPECT_EQ(prompts.last().toStdString(), "The game has been saved.");
        return pf.read("Data/Tavorin/Games/" + name + ".gam").mid(12, 6);
    }
};

// A game of one group, "Wardens" with one member, whose date is changed.
SavedGame gameWith(const std::function<void(Group&)>& change)
{
    SavedGame game;
    Group g = fullGroup("Wardens", 1);
    change(g);
    game.LoadedGroups << g;
    game.GroupListText = game.ShownGroup = "Wardens";
    return game;
}

} // namespace

TEST(GameDate, ADateTheClockCannotShowIsRefusedWhenTheGameIsLoaded)
{
    App app;
    app.prompts.type("Keep");
    app.frm->cmdNewGroup->trigger();
    const QString path = QDir::toNativeSeparators(app.pf.file("Data/Tavorin/Games/Broken.gam"));
    const QString calendar = ", the %1 of the calendar \"Orlen Reckoning\"";
    // The first group's clock fields are lines 13 to 18: day, month, year,
    // hour, minute, round.
    struct Case {
        const char* what;
        bool calendarFile;  // the group's calendar is there to be read
        std::function<void(Group&)> change;
        int line;
        QString why;
    } cases[] = {
        {"a day of 100", false, [](Group& g) { g.Day = 100; }, 13, "the day must be between 1 and 98"},
        {"a day of 0", false, [](Group& g) { g.Day = 0; }, 13, "the day must be between 1 and 98"},
        {"a month of 99", false, [](Group& g) { g.Month = 99; }, 14, "the month must be between 1 and 98"},
        {"a year past 9999", false, [](Group& g) { g.Year = 10000; }, 15, "the year must be between 0 and 9999"},
        {"a year before 0", false, [](Group& g) { g.Year = -1; }, 15, "the year must be between 0 and 9999"},
        {"an hour of 99", false, [](Group& g) { g.Hour = 99; }, 16, "the hour must be between 0 and 98"},
        {"a minute of -1", false, [](Group& g) { g.Minute = -1; }, 17, "the minute must be between 0 and 98"},
        {"a round of 0", false, [](Group& g) { g.Round = 0; }, 18, "the round must be between 1 and 98"},
        {"a month beyond the calendar", true, [](Group& g) { g.Month = 13; }, 14,
         "the month must be between 1 and 12" + calendar.arg("months")},
        {"a day beyond its month", true,
         [](Group& g) {
             g.Month = 2;
             g.Day = 29;
         },
         13, "the day must be between 1 and 28" + calendar.arg("days of month 2")},
        {"an hour beyond the day", true, [](Group& g) { g.Hour = 24; }, 16,
         "the hour must be between 0 and 23" + calendar.arg("hours of a day")},
        {"a minute beyond the hour", true, [](Group& g) { g.Minute = 60; }, 17,
         "the minute must be between 0 and 59" + calendar.arg("minutes of an hour")},
        {"a round beyond the minute", true, [](Group& g) { g.Round = 11; }, 18,
         "the round must be between 1 and 10" + calendar.arg("rounds of a minute")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.calendarFile)
            app.pf.write(kCalendar, orlenReckoning());
        else
            QFile::remove(app.pf.file(kCalendar));
        app.pf.write("Data/Tavorin/Games/Broken.gam", gamefile::format(gameWith(c.change)));
        // The running game's window is open when the load is asked for.
        app.showGroup("Keep");
        const auto before = app.snapshot();
        app.prompts.clear();
        app.loadGame("Broken");
        EXPECT_EQ(app.snapshot(), before);
        EXPECT_EQ(app.prompts.texts("message"),
                  QStringList{QString("Cannot load game \"Broken\": %1, line %2: %3").arg(path).arg(c.line).arg(c.why)});
        EXPECT_EQ(app.prompts.titles("message"), QStringList{"ERROR"});
        EXPECT_EQ(app.prompts.unanswered, 0);
    }

    // The second group's date is refused at its own line.
    app.pf.write(kCalendar, orlenReckoning());
    SavedGame two = gameWith([](Group&) {});
    Group later = fullGroup("Later", 0);
    later.Day = 100;
    two.LoadedGroups << later;
    app.pf.write("Data/Tavorin/Games/Broken.gam", gamefile::format(two));
    app.prompts.clear();
    app.loadGame("Broken");
    EXPECT_EQ(app.prompts.last().toStdString(),
              QString("Cannot load game \"Broken\": %1, line %2: the day must be between 1 and 98")
                  .arg(path)
                  .arg(2 + 222 + 166 + 11)
                  .toStdString());

    // The last moment of the calendar's year loads; so does a date beyond a
    // calendar that is itself refused (the group window says why).
    app.pf.write("Data/Tavorin/Games/Broken.gam", gamefile::format(gameWith([](Group& g) {
                     g.Day = 30;
                     g.Month = 12;
                     g.Hour = 23;
                     g.Minute = 59;
                     g.Round = 10;
                 })));
    app.prompts.clear();
    app.loadGame("Broken");
    EXPECT_TRUE(app.prompts.texts("message").isEmpty()) << app.prompts.last().toStdString();
    ASSERT_EQ(app.frm->Game.LoadedGroups.size(), 1);
    EXPECT_EQ(app.frm->Game.LoadedGroups[0].Day, 30);

    app.pf.write(kCalendar, {"Orlen Reckoning", "twelve"});
    app.pf.write("Data/Tavorin/Games/Broken.gam", gamefile::format(gameWith([](Group& g) { g.Month = 40; })));
    app.prompts.clear();
    app.loadGame("Broken");
    EXPECT_TRUE(app.prompts.texts("message").isEmpty()) << app.prompts.last().toStdString();
    ASSERT_EQ(app.frm->Game.LoadedGroups.size(), 1);
    EXPECT_EQ(app.frm->Game.LoadedGroups[0].Month, 40);
}

TEST(GameDate, AGroupWhoseCalendarIsRefusedKeepsItsDateWhenClosedAndSaved)
{
    App app;
    app.pf.mkdir("Worlds/Orlen");
    app.pf.write(kCalendar, {"Orlen Reckoning", "twelve"});
    // A record holding a date its clock cannot show.
    Group g = fullGroup("Wardens", 1);
    groupclock::toGroup(ClockTime{100, 0, 12000, 150, 120, 200}, g);
    app.openGroup(g);
    ASSERT_NE(app.groupWindow(), nullptr);
    // The calendar is refused, naming its file and line.
    EXPECT_EQ(app.prompts.texts("message"),
              QStringList{"Orlen Reckoning.cal, line 2: 'twelve' is not a valid integer value"});
    app.closeActiveWindow();
    EXPECT_EQ(app.groupWindow(), nullptr);
    EXPECT_EQ(groupclock::fromGroup(app.frm->Game.LoadedGroups[0]), groupclock::fromGroup(g));

    EXPECT_EQ(app.savedClockLines("Kept"), QStringList({"100", "0", "12000", "150", "120", "200"}));
}

TEST(GameDate, AGroupOnAShorterCalendarIsSavedWithADateItsGameLoadsAgain)
{
    App app;
    app.pf.mkdir("Worlds/Orlen");
    app.pf.write(kCalendar, orlenReckoning());
    // The group came from a world whose calendar has longer months and
    // days: its window brings the date inside this calendar.
    Group g = fullGroup("Wardens", 1);
    groupclock::toGroup(ClockTime{35, 14, 1021, 30, 75, 20}, g);
    app.openGroup(g);
    auto* window = app.groupWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->spnGroupMonth->Value(), 12);
    EXPECT_EQ(window->spnGroupDay->Value(), 30);
    app.closeActiveWindow();

    app.saveGame("Moved");
    EXPECT_EQ(app.prompts.last().toStdString(), "The game has been saved.");
    app.prompts.clear();
    app.loadGame("Moved");
    EXPECT_TRUE(app.prompts.texts("message").isEmpty()) << app.prompts.last().toStdString();
    ASSERT_EQ(app.frm->Game.LoadedGroups.size(), 1);
    const Group& back = app.frm->Game.LoadedGroups[0];
    EXPECT_EQ(groupclock::fromGroup(back), (ClockTime{30, 12, 1021, 23, 59, 10}));
}

TEST(GameDate, ARoundStepKeepsMemberValuesAtTheEdgeOfAWholeNumber)
{
    App app;
    app.pf.mkdir("Worlds/Orlen");
    app.pf.write(kCalendar, orlenReckoning());
    // The game file holds whole numbers at their edge; a round adds to them.
    app.pf.write("Data/Tavorin/Games/Edge.gam", gamefile::format(gameWith([](Group& g) {
                     GroupMember& m = g.Members[0];
                     m.Stun = INT_MAX;
                     m.TotalShield = INT_MAX;
                     m.CurrentShield = INT_MAX - 1;
                     m.ShieldRegeneration = INT_MAX;
                 })));
    app.loadGame("Edge");
    TfrmGroup* window = app.groupWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->spnGroupRound->Value(), 4);
    QTest::mouseClick(window->spnGroupRound->upButton(), Qt::LeftButton);
    EXPECT_EQ(window->spnGroupRound->Value(), 5);
    const GroupMember& m = app.frm->Game.LoadedGroups[0].Members[0];
    EXPECT_EQ(m.Stun, INT_MAX);
    EXPECT_EQ(m.CurrentShield, INT_MAX);
}

namespace {

// A calendar of twelve months of 31 days; 24 hours of 60 minutes of 10 rounds.
QStringList longReckoning()
{
    QStringList l{"Long Reckoning", "12"};
    for (int m = 1; m <= 12; ++m) l << QString("Long %1").arg(m) << "31";
    l << "0" << "7" << "Mon" << "Tue" << "Wed" << "Thu" << "Fri" << "Sat" << "Sun";
    l << "24" << "60" << "10" << "6" << "18";
    return l;
}

// Two worlds of two calendars: Erdan counts by the Long Reckoning, whose
// second month has 31 days, and its hexagon (5, 3) is a ferry linked to the
// harbour of Orlen, which counts by the Orlen Reckoning, whose second month
// has 28. Wardens stand on that ferry on the 31st of the second month.
struct TwoCalendars : App {
    TwoCalendars()
    {
        worldtest::writeTileset(pf);
        worldtest::writeTokens(pf);
        pf.write(kCalendar, orlenReckoning());
        pf.write("Utilities/Calendars/Long Reckoning.cal", longReckoning());
        worldtest::writeWorld(pf, "Erdan", 30, 20, [](int c, int r, Hexagon& h) {
            if (c == 5 && r == 3) {
                h.TerrainName = "Ferry";
                h.MapLink = "0Orlen";
                h.LinkTarget = "Harbour";
            }
        }, "Long Reckoning");
        worldtest::writeWorld(pf, "Orlen", 12, 10, [](int c, int r, Hexagon& h) {
            if (c == 7 && r == 2) h.TerrainName = "Harbour";
        }, "Orlen Reckoning");
        prompts.screen = QSize(1440, 900);
        frm->resize(1400, 1000);
        frm->show();
    }

    // The game "Start" of the Wardens, loaded through Games > Load with the
    // map of `world` shown (none when empty); then the group's window is
    // closed.
    void loadWardens(const QString& world)
    {
        Group g = fullGroup("Wardens", 1);
        g.WorldName = "Erdan";
        g.WorldColumns = 30;
        g.WorldRows = 20;
        g.X = 5;
        g.Y = 3;
        g.TerrainName = "Ferry";
        g.TokenSet = "Tavorin - Red";
        g.CalendarName = "Long Reckoning";
        groupclock::toGroup(ClockTime{31, 2, 1021, 17, 45, 4}, g);
        SavedGame game;
        game.LoadedGroups << g;
        game.GroupListText = game.ShownGroup = "Wardens";
        game.WorldShown = world;
        pf.write("Data/Tavorin/Games/Start.gam", gamefile::format(game));
        loadGame("Start");
        ASSERT_NE(groupWindow(), nullptr) << prompts.last().toStdString();
        area()->setActiveSubWindow(groupWindow()->subWindow());
        closeActiveWindow();
        ASSERT_EQ(groupWindow(), nullptr);
    }

    TfrmWorldMap* worldMap() const { return dynamic_cast<TfrmWorldMap*>(frm->findChildForm("frmWorldMap")); }

    // A right click on hexagon (x, y) of the open world map, counted from 0
    // with the view at its top left, and a click on `command` in its popup.
    void popupCommand(int x, int y, QAction* TfrmWorldMap::*command)
    {
        TfrmWorldMap* map = worldMap();
        ASSERT_NE(map, nullptr);
        const QPoint at = hexgeo::hexagonOrigin(x + 1, y + 1, 1, 1) + QPoint(20, 20);
        QContextMenuEvent right(QContextMenuEvent::Mouse, at, map->imgWorld->mapToGlobal(at));
        QApplication::sendEvent(map->imgWorld, &right);
        QMenu* menu = map->popMapMenu;
        ASSERT_TRUE(menu->isVisible());
        QAction* action = map->*command;
        ASSERT_TRUE(action->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
};

// Clicks `entry` of a dialog's list with the mouse.
void clickEntry(QListWidget* list, const QString& entry)
{
    QListWidgetItem* item = nullptr;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == entry) item = list->item(i);
    ASSERT_NE(item, nullptr) << entry.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

} // namespace

TEST(GameDate, AGroupMovedToAWorldOfAShorterMonthIsSavedWithADateItsGameLoadsAgain)
{
    struct Case {
        const char* what;
        QString worldShown;  // the map shown when the game is loaded
        std::function<void(TwoCalendars&)> move;
    } cases[] = {
        {"placed on Orlen by the map's Place group", "",
         [](TwoCalendars& app) {
             // WORLDS > Load... Orlen.
             app.prompts.onModal<TfrmLoadWorld>([](TfrmLoadWorld* d) {
                 clickEntry(d->lstLoadWorld, "Orlen");
                 QTest::mouseClick(d->btnLoadWorldOK, Qt::LeftButton);
             });
             app.frm->cmdLoadWorld->trigger();
             app.prompts.onModal<TfrmPlaceGroup>([](TfrmPlaceGroup* d) {
                 clickEntry(d->lstPlaceGroupGroups, "Wardens");
                 QTest::mouseClick(d->btnPlaceGroupOK, Qt::LeftButton);
             });
             app.popupCommand(3, 4, &TfrmWorldMap::cmdPlaceGroup);
         }},
        {"following the ferry's link to Orlen", "Erdan",
         [](TwoCalendars& app) {
             app.prompts.onModal<TfrmEnterMapLink>([](TfrmEnterMapLink* d) {
                 clickEntry(d->lstEnterMapLink, "Wardens");
                 QTest::mouseClick(d->btnEnterMapLinkOK, Qt::LeftButton);
             });
             app.popupCommand(5, 3, &TfrmWorldMap::cmdEnterMapLink);
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             // The group's window opened on its new world: it is closed again.
             if (app.groupWindow()) {
                 app.area()->setActiveSubWindow(app.groupWindow()->subWindow());
                 app.closeActiveWindow();
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoCalendars app;
        app.loadWardens(c.worldShown);
        app.prompts.clear();
        c.move(app);
        ASSERT_EQ(app.frm->Game.LoadedGroups.size(), 1);
        EXPECT_EQ(app.frm->Game.LoadedGroups[0].WorldName, "Orlen") << app.prompts.last().toStdString();
        EXPECT_EQ(app.frm->Game.LoadedGroups[0].CalendarName, "Orlen Reckoning");
        EXPECT_EQ(app.groupWindow(), nullptr);

        // The date is the last day of the second month of Orlen; the time stays.
        EXPECT_EQ(app.savedClockLines("Moved"), QStringList({"28", "2", "1021", "17", "45", "4"}));

        app.prompts.clear();
        app.loadGame("Moved");
        EXPECT_TRUE(app.prompts.texts("message").isEmpty()) << app.prompts.last().toStdString();
        ASSERT_EQ(app.frm->Game.LoadedGroups.size(), 1);
        EXPECT_EQ(app.frm->Game.LoadedGroups[0].CalendarName, "Orlen Reckoning");
        EXPECT_EQ(groupclock::fromGroup(app.frm->Game.LoadedGroups[0]), (ClockTime{28, 2, 1021, 17, 45, 4}));
        app.frm->closeAllChildren();
    }
}
