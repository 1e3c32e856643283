/*
 * Tests the group file, whose members are blocks of three lines (kind, name, race), and two
 * dialogs that read it or a neighbouring notes file. parse and parseBlocks split lines into
 * members, and SaveGroup writes a group under Data/<system>/Groups, asking before it overwrites
 * and reporting the outcome. ScriptedPrompts records each message and question with its title and
 * supplies scripted answers. Its onModal callback runs while a dialog is shown modally, so the
 * checks and clicks inside it happen during ShowModal. Each test works in its own ProgramFolder.
 */
#include "platform/ScriptedPrompts.h"
#include "play/Form_GroupNotes.h"
#include "play/Form_LoadGroup.h"
#include "game/GroupFile.h"
#include "support/Fixture.h"

#include <QDir>
#include <gtest/gtest.h>

using plat::ScriptedPrompts;

TEST(GroupFile, ParsesBlocksOfThree)
{
    // Each case pairs raw lines with the members parse must return; five lines give two members,
    // the second padded with an empty race.
    struct Case {
        QStringList lines;
        QVector<GroupFileMember> members;
    } cases[] = {
        {{}, {}},
        {{"Character", "Aerin", "Elf"}, {{"Character", "Aerin", "Elf"}}},
        // A short last block reads its missing lines as empty.
        {{"Character", "Aerin", "Elf", "Creature", "Rex"},
         {{"Character", "Aerin", "Elf"}, {"Creature", "Rex", ""}}},
        {{"Character", "Aerin", "Elf", "Creature"}, {{"Character", "Aerin", "Elf"}, {"Creature", "", ""}}},
        // Blank lines at the end are no member.
        {{"Character", "Aerin", "Elf", ""}, {{"Character", "Aerin", "Elf"}}},
        {{"Character", "Aerin", "Elf", "", "", "", "", ""}, {{"Character", "Aerin", "Elf"}}},
        // A blank block between members stays a member.
        {{"", "", "", "Creature", "Rex", "Lizard"}, {{"", "", ""}, {"Creature", "Rex", "Lizard"}}},
    };
    // The streamed join names the failing case, since several cases can fail the same way.
    for (const Case& c : cases) EXPECT_EQ(groupfile::parse(c.lines), c.members) << c.lines.join('|').toStdString();
}

TEST(GroupFile, FindsALastBlockCutShort)
{
    struct Case {
        QStringList lines;
        int block, line, members;
    } cases[] = {
        {{}, 0, 0, 0},
        {{"Character", "Aerin", "Elf"}, 0, 0, 1},
        {{"Character", "Aerin", "Elf", "Creature", "Rex"}, 2, 4, 2},
        {{"Character", "Aerin", "Elf", "Creature"}, 2, 4, 2},
        {{"Creature"}, 1, 1, 1},
        {{"", "Rex"}, 1, 1, 1},
        // Blank lines at the end are no member and no cut.
        {{"Character", "Aerin", "Elf", ""}, 0, 0, 1},
        {{"Character", "Aerin", "Elf", "", ""}, 0, 0, 1},
        {{"Character", "Aerin", "Elf", "", "", "", "", ""}, 0, 0, 1},
        // A whole block with an empty line is whole.
        {{"Character", "Aerin", ""}, 0, 0, 1},
        {{"Character", "Aerin", "Elf", "", "", "", "x"}, 3, 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join('|').toStdString());
        const groupfile::Blocks b = groupfile::parseBlocks(c.lines);
        EXPECT_EQ(b.shortBlock, c.block);
        EXPECT_EQ(b.shortBlockLine, c.line);
        EXPECT_EQ(b.members.size(), c.members);
    }
}

TEST(GroupFile, SaveGroupWritesKindNameAndRace)
{
    ProgramFolder pf;
    pf.mkdir("Data/Tavorin/Groups");
    Group g = newGroup("Wardens");
    for (auto [kind, name, race] : {std::tuple{"Character", "Aerin", "Elf"}, std::tuple{"Creature", "Rex", "Lizard"},
                                    std::tuple{"Character", "Brom", "Human"}}) {
        GroupMember m;
        m.Kind = kind;
        m.Name = name;
        m.Race = race;
        m.Level = 9;  // play values are not stored
        g.Members << m;
    }
    // The prompts are set up before the save, so its success message and title are recorded.
    ScriptedPrompts prompts;
    EXPECT_TRUE(SaveGroup(pf.root(), "Tavorin", g));
    // Only kind, name and race are written, in member order, so Level 9 appears nowhere.
    const QStringList nine{"Character", "Aerin", "Elf", "Creature", "Rex", "Lizard", "Character", "Brom", "Human"};
    EXPECT_EQ(pf.read("Data/Tavorin/Groups/Wardens.grp"), nine);
    EXPECT_EQ(prompts.texts("message"), QStringList({"The group has been saved."}));
    EXPECT_EQ(prompts.titles("message"), QStringList({"SUCCESS"}));

    // Over an existing file: No leaves it and says nothing.
    prompts.clear();
    // Answers the overwrite question with No, so the nine lines must survive the empty group.
    prompts.no();
    Group empty = newGroup("Wardens");
    EXPECT_FALSE(SaveGroup(pf.root(), "Tavorin", empty));
    EXPECT_EQ(pf.read("Data/Tavorin/Groups/Wardens.grp"), nine);
    EXPECT_EQ(prompts.texts("question"),
              QStringList({"A group with the same name already exists. Do you wish to overwrite it?"}));
    // A refused overwrite shows the question and no message.
    EXPECT_TRUE(prompts.texts("message").isEmpty());
    // Yes replaces it; a group without members gives an empty file.
    prompts.yes();
    EXPECT_TRUE(SaveGroup(pf.root(), "Tavorin", empty));
    EXPECT_TRUE(pf.exists("Data/Tavorin/Groups/Wardens.grp"));
    EXPECT_TRUE(pf.read("Data/Tavorin/Groups/Wardens.grp").isEmpty());
}

TEST(GroupFile, FailedSaveIsReported)
{
    ProgramFolder pf;
    // The groups folder is missing its parent and cannot be written into.
    pf.write("Data/Tavorin/Groups", {"a file, not a folder"});
    ScriptedPrompts prompts;
    // With Groups being a plain file, the save fails and shows only an ERROR message, never the
    // success text.
    EXPECT_FALSE(SaveGroup(pf.root(), "Tavorin", newGroup("Wardens")));
    EXPECT_FALSE(prompts.saw("The group has been saved."));
    EXPECT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
}

TEST(GroupNotes, ShowsAndStoresTheNotes)
{
    ProgramFolder pf;
    pf.write("Data/Tavorin/Groups/Wardens.txt", {"Owe the ferryman", "two silver"});
    ScriptedPrompts prompts;
    TfrmGroupNotes dlg;
    dlg.AppFolder = pf.root();
    dlg.RuleSystem = "Tavorin";
    dlg.GroupName = "Wardens";
    // The callback runs while the dialog is modal; OK writes the memo's lines back, so the file
    // then holds one line instead of two.
    prompts.onModal<TfrmGroupNotes>([](TfrmGroupNotes* d) {
        EXPECT_EQ(d->memGroupNotes->Lines(), QStringList({"Owe the ferryman", "two silver"}));
        d->memGroupNotes->setLines({"Paid the ferryman"});
        d->btnGroupNotesOK->click();
    });
    dlg.ShowModal();
    EXPECT_EQ(pf.read("Data/Tavorin/Groups/Wardens.txt"), QStringList({"Paid the ferryman"}));

    // A group without notes opens empty, and OK creates the file.
    dlg.GroupName = "Scouts";
    // Scouts has no notes file yet, so the memo starts empty and OK creates the file.
    prompts.onModal<TfrmGroupNotes>([](TfrmGroupNotes* d) {
        EXPECT_TRUE(d->memGroupNotes->Text().isEmpty());
        d->btnGroupNotesOK->click();
    });
    dlg.ShowModal();
    EXPECT_TRUE(pf.exists("Data/Tavorin/Groups/Scouts.txt"));
}

TEST(LoadGroupDialog, ListsGroupsNotLoadedAndTheirMembers)
{
    ProgramFolder pf;
    pf.write("Data/Tavorin/Groups/Wardens.grp", {"Character", "Aerin", "Elf", "Creature", "Rex", "Lizard"});
    // Four lines: the last block holds only its kind, so its name is empty.
    pf.write("Data/Tavorin/Groups/scouts.grp", {"Character", "Brom", "Human", "Creature"});
    pf.write("Data/Tavorin/Groups/Loaded.grp", {"Character", "Cale", "Human"});
    ScriptedPrompts prompts;
    TfrmLoadGroup dlg;
    dlg.AppFolder = pf.root();
    dlg.RuleSystem = "Tavorin";
    // Groups named in the duplicates list are left out, so Loaded.grp is not offered.
    dlg.lstLoadGroupDuplicates->addItems({"Loaded"});
    prompts.onModal<TfrmLoadGroup>([](TfrmLoadGroup* d) {
        EXPECT_EQ(d->lstLoadGroup->Items(), QStringList({"scouts", "Wardens"}));
        // The first group is preselected, but OK stays disabled until a click shows its members.
        EXPECT_EQ(d->lstLoadGroup->ItemIndex(), 0);
        EXPECT_FALSE(d->btnLoadGroupOK->isEnabled());
        d->lstLoadGroupClick();
        // The short last block shows its (empty) name line.
        EXPECT_EQ(d->lstLoadGroupMembers->Items(), QStringList({"", "Brom"}));
        EXPECT_TRUE(d->btnLoadGroupOK->isEnabled());
        d->lstLoadGroup->setItemIndex(1);
        // A double click on Wardens accepts and hides the dialog, and its selection and member
        // list stay readable afterwards.
        d->lstLoadGroupDblClick();
        EXPECT_FALSE(d->isVisible());
    });
    dlg.ShowModal();
    EXPECT_FALSE(dlg.Cancelled);
    EXPECT_EQ(dlg.lstLoadGroup->SelectedText(), "Wardens");
    EXPECT_EQ(dlg.lstLoadGroupMembers->Items(), QStringList({"Aerin", "Rex"}));

    // Cancel closes the dialog with Cancelled set, even though a group was chosen before.
    prompts.onModal<TfrmLoadGroup>([](TfrmLoadGroup* d) { d->btnLoadGroupCancel->click(); });
    dlg.ShowModal();
    EXPECT_TRUE(dlg.Cancelled);
}
