// The sample world's trade commodity tables, events and links, read back
// through the world dialogs' own readers from a freshly generated program folder.
#include "game/CalendarEvents.h"
#include "library/BasePricesTable.h"
#include "maps/MapLinksTree.h"
#include "maps/TradeGoods.h"
#include "maps/WorldMapFile.h"
#include "platform/FileSystem.h"
#include "support/Fixture.h"
#include "tools/SampleProgram.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(SampleWorldExtras, TradeTablesPriceEveryRowAndEventsListOnTheirDates)
{
    ProgramFolder pf;
    ASSERT_NO_FATAL_FAILURE(writeSampleFolder(pf));

    // Every place with a table is a terrain of the map, and every commodity
    // has a price in both rule systems.
    WorldMapData map;
    ASSERT_TRUE(worldmapfile::read(worldmapfile::Files::mapPath(pf.root(), "Erdmark"), "Erdmark", map).ok);
    QSet<QString> terrains;
    for (const Hexagon& h : map.Cells) terrains.insert(h.TerrainName);
    const QStringList tables = plat::listFiles(pf.file("Worlds/Erdmark/Trade Commodities"), "*.trd");
    EXPECT_GE(tables.size(), 8);
    for (const QString& system : {QStringLiteral("Tavorin"), QStringLiteral("GURPS")}) {
        const BasePricesTable prices = BasePricesTable::load(BasePricesTable::path(pf.root(), system));
        for (const QString& file : tables) {
            const QString place = file.chopped(4);
            EXPECT_TRUE(terrains.contains(place)) << place.toStdString();
            const QString goods = tradegoods::filePath(pf.root(), "Erdmark", place);
            const auto priced = tradegoods::price(tradegoods::read(goods), prices,
                                                  BasePricesTable::path(pf.root(), system), goods);
            EXPECT_TRUE(priced.error.isEmpty()) << priced.error.toStdString();
            for (const auto& row : priced.rows)
                EXPECT_EQ(row.name.isEmpty(), row.finalPrice.isEmpty()) << place.toStdString() << " "
                                                                         << row.name.toStdString();
        }
    }

    // The world calendar lists the sample events by date.
    const calevents::Lists l = calevents::entries(pf.root(), "Erdmark");
    ASSERT_GE(l.oneTime.size(), 2);
    EXPECT_EQ(l.oneTime.first(), "1021-04-13 - The Herring Fleet Returns");
    EXPECT_GE(l.recurrent.size(), 4);
    EXPECT_EQ(l.recurrent.first(), "0000-01-01 - New Year");

    // The links monitor finds the town's link to its location map.
    maplinks::Tree tree("Worlds", maplinks::NodeKind::World);
    maplinks::Walk walk;
    maplinks::build(tree, {"Erdmark"}, maplinks::folderReader(pf.root()), maplinks::folderImageTest(pf.root()), {},
                    walk);
    ASSERT_GE(tree.count(), 3);
    const int town = tree.childNamed(1, maplinks::NodeKind::Location, "Harbour Town");
    ASSERT_GE(town, 0);
    EXPECT_EQ(tree.node(town).icon, maplinks::LocationIcon);
}
