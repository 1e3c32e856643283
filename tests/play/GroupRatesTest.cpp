// Travel media, transports and forced rates of the group window.
#include "play/GroupWindowHarness.h"

#include <QLineEdit>

using namespace grouptest;

namespace {

Group onWorld(Group g)
{
    g.WorldName = "Orlen";
    g.X = 4;
    g.Y = 4;
    g.Weather = "Sunny";
    return g;
}

// Types a name into an editable combo box as a user does.
void typeInto(plat::TComboBox* combo, const QString& text)
{
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(combo->lineEdit(), text);
}

} // namespace

TEST_F(GroupWindowTest, ChoosingAGroupTransportReadsItsRates)
{
    pf.mkdir("Worlds/Orlen");
    Group g = onWorld(loaded("Wardens"));
    g.ForcedMovementRate = 3;
    g.OnGround = false;
    g.OnAir = true;
    FakeWorldMap* map = frame().worldMap("Orlen");
    TfrmGroup* w = open(g);
    EXPECT_EQ(w->edtGroupForcedMovementRate->text(), "3");

    typeInto(w->cmbGroupTransport, "Wagon");
    const Group& now = shown();
    EXPECT_EQ(now.Transport, "Wagon");
    EXPECT_EQ(now.TransportGroundRate, 9);
    EXPECT_EQ(now.TransportCapacity, 1000);
    EXPECT_TRUE(now.LoadAffectsMovement);
    // A transport ends the forced rate and starts on the ground.
    EXPECT_EQ(now.ForcedMovementRate, -1);
    EXPECT_EQ(w->edtGroupForcedMovementRate->text(), "");
    EXPECT_TRUE(now.OnGround);
    EXPECT_FALSE(now.OnAir);
    EXPECT_TRUE(w->spdGroupOnGround->isChecked());
    EXPECT_TRUE(w->spdGroupOnWater->isEnabled());
    // Load: Aerin 60 + 25, Brom 60 + 25, the wolf 0: 170 of 1000 leaves 83 % of 9.
    EXPECT_EQ(w->edtGroupMovementRate->text(), "7");
    EXPECT_EQ(now.MovementRate, 7);
    EXPECT_EQ(w->cmbGroupTransport->toolTip(),
              "Ground movement: 9\nWater movement: 0\nAir movement: 0\nUndeground movement: 0");
    EXPECT_EQ(w->edtGroupEstimatedMovementTime->text(), map->estimate);

    // Forcing a rate, then clearing it, applies the transport again.
    QTest::mouseClick(w->spdGroupOnWater, Qt::LeftButton);
    EXPECT_TRUE(shown().OnWater);
    EXPECT_EQ(w->edtGroupMovementRate->text(), "0");
    type(w->edtGroupForcedMovementRate, "5x");
    EXPECT_EQ(shown().ForcedMovementRate, 5);
    retype(w->edtGroupForcedMovementRate, "");
    EXPECT_EQ(shown().ForcedMovementRate, -1);
    EXPECT_TRUE(shown().OnGround);
    EXPECT_EQ(w->edtGroupMovementRate->text(), "7");

    // No transport: the slowest member again, and no media to choose.
    typeInto(w->cmbGroupTransport, "Raft");
    EXPECT_EQ(shown().Transport, "Raft");
    EXPECT_FALSE(w->spdGroupOnGround->isEnabled());
    EXPECT_EQ(w->edtGroupMovementRate->text(), "9");
}

TEST_F(GroupWindowTest, TransportWithoutCapacityDoesNotDivideByZero)
{
    pf.mkdir("Worlds/Orlen");
    pf.write("Data/Tavorin/Equipment/Transport/Sled.equ",
             lines(68, {{1, "Sled"}, {3, "20"}, {23, "8"}, {29, "0"}, {30, "X"}}));
    frame().worldMap("Orlen");
    TfrmGroup* w = open(onWorld(loaded("Wardens")));
    typeInto(w->cmbGroupTransport, "Sled");
    // A sled that carries nothing does not move a loaded group.
    EXPECT_EQ(w->edtGroupMovementRate->text(), "0");
    EXPECT_TRUE(prompts.texts("error").isEmpty());
}

TEST_F(GroupWindowTest, TransportBoxesListTheNamesInOrderWithoutTheirExtension)
{
    // "Wagon Large.equ" sorts before "Wagon.equ"; the names do the other way round.
    pf.write("Data/Tavorin/Equipment/Transport/Wagon Large.equ",
             lines(68, {{1, "Wagon Large"}, {3, "900"}, {23, "5"}, {29, "3000"}}));
    pf.mkdir("Worlds/Orlen");
    frame().worldMap("Orlen");
    TfrmGroup* w = open(onWorld(loaded("Wardens")));
    const QStringList names{"", "Rowing Boat", "Wagon", "Wagon Large"};
    EXPECT_EQ(w->cmbGroupTransport->Items(), names);
    auto* member = find<plat::TComboBox>("cmbMemberTransport0");
    EXPECT_EQ(member->Items(), names);
    EXPECT_EQ(find<plat::TComboBox>("cmbMemberTransport2")->Items(), names);

    // Down twice from the empty entry, with the keyboard: the wagon.
    member->setFocus();
    QTest::keyClick(member, Qt::Key_Down);
    QTest::keyClick(member, Qt::Key_Down);
    EXPECT_EQ(member->Text(), "Wagon");
    EXPECT_EQ(shown().Members[0].Transport, "Wagon");
    EXPECT_EQ(shown().Members[0].TransportWeight, 400);
    QTest::keyClick(member, Qt::Key_Down);
    EXPECT_EQ(shown().Members[0].Transport, "Wagon Large");
    EXPECT_EQ(shown().Members[0].TransportWeight, 900);
    // The group's box the same way.
    w->cmbGroupTransport->setFocus();
    QTest::keyClick(w->cmbGroupTransport, Qt::Key_Down);
    QTest::keyClick(w->cmbGroupTransport, Qt::Key_Down);
    EXPECT_EQ(shown().Transport, "Wagon");
    EXPECT_EQ(shown().TransportGroundRate, 9);
}

TEST_F(GroupWindowTest, ATransportWhoseNameHoldsTheExtensionIsListedAndRead)
{
    // Only the file's last extension is taken off: "Cart.equ Mule.equ" is the
    // transport "Cart.equ Mule", whose file its choice reads.
    pf.write("Data/Tavorin/Equipment/Transport/Cart.equ Mule.equ",
             lines(68, {{1, "Cart.equ Mule"}, {3, "250"}, {23, "4"}, {29, "600"}}));
    pf.mkdir("Worlds/Orlen");
    frame().worldMap("Orlen");
    TfrmGroup* w = open(onWorld(loaded("Wardens")));
    const QStringList names{"", "Cart.equ Mule", "Rowing Boat", "Wagon"};
    EXPECT_EQ(w->cmbGroupTransport->Items(), names);
    auto* member = find<plat::TComboBox>("cmbMemberTransport0");
    EXPECT_EQ(member->Items(), names);

    // Chosen with the keyboard, first in the member's box, then in the group's.
    member->setFocus();
    QTest::keyClick(member, Qt::Key_Down);
    EXPECT_EQ(member->Text(), "Cart.equ Mule");
    EXPECT_EQ(shown().Members[0].Transport, "Cart.equ Mule");
    EXPECT_EQ(shown().Members[0].TransportWeight, 250);
    w->cmbGroupTransport->setFocus();
    QTest::keyClick(w->cmbGroupTransport, Qt::Key_Down);
    EXPECT_EQ(shown().Transport, "Cart.equ Mule");
    EXPECT_EQ(shown().TransportGroundRate, 4);
}

TEST_F(GroupWindowTest, MemberMediaAndTransport)
{
    TfrmGroup* w = open(loaded("Wardens"));
    // Aerin carries 25 of 100: three quarters of her own rates.
    QTest::mouseClick(button("spdMemberOnWater0"), Qt::LeftButton);
    EXPECT_TRUE(shown().Members[0].OnWater);
    EXPECT_EQ(edit("edtMemberMovementRate0")->text(), "3");
    // The wolf goes at its own rate.
    QTest::mouseClick(button("spdMemberOnWater1"), Qt::LeftButton);
    EXPECT_EQ(edit("edtMemberMovementRate1")->text(), "3");
    // The group follows its slowest member.
    EXPECT_EQ(w->edtGroupMovementRate->text(), "3");

    // A rowing boat: ground first, then the boat's water rate.
    auto* transport = find<plat::TComboBox>("cmbMemberTransport0");
    typeInto(transport, "Rowing Boat");
    GroupMember& aerin = shown().Members[0];
    EXPECT_EQ(aerin.Transport, "Rowing Boat");
    EXPECT_EQ(aerin.TransportWeight, 80);
    EXPECT_EQ(aerin.TransportWaterRate, 6);
    EXPECT_TRUE(button("spdMemberOnGround0")->isChecked());
    EXPECT_EQ(edit("edtMemberMovementRate0")->text(), "0");
    EXPECT_EQ(transport->toolTip(), "Ground movement: 0\nWater movement: 6\nAir movement: 0\nUnderground movement: 0");
    QTest::mouseClick(button("spdMemberOnWater0"), Qt::LeftButton);
    EXPECT_EQ(edit("edtMemberMovementRate0")->text(), "6");
    // Off the boat: its weight no longer counts.
    typeInto(transport, "");
    EXPECT_EQ(shown().Members[0].TransportWeight, 0);
    EXPECT_EQ(edit("edtMemberMovementRate0")->text(), "3");
    EXPECT_EQ(transport->toolTip(), "");
}

TEST_F(GroupWindowTest, WeaponInHandAndEditors)
{
    open(loaded("Wardens"));
    auto* weapon = find<plat::TComboBox>("cmbMemberWeaponInUse0");
    typeInto(weapon, "Short Bow");
    EXPECT_EQ(shown().Members[0].WeaponInUse, "Short Bow");
    EXPECT_EQ(weapon->toolTip(), "");
    typeInto(weapon, "Long Knife");
    EXPECT_TRUE(weapon->toolTip().startsWith("Type: Blade"));
    QTest::mouseDClick(weapon->lineEdit(), Qt::LeftButton);
    auto* transport = find<plat::TComboBox>("cmbMemberTransport0");
    typeInto(transport, "Wagon");
    QTest::mouseDClick(transport->lineEdit(), Qt::LeftButton);
    // An item without a file opens nothing.
    typeInto(weapon, "Short Bow");
    QTest::mouseDClick(weapon->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(frame().opened, QStringList({"equipment WEAPON Long Knife", "equipment TRANSPORT Wagon"}));
}
