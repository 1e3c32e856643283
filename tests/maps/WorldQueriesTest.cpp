// Terrain search, descriptions, location images, group entries of a
// hexagon and the world token sets.
#include "maps/WorldQueries.h"
#include "support/Fixture.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

WorldMapData namedMap(const QStringList& names, int columns)
{
    WorldMapData map;
    // Rows come from integer division: 8 names over 4 columns gives 2 rows.
    map.resize(columns, int(names.size()) / columns);
    // Cells fill row by row, so name 5 lands at column 1, row 1.
    for (int i = 0; i < names.size(); ++i) map.at(i % columns, i / columns).TerrainName = names.at(i);
    return map;
}

QByteArray bitmap(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encodes a real BMP in memory, so the token code reads genuine image dimensions from the
    // written file.
    img.save(&buffer, "BMP");
    return bytes;
}

} // namespace


TEST(TerrainSearch, LettersAtoZIgnoreCaseAndEveryCellCounts)
{
    const WorldMapData map = namedMap({"Forest Core", "Plains", "Moreland", "ORE PITS", "", "Forest Core", "Öre",
                                       "Plains"},
                                      4);
    // Matches come back in cell order with duplicates kept, so "Forest Core" appears twice.
    EXPECT_EQ(worldq::findTerrain(map, "ore"),
              QStringList({"Forest Core", "Moreland", "ORE PITS", "Forest Core"}));
    // An empty search matches only the empty name, not every cell.
    EXPECT_EQ(worldq::findTerrain(map, ""), QStringList({""}));
    // Ö is outside a to z, so "öre" does not match "Öre" or anything else.
    EXPECT_EQ(worldq::findTerrain(map, "öre"), QStringList());  // only a to z ignore case
    EXPECT_EQ(worldq::findTerrain(map, "Öre"), QStringList({"Öre"}));
    EXPECT_EQ(worldq::findTerrain(map, "swamp"), QStringList());
    // "Plains" sits at cells 1 and 7; the first gives column 1, row 0.
    EXPECT_EQ(worldq::firstCellNamed(map, "Plains"), QPoint(1, 0));
    EXPECT_EQ(worldq::firstCellNamed(map, "Forest Core"), QPoint(0, 0));
    // Lookup by exact name is case sensitive, so the lowercase name finds no cell.
    EXPECT_EQ(worldq::firstCellNamed(map, "forest core"), std::nullopt);
}

TEST(TerrainDescriptions, FilesContainingTheTerrainAndLocationImagesInOrder)
{
    ProgramFolder pf;
    for (const char* f : {"Forest_01.des", "Forest_02.des", "Dark Forest_01.des", "Plains_01.des", "forest_03.des"})
        pf.write(QString("Worlds/Erdan/Terrain Descriptions/") + f, {"text"});
    // "forest_03.des" is left out, so file matching is case sensitive; the expected list is in
    // sorted order.
    EXPECT_EQ(worldq::terrainDescriptionFiles(pf.root(), "Erdan", "Forest"),
              QStringList({"Dark Forest_01.des", "Forest_01.des", "Forest_02.des"}));
    // A world name of ".." yields no files.
    EXPECT_EQ(worldq::terrainDescriptionFiles(pf.root(), "..", "Forest"), QStringList());

    for (const char* f : {"Harbour_01.jpg", "Harbour_02.jpg", "Harbour_04.jpg"})
        pf.writeBytes(QString("Worlds/Erdan/Locations/") + f, "x");
    // Harbour_03 is missing, so the expected list stops at 02 and Harbour_04 is not reached.
    EXPECT_EQ(worldq::locationImages(pf.root(), "Erdan", "Harbour"), QStringList({"Harbour_01.jpg", "Harbour_02.jpg"}));
    EXPECT_EQ(worldq::locationImages(pf.root(), "Erdan", "Forest"), QStringList());
    // A location name containing "../" yields no images.
    EXPECT_EQ(worldq::locationImages(pf.root(), "Erdan", "../x"), QStringList());
}

TEST(GroupEntries, RemoveAndRenameWholeEntries)
{
    // Each entry ends with a '?'.
    EXPECT_EQ(worldq::groupEntries("Wolves?Scouts?"), QStringList({"Wolves", "Scouts"}));
    EXPECT_EQ(worldq::groupEntries(""), QStringList());
    EXPECT_EQ(worldq::removeGroupEntry("Wolves?Scouts?Bears?", "Scouts"), "Wolves?Bears?");
    // Every matching entry is removed, not just the first.
    EXPECT_EQ(worldq::removeGroupEntry("Wolves?Scouts?Wolves?", "Wolves"), "Scouts?");
    EXPECT_EQ(worldq::removeGroupEntry("Wolves?", "Bears"), "Wolves?");

    struct Case {
        const char* groups;
        const char* oldName;
        const char* newName;
        const char* result;
    };
    const Case cases[] = {
        {"Wolves?Scouts?", "Wolves", "Hounds", "Hounds?Scouts?"},
        {"Wolves?Scouts?", "Scouts", "", "Wolves?"},
        {"Grey Wolves?Wolves?", "Wolves", "Hounds", "Grey Wolves?Hounds?"},  // a longer name is not touched
        {"Grey Wolves?", "Wolves", "Hounds", "Grey Wolves?"},
        {"Wolves?Wolves?", "Wolves", "Hounds", "Hounds?Wolves?"},  // the first entry only
        {"", "Wolves", "Hounds", ""},
    };
    // Streaming the input labels a failing case with its group string.
    for (const Case& c : cases) EXPECT_EQ(worldq::renameGroupEntry(c.groups, c.oldName, c.newName), c.result) << c.groups;
    EXPECT_EQ(worldq::entryName("Wolves?"), "Wolves");
    // The trailing '?' is stripped only when present.
    EXPECT_EQ(worldq::entryName("Wolves"), "Wolves");
}

TEST(WorldTokenSets, EveryThirdFileNamesASetOfThreeFortyPixelBitmaps)
{
    ProgramFolder pf;
    for (int k = 1; k <= 3; ++k) {
        pf.writeBytes(QString("Tokens/Worlds/Red%1.bmp").arg(k), bitmap(40, 40));
        // Blue2 is 32 pixels wide, so the Blue set fails the 40 by 40 check and is left out.
        pf.writeBytes(QString("Tokens/Worlds/Blue%1.bmp").arg(k), bitmap(k == 2 ? 32 : 40, 40));
        pf.writeBytes(QString("Tokens/Worlds/Tavorin - Green%1.bmp").arg(k), bitmap(40, 40));
    }
    EXPECT_EQ(worldq::worldTokenSets(pf.root()), QStringList({"Red", "Tavorin - Green"}));
    // The path is the set name with the token number appended.
    EXPECT_TRUE(worldq::tokenPath(pf.root(), "Red", 2).endsWith("Tokens/Worlds/Red2.bmp"));
}
