// The readers of the sheets and of the world: both character and both
// creature layouts, world and location maps and their tilesets, the object
// library, calendars, moon data, weather tables and options, calendar events
// and trade goods, fed seeded damage of a valid file. Nothing may crash,
// hang or trip a sanitizer (a signed overflow is fatal there); a reader that
// refuses names the file and the line; what it accepts the program can show
// and sum.
#include <gtest/gtest.h>

#include "Mutations.h"
#include "game/Calendar.h"
#include "game/CalendarEvents.h"
#include "game/CalendarGrid.h"
#include "game/DayEvents.h"
#include "game/GameTestData.h"
#include "game/GroupClock.h"
#include "game/MoonTides.h"
#include "game/Weather.h"
#include "library/BasePricesTable.h"
#include "maps/Form_LocationMap.h"
#include "maps/Form_WorldMap.h"
#include "maps/LocationMapFile.h"
#include "maps/LocationTestData.h"
#include "maps/MapObjects.h"
#include "maps/MovementRules.h"
#include "maps/ObjectLibraryData.h"
#include "maps/TradeGoods.h"
#include "maps/WorldMapFile.h"
#include "maps/WorldTestData.h"
#include "maps/WorldTileset.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/ScriptedPrompts.h"
#include "platform/TextFile.h"
#include "play/WeatherPictures.h"
#include "sheets/CharacterFile.h"
#include "sheets/CreatureFile.h"
#include "sheets/CreatureOpeners.h"
#include "sheets/Form_Character.h"
#include "sheets/Form_GURPS_Character.h"
#include "sheets/GURPSCharacterFile.h"
#include "sheets/GURPSCreatureFile.h"
#include "sheets/CharacterTestData.h"
// Each sheet's test header prints texts the same way under the same name.
#define PrintTo PrintToCreatureText
#include "sheets/CreatureSheetHarness.h"
#undef PrintTo
// Renamed per header, so that each header's printer gets its own function name and the two don't
// clash in this file; the #undef gives the name back for any later use.
#define PrintTo PrintToGURPSText
#include "sheets/GURPSCharacterTestData.h"
#undef PrintTo
#include "shell/Form_Orvane.h"
#include "shell/MapOpeners.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

using mutation::Mutation;
using mutation::mutations;

namespace {

// A started main window on a program folder holding every file the readers
// below need, so that a damaged file can be opened the way a user opens it.
struct World {
    // The folder the main window is started on; layOut fills it before start is called.
    ProgramFolder pf;
    // Answers the program's prompts and records each one shown; expectErrorsName and
    // expectSheetRefuses read that record.
    plat::ScriptedPrompts prompts;
    // Empty until start; every fromFile opener uses it, so start must come first.
    std::unique_ptr<TfrmOrvane> frm;

    // The folder must already hold the files, because the main window is built on it here.
    void start()
    {
        // The test files write fractions with a point (the dimensions table's "0.5"), so the
        // separator is fixed to '.' on every machine.
        plat::setDecimalSeparator(QLatin1Char('.'));
        // A fixed 1440 by 900 screen for the scripted prompts, so runs don't depend on the
        // machine's display.
        prompts.screen = QSize(1440, 900);
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1400, 1000);
        frm->show();
    }
    // Closes every window the last open left, and forgets what it said.
    void reset()
    {
        // Closed windows are deleted later, through deferred deletes. Flushing them here means the
        // next open starts with no window from the last mutation.
        frm->closeAllChildren();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Without this, expectSheetRefuses would count prompts from earlier opens and its
        // single-ERROR check would fail.
        prompts.clear();
    }
    // Every ERROR shown names the file.
    void expectErrorsName(const QString& file) const
    {
        // Only prompts titled ERROR are checked. When none was shown, the check passes.
        for (const auto& s : prompts.shown)
            if (s.title == QLatin1String("ERROR")) {
                // Contains, not starts with: the name may sit anywhere in the message.
                EXPECT_TRUE(s.text.contains(file)) << s.text.toStdString();
            }
    }
};

// One file the program reads, the undamaged lines that seed its mutations, and the two ways of
// feeding it a damaged copy.
struct Reader {
    // Matched against ORVANE_MUTATION_ONLY, and printed in the trace and in each failure's scope.
    const char* name;
    QString file;  // relative to the program folder
    // Written by layOut, used as the base of the mutations, and written back after the reader's
    // last mutation.
    QStringList valid;
    // The read of the lines in memory, and what the program does with what
    // it read (every mutation).
    std::function<void(const QStringList& lines)> parse;
    // Through the file, the way a user opens it (a share of the mutations).
    std::function<void(World&)> fromFile;
    // How many of the mutations are opened through the file (spread over
    // the list); the sheets are big windows, slow to build and tear down.
    int opens = 24;
    // The layout of a sheet's record: its shifted records are refused by
    // the layout in memory and by the sheet through the file.
    const sheetrecord::Layout* layout = nullptr;
};

// The trailing slash lets a file name be appended directly, as in kErdan + "Erdan.001".
const QString kErdan = "Worlds/Erdan/";
const QString kHarbour = "Locations/Harbour/";

// Each tile runs seven lines: image path, name, colour text and four values. Layer 2 mixes a named
// colour with a "$"-form one and leaves two of the road's values blank. Layers 2 to 4 stay valid;
// only layer 1 is mutated.
QStringList worldTilesetLayer(int n)
{
    switch (n) {
    case 1:
        return {"Tavorin 2.x\\Tiles\\Grass_1.bmp", "Grass", "clLime", "0", "0", "10", "15",
                "Tavorin 2.x\\Tiles\\Forest_1.bmp", "Forest", "clGreen", "-25", "-2", "15", "25"};
    case 2:
        return {"Tavorin 2.x\\Tiles\\River.bmp", "River", "clBlue", "-10", "0", "5", "5",
                "Tavorin 2.x\\Tiles\\Road.bmp", "Road", "$00336699", "25", "", "", "5"};
    case 3:
        return {"Tavorin 2.x\\Tiles\\Village.bmp", "Village", "clMaroon", "0", "0", "0", "5"};
    // Layer 4, and any n outside 1 to 3.
    default:
        return {"Tavorin 2.x\\Tiles\\Mist.bmp", "Mist", "clGray", "0", "-2", "5", "10"};
    }
}

// Layer 1 comes from the caller (the damaged lines in the tileset reader) and layers 2 to 4 are
// always valid, so any damage stays in one layer.
WorldTilesets worldTilesets(const QStringList& layer1)
{
    WorldTilesets sets;
    sets.addLayerFile(1, layer1);
    for (int n = 2; n <= 4; ++n) sets.addLayerFile(n, worldTilesetLayer(n));
    return sets;
}

// What the world map shows of a hexagon: its status texts and preview colour.
void showHexagon(const WorldTilesets& sets, const Hexagon& h)
{
    // Called outside the try, so reading the preview colour must cope with any damaged text
    // without throwing.
    plat::colorFromText(worldtiles::previewColorText(sets, h));
    // A damaged number in a layer throws EConvertError from these calls, and the world map reports
    // it rather than crashing.
    try {
        worldtiles::statusTexts(sets, h);
        for (auto f : {worldtiles::Field::TerrainModifier, worldtiles::Field::VisibilityModifier,
                       worldtiles::Field::EncounterChanceDay, worldtiles::Field::EncounterChanceNight})
            worldtiles::layerSum(sets, h, f);
    } catch (const plat::EConvertError&) {
        // Shown in the error box at the pointer's move.
    }
}

// A 3 by 2 world. Column 1 is forest and the rest grass. Row 1 adds a river on layer 2, and
// hexagon (2,0) holds a village and the link to Harbour's "Gate".
WorldMapData erdanMap()
{
    WorldMapData map;
    map.resize(3, 2);
    map.HexagonDistance = "24";
    // Matches the calendar file the calendar reader writes, so opening the map finds it.
    map.CalendarName = "Default Modern";
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) {
            Hexagon& h = map.at(c, r);
            h.Tile1 = c == 1 ? "Tavorin 2.x\\Tiles\\Forest_1.bmp" : "Tavorin 2.x\\Tiles\\Grass_1.bmp";
            if (r == 1) h.Tile2 = "Tavorin 2.x\\Tiles\\River.bmp";
            if (c == 2 && r == 0) h.Tile3 = "Tavorin 2.x\\Tiles\\Village.bmp";
            // Gives orientations 0, 1 and 2 across the columns.
            h.Orientation1 = c;
            h.TerrainName = c == 2 ? "Harbour" : "Plains";
            if (c == 2 && r == 0) {
                // Links to Harbour's gate square, which links back to Erdan's "Harbour" terrain in
                // harbourMap.
                h.MapLink = "1Harbour";
                h.LinkTarget = "Gate";
            }
        }
    return map;
}

LocationMapData harbourMap()
{
    // A 4 by 3 location with four notable squares: a turned wall at (1,0), a cask at (2,1), a
    // creature at (3,2) and the gate back to Erdan at (0,2).
    return loctest::makeMap(4, 3, [](int c, int r, Square& s) {
        if (c == 1 && r == 0) {
            s.Tile2 = "Tavorin 2.x\\Layer2\\Wall.bmp";
            s.Orientation2 = 1;
        }
        if (c == 2 && r == 1) {
            s.Object1Piece = "Barrels\\Cask\\01\\0001.bmp";
            // Names the Barrels\Cask view 01 that layOut adds with objtest::addView.
            s.Object1Placement = "1#Barrels\\Cask:01|2?1";
        }
        if (c == 3 && r == 2) s.Population = "Creature#Harbour\\Orc?Tavorin - Red";
        if (c == 0 && r == 2) {
            s.MapLink = "0Erdan";
            s.LinkTarget = "Harbour";
            s.TerrainName = "Gate";
        }
    });
}

Calendar defaultCalendar()
{
    // The same lines as the calendar reader's valid file. .calendar is taken without checking ok
    // because the lines are valid. Moon and event readers use it, so their results don't depend on
    // a damaged calendar.
    return calendarfile::parse({"Default Modern", "2", "Frost", "30", "Bloom", "30", "0", "7", "Mon", "Tue", "Wed",
                                "Thu", "Fri", "Sat", "Sun", "24", "60", "10", "6", "18"},
                               "Default Modern.cal")
        .calendar;
}

// What the group window and the world calendar do with a calendar.
void runCalendar(const Calendar& cal)
{
    // The results are dropped: each call only has to finish without a crash, a hang or a sanitizer
    // stop.
    cal.yearLength();
    const int last = cal.monthCount();
    // The last day of the last month of kLastYear, where the day counts are largest and an
    // overflow would show.
    calendar::absoluteDay(cal, kLastYear, last, cal.daysOf(last));
    calendar::monthAndDayName(cal, kLastYear, last, cal.daysOf(last));
    calendar::isDay(cal, cal.HoursPerDay - 1);
    // Two times: the default one, and one with every field at INT_MAX in kLastYear. clamped brings
    // both into the calendar's range before they are stepped.
    for (ClockTime t : {ClockTime{}, ClockTime{INT_MAX, INT_MAX, kLastYear, INT_MAX, INT_MAX, INT_MAX}}) {
        t = groupclock::clamped(cal, t);
        // Each ClockStep value up to YearDown is applied to a fresh copy, so the steps don't pile
        // up on one time.
        for (int s = 0; s <= int(ClockStep::YearDown); ++s) {
            ClockTime u = t;
            groupclock::step(cal, u, ClockStep(s));
        }
        groupclock::dateLabel(t);
    }
    // Empty event lists, so the month cells test only the calendar.
    const calevents::Lists none;
    // The first and the last month, the two ends of the year.
    for (int m : {1, last}) {
        calgrid::leadingBlanks(cal, kLastYear, m);
        calgrid::monthCells(cal, none, kLastYear, m);
    }
    // Forward from the last month of the last year and back from month 1 of year 0, each at its
    // end of the range.
    calgrid::next(calgrid::Shown{kLastYear, last}, cal);
    calgrid::back(calgrid::Shown{0, 1}, cal);
}

// A refusal names the file and the line: "<file>, line <n>: ...".
void expectNamesFileAndLine(bool ok, const QString& error, const QString& file)
{
    // Accepted text is not checked here; only a refusal must carry the file and line prefix.
    if (!ok) {
        EXPECT_TRUE(error.startsWith(file + ", line ")) << error.toStdString();
    }
}

// A creature layout: read and written back, and its sheet opened from the
// Creatures menu's opener. Short files are being refused elsewhere.
Reader creatureSheet(const char* name, const QString& system, const QString& creature, const QStringList& valid,
                     std::function<void(const QStringList&)> parse, const sheetrecord::Layout& layout)
{
    // The path is Data/<system>/Creatures/<creature>.mon. Only 4 opens are used because sheets are
    // slow, and the layout is passed so shifted records are checked.
    return {name, "Data/" + system + "/Creatures/" + creature + ".mon", valid, std::move(parse),
            [=](World& w) {
                creaturewin::openCreatureSheetIn(w.frm->mdiArea, w.frm.get(), w.frm->Game.AppFolder, system, creature);
                // A creature's errors must name the creature, the name its file is opened by.
                w.expectErrorsName(creature);
            },
            4, &layout};
}

// A shifted record: the layout refuses its lines at the line after the fixed
// lines, naming the file.
void expectLayoutRefuses(const sheetrecord::Layout& layout, const QStringList& lines, const Mutation& m)
{
    // Named "record", so every refusal here starts "record, line <n>: ".
    RecordLines file(QStringLiteral("record"), plat::TextLines(lines));
    EXPECT_FALSE(layout.holds(file));
    // The mutation tells where the shift must be caught, and the layout must report that same
    // line.
    EXPECT_EQ(file.errorLine(), m.refusedAt);
    EXPECT_TRUE(file.error().startsWith(QStringLiteral("record, line %1: ").arg(m.refusedAt))) << file.error().toStdString();
}

// A shifted record opened as a user opens it: one ERROR names the file and
// the line after its fixed lines, and no sheet stays open.
void expectSheetRefuses(const World& w, const Reader& r, const Mutation& m)
{
    // The message shows the full path in the platform's separators, followed by the line the
    // layout refuses at.
    const QString where = QDir::toNativeSeparators(w.pf.file(r.file)) + QStringLiteral(", line %1: ").arg(m.refusedAt);
    // Exactly one message prompt, and it is an ERROR. ASSERT returns here, because last() below
    // needs that prompt.
    ASSERT_EQ(w.prompts.titles("message"), QStringList({"ERROR"}));
    EXPECT_TRUE(w.prompts.last().contains(where)) << w.prompts.last().toStdString();
    // A sheet that refused its file is deleted later; flushing makes it gone before the windows
    // are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.frm->childForms().isEmpty());
}

// Every reader the test runs, in run order; each one's seed follows from its place in this list.
QList<Reader> readers()
{
    QList<Reader> out;

    // The sheets' layouts: read, written back and opened.
    out << Reader{"character sheet", "Data/Tavorin/Characters/Aerin.chr", chartest::validCharacter("Aerin").toLines(),
                  [](const QStringList& l) {
                      // Read, written back and searched for markers, as the program does with a
                      // character.
                      const characterfile::CharacterFile f = characterfile::CharacterFile::fromLines(l);
                      f.toLines();
                      characterfile::markerInSections(f);
                  },
                  [](World& w) {
                      // The sheet reads its file in PreMDI, so its folder, rule system and name
                      // are set before that call.
                      auto* s = new TfrmCharacter;
                      s->AppFolder = w.frm->Game.AppFolder;
                      s->RuleSystem = "Tavorin";
                      s->CharacterName = "Aerin";
                      w.frm->addChild(s, QPoint(0, 0));
                      s->PreMDI();
                      w.expectErrorsName("Aerin");
                  },
                  4, &characterfile::kLayout};
    // The creature's lines are built from the layout's fixed lines, the valid record and its text
    // blocks.
    out << creatureSheet("creature sheet", "Tavorin", "Marsh Wolf",
                         creatureLines(creaturefile::FixedLines, validCreature("Marsh Wolf"),
                                       {{"Grey fur."}, {"Hunts in packs."}}),
                         [](const QStringList& l) { creaturefile::Record::fromLines(l).toLines(); }, creaturefile::kLayout);
    out << creatureSheet("GURPS creature sheet", "GURPS", "Rock Gull",
                         creatureLines(gurpscreaturefile::FixedLines, validGURPSCreature("Rock Gull"), {{"White wings."}}),
                         [](const QStringList& l) { gurpscreaturefile::Record::fromLines(l).toLines(); },
                         gurpscreaturefile::kLayout);
    out << Reader{"GURPS character sheet", "Data/GURPS/Characters/Ilsa.chr", gurpstest::characterFile("Ilsa"),
                  [](const QStringList& l) {
                      gurpscharacterfile::GURPSCharacter c;
                      QString error;
                      // Formatted only when the parse succeeds; a refusal must start with the file
                      // and line.
                      if (gurpscharacterfile::parse(RecordLines("Ilsa.chr", plat::TextLines(l)), c, &error))
                          gurpscharacterfile::format(c);
                      else
                          EXPECT_TRUE(error.startsWith("Ilsa.chr, line ")) << error.toStdString();
                  },
                  [](World& w) {
                      auto* s = new TfrmGURPSCharacter;
                      w.frm->addChild(s, QPoint(0, 0));
                      s->AppFolder = w.frm->Game.AppFolder;
                      s->RuleSystem = "GURPS";
                      s->CharacterName = "Ilsa";
                      s->PreMDI();
                      w.expectErrorsName("Ilsa");
                  },
                  4, &gurpscharacterfile::kLayout};

    // The world.
    out << Reader{"world map", kErdan + "Erdan.001", worldmapfile::format(erdanMap()),
                  [](const QStringList& l) {
                      WorldMapData map;
                      // readText takes one text, so the lines are joined with CRLF. A refusal must
                      // contain the path and line.
                      const auto r = worldmapfile::readText(l.join("\r\n"), "Worlds\\Erdan\\Erdan.001", map);
                      if (!r.ok) {
                          EXPECT_TRUE(r.error.contains("Worlds\\Erdan\\Erdan.001, line ")) << r.error.toStdString();
                          return;
                      }
                      // A valid tileset, so only the map's damage is tested.
                      const WorldTilesets sets = worldTilesets(worldTilesetLayer(1));
                      for (const Hexagon& h : map.Cells) showHexagon(sets, h);
                  },
                  [](World& w) {
                      mapopen::openWorldMap(*w.frm, "Erdan");
                      w.expectErrorsName("Erdan");
                  }};
    out << Reader{"world tileset layer", "Tilesets - Worlds/Tavorin 2.x/Layer1.cfg", worldTilesetLayer(1),
                  [](const QStringList& l) {
                      // The damaged layer 1 is shown against the valid Erdan map, hexagon by
                      // hexagon.
                      const WorldTilesets sets = worldTilesets(l);
                      const WorldMapData map = erdanMap();
                      for (const Hexagon& h : map.Cells) showHexagon(sets, h);
                  },
                  [](World& w) { mapopen::openWorldMap(*w.frm, "Erdan"); }};
    out << Reader{"calendar", "Utilities/Calendars/Default Modern.cal",
                  {"Default Modern", "2", "Frost", "30", "Bloom", "30", "0", "7", "Mon", "Tue", "Wed", "Thu", "Fri",
                   "Sat", "Sun", "24", "60", "10", "6", "18"},
                  [](const QStringList& l) {
                      const auto r = calendarfile::parse(l, "Default Modern.cal");
                      expectNamesFileAndLine(r.ok, r.error, "Default Modern.cal");
                      if (r.ok) runCalendar(r.calendar);
                  },
                  {}};
    out << Reader{"moon data", kErdan + "Erdan.003",
                  {"2", "Selune", "0", "4", "0", "3", "2", "5", "4", "3", "6", "1", "Ember", "0", "2", "1", "2", "5",
                   "1"},
                  [](const QStringList& l) {
                      const auto r = moons::parse(l, "Erdan.003");
                      expectNamesFileAndLine(r.ok, r.error, "Erdan.003");
                      if (!r.ok) return;
                      const Calendar cal = defaultCalendar();
                      // Days 1 and 2, day 61 (past the 60 days of the calendar's two 30-day
                      // months), and the last day of kLastYear.
                      for (qint64 day : {qint64(1), qint64(2), qint64(61),
                                         calendar::absoluteDay(cal, kLastYear, 2, 30)}) {
                          moons::tideStrength(r.moons, day);
                          for (const MoonAndTides& m : r.moons) weatherpictures::moonPhase(moons::phaseOn(m, day).PhaseImage);
                      }
                  },
                  {}};
    out << Reader{"weather table", kErdan + "Weather/Plains.wea",
                  [] {
                      QStringList l;
                      for (int i = 0; i < 120; ++i) l << QString::number((i * 7) % weather::kKindCount);
                      return l;
                  }(),
                  [](const QStringList& l) {
                      QSet<int> shown;
                      // Month runs 0 to 13 and draw 0 to 9. Each index a roll gives is pictured
                      // once, and a negative index is skipped.
                      for (int month = 0; month <= 13; ++month)
                          for (int draw = 0; draw < 10; ++draw) {
                              const weather::Roll r = weather::roll(l, month, draw);
                              if (r.index >= 0 && !shown.contains(r.index)) {
                                  shown << r.index;
                                  weatherpictures::picture(r.index);
                              }
                          }
                  },
                  {}};
    out << Reader{"weather options", "Utilities/Weather Options/Rain.cfg",
                  {"v2.05", "-10", "-5", "-20", "-1", "Rain falls.", "Roads turn to mud."},
                  [](const QStringList& l) {
                      const weather::Options o = weather::parseOptions(l);
                      weather::hint("Rain", &o);
                      weather::visibility(3, &o, true);
                      Group g = newGroup("Wardens");
                      g.MovementRate = 12;
                      // The group moves once on ground and once on water, with the same weather
                      // options and a terrain sum of -25.
                      for (bool ground : {true, false}) {
                          g.OnGround = ground;
                          g.OnWater = !ground;
                          movement::GroupTimeInput in;
                          in.weather = o;
                          in.terrainAffects = true;
                          in.terrainSum = -25;
                          in.minutesPerHour = 60;
                          in.distance = 24;
                          movement::groupMovementTime(g, in);
                          movement::memberMovement(12, movement::mediumPercentage(-25, g, o));
                      }
                  },
                  {}};
    out << Reader{"location map", kHarbour + "Harbour.001", locationmapfile::format(harbourMap()),
                  [](const QStringList& l) {
                      LocationMapData map;
                      // A refusal must contain the map's path.
                      const auto r = locationmapfile::readLines(l, "Locations\\Harbour\\Harbour.001", map);
                      if (!r.ok) {
                          EXPECT_TRUE(r.error.contains("Locations\\Harbour\\Harbour.001")) << r.error.toStdString();
                          return;
                      }
                      for (const Square& s : map.Cells)
                          for (const QString& placed : {s.Object1Placement, s.Object2Placement}) {
                              if (placed.isEmpty()) continue;
                              try {
                                  mapobj::readPlacement(placed);
                              } catch (const plat::EConvertError&) {
                              }
                          }
                  },
                  [](World& w) {
                      mapopen::openLocationMap(*w.frm, "Harbour", true);
                      w.expectErrorsName("Harbour");
                  }};
    out << Reader{"location tileset layer", "Tilesets - Locations/Tavorin 2.x/Layer1.cfg",
                  {"Tavorin 2.x\\Layer1\\Cobbles_1.bmp", "Cobbles", "clGray", "Tavorin 2.x\\Layer1\\Grass_1.bmp",
                   "Grass", "clLime"},
                  [](const QStringList& l) {
                      // Each tile's preview colour text is converted; nothing here may throw.
                      for (const LocationLayerData& d : LocationTilesets::parseLayer(l)) plat::colorFromText(d.PreviewColor);
                  },
                  [](World& w) { mapopen::openLocationMap(*w.frm, "Harbour", false); }};
    // No parse: the view is read only from the file. The result is either a size of at least 1 by
    // 1 or an error naming the file and line in parentheses. The Harbour map is then opened, since
    // its cask uses this view.
    out << Reader{"object view", "Objects/Barrels/Cask/01/ObjFormat.fmt", {"2", "1"}, {},
                  [](World& w) {
                      const mapobj::ObjectLibrary lib(w.frm->Game.AppFolder);
                      try {
                          const mapobj::ViewSize size = lib.viewSize("Barrels", "Cask", "01");
                          EXPECT_GE(size.Width, 1);
                          EXPECT_GE(size.Height, 1);
                      } catch (const plat::EConvertError& e) {
                          EXPECT_TRUE(e.message().contains("(Objects\\Barrels\\Cask\\01\\ObjFormat.fmt, line "))
                              << e.message().toStdString();
                      }
                      mapopen::openLocationMap(*w.frm, "Harbour", false);
                  }};
    out << Reader{"trade goods", kErdan + "Trade Commodities/Harbour.trd",
                  {"Salt", "120", "Wool", "80", "Iron", "100", "Fish", "60"},
                  [](const QStringList& l) {
                      BasePricesTable table;
                      // Base prices for the four valid goods. Both file names are passed for the
                      // messages price gives.
                      table.Items = {{"Salt", "10"}, {"Wool", "12"}, {"Iron", "40"}, {"Fish", "3"}};
                      tradegoods::price(tradegoods::parse(l), table, "Base prices.tab", "Harbour.trd");
                  },
                  {}};
    out << Reader{"calendar events", kErdan + "Event names.txt",
                  {"00030210 - Harvest", "00120105 - Fair", "99991231 - Year End", "00000101 - New Year"}, {},
                  [](World& w) {
                      // The lines become the names of event files.
                      const QString events = w.pf.file(kErdan + "Events");
                      // Removing the folder clears the event files an earlier mutation made, so
                      // each mutation's names stand alone.
                      QDir(events).removeRecursively();
                      w.pf.mkdir(kErdan + "Events/Recurrent");
                      const QStringList names = plat::readLines(w.pf.file(kErdan + "Event names.txt"));
                      for (int i = 0; i < names.size(); ++i)
                          if (plat::isSafeComponent(names[i] + ".evt"))
                              w.pf.write(kErdan + (i % 2 ? "Events/Recurrent/" : "Events/") + names[i] + ".evt",
                                         {"Text"});
                      const Calendar cal = defaultCalendar();
                      const calevents::Lists lists = calevents::entries(w.frm->Game.AppFolder, "Erdan");
                      const calgrid::Shown first = calgrid::firstShown(lists, cal);
                      calgrid::monthCells(cal, lists, first.year, first.month);
                      // A month is shown for each one-time and recurrent entry, as selecting it
                      // would.
                      for (const QString& e : lists.oneTime + lists.recurrent) {
                          const calgrid::Shown s = calgrid::shownOfEntry(e, cal);
                          calgrid::monthCells(cal, lists, s.year, s.month);
                      }
                      const dayevents::EventLists files = dayevents::list(w.frm->Game.AppFolder, "Erdan");
                      // Keys of three valid entries; a damaged list may lack them, so each is read
                      // only when found.
                      for (const char* key : {"00030210", "99991231", "00000101"}) {
                          const dayevents::Found f = dayevents::find(w.frm->Game.AppFolder, "Erdan", files, key);
                          if (f.found()) dayevents::read(w.frm->Game.AppFolder, "Erdan", f.name);
                      }
                  }};
    return out;
}

// The valid files of every reader, and what opening them needs besides.
void layOut(World& w, const QList<Reader>& all)
{
    const ProgramFolder& pf = w.pf;
    // Sets the rule system to Tavorin, the system of the character and of the Marsh Wolf.
    pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
    worldtest::writeTileset(pf);
    worldtest::writeTokens(pf);
    loctest::writeTileset(pf);
    loctest::writeRecords(pf);
    objtest::addView(pf, "Barrels", "Cask", 1, 2, 1);
    // Nine values, written with a decimal point.
    pf.write("Data/Tavorin/Tables and Rules/Main/Character and Creature Dimensions.tab",
             {"0.1", "0.5", "1", "1.5", "3", "6", "9", "12", "20"});
    pf.writeBytes("Graphics/NoImage_Large.jpg", jpegOf(Qt::gray));
    pf.writeBytes("Graphics/NoImage_Small.jpg", jpegOf(Qt::gray));
    pf.write(kErdan + "Erdan.002", {"The world of Erdan."});
    pf.write(kHarbour + "Harbour.002", {"A harbour town."});
    gurpstest::writeLibrary(pf);
    // Written last, so each reader's file holds its own valid lines even where a helper above
    // wrote the same path.
    for (const Reader& r : all) pf.write(r.file, r.valid);
}

} // namespace

TEST(WorldAndSheetMutation, DamagedFilesNeverCrashAndRefusalsNameTheFileAndLine)
{
    World w;
    const QList<Reader> all = readers();
    // The files come before start, because the main window is built on the folder.
    layOut(w, all);
    w.start();
    // A fixed seed for the program's random numbers, so a failing run repeats.
    plat::SeedRandom(7);
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    quint32 seed = 20261215;
    const QString only = qEnvironmentVariable("ORVANE_MUTATION_ONLY");
    const bool trace = qEnvironmentVariableIsSet("ORVANE_MUTATION_TRACE");
    for (const Reader& r : all) {
        if (!only.isEmpty() && only != QLatin1String(r.name)) continue;
        // The seed rises once per reader that runs. No layout means 0 fixed lines.
        const QList<Mutation> list = mutations(r.valid, seed++, 60, true, r.layout ? r.layout->fixedLines : 0);
        for (int i = 0; i < list.size(); ++i) {
            const Mutation& m = list[i];
            SCOPED_TRACE(std::string(r.name) + ", " + m.what.toStdString());
            // A sanitizer stops the program before the trace is printed.
            if (trace) std::fprintf(stderr, "%s, %s\n", r.name, qPrintable(m.what));
            // Every mutation goes through parse, decoded from the damaged bytes.
            if (r.parse) r.parse(plat::decodeLines(m.bytes));
            // refusedAt above 0 marks a record shifted past its fixed lines, and the line where it
            // must be refused.
            const bool shifted = m.refusedAt > 0;
            if (shifted) expectLayoutRefuses(*r.layout, plat::decodeLines(m.bytes), m);
            // Through the file, opened as a user opens it, for a share and
            // for every shifted record.
            const int every = std::max<int>(1, int(list.size()) / std::max(1, r.opens));
            // Readers without a parse are opened on every mutation.
            if (r.fromFile && (i % every == every - 1 || !r.parse || shifted)) {
                w.pf.writeBytes(r.file, m.bytes);
                // Reset before the open as well, so the prompts checked hold only this open's
                // messages.
                w.reset();
                r.fromFile(w);
                if (shifted) expectSheetRefuses(w, r, m);
                w.reset();
            }
            ++runs;
        }
        // Restored, so later readers that open this file (such as the world map opening its
        // tileset) read it valid.
        w.pf.write(r.file, r.valid);
        if (qEnvironmentVariableIsSet("ORVANE_MUTATION_TIMES")) std::printf("%s: %lld ms\n", r.name, clock.restart());
    }
    // The run count is checked only in a full run, since ORVANE_MUTATION_ONLY runs just one
    // reader.
    if (only.isEmpty()) {
        EXPECT_GT(runs, 1000);
    }
}
