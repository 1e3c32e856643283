// Pictures of the encounter and combat dialogs on the sample world, for a
// person to look at: written only when ORVANE_SHOTS names a folder and
// ORVANE_SAMPLE a sample program folder.
#include "game/GroupLoad.h"
#include "maps/Form_WorldMap.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_Combat.h"
#include "play/Form_Encounter.h"
#include "play/Form_Group.h"
#include "shell/Form_Orvane.h"
#include "shell/MapOpeners.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Five passes of the event loop let layout and painting catch up before a window is grabbed.
void settle()
{
    for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
}
} // namespace

TEST(EncounterScreenshots, EncounterAndCombatDialogs)
{
    const QString shots = qEnvironmentVariable("ORVANE_SHOTS");
    const QString sample = qEnvironmentVariable("ORVANE_SAMPLE");
    // The test is skipped, not failed, unless both variables are set.
    if (shots.isEmpty() || sample.isEmpty()) GTEST_SKIP() << "ORVANE_SHOTS and ORVANE_SAMPLE not set";
    QDir().mkpath(shots);
    plat::ScriptedPrompts prompts;
    prompts.screen = QSize(1920, 1080);
    // A trailing slash is added to the sample folder before the main window is built on it.
    TfrmOrvane frm(sample + "/");
    frm.resize(1900, 1050);
    frm.show();
    frm.FormShow();
    frm.Game.RuleSystem = "Tavorin";
    TfrmWorldMap* map = mapopen::openWorldMap(frm, "Erdmark");
    ASSERT_NE(map, nullptr) << prompts.last().toStdString();
    // The Wardens on the first forest hexagon of the map.
    GroupLoadResult wardens = loadGroupFile(frm.Game.AppFolder, "Tavorin", "Wardens");
    ASSERT_TRUE(wardens.ok) << wardens.error.toStdString();
    Group g = wardens.group;
    // Both loops stop once g.X is no longer negative, so the search settles on the first Forest
    // hexagon found column by column.
    for (int c = 0; c < map->WorldHexagons.Columns && g.X < 0; ++c)
        for (int r = 0; r < map->WorldHexagons.Rows && g.X < 0; ++r)
            if (map->WorldHexagons.at(c, r).TerrainName == "Forest") {
                g.X = c;
                g.Y = r;
            }
    g.WorldName = "Erdmark";
    g.WorldColumns = map->WorldHexagons.Columns;
    g.WorldRows = map->WorldHexagons.Rows;
    g.TerrainName = "Forest";
    g.TokenSet = "Tavorin - Red";
    g.CalendarName = "Default Modern";
    g.Hour = 10;
    frm.Game.LoadedGroups = {g};
    frm.Game.GroupCounter = 1;
    frm.cmbGroupList->addItem(g.Name);
    // The hexagon is marked with the group's name and a trailing "?", as the map shows a placed
    // group.
    map->WorldHexagons.at(g.X, g.Y).Groups = g.Name + "?";
    frm.ShowGroup(g.Name);
    settle();
    auto windows = frm.childFormsWithPrefix("frmGroup");
    ASSERT_EQ(windows.size(), 1);
    auto* w = dynamic_cast<TfrmGroup*>(windows.first());
    w->spdGroupForceRandomEncounter->setEnabled(true);
    // Two pictures are taken, one of the dialog as it opens and one after the creature is typed,
    // before the encounter is generated.
    prompts.onModal<TfrmEncounter>([&](TfrmEncounter* e) {
        settle();
        e->grab().save(shots + "/encounter-dialog.png");
        // A creature of the built-in bestiary, chosen in the combo.
        e->cmbEncounterCreature->lineEdit()->selectAll();
        QTest::keyClicks(e->cmbEncounterCreature->lineEdit(), "Marsh Wolf");
        settle();
        e->grab().save(shots + "/encounter-dialog-changed.png");
        e->btnEncounterGenerate->click();
    });
    QTest::mouseClick(w->spdGroupForceRandomEncounter, Qt::LeftButton);
    // Every prompt shown during the encounter is printed for the person reading the test log.
    for (const auto& s : prompts.shown) std::printf("%s: %s\n", qPrintable(s.title), qPrintable(s.text));
    settle();
    // The group window list is read again because the encounter can replace the group window that
    // opened it.
    windows = frm.childFormsWithPrefix("frmGroup");
    ASSERT_EQ(windows.size(), 1);
    w = dynamic_cast<TfrmGroup*>(windows.first());
    frm.grab().save(shots + "/encountered-group.png");
    ASSERT_FALSE(w->MemberPanels.isEmpty());
    // Picks the Wardens and their first member, throws the d20, types a roll of 17, checks the
    // shield, calculates, types 6 damage and grabs the dialog, then cancels instead of applying.
    prompts.onModal<TfrmCombat>([&](TfrmCombat* c) {
        const int groupRow = c->lstCombatGroups->indexOf(g.Name);
        QTest::mouseClick(c->lstCombatGroups->viewport(), Qt::LeftButton, {},
                          c->lstCombatGroups->visualItemRect(c->lstCombatGroups->item(groupRow)).center());
        QTest::mouseClick(c->lstCombatMembers->viewport(), Qt::LeftButton, {},
                          c->lstCombatMembers->visualItemRect(c->lstCombatMembers->item(0)).center());
        c->spd1d20->click();
        c->edtCombatAttackerDieRoll->setFocus();
        c->edtCombatAttackerDieRoll->selectAll();
        QTest::keyClicks(c->edtCombatAttackerDieRoll, "17");
        c->chkCombatDefenderShield->setChecked(true);
        c->btnCombatCalculateResults->click();
        c->edtCombatAttackDamage->selectAll();
        QTest::keyClicks(c->edtCombatAttackDamage, "6");
        settle();
        c->grab().save(shots + "/combat-dialog.png");
        c->btnCombatCancel->click();
    });
    QTest::mouseClick(w->MemberPanels[0].spdMemberAttack, Qt::LeftButton);
    frm.closeAllChildren();
}
