/*
 * Drives the main window's group and game commands end to end through scripted dialogs and
 * prompts, checking both the state they build and the files they write or refuse. The GameFolder
 * fixture writes a config, two character records, a creature record and two group files into a
 * program folder, then starts the window. Each test queues its answers with prompts (typed input,
 * yes or no, a handler per modal dialog) before it triggers a command, because the dialog runs
 * inside that trigger. Failure tests take snapshot() before and after to show that a refused name,
 * load or save leaves the game unchanged, and they read the ERROR messages back from prompts. One
 * test builds its own folder and window for a second rule system.
 */
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_DeleteGroup.h"
#include "play/Form_LoadGroup.h"
#include "shell/Form_LoadGame.h"
#include "shell/Form_Orvane.h"
#include "shell/Form_SaveGame.h"
#include "game/GameFile.h"
#include "game/GameTestData.h"
#include "readers/RunningGame.h"
#include "support/RealFaults.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace gametest;
using plat::ScriptedPrompts;

namespace {

// A program folder with two characters, a creature and two saved groups;
// snapshot() is the state of the running game that a failure must leave
// alone.
class GameFolder : public ::testing::Test, public RunningGame {
protected:
    // Each group file is made of three-line blocks: kind, name, then race for a character or
    // creature type for a creature. Wardens has three blocks and Scouts has one, so the load
    // dialog lists both until one is loaded. start() runs only after every file exists.
    void SetUp() override
    {
        writeConfig(pf);
        pf.write("Data/Tavorin/Characters/Aerin.chr", recordLines(835, characterValues("Aerin")));
        pf.write("Data/Tavorin/Characters/Brom.chr", recordLines(835, characterValues("Brom")));
        pf.write("Data/Tavorin/Creatures/Marsh Wolf.mon", recordLines(500, creatureValues("Marsh Wolf")));
        pf.write("Data/Tavorin/Groups/Wardens.grp",
                 {"Character", "Aerin", "Elf", "Creature", "Grey Fang", "Marsh Wolf", "Character", "Brom", "Human"});
        pf.write("Data/Tavorin/Groups/Scouts.grp", {"Character", "Brom", "Human"});
        writeTokens(pf);
        start();
    }

    // Groups > "Load..." choosing `name` in the dialog.
    void loadGroup(const QString& name)
    {
        // The handler is registered before the trigger because the dialog runs inside trigger().
        // If name is not listed, ASSERT_GE ends the handler, so setItemIndex is never given -1.
        prompts.onModal<TfrmLoadGroup>([name](TfrmLoadGroup* d) {
            const int row = d->lstLoadGroup->indexOf(name);
            ASSERT_GE(row, 0) << name.toStdString();
            d->lstLoadGroup->setItemIndex(row);
            d->lstLoadGroupClick();
            d->btnLoadGroupOK->click();
        });
        frm->cmdLoadGroup->trigger();
    }

    void newGroup(const QString& name)
    {
        // The typed answer is queued before the command asks for the name.
        prompts.type(name);
        frm->cmdNewGroup->trigger();
        // The new group's window opens; these tests start with no window
        // open, so a load asks no question first.
        frm->closeAllChildren();
    }

    // A saved game without groups, last changed on `day`.
    void writeEmptyGame(const QString& name, const QDate& day)
    {
        const QString rel = "Data/Tavorin/Games/" + name + ".gam";
        // Six lines: the version, a group count of 0, then four blank lines.
        // SavedGameRecordsTheOpenWindows checks these last four lines as the group shown, the open
        // group window, the world and the location.
        pf.write(rel, {"v2.07", "0", "", "", "", ""});
        QFile file(pf.file(rel));
        // setFileTime works on an open QFile, so the file is opened again just to stamp the time
        // that the Sort button orders by.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(day, QTime(10, 0)), QFileDevice::FileModificationTime));
    }
};

} // namespace

TEST_F(GameFolder, NewGroupOffersTheNextNameAndStartsEmpty)
{
    // The queued answer is the first name the query offers.
    prompts.type("New Group 1");
    frm->cmdNewGroup->trigger();
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 1);
    EXPECT_EQ(prompts.shown.first().title, "NEW GROUP");
    const Group& g = frm->Game.LoadedGroups[0];
    // The :: picks the free newGroup helper rather than this fixture's member of the same name,
    // which would otherwise hide it. The checks that follow spell out that helper's defaults.
    EXPECT_EQ(g, ::newGroup("New Group 1"));
    EXPECT_EQ(g.X, -1);
    EXPECT_EQ(g.Y, -1);
    EXPECT_EQ(g.Day, 1);
    EXPECT_EQ(g.Round, 1);
    EXPECT_TRUE(g.OnGround);
    EXPECT_TRUE(g.TerrainAffectsMovement);
    EXPECT_EQ(g.ForcedMovementRate, -1);
    EXPECT_EQ(frm->cmbGroupList->Items(), QStringList({"New Group 1"}));
    EXPECT_EQ(frm->cmbGroupList->Text(), "New Group 1");
    // The counter counts groups created with New; the next test shows the offered number is this
    // counter plus one.
    EXPECT_EQ(frm->Game.GroupCounter, 1);
    // Only New turns the save button on; the load test below shows that loading a group leaves it
    // off.
    EXPECT_TRUE(frm->spdSaveGame->isEnabled());

    // The next offer counts on; a cancelled query adds nothing.
    prompts.cancelInput();
    frm->cmdNewGroup->trigger();
    EXPECT_EQ(frm->Game.LoadedGroups.size(), 1);
    newGroup("new group 1");  // differs in letter case only: allowed
    EXPECT_EQ(frm->Game.LoadedGroups.size(), 2);
    // Two groups have now been added, so the counter is 2 even though the cancelled query in
    // between added nothing.
    EXPECT_EQ(frm->Game.GroupCounter, 2);
}

TEST_F(GameFolder, NewGroupOffersTheNextNumber)
{
    // A cancelled query adds nothing, so the next one offers the same name.
    prompts.cancelInput();
    frm->cmdNewGroup->trigger();
    newGroup("Alpha");
    newGroup("Beta");
    prompts.cancelInput();
    frm->cmdNewGroup->trigger();
    // Trace of the offers: the first cancel happens at counter 0 and offers New Group 1. Alpha is
    // then typed over the same offer. Beta is offered New Group 2 and the last cancel is offered
    // New Group 3. So the offer follows the count of groups added, whatever names were typed.
    EXPECT_EQ(prompts.offers(), QStringList({"New Group 1", "New Group 1", "New Group 2", "New Group 3"}));
    EXPECT_EQ(prompts.titles("query"), QStringList(4, "NEW GROUP"));
    EXPECT_EQ(prompts.texts("query"), QStringList(4, "Please specify a name for the new group:"));
    EXPECT_EQ(frm->cmbGroupList->Items(), QStringList({"Alpha", "Beta"}));
}

TEST_F(GameFolder, NewGroupRefusesBadNames)
{
    newGroup("Keep");
    const auto before = snapshot();
    struct Case {
        QString name, message;
    } cases[] = {
        {"", "Group name must be inserted."},
        {"   ", "Group name must be inserted."},
        {"Night.Watch", "Group name must not contain the following characters: \\ / : * ? \" < > | ."},
        {"a/b", "Group name must not contain the following characters: \\ / : * ? \" < > | ."},
        {"Keep", "A group with same name is already loaded."},
    };
    for (const Case& c : cases) {
        // Each case clears the prompt log so that last() and titles() see only that case's
        // messages.
        prompts.clear();
        // The empty name and the spaces-only name get the same message. The duplicate case is
        // typed as Keep in exactly the same letter case.
        newGroup(c.name);
        EXPECT_EQ(prompts.last(), c.message) << c.name.toStdString();
        EXPECT_EQ(prompts.titles("message").last(), "ERROR");
        // Every refusal must leave the snapshot taken after Keep untouched, so no half-made group
        // stays behind.
        EXPECT_EQ(snapshot(), before) << c.name.toStdString();
    }
}

TEST_F(GameFolder, LoadGroupRebuildsMembersFromTheirFiles)
{
    // Seeding first makes the random part of the creature's life repeatable; even so, only a lower
    // bound is checked.
    plat::SeedRandom(3);
    loadGroup("Wardens");
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 1);
    const Group& g = frm->Game.LoadedGroups[0];
    EXPECT_EQ(g.Name, "Wardens");
    // Members keep the block order of the file: Aerin, Grey Fang, Brom.
    ASSERT_EQ(g.Members.size(), 3);
    EXPECT_EQ(g.Members[0].Name, "Aerin");
    EXPECT_EQ(g.Members[0].Level, 3);
    EXPECT_EQ(g.Members[0].MovementRate, 9);
    EXPECT_EQ(g.Members[0].ForcedMovementRate, -1);
    EXPECT_EQ(g.Members[1].Name, "Grey Fang");
    // For a creature, Race holds the creature type line from the group file, and its attack comes
    // from that type's record.
    EXPECT_EQ(g.Members[1].Race, "Marsh Wolf");
    EXPECT_EQ(g.Members[1].Attacks[0], "Bite");
    EXPECT_GE(g.Members[1].TotalLife, 5);
    EXPECT_EQ(g.Members[2].Race, "Elf");  // the character file's race wins
    EXPECT_EQ(frm->cmbGroupList->Text(), "Wardens");
    // Loading a group also raises the counter, here from 0 to 1.
    EXPECT_EQ(frm->Game.GroupCounter, 1);
    EXPECT_FALSE(frm->spdSaveGame->isEnabled());  // only New turns it on
    EXPECT_TRUE(prompts.texts("message").isEmpty());

    // The dialog leaves loaded groups out.
    prompts.onModal<TfrmLoadGroup>([](TfrmLoadGroup* d) {
        EXPECT_EQ(d->lstLoadGroup->Items(), QStringList({"Scouts"}));
        d->btnLoadGroupCancel->click();
    });
    frm->cmdLoadGroup->trigger();
    // Cancel loads nothing, so one group stays loaded.
    EXPECT_EQ(frm->Game.LoadedGroups.size(), 1);
}

TEST_F(GameFolder, MissingRecordFileKeepsTheMemberUnfilled)
{
    pf.write("Data/Tavorin/Groups/Lost.grp",
             {"Character", "Nobody", "Gnome", "Creature", "Rex", "Dragonet", "Character", "..\\Aerin", "Elf", "", ""});
    loadGroup("Lost");
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 1);
    const Group& g = frm->Game.LoadedGroups[0];
    // The last block "" "" (and the missing third line) is blank: no member.
    ASSERT_EQ(g.Members.size(), 3);
    EXPECT_EQ(g.Members[0].Race, "Gnome");
    // Level 0 and ForcedMovementRate -1 show that a member whose record is missing keeps its blank
    // values, while Race still comes from the group file.
    EXPECT_EQ(g.Members[0].Level, 0);
    EXPECT_EQ(g.Members[0].ForcedMovementRate, -1);
    // There is one message for each missing record, in file order, and the group is still added.
    EXPECT_EQ(prompts.texts("message"),
              QStringList({"Cannot load character \"Nobody\". Such character does not exist.",
                           "Cannot load creature \"Dragonet\". Such creature does not exist.",
                           "Cannot load character \"..\\Aerin\". Such character does not exist."}));
}

TEST_F(GameFolder, GroupFileCutShortIsRefused)
{
    newGroup("Keep");
    // The snapshot includes Keep, so a refused file must neither add Short nor disturb Keep.
    const auto before = snapshot();
    struct Case {
        QStringList lines;
        QString block;  // how the message names the block cut short
    } cases[] = {
        {{"Character", "Aerin", "Elf", "Creature", "Grey Fang"}, "member block 2 (lines 4 to 6)"},
        {{"Character", "Aerin", "Elf", "Creature"}, "member block 2 (lines 4 to 6)"},
        {{"Character", "Aerin"}, "member block 1 (lines 1 to 3)"},
        // Blank lines before the cut do not hide it.
        {{"Character", "Aerin", "Elf", "", "", "", "Character"}, "member block 3 (lines 7 to 9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join('|').toStdString());
        // The same file name is rewritten for each case; no case loads it, so the dialog still
        // lists Short every time.
        pf.write("Data/Tavorin/Groups/Short.grp", c.lines);
        prompts.clear();
        loadGroup("Short");
        EXPECT_EQ(snapshot(), before);
        // Exactly one message comes out, because the whole group is refused rather than each
        // member.
        ASSERT_EQ(prompts.texts("message").size(), 1);
        EXPECT_EQ(prompts.titles("message").first(), "ERROR");
        const QString text = prompts.last();
        EXPECT_EQ(text, QString("Cannot load group \"Short\": %1, line %2: the file ends inside %3; every member "
                                "takes three lines.")
                            .arg(QDir::toNativeSeparators(pf.file("Data/Tavorin/Groups/Short.grp")))
                            .arg(c.lines.size() + 1)
                            .arg(c.block));
    }
    // Trailing blank lines, whole or part of a block, are no member and no cut.
    pf.write("Data/Tavorin/Groups/Short.grp", {"Character", "Aerin", "Elf", "", ""});
    prompts.clear();
    loadGroup("Short");
    EXPECT_TRUE(prompts.texts("message").isEmpty()) << prompts.last().toStdString();
    // Short is added after Keep with Aerin as its only member, because the two trailing blank
    // lines make no member.
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 2);
    EXPECT_EQ(frm->Game.LoadedGroups[1].Members.size(), 1);
}

TEST_F(GameFolder, CompleteBlockWithAnEmptyNameKeepsTheMemberUnfilled)
{
    // The block is whole; its creature type line is empty, so no file is found.
    pf.write("Data/Tavorin/Groups/Short.grp", {"Character", "Aerin", "Elf", "Creature", "Grey Fang", ""});
    loadGroup("Short");
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 1);
    ASSERT_EQ(frm->Game.LoadedGroups[0].Members.size(), 2);
    EXPECT_EQ(frm->Game.LoadedGroups[0].Members[1].Name, "Grey Fang");
    // An empty creature type gets the same "does not exist" message with an empty name in quotes,
    // and the member still keeps its name Grey Fang.
    EXPECT_EQ(prompts.last(), "Cannot load creature \"\". Such creature does not exist.");
}

TEST_F(GameFolder, FailedGroupLoadLeavesTheGameAsItWas)
{
    newGroup("Keep");
    const auto before = snapshot();
    // A creature line that does not convert.
    auto wolf = creatureValues("Marsh Wolf");
    wolf[41] = "many";  // hit dice
    pf.write("Data/Tavorin/Creatures/Marsh Wolf.mon", recordLines(500, wolf));
    prompts.clear();
    // Wardens contains the wolf, so one bad value in its record refuses the whole group.
    loadGroup("Wardens");
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(prompts.texts("message").size(), 1);
    EXPECT_EQ(prompts.titles("message").first(), "ERROR");
    const QString text = prompts.last();
    // The message names the group, and names the record file with native separators together with
    // the line and the value that did not convert.
    EXPECT_TRUE(text.contains("Wardens")) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(pf.file("Data/Tavorin/Creatures/Marsh Wolf.mon"))
                              + ", line 41: 'many' is not a valid integer value"))
        << text.toStdString();

    // A group file that vanished after the dialog listed it.
    prompts.clear();
    // The file is removed after the dialog has listed Scouts but before OK, so the failure comes
    // from the read itself, not from the listing.
    prompts.onModal<TfrmLoadGroup>([this](TfrmLoadGroup* d) {
        d->lstLoadGroup->setItemIndex(d->lstLoadGroup->indexOf("Scouts"));
        QFile::remove(pf.file("Data/Tavorin/Groups/Scouts.grp"));
        d->btnLoadGroupOK->click();
    });
    frm->cmdLoadGroup->trigger();
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(prompts.last().contains("Scouts.grp")) << prompts.last().toStdString();
}

TEST_F(GameFolder, SaveAndLoadGameRestoresTheGame)
{
    plat::SeedRandom(11);
    loadGroup("Wardens");
    newGroup("Night Watch");
    // The second group is replaced with a fully filled one so that the save writes real values
    // into every field.
    frm->Game.LoadedGroups[1] = fullGroup("Night Watch", 2);
    // No group window is open: the game opens on its first group.
    frm->closeAllChildren();
    // The text in cmbGroupList is what the save records as the group shown.
    frm->cmbGroupList->setText("Wardens");
    const auto saved = snapshot();

    prompts.clear();
    prompts.onModal<TfrmSaveGame>([](TfrmSaveGame* d) {
        // OK stays disabled until a name is typed.
        EXPECT_FALSE(d->btnSaveGameOK->isEnabled());
        d->edtSaveGame->setText("Evening");
        EXPECT_TRUE(d->btnSaveGameOK->isEnabled());
        d->btnSaveGameOK->click();
    });
    frm->spdSaveGame->click();
    EXPECT_EQ(prompts.last(), "The game has been saved.");
    EXPECT_EQ(prompts.titles("message").last(), "SUCCESS");
    const QStringList file = pf.read("Data/Tavorin/Games/Evening.gam");
    EXPECT_EQ(file.first(), "v2.07");
    // The last four lines are the group shown, then three blanks because no group window, world or
    // location is open.
    EXPECT_EQ(file.mid(file.size() - 4), QStringList({"Wardens", "", "", ""}));

    // Change the game, then load the saved one over it (closing the group window).
    newGroup("Stray");
    prompts.clear();
    // This yes answers the question about closing open data; the unanswered count of 0 below shows
    // that the question was asked and used the answer.
    prompts.yes();
    prompts.onModal<TfrmLoadGame>([](TfrmLoadGame* d) {
        EXPECT_FALSE(d->btnLoadGameOK->isEnabled());
        ASSERT_EQ(d->lstLoadGame->count(), 1);
        d->lstLoadGame->setItemIndex(0);
        d->lstLoadGameClick();
        // The click handler turns the highlighted row into SelectedName, which is the name OK
        // loads.
        EXPECT_EQ(d->SelectedName, "Evening");
        d->btnLoadGameOK->click();
    });
    frm->cmdLoadGame->trigger();
    EXPECT_EQ(prompts.unanswered, 0);
    EXPECT_TRUE(prompts.texts("message").isEmpty()) << prompts.last().toStdString();
    auto expected = saved;
    expected.counter = 2;  // the number of groups of the game
    // Empty token sets come back as the default set.
    for (Group& g : expected.groups) {
        if (g.TokenSet.isEmpty()) g.TokenSet = "Tavorin - Black";
        for (GroupMember& m : g.Members)
            if (m.Token.isEmpty()) m.Token = "Tavorin - Black";
    }
    // Apart from the counter and the token defaults, the loaded game must equal the saved one,
    // including its members and the group shown.
    EXPECT_EQ(snapshot(), expected);
}

TEST_F(GameFolder, FailedGameLoadLeavesTheGameAsItWas)
{
    newGroup("Keep");
    // gamefile::format writes a valid one-group game, so the Day field is the only thing broken.
    SavedGame game;
    game.LoadedGroups << fullGroup("Other", 1);
    QStringList lines = gamefile::format(game);
    lines[2 + 10] = "fourteenth";  // Day
    pf.write("Data/Tavorin/Games/Broken.gam", lines);
    const auto before = snapshot();
    prompts.clear();
    // Yes: the group window closes first.
    prompts.yes();
    prompts.onModal<TfrmLoadGame>([](TfrmLoadGame* d) {
        d->lstLoadGame->setItemIndex(0);
        d->lstLoadGameClick();
        d->btnLoadGameOK->click();
    });
    frm->cmdLoadGame->trigger();
    EXPECT_EQ(snapshot(), before);
    const QString text = prompts.last();
    EXPECT_EQ(prompts.titles("message").last(), "ERROR");
    EXPECT_TRUE(text.startsWith("Cannot load game \"Broken\": "
                                + QDir::toNativeSeparators(pf.file("Data/Tavorin/Games/Broken.gam")) + ", line 13: "))
        << text.toStdString();
}

TEST_F(GameFolder, GameFileCutShortIsRefused)
{
    newGroup("Keep");
    SavedGame game;
    game.LoadedGroups << fullGroup("Other", 1);
    const QStringList lines = gamefile::format(game);
    // That is 394 lines in all: two header lines, 222 plus 166 for the one group, and the four
    // trailing lines.
    ASSERT_EQ(lines.size(), 2 + 222 + 166 + 4);
    // The file ends before the world and the location shown.
    pf.write("Data/Tavorin/Games/Cut.gam", lines.mid(0, 392));
    const auto before = snapshot();
    prompts.clear();
    prompts.onModal<TfrmLoadGame>([](TfrmLoadGame* d) {
        QListWidget* list = d->lstLoadGame;
        ASSERT_EQ(list->count(), 1);
        // A real mouse click at the row's centre goes through the list's own click path instead of
        // setItemIndex.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        EXPECT_EQ(d->SelectedName, "Cut");
        QTest::mouseClick(d->btnLoadGameOK, Qt::LeftButton);
    });
    frm->cmdLoadGame->trigger();
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
    const QString text = prompts.last();
    EXPECT_EQ(text, "Cannot load game \"Cut\": " + QDir::toNativeSeparators(pf.file("Data/Tavorin/Games/Cut.gam"))
                        + ", line 393: the file ends before this line");
}

TEST_F(GameFolder, SaveDialogChecksTheName)
{
    newGroup("Keep");
    // This existing game is the name to collide with; its content is checked unchanged at the end.
    pf.write("Data/Tavorin/Games/Old.gam", {"v2.07", "0", "", "", "", ""});
    prompts.clear();
    // No answers the overwrite question that OK raises when the name belongs to an existing game.
    prompts.no();
    prompts.onModal<TfrmSaveGame>([this](TfrmSaveGame* d) {
        d->edtSaveGame->setText("Bad.Name");
        d->btnSaveGameOK->click();
        // A bad name shows the error and keeps the dialog open instead of closing it.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(prompts.last(), "Game name must not contain the following characters: \\ / : * ? \" < > | .");
        // Picking a listed game copies its name, without the extension, into the edit field.
        d->lstSaveGame->setItemIndex(0);
        d->lstSaveGameClick();
        EXPECT_EQ(d->edtSaveGame->Text(), "Old");
        d->btnSaveGameOK->click();  // overwrite? No
        EXPECT_TRUE(d->isVisible());
        d->btnSaveGameCancel->click();
    });
    frm->cmdSaveGame->trigger();
    EXPECT_EQ(pf.read("Data/Tavorin/Games/Old.gam"), QStringList({"v2.07", "0", "", "", "", ""}));
    EXPECT_FALSE(pf.exists("Data/Tavorin/Games/Bad.Name.gam"));
    EXPECT_FALSE(prompts.saw("The game has been saved."));
}

TEST_F(GameFolder, FailedSaveSaysSoAndKeepsTheOldFile)
{
    newGroup("Keep");
    // The games folder is a file: nothing can be written into it.
    QDir(pf.file("Data/Tavorin/Games")).removeRecursively();
    pf.write("Data/Tavorin/Games", {"not a folder"});
    prompts.clear();
    prompts.onModal<TfrmSaveGame>([](TfrmSaveGame* d) {
        d->edtSaveGame->setText("Evening");
        d->btnSaveGameOK->click();
    });
    frm->cmdSaveGame->trigger();
    EXPECT_FALSE(prompts.saw("The game has been saved."));
    EXPECT_EQ(prompts.titles("message").last(), "ERROR");
    // The error message has to say the game could not be saved, and the success message must not
    // appear.
    EXPECT_TRUE(prompts.last().contains("could not be saved")) << prompts.last().toStdString();
}

TEST_F(GameFolder, SortOrdersByModificationTime)
{
    // Dates whose day-first text would sort the other way.
    writeEmptyGame("Alpha", QDate(2025, 1, 30));
    writeEmptyGame("beta", QDate(2024, 12, 31));
    writeEmptyGame("Gamma", QDate(2025, 1, 2));
    prompts.onModal<TfrmLoadGame>([](TfrmLoadGame* d) {
        // Rows start as name, tab, date in name order. Sort turns them into date, tab, name,
        // ordered by the file times set in writeEmptyGame, oldest first.
        EXPECT_TRUE(d->lstLoadGame->ItemText(0).startsWith("Alpha\t"));
        EXPECT_TRUE(d->lstLoadGame->ItemText(1).startsWith("beta\t"));
        d->btnLoadGameSort->click();
        EXPECT_EQ(d->lstLoadGame->ItemText(0), "2024/12/31\tbeta");
        EXPECT_EQ(d->lstLoadGame->ItemText(1), "2025/01/02\tGamma");
        EXPECT_EQ(d->lstLoadGame->ItemText(2), "2025/01/30\tAlpha");
        d->lstLoadGame->setItemIndex(1);
        // Picking Gamma in date order still yields SelectedName Gamma, so the name is read from
        // the row whichever way round the row is written.
        d->lstLoadGameClick();
        EXPECT_EQ(d->SelectedName, "Gamma");
        // A second Sort returns to name order, with Gamma third.
        d->btnLoadGameSort->click();
        EXPECT_TRUE(d->lstLoadGame->ItemText(2).startsWith("Gamma\t"));
        d->btnLoadGameCancel->click();
    });
    frm->cmdLoadGame->trigger();
    EXPECT_EQ(prompts.unanswered, 0);
}

TEST_F(GameFolder, SaveListSortsAndPicksAsTheLoadListDoes)
{
    writeEmptyGame("Alpha", QDate(2025, 1, 30));
    writeEmptyGame("beta", QDate(2024, 12, 31));
    auto clickRow = [](QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    // The second showing checks that the dialog resets its order, highlight and name field, even
    // though the first showing left it sorted by date with beta chosen.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        prompts.onModal<TfrmSaveGame>([&](TfrmSaveGame* d) {
            // Every showing starts name first, the first entry highlighted.
            EXPECT_TRUE(d->SaveGameNameFirst);
            EXPECT_TRUE(d->lstSaveGame->ItemText(0).startsWith("Alpha\t"));
            EXPECT_EQ(d->lstSaveGame->ItemIndex(), 0);
            // flbSaveGame holds the file names with their extension, while lstSaveGame rows show
            // the names without it.
            EXPECT_EQ(d->flbSaveGame->Items(), QStringList({"Alpha.gam", "beta.gam"}));
            EXPECT_TRUE(d->edtSaveGame->Text().isEmpty());
            EXPECT_FALSE(d->btnSaveGameOK->isEnabled());
            QTest::mouseClick(d->btnSaveGameSort, Qt::LeftButton);
            EXPECT_FALSE(d->SaveGameNameFirst);
            EXPECT_EQ(d->lstSaveGame->ItemText(0), "2024/12/31\tbeta");
            clickRow(d->lstSaveGame, 0);
            EXPECT_EQ(d->edtSaveGame->Text(), "beta");
            EXPECT_TRUE(d->btnSaveGameOK->isEnabled());
            // Escape closes the dialog; frm->dialog then gives back that dialog so its Cancelled
            // flag can be read.
            QTest::keyClick(d, Qt::Key_Escape);
        });
        frm->cmdSaveGame->trigger();
        EXPECT_TRUE(frm->dialog<TfrmSaveGame>()->Cancelled);
    }
    EXPECT_EQ(prompts.unanswered, 0);
    EXPECT_FALSE(prompts.saw("The game has been saved."));
}

TEST_F(GameFolder, DeleteGroupDeletesOnlyTheFile)
{
    // Scouts is loaded first to show that deleting its file leaves the loaded group in the game.
    loadGroup("Scouts");
    // A file sharing the base name must survive, because only the .grp is deleted.
    pf.write("Data/Tavorin/Groups/Scouts.txt", {"notes"});
    prompts.clear();
    prompts.yes();
    prompts.onModal<TfrmDeleteGroup>([](TfrmDeleteGroup* d) {
        // Unlike the load dialog, the delete dialog also lists groups that are already loaded.
        EXPECT_EQ(d->lstDeleteGroup->Items(), QStringList({"Scouts", "Wardens"}));
        EXPECT_FALSE(d->btnDeleteGroupDelete->isEnabled());
        d->lstDeleteGroup->setItemIndex(0);
        d->lstDeleteGroupClick();
        // The members are read from the chosen group's file.
        EXPECT_EQ(d->lstDeleteGroupMembers->Items(), QStringList({"Brom"}));
        d->btnDeleteGroupDelete->click();
    });
    frm->cmdDeleteGroup->trigger();
    // The confirmation is asked exactly once and names the group; the queued yes answers it.
    EXPECT_EQ(prompts.texts("question"), QStringList({"Are you really sure that you want to delete group \"Scouts\"?"}));
    EXPECT_EQ(prompts.last(), "The selected group has been successfully deleted.");
    EXPECT_FALSE(pf.exists("Data/Tavorin/Groups/Scouts.grp"));
    EXPECT_TRUE(pf.exists("Data/Tavorin/Groups/Scouts.txt"));
    EXPECT_EQ(frm->cmbGroupList->Items(), QStringList({"Scouts"}));
}

TEST_F(GameFolder, GroupListOpensTheChosenGroup)
{
    newGroup("Alpha");
    newGroup("Beta");
    EXPECT_TRUE(frm->cmbGroupList->isEnabled());
    EXPECT_EQ(frm->cmbGroupList->Items(), QStringList({"Alpha", "Beta"}));
    // Picking an item opens that group's window in place of the open one.
    frm->cmbGroupList->setItemIndex(0);
    // activated is emitted by hand, as a user's pick would emit it, to run the slot that opens the
    // window.
    emit frm->cmbGroupList->activated(0);
    EXPECT_TRUE(prompts.texts("error").isEmpty());
    const auto windows = frm->childFormsWithPrefix("frmGroup");
    // Exactly one frmGroup window must exist, and its title names Alpha.
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first()->windowTitle(), "GROUP - Alpha");
}

TEST_F(GameFolder, SavedGameRecordsTheOpenWindows)
{
    newGroup("Alpha");
    newGroup("Beta");
    newGroup("Gamma");
    // The group window of the second group, and stand-ins for the two maps.
    frm->ShowGroup("Beta");
    // Plain MDI children carrying the map window names and the WorldName and LocationName
    // properties that the save reads.
    auto* world = new plat::TMdiChild("frmWorldMap");
    world->setProperty("WorldName", "Orlen");
    frm->addChild(world);
    auto* location = new plat::TMdiChild("frmLocationMap");
    location->setProperty("LocationName", "Harbour");
    frm->addChild(location);
    frm->cmbGroupList->setText("Gamma");
    prompts.onModal<TfrmSaveGame>([](TfrmSaveGame* d) {
        d->edtSaveGame->setText("Windows");
        d->btnSaveGameOK->click();
    });
    frm->cmdSaveGame->trigger();
    const QStringList file = pf.read("Data/Tavorin/Games/Windows.gam");
    // The last four lines in order: the group shown (Gamma from cmbGroupList), the open group
    // window (Beta), the world name and the location name.
    EXPECT_EQ(file.mid(file.size() - 4), QStringList({"Gamma", "Beta", "Orlen", "Harbour"}));
}

TEST_F(GameFolder, LoadingAGameClosesOpenWindowsFirst)
{
    pf.write("Data/Tavorin/Games/Empty.gam", {"v2.07", "0", "", "", "", ""});
    frm->addChild(new plat::TMdiChild("frmSkill"));
    frm->addChild(new plat::TMdiChild("frmSpell"));
    // No: nothing closes and no dialog opens.
    prompts.no();
    frm->cmdLoadGame->trigger();
    // No keeps both windows, and no modal dialog is opened.
    EXPECT_EQ(frm->childForms().size(), 2);
    EXPECT_EQ(prompts.texts("question"),
              QStringList({"Loading a new game will close all other opened data. Would you like to continue?"}));
    EXPECT_TRUE(prompts.texts("modal").isEmpty());
    // Yes closes both, even when the dialog is then cancelled.
    prompts.yes();
    prompts.onModal<TfrmLoadGame>([](TfrmLoadGame* d) { d->btnLoadGameCancel->click(); });
    frm->cmdLoadGame->trigger();
    // Yes closes both windows before the dialog opens, so cancelling the dialog does not bring
    // them back.
    EXPECT_TRUE(frm->childForms().isEmpty());

    // An empty game empties the current one.
    newGroup("Gone");
    prompts.yes();
    prompts.onModal<TfrmLoadGame>([](TfrmLoadGame* d) {
        d->lstLoadGame->setItemIndex(0);
        d->lstLoadGameClick();
        d->btnLoadGameOK->click();
    });
    frm->cmdLoadGame->trigger();
    // A game with a count of 0 clears the groups, the group list and the counter.
    EXPECT_TRUE(frm->Game.LoadedGroups.isEmpty());
    EXPECT_TRUE(frm->cmbGroupList->Items().isEmpty());
    EXPECT_EQ(frm->Game.GroupCounter, 0);
}

TEST_F(GameFolder, MissingGameFileLeavesTheGameAsItWas)
{
    newGroup("Keep");
    pf.write("Data/Tavorin/Games/Vanishing.gam", {"v2.07", "0", "", "", "", ""});
    const auto before = snapshot();
    prompts.clear();
    prompts.yes();
    prompts.onModal<TfrmLoadGame>([this](TfrmLoadGame* d) {
        d->lstLoadGame->setItemIndex(0);
        d->lstLoadGameClick();
        // The file is removed after it has been chosen and before OK, so the read fails inside the
        // load.
        QFile::remove(pf.file("Data/Tavorin/Games/Vanishing.gam"));
        d->btnLoadGameOK->click();
    });
    frm->cmdLoadGame->trigger();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(prompts.titles("message").last(), "ERROR");
    EXPECT_TRUE(prompts.last().contains("Vanishing.gam")) << prompts.last().toStdString();
}

TEST(GameGURPS, LoadGroupUsesTheGURPSLayouts)
{
    ProgramFolder pf;
    // No fixture is used here: the config names another rule system, and the test builds the
    // window over that folder itself.
    writeConfig(pf, "GURPS");
    pf.write("Data/GURPS/Characters/Ilsa.chr", recordLines(988, gurpsCharacterValues()));
    pf.write("Data/GURPS/Creatures/Rock Gull.mon", recordLines(695, gurpsCreatureValues("Rock Gull")));
    // Group blocks keep the same three-line form; only the record layouts (988 and 695 lines)
    // differ.
    pf.write("Data/GURPS/Groups/Coast.grp", {"Character", "Ilsa", "Human", "Creature", "Skreel", "Rock Gull"});
    ScriptedPrompts prompts;
    TfrmOrvane frm(pf.root());
    frm.FormShow();
    // If the window did not take up the rule system from the config, the record checks below would
    // be meaningless, so the test stops.
    ASSERT_EQ(frm.Game.RuleSystem, "GURPS");
    prompts.onModal<TfrmLoadGroup>([](TfrmLoadGroup* d) {
        // The click handler is called without setItemIndex, so the load uses the dialog's starting
        // choice of its only entry, Coast.
        d->lstLoadGroupClick();
        d->btnLoadGroupOK->click();
    });
    frm.cmdLoadGroup->trigger();
    EXPECT_TRUE(prompts.texts("message").isEmpty()) << prompts.last().toStdString();
    ASSERT_EQ(frm.Game.LoadedGroups.size(), 1);
    const Group& g = frm.Game.LoadedGroups[0];
    ASSERT_EQ(g.Members.size(), 2);
    EXPECT_EQ(g.Members[0].Race, "Human");
    EXPECT_EQ(g.Members[0].Class, "Scout");
    EXPECT_EQ(g.Members[0].Stun, 0);
    EXPECT_EQ(g.Members[0].WeaponInUse, "Spear");
    // Stun, life and the attack at index 99 all come from the creature record read with this
    // layout.
    EXPECT_EQ(g.Members[1].Stun, 3);
    EXPECT_EQ(g.Members[1].TotalLife, 9);
    EXPECT_EQ(g.Members[1].Attacks[99], "Peck");
}

TEST_F(GameFolder, GameDialogsChooseWithTheKeyboard)
{
    pf.write("Data/Tavorin/Games/Dawn.gam", {"v2.07", "0", "", "", "", ""});
    pf.write("Data/Tavorin/Games/Evening.gam", {"v2.07", "0", "", "", "", ""});
    // Load: the first game is highlighted, not chosen; Down chooses the next.
    prompts.onModal<TfrmLoadGame>([](TfrmLoadGame* d) {
        EXPECT_FALSE(d->btnLoadGameOK->isEnabled());
        // The list gets focus before the keys, as it would for a user.
        d->lstLoadGame->setFocus();
        QTest::keyClick(d->lstLoadGame, Qt::Key_Down);
        // Down from the highlighted first row chooses Evening and enables OK; Up goes back to
        // Dawn.
        EXPECT_EQ(d->SelectedName, "Evening");
        EXPECT_TRUE(d->btnLoadGameOK->isEnabled());
        QTest::keyClick(d->lstLoadGame, Qt::Key_Up);
        EXPECT_EQ(d->SelectedName, "Dawn");
        d->btnLoadGameCancel->click();
    });
    frm->cmdLoadGame->trigger();
    // Save: a game chosen with the keys gives its name to the name field.
    newGroup("Keep");
    prompts.onModal<TfrmSaveGame>([](TfrmSaveGame* d) {
        EXPECT_EQ(d->edtSaveGame->text(), "");
        // End moves to the last game, and that keyboard move alone fills the name field.
        QTest::keyClick(d->lstSaveGame, Qt::Key_End);
        EXPECT_EQ(d->edtSaveGame->text(), "Evening");
        EXPECT_TRUE(d->btnSaveGameOK->isEnabled());
        d->btnSaveGameCancel->click();
    });
    frm->cmdSaveGame->trigger();
    EXPECT_EQ(prompts.unanswered, 0);
}

TEST_F(GameFolder, GroupDialogsChooseWithTheKeyboard)
{
    // Load: "Scouts" then "Wardens"; Down from the first entry chooses Wardens.
    prompts.onModal<TfrmLoadGroup>([](TfrmLoadGroup* d) {
        // Nothing is loaded yet, so both groups are listed.
        ASSERT_EQ(d->lstLoadGroup->Items(), QStringList({"Scouts", "Wardens"}));
        d->lstLoadGroup->setItemIndex(0);
        QTest::keyClick(d->lstLoadGroup, Qt::Key_Down);
        EXPECT_TRUE(d->btnLoadGroupOK->isEnabled());
        d->btnLoadGroupOK->click();
    });
    frm->cmdLoadGroup->trigger();
    // Wardens, the second entry, is the group that loads.
    EXPECT_EQ(frm->cmbGroupList->Items(), QStringList({"Wardens"}));
    // Delete: a keyboard choice enables the delete.
    prompts.onModal<TfrmDeleteGroup>([](TfrmDeleteGroup* d) {
        ASSERT_GE(d->lstDeleteGroup->count(), 2);
        d->lstDeleteGroup->setItemIndex(0);
        // The state before the key press is read first, so the test shows that the Down key is
        // what enables Delete.
        const bool before = d->btnDeleteGroupDelete->isEnabled();
        QTest::keyClick(d->lstDeleteGroup, Qt::Key_Down);
        EXPECT_FALSE(before);
        EXPECT_TRUE(d->btnDeleteGroupDelete->isEnabled());
        d->btnDeleteGroupCancel->click();
    });
    frm->cmdDeleteGroup->trigger();
    EXPECT_EQ(prompts.unanswered, 0);
}

TEST_F(GameFolder, GroupDialogsListTheNamesInOrderWithoutTheirExtension)
{
    // "Wardens East.grp" comes before "Wardens.grp"; "Wardens" before "Wardens East".
    pf.write("Data/Tavorin/Groups/Wardens East.grp", {"Character", "Aerin", "Elf"});
    const QStringList names{"Scouts", "Wardens", "Wardens East"};
    prompts.onModal<TfrmDeleteGroup>([&](TfrmDeleteGroup* d) {
        EXPECT_EQ(d->lstDeleteGroup->Items(), names);
        // Down from Scouts: the members shown are Wardens' own.
        d->lstDeleteGroup->setFocus();
        d->lstDeleteGroup->setItemIndex(0);
        QTest::keyClick(d->lstDeleteGroup, Qt::Key_Down);
        // Down from Scouts lands on Wardens, not Wardens East. The member list is shown sorted,
        // unlike Wardens' file order of Aerin, Grey Fang, Brom.
        EXPECT_EQ(d->lstDeleteGroupMembers->Items(), QStringList({"Aerin", "Brom", "Grey Fang"}));
        d->btnDeleteGroupCancel->click();
    });
    frm->cmdDeleteGroup->trigger();
    prompts.onModal<TfrmLoadGroup>([&](TfrmLoadGroup* d) {
        EXPECT_EQ(d->lstLoadGroup->Items(), names);
        d->lstLoadGroup->setFocus();
        d->lstLoadGroup->setItemIndex(0);
        QTest::keyClick(d->lstLoadGroup, Qt::Key_Down);
        d->btnLoadGroupOK->click();
    });
    frm->cmdLoadGroup->trigger();
    // Loading through the keyboard also picks Wardens, the entry after Scouts.
    EXPECT_EQ(frm->cmbGroupList->Items(), QStringList({"Wardens"}));
    EXPECT_EQ(prompts.unanswered, 0);
}

TEST_F(GameFolder, AGameCountPastTheNumberRangeIsRefused)
{
    newGroup("Keep");
    const auto before = snapshot();
    // Counts that once wrapped into 0 or 4 (an empty or a short game).
    for (const char* count : {"18446744073709551616", "18446744073709551620", "$10000000000000000",
                              "$40000000000000000", "4294967296", "2147483648"}) {
        SCOPED_TRACE(count);
        pf.write("Data/Tavorin/Games/Huge.gam", {"v2.07", QString::fromLatin1(count), "", "", "", ""});
        prompts.clear();
        prompts.onModal<TfrmLoadGame>([](TfrmLoadGame* d) {
            ASSERT_EQ(d->lstLoadGame->count(), 1);
            QTest::mouseClick(d->lstLoadGame->viewport(), Qt::LeftButton, {},
                              d->lstLoadGame->visualItemRect(d->lstLoadGame->item(0)).center());
            d->btnLoadGameOK->click();
        });
        frm->cmdLoadGame->trigger();
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(prompts.titles("message"), QStringList{"ERROR"});
        EXPECT_TRUE(prompts.last().contains("Huge")) << prompts.last().toStdString();
        EXPECT_TRUE(prompts.last().contains("line 2")) << prompts.last().toStdString();
    }
}

TEST_F(GameFolder, AGroupFileThatCannotBeDeletedIsNamedAndStays)
{
    // Both ways of keeping the file are tried in turn. When keep cannot set one up on this
    // platform, it returns null with the reason in whyNot and the test is skipped.
    for (const realfaults::FileKeeper* keeper : {&realfaults::heldByAnotherProgram(), &realfaults::sealedForReal()}) {
        SCOPED_TRACE(keeper->what);
        const QString file = pf.file("Data/Tavorin/Groups/Scouts.grp");
        QString whyNot, why;
        // The returned pointer keeps the file held until it is reset; why is the reason text that
        // the error message must quote.
        std::shared_ptr<void> kept = keeper->keep(file, whyNot, why);
        if (!kept) GTEST_SKIP() << whyNot.toStdString();
        const QByteArray before = pf.bytes("Data/Tavorin/Groups/Scouts.grp");
        prompts.clear();
        prompts.yes();
        prompts.onModal<TfrmDeleteGroup>([](TfrmDeleteGroup* d) {
            plat::TListBox* list = d->lstDeleteGroup;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(list->indexOf("Scouts"))).center());
            QTest::mouseClick(d->btnDeleteGroupDelete, Qt::LeftButton);
            // The dialog stays open on the group that is still there.
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->lstDeleteGroup->Items(), QStringList({"Scouts", "Wardens"}));
            QTest::mouseClick(d->btnDeleteGroupCancel, Qt::LeftButton);
        });
        frm->cmdDeleteGroup->trigger();
        // The hold is released right after the command so that the next keeper starts from a free
        // file.
        kept.reset();
        EXPECT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
        // value(0) gives an empty string instead of failing when no message was shown at all.
        EXPECT_EQ(prompts.texts("message").value(0), "The group \"Scouts\" could not be deleted: the file \""
                                                         + QDir::toNativeSeparators(file) + "\" remains (" + why
                                                         + ").");
        // The bytes are the same before and after, so the failed delete did not touch the file.
        EXPECT_EQ(pf.bytes("Data/Tavorin/Groups/Scouts.grp"), before);
        EXPECT_EQ(prompts.unanswered, 0);
    }
}
