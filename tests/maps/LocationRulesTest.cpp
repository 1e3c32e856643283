// The location map's records and rules without a window: the map file and
// tileset layouts, orientation codes, presets and hit-testing, size circles,
// population entries, member placement and steps, and map link arrivals.
#include "game/LocationSteps.h"
#include "maps/LocationGeometry.h"
#include "maps/LocationMapFile.h"
#include "maps/LocationMembers.h"
#include "maps/LocationPopulation.h"
#include "maps/MapLinks.h"
#include "maps/LocationTestData.h"
#include "maps/WorldMapFile.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A 3 x 2 map written line by line: every cell's lines carry its column and
// row, so a reader that takes a wrong line is caught.
QStringList threeByTwo()
{
    // The header comes first: columns, rows, then the distance per square written with a comma.
    // Each cell that follows takes 16 lines (four tiles, four orientations, eight text lines),
    // written row by row with the columns inner, so the file has 3 + 6 × 16 = 99 lines.
    QStringList lines{"3", "2", "2,5"};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            // The id "column-row" goes into every text line of a cell, so cell (2, 1) reads "T1
            // 2-1", "Terrain 2-1" and "Hall 2-1".
            const QString id = QString("%1-%2").arg(c).arg(r);
            // The third tile line is left empty, so an empty tile must read back as an empty
            // string (Tile3 below).
            lines << "T1 " + id << "T2 " + id << "" << "T4 " + id;
            // The four orientation lines hold the column, the row, 0 and 7, so a read that is
            // shifted by a line yields wrong numbers.
            lines << QString::number(c) << QString::number(r) << "0" << "7";
            // These are the eight text lines: terrain, the first object's piece and placement, two
            // empty lines, the population entry, the map link and its target.
            lines << "Terrain " + id << "P1 " + id << "2A\\B:1" << "" << "" << "Character#G\\N" + id + "?Red"
                  << "1Keep" << "Hall " + id;
        }
    return lines;
}

TEST(LocationMapFile, CellsStandAtTheirLinesAndReadBackWhole)
{
    const QStringList lines = threeByTwo();
    // That is 3 header lines plus 6 cells of 16 lines each.
    ASSERT_EQ(lines.size(), 99);
    // The cell of column 2, row 1 starts at line 84.
    EXPECT_EQ(lines.at(84 - 1), "T1 2-1");
    // With 3 columns, column 2 and row 1, the cell index is 1 × 3 + 2 = 5, so its first line is 3
    // + 5 × 16 + 1 = 84.
    EXPECT_EQ(locationmapfile::cellLine(3, 2, 1), 84);

    LocationMapData map;
    // The second argument is the file's name, which the failure test below expects to find in the
    // error text.
    const auto r = locationmapfile::readLines(lines, "t.001", map);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(map.Columns, 3);
    EXPECT_EQ(map.Rows, 2);
    EXPECT_DOUBLE_EQ(map.SquareDistance, 2.5);  // a comma is read as the decimal separator
    const Square& s = map.at(2, 1);
    EXPECT_EQ(s.Tile1, "T1 2-1");
    EXPECT_EQ(s.Tile3, "");
    EXPECT_EQ(s.Tile4, "T4 2-1");
    // Orientation1 and Orientation2 carry this cell's column and row (2 and 1), and Orientation4
    // carries the 7 written for every cell.
    EXPECT_EQ(s.Orientation1, 2);
    EXPECT_EQ(s.Orientation2, 1);
    EXPECT_EQ(s.Orientation4, 7);
    EXPECT_EQ(s.TerrainName, "Terrain 2-1");  // line 92
    EXPECT_EQ(s.Object1Piece, "P1 2-1");
    EXPECT_EQ(s.Object1Placement, "2A\\B:1");
    EXPECT_EQ(s.Population, "Character#G\\N2-1?Red");  // line 97
    EXPECT_EQ(s.MapLink, "1Keep");
    EXPECT_EQ(s.LinkTarget, "Hall 2-1");  // line 99
    EXPECT_TRUE(s.Member.isEmpty());

    // format writes the same 99-line layout, so comparing the whole list checks every line's
    // place.
    QStringList again = locationmapfile::format(map);
    again[2] = "2,5";  // the distance is written with the user's separator
    EXPECT_EQ(again, lines);
}

TEST(LocationMapFile, BadNumbersAndShortFilesNameTheirLine)
{
    struct Case {
        const char* what;
        int line;
        QString value;  // replaces `line`; empty string with cut = the file ends before it
        bool cut;
    };
    const Case cases[] = {
        {"columns", 1, "three", false},
        {"rows", 2, "", false},
        {"distance", 3, "far", false},
        {"orientation of the first cell", 3 + 5, "x", false},
        {"orientation of the last cell", 84 + 7, "1.5", false},
        {"file ends inside the last cell's tiles", 84 + 2, "", true},
    };
    for (const Case& c : cases) {
        QStringList lines = threeByTwo();
        if (c.cut) lines = lines.mid(0, c.line - 1);
        else lines[c.line - 1] = c.value;
        LocationMapData map;
        const auto r = locationmapfile::readLines(lines, "Locations\\T\\T.001", map);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_TRUE(r.error.contains("Locations\\T\\T.001")) << c.what;
        if (!c.cut) EXPECT_EQ(r.line, c.line) << c.what;
        else EXPECT_EQ(r.line, 84 + 4) << c.what;  // the first orientation line it lacks
    }
}

TEST(LocationTileset, EntriesOfThreeLinesAndTheLaterColourWins)
{
    // Lines are taken three at a time as tile, name and preview colour. The seventh line starts a
    // third entry whose name and colour stay empty instead of the entry being dropped.
    const auto entries = LocationTilesets::parseLayer({"a_1.bmp", "A", "clRed", "b_1.bmp", "B", "clBlue", "c_1.bmp"});
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[2].Tile, "c_1.bmp");
    EXPECT_TRUE(entries[2].Name.isEmpty());
    EXPECT_TRUE(entries[2].PreviewColor.isEmpty());

    ProgramFolder pf;
    // Two tilesets list the same layer 1 tile with different colours, and only set B has a layer 3
    // list.
    pf.write("Tilesets - Locations/A/Layer1.cfg", {"S\\0007_1.bmp", "Stone", "clRed"});
    pf.write("Tilesets - Locations/B/Layer1.cfg", {"S\\0007_1.bmp", "Stone", "clBlue"});
    pf.write("Tilesets - Locations/B/Layer3.cfg", {"S\\Roof.bmp", "Roof", "clYellow"});
    LocationTilesets sets;
    // The tileset names come from the folders under the program folder; the shared tile is
    // expected to take set B's colour.
    sets.load(pf.root(), locationmapfile::tilesetNames(pf.root()));
    // A tile listed by both sets is kept as two entries, not merged.
    EXPECT_EQ(sets.Layers[0].size(), 2);  // both sets list the tile
    EXPECT_EQ(sets.Layers[2].size(), 1);
    Square s;
    s.Tile1 = "S\\0007_4.bmp";  // looked up under its variant 1
    // The later set's colour wins: clBlue, not A's clRed.
    EXPECT_EQ(sets.previewColorText(s), "clBlue");
    s.Tile3 = "S\\Roof.bmp";
    EXPECT_EQ(sets.previewColorText(s), "clYellow");  // the topmost listed layer
    s.Tile3 = "S\\Unlisted.bmp";
    // When the layer 3 tile is in no list, the colour falls back to the layer 1 tile's colour.
    EXPECT_EQ(sets.previewColorText(s), "clBlue");
}

TEST(LocationGeometry, OrientationCodesOnAPattern)
{
    // A 3 x 2 pattern with a red pixel at the top left.
    QImage img(3, 2, QImage::Format_RGB32);
    // The background is white, so the one red pixel is the only mark left after the image is
    // turned or mirrored.
    img.fill(Qt::white);
    img.setPixel(0, 0, qRgb(255, 0, 0));
    struct Case {
        int code;
        QSize size;
        QPoint red;
    };
    // Code 0 keeps the image. Codes 1, 2 and 3 turn it a quarter, a half and three quarters
    // clockwise, moving the red corner to top right, bottom right and bottom left. Codes 4 and 6
    // mirror it left-right and top-bottom. Code 5 swaps the axes along the main diagonal and code
    // 7 along the other. Codes 8 and -1 leave it unchanged.
    const Case cases[] = {
        {0, {3, 2}, {0, 0}}, {1, {2, 3}, {1, 0}}, {2, {3, 2}, {2, 1}}, {3, {2, 3}, {0, 2}},
        {4, {3, 2}, {2, 0}}, {5, {2, 3}, {0, 0}}, {6, {3, 2}, {0, 1}}, {7, {2, 3}, {1, 2}},
        {8, {3, 2}, {0, 0}}, {-1, {3, 2}, {0, 0}},
    };
    for (const Case& c : cases) {
        const QImage out = locgeo::oriented(img, c.code);
        ASSERT_EQ(out.size(), c.size) << c.code;
        // Counting the red pixels catches a pixel that shows up twice as well as one that is lost.
        int reds = 0;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                if (out.pixel(x, y) == qRgb(255, 0, 0)) {
                    ++reds;
                    EXPECT_EQ(QPoint(x, y), c.red) << "code " << c.code;
                }
        EXPECT_EQ(reds, 1) << c.code;
    }
}

TEST(LocationGeometry, PresetsViewSquaresAndFirstShown)
{
    struct Case {
        QSize screen;
        int preset, columns, rows, jumpColumns, jumpRows;
    };
    // 1600 x 1200 gets preset 2, 1920 x 1080 gets preset 3 and 1920 x 1200 gets preset 4, so the
    // preset depends on both dimensions. 2560 x 1440 stays at preset 4, the largest shown.
    const Case cases[] = {
        {{1366, 768}, 1, 14, 11, 0, 1},  {{1920, 1080}, 3, 24, 17, 5, 4}, {{1920, 1200}, 4, 30, 20, 8, 5},
        {{1600, 1200}, 2, 18, 15, 2, 3}, {{2560, 1440}, 4, 30, 20, 8, 5},
    };
    for (const Case& c : cases) {
        const auto p = locgeo::locationMapPreset(c.screen);
        EXPECT_EQ(p.number, c.preset) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(p.visibleColumns, c.columns);
        EXPECT_EQ(p.visibleRows, c.rows);
        EXPECT_EQ(p.jumpColumnOffset, c.jumpColumns);
        EXPECT_EQ(p.jumpRowOffset, c.jumpRows);
    }
    using locgeo::ViewSquare;
    // Squares are 40 pixels wide and counted from 1: pixel 39 is still square 1 and pixel 40
    // starts square 2. Likewise (759, 639) gives 759 / 40 + 1 = 19 and 639 / 40 + 1 = 16.
    EXPECT_EQ(locgeo::mouseToTile(0, 0), (ViewSquare{1, 1}));
    EXPECT_EQ(locgeo::mouseToTile(39, 40), (ViewSquare{1, 2}));
    EXPECT_EQ(locgeo::mouseToTile(759, 639), (ViewSquare{19, 16}));
    // With 18 x 15 visible squares, view square (19, 16) still counts as valid, while column 20
    // and column 0 do not.
    EXPECT_TRUE(locgeo::validViewSquare({19, 16}, 18, 15));
    EXPECT_FALSE(locgeo::validViewSquare({20, 16}, 18, 15));
    EXPECT_FALSE(locgeo::validViewSquare({0, 3}, 18, 15));
    // The first shown column and row are added minus one: 3 + 10 - 1 = 12 and 2 + 20 - 1 = 21.
    EXPECT_EQ(locgeo::tileToArray({3, 2}, 10, 20), (ViewSquare{12, 21}));
    // A 100 x 80 map on preset 2: Draw(1000, 1000) shows the bottom right corner.
    EXPECT_EQ(locgeo::firstShown(1000, 100, 18), 82);
    // The first shown square is held to the map size minus the visible count: 80 - 15 = 65, and
    // 100 - 18 = 82 above. With first column 82, view column 19 maps to 82 + 19 - 1 = 100, the
    // last column.
    EXPECT_EQ(locgeo::firstShown(1000, 80, 15), 65);
    // A value below 1 is raised to 1. The same happens when the map is smaller than the view and
    // the size minus the view count would be negative.
    EXPECT_EQ(locgeo::firstShown(-4, 100, 18), 1);
    EXPECT_EQ(locgeo::firstShown(5, 10, 18), 1);  // a map smaller than the view
}

TEST(LocationGeometry, SizeCircles)
{
    const QStringList limits{"0.1", "0.5", "1", "1.5", "3", "6", "9", "12", "20"};
    struct Case {
        const char* size;
        double distance;
        int radius;
    };
    // The expected radii fit the size's limit divided by the distance per square, times 20 pixels
    // (half a square): Medium 1.5 / 1.5 × 20 = 20, Tiny 0.5 / 1.5 × 20 = 6.67, Small 1 / 1.6 × 20
    // = 12.5, Large 3 / 1.5 × 20 = 40 and Colossal 20 / 1.5 × 20 = 266.7. An unknown size name, or
    // a distance of zero or less, gives 0.
    const Case cases[] = {
        {"Medium", 1.5, 20},  // touches the square's edges
        {"Large", 1.5, 40},  {"Tiny", 1.5, 7},   // 6.67 -> 7
        {"Small", 1.6, 12},  // 12.5 -> 12, halves to even
        {"Colossal", 1.5, 267}, {"Enormous", 1.5, 0}, {"Medium", 0, 0}, {"Medium", -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(locgeo::sizeCircleRadius(c.size, limits, c.distance), c.radius) << c.size << " " << c.distance;
    EXPECT_EQ(locgeo::sizeCircleRadius("Medium", {}, 1.5), 0);  // no dimensions table
    // The number is padded to two digits after an underscore.
    EXPECT_EQ(locgeo::numberedName("Well", 9), "Well_09");
    EXPECT_EQ(locgeo::numberedName("Well", 10), "Well_10");
}

TEST(LocationPopulation, EntriesAreSplitAndChecked)
{
    struct Case {
        const char* line;
        const char* kind;
        const char* group;
        const char* name;
        const char* token;
        bool usable;
    };
    // An entry reads kind#group\name?token. It is unusable when the group or name is "..", the
    // group holds a colon, the name holds a dot or is only a space, or the token holds a relative
    // path. An empty token is still usable. Without "#" the whole line becomes the kind, and with
    // "#" but no "\" only the kind is filled.
    const Case cases[] = {
        {"Creature#Harbour Watch\\Orc?Tavorin - Red", "Creature", "Harbour Watch", "Orc", "Tavorin - Red", true},
        {"Character#Harbour\\Anna?Tavorin - Blue", "Character", "Harbour", "Anna", "Tavorin - Blue", true},
        {"Beast#G\\Rat?", "Beast", "G", "Rat", "", true},
        {"Creature#..\\Orc?Red", "Creature", "..", "Orc", "Red", false},
        {"Creature#Watch\\..?Red", "Creature", "Watch", "..", "Red", false},
        {"Creature#Wa:tch\\Orc?Red", "Creature", "Wa:tch", "Orc", "Red", false},
        {"Character#Watch\\Anna.bak?Red", "Character", "Watch", "Anna.bak", "Red", false},
        {"Creature#Watch\\Orc?..\\..\\x", "Creature", "Watch", "Orc", "..\\..\\x", false},
        {"Creature#Watch\\ ?Red", "Creature", "Watch", " ", "Red", false},
        {"Creature Watch Orc", "Creature Watch Orc", "", "", "", false},
        {"Creature#Watch?Orc", "Creature", "", "", "", false},
    };
    for (const Case& c : cases) {
        // parse fills the fields even for an unusable entry. entryProblem returns an empty text
        // only for a usable one.
        const auto e = population::parse(c.line);
        EXPECT_EQ(e.kind, c.kind) << c.line;
        EXPECT_EQ(e.group, c.group) << c.line;
        EXPECT_EQ(e.name, c.name) << c.line;
        EXPECT_EQ(e.token, c.token) << c.line;
        EXPECT_EQ(population::entryProblem(e).isEmpty(), c.usable) << c.line;
    }
}

TEST(LocationPopulation, TokenFixUp)
{
    const QStringList existing{"Tavorin - Red", "Blue", "Tavorin - Black"};
    // The lambda answers which token names exist.
    auto exists = [&](const QString& t) { return existing.contains(t); };
    struct Case {
        const char* line;
        const char* fixed;
    };
    // A token that exists is kept as it is. A bare token that exists gains the "Tavorin - "
    // prefix, even though the prefixed name is not in the list. A token that is not found becomes
    // "Tavorin - Black", and an empty line stays empty.
    const Case cases[] = {
        {"Creature#W\\Orc?Tavorin - Red", "Creature#W\\Orc?Tavorin - Red"},
        {"Creature#W\\Orc?Green", "Creature#W\\Orc?Tavorin - Black"},  // no Green.bmp
        {"Creature#W\\Orc?Blue", "Creature#W\\Orc?Tavorin - Blue"},     // Blue.bmp exists
        {"Creature#W\\Orc?Missing", "Creature#W\\Orc?Tavorin - Black"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(population::fixToken(c.line, exists), c.fixed) << c.line;
}

class PopulationFixture : public ::testing::Test {
protected:
    // The program folder gets the tileset, the tokens and the records of Anna, Orc and Rat. Wolf
    // has no record, so its entry takes the missing-record path.
    void SetUp() override
    {
        loctest::writeTileset(pf);
        loctest::writeRecords(pf);
        game.AppFolder = pf.root();
        game.RuleSystem = "Tavorin";
        // The map is 6 x 4 squares of Street. Row 1 holds the four entries, and column 2 is Yard,
        // so Orc's square has a different terrain from Anna's.
        map = loctest::makeMap(6, 4, [](int c, int r, Square& s) {
            if (c == 1 && r == 1) s.Population = "Character#Harbour\\Anna?Tavorin - Blue";
            if (c == 2 && r == 1) s.Population = "Creature#Harbour\\Orc?Tavorin - Red";
            if (c == 3 && r == 1) s.Population = "Creature#Harbour\\Wolf?Tavorin - Red";  // no record
            if (c == 4 && r == 1) s.Population = "Creature#..\\Orc?Tavorin - Red";
            if (c == 2) s.TerrainName = "Yard";
        });
    }
    ProgramFolder pf;
    CurrentGame game;
    LocationMapData map;
};

TEST_F(PopulationFixture, OneGroupWithItsMembersOnTheirSquares)
{
    // populateSquare takes the location name, the map, a column and a row. It reads that square's
    // entry and its record, then returns whether it created the group, the square's mark and any
    // messages.
    const auto anna = population::populateSquare(game, "Harbour", map, 1, 1);
    EXPECT_TRUE(anna.groupCreated);
    EXPECT_EQ(anna.mark, "Harbour?Anna");
    EXPECT_TRUE(anna.messages.isEmpty());
    // The second entry of the same group joins the existing group instead of making a new one.
    const auto orc = population::populateSquare(game, "Harbour", map, 2, 1);
    EXPECT_FALSE(orc.groupCreated);
    EXPECT_EQ(orc.mark, "Harbour?Orc2");
    ASSERT_EQ(game.LoadedGroups.size(), 1);
    const Group& g = game.LoadedGroups.first();
    EXPECT_EQ(g.Name, "Harbour");
    EXPECT_EQ(g.ForcedMovementRate, -1);
    EXPECT_TRUE(g.WorldName.isEmpty());
    ASSERT_EQ(g.Members.size(), 2);
    const GroupMember& a = g.Members[0];
    EXPECT_EQ(a.Race, "Elf");
    EXPECT_EQ(a.LocationName, "Harbour");
    EXPECT_EQ(a.LocationColumns, 6);
    EXPECT_EQ(a.LocationRows, 4);
    EXPECT_EQ(a.X, 1);
    EXPECT_EQ(a.Y, 1);
    EXPECT_EQ(a.TerrainName, "Street");
    EXPECT_EQ(a.Token, "Tavorin - Blue");
    EXPECT_EQ(a.ForcedMovementRate, -1);
    EXPECT_EQ(a.MovementRate, 9);  // 12 with a quarter of the maximum load carried
    const GroupMember& o = g.Members[1];
    EXPECT_EQ(o.Name, "Orc2");
    EXPECT_EQ(o.Race, "Orc");
    EXPECT_EQ(o.TerrainName, "Yard");
    EXPECT_EQ(o.ForcedMovementRate, -1);
    // Life is rolled, so only its range is checked; current life starts at the total.
    EXPECT_GE(o.TotalLife, 5);
    EXPECT_LE(o.TotalLife, 26);
    EXPECT_EQ(o.CurrentLife, o.TotalLife);
    EXPECT_EQ(o.Attacks[59], "Bite");
    EXPECT_EQ(o.Attacks[60], "Claw");
}

TEST_F(PopulationFixture, MissingRecordsAndBadNames)
{
    population::populateSquare(game, "Harbour", map, 1, 1);
    // Wolf has no record: there is no mark and one message, yet a member named Wolf2 is still
    // added with empty location fields, so it stays off the map.
    const auto wolf = population::populateSquare(game, "Harbour", map, 3, 1);
    EXPECT_TRUE(wolf.mark.isEmpty());
    ASSERT_EQ(wolf.messages.size(), 1);
    EXPECT_EQ(wolf.messages.first(), "Cannot load creature \"Wolf\". Such creature does not exist.");
    const GroupMember& w = game.LoadedGroups.first().Members.last();
    EXPECT_EQ(w.Name, "Wolf2");
    EXPECT_EQ(w.Race, "Wolf");
    EXPECT_TRUE(w.LocationName.isEmpty());
    EXPECT_EQ(w.ForcedMovementRate, -1);

    // The bad entry is refused before any member is made. Its message names the square counted
    // from 1, so column 4, row 1 becomes X:5 Y:2.
    const auto bad = population::populateSquare(game, "Harbour", map, 4, 1);
    EXPECT_TRUE(bad.mark.isEmpty());
    EXPECT_FALSE(bad.groupCreated);
    ASSERT_EQ(bad.messages.size(), 1);
    EXPECT_TRUE(bad.messages.first().contains("X:5 Y:2"));
    // Only Anna and Wolf2 remain.
    EXPECT_EQ(game.LoadedGroups.size(), 1);
    EXPECT_EQ(game.LoadedGroups.first().Members.size(), 2);
}

TEST_F(PopulationFixture, ARecordCutShortOrShiftedJoinsBareAndIsToldOnce)
{
    // The record as the sheet writes it, then damaged: cut inside its fixed
    // part, a fixed line deleted, a blank line added. Its member joins the
    // group with its names only, off the map, as a missing record's does.
    struct Case {
        const char* what;
        const char* file;
        const char* kind;
        const char* name;
        int column;
        // damage edits the record's lines before they are written back.
        std::function<void(QStringList&)> damage;
        int line;      // the line the message names
        QString says;  // after "The <kind> file "
    } cases[] = {
        {"cut", "Data/Tavorin/Creatures/Orc.mon", "creature", "Orc", 2, [](QStringList& l) { l = l.mid(0, 300); },
         301, "ends before its 500 fixed lines"},
        {"line 7 deleted", "Data/Tavorin/Creatures/Orc.mon", "creature", "Orc", 2, [](QStringList& l) { l.removeAt(6); },
         501, "holds \"Grey skin.\" instead of the marker \"##PHYSICAL_DESCRIPTION##\" after its 500 fixed lines"},
        {"a blank line added", "Data/Tavorin/Characters/Anna.chr", "character", "Anna", 1,
         [](QStringList& l) { l.insert(3, QString()); }, 836,
         "holds \"\" instead of the marker \"##PHYSICAL_DESCRIPTION##\" after its 835 fixed lines"},
    };
    // Each case appends the markers and a description to the record's fixed lines, damages the
    // list, writes it, and populates that record's square.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = QLatin1String(c.file);
        const QStringList fixed = pf.read(file);
        QStringList lines = fixed + QStringList{"##PHYSICAL_DESCRIPTION##", "Grey skin.", "##COMBAT_DESCRIPTION##"};
        c.damage(lines);
        pf.write(file, lines);
        // Clearing the groups makes each case start a new Harbour group, so the damaged member is
        // its only one.
        game.LoadedGroups.clear();

        const auto out = population::populateSquare(game, "Harbour", map, c.column, 1);
        EXPECT_EQ(out.messages, QStringList({QStringLiteral("Cannot load %1 \"%2\". %3, line %4: The %1 file %5.")
                                                 .arg(QLatin1String(c.kind), QLatin1String(c.name),
                                                      QDir::toNativeSeparators(pf.file(file)),
                                                      QString::number(c.line), c.says)}));
        EXPECT_TRUE(out.mark.isEmpty());
        ASSERT_EQ(game.LoadedGroups.size(), 1);
        ASSERT_EQ(game.LoadedGroups.first().Members.size(), 1);
        const GroupMember& m = game.LoadedGroups.first().Members.first();
        EXPECT_TRUE(m.LocationName.isEmpty());
        EXPECT_EQ(m.TotalLife, 0);
        EXPECT_TRUE(m.Size.isEmpty());
        // Restoring the record keeps the next case, which may damage the same Orc file, from
        // starting from an already broken one.
        pf.write(file, fixed);
    }
}

TEST(LocationSteps, EdgesRefuseWithTheDirectionsMessage)
{
    struct Case {
        int x, y;
        char dir;
        bool ok;
        int nx, ny;
        const char* message;
    };
    const char* north = "Map boundaries have been reached. Cannot move in the north direction.";
    const char* east = "Map boundaries have been reached. Cannot move in the east direction.";
    const char* south = "Map boundaries have been reached. Cannot move in the south direction.";
    const char* west = "Map boundaries have been reached. Cannot move in the west direction.";
    // On a 10 x 6 map, columns run 0 to 9 and rows 0 to 5. North lowers Y and south raises it. A
    // refused step keeps the position and names the direction.
    const Case cases[] = {
        {3, 3, 'N', true, 3, 2, ""},  {3, 0, 'N', false, 3, 0, north}, {3, 3, 'E', true, 4, 3, ""},
        {9, 3, 'E', false, 9, 3, east}, {3, 3, 'S', true, 3, 4, ""},  {3, 5, 'S', false, 3, 5, south},
        {3, 3, 'W', true, 2, 3, ""},  {0, 3, 'W', false, 0, 3, west},
    };
    for (const Case& c : cases) {
        GroupMember m;
        m.X = c.x;
        m.Y = c.y;
        m.LocationColumns = 10;
        m.LocationRows = 6;
        // step reads the member's X, Y and map size and returns the new square, whether the step
        // is allowed, and the message.
        const auto s = locsteps::step(m, QChar(c.dir));
        EXPECT_EQ(s.ok, c.ok) << c.dir << c.x << "," << c.y;
        EXPECT_EQ(s.x, c.nx) << c.dir;
        EXPECT_EQ(s.y, c.ny) << c.dir;
        EXPECT_EQ(s.message, c.message) << c.dir;
    }
    // A member whose record holds no map size cannot step east (no division by zero).
    GroupMember odd;
    EXPECT_FALSE(locsteps::step(odd, 'E').ok);
}

TEST(LocationMembers, PlacingTakingOffAndMovingMarks)
{
    CurrentGame game;
    Group g = newGroup("Guards");
    GroupMember a;
    a.Name = "Anna";
    GroupMember b;
    b.Name = "Orc2";
    g.Members << a << b;
    game.LoadedGroups << g;
    // The map is 5 x 5, with Yard in column 3 and Street elsewhere.
    LocationMapData map = loctest::makeMap(5, 5, [](int c, int, Square& s) {
        if (c == 3) s.TerrainName = "Yard";
    });

    // Placing, and placing again elsewhere: the old square is cleared.
    ASSERT_TRUE(locmembers::placeMember(game, map, "Keep", "Guards", "Anna", "Tavorin - Red", 1, 1));
    // Placing Anna a second time moves her mark and replaces her token with the new one.
    ASSERT_TRUE(locmembers::placeMember(game, map, "Keep", "Guards", "Anna", "Tavorin - Blue", 2, 1));
    EXPECT_TRUE(map.at(1, 1).Member.isEmpty());
    EXPECT_EQ(map.at(2, 1).Member, "Guards?Anna");
    // anna refers into game's list, so later changes made through game show through it.
    const GroupMember& anna = game.LoadedGroups[0].Members[0];
    EXPECT_EQ(anna.Token, "Tavorin - Blue");
    EXPECT_EQ(anna.LocationColumns, 5);
    // Unknown members and taken squares are refused.
    EXPECT_FALSE(locmembers::placeMember(game, map, "Keep", "Guards", "Bob", "Tavorin - Red", 0, 0));
    // Orc2 is refused on Anna's square (2, 1) and then placed on (3, 1).
    EXPECT_FALSE(locmembers::placeMember(game, map, "Keep", "Guards", "Orc2", "Tavorin - Red", 2, 1));
    ASSERT_TRUE(locmembers::placeMember(game, map, "Keep", "Guards", "Orc2", "Tavorin - Red", 3, 1));

    // A step east onto Orc2's square is refused and Anna goes back.
    QString why;
    // Anna's X is set to the new column before the call. moveMark gets group index 0, member index
    // 0 and the old square (2, 1); on refusal it writes the old column back.
    game.LoadedGroups[0].Members[0].X = 3;
    EXPECT_FALSE(locmembers::moveMark(game, map, 0, 0, 2, 1, why));
    EXPECT_EQ(anna.X, 2);
    EXPECT_EQ(why, "\"Orc2\" already stands on that square. \"Anna\" cannot move there.");
    EXPECT_EQ(map.at(3, 1).Member, "Guards?Orc2");
    EXPECT_DOUBLE_EQ(anna.DistanceThisRound, 0);
    // Two steps south add the distance twice.
    for (int k = 0; k < 2; ++k) {
        const int oldY = anna.Y;
        game.LoadedGroups[0].Members[0].Y = oldY + 1;
        // Each pass sets the new row first and passes the old one. Each step adds the 1.5 distance
        // per square, so 2 × 1.5 = 3.0.
        EXPECT_TRUE(locmembers::moveMark(game, map, 0, 0, 2, oldY, why));
    }
    EXPECT_EQ(map.at(2, 3).Member, "Guards?Anna");
    EXPECT_TRUE(map.at(2, 1).Member.isEmpty());
    EXPECT_DOUBLE_EQ(anna.DistanceThisRound, 3.0);

    // Renaming the group relabels the square's mark.
    map.at(3, 1).Member = locmembers::replaceEntry(map.at(3, 1).Member, "Guards?", "Watch?");
    EXPECT_EQ(map.at(3, 1).Member, "Watch?Orc2");

    // Taking Anna off resets her location fields.
    locmembers::takeOff(game, map, 2, 3);
    EXPECT_TRUE(map.at(2, 3).Member.isEmpty());
    EXPECT_TRUE(anna.LocationName.isEmpty());
    EXPECT_TRUE(anna.Token.isEmpty());
    EXPECT_EQ(anna.X, 0);
    EXPECT_EQ(anna.LocationRows, 0);

    // Marking loaded members skips squares off the map and taken squares.
    game.LoadedGroups[0].Members[0].LocationName = "Keep";
    game.LoadedGroups[0].Members[0].X = 3;
    game.LoadedGroups[0].Members[0].Y = 1;  // Orc2's square
    game.LoadedGroups[0].Members[1].X = 9;  // off the map
    // The fresh map has no marks. markLoadedMembers places the members whose LocationName is
    // "Keep".
    LocationMapData fresh = loctest::makeMap(5, 5);
    QStringList skipped;
    // Anna lands on (3, 1) because Orc2, standing at column 9 of a 5-column map, is skipped;
    // skipped gets that one entry.
    locmembers::markLoadedMembers(game, fresh, "Keep", skipped);
    EXPECT_EQ(fresh.at(3, 1).Member, "Guards?Anna");
    EXPECT_EQ(skipped.size(), 1);
}

TEST(MapLinks, ArrivalIsTheFirstExactTerrainInRowOrder)
{
    ProgramFolder pf;
    // Hall stands at (3, 0), (0, 2) and (1, 0). Row 0 is scanned first, left to right, so (1, 0)
    // is found before the others.
    loctest::writeMap(pf, "Keep", loctest::makeMap(4, 3, [](int c, int r, Square& s) {
                          if ((c == 3 && r == 0) || (c == 0 && r == 2) || (c == 1 && r == 0)) s.TerrainName = "Hall";
                          if (c == 2 && r == 0) s.TerrainName = "harbour";
                      }));
    const auto hall = maplinks::findLocationArrival(pf.root(), "Keep", "Hall");
    ASSERT_TRUE(hall.ok);
    EXPECT_TRUE(hall.found);
    EXPECT_EQ(hall.column, 1);
    EXPECT_EQ(hall.row, 0);
    EXPECT_EQ(hall.columns, 4);
    EXPECT_EQ(hall.rows, 3);
    EXPECT_FALSE(maplinks::findLocationArrival(pf.root(), "Keep", "Harbour").found);  // letter case counts
    // A map that does not exist, or the map name "..", makes the lookup fail with ok false rather
    // than merely find nothing.
    EXPECT_FALSE(maplinks::findLocationArrival(pf.root(), "Nowhere", "Hall").ok);
    EXPECT_FALSE(maplinks::findLocationArrival(pf.root(), "..", "Hall").ok);

    // A world map is searched the same way, and the result also carries the map's calendar name.
    WorldMapData w;
    w.resize(3, 2);
    w.HexagonDistance = "10";
    w.CalendarName = "Northern";
    w.at(2, 1).TerrainName = "Harbour";
    pf.write("Worlds/North/North.001", worldmapfile::format(w));
    const auto port = maplinks::findWorldArrival(pf.root(), "North", "Harbour");
    ASSERT_TRUE(port.found);
    EXPECT_EQ(port.column, 2);
    EXPECT_EQ(port.row, 1);
    EXPECT_EQ(port.calendarName, "Northern");

    // The link's first character picks the kind, 0 for a world map and 1 for a location map, and
    // the rest is the map name. Any other digit, or an empty link, gives None.
    EXPECT_EQ(maplinks::parse("0North").kind, maplinks::Kind::World);
    EXPECT_EQ(maplinks::parse("1Keep").mapName, "Keep");
    EXPECT_EQ(maplinks::parse("").kind, maplinks::Kind::None);
    EXPECT_EQ(maplinks::parse("2Keep").kind, maplinks::Kind::None);
}

} // namespace

TEST(LocationMembers, MarksChangeOnlyByWholeEntries)
{
    const struct {
        const char *mark, *from, *to, *result;
    } cases[] = {
        {"Guards?Orc2", "Guards?", "Watch?", "Watch?Orc2"},           // a rename
        {"Guards?Orc2", "Guards?Orc2", "", ""},                       // a disband
        {"Old Guards?Orc2", "Guards?", "Watch?", "Old Guards?Orc2"},  // not inside a longer name
        {"Guards?Orc21", "Guards?Orc2", "", "Guards?Orc21"},
        {"Town?Guards?", "Guards?", "Watch?", "Town?Guards?"},        // the group entry only
        {"guards?Orc2", "Guards?", "Watch?", "guards?Orc2"},          // letter case counts
        {"Guards?Orc2", "", "Watch?", "Guards?Orc2"},
        {"", "Guards?", "Watch?", ""},
    };
    // replaceEntry changes a mark only when the mark begins with `from`, case included, and `from`
    // ends at a "?" or at the mark's end. So "Old Guards?" and "Guards?Orc21" are left alone, in
    // "Town?Guards?" only the first entry is compared, and an empty `from` changes nothing.
    for (const auto& c : cases)
        EXPECT_EQ(locmembers::replaceEntry(c.mark, c.from, c.to), c.result) << c.mark << " / " << c.from;
}
