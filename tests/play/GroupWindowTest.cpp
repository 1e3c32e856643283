// The group window: opening on a group, its member panels, the number edits
// that write the record, and writing the window back when it closes.
#include "play/GroupWindowHarness.h"

#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>

using namespace grouptest;
using plat::MsgResult;

namespace {

// A group on a world, with a calendar-less world folder.
Group placed(Group g)
{
    g.WorldName = "Orlen";
    g.X = 20;
    g.Y = 10;
    g.TerrainName = "Plains";
    g.TokenSet = "Tavorin - Green";
    g.CalendarName = "Orlen Reckoning";
    g.Weather = "Foggy";
    g.Day = 14;
    g.Month = 3;
    g.Year = 1021;
    g.Hour = 17;
    g.Minute = 45;
    g.Round = 4;
    return g;
}

} // namespace

TEST_F(GroupWindowTest, OpensWithOnePanelPerMemberShowingItsRecord)
{
    TfrmGroup* w = open(loaded("Wardens"));
    EXPECT_EQ(w->windowTitle(), "GROUP - Wardens");
    EXPECT_EQ(frame().listText, "Wardens");
    ASSERT_EQ(w->MemberPanels.size(), 3);
    EXPECT_EQ(find<QWidget>("pnlMember3"), nullptr);

    // Aerin, a character; Grey Fang, a wolf; Brom, a character.
    struct Row {
        int i;
        QString name, info1, info2, total, current, stun, ac, init, shields;
        bool experience, morale, weapons;
        QString weapon;
    } rows[] = {
        {0, "AERIN", "Elf, Ranger", "Level: 3", "24", "20", "1", "6", "-1", "5/4/1", true, false, true, "Long Knife"},
        {1, "GREY FANG", "Marsh Wolf", "Hit dice: 3, Morale: 60", "", "", "0", "5", "0", "2/2/0", false, true, false, ""},
        {2, "BROM", "Human, Fighter", "Level: 5", "40", "33", "1", "6", "-1", "5/4/1", true, false, true, "Long Knife"},
    };
    const GroupMembers& members = shown().Members;
    for (const Row& r : rows) {
        const QString n = QString::number(r.i);
        SCOPED_TRACE(r.name.toStdString());
        EXPECT_EQ(label("lblMember" + n)->text(), r.name);
        EXPECT_TRUE(label("lblMember" + n)->font().bold());
        EXPECT_EQ(label("lblMemberInfo01_" + n)->text(), r.info1);
        EXPECT_EQ(label("lblMemberInfo02_" + n)->text(), r.info2);
        // A creature's life is rolled from its hit dice: the panel shows the roll.
        EXPECT_EQ(edit("edtMemberTotalLife" + n)->text(), QString::number(members[r.i].TotalLife));
        if (!r.total.isEmpty()) {
            EXPECT_EQ(edit("edtMemberTotalLife" + n)->text(), r.total);
        }
        if (!r.current.isEmpty()) {
            EXPECT_EQ(edit("edtMemberCurrentLife" + n)->text(), r.current);
        }
        EXPECT_EQ(edit("edtMemberStunDamage" + n)->text(), r.stun);
        EXPECT_EQ(edit("edtMemberCurrentArmorClass" + n)->text(), r.ac);
        EXPECT_EQ(edit("edtMemberInitiativeModifier" + n)->text(), r.init);
        EXPECT_EQ(edit("edtMemberTotalShieldPoints" + n)->text() + "/" + edit("edtMemberCurrentShieldPoints" + n)->text()
                      + "/" + edit("edtMemberShieldRegeneration" + n)->text(),
                  r.shields);
        EXPECT_EQ(button("spdMemberExperience" + n)->isEnabled(), r.experience);
        EXPECT_EQ(button("spdMemberMorale" + n)->isEnabled(), r.morale);
        auto* weapon = find<plat::TComboBox>("cmbMemberWeaponInUse" + n);
        EXPECT_EQ(weapon->isEnabled(), r.weapons);
        EXPECT_EQ(weapon->Text(), r.weapon);
        EXPECT_EQ(weapon->Items(), r.weapons ? QStringList({"Long Knife", "Short Bow"}) : QStringList());
        // The medium of a fresh member is the ground; it has no forced rate.
        EXPECT_TRUE(button("spdMemberOnGround" + n)->isChecked());
        EXPECT_EQ(edit("edtMemberForcedMovementRate" + n)->text(), "");
        EXPECT_EQ(find<plat::TComboBox>("cmbMemberTransport" + n)->Items(),
                  QStringList({"", "Rowing Boat", "Wagon"}));
        // Panels stack from the top, 150 pixels each.
        EXPECT_EQ(find<QWidget>("pnlMember" + n)->geometry().top(), 150 * r.i);
    }
    // Pictures: the character's own, the creature's type; a missing one stays empty.
    EXPECT_FALSE(label("imgMember0")->pixmap().isNull());
    EXPECT_FALSE(label("imgMember1")->pixmap().isNull());
    EXPECT_TRUE(label("imgMember2")->pixmap().isNull());
    // The weapon hint describes the weapon in hand.
    EXPECT_EQ(find<QWidget>("cmbMemberWeaponInUse0")->toolTip(),
              "Type: Blade\nDamage: 1d6\nCritical: 19/2d6\nSpeed: 2\nRate: 1/1\nRange: -");
    // Swap buttons by position; one loaded group: nobody can move to another.
    EXPECT_FALSE(button("spdMemberSwapUp0")->isEnabled());
    EXPECT_TRUE(button("spdMemberSwapDown0")->isEnabled());
    EXPECT_TRUE(button("spdMemberSwapUp2")->isEnabled());
    EXPECT_FALSE(button("spdMemberSwapDown2")->isEnabled());
    for (QString n : {"0", "1", "2"}) EXPECT_FALSE(button("spdMemberMove" + n)->isEnabled());
    // Without a transport the group goes at its slowest member's rate: Aerin 9, wolf 9, Brom 9.
    EXPECT_EQ(w->edtGroupMovementRate->text(), "9");
    // Not on a world: the header's travel controls stay off.
    for (QWidget* c : std::initializer_list<QWidget*>{w->cmbGroupTransport, w->spnGroupDay, w->cmbGroupWeather,
                                                       w->spdGroupUp, w->spdGroupCenter, w->spdGroupIsLost,
                                                       w->edtGroupForcedMovementRate})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    for (QWidget* c : std::initializer_list<QWidget*>{w->spdAddCharacter, w->spdGroupAddCreature, w->spdGroupDisband,
                                                       w->spdGroupSave, w->spdGroupNotes, w->spdRenameGroup})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
}

TEST_F(GroupWindowTest, GurpsPanelsShowHitPointsAndFatigueOnly)
{
    open(loaded("Gulls", "GURPS"), "GURPS");
    EXPECT_EQ(label("lblMemberLife0")->text(), "Tot./curr. HP:");
    EXPECT_EQ(label("lblMemberStunDamage0")->text(), "Curr. fatigue:");
    EXPECT_EQ(label("lblMemberInfo01_0")->text(), "Scout");
    EXPECT_EQ(label("lblMemberInfo02_0")->text(), "");
    EXPECT_EQ(label("lblMemberInfo01_1")->text(), "Rock Gull");
    EXPECT_EQ(edit("edtMemberTotalLife1")->text(), "9");
    EXPECT_EQ(edit("edtMemberStunDamage1")->text(), "3");
    for (QString n : {"0", "1"})
        for (QString name : {"edtMemberCurrentArmorClass", "edtMemberInitiativeModifier", "edtMemberTotalShieldPoints",
                             "lblMemberCurrentShieldPoints", "spdMemberExperience", "spdMemberAttack", "spdMemberMorale"})
            EXPECT_TRUE(find<QWidget>(name + n)->isHidden()) << (name + n).toStdString();
    EXPECT_EQ(find<QWidget>("cmbMemberWeaponInUse0")->toolTip(),
              "Type: Polearm\nDamage: 1d+2 imp\nReach: 1,2\nAccuracy: 0\nParry: 0\nRange: -\nRate: 1");
}

TEST_F(GroupWindowTest, ScreenSizeChoosesThePreset)
{
    struct Case {
        QSize screen;
        int scroll, left, worldX, worldY, locationX, locationY;
    } cases[] = {
        {{1024, 768}, 454, 815, 0, 0, 0, 0},   {{1280, 1024}, 304, 654, 8, 4, 6, 4},
        {{1440, 900}, 454, 815, 12, 6, 8, 6},  {{1920, 1080}, 604, 1055, 16, 6, 11, 7},
        {{1920, 1200}, 604, 1295, 20, 8, 14, 9},
    };
    const int index = frame().add(loaded("Wardens"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width());
        prompts.screen = c.screen;
        TfrmGroup* w = frame().show(index);
        EXPECT_EQ(w->scrGroup->height(), c.scroll);
        EXPECT_EQ(w->height(), TfrmGroup::HeaderHeight + c.scroll);
        EXPECT_EQ(w->subWindow()->x(), c.left);
        EXPECT_EQ(QPoint(w->WorldCentreOffsetX, w->WorldCentreOffsetY), QPoint(c.worldX, c.worldY));
        EXPECT_EQ(QPoint(w->LocationCentreOffsetX, w->LocationCentreOffsetY), QPoint(c.locationX, c.locationY));
        // Every panel's controls fit beside the scroll bar.
        EXPECT_GE(w->MemberPanels[0].pnlMember->width(), 592);
        EXPECT_LE(w->MemberPanels[0].pnlMember->width() + w->scrGroup->verticalScrollBar()->sizeHint().width(),
                  w->scrGroup->width());
    }
}

TEST_F(GroupWindowTest, PlacedGroupFillsTheHeaderFromItsRecord)
{
    pf.mkdir("Worlds/Orlen");
    Group g = placed(loaded("Wardens"));
    // Travelling on water in a rowing boat, with a forced rate: all restored as saved.
    g.Transport = "Rowing Boat";
    g.TransportWaterRate = 6;
    g.TransportCapacity = 300;
    g.OnGround = false;
    g.OnWater = true;
    g.MovementRate = 6;
    g.ForcedMovementRate = 4;
    g.IsLost = true;
    g.TerrainAffectsMovement = false;
    g.EstimatedMovementTime = "3:10";
    const Group before = g;

    FakeWorldMap* other = frame().worldMap("Elsewhere");
    TfrmGroup* w = open(g);
    // The map of another world is replaced by one of the group's world, drawn around the group.
    EXPECT_EQ(other->calls, QStringList({"CloseMap"}));
    EXPECT_EQ(frame().opened, QStringList({"world Orlen"}));
    auto* map = dynamic_cast<FakeWorldMap*>(w->groupWorldMap());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->calls, QStringList({"Draw 8,4"}));
    EXPECT_EQ(QPoint(map->column, map->row), QPoint(8, 4));

    EXPECT_EQ(w->grpGroupCalendarAndWeather->title(), "Calendar 'Orlen Reckoning' and weather");
    EXPECT_EQ(w->grpGroupCalendarAndWeather->toolTip(), "Orlen Reckoning");
    EXPECT_EQ(w->spnGroupDay->Value(), 14);
    EXPECT_EQ(w->spnGroupYear->Value(), 1021);
    EXPECT_EQ(w->spnGroupRound->Value(), 4);
    // No calendar file: the clock stays off; weather, rates and travel are on.
    EXPECT_FALSE(w->spnGroupDay->isEnabled());
    EXPECT_TRUE(w->lblGroupMonthAndDayName->isHidden());
    EXPECT_EQ(w->cmbGroupWeather->Text(), "Foggy");
    EXPECT_TRUE(w->cmbGroupWeather->isEnabled());
    EXPECT_TRUE(w->spdGroupIsLost->isChecked());
    EXPECT_TRUE(w->spdGroupOnWater->isChecked());
    EXPECT_EQ(w->cmbGroupTransport->Text(), "Rowing Boat");
    EXPECT_EQ(w->edtGroupMovementRate->text(), "6");
    EXPECT_EQ(w->edtGroupForcedMovementRate->text(), "4");
    EXPECT_FALSE(w->chkGroupTerrainAffectsMovement->isChecked());
    EXPECT_TRUE(w->spdGroupUpLeft->isEnabled());
    EXPECT_TRUE(w->spdGroupCenter->isEnabled());
    // The map gave the movement time.
    EXPECT_EQ(w->edtGroupEstimatedMovementTime->text(), "2:40");

    // Opening changed nothing of the group's travel: not reset to the ground.
    const Group& now = shown();
    EXPECT_TRUE(now.OnWater);
    EXPECT_FALSE(now.OnGround);
    EXPECT_EQ(now.Transport, before.Transport);
    EXPECT_EQ(now.ForcedMovementRate, 4);
    EXPECT_EQ(now.MovementRate, 6);
    EXPECT_EQ(now.TransportWaterRate, 6);

    // Closing writes the header back unchanged.
    w->Close();
    frame().settle();
    EXPECT_TRUE(frame().current.LoadedGroups[0].OnWater);
    EXPECT_EQ(frame().current.LoadedGroups[0].ForcedMovementRate, 4);
    EXPECT_EQ(frame().current.LoadedGroups[0].Day, 14);
}

TEST_F(GroupWindowTest, WeatherOutsideTheKindsSelectsNothing)
{
    pf.mkdir("Worlds/Orlen");
    for (QString weather : {"", "Drizzle"}) {
        Group g = placed(loaded("Wardens"));
        g.Weather = weather;
        TfrmGroup* w = open(g);
        EXPECT_EQ(w->cmbGroupWeather->ItemIndex(), -1);
    }
}

TEST_F(GroupWindowTest, ClosingWritesTheMembersBackButNotTheHeaderOfAnUnplacedGroup)
{
    Group g = loaded("Wardens");
    g.Day = 9;
    g.OnGround = false;
    g.OnAir = true;
    TfrmGroup* w = open(g);
    // The window's idle header holds day 1 and the ground; they do not overwrite the record.
    retype(edit("edtMemberTotalLife0"), "30");
    find<plat::TComboBox>("cmbMemberWeaponInUse0")->setText("Short Bow");
    QTest::mouseClick(button("spdMemberOnAir2"), Qt::LeftButton);
    w->Close();
    frame().settle();
    const Group& after = frame().current.LoadedGroups[0];
    EXPECT_EQ(after.Day, 9);
    EXPECT_TRUE(after.OnAir);
    EXPECT_EQ(after.Members[0].TotalLife, 30);
    EXPECT_EQ(after.Members[0].WeaponInUse, "Short Bow");
    // The weapons come back in the box's order.
    EXPECT_EQ(after.Members[0].Weapons[0], "Long Knife");
    EXPECT_EQ(after.Members[0].Weapons[1], "Short Bow");
    EXPECT_EQ(after.Members[0].Weapons[2], "");
    EXPECT_TRUE(after.Members[2].OnAir);
    EXPECT_FALSE(after.Members[2].OnGround);
}

TEST_F(GroupWindowTest, LifeEditsTakeDigitsAndRepairWhatIsPasted)
{
    open(loaded("Wardens"));
    plat::TEdit* total = edit("edtMemberTotalLife0");
    // Letters and the minus sign never reach the total.
    retype(total, "3a-5");
    EXPECT_EQ(total->text(), "35");
    EXPECT_EQ(shown().Members[0].TotalLife, 35);
    // Emptying it puts "0" back and stores 0.
    retype(total, "");
    EXPECT_EQ(total->text(), "0");
    EXPECT_EQ(shown().Members[0].TotalLife, 0);

    plat::TEdit* current = edit("edtMemberCurrentLife0");
    struct Case {
        QString typed, shows;
        int stored;
    } typedCases[] = {
        {"5-", "5", 5},     // a minus sign after the digits goes
        {"-7", "-7", -7},   // in front it stays
        {"5-3", "53", 53},  // between two digits it goes
    };
    for (const Case& c : typedCases) {
        retype(current, c.typed);
        EXPECT_EQ(current->text(), c.shows) << c.typed.toStdString();
        EXPECT_EQ(shown().Members[0].CurrentLife, c.stored) << c.typed.toStdString();
    }
    // Pasted texts reach the repair unfiltered.
    const Case pasted[] = {{"-5-", "-5", -5}, {"--5", "-5", -5}, {"", "0", 0}};
    for (const Case& c : pasted) {
        current->selectAll();
        current->insert(c.typed);
        if (c.typed.isEmpty()) current->del();
        EXPECT_EQ(current->text(), c.shows) << c.typed.toStdString();
        EXPECT_EQ(shown().Members[0].CurrentLife, c.stored) << c.typed.toStdString();
    }
    // A lone minus sign is no number: the error box, and the record keeps its value.
    retype(current, "12");
    prompts.clear();
    retype(current, "-");
    EXPECT_EQ(prompts.texts("error"), QStringList({"'-' is not a valid integer value"}));
    EXPECT_EQ(shown().Members[0].CurrentLife, 12);
    QTest::keyClicks(current, "5");
    EXPECT_EQ(shown().Members[0].CurrentLife, -5);
}

TEST_F(GroupWindowTest, StunAndFatigueEditsAlwaysHoldANumber)
{
    for (QString system : {"Tavorin", "GURPS"}) {
        SCOPED_TRACE(system.toStdString());
        m_frame.reset();
        open(loaded(system == "GURPS" ? "Gulls" : "Wardens", system), system);
        plat::TEdit* stun = edit("edtMemberStunDamage1");
        retype(stun, "x4-");
        EXPECT_EQ(stun->text(), "4");
        EXPECT_EQ(shown().Members[1].Stun, 4);
        retype(stun, "");
        EXPECT_EQ(stun->text(), "0");
        EXPECT_EQ(shown().Members[1].Stun, 0);
        retype(stun, "6");
        // Closing never stops on the edit.
        frame().window->Close();
        frame().settle();
        EXPECT_EQ(frame().current.LoadedGroups[0].Members[1].Stun, 6);
        EXPECT_TRUE(prompts.texts("error").isEmpty());
    }
}

TEST_F(GroupWindowTest, MemberForcedRateSetsTheGroupRate)
{
    TfrmGroup* w = open(loaded("Wardens"));
    plat::TEdit* forced = edit("edtMemberForcedMovementRate1");
    type(forced, "7");
    EXPECT_EQ(shown().Members[1].ForcedMovementRate, 7);
    EXPECT_EQ(w->edtGroupMovementRate->text(), "7");
    EXPECT_EQ(shown().MovementRate, 7);
    // Forced to 0: the group cannot move.
    retype(forced, "0");
    EXPECT_EQ(w->edtGroupMovementRate->text(), "0");
    // Emptied: no forced rate; the slowest member's own rate again.
    retype(forced, "");
    EXPECT_EQ(shown().Members[1].ForcedMovementRate, -1);
    EXPECT_EQ(w->edtGroupMovementRate->text(), "9");
}

TEST_F(GroupWindowTest, PictureDoubleClickOpensTheRecordSheet)
{
    open(loaded("Wardens"));
    QTest::mouseDClick(label("imgMember0"), Qt::LeftButton);
    QTest::mouseDClick(label("imgMember1"), Qt::LeftButton);
    QTest::mouseDClick(label("imgMember1"), Qt::LeftButton);
    EXPECT_EQ(frame().opened, QStringList({"character Aerin", "creature Marsh Wolf", "creature Marsh Wolf"}));
    // A record that is gone is reported; nothing opens.
    QFile::remove(pf.file("Data/Tavorin/Characters/Brom.chr"));
    QTest::mouseDClick(label("imgMember2"), Qt::LeftButton);
    EXPECT_EQ(prompts.last(), "Character \"Brom\" does not exist.");
    EXPECT_EQ(frame().opened.size(), 3);
}

TEST_F(GroupWindowTest, EmptyGroupOpensWithoutPanels)
{
    TfrmGroup* w = open(newGroup("Nobody Yet"));
    EXPECT_TRUE(w->MemberPanels.isEmpty());
    EXPECT_EQ(w->edtGroupMovementRate->text(), "0");
    EXPECT_EQ(w->windowTitle(), "GROUP - Nobody Yet");
}

TEST_F(GroupWindowTest, ABadTextNeverStopsTheWindowClosing)
{
    TfrmGroup* w = open(loaded("Wardens"));
    plat::TEdit* current = edit("edtMemberCurrentLife0");
    retype(current, "15");
    retype(current, "-");
    prompts.clear();
    w->Close();
    frame().settle();
    EXPECT_TRUE(frame().childForms().isEmpty());
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(frame().current.LoadedGroups[0].Members[0].CurrentLife, 15);
}

TEST_F(GroupWindowTest, CentringOnAMemberBringsItsLocationMapIntoView)
{
    Group g = loaded("Wardens");
    g.Members[1].LocationName = "Harbour";
    g.Members[1].X = 30;
    g.Members[1].Y = 3;
    FakeLocationMap* fort = frame().locationMap("Fort");
    TfrmGroup* w = open(g);
    // A map of another location is replaced; the new one populates itself
    // (no loaded group is named after the location).
    w->EnterLocationMemberCenter("Wardens", "Grey Fang");
    EXPECT_EQ(fort->calls, QStringList({"CloseMap"}));
    EXPECT_EQ(frame().opened, QStringList({"location Harbour 1"}));
    frame().settle();
    ASSERT_EQ(frame().locationMaps().size(), 1);
    auto* harbour = dynamic_cast<FakeLocationMap*>(frame().locationMaps().first());
    EXPECT_EQ(harbour->calls, QStringList({"Draw 18,1", "Activate"}));
    EXPECT_EQ(QPoint(harbour->column, harbour->row), QPoint(18, 1));
    // Open on the member's location already: drawn again, nothing opened.
    w->EnterLocationMemberCenter("Wardens", "Grey Fang");
    EXPECT_EQ(frame().opened.size(), 1);
    // A location that bears a loaded group's name does not populate itself.
    frame().add(newGroup("Harbour Watch"));
    shown().Members[0].LocationName = "Harbour Watch";
    w->EnterLocationMemberCenter("Wardens", "Aerin");
    EXPECT_EQ(frame().opened.last(), "location Harbour Watch 0");
}

TEST_F(GroupWindowTest, CentringOnTheGroupBringsItsWorldMapIntoView)
{
    // A group on no world: the button is off, and the command itself says why.
    {
        TfrmGroup* w = open(loaded("Wardens"));
        EXPECT_FALSE(w->spdGroupCenter->isEnabled());
        prompts.clear();
        w->spdGroupCenterClick();
        EXPECT_EQ(prompts.titles("message"), QStringList({"WARNING"}));
        EXPECT_EQ(prompts.last(), "The group has not been assigned to any map yet.");
        EXPECT_TRUE(frame().opened.isEmpty());
        w->Close();
        frame().settle();
    }

    // On a world: its map opens with the window; the user closes it and
    // opens another world, then centres on the group: the other map is
    // closed and the group's world opened, drawn from the group's hexagon
    // less the preset's offsets.
    pf.mkdir("Worlds/Orlen");
    Group g = loaded("Wardens");
    g.WorldName = "Orlen";
    g.X = 40;
    g.Y = 2;
    TfrmGroup* w = open(g);
    ASSERT_TRUE(w->spdGroupCenter->isEnabled());
    for (WorldMapView* map : frame().worldMaps()) map->CloseMap();
    frame().settle();
    frame().opened.clear();
    FakeWorldMap* other = frame().worldMap("Fort");
    QTest::mouseClick(w->spdGroupCenter, Qt::LeftButton);
    EXPECT_EQ(other->calls, QStringList({"CloseMap"}));
    EXPECT_EQ(frame().opened, QStringList({"world Orlen"}));
    frame().settle();
    ASSERT_EQ(frame().worldMaps().size(), 1);
    auto* orlen = dynamic_cast<FakeWorldMap*>(frame().worldMaps().first());
    const int column = std::max(1, 40 - w->WorldCentreOffsetX);
    EXPECT_EQ(orlen->calls, QStringList({QString("Draw %1,1").arg(column), "Activate"}));
    EXPECT_EQ(QPoint(orlen->column, orlen->row), QPoint(column, 1));
    // Open on the group's world already: drawn again, nothing opened.
    QTest::mouseClick(w->spdGroupCenter, Qt::LeftButton);
    EXPECT_EQ(frame().opened.size(), 1);
}

TEST_F(GroupWindowTest, PlacedWhileOpenTheHeaderWritesTheGroupsDateBack)
{
    TfrmGroup* w = open(loaded("Wardens"));
    // The world map places the group: it stores the world and date, then
    // loads the calendar on the open window.
    Group& g = shown();
    g.WorldName = "Orlen";
    g.Day = 12;
    g.Month = 4;
    g.Year = 880;
    g.Hour = 6;
    w->LoadCalendar();
    w->Close();
    frame().settle();
    const Group& after = frame().current.LoadedGroups[0];
    EXPECT_EQ(after.Day, 12);
    EXPECT_EQ(after.Month, 4);
    EXPECT_EQ(after.Year, 880);
    EXPECT_EQ(after.Hour, 6);
}
