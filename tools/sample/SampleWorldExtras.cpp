// The sample world's trade commodity tables: one per place that trades, each
// commodity with the percentage of its base price it fetches there.
#include "Sample.h"

namespace {

// Every table is written under this folder, inside its "Trade Commodities" subfolder.
const QString Folder = QStringLiteral("Worlds/Erdmark/");

// One place's table; Trades holds nine of them, and each is written to its own file named after
// the place.
struct Trade {
    const char* place;
    // The file lists goods in this order; a value of 60 means the commodity fetches 60 percent of
    // its base price there.
    QList<std::pair<const char*, int>> goods;  // commodity, percentage of its base price
};

// Commodity names as the base price table spells them.
const Trade Trades[] = {
    {"Harbour Town",
     {{"Dried fish", 60}, {"Salt", 80}, {"Wool", 95}, {"Wine", 130}, {"Spices", 150}, {"Silk", 160}, {"Pepper", 140},
      {"Hemp rope", 70}, {"Timber", 120}, {"Amber", 90}, {"Pearls", 110}, {"Olive oil", 125}, {"Beer", 100},
      {"Glassware", 135}, {"Lamp oil", 90}}},
    {"Millbrook",
     {{"Wheat", 50}, {"Barley", 55}, {"Beer", 70}, {"Cheese", 65}, {"Honey", 80}, {"Wool", 75}, {"Flax", 60},
      {"Linen", 85}, {"Salt", 140}, {"Iron ingots", 130}, {"Dried fish", 150}}},
    {"Stonecross",
     {{"Leather hides", 80}, {"Wool", 90}, {"Cheese", 85}, {"Pottery", 70}, {"Candles", 90}, {"Mead", 95},
      {"Hemp rope", 100}, {"Salt", 115}, {"Wine", 120}, {"Iron ingots", 110}}},
    {"Greywater Keep",
     {{"Iron ingots", 60}, {"Copper ingots", 65}, {"Tin ingots", 80}, {"Silver ingots", 90}, {"Coal", 50},
      {"Marble", 70}, {"Furs", 75}, {"Wheat", 160}, {"Wine", 150}, {"Salt", 130}, {"Parchment", 140},
      {"Brandy", 125}}},
    {"Forest", {{"Timber", 40}, {"Furs", 70}, {"Honey", 60}, {"Beeswax", 65}, {"Leather hides", 85}}},
    {"Hills", {{"Wool", 70}, {"Cheese", 75}, {"Copper ingots", 90}, {"Mead", 85}}},
    {"Grassland", {{"Wheat", 70}, {"Barley", 70}, {"Flax", 80}, {"Leather hides", 90}, {"Beer", 90}}},
    {"Swamp", {{"Dyes", 70}, {"Lamp oil", 120}, {"Dried fish", 80}}},
    {"Mountains", {{"Iron ingots", 75}, {"Tin ingots", 85}, {"Gold dust", 95}, {"Marble", 60}, {"Furs", 85}}},
};

} // namespace

void writeWorldExtrasSample(const SampleFolder& out)
{
    for (const Trade& t : Trades) {
        QStringList lines;
        // Each commodity becomes two lines, the name and then the percentage, so Forest's five
        // goods give ten lines, starting "Timber", "40".
        for (const auto& [name, percent] : t.goods) lines << QString::fromUtf8(name) << QString::number(percent);
        // The path joins Folder, "Trade Commodities/", the place name and ".trd", for example
        // "Worlds/Erdmark/Trade Commodities/Forest.trd".
        out.text(Folder + QStringLiteral("Trade Commodities/") + QString::fromUtf8(t.place) + QStringLiteral(".trd"),
                 lines);
    }
}
