// The group window as the main window opens it: Groups > New and Load, the
// group list, saving and loading a game with its window, and the group
// window's commands that reach the main window's group list.
#include "sheets/GURPSCharacterTestData.h"
#include "game/GameTestData.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_Group.h"
#include "play/Form_LoadGroup.h"
#include "sheets/Form_GURPS_Character.h"
#include "sheets/Form_LoadCharacter.h"
#include "shell/Form_LoadGame.h"
#include "shell/Form_Orvane.h"
#include "shell/Form_SaveGame.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace gametest;
using plat::ScriptedPrompts;

namespace {

// Each test starts from a fresh program folder holding a config, the characters Aerin and Brom,
// the creature Marsh Wolf and the groups Wardens and Scouts, with the main window shown; prompts
// answers each dialog with whatever the test queued before the dialog opens.
class Shell : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeConfig(pf);
        // Aerin and Brom are the only character files, which the character load dialog's count of
        // two in NewGroupOpensAnEmptyWindowAndAddsMembers relies on.
        pf.write("Data/Tavorin/Characters/Aerin.chr", recordLines(835, characterValues("Aerin")));
        pf.write("Data/Tavorin/Characters/Brom.chr", recordLines(835, characterValues("Brom")));
        pf.write("Data/Tavorin/Creatures/Marsh Wolf.mon", recordLines(500, creatureValues("Marsh Wolf")));
        // A group file holds three lines per member: kind, name and a third line, the race for a
        // character and the creature file for a creature, so Wardens has two members (Aerin and
        // Grey Fang) and Scouts has one.
        pf.write("Data/Tavorin/Groups/Wardens.grp",
                 {"Character", "Aerin", "Elf", "Creature", "Grey Fang", "Marsh Wolf"});
        pf.write("Data/Tavorin/Groups/Scouts.grp", {"Character", "Brom", "Human"});
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
    }
    void TearDown() override
    {
        // Flushes deferred deletions so the windows just closed are destroyed while the main
        // window still exists.
        frm->closeAllChildren();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Queues a handler for the next Groups > Load dialog, then triggers the command; the handler
    // clicks the named row at its centre, as a user would, and presses OK.
    void loadGroup(const QString& name)
    {
        prompts.onModal<TfrmLoadGroup>([name](TfrmLoadGroup* d) {
            const int row = d->lstLoadGroup->indexOf(name);
            ASSERT_GE(row, 0);
            QListWidget* list = d->lstLoadGroup;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            d->btnLoadGroupOK->click();
        });
        frm->cmdLoadGroup->trigger();
    }
    // Yields the group window only when exactly one "frmGroup" child exists, so zero or several
    // windows give nullptr and a replaced window must already be gone.
    TfrmGroup* window() const
    {
        const auto windows = frm->childFormsWithPrefix("frmGroup");
        return windows.size() == 1 ? dynamic_cast<TfrmGroup*>(windows.first()) : nullptr;
    }

    ProgramFolder pf;
    ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;
};

} // namespace

TEST_F(Shell, LoadGroupOpensItsWindow)
{
    loadGroup("Wardens");
    TfrmGroup* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "GROUP - Wardens");
    EXPECT_EQ(w->objectName(), "frmGroup");
    // Wardens is the first loaded group, so its index is 0.
    EXPECT_EQ(w->GroupIndex, 0);
    EXPECT_EQ(w->MemberPanels.size(), 2);
    // lblMember1 is the second member panel, Grey Fang, shown in upper case.
    EXPECT_EQ(w->findChild<QLabel*>("lblMember1")->text(), "GREY FANG");
    EXPECT_EQ(frm->cmbGroupList->Text(), "Wardens");
    EXPECT_EQ(frm->mdiArea->activeSubWindow(), w->subWindow());

    // A second group: its window replaces the first one, which writes itself back.
    auto* total = w->findChild<plat::TEdit*>("edtMemberTotalLife0");
    // Focus, select-all and typing replace the whole field, so the total life becomes exactly 31
    // in the window but not yet in the record.
    total->setFocus();
    total->selectAll();
    QTest::keyClicks(total, "31");
    loadGroup("Scouts");
    // Runs the deletion of the replaced window so that window() sees only the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->windowTitle(), "GROUP - Scouts");
    // Scouts is appended after Wardens, so it takes index 1.
    EXPECT_EQ(window()->GroupIndex, 1);
    EXPECT_EQ(frm->Game.LoadedGroups[0].Members[0].TotalLife, 31);
    // Now two groups are loaded: a member may move to the other.
    EXPECT_TRUE(window()->findChild<QToolButton*>("spdMemberMove0")->isEnabled());
}

TEST_F(Shell, NewGroupOpensAnEmptyWindowAndAddsMembers)
{
    // Queues the name answer for the prompt that Groups > New asks.
    prompts.type("Lanterns");
    frm->cmdNewGroup->trigger();
    TfrmGroup* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "GROUP - Lanterns");
    EXPECT_TRUE(w->MemberPanels.isEmpty());

    // The character load dialog lists the characters of the rule system.
    prompts.onModal<TfrmLoadCharacter>([](TfrmLoadCharacter* d) {
        ASSERT_EQ(d->lstLoadCharacter->count(), 2);
        d->lstLoadCharacter->setFocus();
        // End selects the last entry, Brom; the click handler is then called by hand because the
        // selection was made by key rather than by click.
        QTest::keyClick(d->lstLoadCharacter, Qt::Key_End);
        d->lstLoadCharacterClick();
        d->btnLoadCharacterOK->click();
    });
    QTest::mouseClick(w->spdAddCharacter, Qt::LeftButton);
    ASSERT_EQ(frm->Game.LoadedGroups[0].Members.size(), 1);
    EXPECT_EQ(frm->Game.LoadedGroups[0].Members[0].Name, "Brom");
    // A member of a loaded group is not offered again.
    prompts.onModal<TfrmLoadCharacter>([](TfrmLoadCharacter* d) {
        // Brom now belongs to a loaded group, so only Aerin is left to offer.
        ASSERT_EQ(d->lstLoadCharacter->count(), 1);
        EXPECT_EQ(d->lstLoadCharacter->item(0)->text(), "Aerin");
        d->btnLoadCharacterCancel->click();
    });
    QTest::mouseClick(w->spdAddCharacter, Qt::LeftButton);
    EXPECT_EQ(frm->Game.LoadedGroups[0].Members.size(), 1);
}

TEST_F(Shell, RenameAndDisbandReachTheGroupList)
{
    loadGroup("Wardens");
    loadGroup("Scouts");
    TfrmGroup* w = window();
    prompts.type("Outriders");
    QTest::mouseClick(w->spdRenameGroup, Qt::LeftButton);
    EXPECT_EQ(frm->cmbGroupList->Items(), QStringList({"Outriders", "Wardens"}));
    EXPECT_EQ(frm->cmbGroupList->Text(), "Outriders");
    // Renaming also writes a group file under the new name.
    EXPECT_TRUE(pf.exists("Data/Tavorin/Groups/Outriders.grp"));
    // The renamed group is "already loaded" for Groups > New.
    prompts.type("Outriders");
    frm->cmdNewGroup->trigger();
    EXPECT_EQ(prompts.last(), "A group with same name is already loaded.");

    // Queues the yes for the disband confirmation.
    prompts.yes();
    QTest::mouseClick(window()->spdGroupDisband, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(frm->cmbGroupList->Items(), QStringList({"Wardens"}));
    // With the shown group disbanded, the group list has no current text.
    EXPECT_EQ(frm->cmbGroupList->Text(), "");
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 1);
    EXPECT_EQ(frm->Game.LoadedGroups[0].Name, "Wardens");
}

TEST_F(Shell, SavedGameReopensTheShownGroupsWindow)
{
    loadGroup("Wardens");
    loadGroup("Scouts");
    frm->ShowGroup("Wardens");
    auto* current = window()->findChild<plat::TEdit*>("edtMemberCurrentLife0");
    current->setFocus();
    current->selectAll();
    QTest::keyClicks(current, "-2");
    prompts.onModal<TfrmSaveGame>([](TfrmSaveGame* d) {
        QTest::keyClicks(d->edtSaveGame, "Evening");
        d->btnSaveGameOK->click();
    });
    frm->cmdSaveGame->trigger();
    // The shown group's name sits on the third line from the end of the game file.
    const QStringList file = pf.read("Data/Tavorin/Games/Evening.gam");
    // The shown group is the one of the open window (the list may say otherwise).
    EXPECT_EQ(file.at(file.size() - 3), "Wardens");

    // Queues the yes for the question that loading a game asks before the dialog appears.
    prompts.yes();
    prompts.onModal<TfrmLoadGame>([](TfrmLoadGame* d) {
        // Evening is the only saved game, so it is row 0; the click handler is called directly
        // after the index is set.
        d->lstLoadGame->setItemIndex(0);
        d->lstLoadGameClick();
        d->btnLoadGameOK->click();
    });
    frm->cmdLoadGame->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->windowTitle(), "GROUP - Wardens");
    EXPECT_EQ(window()->findChild<plat::TEdit*>("edtMemberCurrentLife0")->text(), "-2");
    EXPECT_EQ(window()->MemberPanels.size(), 2);
}

TEST_F(Shell, ShowGroupMemberOpensTheGroupWindow)
{
    loadGroup("Wardens");
    // With every child closed, ShowGroupMember has to open the group window itself.
    frm->closeAllChildren();
    frm->ShowGroupMember("Wardens", "Grey Fang");
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->windowTitle(), "GROUP - Wardens");
}

namespace {
// A GURPS program folder whose group Gulls holds the character Ilsa, loaded
// through Groups > Load...: its group window is open.
std::unique_ptr<TfrmOrvane> loadGulls(const ProgramFolder& pf, ScriptedPrompts& prompts,
                                      const QStringList& ilsa = gurpstest::characterFile("Ilsa"))
{
    // The rule system GURPS places all data under Data/GURPS.
    writeConfig(pf, "GURPS");
    pf.write("Data/GURPS/Characters/Ilsa.chr", ilsa);
    pf.write("Data/GURPS/Groups/Gulls.grp", {"Character", "Ilsa", "Human"});
    auto frm = std::make_unique<TfrmOrvane>(pf.root());
    frm->FormShow();
    // Gulls is the only group, so it is row 0.
    prompts.onModal<TfrmLoadGroup>([](TfrmLoadGroup* d) {
        d->lstLoadGroup->setItemIndex(0);
        d->lstLoadGroupClick();
        d->btnLoadGroupOK->click();
    });
    frm->cmdLoadGroup->trigger();
    return frm;
}
} // namespace

TEST(ShellGURPS, MemberPictureOpensTheGurpsCharacterSheet)
{
    ProgramFolder pf;
    ScriptedPrompts prompts;
    auto frm = loadGulls(pf, prompts);
    const auto windows = frm->childFormsWithPrefix("frmGroup");
    ASSERT_EQ(windows.size(), 1);
    QTest::mouseDClick(windows.first()->findChild<QLabel*>("imgMember0"), Qt::LeftButton);
    plat::TMdiChild* sheet = frm->findChildForm("frmGURPSCharacter");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "GURPS CHARACTER - Ilsa");
    // With no fixture to clean up, the test closes its windows and flushes their deletion itself.
    frm->closeAllChildren();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ShellGURPS, TheSheetOpenedFromTheGroupWindowKeepsTheStoredFatigue)
{
    ProgramFolder pf;
    ScriptedPrompts prompts;
    gurpstest::writeLibrary(pf);
    auto frm = loadGulls(pf, prompts, gurpstest::characterFile("Ilsa", {{14, "7"}}));
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 1);
    EXPECT_EQ(frm->Game.LoadedGroups[0].Members[0].Stun, 7);
    const auto windows = frm->childFormsWithPrefix("frmGroup");
    ASSERT_EQ(windows.size(), 1);
    QTest::mouseDClick(windows.first()->findChild<QLabel*>("imgMember0"), Qt::LeftButton);
    auto* sheet = dynamic_cast<TfrmGURPSCharacter*>(frm->findChildForm("frmGURPSCharacter"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->edtGURPSCharacterCurrentFatigue->text(), "7");
    // Opening the sheet with its stored values does not mark it changed.
    EXPECT_FALSE(sheet->Changed);

    // Saved after another change: the stored fatigue stays.
    QLineEdit* age = sheet->edtGURPSCharacterAge;
    age->setFocus();
    age->selectAll();
    QTest::keyClicks(age, "41");
    // Tab leaves the field so that the typed age is taken.
    QTest::keyClick(age, Qt::Key_Tab);
    // Queues the yes for the confirmation the sheet's OK asks.
    prompts.yes();
    QTest::mouseClick(sheet->btnGURPSCharacterOK, Qt::LeftButton);
    EXPECT_TRUE(prompts.texts("message").isEmpty()) << prompts.last().toStdString();
    const QStringList saved = pf.read("Data/GURPS/Characters/Ilsa.chr");
    EXPECT_EQ(saved.value(3 - 1), "41");
    EXPECT_EQ(saved.value(14 - 1), "7");
    frm->closeAllChildren();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
