// Members filled from record files cut short or shifted, in the three places
// a group takes members from their files: Groups > "Load...", adding a member
// in the group window and a random encounter on the world map. A file that
// ends before its fixed lines, or whose fixed part lost or gained a line,
// fills nothing: it is told once, naming the file and the line (its first
// missing line, or the line after its fixed lines), as a missing file is.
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

// How a record's fixed part is damaged.
enum class Damage {
    Cut,      // the file ends after line `at`
    Deleted,  // line `at` is gone
    Added,    // a blank line stands before line `at`
};

// One record of a group: its file, its whole layout and how it is damaged.
struct Cut {
    const char* system;
    const char* file;  // below Data/<system>/
    const char* kind;  // "character" or "creature"
    const char* name;  // the member's file name
    int fixedLines;
    int at;
    Damage damage = Damage::Cut;
};

const Cut kCuts[] = {
    {"Tavorin", "Creatures/Marsh Wolf.mon", "creature", "Marsh Wolf", creaturefile::FixedLines, 300},
    {"Tavorin", "Creatures/Marsh Wolf.mon", "creature", "Marsh Wolf", creaturefile::FixedLines, 499},
    {"GURPS", "Creatures/Rock Gull.mon", "creature", "Rock Gull", gurpscreaturefile::FixedLines, 20},
    {"GURPS", "Creatures/Rock Gull.mon", "creature", "Rock Gull", gurpscreaturefile::FixedLines, 694},
    {"Tavorin", "Characters/Aerin.chr", "character", "Aerin", characterfile::FixedLines, 834},
    {"GURPS", "Characters/Ilsa.chr", "character", "Ilsa", gurpscharacterfile::FixedLines, 987},
    // Shifted: every value after the place sits one line off.
    {"Tavorin", "Creatures/Marsh Wolf.mon", "creature", "Marsh Wolf", creaturefile::FixedLines, 5, Damage::Deleted},
    {"GURPS", "Creatures/Rock Gull.mon", "creature", "Rock Gull", gurpscreaturefile::FixedLines, 2, Damage::Added},
    {"Tavorin", "Characters/Aerin.chr", "character", "Aerin", characterfile::FixedLines, 835, Damage::Deleted},
    {"GURPS", "Characters/Ilsa.chr", "character", "Ilsa", gurpscharacterfile::FixedLines, 100, Damage::Added},
};

// The whole records of both rule systems, as the sheets write them.
void writeRecords(const ProgramFolder& pf)
{
    using namespace gametest;
    auto whole = [](const sheetrecord::Layout& layout, const QMap<int, QString>& values) {
        return layout.join(recordLines(layout.fixedLines, values), {{QStringLiteral("Seen at dusk.")}});
    };
    pf.write("Data/Tavorin/Characters/Aerin.chr", whole(characterfile::kLayout, characterValues("Aerin")));
    pf.write("Data/Tavorin/Creatures/Marsh Wolf.mon", whole(creaturefile::kLayout, creatureValues("Marsh Wolf")));
    pf.write("Data/GURPS/Characters/Ilsa.chr", whole(gurpscharacterfile::kLayout, gurpsCharacterValues()));
    pf.write("Data/GURPS/Creatures/Rock Gull.mon", whole(gurpscreaturefile::kLayout, gurpsCreatureValues("Rock Gull")));
}

QString dataFile(const Cut& c)
{
    return QStringLiteral("Data/%1/%2").arg(QLatin1String(c.system), QLatin1String(c.file));
}

// Damages the record's file.
void cut(const ProgramFolder& pf, const Cut& c)
{
    QStringList lines = pf.read(dataFile(c));
    switch (c.damage) {
    case Damage::Cut:
        lines = lines.mid(0, c.at);
        break;
    case Damage::Deleted:
        lines.removeAt(c.at - 1);
        break;
    case Damage::Added:
        lines.insert(c.at - 1, QString());
        break;
    }
    pf.write(dataFile(c), lines);
}

// How the message names the damaged file and the line: its first missing
// line, or the line after its fixed lines and what that line holds.
QString where(const ProgramFolder& pf, const Cut& c)
{
    const QString file = QDir::toNativeSeparators(pf.file(dataFile(c)));
    if (c.damage == Damage::Cut)
        return QStringLiteral("%1, line %2: The %3 file ends before its %4 fixed lines")
            .arg(file)
            .arg(c.at + 1)
            .arg(QLatin1String(c.kind))
            .arg(c.fixedLines);
    return QStringLiteral("%1, line %2: The %3 file holds \"%4\" instead of the marker \"##PHYSICAL_DESCRIPTION##\" "
                          "after its %5 fixed lines")
        .arg(file, QString::number(c.fixedLines + 1), QLatin1String(c.kind),
             pf.read(dataFile(c)).value(c.fixedLines), QString::number(c.fixedLines));
}

std::string traced(const Cut& c)
{
    static const char* const how[] = {" cut to ", " without line ", " with a line added before "};
    return std::string(c.file) + how[int(c.damage)] + std::to_string(c.at);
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
        SCOPED_TRACE(traced(c));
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
        SCOPED_TRACE(traced(c));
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
        SCOPED_TRACE(traced(c));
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
