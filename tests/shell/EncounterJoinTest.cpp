// A party on a world meets a random encounter and fights one round: the
// real group window, world map, encounter and combat dialogs joined through
// the main window.
#include "game/GameTestData.h"
#include "maps/Form_WorldMap.h"
#include "maps/WorldTestData.h"
#include "platform/Random.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_Combat.h"
#include "play/Form_Encounter.h"
#include "play/Form_Group.h"
#include "shell/Form_Orvane.h"
#include "shell/MapGroupWindows.h"
#include "shell/MapOpeners.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using plat::ScriptedPrompts;

namespace {

// Finds the row by its exact text and clicks the centre of its rectangle in the viewport, so
// selection takes the mouse path a user takes; a missing text fails fatally but returns only from
// this helper.
void clickItem(plat::TListBox* list, const QString& text)
{
    const int i = list->indexOf(text);
    ASSERT_GE(i, 0) << text.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
}

// Select all and Backspace empty the field first, so it ends with exactly the typed text, entered
// as key events like a user's.
void retype(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

class EncounterJoin : public ::testing::Test {
protected:
    void SetUp() override
    {
        worldtest::writeBase(pf);
        prompts.screen = QSize(1440, 900);
        // A 30 by 20 world whose columns 10 and up are forest, so the party placed at column 12
        // stands in forest and meets the forest's table.
        worldtest::writeWorld(pf, "Erdan", 30, 20, [](int c, int, Hexagon& h) {
            if (c >= 10) {
                h.Tile1 = "Tavorin 2.x\\Tiles\\Forest_1.bmp";
                h.TerrainName = "Forest";
            }
        });
        // Every line of the forest's day table names the Orc.
        pf.write("Worlds/Erdan/Random Encounters/Forest_D.enc", QStringList(18, "Orc"));
        auto orc = gametest::creatureValues("Orc");
        orc[8] = "3";  // most appearing
        pf.write("Data/Tavorin/Creatures/Orc.mon", gametest::recordLines(500, orc));
        pf.write("Data/Tavorin/Characters/Brom.chr", gametest::recordLines(835, gametest::characterValues("Brom")));
        pf.write("Data/Tavorin/Equipment/Weapon/Long Knife.equ",
                 gametest::recordLines(68, {{1, "Long Knife"}, {12, "1d6"}, {13, "19"}, {14, "2d6"}}));
        pf.write("Data/Tavorin/Groups/Scouts.grp", {"Character", "Brom", "Human"});

        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1400, 1000);
        frm->show();
        // The party is built in code and placed in Game.LoadedGroups with GroupCounter 1; the
        // encounter then suggests "New Group 2" and the counter is expected to reach 2.
        Group scouts = newGroup("Scouts");
        scouts.WorldName = "Erdan";
        scouts.WorldColumns = 30;
        scouts.WorldRows = 20;
        scouts.X = 12;
        scouts.Y = 5;
        scouts.TokenSet = "Tavorin - Blue";
        scouts.TerrainName = "Forest";
        scouts.CalendarName = "Default Modern";
        scouts.Hour = 10;
        GroupMember brom;
        brom.Kind = "Character";
        brom.Name = "Brom";
        brom.Race = "Human";
        brom.TotalLife = 24;
        brom.CurrentLife = 24;
        brom.ArmorClass = 12;
        brom.Experience = 100;
        brom.NextLevelExperience = 1000;
        brom.WeaponInUse = "Long Knife";
        brom.Weapons[0] = "Long Knife";
        scouts.Members << brom;
        frm->Game.LoadedGroups = {scouts};
        frm->Game.GroupCounter = 1;
        frm->cmbGroupList->addItem("Scouts");
        map = mapopen::openWorldMap(*frm, "Erdan");
        // Every later check uses the map's hexagons, so the test stops here when it does not open,
        // showing the last prompt.
        ASSERT_NE(map, nullptr) << prompts.last().toStdString();
    }
    void TearDown() override { frm->closeAllChildren(); }

    // Deferred deletions are flushed first so a group window being replaced is not counted; the
    // result is null unless exactly one group window is left.
    TfrmGroup* groupWindow() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto windows = frm->childFormsWithPrefix("frmGroup");
        return windows.size() == 1 ? dynamic_cast<TfrmGroup*>(windows.first()) : nullptr;
    }

    ProgramFolder pf;
    ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;
    TfrmWorldMap* map = nullptr;
};

} // namespace

TEST_F(EncounterJoin, APartyMeetsAnEncounterAndFightsOneRound)
{
    frm->ShowGroup("Scouts");
    TfrmGroup* scouts = groupWindow();
    ASSERT_NE(scouts, nullptr);
    // The force-encounter button is enabled by hand before the mouse click, which is ignored on a
    // disabled button.
    scouts->spdGroupForceRandomEncounter->setEnabled(true);

    // The encounter: the Orc of the forest's table, two of them, named by the game master.
    plat::SeedRandom(21);
    // The handler stands in for the game master in the encounter dialog: it checks the suggested
    // creature and group name, retypes the number appearing and the name, then generates.
    prompts.onModal<TfrmEncounter>([&](TfrmEncounter* e) {
        EXPECT_EQ(e->windowTitle(), "RANDOM ENCOUNTER");
        EXPECT_EQ(e->cmbEncounterCreature->Text(), "Orc");
        EXPECT_EQ(e->edtEncounterGroupName->Text(), "New Group 2");
        retype(e->edtEncounterNumAppearing, "2");
        retype(e->edtEncounterGroupName, "Orc Band");
        QTest::mouseClick(e->btnEncounterGenerate, Qt::LeftButton);
    });
    QTest::mouseClick(scouts->spdGroupForceRandomEncounter, Qt::LeftButton);
    // On failure the last prompt is shown; the band is the second loaded group and is expected on
    // the party's hexagon at 12, 5.
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 2) << prompts.last().toStdString();
    const Group& band = frm->Game.LoadedGroups[1];
    EXPECT_EQ(band.Name, "Orc Band");
    EXPECT_EQ(band.X, 12);
    EXPECT_EQ(band.Y, 5);
    ASSERT_EQ(band.Members.size(), 2);
    EXPECT_EQ(band.Members[0].Name, "Orc1");
    EXPECT_EQ(frm->Game.GroupCounter, 2);
    // The band's name is entered on the hexagon with a trailing "?".
    EXPECT_TRUE(map->WorldHexagons.at(12, 5).Groups.contains("Orc Band?"));
    EXPECT_NE(frm->cmbGroupList->Items().indexOf("Orc Band"), -1);

    // The band's window replaced the party's.
    TfrmGroup* orcs = groupWindow();
    ASSERT_NE(orcs, nullptr);
    EXPECT_EQ(orcs->windowTitle(), "GROUP - Orc Band");

    // The round: Orc1 bites Brom for 5.
    prompts.onModal<TfrmCombat>([&](TfrmCombat* c) {
        EXPECT_EQ(c->windowTitle(), "COMBAT - Orc1 attacking...");
        clickItem(c->lstCombatGroups, "Scouts");
        clickItem(c->lstCombatMembers, "Brom");
        retype(c->edtCombatAttackerDieRoll, "14");
        QTest::mouseClick(c->btnCombatCalculateResults, Qt::LeftButton);
        EXPECT_EQ(c->lblCombatResult01->text(), "THE ATTACK IS SUCCESSFUL!");
        retype(c->edtCombatAttackDamage, "5");
        QTest::mouseClick(c->btnCombatApply, Qt::LeftButton);
    });
    // The attack starts from the band's first member panel, and the combat handler registered just
    // above answers the dialog it opens.
    QTest::mouseClick(orcs->MemberPanels[0].spdMemberAttack, Qt::LeftButton);
    // Brom drops from 24 to 19 after the 5 points of damage.
    EXPECT_EQ(frm->Game.LoadedGroups[0].Members[0].CurrentLife, 19);

    // Back to the party: Brom answers with his knife and kills Orc2.
    frm->ShowGroup("Scouts");
    scouts = groupWindow();
    ASSERT_NE(scouts, nullptr);
    EXPECT_EQ(scouts->MemberPanels[0].edtMemberCurrentLife->Text(), "19");
    // Orc2's life is read before the attack so the damage typed equals it exactly and brings Orc2
    // to 0.
    const int orcLife = frm->Game.LoadedGroups[1].Members[1].CurrentLife;
    prompts.onModal<TfrmCombat>([&](TfrmCombat* c) {
        EXPECT_EQ(c->cmbCombatUsingWeapon->Text(), "Long Knife");
        clickItem(c->lstCombatGroups, "Orc Band");
        clickItem(c->lstCombatMembers, "Orc2");
        retype(c->edtCombatAttackerDieRoll, "19");
        QTest::mouseClick(c->btnCombatCalculateResults, Qt::LeftButton);
        EXPECT_EQ(c->lblCombatResult01->text(), "THE ATTACK IS SUCCESSFUL! CRITICL HIT!");
        retype(c->edtCombatAttackDamage, QString::number(orcLife));
        QTest::mouseClick(c->btnCombatApply, Qt::LeftButton);
    });
    QTest::mouseClick(scouts->MemberPanels[0].spdMemberAttack, Qt::LeftButton);
    EXPECT_EQ(frm->Game.LoadedGroups[1].Members[1].CurrentLife, 0);
    EXPECT_EQ(prompts.last(), "Orc2 is dead.");
    // Killing the whole orc gives its whole experience value.
    EXPECT_EQ(frm->Game.LoadedGroups[0].Members[0].Experience, 100 + 120);
    // Every scripted prompt must have been answered by the end of the round.
    EXPECT_EQ(prompts.unanswered, 0);
}
