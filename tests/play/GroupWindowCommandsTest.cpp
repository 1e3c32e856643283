// The group window's commands: rename, disband, save the group file and its notes.
#include "play/GroupWindowHarness.h"

#include "platform/FileSystem.h"

#include <QFile>

using namespace grouptest;

namespace {
// Both texts must match the window's messages exactly, since each case compares the last prompt
// with them.
const QString kInvalid = "Group name must not contain the following characters: \\ / : * ? \" < > | .";
const QString kTaken = "A group with same name is already loaded.";
} // namespace

// A refused rename leaves the name and title alone. Spaces alone count as no name, and taken names
// are compared without letter case, including the group's own current name.
TEST_F(GroupWindowTest, RenameRefusesBadAndTakenNames)
{
    frame().add(newGroup("Scouts"));
    TfrmGroup* w = open(loaded("Wardens"));
    struct Case {
        QString typed, message;
    } cases[] = {
        {"A.B", kInvalid},      {"Night/Watch", kInvalid},  {"", "Group name must be inserted."},
        {"   ", "Group name must be inserted."}, {"Wardens", kTaken}, {"SCOUTS", kTaken}, {"scouts", kTaken},
    };
    for (const Case& c : cases) {
        // type queues the answer for the next input query, which the rename button opens.
        prompts.type(c.typed);
        QTest::mouseClick(w->spdRenameGroup, Qt::LeftButton);
        EXPECT_EQ(prompts.last(), c.message) << c.typed.toStdString();
        EXPECT_EQ(shown().Name, "Wardens");
        EXPECT_EQ(w->windowTitle(), "GROUP - Wardens");
    }
    EXPECT_EQ(prompts.titles("query").first(), "NEW GROUP");
    EXPECT_EQ(prompts.texts("query").first(), "Please specify a new name for the new group:");
    // Cancelled: nothing asked after.
    prompts.clear();
    // The list of loaded groups must stay as it was.
    prompts.cancelInput();
    QTest::mouseClick(w->spdRenameGroup, Qt::LeftButton);
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(frame().list, QStringList({"Scouts", "Wardens"}));
}

// Renaming tells the world map and the location map of the member standing elsewhere the old and
// new entry with the position held there. It moves both files and updates the list and its
// selected text.
TEST_F(GroupWindowTest, RenameRenamesEverywhere)
{
    pf.mkdir("Worlds/Orlen");
    pf.write("Data/Tavorin/Groups/Wardens.txt", {"Owe the ferryman."});
    Group g = loaded("Wardens");
    g.WorldName = "Orlen";
    g.X = 5;
    g.Y = 3;
    g.Members[1].LocationName = "Harbour";
    g.Members[1].X = 8;
    g.Members[1].Y = 1;
    FakeWorldMap* world = frame().worldMap("Orlen");
    FakeLocationMap* harbour = frame().locationMap("Harbour");
    TfrmGroup* w = open(g);
    world->calls.clear();

    prompts.type("Lantern Company");
    QTest::mouseClick(w->spdRenameGroup, Qt::LeftButton);
    EXPECT_EQ(shown().Name, "Lantern Company");
    EXPECT_EQ(w->windowTitle(), "GROUP - Lantern Company");
    EXPECT_EQ(frame().list, QStringList({"Lantern Company"}));
    EXPECT_EQ(frame().listText, "Lantern Company");
    // Whole entries: the name and "?".
    EXPECT_EQ(world->calls, QStringList({"RenameGroup Wardens?|Lantern Company?|5,3", "Draw 1,1"}));
    EXPECT_EQ(harbour->calls, QStringList({"RenameGroup Wardens?|Lantern Company?|8,1"}));
    // The group file and the notes follow the name.
    EXPECT_FALSE(pf.exists("Data/Tavorin/Groups/Wardens.grp"));
    // Nine lines are three per member for the three loaded members.
    EXPECT_EQ(pf.read("Data/Tavorin/Groups/Lantern Company.grp").size(), 9);
    EXPECT_EQ(pf.read("Data/Tavorin/Groups/Lantern Company.txt"), QStringList({"Owe the ferryman."}));
    EXPECT_TRUE(prompts.texts("message").isEmpty());
}

// The existing file differs from the new name only in letter case. The message left for the user
// names the group's own Wardens.grp.
TEST_F(GroupWindowTest, RenameNeverOverwritesAnotherGroupsFile)
{
    pf.write("Data/Tavorin/Groups/hounds.grp", {"Creature", "Rex", "Marsh Wolf"});
    TfrmGroup* w = open(loaded("Wardens"));
    prompts.type("Hounds");
    QTest::mouseClick(w->spdRenameGroup, Qt::LeftButton);
    // The group is renamed in the game; its file keeps its name and the other file is whole.
    EXPECT_EQ(shown().Name, "Hounds");
    EXPECT_EQ(pf.read("Data/Tavorin/Groups/hounds.grp"), QStringList({"Creature", "Rex", "Marsh Wolf"}));
    EXPECT_EQ(pf.read("Data/Tavorin/Groups/Wardens.grp").size(), 9);
    EXPECT_TRUE(prompts.last().contains("Wardens.grp")) << prompts.last().toStdString();
}

// A change only in letter case renames the group's own file to the new spelling, leaving a single
// .grp file.
TEST_F(GroupWindowTest, RenameInLetterCaseOnlyKeepsTheFile)
{
    TfrmGroup* w = open(loaded("Wardens"));
    prompts.type("WARDENS");
    QTest::mouseClick(w->spdRenameGroup, Qt::LeftButton);
    EXPECT_EQ(shown().Name, "WARDENS");
    EXPECT_EQ(plat::listFiles(pf.file("Data/Tavorin/Groups"), "*.grp"), QStringList({"WARDENS.grp"}));
    EXPECT_EQ(pf.read("Data/Tavorin/Groups/WARDENS.grp").size(), 9);
}

// A group made with newGroup has no file, so only its name in the game changes.
TEST_F(GroupWindowTest, RenameOfAnUnsavedGroupRenamesNoFiles)
{
    TfrmGroup* w = open(newGroup("Fresh"));
    prompts.type("Later");
    QTest::mouseClick(w->spdRenameGroup, Qt::LeftButton);
    EXPECT_EQ(shown().Name, "Later");
    EXPECT_TRUE(plat::listFiles(pf.file("Data/Tavorin/Groups"), "Later*").isEmpty());
}

// On Yes, the window closes and the group leaves the loaded list and the maps, where RenameGroup
// gets an empty new name. The other groups, in sorted list order, and the saved file stay.
TEST_F(GroupWindowTest, DisbandTakesTheGroupOutOfTheGame)
{
    pf.mkdir("Worlds/Orlen");
    frame().add(newGroup("Scouts"));
    Group g = loaded("Wardens");
    g.WorldName = "Orlen";
    g.X = 5;
    g.Y = 3;
    g.Members[2].LocationName = "Harbour";
    g.Members[2].X = 2;
    g.Members[2].Y = 4;
    FakeWorldMap* world = frame().worldMap("Orlen");
    FakeLocationMap* harbour = frame().locationMap("Harbour");
    frame().add(g);
    frame().add(newGroup("Riders"));
    // A QPointer turns null when the window is deleted, which the test checks after settle().
    QPointer<TfrmGroup> w = frame().show(1);
    world->calls.clear();
    // The world map redraws at its own column and row, set here so that "Draw 2,2" can be
    // expected.
    world->column = 2;
    world->row = 2;

    // No: nothing changes.
    prompts.no();
    QTest::mouseClick(w->spdGroupDisband, Qt::LeftButton);
    EXPECT_EQ(frame().current.LoadedGroups.size(), 3);
    EXPECT_EQ(prompts.titles("question"), QStringList({"WARNING"}));
    EXPECT_TRUE(prompts.texts("question").first().startsWith("Disbanding the group will not delete the group"));

    // Edits made before disbanding are not written back anywhere.
    retype(edit("edtMemberTotalLife0"), "99");
    prompts.yes();
    QTest::mouseClick(w->spdGroupDisband, Qt::LeftButton);
    // settle() runs pending work so that the closed window is gone before the checks.
    frame().settle();
    EXPECT_TRUE(w.isNull());
    ASSERT_EQ(frame().current.LoadedGroups.size(), 2);
    EXPECT_EQ(frame().current.LoadedGroups[0], newGroup("Scouts"));
    EXPECT_EQ(frame().current.LoadedGroups[1], newGroup("Riders"));
    EXPECT_EQ(frame().list, QStringList({"Riders", "Scouts"}));
    EXPECT_EQ(frame().listText, "");
    EXPECT_EQ(world->calls, QStringList({"RenameGroup Wardens?||5,3", "Draw 2,2"}));
    EXPECT_EQ(harbour->calls, QStringList({"RenameGroup Wardens?Brom||2,4", "Draw 3,2"}));
    // The saved group stays on disk.
    EXPECT_TRUE(pf.exists("Data/Tavorin/Groups/Wardens.grp"));
}

// With no group left, the loaded list is empty and the frame holds no child windows.
TEST_F(GroupWindowTest, DisbandingTheOnlyGroupEmptiesTheGame)
{
    TfrmGroup* w = open(loaded("Wardens"));
    prompts.yes();
    QTest::mouseClick(w->spdGroupDisband, Qt::LeftButton);
    frame().settle();
    EXPECT_TRUE(frame().current.LoadedGroups.isEmpty());
    EXPECT_TRUE(frame().childForms().isEmpty());
}

// Each member is written as kind, name and race, in member order, with nothing before or after.
TEST_F(GroupWindowTest, SaveWritesThreeLinesPerMember)
{
    Group g = loaded("Wardens");
    g.Name = "Night Watch";
    TfrmGroup* w = open(g);
    QTest::mouseClick(w->spdGroupSave, Qt::LeftButton);
    EXPECT_EQ(pf.read("Data/Tavorin/Groups/Night Watch.grp"),
              QStringList({"Character", "Aerin", "Elf", "Creature", "Grey Fang", "Marsh Wolf", "Character", "Brom",
                           "Human"}));
    EXPECT_EQ(prompts.last(), "The group has been saved.");
    EXPECT_EQ(prompts.titles().last(), "SUCCESS");

    // Over an existing file: asked first; No leaves it and says nothing.
    QTest::mouseClick(button("spdMemberRemove1"), Qt::LeftButton);
    prompts.clear();
    prompts.no();
    QTest::mouseClick(w->spdGroupSave, Qt::LeftButton);
    EXPECT_EQ(prompts.texts("question"),
              QStringList({"A group with the same name already exists. Do you wish to overwrite it?"}));
    EXPECT_TRUE(prompts.texts("message").isEmpty());
    EXPECT_EQ(pf.read("Data/Tavorin/Groups/Night Watch.grp").size(), 9);
    prompts.yes();
    QTest::mouseClick(w->spdGroupSave, Qt::LeftButton);
    EXPECT_EQ(pf.read("Data/Tavorin/Groups/Night Watch.grp"),
              QStringList({"Character", "Aerin", "Elf", "Character", "Brom", "Human"}));

    // A group without members writes an empty file.
    open(newGroup("Empty"));
    QTest::mouseClick(frame().window->spdGroupSave, Qt::LeftButton);
    EXPECT_TRUE(pf.exists("Data/Tavorin/Groups/Empty.grp"));
    EXPECT_TRUE(pf.read("Data/Tavorin/Groups/Empty.grp").isEmpty());
}

// Notes need a saved file. On No, neither the file nor the notes dialog appears. On Yes, the group
// is saved first and the dialog then opens, and its text goes to Fresh.txt.
TEST_F(GroupWindowTest, NotesOfAnUnsavedGroupAskToSaveFirst)
{
    TfrmGroup* w = open(newGroup("Fresh"));
    prompts.no();
    QTest::mouseClick(w->spdGroupNotes, Qt::LeftButton);
    EXPECT_EQ(prompts.texts("question"), QStringList({"Group needs to be saved. Would you like to proceed?"}));
    EXPECT_FALSE(pf.exists("Data/Tavorin/Groups/Fresh.grp"));
    EXPECT_FALSE(frame().notes.isVisible());

    prompts.yes();
    // The handler is registered before the click because the dialog runs modally inside it.
    prompts.onModal<TfrmGroupNotes>([this](TfrmGroupNotes* d) {
        EXPECT_EQ(d->GroupName, "Fresh");
        EXPECT_TRUE(d->memGroupNotes->toPlainText().isEmpty());
        type(d->memGroupNotes, "Camp by the ford.");
        d->btnGroupNotesOK->click();
    });
    QTest::mouseClick(w->spdGroupNotes, Qt::LeftButton);
    EXPECT_TRUE(prompts.saw("The group has been saved."));
    EXPECT_TRUE(pf.exists("Data/Tavorin/Groups/Fresh.grp"));
    EXPECT_EQ(pf.read("Data/Tavorin/Groups/Fresh.txt"), QStringList({"Camp by the ford."}));

    // Saved now: the notes open at once with what was kept.
    prompts.clear();
    prompts.onModal<TfrmGroupNotes>([](TfrmGroupNotes* d) {
        EXPECT_EQ(d->memGroupNotes->toPlainText(), "Camp by the ford.");
        d->btnGroupNotesOK->click();
    });
    QTest::mouseClick(w->spdGroupNotes, Qt::LeftButton);
    EXPECT_TRUE(prompts.texts("question").isEmpty());
}
