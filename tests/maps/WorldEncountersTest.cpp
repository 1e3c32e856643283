// Random encounters on the world map: the chance of the group's hexagon,
// the table of its terrain by day and night, and the group the encounter
// creates (a fake stands for the group windows and the encounter dialog).
#include "WorldTestData.h"
#include "game/Encounters.h"
#include "game/GameTestData.h"
#include "maps/Form_WorldMap.h"
#include "platform/Random.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace worldtest;

namespace {

class WorldEncountersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All files are written before the main form is created on the folder, so the form sees
        // them: the base files, the world, its encounter tables and the Orc creature.
        writeBase(pf);
        prompts.screen = QSize(1440, 900);
        // Forest in columns 10 to 14; (12, 5) has mist on layer 4, (13, 5)
        // a layer 4 tile without a tileset entry, (14, 5) no tile at all.
        writeWorld(pf, "Erdan", 30, 20, [](int c, int r, Hexagon& h) {
            if (c >= 10 && c < 15) {
                h.Tile1 = "Tavorin 2.x\\Tiles\\Forest_1.bmp";
                h.TerrainName = "Forest";
            }
            if (c == 12 && r == 5) h.Tile4 = "Tavorin 2.x\\Tiles\\Mist.bmp";
            if (c == 13 && r == 5) h.Tile4 = "Tavorin 2.x\\Tiles\\Unknown.bmp";
            // Tile1 is cleared after the forest columns are filled. (14, 5) keeps the terrain name
            // Forest but has no tile, and it is the hexagon where the chance test expects no
            // chance.
            if (c == 14 && r == 5) h.Tile1.clear();
        });
        QStringList day;
        for (int i = 1; i <= 18; ++i) day << QStringLiteral("Beast%1").arg(i);
        day[6] = "Orc";
        // One table serves as the forest's day table and the plains' night table. No Forest_N.enc
        // or Plains_D.enc is written, so the forest at night and the plains by day have no table
        // and no chance.
        pf.write("Worlds/Erdan/Random Encounters/Forest_D.enc", day);
        pf.write("Worlds/Erdan/Random Encounters/Plains_N.enc", day);
        auto orc = gametest::creatureValues("Orc");
        orc[8] = "4";
        // GenerateRandomEncounter reads members from this Orc file. No Ghost file is ever written,
        // and the last test relies on that for a creature that does not exist.
        pf.write("Data/Tavorin/Creatures/Orc.mon", gametest::recordLines(500, orc));
        // The form is created only after every file is in place, then shown and resized.
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1400, 1000);
        frm->show();
    }

    // Opens the Erdan world map as a child of the main form, sharing its game and the fake group
    // windows. A refused PreMDI fails the test and prints the last prompt as the reason.
    TfrmWorldMap* open()
    {
        auto* map = new TfrmWorldMap();
        map->AppFolder = frm->Game.AppFolder;
        map->RuleSystem = frm->Game.RuleSystem;
        map->WorldName = "Erdan";
        map->Game = &frm->Game;
        map->GroupWindows = &windows;
        map->setWindowTitle("WORLD MAP - Erdan");
        frm->addChild(map);
        EXPECT_TRUE(map->PreMDI()) << prompts.last().toStdString();
        return map;
    }

    // A group on hexagon (x, y) of the world.
    int place(const QString& name, int x, int y, const QString& terrain = "Forest")
    {
        // Appends a group on a 30 x 20 world, which matches the map written in SetUp, and returns
        // the index of the last group. Each call adds another group, so in a loop the earlier ones
        // stay loaded.
        Group g = newGroup(name);
        g.WorldName = "Erdan";
        g.WorldColumns = 30;
        g.WorldRows = 20;
        g.X = x;
        g.Y = y;
        g.TerrainName = terrain;
        g.TokenSet = "Tavorin - Blue";
        g.CalendarName = "Default Modern";
        g.Weather = "Rain";
        g.Day = 3;
        g.Month = 2;
        g.Year = 1021;
        g.Hour = 14;
        g.Minute = 20;
        g.Round = 2;
        frm->Game.LoadedGroups << g;
        return int(frm->Game.LoadedGroups.size()) - 1;
    }

    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    FakeGroupWindows windows;
    std::unique_ptr<TfrmOrvane> frm;
};

} // namespace

TEST_F(WorldEncountersTest, ChanceComesFromTheTopmostLayerWithAnEntryAndNeedsATable)
{
    TfrmWorldMap* map = open();
    struct Case {
        int x, y;
        QString terrain;
        bool day;
        std::optional<int> chance;
    } cases[] = {
        {12, 5, "Forest", true, 5},           // layer 4 mist by day
        {12, 5, "Forest", false, std::nullopt},  // no Forest_N.enc: never at night
        {13, 5, "Forest", true, 15},          // an unknown layer 4 tile passes to layer 1
        {11, 5, "Forest", true, 15},
        {14, 5, "Forest", true, std::nullopt},   // no tile at all
        {2, 2, "Plains", false, 15},          // grass at night
        {2, 2, "Plains", true, std::nullopt},    // no Plains_D.enc
    };
    // Each case places a fresh group on its hexagon and terrain. An empty optional means no chance
    // at all, which is not equal to a chance of 0. The failure text names the hexagon and the day
    // flag.
    for (const Case& c : cases) {
        const int g = place("G", c.x, c.y, c.terrain);
        EXPECT_EQ(map->encounterChance(g, c.day), c.chance) << c.x << "," << c.y << " " << c.day;
    }
}

TEST_F(WorldEncountersTest, CheckThrowsForTheChanceThenForTheLine)
{
    TfrmWorldMap* map = open();
    const int g = place("Scouts", 12, 5);  // chance 5 by day
    windows.encounter.reset();              // the game master cancels
    int met = 0, missed = 0;
    // For each seed the two d100 rolls are taken first to predict the outcome. The seed is then
    // set again, so CheckRandomEncounters draws the same two numbers: the first for the 5% chance,
    // the second for the table line.
    for (quint32 seed = 1; seed <= 120; ++seed) {
        plat::SeedRandom(seed);
        const int first = plat::RollDie(100);
        const int second = plat::RollDie(100);
        plat::SeedRandom(seed);
        windows.asked.clear();
        map->CheckRandomEncounters(g, true);
        // A first roll above 5 misses, and no encounter is asked for. A first roll of 1 to 5 meets
        // one: for rolls 3 and then 42, the dialog text carries 42 and tableLine(42) picks the
        // creature.
        if (first > 5) {
            EXPECT_TRUE(windows.asked.isEmpty()) << seed;
            ++missed;
            continue;
        }
        ++met;
        ASSERT_EQ(windows.asked.size(), 1);
        // The fake records each request as creature|text. The part before the first bar is the
        // creature name, and the rest is the message.
        const QString creature = windows.asked.first().section('|', 0, 0);
        const int line = encounters::tableLine(second);
        EXPECT_EQ(creature, line == 7 ? QString("Orc") : QStringLiteral("Beast%1").arg(line));
        EXPECT_EQ(windows.asked.first().section('|', 1),
                  QStringLiteral("Random encounter chance is 5%. A random encounter occurs. Dice roll for random "
                                 "creature was %1, generating the following:")
                      .arg(second));
    }
    // Across 120 seeds both outcomes occur at least once, so neither branch goes unchecked.
    EXPECT_GT(met, 0);
    EXPECT_GT(missed, 0);
    EXPECT_EQ(frm->Game.LoadedGroups.size(), 1);  // cancelled: nothing created
}

TEST_F(WorldEncountersTest, ConfirmedEncounterCreatesAFilledGroupOnTheHexagon)
{
    TfrmWorldMap* map = open();
    const int g = place("Scouts", 12, 5);
    // A hexagon's group list holds each name followed by '?'. The new group is appended as "Orc
    // Band?".
    map->WorldHexagons.at(12, 5).Groups = "Scouts?";
    GroupMember scout;
    scout.Kind = "Creature";
    scout.Name = "Orc1";
    // Orc1 is already loaded in the Scouts, so the new members start at Orc2.
    frm->Game.LoadedGroups[g].Members << scout;
    // The counter rises by one for the one created group, from 4 to 5.
    frm->Game.GroupCounter = 4;
    // A fixed seed makes the rolled lives repeatable. Only the range 5 to 26 is checked, along
    // with current life being equal to total.
    plat::SeedRandom(2);
    map->GenerateRandomEncounter("Orc", 3, "Orc Band", g);
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 2);
    const Group& n = frm->Game.LoadedGroups[1];
    EXPECT_EQ(n.Name, "Orc Band");
    EXPECT_EQ(n.WorldName, "Erdan");
    EXPECT_EQ(n.X, 12);
    EXPECT_EQ(n.Y, 5);
    EXPECT_EQ(n.TerrainName, "Forest");
    // The new group takes Tavorin - Red while the Scouts use Tavorin - Blue. Its weather and hour
    // match the Scouts' values.
    EXPECT_EQ(n.TokenSet, "Tavorin - Red");
    EXPECT_EQ(n.Weather, "Rain");
    EXPECT_EQ(n.Hour, 14);
    EXPECT_EQ(frm->Game.GroupCounter, 5);
    EXPECT_EQ(map->WorldHexagons.at(12, 5).Groups, "Scouts?Orc Band?");
    // The new group is both added to the fake's list and shown.
    EXPECT_EQ(windows.listed, QStringList({"Orc Band"}));
    EXPECT_EQ(windows.shown, QStringList({"Orc Band"}));
    // Orc1 is already loaded in the Scouts: the new ones never repeat it.
    QStringList names;
    for (const GroupMember& m : n.Members) {
        names << m.Name;
        EXPECT_EQ(m.Kind, "Creature");
        EXPECT_EQ(m.Race, "Orc");
        EXPECT_GE(m.TotalLife, 5);
        EXPECT_LE(m.TotalLife, 26);
        EXPECT_EQ(m.CurrentLife, m.TotalLife);
        EXPECT_EQ(m.Attacks[0], "Bite");
        EXPECT_EQ(m.ForcedMovementRate, -1);
    }
    EXPECT_EQ(names, QStringList({"Orc2", "Orc3", "Orc4"}));
}

TEST_F(WorldEncountersTest, FourthGroupStaysOffTheMapAndUnknownCreaturesAreBare)
{
    TfrmWorldMap* map = open();
    const int g = place("Scouts", 12, 5);
    // Three entries already fill the hexagon, so the new group is made off the map. It gets no
    // world, position -1, -1 and date and time 1, 1, 0, 0, 0, 1, and the hexagon list stays as it
    // was.
    map->WorldHexagons.at(12, 5).Groups = "Scouts?A?B?";
    // No Ghost file exists. The two members are still made, named Ghost1 and Ghost2, but nothing
    // is read for them, so TotalLife stays 0.
    map->GenerateRandomEncounter("Ghost", 2, "Haunt", g);
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 2);
    const Group& n = frm->Game.LoadedGroups[1];
    EXPECT_TRUE(n.WorldName.isEmpty());
    EXPECT_EQ(n.X, -1);
    EXPECT_EQ(n.Y, -1);
    EXPECT_EQ(QList<int>({n.Day, n.Month, n.Year, n.Hour, n.Minute, n.Round}), QList<int>({1, 1, 0, 0, 0, 1}));
    EXPECT_EQ(map->WorldHexagons.at(12, 5).Groups, "Scouts?A?B?");
    ASSERT_EQ(n.Members.size(), 2);
    EXPECT_EQ(n.Members[1].Name, "Ghost2");
    EXPECT_EQ(n.Members[1].TotalLife, 0);
    // One message for the encounter, not one per member.
    EXPECT_EQ(prompts.texts("message"),
              QStringList(1, "Cannot generate random creature \"Ghost\". Such creature does not exist."));

    // A creature file that does not read whole creates no group at all.
    auto orc = gametest::creatureValues("Orc");
    // A word is placed where the record needs a whole number. Reading fails, so no group is added
    // and the counter stays put.
    orc[41] = "many";
    pf.write("Data/Tavorin/Creatures/Orc.mon", gametest::recordLines(500, orc));
    // Clearing the prompts makes last() the error of this call.
    prompts.clear();
    const int counter = frm->Game.GroupCounter;
    map->GenerateRandomEncounter("Orc", 2, "Orc Band", g);
    EXPECT_EQ(frm->Game.LoadedGroups.size(), 2);
    EXPECT_EQ(frm->Game.GroupCounter, counter);
    EXPECT_TRUE(prompts.last().contains("'many' is not a valid integer value")) << prompts.last().toStdString();
}
