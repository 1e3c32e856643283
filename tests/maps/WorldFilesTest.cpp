// The world's files: the map file and the tilesets with their tile matching.
#include "maps/WorldMapFile.h"
#include "maps/WorldTileset.h"
#include "platform/Errors.h"
#include "support/Fixture.h"

#include <QPoint>
#include <gtest/gtest.h>

namespace {

// A map of 3 columns and 2 rows whose cells name their own position.
QStringList smallMap()
{
    // The four header lines give columns, rows, hexagon distance and calendar name, and readText
    // reads them as Columns, Rows, HexagonDistance and CalendarName.
    QStringList lines{"3", "2", "24", "Default Modern"};
    // Rows are the outer loop and columns the inner one, the order the file keeps. Each cell has
    // 11 lines: four tiles, four orientations (column, row, 0, 3), terrain, map link and link
    // target. Only row 1 has a second tile, and only cell (2, 1) has a link.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            lines << QString("Set\\Grass_%1.bmp").arg(c + 1) << (r == 1 ? "Set\\River.bmp" : "") << "" << ""
                  << QString::number(c) << QString::number(r) << "0" << "3" << QString("Cell %1-%2").arg(c).arg(r)
                  << (c == 2 && r == 1 ? "1Harbour Town" : "") << (c == 2 && r == 1 ? "Gate" : "");
    return lines;
}

} // namespace

TEST(WorldMapFile, CellsAreReadRowByRowWithTheColumnInner)
{
    const QStringList lines = smallMap();
    ASSERT_EQ(lines.size(), 70);  // 4 + 6 x 11
    // cellLine gives the one-based first line of a cell. For 3 columns and cell (2, 1), 4 header
    // lines and 5 earlier cells of 11 lines come first: 4 + 55 + 1 = 60. That line is at(59), the
    // cell's Grass_3 tile.
    EXPECT_EQ(worldmapfile::cellLine(3, 2, 1), 60);
    EXPECT_EQ(lines.at(60 - 1), "Set\\Grass_3.bmp");

    WorldMapData map;
    QList<QPoint> order;
    // The callback runs once per cell as it is read, so order records the reading order.
    const auto result = worldmapfile::readText(lines.join("\r\n"), "Worlds\\Test\\Test.001", map,
                                               [&](int c, int r) { order << QPoint(c, r); });
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(map.Columns, 3);
    EXPECT_EQ(map.Rows, 2);
    EXPECT_EQ(map.HexagonDistance, "24");
    EXPECT_EQ(map.CalendarName, "Default Modern");
    EXPECT_EQ(order, QList<QPoint>({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));

    const Hexagon& h = map.at(2, 1);
    EXPECT_EQ(h.Tile1, "Set\\Grass_3.bmp");
    EXPECT_EQ(h.Tile2, "Set\\River.bmp");
    EXPECT_EQ(h.Tile3, "");
    // Orientations were written as column, row, 0 and 3, so cell (2, 1) reads 2, 1, 0, 3.
    EXPECT_EQ(h.Orientation1, 2);
    EXPECT_EQ(h.Orientation2, 1);
    EXPECT_EQ(h.Orientation3, 0);
    EXPECT_EQ(h.Orientation4, 3);
    EXPECT_EQ(h.TerrainName, "Cell 2-1");
    EXPECT_EQ(h.MapLink, "1Harbour Town");
    EXPECT_EQ(h.LinkTarget, "Gate");
    // Groups are not in the file, so they read as empty.
    EXPECT_EQ(h.Groups, "");
    // format writes the same 70 lines back, so reading and then writing leaves the file unchanged.
    EXPECT_EQ(worldmapfile::format(map), lines);
}

TEST(WorldMapFile, LinesAfterTheLastCellAreIgnoredAndTheLastLinksMayBeMissing)
{
    QStringList lines = smallMap();
    WorldMapData map;
    // Lines past the last cell do not fail the read. LF line ends read like the CR LF used above.
    EXPECT_TRUE(worldmapfile::readText((lines + QStringList{"extra", "x"}).join("\n"), "W", map).ok);
    // The last cell's terrain, link and target lines may be cut off: they read as empty.
    lines = lines.mid(0, lines.size() - 3);
    ASSERT_TRUE(worldmapfile::readText(lines.join("\n"), "W", map).ok);
    EXPECT_EQ(map.at(2, 1).TerrainName, "");
}

TEST(WorldMapFile, BadFilesNameTheFileAndTheLine)
{
    struct Case {
        const char* what;
        std::function<void(QStringList&)> spoil;
        int line;
        const char* message;
    };
    const QList<Case> cases = {
        {"columns not a number", [](QStringList& l) { l[0] = "three"; }, 1,
         "'three' is not a valid integer value (Worlds\\Test\\Test.001, line 1)."},
        {"no rows", [](QStringList& l) { l[1] = "0"; }, 2,
         "A world map needs at least one row (Worlds\\Test\\Test.001, line 2)."},
        {"orientation", [](QStringList& l) { l[60 - 1 + 5] = "x"; }, 65,
         "'x' is not a valid integer value (Worlds\\Test\\Test.001, line 65)."},
        // Cut inside the tiles of the fourth cell: its first orientation line fails.
        {"cut in the tiles", [](QStringList& l) { l = l.mid(0, 4 + 33 + 2); }, 4 + 33 + 5,
         "'' is not a valid integer value (Worlds\\Test\\Test.001, line 42)."},
        // Cut inside the orientations of the fourth cell.
        {"cut in the orientations", [](QStringList& l) { l = l.mid(0, 4 + 33 + 6); }, 44,
         "'' is not a valid integer value (Worlds\\Test\\Test.001, line 44)."},
        // Cut after the orientations of the fifth cell: the sixth cell's first orientation.
        {"cut in the links", [](QStringList& l) { l = l.mid(0, 4 + 44 + 9); }, 4 + 55 + 5,
         "'' is not a valid integer value (Worlds\\Test\\Test.001, line 64)."},
        {"empty file", [](QStringList& l) { l.clear(); }, 1,
         "'' is not a valid integer value (Worlds\\Test\\Test.001, line 1)."},
        // A huge map in a short file fails before it takes any memory.
        {"huge counts", [](QStringList& l) { l[0] = "2000000000"; l[1] = "2000000000"; }, 70 + 4 + 1,
         "'' is not a valid integer value (Worlds\\Test\\Test.001, line 75)."},
    };
    for (const Case& c : cases) {
        QStringList lines = smallMap();
        c.spoil(lines);
        WorldMapData map;
        const auto r = worldmapfile::readText(lines.join("\r\n"), "Worlds\\Test\\Test.001", map);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.line, c.line) << c.what;
        EXPECT_EQ(r.error, c.message) << c.what;
    }
}

TEST(WorldMapFile, EqualTextsShareOneCopy)
{
    WorldMapData map;
    ASSERT_TRUE(worldmapfile::readText(smallMap().join("\n"), "W", map).ok);
    // Tile2 of (0, 1) and (1, 1) both come from separate "Set\River.bmp" lines. isSharedWith shows
    // the reader keeps one QString buffer for equal texts.
    EXPECT_TRUE(map.at(0, 1).Tile2.isSharedWith(map.at(1, 1).Tile2));
}

TEST(WorldTilesets, EntriesOfSevenLinesWithEmptyValuesAsZero)
{
    WorldTilesets sets;
    // An entry is seven lines: tile, name, colour, then terrain modifier, visibility modifier, and
    // day and night encounter chance, in the order statusTexts reports them. The first entry has
    // empty fifth and seventh lines; the second stops after four lines.
    sets.addLayerFile(2, {"Set\\Road.bmp", "Road", "clMaroon", "25", "", "0", "", "Set\\River.bmp", "River", "clBlue",
                          "-10"});
    ASSERT_EQ(sets.layer(2).size(), 2);
    // In a whole entry, empty values become "0". In the cut entry, the unread fields stay empty
    // instead.
    EXPECT_EQ(sets.layer(2)[0], (LayerData{"Set\\Road.bmp", "Road", "clMaroon", "25", "0", "0", "0"}));
    // A last entry cut short keeps its unread fields empty.
    EXPECT_EQ(sets.layer(2)[1], (LayerData{"Set\\River.bmp", "River", "clBlue", "-10", "", "", ""}));
}

TEST(WorldTilesets, LayerFilesHoldNumbersWhereTheyAreUsed)
{
    // A sound seven-line entry, reused to build the cases.
    const QStringList road{"S\\Road.bmp", "Road", "clMaroon", "25", "", "0", "5"};
    struct Case {
        const char* what;
        QStringList lines;
        const char* refusal;  // empty: sound
    };
    const QList<Case> cases = {
        {"two entries", road + road, ""},
        {"empty values read as 0", {"S\\A.bmp", "A", "clRed", "", "", "", ""}, ""},
        {"the limits", {"S\\A.bmp", "A", "clRed", "-1000000", "1000000", " 7", "$10"}, ""},
        {"a word", road + QStringList{"S\\B.bmp", "B", "clBlue", "-10", "far", "0", "0"},
         "'far' is not a valid integer value (L, line 12)."},
        {"a decimal", {"S\\A.bmp", "A", "clRed", "2.5", "0", "0", "0"},
         "'2.5' is not a valid integer value (L, line 4)."},
        {"past the whole numbers", {"S\\A.bmp", "A", "clRed", "0", "0", "0", "99999999999"},
         "'99999999999' is not a valid integer value (L, line 7)."},
        {"too large to sum", {"S\\A.bmp", "A", "clRed", "0", "0", "2000000000", "0"},
         "'2000000000' lies outside the values a tileset may give (-1000000 to 1000000) (L, line 6)."},
        {"cut short", road + QStringList{"S\\B.bmp", "B", "clBlue", "-10"},
         "'' is not a valid integer value (L, line 12)."},
        {"a last entry without a tile", road + QStringList{""}, ""},
        {"the colour is not checked here", {"S\\A.bmp", "A", "", "0", "0", "0", "0"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WorldTilesets::checkLayerFile(c.lines, "L"), c.refusal) << c.what;

    // Loading reads every file and gives the first refusal.
    ProgramFolder pf;
    pf.write("Tilesets - Worlds/A/Layer1.cfg", {"A\\G_1.bmp", "G", "clLime", "x", "0", "0", "0"});
    pf.write("Tilesets - Worlds/B/Layer3.cfg", road);
    WorldTilesets sets;
    EXPECT_EQ(sets.load(pf.root(), worldTilesetNames(pf.root())),
              "'x' is not a valid integer value (Tilesets - Worlds\\A\\Layer1.cfg, line 4).");
    EXPECT_EQ(sets.layer(3).size(), 1);
    pf.write("Tilesets - Worlds/A/Layer1.cfg", road);
    EXPECT_EQ(sets.load(pf.root(), worldTilesetNames(pf.root())), "");
}

TEST(WorldTilesets, TileMatching)
{
    WorldTilesets sets;
    // Layer 1 matches the tile's text up to its first underscore, with "_1.bmp" added.
    // Forest\Pine_3.bmp gives Forest\Pine_1.bmp, Dark_Forest\Oak_2.bmp gives Dark_1.bmp, and a
    // tile without an underscore gives just "_1.bmp".
    sets.addLayerFile(1, {"Forest\\Pine_1.bmp", "Pine", "clGreen", "-25", "0", "5", "10",  //
                          "Dark_1.bmp", "Dark", "clBlack", "0", "0", "0", "0",            //
                          "_1.bmp", "Plain", "clLime", "0", "0", "0", "0"});
    // Layer 2 holds one entry, and layers 2 to 4 need the exact path in the same letter case.
    sets.addLayerFile(2, {"Rivers\\Ford.bmp", "Ford", "clBlue", "0", "0", "0", "0"});
    struct Case {
        int layer;
        const char* tile;
        const char* entry;  // nullptr: none
    };
    const Case cases[] = {
        {1, "Forest\\Pine_3.bmp", "Forest\\Pine_1.bmp"},
        {1, "Forest\\Pine_1.bmp", "Forest\\Pine_1.bmp"},
        {1, "Dark_Forest\\Oak_2.bmp", "Dark_1.bmp"},   // up to the first underscore
        {1, "Forest\\Pine.bmp", "_1.bmp"},             // no underscore: the key "_1.bmp"
        {1, "forest\\Pine_1.bmp", nullptr},            // letter case counts
        {1, "", nullptr},                              // no tile
        {2, "Rivers\\Ford.bmp", "Rivers\\Ford.bmp"},
        {2, "rivers\\ford.bmp", nullptr},
        {2, "Rivers\\Ford_2.bmp", nullptr},            // layers 2 to 4: the exact path
        {3, "Rivers\\Ford.bmp", nullptr},              // another layer's entries do not count
    };
    for (const Case& c : cases) {
        // match returns the entry, or nullptr when the layer has none for the tile; an empty tile
        // matches nothing.
        const LayerData* d = sets.match(c.layer, c.tile);
        if (!c.entry) EXPECT_EQ(d, nullptr) << c.tile;
        else {
            ASSERT_NE(d, nullptr) << c.tile;
            EXPECT_EQ(d->Tile, c.entry) << c.tile;
        }
    }
}

TEST(WorldTilesets, TheFirstTilesetAlphabeticallyWinsAndThePreviewTakesTheTopmostLastEntry)
{
    ProgramFolder pf;
    pf.write("Tilesets - Worlds/Beta/Layer2.cfg", {"Shared\\Road.bmp", "Road B", "clRed", "5", "0", "0", "0"});
    pf.write("Tilesets - Worlds/alpha/Layer2.cfg", {"Shared\\Road.bmp", "Road A", "clBlue", "10", "0", "0", "0"});
    pf.write("Tilesets - Worlds/alpha/Layer1.cfg", {"Shared\\Grass_1.bmp", "Grass", "clLime", "0", "0", "0", "0"});
    pf.mkdir("Tilesets - Worlds/Gamma");
    // Tileset names come sorted without regard to letter case, and an empty folder still counts as
    // a tileset.
    EXPECT_EQ(worldTilesetNames(pf.root()), QStringList({"alpha", "Beta", "Gamma"}));

    WorldTilesets sets;
    sets.load(pf.root(), worldTilesetNames(pf.root()));
    // Both tilesets' Road entries are kept in layer 2, and match returns the first one, alpha's.
    EXPECT_EQ(sets.layer(2).size(), 2);
    EXPECT_EQ(sets.match(2, "Shared\\Road.bmp")->Name, "Road A");

    Hexagon h;
    h.Tile1 = "Shared\\Grass_2.bmp";
    // The preview takes the topmost layer that has a matching tile; here only layer 1 does, with
    // Grass_2 matching Grass_1.
    EXPECT_EQ(worldtiles::previewColorText(sets, h), "clLime");
    // Layer 2 now matches and lies above layer 1. Of its two Road entries, the last one, Beta's,
    // gives the colour, although match returned alpha's.
    h.Tile2 = "Shared\\Road.bmp";
    EXPECT_EQ(worldtiles::previewColorText(sets, h), "clRed");  // layer 2, its last matching entry
    h.Tile1.clear();
    h.Tile2 = "Nothing.bmp";
    // With no tile on layer 1 and no entry for the layer 2 tile, the preview is empty.
    EXPECT_EQ(worldtiles::previewColorText(sets, h), "");
}

TEST(WorldTilesets, StatusTextsOfAHexagon)
{
    WorldTilesets sets;
    sets.addLayerFile(1, {"S\\Plain_1.bmp", "Plain", "clLime", "20", "1", "5", "10"});
    sets.addLayerFile(2, {"S\\Brook.bmp", "Brook", "clBlue", "-10", "0", "0", "2"});
    Hexagon h;
    h.Tile1 = "S\\Plain_4.bmp";
    h.Tile2 = "S\\Brook.bmp";
    h.Tile3 = "S\\Unknown.bmp";
    // Layer 3's tile has no entry and adds nothing. The sums are: terrain 20 - 10 = 10, visibility
    // 1 + 0 = 1, day 5 + 0 = 5, night 10 + 2 = 12.
    const auto t = worldtiles::statusTexts(sets, h);
    EXPECT_EQ(t.details, "Terr. mod.: L1:20% L2:-10% / Vis. mod.: L1:1 L2:0 / Enc.: L1: day 5% - night 10% L2: day 0% - "
                         "night 2%");
    EXPECT_EQ(t.terrain, QString("Tot. terr. mod.: 10% \u00B1 weather."));
    EXPECT_EQ(t.visibility, QString("Tot. vis. mod.: 1 \u00B1 weather."));
    EXPECT_EQ(t.encounters, "Tot. random enc.: day 5% - night 12%");
    EXPECT_EQ(worldtiles::layerSum(sets, h, worldtiles::Field::TerrainModifier), 10);
    EXPECT_EQ(worldtiles::layerSum(sets, h, worldtiles::Field::EncounterChanceNight), 12);

    // addLayerFile takes the word without checking it. The entry now matches layer 3, so layerSum
    // converts "lots" and throws EConvertError.
    sets.addLayerFile(3, {"S\\Unknown.bmp", "Bad", "clRed", "lots", "0", "0", "0"});
    EXPECT_THROW(worldtiles::layerSum(sets, h, worldtiles::Field::TerrainModifier), plat::EConvertError);
}
