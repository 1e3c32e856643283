// Members filled from record files cut short, in the three places a group
// takes members from their files: Groups > "Load...", adding a member in the
// group window and a random encounter on the world map. A file that ends
// before its fixed lines fills nothing: it is told once, naming the file and
// its first missing line, as a missing file is.
#include "game/GameTestData.h"
#include "maps/Form_WorldMap.h"
#include "maps/WorldTestData.h"
#include "play/Form_LoadGroup.h"
#include "play/GroupWindowHarness.h"
#include "platform/Random.h"
#include "shell/Form_Orvane.h"
#include "sheets/CharacterFile.h"
#include "sheets/CreatureFile.h"
#include "sheets/GURPSCharacterFile.h"
#include "sheets/GURPSCreatureFile.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One record of a group: its file, its whole layout and where it is cut.
struct Cut {
    const char* system;
    const char* file;  // below Data/<system>/
    const char* kind;  // "character" or "creature"
    const char* name;  // the member's file name
    int fixedLines;
    int kept;  // lines left
};

const Cut kCuts[] = {
    {"Tavorin", "Creatures/Marsh Wolf.mon", "creature", "Marsh Wolf", creaturefile::FixedLines, 300},
    {"Tavorin", "Creatures/Marsh Wolf.mon", "creature", "Marsh Wolf", creaturefile::FixedLines, 499},
    {"GURPS", "Creatures/Rock Gull.mon", "creature", "Rock Gull", gurpscreaturefile::FixedLines, 20},
    {"GURPS", "Creatures/Rock Gull.mon", "creature", "Rock Gull", gurpscreaturefile::FixedLines, 694},
    {"Tavorin", "Characters/Aerin.chr", "character", "Aerin", characterfile::FixedLines, 834},
    {"GURPS", "Characters/Ilsa.chr", "character", "Ilsa", gurpscharacterfile::FixedLines, 987},
};

// The whole records of both rule systems.
void writeRecords(const ProgramFolder& pf)
{
    using namespace gametest;
    pf.write("Data/Tavorin/Characters/Aerin.chr", recordLines(characterfile::FixedLines, characterValues("Aerin")));
    pf.write("Data/Tavorin/Creatures/Marsh Wolf.mon",
             recordLines(creaturefile::FixedLines, creatureValues("Marsh Wolf")));
    pf.write("Data/GURPS/Characters/Ilsa.chr", recordLines(gurpscharacterfile::FixedLines, gurpsCharacterValues()));
    pf.write("Data/GURPS/Creatures/Rock Gull.mon",
             recordLines(gurpscreaturefile::FixedLines, gurpsCreatureValues("Rock Gull")));
}

QString dataFile(const Cut& c)
{
    return QStringLiteral("Data/%1/%2").arg(QLatin1String(c.system), QLatin1String(c.file));
}

// Cuts the record's file after `kept` lines.
void cut(const ProgramFolder& pf, const Cut& c)
{
    pf.write(dataFile(c), pf.read(dataFile(c)).mid(0, c.kept));
}

// How the message names the file and its first missing line.
QString where(const ProgramFolder& pf, const Cut& c)
{
    return QStringLiteral("%1, line %2: The %3 file ends before its %4 fixed lines")
        .arg(QDir::toNativeSeparators(pf.file(dataFile(c))))
        .arg(c.kept + 1)
        .arg(QLatin1String(c.kind))
        .arg(c.fixedLines);
}

// The group window on a program folder with both rule systems' records.
using GroupFillCutShortWindow = grouptest::GroupWindowTest;

bool unfilled(const GroupMember& m)
{
    return m.Level == 0 && m.TotalLife == 0 && m.GroundMovement == 0 && m.Size.isEmpty() && m.Attacks[0].isEmpty()
           && m.Weapons[0].isEmpty();
}

} // namespace

TEST(GroupFillCutShort, GroupLoadTellsTheCutFileAndKeepsTheMemberUnfilled)
{
    for (const Cut& c : kCuts) {
        SCOPED_TRACE(std::string(c.file) + " cut to " + std::to_string(c.kept));
        ProgramFolder pf;
        gametest::writeConfig(pf, QLatin1String(c.system));
        gametest::writeTokens(pf);
        writeRecords(pf);
        const bool gurps = QLatin1String(c.system) == QLatin1String("GURPS");
        pf.write(QStringLiteral("Data/%1/Groups/Party.grp").arg(QLatin1String(c.system)),
                 gurps ? QStringList{"Character", "Ilsa", "Human", "Creature", "Skreel", "Rock Gull"}
                       : QStringList{"Character", "Aerin", "Elf", "Creature", "Grey Fang", "Marsh Wolf"});
        cut(pf, c);
        plat::ScriptedPrompts prompts;
        TfrmOrvane frm(pf.root());
        frm.FormShow();
        // Groups > "Load...": the group chosen with the mouse, then OK.
        prompts.onModal<TfrmLoadGroup>([](TfrmLoadGroup* d) {
            QListWidget* list = d->lstLoadGroup;
            ASSERT_EQ(list->count(), 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            QTest::mouseClick(d->btnLoadGroupOK, Qt::LeftButton);
        });
        frm.cmdLoadGroup->trigger();

        ASSERT_EQ(prompts.texts("message"), QStringList({QStringLiteral("Cannot load %1 \"%2\". %3.")
                                                             .arg(QLatin1String(c.kind), QLatin1String(c.name),
                                                                  where(pf, c))}));
        EXPECT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
        // The group is loaded; the member of the cut file keeps its names only.
        ASSERT_EQ(frm.Game.LoadedGroups.size(), 1);
        const GroupMembers& members = frm.Game.LoadedGroups[0].Members;
        ASSERT_EQ(members.size(), 2);
        const int cutMember = QLatin1String(c.kind) == QLatin1String("character") ? 0 : 1;
        EXPECT_TRUE(unfilled(members[cutMember]));
        EXPECT_EQ(members[cutMember].Name, gurps ? (cutMember ? "Skreel" : "Ilsa") : (cutMember ? "Grey Fang" : "Aerin"));
        EXPECT_FALSE(unfilled(members[1 - cutMember]));
        EXPECT_EQ(members[cutMember].ForcedMovementRate, -1);
    }
}

TEST_F(GroupFillCutShortWindow, AddingAMemberOfACutFileAddsNothing)
{
    for (const Cut& c : kCuts) {
        SCOPED_TRACE(std::string(c.file) + " cut to " + std::to_string(c.kept));
        writeRecords(pf);
        cut(pf, c);
        m_frame.reset();
        prompts.clear();
        const QString system = QLatin1String(c.system);
        TfrmGroup* w = open(newGroup("Party"), system);
        if (QLatin1String(c.kind) == QLatin1String("character")) {
            frame().character = QString::fromLatin1(c.name);
            QTest::mouseClick(w->spdAddCharacter, Qt::LeftButton);
        } else {
            frame().creature = QString::fromLatin1(c.name);
            prompts.type("Grim");
            QTest::mouseClick(w->spdGroupAddCreature, Qt::LeftButton);
        }
        ASSERT_EQ(prompts.texts("message").size(), 1);
        EXPECT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
        EXPECT_TRUE(prompts.last().contains(where(pf, c))) << prompts.last().toStdString();
        EXPECT_TRUE(shown().Members.isEmpty());
        EXPECT_TRUE(w->MemberPanels.isEmpty());
    }
}

TEST(GroupFillCutShort, ARandomEncounterOfACutCreatureFileHasBareMembersAndOneMessage)
{
    for (const Cut& c : kCuts) {
        if (QLatin1String(c.kind) != QLatin1String("creature")) continue;
        SCOPED_TRACE(std::string(c.file) + " cut to " + std::to_string(c.kept));
        ProgramFolder pf;
        worldtest::writeBase(pf);
        gametest::writeConfig(pf, QLatin1String(c.system));
        worldtest::writeWorld(pf, "Erdan", 10, 10, [](int, int, Hexagon& h) {
            h.Tile1 = "Tavorin 2.x\\Tiles\\Forest_1.bmp";
            h.TerrainName = "Forest";
        });
        writeRecords(pf);
        cut(pf, c);
        plat::ScriptedPrompts prompts;
        prompts.screen = QSize(1440, 900);
        worldtest::FakeGroupWindows windows;
        TfrmOrvane frm(pf.root());
        frm.FormShow();
        auto* map = new TfrmWorldMap();
        map->AppFolder = frm.Game.AppFolder;
        map->RuleSystem = frm.Game.RuleSystem;
        map->WorldName = "Erdan";
        map->Game = &frm.Game;
        map->GroupWindows = &windows;
        frm.addChild(map);
        ASSERT_TRUE(map->PreMDI()) << prompts.last().toStdString();
        Group met = newGroup("Scouts");
        met.WorldName = "Erdan";
        met.WorldColumns = met.WorldRows = 10;
        met.X = met.Y = 4;
        met.TerrainName = "Forest";
        frm.Game.LoadedGroups << met;

        prompts.clear();
        plat::SeedRandom(3);
        map->GenerateRandomEncounter(QLatin1String(c.name), 2, "Flock", 0);
        const QString creature = QLatin1String(c.name);
        EXPECT_EQ(prompts.texts("message"),
                  QStringList({QStringLiteral("Cannot generate random creature \"%1\". %2.").arg(creature, where(pf, c))}));
        ASSERT_EQ(frm.Game.LoadedGroups.size(), 2);
        const GroupMembers& members = frm.Game.LoadedGroups[1].Members;
        ASSERT_EQ(members.size(), 2);
        for (const GroupMember& m : members) {
            EXPECT_EQ(m.Race, creature);
            EXPECT_TRUE(unfilled(m));
        }
    }
}
