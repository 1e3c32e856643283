// The location map in the program: LOCATIONS > Load..., a member placed on a
// road, walking to its gate with the group window's arrows, following the
// gate's link into the town, and walking on there.
#include "game/GameFile.h"
#include "game/GameTestData.h"
#include "game/GroupLoad.h"
#include "maps/Form_EnterMapLink.h"
#include "maps/Form_LoadLocation.h"
#include "maps/Form_LocationMap.h"
#include "maps/Form_PlaceGroupMember.h"
#include "maps/LocationTestData.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_Group.h"
#include "play/Form_LoadGroup.h"
#include "shell/Form_LoadGame.h"
#include "shell/Form_Orvane.h"
#include "shell/Form_SaveGame.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using plat::ScriptedPrompts;

namespace {

void clickItem(QListWidget* list, const QString& text)
{
    QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << text.toStdString();
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
}

class LocationShell : public ::testing::Test {
protected:
    void SetUp() override
    {
        gametest::writeConfig(pf);
        loctest::writeTileset(pf);
        loctest::writeRecords(pf);
        pf.write("Data/Tavorin/Groups/Scouts.grp", {"Character", "Anna", "Elf", "Creature", "Scout Rat", "Rat"});
        // A road of 10 x 8 whose east end (9, 4) is a gate into the town.
        loctest::writeMap(pf, "Road", loctest::makeMap(10, 8, [](int c, int r, Square& s) {
                              if (c == 9 && r == 4) {
                                  s.TerrainName = "Town Gate";
                                  s.MapLink = "1Town";
                                  s.LinkTarget = "Gate";
                              }
                          }));
        // The town: its gate on (0, 5) and (0, 6); the first in row order is (0, 5).
        loctest::writeMap(pf, "Town", loctest::makeMap(40, 30, [](int c, int r, Square& s) {
                              if (c == 0 && (r == 5 || r == 6)) s.TerrainName = "Gate";
                              if (c == 3 && r == 7) s.Population = "Creature#Town\\Orc?Red";
                          }));
        prompts.screen = QSize(1440, 900);
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1400, 1000);
        frm->show();
    }
    void TearDown() override
    {
        frm->closeAllChildren();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TfrmLocationMap* map() const
    {
        for (plat::TMdiChild* c : frm->childFormsWithPrefix("frmLocationMap"))
            if (auto* m = dynamic_cast<TfrmLocationMap*>(c); m && !m->isClosing()) return m;
        return nullptr;
    }
    TfrmGroup* group() const
    {
        for (plat::TMdiChild* c : frm->childFormsWithPrefix("frmGroup"))
            if (auto* g = dynamic_cast<TfrmGroup*>(c); g && !g->isClosing()) return g;
        return nullptr;
    }
    void press(const QString& button)
    {
        QToolButton* b = group()->findChild<QToolButton*>(button);
        ASSERT_NE(b, nullptr) << button.toStdString();
        ASSERT_TRUE(b->isEnabled()) << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void rightClick(QPoint square)
    {
        TfrmLocationMap* m = map();
        const QPoint at((square.x() - m->horizontalPosition() + 1) * 40 - 20,
                        (square.y() - m->verticalPosition() + 1) * 40 - 20);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, m->imgLocation->mapToGlobal(at));
        QApplication::sendEvent(m->imgLocation, &e);
        m->popMapMenu->hide();
    }
    const GroupMember& anna() const { return frm->Game.LoadedGroups.first().Members.first(); }
    // Games > Load... the first saved game.
    void loadGame()
    {
        prompts.onModal<TfrmLoadGame>([](TfrmLoadGame* d) {
            clickItem(d->lstLoadGame, d->lstLoadGame->item(0)->text());
            d->btnLoadGameOK->click();
        });
        frm->cmdLoadGame->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ProgramFolder pf;
    ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;
};

} // namespace

TEST_F(LocationShell, AMemberWalksToTheGateFollowsItsLinkAndWalksOnInTheTown)
{
    // Groups > Load... Scouts: the group window opens.
    prompts.onModal<TfrmLoadGroup>([](TfrmLoadGroup* d) {
        clickItem(d->lstLoadGroup, "Scouts");
        d->btnLoadGroupOK->click();
    });
    frm->cmdLoadGroup->trigger();
    ASSERT_NE(group(), nullptr) << prompts.last().toStdString();

    // LOCATIONS > Load... Road.
    ASSERT_TRUE(frm->cmdLoadLocation->isEnabled());
    prompts.onModal<TfrmLoadLocation>([](TfrmLoadLocation* d) {
        clickItem(d->lstLoadLocation, "Road");
        EXPECT_EQ(d->memLoadLocationDescription->Lines().first(), "A place of the tests.");
        d->btnLoadLocationOK->click();
    });
    frm->cmdLoadLocation->trigger();
    ASSERT_NE(map(), nullptr) << prompts.last().toStdString();
    EXPECT_EQ(map()->windowTitle(), "LOCATION MAP - Road (10h x 8v)");
    EXPECT_FALSE(frm->cmdLoadLocation->isEnabled());

    // Anna is placed two squares west of the gate.
    prompts.onModal<TfrmPlaceGroupMember>([](TfrmPlaceGroupMember* d) {
        clickItem(d->lstPlaceGroupGroups, "Scouts");
        clickItem(d->lstPlaceGroupMembers, "Anna");
        QTest::mouseClick(d->tokenPanel(2), Qt::LeftButton, {}, QPoint(5, 5));  // Tavorin - Red
        d->btnPlaceGroupOK->click();
    });
    rightClick({8, 5});
    map()->cmdPlaceGroupMember->trigger();
    EXPECT_EQ(anna().LocationName, "Road");
    EXPECT_EQ(QPoint(anna().X, anna().Y), QPoint(7, 4));
    EXPECT_EQ(anna().Token, "Tavorin - Red");

    // Two steps east with the group window's arrow reach the gate.
    press("spdMemberMoveRight0");
    press("spdMemberMoveRight0");
    EXPECT_EQ(QPoint(anna().X, anna().Y), QPoint(9, 4));
    EXPECT_EQ(anna().TerrainName, "Town Gate");
    EXPECT_EQ(map()->LocationSquares.at(9, 4).Member, "Scouts?Anna");
    EXPECT_TRUE(map()->LocationSquares.at(7, 4).Member.isEmpty());
    // The east edge refuses the next step.
    press("spdMemberMoveRight0");
    EXPECT_EQ(prompts.last(), "Map boundaries have been reached. Cannot move in the east direction.");

    // Enter map link... on the gate: Anna arrives on the town's first Gate square.
    prompts.onModal<TfrmEnterMapLink>([](TfrmEnterMapLink* d) {
        clickItem(d->lstEnterMapLink, "Anna");
        d->btnEnterMapLinkOK->click();
    });
    rightClick({10, 5});
    ASSERT_TRUE(map()->cmdEnterMapLink->isVisible());
    map()->cmdEnterMapLink->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(map()->LocationName, "Town");
    EXPECT_EQ(frm->childFormsWithPrefix("frmLocationMap").size(), 1);
    EXPECT_EQ(QPoint(anna().X, anna().Y), QPoint(0, 5));
    EXPECT_EQ(anna().LocationColumns, 40);
    EXPECT_EQ(map()->LocationSquares.at(0, 5).Member, "Scouts?Anna");
    // The town populated itself: no group of its name was loaded.
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 2);
    EXPECT_EQ(frm->Game.LoadedGroups[1].Members.first().Name, "Orc1");
    EXPECT_TRUE(frm->cmbGroupList->Items().contains("Town"));

    // On in the town: east, east, south.
    ASSERT_NE(group(), nullptr);
    press("spdMemberMoveRight0");
    press("spdMemberMoveRight0");
    press("spdMemberMoveDown0");
    EXPECT_EQ(QPoint(anna().X, anna().Y), QPoint(2, 6));
    EXPECT_EQ(map()->LocationSquares.at(2, 6).Member, "Scouts?Anna");
    EXPECT_TRUE(map()->LocationSquares.at(0, 5).Member.isEmpty());
    EXPECT_DOUBLE_EQ(anna().DistanceThisRound, 1.5 * 5);
    // The Orc stands on (3, 7): a step there is refused.
    press("spdMemberMoveDown0");
    press("spdMemberMoveRight0");
    EXPECT_EQ(QPoint(anna().X, anna().Y), QPoint(2, 7));
    EXPECT_EQ(prompts.last(), "\"Orc1\" already stands on that square. \"Anna\" cannot move there.");
    EXPECT_EQ(map()->LocationSquares.at(3, 7).Member, "Town?Orc1");
}

TEST_F(LocationShell, LoadingAGameReopensItsLocationWithItsMembersAndNoNewPopulation)
{
    GroupLoadResult scouts = loadGroupFile(pf.root(), "Tavorin", "Scouts");
    ASSERT_TRUE(scouts.ok) << scouts.error.toStdString();
    GroupMember& a = scouts.group.Members[0];
    a.LocationName = "Town";
    a.LocationColumns = 40;
    a.LocationRows = 30;
    a.X = 4;
    a.Y = 4;
    a.Token = "Tavorin - Blue";
    SavedGame saved;
    saved.LoadedGroups << scouts.group;
    saved.GroupListText = "Scouts";
    saved.ShownGroup = "Scouts";
    saved.LocationShown = "Town";
    pf.write("Data/Tavorin/Games/In Town.gam", gamefile::format(saved));

    loadGame();
    ASSERT_NE(map(), nullptr) << prompts.last().toStdString();
    EXPECT_EQ(map()->LocationName, "Town");
    EXPECT_EQ(map()->LocationSquares.at(4, 4).Member, "Scouts?Anna");
    // The saved game holds whoever lives there: the Orc entry adds nobody.
    EXPECT_EQ(frm->Game.LoadedGroups.size(), 1);
    EXPECT_TRUE(map()->LocationSquares.at(3, 7).Member.isEmpty());
    // The group window opened on the loaded group has Anna's location buttons on.
    ASSERT_NE(group(), nullptr);
    EXPECT_TRUE(group()->findChild<QToolButton*>("spdMemberMoveUp0")->isEnabled());
    EXPECT_FALSE(group()->findChild<QToolButton*>("spdMemberMoveUp1")->isEnabled());
}

TEST_F(LocationShell, APopulatedLocationStaysPopulatedThroughASavedGame)
{
    auto loadTown = [&] {
        prompts.onModal<TfrmLoadLocation>([](TfrmLoadLocation* d) {
            clickItem(d->lstLoadLocation, "Town");
            d->btnLoadLocationOK->click();
        });
        frm->cmdLoadLocation->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // LOCATIONS > Load... Town: no group of its name, so it populates itself.
    loadTown();
    ASSERT_NE(map(), nullptr) << prompts.last().toStdString();
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 1);
    EXPECT_EQ(map()->LocationSquares.at(3, 7).Member, "Town?Orc1");

    // Its group renamed in the group window: no group bears the location's
    // name any more.
    frm->ShowGroup("Town");
    ASSERT_NE(group(), nullptr);
    prompts.type("Harbour Watch");
    QTest::mouseClick(group()->spdRenameGroup, Qt::LeftButton);
    ASSERT_EQ(frm->Game.LoadedGroups.first().Name, "Harbour Watch");
    EXPECT_EQ(map()->LocationSquares.at(3, 7).Member, "Harbour Watch?Orc1");

    // Games > Save... "Evening", then Games > Load... "Evening".
    prompts.onModal<TfrmSaveGame>([](TfrmSaveGame* d) {
        d->edtSaveGame->setFocus();
        QTest::keyClicks(d->edtSaveGame, "Evening");
        QTest::mouseClick(d->btnSaveGameOK, Qt::LeftButton);
    });
    frm->cmdSaveGame->trigger();
    ASSERT_EQ(prompts.last(), "The game has been saved.");
    prompts.yes();
    loadGame();
    ASSERT_NE(map(), nullptr) << prompts.last().toStdString();
    EXPECT_EQ(frm->Game.PopulatedLocations, QStringList{"Town"});

    // Town opened again from the menu: it was populated in this game, so
    // nobody is created a second time.
    map()->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    loadTown();
    ASSERT_NE(map(), nullptr) << prompts.last().toStdString();
    ASSERT_EQ(frm->Game.LoadedGroups.size(), 1);
    EXPECT_EQ(frm->Game.LoadedGroups.first().Members.size(), 1);
    EXPECT_EQ(frm->cmbGroupList->Items(), QStringList{"Harbour Watch"});
    EXPECT_EQ(map()->LocationSquares.at(3, 7).Member, "Harbour Watch?Orc1");
    EXPECT_EQ(prompts.unanswered, 0);
}
