// The group window's members: adding characters and creatures of both rule
// systems, their order, moving a member to another group and removing one.
#include "play/GroupWindowHarness.h"

#include <QListWidget>

using namespace grouptest;

TEST_F(GroupWindowTest, AddCharacterFillsItsPanelFromTheRecord)
{
    Group g = loaded("Wardens");
    g.Members.removeLast();  // Brom is not in the group
    Group other = newGroup("Scouts");
    GroupMember scout;
    scout.Kind = "Character";
    scout.Name = "Mira";
    other.Members << scout;
    frame().add(other);
    TfrmGroup* w = open(g);

    frame().character = QString("Brom");
    QTest::mouseClick(w->spdAddCharacter, Qt::LeftButton);
    // The chooser leaves out every member of every loaded group.
    EXPECT_EQ(frame().leftOut, QStringList({"Mira", "Aerin", "Grey Fang"}));
    ASSERT_EQ(shown().Members.size(), 3);
    const GroupMember& brom = shown().Members[2];
    EXPECT_EQ(brom.Kind, "Character");
    EXPECT_EQ(brom.Name, "Brom");
    EXPECT_EQ(brom.Race, "Human");
    EXPECT_EQ(brom.Level, 5);
    EXPECT_EQ(brom.ForcedMovementRate, -1);
    // Ground 12 with 25 of 100 carried.
    EXPECT_EQ(brom.MovementRate, 9);
    EXPECT_EQ(label("lblMember2")->text(), "BROM");
    EXPECT_EQ(edit("edtMemberCurrentLife2")->text(), "33");
    // The panel before it may now move down; the new last one not.
    EXPECT_TRUE(button("spdMemberSwapDown1")->isEnabled());
    EXPECT_FALSE(button("spdMemberSwapDown2")->isEnabled());
    EXPECT_TRUE(button("spdMemberSwapUp2")->isEnabled());
    // Two loaded groups: members can move.
    EXPECT_TRUE(button("spdMemberMove2")->isEnabled());

    // Cancelled: nothing asked, nothing added.
    frame().character.reset();
    prompts.clear();
    QTest::mouseClick(w->spdAddCharacter, Qt::LeftButton);
    EXPECT_EQ(shown().Members.size(), 3);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(GroupWindowTest, AddCharacterRefusesMissingAndBrokenRecords)
{
    TfrmGroup* w = open(loaded("Wardens"));
    frame().character = QString("Nobody");
    QTest::mouseClick(w->spdAddCharacter, Qt::LeftButton);
    EXPECT_EQ(prompts.last(), "Cannot load character \"Nobody\". Such character does not exist.");
    EXPECT_EQ(prompts.titles().last(), "ERROR");

    // A level line that is no number: the member is not added and no panel stays behind.
    auto values = gametest::characterValues("Cole");
    values[characterfile::Level] = "";
    pf.write("Data/Tavorin/Characters/Cole.chr", gametest::recordLines(835, values));
    frame().character = QString("Cole");
    QTest::mouseClick(w->spdAddCharacter, Qt::LeftButton);
    EXPECT_TRUE(prompts.last().contains("Cole.chr")) << prompts.last().toStdString();
    EXPECT_EQ(shown().Members.size(), 3);
    EXPECT_EQ(w->MemberPanels.size(), 3);
    EXPECT_EQ(find<QWidget>("pnlMember3"), nullptr);
}

TEST_F(GroupWindowTest, AddCreatureAsksForANameUntilItIsFree)
{
    Group g = loaded("Wardens");
    TfrmGroup* w = open(g);
    frame().creature = QString("Marsh Wolf");
    // "Grey Fang" is taken in Wardens; then the type's name, which is free.
    prompts.type("Grey Fang").type("Marsh Wolf");
    plat::SeedRandom(3);
    QTest::mouseClick(w->spdGroupAddCreature, Qt::LeftButton);
    ASSERT_EQ(shown().Members.size(), 4);
    const QStringList texts = prompts.texts("query");
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(prompts.titles("query"), QStringList({"CREATURE NAME", "CREATURE NAME"}));
    EXPECT_EQ(texts[0], "Please insert a name for the creature:");
    EXPECT_EQ(texts[1], "A creature with the same name already exists in group 'Wardens'. "
                        "Please insert a different name for the creature:");
    // The second answer was free: it is kept.
    const GroupMember& wolf = shown().Members[3];
    EXPECT_EQ(wolf.Name, "Marsh Wolf");
    EXPECT_EQ(wolf.Race, "Marsh Wolf");
    EXPECT_EQ(wolf.HitDice, 3);
    EXPECT_GE(wolf.TotalLife, 3 + 2);
    EXPECT_LE(wolf.TotalLife, 24 + 2);
    EXPECT_EQ(wolf.CurrentLife, wolf.TotalLife);
    EXPECT_EQ(wolf.Attacks[59], "Bite");
    EXPECT_EQ(wolf.Attacks[60], "Claw");
    EXPECT_EQ(wolf.ForcedMovementRate, -1);
    EXPECT_EQ(label("lblMemberInfo02_3")->text(), "Hit dice: 3, Morale: 60");

    // The same type again: its name is taken now; the loop ends with Cancel.
    prompts.clear();
    prompts.type("Marsh Wolf").cancelInput();
    QTest::mouseClick(w->spdGroupAddCreature, Qt::LeftButton);
    EXPECT_EQ(shown().Members.size(), 4);
    EXPECT_EQ(prompts.texts("query").size(), 2);
    // Cancel at the first name adds nothing either.
    prompts.cancelInput();
    QTest::mouseClick(w->spdGroupAddCreature, Qt::LeftButton);
    EXPECT_EQ(shown().Members.size(), 4);

    // A type without a file is refused after the name.
    frame().creature = QString("Bog Troll");
    prompts.type("Grim");
    QTest::mouseClick(w->spdGroupAddCreature, Qt::LeftButton);
    EXPECT_EQ(prompts.last(), "Cannot add creature \"Bog Troll\". Such creature does not exist.");
    EXPECT_EQ(shown().Members.size(), 4);
}

TEST_F(GroupWindowTest, AddGurpsMembers)
{
    TfrmGroup* w = open(newGroup("Coast"), "GURPS");
    frame().character = QString("Ilsa");
    QTest::mouseClick(w->spdAddCharacter, Qt::LeftButton);
    frame().creature = QString("Rock Gull");
    prompts.type("Skreel");
    QTest::mouseClick(w->spdGroupAddCreature, Qt::LeftButton);
    ASSERT_EQ(shown().Members.size(), 2);
    const GroupMember& ilsa = shown().Members[0];
    EXPECT_EQ(ilsa.Class, "Scout");
    EXPECT_EQ(ilsa.TotalLife, 12);
    EXPECT_EQ(ilsa.WeaponInUse, "Spear");
    // Ground 6 with 10 of 40 carried: 4.5, to the even 4.
    EXPECT_EQ(ilsa.MovementRate, 4);
    const GroupMember& gull = shown().Members[1];
    EXPECT_EQ(gull.Race, "Rock Gull");
    EXPECT_EQ(gull.TotalLife, 9);
    EXPECT_EQ(gull.Stun, 3);
    EXPECT_EQ(gull.Attacks[99], "Peck");
    EXPECT_EQ(label("lblMemberInfo01_1")->text(), "Rock Gull");
    EXPECT_EQ(edit("edtMemberStunDamage1")->text(), "3");
    EXPECT_EQ(w->edtGroupMovementRate->text(), "4");
}

TEST_F(GroupWindowTest, SwapExchangesTheRecordsAndRefillsBothPanels)
{
    Group g = loaded("Wardens");
    g.Members[0].LocationName = "Harbour";
    g.Members[0].X = 4;
    g.Members[0].Y = 6;
    g.Members[1].OnGround = false;
    g.Members[1].OnWater = true;
    g.Members[1].ForcedMovementRate = 5;
    FakeLocationMap* harbour = frame().locationMap("Harbour");
    TfrmGroup* w = open(g);
    // Aerin stands on the open map: her location buttons are on.
    EXPECT_TRUE(button("spdMemberCenter0")->isEnabled());
    EXPECT_FALSE(button("spdMemberCenter1")->isEnabled());
    const GroupMember aerin = shown().Members[0];
    const GroupMember wolf = shown().Members[1];

    QTest::mouseClick(button("spdMemberSwapUp1"), Qt::LeftButton);
    ASSERT_EQ(shown().Members.size(), 3);
    EXPECT_EQ(shown().Members[0], wolf);
    EXPECT_EQ(shown().Members[1], aerin);
    // The top panel shows the wolf: its picture, buttons, medium and weapon box.
    EXPECT_EQ(label("lblMember0")->text(), "GREY FANG");
    EXPECT_EQ(label("lblMemberInfo02_0")->text(), "Hit dice: 3, Morale: 60");
    EXPECT_FALSE(button("spdMemberExperience0")->isEnabled());
    EXPECT_TRUE(button("spdMemberMorale0")->isEnabled());
    EXPECT_TRUE(button("spdMemberOnWater0")->isChecked());
    EXPECT_EQ(edit("edtMemberForcedMovementRate0")->text(), "5");
    EXPECT_FALSE(find<QWidget>("cmbMemberWeaponInUse0")->isEnabled());
    EXPECT_EQ(find<QWidget>("cmbMemberWeaponInUse0")->toolTip(), "");
    EXPECT_EQ(label("lblMember1")->text(), "AERIN");
    EXPECT_TRUE(button("spdMemberOnGround1")->isChecked());
    EXPECT_EQ(find<plat::TComboBox>("cmbMemberWeaponInUse1")->Text(), "Long Knife");
    EXPECT_TRUE(find<QWidget>("cmbMemberWeaponInUse1")->toolTip().startsWith("Type: Blade"));
    // The location buttons follow Aerin.
    EXPECT_FALSE(button("spdMemberCenter0")->isEnabled());
    EXPECT_TRUE(button("spdMemberMoveLeft1")->isEnabled());
    // Swap buttons stay by position.
    EXPECT_FALSE(button("spdMemberSwapUp0")->isEnabled());
    EXPECT_TRUE(button("spdMemberSwapUp1")->isEnabled());
    // The group rate follows the wolf's forced rate.
    EXPECT_EQ(w->edtGroupMovementRate->text(), "5");
    EXPECT_TRUE(harbour->calls.isEmpty());

    // Down from the second place back: the original order.
    QTest::mouseClick(button("spdMemberSwapDown0"), Qt::LeftButton);
    EXPECT_EQ(shown().Members[0], aerin);
    EXPECT_EQ(shown().Members[1], wolf);
    EXPECT_EQ(label("lblMember0")->text(), "AERIN");
    EXPECT_FALSE(label("imgMember0")->pixmap().isNull());
}

TEST_F(GroupWindowTest, SwapRecalculatesTheGroupRateOnce)
{
    pf.mkdir("Worlds/Orlen");
    Group g = loaded("Wardens");
    g.WorldName = "Orlen";
    g.X = 3;
    g.Y = 3;
    g.Members[0].ForcedMovementRate = 4;
    g.Members[2].ForcedMovementRate = 6;
    FakeWorldMap* map = frame().worldMap("Orlen");
    open(g);
    map->estimates = 0;
    QTest::mouseClick(button("spdMemberSwapDown1"), Qt::LeftButton);
    EXPECT_EQ(map->estimates, 1);
    EXPECT_EQ(shown().Members[1].ForcedMovementRate, 6);
    EXPECT_EQ(shown().Members[2].ForcedMovementRate, -1);
}

TEST_F(GroupWindowTest, MoveMemberToAnotherGroup)
{
    Group g = loaded("Wardens");
    g.Members[1].LocationName = "Harbour";
    g.Members[1].X = 7;
    g.Members[1].Y = 2;
    frame().add(newGroup("Scouts"));
    frame().add(newGroup("Riders"));
    FakeLocationMap* harbour = frame().locationMap("Harbour");
    FakeLocationMap* fort = frame().locationMap("Fort");
    TfrmGroup* w = open(g);
    const GroupMember wolf = shown().Members[1];

    // Cancelled: nothing moves.
    prompts.onModal<TfrmMoveGroupMember>([](TfrmMoveGroupMember* d) { d->btnMoveGroupMemberCancel->click(); });
    QTest::mouseClick(button("spdMemberMove1"), Qt::LeftButton);
    EXPECT_EQ(shown().Members.size(), 3);

    prompts.onModal<TfrmMoveGroupMember>([](TfrmMoveGroupMember* d) {
        // The other groups only; OK stays off until one is chosen.
        EXPECT_EQ(d->lstMoveGroupMember->Items(), QStringList({"Riders", "Scouts"}));
        EXPECT_EQ(d->lstMoveGroupMember->ItemIndex(), 0);
        EXPECT_FALSE(d->btnMoveGroupMemberOK->isEnabled());
        QListWidget* list = d->lstMoveGroupMember;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        EXPECT_TRUE(d->btnMoveGroupMemberOK->isEnabled());
        d->btnMoveGroupMemberOK->click();
    });
    QTest::mouseClick(button("spdMemberMove1"), Qt::LeftButton);
    const Group& scouts = frame().current.LoadedGroups[0];
    ASSERT_EQ(scouts.Name, "Scouts");
    ASSERT_EQ(scouts.Members.size(), 1);
    EXPECT_EQ(scouts.Members[0], wolf);
    // The member's square is relabelled on its map; the other map is not touched.
    EXPECT_EQ(harbour->calls, QStringList({"MoveMember Wardens|Scouts|7,2"}));
    EXPECT_TRUE(fort->calls.isEmpty());
    // The gap is closed: Brom moves up into the second panel, the last panel goes.
    ASSERT_EQ(shown().Members.size(), 2);
    EXPECT_EQ(shown().Members[1].Name, "Brom");
    EXPECT_EQ(label("lblMember1")->text(), "BROM");
    EXPECT_EQ(w->MemberPanels.size(), 2);
    frame().settle();
    EXPECT_EQ(find<QWidget>("pnlMember2"), nullptr);
    EXPECT_FALSE(button("spdMemberSwapDown1")->isEnabled());
}

TEST_F(GroupWindowTest, RemoveMembersClosesTheGap)
{
    Group g = loaded("Wardens");
    g.Members << g.Members[0];
    g.Members[3].Name = "Aerin Twin";
    g.Members[0].LocationName = "Harbour";
    g.Members[0].X = 1;
    g.Members[0].Y = 9;
    FakeLocationMap* harbour = frame().locationMap("Harbour");
    TfrmGroup* w = open(g);

    // The first of four: three records and panels move up.
    QTest::mouseClick(button("spdMemberRemove0"), Qt::LeftButton);
    EXPECT_EQ(harbour->calls, QStringList({"RemoveMember 1,9"}));
    QStringList names;
    for (const GroupMember& m : shown().Members) names << m.Name;
    EXPECT_EQ(names, QStringList({"Grey Fang", "Brom", "Aerin Twin"}));
    EXPECT_EQ(label("lblMember0")->text(), "GREY FANG");
    EXPECT_EQ(label("lblMember2")->text(), "AERIN TWIN");
    EXPECT_FALSE(find<QWidget>("cmbMemberWeaponInUse0")->isEnabled());
    EXPECT_TRUE(find<QWidget>("cmbMemberWeaponInUse1")->isEnabled());
    EXPECT_FALSE(button("spdMemberSwapUp0")->isEnabled());
    EXPECT_FALSE(button("spdMemberSwapDown2")->isEnabled());

    // The last one needs no shift.
    QTest::mouseClick(button("spdMemberRemove2"), Qt::LeftButton);
    EXPECT_EQ(shown().Members.size(), 2);
    QTest::mouseClick(button("spdMemberRemove1"), Qt::LeftButton);
    QTest::mouseClick(button("spdMemberRemove0"), Qt::LeftButton);
    frame().settle();
    EXPECT_TRUE(shown().Members.isEmpty());
    EXPECT_TRUE(w->MemberPanels.isEmpty());
    EXPECT_EQ(find<QWidget>("pnlMember0"), nullptr);
    // Without members the group has no rate.
    EXPECT_EQ(w->edtGroupMovementRate->text(), "0");
    EXPECT_EQ(shown().MovementRate, 0);
}
