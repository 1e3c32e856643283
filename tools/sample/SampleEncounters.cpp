// The random encounter tables of the sample world: for every terrain of
// Erdmark (towns included) one table by day and one by night, 18 lines of
// creature names. The world serves both rule systems, and every creature of
// the sample bestiary has a file under each: the common bands (lines 1 to
// 10) alternate a creature first written for the built-in book and one first
// written for GURPS, and the rare lines at the end (15 to 18) hold the
// rarest beasts of either book.
#include "Sample.h"

namespace {

struct TerrainBeasts {
    const char* terrain;
    QStringList tavorinDay, gurpsDay, tavorinNight, gurpsNight, rare;
};

const QList<TerrainBeasts>& beasts()
{
    static const QList<TerrainBeasts> list{
        {"Grassland", {"Ash Hawk", "Marsh Wolf"}, {"Cliff Goat", "Sand Lion"}, {"Grave Hound", "Lantern Moth"},
         {"Harbour Rat", "Dune Crawler"}, {"Moss Giant", "Dust Drake"}},
        {"Forest", {"Lantern Moth", "Ash Hawk", "Willow Dryad"}, {"Cliff Goat", "Storm Petrel"},
         {"Lantern Moth", "Marsh Wolf", "Grave Hound"}, {"Harbour Rat", "Sea Hag"}, {"Moss Giant", "Kelp Horror"}},
        {"Hills", {"Stone Beetle", "Ash Hawk", "Cinder Toad"}, {"Cliff Goat", "Sand Lion"},
         {"Stone Beetle", "Grave Hound"}, {"Dune Crawler", "Sand Lion"}, {"Hollow King", "Dust Drake"}},
        {"Mountains", {"Stone Beetle", "Ash Hawk"}, {"Cliff Goat", "Storm Petrel"}, {"Stone Beetle", "Moss Giant"},
         {"Cliff Goat", "Sand Lion"}, {"Moss Giant", "Dust Drake"}},
        {"Swamp", {"Marsh Wolf", "Cinder Toad", "Reed Stalker"}, {"Salt Crab", "Tide Eel"},
         {"Fen Wisp", "Marsh Wolf", "Bog Troll"}, {"Tide Eel", "Sea Hag"}, {"Bog Troll", "Kelp Horror"}},
        {"Desert", {"Cinder Toad", "Ash Hawk"}, {"Sand Lion", "Dust Drake"}, {"Cinder Toad", "Grave Hound"},
         {"Dune Crawler", "Sand Lion"}, {"Hollow King", "Dust Drake"}},
        {"Sea", {"River Serpent"}, {"Storm Petrel", "Rock Gull", "Salt Crab"}, {"River Serpent"},
         {"Tide Eel", "Kelp Horror", "Storm Petrel"}, {"River Serpent", "Kelp Horror"}},
        {"Harbour Town", {"Ash Hawk", "Marsh Wolf"}, {"Harbour Rat", "Rock Gull"}, {"Grave Hound", "Lantern Moth"},
         {"Harbour Rat", "Tide Eel"}, {"Hollow King", "Lighthouse Ghost"}},
        {"Millbrook", {"Ash Hawk", "Lantern Moth"}, {"Harbour Rat", "Cliff Goat"}, {"Lantern Moth", "Grave Hound"},
         {"Harbour Rat", "Dune Crawler"}, {"Willow Dryad", "Sea Hag"}},
        {"Stonecross", {"Stone Beetle", "Ash Hawk"}, {"Harbour Rat", "Cliff Goat"}, {"Grave Hound", "Stone Beetle"},
         {"Harbour Rat", "Sand Lion"}, {"Hollow King", "Dust Drake"}},
        {"Greywater Keep", {"Stone Beetle", "Grave Hound"}, {"Cliff Goat", "Harbour Rat"},
         {"Grave Hound", "Hollow King"}, {"Harbour Rat", "Sea Hag"}, {"Hollow King", "Lighthouse Ghost"}},
    };
    return list;
}

QStringList table(const TerrainBeasts& b, bool day)
{
    const QStringList& tavorin = day ? b.tavorinDay : b.tavorinNight;
    const QStringList& gurps = day ? b.gurpsDay : b.gurpsNight;
    QStringList lines;
    for (int i = 0; i < 14; ++i) {
        const QStringList& book = i % 2 == 0 ? tavorin : gurps;
        lines << book.at((i / 2) % book.size());
    }
    for (int i = 0; i < 4; ++i) lines << b.rare.at(i % b.rare.size());
    return lines;
}

} // namespace

QStringList sampleEncounterTerrains()
{
    QStringList names;
    for (const TerrainBeasts& b : beasts()) names << QLatin1String(b.terrain);
    return names;
}

void writeEncounterSample(const SampleFolder& out, const QString& world)
{
    const QString folder = QStringLiteral("Worlds/") + world + QStringLiteral("/Random Encounters/");
    for (const TerrainBeasts& b : beasts()) {
        out.text(folder + QLatin1String(b.terrain) + QStringLiteral("_D.enc"), table(b, true));
        out.text(folder + QLatin1String(b.terrain) + QStringLiteral("_N.enc"), table(b, false));
    }
}
