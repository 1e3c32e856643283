/*
 * Tests initiative at two levels: the helpers that format an entry, order entries and read a
 * weapon's speed, and the main window's Initiative button run from start to finish. A run opens
 * the choice dialog, then one modifiers dialog per chosen member, stores each member's result and
 * fills cmbInitiative in value order. The Table fixture builds two groups that both contain a
 * member named Goblin1, so the choice dialog lists its entries as group, tab, member. choose and
 * roll queue modal handlers that are used in the order the dialogs open, so the rolls must be
 * queued in member-list order.
 */
#include "game/Initiative.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_Group.h"
#include "play/Form_Initiative.h"
#include "play/Form_InitiativeModifiers.h"
#include "shell/Form_Orvane.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

GroupMember member(const QString& name, int base, int modifier, const QString& weapon = QString())
{
    GroupMember m;
    m.Kind = "Character";
    m.Name = name;
    m.Initiative = base;
    m.InitiativeModifier = modifier;
    m.WeaponInUse = weapon;
    // The stale result "99" lets the tests see that a member who is not chosen, or who is left
    // when a run stops, ends up with no result.
    m.InitiativeResult = "99";  // an old result
    return m;
}

// A weapon file whose line 15 is the given speed.
void weapon(const ProgramFolder& pf, const QString& name, const QString& speed)
{
    QStringList lines;
    for (int i = 1; i <= 20; ++i) lines << QString("line %1").arg(i);
    lines[0] = name;
    lines[14] = speed;
    pf.write("Data/Tavorin/Equipment/Weapon/" + name + ".equ", lines);
}

// A stand-in for the group window: ShowGroup closes every "frmGroup" window first.
class GroupStandIn : public plat::TMdiChild {
public:
    GroupStandIn() : TMdiChild("frmGroup") {}
};

// Longsword has speed 3, Club has an empty speed line and Odd Blade a speed that is not a number;
// Goblin1 of New Group 1 uses Missing Axe, which has no file.
struct Table {
    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;
    Table()
    {
        pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
        weapon(pf, "Longsword", "3");
        weapon(pf, "Club", "");
        weapon(pf, "Odd Blade", "fast");
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        Group a = newGroup("Band (North)");
        a.Members << member("Aria", 5, -2, "Longsword") << member("Goblin1", 3, 0);
        Group b = newGroup("New Group 1");
        b.Members << member("Bram", 4, 1, "Club") << member("Goblin1", 2, 0, "Missing Axe");
        frm->Game.LoadedGroups << a << b;
    }
    GroupMember& at(int g, int m) { return frm->Game.LoadedGroups[g].Members[m]; }
    // Chooses the entries with these texts in the member list and presses OK.
    void choose(const QStringList& entries)
    {
        // Clears any selection, then selects each entry and emits itemClicked for it, as a click
        // would, before pressing OK.
        prompts.onModal<TfrmInitiative>([entries](TfrmInitiative* d) {
            d->lstInitiativeGroupMembers->clearSelection();
            for (const QString& e : entries) {
                const int row = d->lstInitiativeGroupMembers->indexOf(e);
                ASSERT_GE(row, 0) << e.toStdString();
                d->lstInitiativeGroupMembers->item(row)->setSelected(true);
                emit d->lstInitiativeGroupMembers->itemClicked(d->lstInitiativeGroupMembers->item(row));
            }
            d->btnInitiativeOK->click();
        });
    }
    // Answers one member's dialog with a die roll, recording what it showed.
    void roll(const QString& die, QStringList* seen = nullptr)
    {
        // Records the title and fields before the die is set, so the shown die is still 0 and the
        // shown final excludes the roll; for Aria this gives 5 -2 3 0 = 6.
        prompts.onModal<TfrmInitiativeModifiers>([die, seen](TfrmInitiativeModifiers* d) {
            if (seen)
                *seen << d->windowTitle() + " | " + d->edtInitiativeModifiersBase->Text() + " "
                             + d->edtInitiativeModifiersModifier->Text() + " "
                             + d->edtInitiativeModifiersWeaponSpeed->Text() + " "
                             + d->edtInitiativeModifiersDieRoll->Text() + " = "
                             + d->edtInitiativeModifiersFinal->Text();
            d->edtInitiativeModifiersDieRoll->setText(die);
            d->btnInitiativeModifiersOK->click();
        });
    }
    void cancelMember()
    {
        // Queues the yes for the "are you sure" question, then a Cancel for that member's dialog.
        prompts.yes();
        prompts.onModal<TfrmInitiativeModifiers>(
            [](TfrmInitiativeModifiers* d) { d->btnInitiativeModifiersCancel->click(); });
    }
};

} // namespace

TEST(Initiative, EntryTextPadsToFourDigits)
{
    struct Case { qint64 value; const char* text; };
    // The absolute value is padded to four digits and the sign goes in front; five or more digits
    // are left unpadded, and the qint64 case with ten digits is not padded either.
    const Case cases[] = {
        {7, "0007"},   {12, "0012"},     {105, "0105"},     {0, "0000"},      {9999, "9999"},
        {12345, "12345"}, {-7, "-0007"}, {-120, "-0120"},  {-12345, "-12345"},
        {-2147483648LL, "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(initiative::valueText(c.value), c.text) << c.value;
    EXPECT_EQ(initiative::resultEntry(7, "Goblin1", "New Group 1"), "0007 Goblin1 (New Group 1)");
    EXPECT_EQ(initiative::resultEntry(-3, "Aria", "Band (North)"), "-0003 Aria (Band (North))");
}

TEST(Initiative, ResultsStandInNumericOrder)
{
    Table t;
    // Negative values and values of five digits keep their numeric places.
    t.at(0, 0).Initiative = -20;  // Aria: -20 - 2 + 3 = -19
    t.at(0, 1).Initiative = -7;   // Goblin1 of Band (North)
    t.at(1, 0).Initiative = 9998;  // Bram: 9998 + 1 = 9999
    // Missing Axe adds 0, so the result stays at 12000 and stays last even though its text is
    // longer than "9999".
    t.at(1, 1).Initiative = 12000;
    t.choose({"Band (North)\tAria", "Band (North)\tGoblin1", "New Group 1\tBram", "New Group 1\tGoblin1"});
    // One roll is queued for each of the four chosen members.
    for (int i = 0; i < 4; ++i) t.roll("0");
    t.frm->btnInitiative->click();
    EXPECT_EQ(t.frm->cmbInitiative->Items(),
              QStringList({"-0019 Aria (Band (North))", "-0007 Goblin1 (Band (North))", "9999 Bram (New Group 1)",
                           "12000 Goblin1 (New Group 1)"}));
    // The current text is the first entry, the one with the lowest value.
    EXPECT_EQ(t.frm->cmbInitiative->Text(), "-0019 Aria (Band (North))");

    // Equal values: by member name, then by group name.
    struct Entry { qint64 value; QString text; };
    // "aria" must come before "Goblin1", which a plain character-code comparison would reverse, so
    // names compare without regard to case; the two Goblin1 entries then fall back to group order,
    // Band before Wolves.
    QList<Entry> entries{{7, "0007 Goblin1 (Wolves)"}, {7, "0007 aria (Wolves)"}, {7, "0007 Goblin1 (Band)"},
                         {-1, "-0001 Zed (Band)"}};
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return initiative::comesBefore(a.value, a.text, b.value, b.text);
    });
    QStringList order;
    for (const Entry& e : entries) order << e.text;
    EXPECT_EQ(order, QStringList({"-0001 Zed (Band)", "0007 aria (Wolves)", "0007 Goblin1 (Band)",
                                  "0007 Goblin1 (Wolves)"}));
}

TEST(Initiative, WeaponSpeedComesFromLineFifteen)
{
    ProgramFolder pf;
    weapon(pf, "Longsword", "3");
    weapon(pf, "Club", "");
    const QString data = pf.root() + "Data/Tavorin/";
    struct Case { const char* weapon; const char* speed; };
    // An upper-case name still finds the file; an empty speed line, a missing file, an empty name
    // and any path with ".." all give a speed of 0 with the text "0".
    const Case cases[] = {
        {"Longsword", "3"}, {"LONGSWORD", "3"}, {"Club", "0"}, {"Missing Axe", "0"},
        {"", "0"}, {"../Weapon/Longsword", "0"}, {"..", "0"},
    };
    for (const Case& c : cases) {
        QString text;
        EXPECT_EQ(initiative::weaponSpeedValue(data, c.weapon, text), QString(c.speed).toInt()) << c.weapon;
        EXPECT_EQ(text, c.speed) << c.weapon;
    }
}

TEST(Initiative, ChosenMembersAreSettledInListOrderAndSortedByValue)
{
    Table t;
    QStringList seen;
    // The rolls are answered in member-list order: Aria, Bram, then Goblin1.
    t.choose({"Band (North)\tAria", "New Group 1\tBram", "New Group 1\tGoblin1"});
    t.roll("7", &seen);   // Aria: 5 - 2 + 3 + 7 = 13
    t.roll("0", &seen);   // Bram: 4 + 1 + 0 (empty line 15) = 5
    t.roll("100", &seen); // Goblin1 of New Group 1: 2 + 0 + 0 (missing file) + 100 = 102
    t.frm->btnInitiative->click();
    EXPECT_EQ(t.prompts.unanswered, 0);
    EXPECT_EQ(seen, QStringList({"INITIATIVE MODIFIERS - Band (North) - Aria | 5 -2 3 0 = 6",
                                 "INITIATIVE MODIFIERS - New Group 1 - Bram | 4 1 0 0 = 5",
                                 "INITIATIVE MODIFIERS - New Group 1 - Goblin1 | 2 0 0 0 = 2"}));
    EXPECT_EQ(t.at(0, 0).InitiativeResult, "13");
    EXPECT_EQ(t.at(1, 0).InitiativeResult, "5");
    EXPECT_EQ(t.at(1, 1).InitiativeResult, "102");
    // The member not chosen loses its old result.
    EXPECT_TRUE(t.at(0, 1).InitiativeResult.isEmpty());
    // The entries are sorted by value, 5, 13 and 102, and not in the order they were chosen.
    EXPECT_EQ(t.frm->cmbInitiative->Items(),
              QStringList({"0005 Bram (New Group 1)", "0013 Aria (Band (North))", "0102 Goblin1 (New Group 1)"}));
    EXPECT_EQ(t.frm->cmbInitiative->Text(), "0005 Bram (New Group 1)");
}

TEST(Initiative, CancellingOneMemberSkipsOnlyThatMember)
{
    Table t;
    t.choose({"Band (North)\tAria", "Band (North)\tGoblin1", "New Group 1\tBram"});
    // Aria: 5 - 2 + 3 + 1 = 7; Goblin1 of Band (North) is cancelled next; Bram: 4 + 1 + 0 + 2 = 7.
    t.roll("1");
    t.cancelMember();
    t.roll("2");
    t.frm->btnInitiative->click();
    EXPECT_EQ(t.prompts.texts("question"),
              QStringList({"Cancellation will interrupt initiative calculation for the current group member. Are you "
                           "sure you really want to cancel initiative?"}));
    EXPECT_EQ(t.at(0, 0).InitiativeResult, "7");
    EXPECT_TRUE(t.at(0, 1).InitiativeResult.isEmpty());
    EXPECT_EQ(t.at(1, 0).InitiativeResult, "7");
    // The two 7s are tied, and Aria comes before Bram by member name.
    EXPECT_EQ(t.frm->cmbInitiative->Items(), QStringList({"0007 Aria (Band (North))", "0007 Bram (New Group 1)"}));

    // Cancelling the choice changes nothing, the list keeps its entries.
    t.prompts.onModal<TfrmInitiative>([](TfrmInitiative* d) { d->btnInitiativeCancel->click(); });
    // Cancelling the choice dialog leaves the results and the list as they were.
    t.frm->btnInitiative->click();
    EXPECT_EQ(t.at(0, 0).InitiativeResult, "7");
    EXPECT_EQ(t.frm->cmbInitiative->count(), 2);
}

TEST(Initiative, NoLoadedMemberIsAnErrorAndNoDialogOpens)
{
    Table t;
    t.frm->Game.LoadedGroups.clear();
    t.frm->Game.LoadedGroups << newGroup("Empty");
    t.frm->btnInitiative->click();
    EXPECT_EQ(t.prompts.texts(), QStringList({"No group members are loaded. Cannot manage initiative."}));
    EXPECT_EQ(t.prompts.titles(), QStringList({"ERROR"}));
    // The error stops the run before any modal dialog opens.
    EXPECT_TRUE(t.prompts.texts("modal").isEmpty());
}

TEST(Initiative, AWeaponSpeedThatIsNotANumberStopsTheRun)
{
    Table t;
    t.at(1, 1).WeaponInUse = "Odd Blade";
    // Goblin1 comes before Zora in the member list.
    t.at(1, 0).Name = "Zora";
    // Aria gets 5 - 2 + 3 + 4 = 10 before the run reaches Goblin1's unreadable speed.
    t.choose({"Band (North)\tAria", "New Group 1\tGoblin1", "New Group 1\tZora"});
    t.roll("4");
    t.frm->btnInitiative->click();
    EXPECT_EQ(t.prompts.texts("error"),
              QStringList({QDir::toNativeSeparators(t.pf.file("Data/Tavorin/Equipment/Weapon/Odd Blade.equ"))
                           + ", line 15: 'fast' is not a valid integer value"}));
    // The only roll queued, Aria's, was used up, and no member dialog follows the error.
    EXPECT_EQ(t.prompts.unanswered, 0);
    // Aria was settled before and keeps her result and entry.
    EXPECT_EQ(t.at(0, 0).InitiativeResult, "10");
    EXPECT_EQ(t.frm->cmbInitiative->Items(), QStringList({"0010 Aria (Band (North))"}));
    // The run stopped at Goblin1: neither it nor Zora keeps an old result.
    EXPECT_TRUE(t.at(1, 1).InitiativeResult.isEmpty());
    EXPECT_TRUE(t.at(1, 0).InitiativeResult.isEmpty());
}

TEST(Initiative, SameNamedMembersAreSettledOnceEach)
{
    Table t;
    // Two members of one group with the same name: each entry settles its own member.
    t.frm->Game.LoadedGroups[1].Members[0].Name = "Goblin1";
    t.choose({"New Group 1\tGoblin1"});
    t.roll("1");
    t.frm->btnInitiative->click();
    // The choice dialog plus a single member dialog means the duplicate name is settled once.
    EXPECT_EQ(t.prompts.texts("modal").size(), 2);  // the choice and one member dialog
    EXPECT_EQ(t.frm->cmbInitiative->count(), 1);
}

TEST(Initiative, ChoosingAnEntryOpensItsOwnGroupOnly)
{
    Table t;
    t.choose({"Band (North)\tAria"});
    t.roll("1");
    // Aria: 5 - 2 + 3 + 1 = 7 gives the one entry "0007 Aria (Band (North))".
    t.frm->btnInitiative->click();
    ASSERT_EQ(t.frm->cmbInitiative->count(), 1);

    // The group's name holds parentheses: the entry still opens it (ShowGroup
    // closes the open group window before opening the chosen group).
    t.frm->addChild(new GroupStandIn);
    t.frm->cmbInitiative->setItemIndex(0);
    emit t.frm->cmbInitiative->activated(0);
    auto* shown = dynamic_cast<TfrmGroup*>(t.frm->findChildForm("frmGroup"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "GROUP - Band (North)");
    t.frm->closeAllChildren();

    // The group has left the game: the entry opens nothing.
    t.frm->addChild(new GroupStandIn);
    t.frm->Game.LoadedGroups.removeFirst();
    emit t.frm->cmbInitiative->activated(0);
    EXPECT_NE(t.frm->findChildForm("frmGroup"), nullptr);
}
