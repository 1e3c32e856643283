// The encounter, combat, morale and experience dialogs, driven as a game
// master drives them: alone, and from the group window's buttons.
#include "play/GroupWindowHarness.h"

#include "play/Form_Combat.h"
#include "play/Form_Encounter.h"
#include "play/Form_ManageExperience.h"
#include "play/Form_MoraleCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>

using namespace grouptest;

namespace {

// Clicks the centre of the item's rectangle in the viewport, so the list's own mouse handling
// selects it as it does for a user. If the text is absent, the test fails and only this helper
// returns.
void clickItem(plat::TListBox* list, const QString& text)
{
    const int i = list->indexOf(text);
    ASSERT_GE(i, 0) << text.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
}

// Replaces the text through keystrokes: select all, one Backspace to clear, then typing. Each key
// passes the edit's key filter and change handlers. An empty text leaves the edit empty after the
// Backspace.
void retypeEdit(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    if (!text.isEmpty()) QTest::keyClicks(e, text);
}

// Makes the shown dialog the active window, so that clicks move the focus as
// they do for the user. (The offscreen platform keeps a hidden dialog as its
// focus window, so showing it again does not activate it.)
void activate(QWidget* w)
{
    w->activateWindow();
    // Falls back to the application-wide call when activateWindow alone leaves the window
    // inactive. The assert stops the helper if neither works, since later focus checks rely on it.
    if (!w->isActiveWindow()) QApplication::setActiveWindow(w);
    ASSERT_TRUE(w->isActiveWindow());
}

// Why a record is refused whose line after its fixed lines is not the first
// marker: the line, and what it holds.
QString shiftedWhy(const QString& path, const char* kind, int fixedLines, const QStringList& lines)
{
    return QStringLiteral("%1, line %2: The %3 file holds \"%4\" instead of the marker \"##PHYSICAL_DESCRIPTION##\" after "
                          "its %5 fixed lines")
        .arg(QDir::toNativeSeparators(path), QString::number(fixedLines + 1), QLatin1String(kind),
             lines.value(fixedLines), QString::number(fixedLines));
}

// A creature file of the built-in layout with a most appearing line.
QStringList creature(const QString& name, const QString& most, const QMap<int, QString>& more = {})
{
    // Index 8 of the creature values holds the most appearing. Entries in more then overwrite
    // further indexes before the values are laid out as a record of 500 fixed lines.
    auto v = gametest::creatureValues(name);
    v[8] = most;
    for (auto it = more.begin(); it != more.end(); ++it) v[it.key()] = it.value();
    return gametest::recordLines(500, v);
}

// Shows one TfrmEncounter modally over a program folder with four Tavorin creatures: Orc (most
// appearing 6), Bog Wight (empty line), Lone Bear (1) and Ant Swarm (20). GroupCounter 4 makes the
// proposed name New Group 5. Wardens and Scouts are the loaded names that Generate refuses.
class EncounterDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pf.write("Data/Tavorin/Creatures/Orc.mon", creature("Orc", "6"));
        pf.write("Data/Tavorin/Creatures/Bog Wight.mon", creature("Bog Wight", ""));
        pf.write("Data/Tavorin/Creatures/Lone Bear.mon", creature("Lone Bear", "1"));
        pf.write("Data/Tavorin/Creatures/Ant Swarm.mon", creature("Ant Swarm", "20"));
        // The creature files are written under Data/Tavorin, matching RuleSystem. A later test
        // switches RuleSystem to GURPS and writes its files under Data/GURPS.
        d.AppFolder = pf.root();
        d.RuleSystem = "Tavorin";
        d.GroupCounter = 4;
        d.LoadedGroupNames = {"Wardens", "Scouts"};
    }
    // Sets the proposed creature, queues act to run inside the modal loop once the dialog shows,
    // and blocks in ShowModal. The same dialog object serves every call, so results and Cancelled
    // are read from d after it returns.
    void show(const QString& proposed, const std::function<void(TfrmEncounter*)>& act)
    {
        d.CreatureName = proposed;
        prompts.onModal<TfrmEncounter>(act);
        d.ShowModal();
    }
    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    TfrmEncounter d;
};

} // namespace

TEST_F(EncounterDialogTest, CreaturesStandInNameOrderWithoutTheirExtension)
{
    // "Orc Chief.mon" comes before "Orc.mon"; "Orc" before "Orc Chief".
    pf.write("Data/Tavorin/Creatures/Orc Chief.mon", creature("Orc Chief", "1"));
    // The extension is dropped before sorting, so the list compares "Orc" and "Orc Chief" rather
    // than the file names.
    show("Orc", [](TfrmEncounter* e) {
        EXPECT_EQ(e->cmbEncounterCreature->Items(),
                  QStringList({"Ant Swarm", "Bog Wight", "Lone Bear", "Orc", "Orc Chief"}));
        e->btnEncounterCancel->click();
    });
}

TEST_F(EncounterDialogTest, ProposesCreatureNumberAndNextGroupName)
{
    // Seed 3 makes the 60 throws repeatable. Orc's number is thrown from 1 to its most appearing
    // of 6, and 60 throws are expected to reach every value.
    plat::SeedRandom(3);
    QSet<QString> thrown;
    for (int k = 0; k < 60; ++k)
        show("Orc", [&](TfrmEncounter* e) {
            EXPECT_EQ(e->cmbEncounterCreature->Items(), QStringList({"Ant Swarm", "Bog Wight", "Lone Bear", "Orc"}));
            EXPECT_EQ(e->cmbEncounterCreature->Text(), "Orc");
            thrown << e->edtEncounterNumAppearing->Text();
            EXPECT_EQ(e->edtEncounterGroupName->Text(), "New Group 5");
            e->btnEncounterCancel->click();
        });
    EXPECT_EQ(thrown, QSet<QString>({"1", "2", "3", "4", "5", "6"}));
    // Cancel leaves Cancelled set on the reused dialog.
    EXPECT_TRUE(d.Cancelled);

    // Each case gives the proposed creature, the expected number text and whether the group name
    // row shows. Bog Wight's empty most appearing still proposes 1, while choosing it in the combo
    // shows the empty line. An empty or unknown proposal gives no number and hides the row.
    struct Case {
        QString proposed, number;
        bool nameRow;
    } cases[] = {{"Bog Wight", "1", true}, {"Lone Bear", "1", true}, {"", "", false}, {"Ghost", "", false},
                 {"Orc", "", true}};
    for (const Case& c : cases)
        show(c.proposed, [&](TfrmEncounter* e) {
            if (c.proposed == "Orc") return;  // the number is thrown: checked above
            EXPECT_EQ(e->edtEncounterNumAppearing->Text(), c.number) << c.proposed.toStdString();
            EXPECT_EQ(e->edtEncounterGroupName->isVisible(), c.nameRow) << c.proposed.toStdString();
            EXPECT_EQ(e->lblEncounterGroupName->isVisible(), c.nameRow);
            // The creature list is offered even without a proposal.
            EXPECT_EQ(e->cmbEncounterCreature->count(), 4);
            e->btnEncounterCancel->click();
        });
}

TEST_F(EncounterDialogTest, FollowsTheCreatureShownInTheCombo)
{
    // Proposed: a creature without a file. Typing the name of one that has
    // a file shows its most appearing and the group name row.
    show("Ghost", [&](TfrmEncounter* e) {
        EXPECT_FALSE(e->edtEncounterGroupName->isVisible());
        // Typing goes through the combo's line edit, so the number and row follow each keystroke.
        // Once the text names Ant Swarm's file, its 20 shows and the row appears.
        retypeEdit(e->cmbEncounterCreature->lineEdit(), "Ant Swarm");
        EXPECT_EQ(e->edtEncounterNumAppearing->Text(), "20");
        EXPECT_TRUE(e->edtEncounterGroupName->isVisible());
        // Picking with the keyboard from the list: the first creature, then the next.
        e->cmbEncounterCreature->setFocus();
        QTest::keyClick(e->cmbEncounterCreature, Qt::Key_Down);
        EXPECT_EQ(e->cmbEncounterCreature->Text(), "Ant Swarm");
        QTest::keyClick(e->cmbEncounterCreature, Qt::Key_Down);
        EXPECT_EQ(e->cmbEncounterCreature->Text(), "Bog Wight");
        // Its most appearing line is empty, and is written as it is.
        EXPECT_EQ(e->edtEncounterNumAppearing->Text(), "");
        // A name without a file hides the row again.
        retypeEdit(e->cmbEncounterCreature->lineEdit(), "Nothing");
        EXPECT_FALSE(e->edtEncounterGroupName->isVisible());
        e->btnEncounterCancel->click();
    });
    // The other way round: proposed Orc, changed to a creature without file.
    show("Orc", [&](TfrmEncounter* e) {
        retypeEdit(e->cmbEncounterCreature->lineEdit(), "Lone Bear");
        EXPECT_EQ(e->edtEncounterNumAppearing->Text(), "1");
        EXPECT_TRUE(e->edtEncounterGroupName->isVisible());
        // Generate accepts Lone Bear with its 1 and the proposed group name. Cancelled turns
        // false, and the getters report the creature and the number.
        e->btnEncounterGenerate->click();
    });
    EXPECT_FALSE(d.Cancelled);
    EXPECT_EQ(d.ChosenCreature(), "Lone Bear");
    EXPECT_EQ(d.NumberAppearing(), 1);
}

TEST_F(EncounterDialogTest, NumberAppearingTakesDigitsOneToNineOnly)
{
    show("Orc", [&](TfrmEncounter* e) {
        retypeEdit(e->edtEncounterNumAppearing, "");
        // Only the digits 1 to 9 get past the key filter. From "10x-3" only 1 and 3 reach the
        // text, giving "13", and one Backspace leaves "1".
        QTest::keyClicks(e->edtEncounterNumAppearing, "10x-3");
        EXPECT_EQ(e->edtEncounterNumAppearing->Text(), "13");
        QTest::keyClick(e->edtEncounterNumAppearing, Qt::Key_Backspace);
        EXPECT_EQ(e->edtEncounterNumAppearing->Text(), "1");
        e->btnEncounterCancel->click();
    });
}

TEST_F(EncounterDialogTest, GenerateKeepsTheDialogOpenUntilTheValuesAreSound)
{
    // Each case puts a group name and a number into the dialog and names the single error Generate
    // shows. Every number avoids 0, so it passes the key filter intact. Loaded names match
    // ignoring case ("scouts" hits Scouts), and blanks count as empty. 99999999999 does not fit an
    // int and is reported as not a round number. 2147483647 fits and fails the 1 to 100 range
    // instead.
    struct Case {
        QString name, number, message;
    } cases[] = {
        {"Dark.Band", "3", "Group name must not contain the following characters: \\ / : * ? \" < > | ."},
        {"Wardens", "3", "A group with same name is already loaded."},
        {"scouts", "3", "A group with same name is already loaded."},
        {"", "3", "Group name must be inserted."},
        {"   ", "3", "Group name must be inserted."},
        {"Raiders", "", "Number appearing must be a round number."},
        // The new group's window shows at most a hundred members.
        {"Raiders", "111", "Number appearing must be between 1 and 100."},
        {"Raiders", "99999999999", "Number appearing must be a round number."},
        {"Raiders", "2147483647", "Number appearing must be between 1 and 100."},
    };
    for (const Case& c : cases) {
        prompts.clear();
        show("Orc", [&](TfrmEncounter* e) {
            retypeEdit(e->edtEncounterGroupName, c.name);
            retypeEdit(e->edtEncounterNumAppearing, c.number);
            e->btnEncounterGenerate->click();
            // After the error, the dialog stays open with Cancelled still true. Mending both
            // fields in the same modal session and clicking Generate again closes it.
            EXPECT_TRUE(e->isVisible()) << c.name.toStdString();
            EXPECT_TRUE(e->Cancelled);
            EXPECT_EQ(prompts.last(), c.message) << c.name.toStdString();
            EXPECT_EQ(prompts.titles("message").last(), "ERROR");
            // Mended, Generate closes it.
            retypeEdit(e->edtEncounterGroupName, "Raiders");
            retypeEdit(e->edtEncounterNumAppearing, "4");
            e->btnEncounterGenerate->click();
            EXPECT_FALSE(e->isVisible());
        });
        EXPECT_FALSE(d.Cancelled);
        EXPECT_EQ(d.ChosenGroupName(), "Raiders");
        EXPECT_EQ(d.NumberAppearing(), 4);
    }
    // A creature without a file: a warning; No keeps the dialog open, Yes goes on.
    prompts.clear();
    // Queues answers for the next two questions in order: No for the first Generate, Yes for the
    // second.
    prompts.no().yes();
    show("Orc", [&](TfrmEncounter* e) {
        retypeEdit(e->cmbEncounterCreature->lineEdit(), "Ghost");
        e->btnEncounterGenerate->click();
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(prompts.titles("question").last(), "WARNING");
        EXPECT_EQ(prompts.texts("question").last(),
                  "The creature specified does not exists. This is not a problem but no random encounter data will "
                  "be generated. Do you wish to continue?");
        e->btnEncounterGenerate->click();
        EXPECT_FALSE(e->isVisible());
    });
    EXPECT_FALSE(d.Cancelled);
    EXPECT_EQ(d.ChosenCreature(), "Ghost");

    // A hundred, the most, comes from a creature file and is taken.
    pf.write("Data/Tavorin/Creatures/Rat Swarm.mon", creature("Rat Swarm", "100"));
    prompts.clear();
    show("Rat Swarm", [&](TfrmEncounter* e) {
        // Retyping the name reloads the 100 from the file. This value at the upper bound passes
        // with no message.
        retypeEdit(e->cmbEncounterCreature->lineEdit(), "Rat Swarm");
        EXPECT_EQ(e->edtEncounterNumAppearing->text(), "100");
        e->btnEncounterGenerate->click();
        EXPECT_FALSE(e->isVisible());
    });
    EXPECT_FALSE(d.Cancelled);
    EXPECT_EQ(d.NumberAppearing(), 100);
    EXPECT_TRUE(prompts.texts("message").isEmpty());
}

TEST_F(EncounterDialogTest, ANumberPastedPastTheKeyFilterOrReadFromTheFileIsHeldToOneToAHundred)
{
    // The key filter drops 0 and the minus sign as they are typed; a paste
    // brings them in all the same, and a creature file may hold a 0.
    pf.write("Data/Tavorin/Creatures/Nobody.mon", creature("Nobody", "0"));
    const QString range = "Number appearing must be between 1 and 100.";
    // Each pasted text reaches the edit unfiltered, as the assert after the paste checks. 0, -3,
    // 000 and the smallest int read as whole numbers outside 1 to 100. The space in "1 0" makes it
    // not a round number.
    struct Case {
        QString pasted, message;
    } cases[] = {{"0", range},           {"-3", range},
                 {"000", range},         {"-2147483648", range},
                 {"1 0", "Number appearing must be a round number."}};
    for (const Case& c : cases) {
        prompts.clear();
        show("Orc", [&](TfrmEncounter* e) {
            // Activation lets the mouse click on the group name move the focus there. The number
            // edit therefore loses focus before Generate, as it would for a user.
            activate(e);
            QApplication::clipboard()->setText(c.pasted);
            e->edtEncounterNumAppearing->setFocus();
            e->edtEncounterNumAppearing->selectAll();
            QTest::keySequence(e->edtEncounterNumAppearing, QKeySequence::Paste);
            ASSERT_EQ(e->edtEncounterNumAppearing->text(), c.pasted);
            // Away to the group name, then Generate with the mouse.
            QTest::mouseClick(e->edtEncounterGroupName, Qt::LeftButton);
            ASSERT_TRUE(e->edtEncounterGroupName->hasFocus());
            QTest::mouseClick(e->btnEncounterGenerate, Qt::LeftButton);
            EXPECT_TRUE(e->isVisible()) << c.pasted.toStdString();
            EXPECT_TRUE(e->Cancelled);
            EXPECT_EQ(prompts.texts("message"), QStringList({c.message})) << c.pasted.toStdString();
            EXPECT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
            // The number is there to mend.
            EXPECT_TRUE(e->edtEncounterNumAppearing->hasFocus());
            retypeEdit(e->edtEncounterNumAppearing, "2");
            QTest::mouseClick(e->btnEncounterGenerate, Qt::LeftButton);
            EXPECT_FALSE(e->isVisible());
        });
        EXPECT_FALSE(d.Cancelled);
        EXPECT_EQ(d.NumberAppearing(), 2);
    }

    // A creature whose most appearing is 0, chosen in the combo: its 0 is
    // shown as the file holds it and refused by Generate.
    prompts.clear();
    // Chosen in the combo, Nobody's 0 comes from its file without passing the key filter. Generate
    // refuses it with the range message, and Cancel then leaves Cancelled true.
    show("Orc", [&](TfrmEncounter* e) {
        retypeEdit(e->cmbEncounterCreature->lineEdit(), "Nobody");
        EXPECT_EQ(e->edtEncounterNumAppearing->text(), "0");
        QTest::mouseClick(e->btnEncounterGenerate, Qt::LeftButton);
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(prompts.texts("message"), QStringList({range}));
        e->btnEncounterCancel->click();
    });
    EXPECT_TRUE(d.Cancelled);
}

TEST_F(EncounterDialogTest, ACreatureFileCutShortProposesNothingAndIsSaidOnce)
{
    // A file that ends before its fixed lines, or whose fixed part lost a
    // line, proposes nothing, as a missing one: no number appearing and no
    // group name row. It is said once, naming the file and the line (its
    // first missing line, or the line after its fixed lines), however often
    // the creature is typed or chosen again while the dialog is open, and
    // again at the next opening.
    struct Cut {
        const char* system;
        int fixedLines;
        int kept;
        bool shifted = false;  // line `kept` deleted from the whole record instead
    } cuts[] = {{"Tavorin", 500, 7},  {"Tavorin", 500, 499},     {"GURPS", 695, 6},
                {"GURPS", 695, 694}, {"Tavorin", 500, 3, true}, {"GURPS", 695, 695, true}};
    for (const Cut& c : cuts) {
        // Labels every failure in the loop with the system and the cut, such as "Tavorin cut to
        // 7".
        SCOPED_TRACE(std::string(c.system) + (c.shifted ? " without line " : " cut to ") + std::to_string(c.kept));
        const QString system = QLatin1String(c.system);
        const bool gurps = system == "GURPS";
        // The layout differs per system: GURPS keeps the most appearing at index 7, Tavorin at
        // index 8.
        auto file = [&](const QString& name, const QString& most) {
            auto v = gurps ? gametest::gurpsCreatureValues(name) : gametest::creatureValues(name);
            v[gurps ? 7 : 8] = most;
            return gametest::recordLines(c.fixedLines, v);
        };
        const QString folder = "Data/" + system + "/Creatures/";
        pf.write(folder + "Ant Swarm.mon", file("Ant Swarm", "20"));
        QStringList orc = file("Orc", "6");
        if (c.shifted) {
            orc << "##PHYSICAL_DESCRIPTION##" << "Grey skin." << "##COMBAT_DESCRIPTION##";
            orc.removeAt(c.kept - 1);
        } else {
            orc = orc.mid(0, c.kept);
        }
        pf.write(folder + "Orc.mon", orc);
        // The expected message names the file under Data/<system>, so the GURPS cuts are looked up
        // in their own folder.
        d.RuleSystem = system;
        const QString path = pf.file(folder + "Orc.mon");
        const QString said =
            c.shifted ? QStringLiteral("Cannot load creature \"Orc\". %1.").arg(shiftedWhy(path, "creature", c.fixedLines, orc))
                      : QStringLiteral("Cannot load creature \"Orc\". %1, line %2: The creature file ends before "
                                       "its %3 fixed lines.")
                            .arg(QDir::toNativeSeparators(path))
                            .arg(c.kept + 1)
                            .arg(c.fixedLines);
        // Two openings of the same dialog. prompts is cleared before each, so the check inside
        // counts the message shown when that opening starts. The later checks show that typing or
        // choosing Orc again adds no second message.
        for (int opening = 1; opening <= 2; ++opening) {
            prompts.clear();
            show("Orc", [&](TfrmEncounter* e) {
                EXPECT_EQ(prompts.texts("message"), QStringList({said}));
                EXPECT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
                EXPECT_EQ(e->edtEncounterNumAppearing->text(), "");
                EXPECT_FALSE(e->edtEncounterGroupName->isVisible());
                EXPECT_FALSE(e->lblEncounterGroupName->isVisible());
                EXPECT_EQ(e->edtEncounterGroupName->text(), "New Group 5");
                // A whole file shows its most appearing and the row; the cut
                // one typed again hides the row and leaves the number as it is.
                retypeEdit(e->cmbEncounterCreature->lineEdit(), "Ant Swarm");
                EXPECT_EQ(e->edtEncounterNumAppearing->text(), "20");
                EXPECT_TRUE(e->edtEncounterGroupName->isVisible());
                retypeEdit(e->cmbEncounterCreature->lineEdit(), "Orc");
                EXPECT_FALSE(e->edtEncounterGroupName->isVisible());
                EXPECT_EQ(e->edtEncounterNumAppearing->text(), "20");
                // Chosen from the list with the keyboard: up to the creature
                // before it, then down to Orc, the last.
                e->cmbEncounterCreature->setFocus();
                // Orc sorts last in either folder, so Up moves off it. The Down presses are capped
                // at eight so the loop ends even if Orc is never reached, and the assert then
                // fails.
                QTest::keyClick(e->cmbEncounterCreature, Qt::Key_Up);
                EXPECT_NE(e->cmbEncounterCreature->Text(), "Orc");
                for (int presses = 0; presses < 8 && e->cmbEncounterCreature->Text() != "Orc"; ++presses)
                    QTest::keyClick(e->cmbEncounterCreature, Qt::Key_Down);
                ASSERT_EQ(e->cmbEncounterCreature->Text(), "Orc");
                EXPECT_FALSE(e->edtEncounterGroupName->isVisible());
                EXPECT_EQ(prompts.texts("message"), QStringList({said})) << "opening " << opening;
                QTest::mouseClick(e->btnEncounterCancel, Qt::LeftButton);
            });
            EXPECT_TRUE(d.Cancelled);
            EXPECT_EQ(prompts.texts("message"), QStringList({said}));
        }
    }
}

// ---- From the group window ------------------------------------------------------

namespace {

// A second group "Raiders" with two creatures, and a world for the Wardens.
class CombatFromGroupTest : public GroupWindowTest {
protected:
    // Adds a Marsh Wolf with most appearing 4, a Bite weapon record of 68 fixed lines, and Brom as
    // a character. Brom has 33 of 40 life, a Long Knife proficiency and 900 of 1000 experience,
    // which the tests below rely on.
    void SetUp() override
    {
        GroupWindowTest::SetUp();
        auto wolf = gametest::creatureValues("Marsh Wolf");
        wolf[8] = "4";
        pf.write("Data/Tavorin/Creatures/Marsh Wolf.mon", gametest::recordLines(500, wolf));
        pf.write("Data/Tavorin/Equipment/Weapon/Bite.equ", lines(68, {{1, "Bite"}, {12, "1d6"}, {13, "20"}, {14, "2d6"}}));
        auto brom = gametest::characterValues("Brom");
        brom[characterfile::Race] = "Human";
        brom[characterfile::TotalLife] = "40";
        brom[characterfile::CurrentLife] = "33";
        brom[55] = "Long Knife";  // first weapon proficiency
        brom[15] = "900";         // experience
        brom[16] = "1000";        // next level
        pf.write("Data/Tavorin/Characters/Brom.chr", gametest::recordLines(835, brom));
    }
    // Two creature members, Orc1 and Orc2, each with 16 life, armour class 10, an experience value
    // of 120, 5 shield points and morale 50. The second is appended after renaming, so the list
    // holds two separate values.
    Group raiders()
    {
        Group g = newGroup("Raiders");
        GroupMember a;
        a.Kind = "Creature";
        a.Name = "Orc1";
        a.Race = "Orc";
        a.TotalLife = 16;
        a.CurrentLife = 16;
        a.ArmorClass = 10;
        a.Experience = 120;
        a.TotalShield = 5;
        a.CurrentShield = 5;
        a.Morale = 50;
        g.Members << a;
        a.Name = "Orc2";
        g.Members << a;
        return g;
    }
};

} // namespace

TEST_F(CombatFromGroupTest, CharacterHitsACreatureOfAnotherGroupAndGainsALevel)
{
    frame().add(raiders());
    TfrmGroup* w = open(loaded("Wardens"));
    // Brom is in the third panel of the Wardens, whose attack button opens the dialog below.
    ASSERT_EQ(shown().Members[2].Name, "Brom");
    QStringList seen;
    // The handler runs inside the combat dialog's modal loop. It records the result texts in seen,
    // to be compared after the dialog closes.
    prompts.onModal<TfrmCombat>([&](TfrmCombat* c) {
        EXPECT_EQ(c->windowTitle(), "COMBAT - Brom attacking...");
        EXPECT_EQ(c->grpCombatAttacker->title(), "Attacker: Brom");
        EXPECT_EQ(c->cmbCombatUsingWeapon->Text(), "Long Knife");
        EXPECT_TRUE(c->chkCombatAttackerProficient->isChecked());
        EXPECT_EQ(c->edtCombatEquipmentCriticalHit->Text(), "19");
        EXPECT_EQ(c->lstCombatGroups->Items(), QStringList({"Raiders", "Wardens"}));
        EXPECT_FALSE(c->edtCombatAttackerDieRoll->isEnabled());
        EXPECT_FALSE(c->lblCombatResult01->isVisible());
        // The attacker is never among the members.
        clickItem(c->lstCombatGroups, "Wardens");
        EXPECT_EQ(c->lstCombatMembers->Items(), QStringList({"Aerin", "Grey Fang"}));
        clickItem(c->lstCombatGroups, "Raiders");
        clickItem(c->lstCombatMembers, "Orc1");
        EXPECT_EQ(c->grpCombatDefender->title(), "Defender: Orc1");
        EXPECT_EQ(c->edtCombatDefenderDefenseValue->Text(), "10");
        // The defender's bonus adds to its armour class: 10 + 2 = 12.
        retypeEdit(c->edtCombatDefenderBonusPenalty, "2");
        EXPECT_EQ(c->edtCombatDefenderDefenseValue->Text(), "12");
        // The attack value is the die roll plus the bonus: 19 + (-7) = 12, equal to the defence
        // value of 12. The results below report it as successful, with a critical hit.
        retypeEdit(c->edtCombatAttackerDieRoll, "19");
        retypeEdit(c->edtCombatAttackerAttackBonusPenalty, "-7");
        EXPECT_EQ(c->edtCombatAttackValue->Text(), "12");
        QTest::mouseClick(c->chkCombatDefenderShield, Qt::LeftButton);
        ASSERT_TRUE(c->chkCombatDefenderShield->isChecked());
        c->btnCombatCalculateResults->click();
        seen << c->lblCombatResult01->text() << c->lblCombatResult02->text() << c->lblCombatResult03->text()
             << c->lblCombatResult04->text() << c->lblCombatResult05->text();
        // 12 damage against 5 shield points: 7 to the orc, 5 to its shield;
        // 7 x 120 / 16 = 52.5, to the even 52.
        retypeEdit(c->edtCombatAttackDamage, "12");
        seen << c->edtCombatDamageToDefender->Text() << c->edtCombatDamageToDefenderShield->Text()
             << c->edtCombatGainableExperience->Text();
        retypeEdit(c->edtCombatStunDamage, "3");
        // Multiply scales the gainable 52 by the modifier 2, giving 104.
        retypeEdit(c->edtCombatExperienceModifier, "2");
        c->spdCombatExperienceMultiply->click();
        seen << c->edtCombatExperienceGained->Text();
        // A modifier of 0 makes Divide show the message and leave 104 in place.
        retypeEdit(c->edtCombatExperienceModifier, "0");
        c->spdCombatExperienceDivide->click();
        seen << prompts.last() << c->edtCombatExperienceGained->Text();
        c->btnCombatApply->click();
    });
    QTest::mouseClick(w->MemberPanels[2].spdMemberAttack, Qt::LeftButton);
    EXPECT_EQ(seen, QStringList({"THE ATTACK IS SUCCESSFUL! CRITICL HIT!", "Brom attacks using Long Knife.",
                                 "The attack has a bonus/penalty of -7; the final attack score is 12.",
                                 "Defender shield protection applies. The defender takes critical damage.",
                                 "The total experience value of the defender is 120.", "7", "5", "52", "104",
                                 "Cannot divide by 0: the modifier must not be 0.", "104"}));
    // Apply wrote to Orc1 in the first loaded group: 16 - 7 = 9 life, stun 3, and its 5 shield
    // points used up. Brom's 900 + 104 = 1004 passes his next level of 1000, which brings the
    // advancement message.
    const Group& r = frame().current.LoadedGroups[0];
    EXPECT_EQ(r.Members[0].CurrentLife, 9);
    EXPECT_EQ(r.Members[0].Stun, 3);
    EXPECT_EQ(r.Members[0].CurrentShield, 0);
    EXPECT_EQ(r.Members[1].CurrentLife, 16);  // the other orc is untouched
    EXPECT_EQ(shown().Members[2].Experience, 1004);
    EXPECT_TRUE(prompts.saw("Character Brom has advanced to the next level."));
    EXPECT_EQ(prompts.titles("message").last(), "LEVEL ADVANCEMENT");
}

TEST_F(CombatFromGroupTest, CreatureAttackStunsAndKillsMembersOfItsOwnWindow)
{
    TfrmGroup* w = open(loaded("Wardens"));
    Group& g = shown();
    g.Members[0].CurrentLife = 10;
    g.Members[0].Stun = 0;
    g.Members[0].TotalLife = 10;
    g.Members[2].CurrentLife = 4;
    g.Members[2].Stun = 0;
    g.Members[2].TotalLife = 0;  // a defender without life: no division
    const int experienceBefore = g.Members[1].Experience;
    // Aerin (10 of 10 life) takes 3 damage and 7 stun, leaving 7 life and the stun message. Brom
    // takes 4 from his 4 life and reaches 0, giving the death message. His total life of 0 brings
    // the message about experience checked after the loop.
    struct Case {
        QString defender, damage, stun;
        QString title, message;
        int panel;
        QString life;
    } cases[] = {
        {"Aerin", "3", "7", "STUN", "Aerin is stunned.", 0, "7"},
        {"Brom", "4", "0", "DEATH", "Brom is dead.", 2, "0"},
    };
    for (const Case& c : cases) {
        prompts.clear();
        prompts.onModal<TfrmCombat>([&](TfrmCombat* d) {
            // A creature attacker: its attacks come from its creature file.
            EXPECT_FALSE(d->chkCombatAttackerProficient->isEnabled());
            EXPECT_TRUE(d->cmbCombatUsingWeapon->Items().contains("Bite"));
            clickItem(d->lstCombatGroups, "Wardens");
            // Panel 1's member is the attacker here, so it is left out of its own group's list.
            EXPECT_EQ(d->lstCombatMembers->indexOf("Grey Fang"), -1);
            clickItem(d->lstCombatMembers, c.defender);
            retypeEdit(d->edtCombatAttackerDieRoll, "5");
            d->btnCombatCalculateResults->click();
            retypeEdit(d->edtCombatAttackDamage, c.damage);
            retypeEdit(d->edtCombatStunDamage, c.stun);
            d->btnCombatApply->click();
        });
        QTest::mouseClick(w->MemberPanels[1].spdMemberAttack, Qt::LeftButton);
        EXPECT_EQ(prompts.titles("message").last(), c.title) << c.defender.toStdString();
        EXPECT_EQ(prompts.last(), c.message);
        EXPECT_EQ(w->MemberPanels[c.panel].edtMemberCurrentLife->Text(), c.life);
        EXPECT_EQ(w->MemberPanels[c.panel].edtMemberStunDamage->Text(), c.stun);
    }
    EXPECT_TRUE(prompts.saw("The defender's total life is 0: no experience can be computed."));
    EXPECT_EQ(shown().Members[0].CurrentLife, 7);
    EXPECT_EQ(shown().Members[2].CurrentLife, 0);
    EXPECT_EQ(shown().Members[1].Experience, experienceBefore);  // a creature gains nothing

    // Calculate refuses texts that are not whole numbers; Cancel changes nothing.
    prompts.clear();
    prompts.onModal<TfrmCombat>([&](TfrmCombat* d) {
        clickItem(d->lstCombatGroups, "Wardens");
        clickItem(d->lstCombatMembers, "Aerin");
        // Three bad fields: an empty roll, "4-" and "--". Each gives its own message in field
        // order, and no result labels are shown.
        retypeEdit(d->edtCombatAttackerDieRoll, "");
        retypeEdit(d->edtCombatAttackerAttackBonusPenalty, "4-");
        retypeEdit(d->edtCombatDefenderBonusPenalty, "--");
        d->btnCombatCalculateResults->click();
        EXPECT_FALSE(d->lblCombatResult01->isVisible());
        d->btnCombatCancel->click();
    });
    QTest::mouseClick(w->MemberPanels[1].spdMemberAttack, Qt::LeftButton);
    EXPECT_EQ(prompts.texts("message"), QStringList({"Attacker die roll must be a round number.",
                                                     "Attacker bonus/penalty must be a round number.",
                                                     "Defender armor bonus/penalty must be a round number."}));
    EXPECT_EQ(shown().Members[0].CurrentLife, 7);
}

TEST_F(CombatFromGroupTest, CreatureAttackDrawsItsWeaponFromTheAttackTable)
{
    // Bite 60 and Claw 10: 30 empty slots open the dialog with no weapon.
    auto wolf = gametest::creatureValues("Marsh Wolf");
    wolf[53] = "10";
    pf.write("Data/Tavorin/Creatures/Marsh Wolf.mon", gametest::recordLines(500, wolf));
    TfrmGroup* w = open(loaded("Wardens"));
    // Seeded 200 attacks. With Bite on 60 of 100 slots it is expected about 120 times, and the 30
    // empty slots about 60. The tolerances of 30 and 25 allow for the spread. The damage edit
    // shows only when the drawn weapon is Bite.
    plat::SeedRandom(5);
    QMap<QString, int> drawn;
    for (int k = 0; k < 200; ++k) {
        prompts.onModal<TfrmCombat>([&](TfrmCombat* d) {
            drawn[d->cmbCombatUsingWeapon->Text()]++;
            EXPECT_EQ(d->edtCombatEquipmentDamage->isVisible(), d->cmbCombatUsingWeapon->Text() == "Bite");
            d->btnCombatCancel->click();
        });
        QTest::mouseClick(w->MemberPanels[1].spdMemberAttack, Qt::LeftButton);
    }
    // keys() comes back sorted, so the empty weapon name is first.
    EXPECT_EQ(drawn.keys(), QStringList({"", "Bite", "Claw"}));
    EXPECT_NEAR(drawn["Bite"], 120, 30);
    EXPECT_NEAR(drawn[""], 60, 25);
}

TEST_F(CombatFromGroupTest, AnAttackerFileCutShortShowsNothingAndIsSaidOnce)
{
    // The attacker's record file, whole when the group was loaded, ends
    // before its fixed lines, or has a line added to its fixed part, when the
    // attack starts: nothing of it is shown, as of a missing file (no values,
    // no attacks, no proficiency). It is said once, naming the file and the
    // line (its first missing line, or the line after its fixed lines),
    // however often the weapon changes, and again at the next attack.
    struct Cut {
        const char* file;
        const char* kind;
        const char* name;
        int fixedLines;
        int kept;
        int panel;           // the attacker's
        bool added = false;  // a blank line added before line `kept` instead
    } cuts[] = {
        {"Data/Tavorin/Characters/Brom.chr", "character", "Brom", 835, 40, 2},
        {"Data/Tavorin/Characters/Brom.chr", "character", "Brom", 835, 834, 2},
        {"Data/Tavorin/Creatures/Marsh Wolf.mon", "creature", "Marsh Wolf", 500, 45, 1},
        {"Data/Tavorin/Creatures/Marsh Wolf.mon", "creature", "Marsh Wolf", 500, 499, 1},
        {"Data/Tavorin/Characters/Brom.chr", "character", "Brom", 835, 30, 2, true},
        {"Data/Tavorin/Creatures/Marsh Wolf.mon", "creature", "Marsh Wolf", 500, 1, 1, true},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(std::string(c.file) + (c.added ? " with a line added before " : " cut to ")
                     + std::to_string(c.kept));
        const QString file = QLatin1String(c.file);
        const QStringList whole = pf.read(file);
        // The frame is rebuilt and the Wardens reloaded while the file is still whole. Only the
        // attack then meets the damaged file.
        m_frame.reset();
        TfrmGroup* w = open(loaded("Wardens"));
        // A cut keeps the first kept lines. An added cut inserts a blank at index kept - 1
        // instead, pushing the last fixed line past the fixed part. For Marsh Wolf with kept 1,
        // index 500 then holds what was the last fixed line.
        QStringList damaged = whole.mid(0, c.kept);
        if (c.added) {
            damaged = whole;
            damaged.insert(c.kept - 1, QString());
        }
        pf.write(file, damaged);
        const bool character = QLatin1String(c.kind) == QLatin1String("character");
        const QString said =
            c.added ? QStringLiteral("Cannot load %1 \"%2\". %3.")
                          .arg(QLatin1String(c.kind), QLatin1String(c.name),
                               shiftedWhy(pf.file(file), c.kind, c.fixedLines, damaged))
                    : QStringLiteral("Cannot load %1 \"%2\". %3, line %4: The %1 file ends before its %5 fixed "
                                     "lines.")
                          .arg(QLatin1String(c.kind), QLatin1String(c.name), QDir::toNativeSeparators(pf.file(file)))
                          .arg(c.kept + 1)
                          .arg(c.fixedLines);
        // Two attacks, each opening a fresh dialog. The error shows once per attack, counted
        // inside and after the dialog.
        for (int attack = 1; attack <= 2; ++attack) {
            prompts.clear();
            prompts.onModal<TfrmCombat>([&](TfrmCombat* d) {
                for (plat::TEdit* e : {d->edtCombatAttackerSize, d->edtCombatAttackerStrength,
                                       d->edtCombatAttackerStrengthModifier, d->edtCombatAttackerDexterity,
                                       d->edtCombatAttackerDexterityModifier, d->edtCombatAttackerAim,
                                       d->edtCombatAttackerAimModifier, d->edtCombatAttackerAttacks,
                                       d->edtCombatAttackerMeleeModifier, d->edtCombatAttackerRangedModifier})
                    EXPECT_EQ(e->Text(), "") << e->objectName().toStdString();
                EXPECT_FALSE(d->chkCombatAttackerProficient->isChecked());
                if (character) {
                    EXPECT_EQ(d->cmbCombatUsingWeapon->Text(), "Long Knife");
                } else {
                    EXPECT_TRUE(d->cmbCombatUsingWeapon->Items().isEmpty());
                    EXPECT_EQ(d->cmbCombatUsingWeapon->Text(), "");
                    // The attack table stays all empty, as for a missing file.
                    for (const QString& slot : d->AttackTable) EXPECT_EQ(slot, "");
                }
                // The weapon typed, then chosen from the list with the keyboard:
                // its values show, the attacker's file is not said again.
                retypeEdit(d->cmbCombatUsingWeapon->lineEdit(), character ? "Long Knife" : "Bite");
                EXPECT_FALSE(d->edtCombatEquipmentDamage->Text().isEmpty());
                EXPECT_FALSE(d->chkCombatAttackerProficient->isChecked());
                if (character) {
                    d->cmbCombatUsingWeapon->setFocus();
                    // Down then Up returns to Long Knife through the list, so the selection path
                    // runs as well as the typed one.
                    QTest::keyClick(d->cmbCombatUsingWeapon, Qt::Key_Down);
                    QTest::keyClick(d->cmbCombatUsingWeapon, Qt::Key_Up);
                    EXPECT_EQ(d->cmbCombatUsingWeapon->Text(), "Long Knife");
                    EXPECT_FALSE(d->chkCombatAttackerProficient->isChecked());
                }
                EXPECT_EQ(prompts.texts("message"), QStringList({said})) << "attack " << attack;
                QTest::mouseClick(d->btnCombatCancel, Qt::LeftButton);
            });
            QTest::mouseClick(w->MemberPanels[c.panel].spdMemberAttack, Qt::LeftButton);
            EXPECT_EQ(prompts.texts("message"), QStringList({said})) << "attack " << attack;
            EXPECT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
        }
        // Restores the whole file so the next cut starts from it.
        pf.write(file, whole);
    }
}

TEST_F(CombatFromGroupTest, DiceBagRollsTheCountOfDice)
{
    TfrmGroup* w = open(loaded("Wardens"));
    plat::SeedRandom(9);
    prompts.onModal<TfrmCombat>([&](TfrmCombat* d) {
        // Dice counts start at 1.
        EXPECT_EQ(d->edt1d6->Text(), "1");
        retypeEdit(d->edt1d6, "3");
        // Three six-sided dice sum to between 3 and 18.
        d->spd1d6->click();
        const int sum = d->edtRes1d6->Text().toInt();
        EXPECT_GE(sum, 3);
        EXPECT_LE(sum, 18);
        // A count of 0 rolls nothing and shows 0.
        retypeEdit(d->edt1d20, "0");
        d->spd1d20->click();
        EXPECT_EQ(d->edtRes1d20->Text(), "0");
        // An empty count is set back to 1 when rolled.
        retypeEdit(d->edt1d4, "");
        d->spd1d4->click();
        EXPECT_EQ(d->edt1d4->Text(), "1");
        // edtdN takes the faces and edt1dN the count, so five dice of 0 faces give 5.
        retypeEdit(d->edtdN, "0");
        retypeEdit(d->edt1dN, "5");
        d->btn1dN->click();
        EXPECT_EQ(d->edtRes1dN->Text(), "5");  // dice of no faces throw 1
        d->btnCombatCancel->click();
    });
    QTest::mouseClick(w->MemberPanels[0].spdMemberAttack, Qt::LeftButton);
}

TEST_F(CombatFromGroupTest, MoraleCheckAgainstTheModifiedMorale)
{
    Group r = raiders();
    r.Members[1].Morale = 120;
    TfrmGroup* w = open(r);
    plat::SeedRandom(1);
    QStringList morale;
    int successes = 0;
    int checks = 0;
    for (int k = 0; k < 40; ++k) {
        prompts.clear();
        prompts.onModal<TfrmMoraleCheck>([&](TfrmMoraleCheck* d) {
            EXPECT_EQ(d->lblMoraleCheckMember->text(), "Orc1");
            EXPECT_EQ(d->spnMoraleCheckModifier->Value(), 0);
            // Ten clicks on the modifier's up arrow take the shown morale from 50 to 60, one per
            // click.
            for (int i = 0; i < 10; ++i) QTest::mouseClick(d->spnMoraleCheckModifier->upButton(), Qt::LeftButton);
            // The shown morale is recorded only on the first check. The message asserts below
            // check 60 on every pass.
            if (k == 0) morale << d->edtMoraleCheckMorale->Text();
            d->btnMoraleCheckCheck->click();
        });
        QTest::mouseClick(w->MemberPanels[0].spdMemberMorale, Qt::LeftButton);
        const QString text = prompts.last();
        ASSERT_TRUE(text.startsWith("Morale for creature 'Orc1' is 60%. The check was ")) << text.toStdString();
        EXPECT_EQ(prompts.titles("message").last(), "MORALE");
        // The rolled percentage is cut from between "The check was " and the next '%'. Success
        // must match roll <= 60.
        const int roll = text.section("The check was ", 1).section('%', 0, 0).toInt();
        EXPECT_EQ(text.endsWith("Check is SUCCESS."), roll <= 60) << text.toStdString();
        successes += roll <= 60;
        ++checks;
    }
    EXPECT_EQ(morale, QStringList({"60"}));
    // Forty seeded checks must include both a success and a failure.
    EXPECT_GT(successes, 0);
    EXPECT_LT(successes, checks);
    // Cancel says nothing; this use leaves the modifier at 0 again.
    prompts.clear();
    prompts.onModal<TfrmMoraleCheck>([&](TfrmMoraleCheck* d) {
        EXPECT_EQ(d->edtMoraleCheckMorale->Text(), "50");  // the show's reset to 0 counts as a change
        for (int i = 0; i < 10; ++i) QTest::mouseClick(d->spnMoraleCheckModifier->upButton(), Qt::LeftButton);
        for (int i = 0; i < 10; ++i) QTest::mouseClick(d->spnMoraleCheckModifier->downButton(), Qt::LeftButton);
        d->btnMoraleCheckCancel->click();
    });
    QTest::mouseClick(w->MemberPanels[0].spdMemberMorale, Qt::LeftButton);
    EXPECT_EQ(prompts.texts("message"), QStringList());
    // Morale 120 with the modifier at 0 since the last use: shown as it is, always a success.
    prompts.onModal<TfrmMoraleCheck>([&](TfrmMoraleCheck* d) {
        EXPECT_EQ(d->edtMoraleCheckMorale->Text(), "120");
        d->btnMoraleCheckCheck->click();
    });
    QTest::mouseClick(w->MemberPanels[1].spdMemberMorale, Qt::LeftButton);
    EXPECT_TRUE(prompts.last().startsWith("Morale for creature 'Orc2' is 120%.")) << prompts.last().toStdString();
    EXPECT_TRUE(prompts.last().endsWith("Check is SUCCESS.")) << prompts.last().toStdString();
    EXPECT_EQ(shown().Members[1].Morale, 120);
}

TEST_F(CombatFromGroupTest, ExperienceDialogAddsTheComputedAmount)
{
    TfrmGroup* w = open(loaded("Wardens"));
    shown().Members[2].Experience = 900;
    shown().Members[2].NextLevelExperience = 1000;
    QStringList results;
    prompts.onModal<TfrmManageExperience>([&](TfrmManageExperience* d) {
        EXPECT_EQ(d->lblManageExperienceCurrent02->text(), "900");
        EXPECT_EQ(d->lblManageExperienceNextLevel02->text(), "1000");
        // Modify stays disabled until a base amount is typed.
        EXPECT_FALSE(d->btnManageExperienceModify->isEnabled());
        // The base edit keeps only digits, so "4x5" becomes 45, shown as the result before any
        // operation.
        QTest::keyClicks(d->edtManageExperienceBase, "4x5");
        results << d->edtManageExperienceMod->Text();
        EXPECT_FALSE(d->spdManageExperienceAdd->isEnabled());
        QTest::keyClicks(d->edtManageExperienceModifier, "-2");
        // The results trace a modifier of 2, each taken from the base 45: 45 + 2 = 47, 45 - 2 =
        // 43, 45 × 2 = 90, 45 / 2 = 22.5 shown as 22, and 2% of 45 = 0.9 shown as 1.
        for (QToolButton* b : {d->spdManageExperienceAdd, d->spdManageExperienceSubtract, d->spdManageExperienceMultiply,
                               d->spdManageExperienceDivide, d->spdManageExperiencePercentage}) {
            b->click();
            results << d->edtManageExperienceMod->Text();
        }
        retypeEdit(d->edtManageExperienceModifier, "0");
        // A modifier of 0 makes Divide show the message, and the result stays 1.
        d->spdManageExperienceDivide->click();
        results << prompts.last() << d->edtManageExperienceMod->Text();
        retypeEdit(d->edtManageExperienceBase, "100");
        EXPECT_TRUE(d->btnManageExperienceModify->isEnabled());
        // Modify adds 100 to Brom's 900, reaching his next level of 1000 and the advancement
        // message.
        d->btnManageExperienceModify->click();
    });
    QTest::mouseClick(w->MemberPanels[2].spdMemberExperience, Qt::LeftButton);
    EXPECT_EQ(results, QStringList({"45", "47", "43", "90", "22", "1",
                                    "Cannot divide by 0: the modifier must not be 0.", "1"}));
    EXPECT_EQ(shown().Members[2].Experience, 1000);
    EXPECT_EQ(prompts.last(), "Character Brom has advanced to the next level.");
    // The picture's hint follows the record.
    QLabel* picture = w->MemberPanels[2].imgMember;
    // Sending Enter to a picture sets its tool tip from the member's record: 1000 of 1000 for
    // Brom, and empty for panel 1.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(picture, &enter);
    EXPECT_EQ(picture->toolTip(), "Current XP: 1000 / Next level XP: 1000");
    QCoreApplication::sendEvent(w->MemberPanels[1].imgMember, &enter);
    EXPECT_EQ(w->MemberPanels[1].imgMember->toolTip(), "");
    // Cancel adds nothing.
    prompts.onModal<TfrmManageExperience>([&](TfrmManageExperience* d) {
        // A typed base of 50 is dropped by Cancel, and the experience stays 1000.
        QTest::keyClicks(d->edtManageExperienceBase, "50");
        d->btnManageExperienceCancel->click();
    });
    QTest::mouseClick(w->MemberPanels[2].spdMemberExperience, Qt::LeftButton);
    EXPECT_EQ(shown().Members[2].Experience, 1000);
}

TEST_F(CombatFromGroupTest, ForcedEncounterReadsTheTableOfTheGroupsTerrainAndTime)
{
    // One 30-day month, one weekday, 24 hours of 60 minutes, 10 rounds, and day from 6 to 18, in
    // the line order calendarLines builds.
    pf.write("Utilities/Calendars/Plain.cal",
             {"Plain", "1", "Month", "30", "0", "1", "Day", "24", "60", "10", "6", "18"});
    QStringList day;
    for (int i = 1; i <= 18; ++i) day << (i == 7 ? "Marsh Wolf" : QStringLiteral("Day%1").arg(i));
    pf.write("Worlds/Erd/Random Encounters/Marsh_D.enc", day);
    Group g = loaded("Wardens");
    g.WorldName = "Erd";
    g.TerrainName = "Marsh";
    g.CalendarName = "Plain";
    g.X = 20;
    g.Y = 3;
    g.Hour = 18;  // night begins
    frame().current.GroupCounter = 4;
    // A map of another world is open beforehand. After the click, the only map left is a new one
    // of Erd.
    FakeWorldMap* other = frame().worldMap("Elsewhere");
    TfrmGroup* w = open(g);
    frame().settle();
    // The button is on while the group stands on a world.
    w->spdGroupForceRandomEncounter->setEnabled(true);

    // At night there is no table: a message, the map centred on the group.
    QTest::mouseClick(w->spdGroupForceRandomEncounter, Qt::LeftButton);
    EXPECT_EQ(prompts.last(), "Cannot generate a random encounter. No table available for a night encounter.");
    EXPECT_EQ(prompts.titles("message").last(), "ERROR");
    frame().settle();
    ASSERT_EQ(frame().worldMaps().size(), 1);
    auto* map = dynamic_cast<FakeWorldMap*>(frame().worldMaps().first());
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map, other);
    EXPECT_EQ(map->world, "Erd");
    // With the group at column 20 and row 3, the map is drawn from 8,1 and reports column 8 and
    // row 1.
    EXPECT_TRUE(map->calls.contains("Draw 8,1"));
    EXPECT_EQ(map->column, 8);
    EXPECT_EQ(map->row, 1);

    // By day: the proposal of the throw's line, then the map creates the group.
    w->spnGroupHour->setValue(6);
    QString label;
    for (quint32 seed = 1; seed < 500 && label.isEmpty(); ++seed) {
        // A seed whose first throw picks line 7 (53 to 59).
        plat::SeedRandom(seed);
        const int roll = plat::RollDie(100);
        if (roll < 53 || roll > 59) continue;
        // Seeding again makes the window's own first throw repeat the roll just checked.
        plat::SeedRandom(seed);
        prompts.clear();
        prompts.onModal<TfrmEncounter>([&](TfrmEncounter* e) {
            label = e->lblEncounter->text();
            EXPECT_EQ(e->cmbEncounterCreature->Text(), "Marsh Wolf");
            EXPECT_EQ(e->edtEncounterGroupName->Text(), "New Group 5");
            retypeEdit(e->edtEncounterNumAppearing, "3");
            retypeEdit(e->edtEncounterGroupName, "Wolf Pack");
            e->btnEncounterGenerate->click();
        });
        QTest::mouseClick(w->spdGroupForceRandomEncounter, Qt::LeftButton);
        // The map receives the creature, the number, the group name and a trailing 0, joined by
        // bars.
        EXPECT_EQ(map->calls.last(), "GenerateRandomEncounter Marsh Wolf|3|Wolf Pack|0");
    }
    ASSERT_FALSE(label.isEmpty());
    // The queued handler was consumed, so the encounter dialog opened for the chosen seed.
    EXPECT_TRUE(prompts.modal.isEmpty());
    EXPECT_TRUE(label.startsWith("A random encounter occurs. Dice roll for random creature was 5"));
    EXPECT_TRUE(label.endsWith(", generating the following:"));
}
