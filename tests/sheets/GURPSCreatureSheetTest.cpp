/*
 * Drives the GURPS creature sheet the way a user does, against a temporary program folder holding
 * one creature, "Rock Gull", and a small library of advantages, disadvantages, skills and spells.
 * Each test builds its own Sheet, opens the creature through the main menu, types, picks, drags or
 * double-clicks, then checks the widgets, the sheet's Changed and PageFilled state, the prompts
 * shown and the lines of the saved file. Saving goes through the OK button with a queued yes
 * answer. A failed check must leave the sheet open on the field's page and the file untouched.
 */
#include "CreatureSheetHarness.h"

#include "library/Form_GURPS_Advantage.h"
#include "library/Form_GURPS_Disadvantage.h"
#include "library/Form_GURPS_Skill.h"
#include "library/Form_GURPS_Spell.h"
#include "library/Form_TableAirManeuverabilityClasses.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Picture.h"
#include "sheets/Form_GURPS_Creature.h"

#include <QTabWidget>

namespace {

using namespace gurpscreaturefile;

// Five description texts for the creature file; the fourth is empty. The tests read index 1 back
// as the combat description and index 4 as the ecology, whose last line also ends the saved file.
const QList<QStringList> kTexts{{"A grey gull with a red beak."}, {"Dives at eyes."}, {"Nests in colonies."}, {}, {"Eats fish."}};

// Each test owns one of these, so every test starts from the same freshly written files and
// nothing carries over between tests.
struct Sheet : CreatureApp {
    Sheet() : CreatureApp(QStringLiteral("GURPS"))
    {
        // The library below is sorted by the sheet into lists, so its order here does not matter.
        // Spell files sit under class/college folders and give two classes: Hedge Magic (Fire with
        // two spells, Plant with one) and Court Magic (Light and Mind, one spell each).
        write("Creatures/Rock Gull.mon", creatureLines(FixedLines, validGURPSCreature("Rock Gull"), kTexts));
        write("Advantages/Night Vision.adv", {"Night Vision", "1/level", "Physical", "Sees in dim light."});
        write("Advantages/Acute Hearing.adv", {"Acute Hearing", "2/level", "Physical", "Hears well."});
        write("Disadvantages/Curious.dis", {"Curious", "-5", "Mental", "Looks."});
        write("Skills/Tracking.ski", {"Tracking", "Perception", "Average", "", "Trails."});
        write("Spells/Hedge Magic/Fire/Spark.spe", {"Hedge Magic", "Fire", "Spark", "1"});
        write("Spells/Hedge Magic/Fire/Warm Hands.spe", {"Hedge Magic", "Fire", "Warm Hands", "1"});
        write("Spells/Hedge Magic/Plant/Quick Sprout.spe", {"Hedge Magic", "Plant", "Quick Sprout", "2"});
        write("Spells/Court Magic/Light/Glow Stone.spe", {"Court Magic", "Light", "Glow Stone", "1"});
        write("Spells/Court Magic/Mind/Calm Voice.spe", {"Court Magic", "Mind", "Calm Voice", "2"});
    }
    TfrmGURPSCreature* open(const QString& name = QStringLiteral("Rock Gull"))
    {
        // Defaults to the one creature the fixture writes; other tests pass a name they wrote
        // themselves.
        return openThroughMenu<TfrmGURPSCreature>(name);
    }
    void saveWithOK(TfrmGURPSCreature* s)
    {
        // A yes is queued before the click so any confirmation the OK button raises is answered
        // without blocking. Failed checks instead show a message, which the tests read back from
        // prompts.
        prompts.yes();
        QTest::mouseClick(s->btnGURPSCreatureOK, Qt::LeftButton);
        // Settling after the click lets the checks that follow see whether the sheet's window
        // actually closed.
        settle();
    }
    // The object name of the visible page, used to check which page a failed check switched to.
    QString currentPage(TfrmGURPSCreature* s) const { return s->pageControl()->currentWidget()->objectName(); }
};

} // namespace

TEST(GURPSCreatureSheet, OpensWithEveryValueAndPlainPages)
{
    Sheet app;
    TfrmGURPSCreature* s = app.open();
    ASSERT_NE(s, nullptr);
    // Values come from the file at open, even for lists whose items are not filled yet: the
    // disadvantage and spell combos show their text while PageFilled is still all false.
    EXPECT_EQ(s->windowTitle(), "GURPS CREATURE - Rock Gull");
    EXPECT_EQ(s->objectName(), "frmGURPSCreature");
    // The name is fixed by the file and cannot be edited on the sheet.
    EXPECT_TRUE(s->edtGURPSCreatureName->isReadOnly());
    EXPECT_EQ(s->edtGURPSCreatureHP->text(), "9");
    EXPECT_EQ(s->cmbGURPSCreatureMovementAirClass->Text(), "B");
    EXPECT_EQ(s->combo("cmbGURPSCreatureDisadvantage04")->Text(), "Curious");
    EXPECT_EQ(s->cmbGURPSCreatureCollege[0]->Text(), "Fire");
    EXPECT_EQ(s->combo("cmbGURPSCreature1College01")->Text(), "Spark");
    EXPECT_EQ(s->memGURPSCreatureCombatDescription->Lines(), kTexts[1]);
    EXPECT_EQ(s->cmbGURPSCreatureClass->Items(), QStringList({"Court Magic", "Hedge Magic"}));
    EXPECT_FALSE(s->Changed);
    // Five pages fill their lists only when first shown. Opening sets none of them, and opening
    // does not count as a change.
    EXPECT_EQ(s->PageFilled, QVector<bool>(5, false));
    EXPECT_EQ(s->pageControl()->count(), 9);
    for (sheets::TTabSheet* page : pagesOf(s->pageControl())) EXPECT_EQ(page->Color(), sheets::clBtnFace);
    // Loading another creature is disabled while a creature sheet is open, and enabled again once
    // Cancel closes it.
    EXPECT_FALSE(app.frm->cmdLoadCreature->isEnabled());
    QTest::mouseClick(s->btnGURPSCreatureCancel, Qt::LeftButton);
    app.settle();
    EXPECT_TRUE(app.frm->cmdLoadCreature->isEnabled());
}

TEST(GURPSCreatureSheet, SavesLineForLineAndReopensTheSame)
{
    Sheet app;
    const QStringList before = app.read("Creatures/Rock Gull.mon");
    TfrmGURPSCreature* s = app.open();
    // Typing a value and then clearing it gives the save an edit to write, yet leaves the same
    // content, so the rewritten file must match the original line for line.
    typeText(s->edtGURPSCreatureDiet, "Fish");
    typeText(s->edtGURPSCreatureDiet, "");
    app.saveWithOK(s);
    ASSERT_EQ(app.window<TfrmGURPSCreature>(), nullptr) << app.prompts.last().toStdString();
    EXPECT_EQ(app.read("Creatures/Rock Gull.mon"), before);
    // The file length is pinned here, so a save that drops or adds a line fails.
    EXPECT_EQ(before.size(), 700 + 4);
    // With no picture chosen, the save writes the placeholder picture next to the creature file.
    EXPECT_EQ(app.pf.bytes(app.data("Creatures/Rock Gull.jpg")), sheets::placeholderPicture());

    s = app.open();
    typeText(s->edtGURPSCreatureFatigue, "");
    typeText(s->edit("edtGURPSCreatureLanguage03"), "Gull cries");
    typeText(s->edtGURPSCreatureMagicNotes, "None to speak of");
    typeAtEnd(s->memGURPSCreatureEcologyDescription, " And crabs.");
    app.saveWithOK(s);
    ASSERT_EQ(app.window<TfrmGURPSCreature>(), nullptr) << app.prompts.last().toStdString();
    const QStringList lines = app.read("Creatures/Rock Gull.mon");
    // The field constants are 1-based line numbers in the file, hence the minus one. value()
    // returns an empty string past the end, so a short file fails the comparison instead of
    // crashing.
    EXPECT_EQ(lines.value(Fatigue - 1), "");
    EXPECT_EQ(lines.value(languageRowLine(3) - 1), "Gull cries");
    EXPECT_EQ(lines.value(MagicNotes - 1), "None to speak of");
    // Text typed at the end of the ecology memo joins its last line rather than starting a new
    // one.
    EXPECT_EQ(lines.last(), "Eats fish. And crabs.");
    s = app.open();
    EXPECT_EQ(s->edit("edtGURPSCreatureLanguage03")->text(), "Gull cries");
    EXPECT_EQ(s->memGURPSCreatureEcologyDescription->Lines(), QStringList({"Eats fish. And crabs."}));
}

// One case per check. Each case breaks one field, or two, and expects exactly one message, the
// page that holds the field, and an unchanged file.
TEST(GURPSCreatureSheet, ChecksRunInTheirOrder)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> typed;
        const char* message;
        const char* page;
    } cases[] = {
        {{{"cmbGURPSCreatureSize", "Petite"}, {"edtGURPSCreatureAttack03", "Claw"}}, "Creature size must be a valid value from the selection.", "pagGURPSCreaturePage1"},
        {{{"edtGURPSCreatureHP", ""}}, "Creature HP must be a round number.", "pagGURPSCreaturePage1"},
        {{{"edtGURPSCreatureHP", "0"}}, "Creature HP must be greater than zero.", "pagGURPSCreaturePage1"},
        {{{"edtGURPSCreatureFatigue", "tired"}}, "Creature fatigue must be a round number.", "pagGURPSCreaturePage1"},
        {{{"edtGURPSCreatureFatigue", "-1"}}, "Creature fatigue must be greater or equal to zero.", "pagGURPSCreaturePage1"},
        {{{"edtGURPSCreatureMovementGround", "-1"}}, "Creature ground movement rate value must be greater than zero.", "pagGURPSCreaturePage1"},
        {{{"cmbGURPSCreatureMovementWaterClass", "ZZ"}}, "Creature water movement class must be a valid value from the selection.", "pagGURPSCreaturePage1"},
        {{{"edtGURPSCreatureMovementBurrow", "x"}}, "Creature burrowing movement rate value must be a round number.", "pagGURPSCreaturePage1"},
        {{{"edtGURPSCreatureHealth", "0"}}, "Creature health value must be greater than zero.", "pagGURPSCreaturePage1"},
        {{{"edtGURPSCreaturePerceptionModifier", "x"}}, "Creature perception bonus/penalty value must be a round number.", "pagGURPSCreaturePage1"},
        {{{"edtGURPSCreatureDamageResistance", "x"}}, "Creature damage resistance must be a round number.", "pagGURPSCreaturePage2"},
        {{{"edtGURPSCreatureBlock", "1.5"}}, "Creature block must be a round number.", "pagGURPSCreaturePage2"},
        {{{"edtGURPSCreatureAttackPerc02", "10"}}, "Creature sum of attack type chances must be 100%. At the moment the sum is 90%.", "pagGURPSCreaturePage2"},
        {{{"edtGURPSCreatureAttackPerc05", "40"}}, "Creature attack type n\u00b0 5 data is incomplete.", "pagGURPSCreaturePage2"},
        {{{"edtGURPSCreatureAttackPerc01", "0"}}, "Creature attack type n\u00b0 1 percentage value must be greater than zero.", "pagGURPSCreaturePage2"},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case, so an edit from one case cannot make a later check fail first.
        Sheet app;
        const QStringList before = app.read("Creatures/Rock Gull.mon");
        TfrmGURPSCreature* s = app.open();
        for (const auto& [name, text] : c.typed) {
            QWidget* w = s->control(QLatin1String(name));
            ASSERT_NE(w, nullptr) << name;
            // Fields that are not edits are taken to be combo boxes.
            if (auto* e = dynamic_cast<plat::TEdit*>(w)) typeText(e, QString::fromUtf8(text));
            else typeText(dynamic_cast<plat::TComboBox*>(w), QString::fromUtf8(text));
        }
        // Moving to the last page first proves that the failing check brings the field's own page
        // back into view.
        reachField(s->pagGURPSCreaturePage6);
        app.saveWithOK(s);
        EXPECT_EQ(app.prompts.texts("message"), QStringList({QString::fromUtf8(c.message)})) << c.message;
        ASSERT_NE(app.window<TfrmGURPSCreature>(), nullptr) << c.message;
        EXPECT_EQ(app.currentPage(s), QLatin1String(c.page)) << c.message;
        EXPECT_EQ(app.read("Creatures/Rock Gull.mon"), before) << c.message;
    }
}

// An emptied climb rate is saved as "0", an emptied maximum appearing is saved empty, and a
// two-letter water class passes its check.
TEST(GURPSCreatureSheet, EmptyRatesBecomeZeroAndAnEmptyMaxAppearingStaysEmpty)
{
    Sheet app;
    TfrmGURPSCreature* s = app.open();
    typeText(s->edtGURPSCreatureMovementClimb, "");
    typeText(s->edtGURPSCreatureMaxAppearing, "");
    typeText(s->cmbGURPSCreatureMovementWaterClass, "AB");  // passes: not above "Z" in character order
    app.saveWithOK(s);
    ASSERT_EQ(app.window<TfrmGURPSCreature>(), nullptr) << app.prompts.last().toStdString();
    const QStringList lines = app.read("Creatures/Rock Gull.mon");
    EXPECT_EQ(lines.value(MovementClimb - 1), "0");
    EXPECT_EQ(lines.value(MaxAppearing - 1), "");
    EXPECT_EQ(lines.value(MovementWaterClass - 1), "AB");
}

// The file is named "Odd" but holds "Odd.Bird". Since the name field is read-only, the stored name
// reaches the name check, which refuses the dot and writes no file under that name.
TEST(GURPSCreatureSheet, AnInvalidNameIsReportedAsTheBuiltInSheetReportsIt)
{
    Sheet app;
    app.write("Creatures/Odd.mon", creatureLines(FixedLines, validGURPSCreature("Odd.Bird")));
    TfrmGURPSCreature* s = app.open("Odd");
    typeText(s->edtGURPSCreatureDiet, "Seeds");
    app.saveWithOK(s);
    EXPECT_EQ(app.prompts.texts("message"),
              QStringList({"Creature name must not contain the following characters: \\ / : * ? \" < > | ."}));
    EXPECT_FALSE(app.exists("Creatures/Odd.Bird.mon"));
}

// Each of the three fields drops every key but digits, so "1.2-a3" leaves "123". Backspace must
// still work on the filtered field.
TEST(GURPSCreatureSheet, SpeedMoveAndDodgeTakeDigitsOnly)
{
    Sheet app;
    TfrmGURPSCreature* s = app.open();
    for (plat::TEdit* e : {s->edtGURPSCreatureSpeed, s->edtGURPSCreatureMove, s->edtGURPSCreatureDodge}) {
        reachField(e);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, "1.2-a3");
        EXPECT_EQ(e->text(), "123") << e->objectName().toStdString();
        QTest::keyClick(e, Qt::Key_Backspace);
        EXPECT_EQ(e->text(), "12");
    }
}

// Showing page 3 fills the advantage and disadvantage lists from the library, sorted. The progress
// bar shown meanwhile is hidden again when the filling is done.
TEST(GURPSCreatureSheet, PagesFillTheirListsEmptiedFirst)
{
    Sheet app;
    TfrmGURPSCreature* s = app.open();
    reachField(s->pagGURPSCreaturePage3);
    EXPECT_EQ(s->combo("cmbGURPSCreatureAdvantage18")->Items(), QStringList({"Acute Hearing", "Night Vision"}));
    EXPECT_EQ(s->combo("cmbGURPSCreatureDisadvantage01")->Items(), QStringList({"Curious"}));
    EXPECT_FALSE(app.frm->frmProgressBar->isVisible());
    // Filled again, the lists hold each name once.
    s->PageFilled[TfrmGURPSCreature::Page3] = false;
    reachField(s->pagGURPSCreaturePage1);
    reachField(s->pagGURPSCreaturePage3);
    EXPECT_EQ(s->combo("cmbGURPSCreatureAdvantage01")->Items(), QStringList({"Acute Hearing", "Night Vision"}));
    // The loaded selection survives the refill.
    EXPECT_EQ(s->combo("cmbGURPSCreatureAdvantage01")->Text(), "Night Vision");

    // Page 5.2 before 5.1: blocks 3 and 4 from the loaded texts, no college lists yet.
    reachField(s->pagGURPSCreaturePage52);
    EXPECT_EQ(s->cmbGURPSCreatureCollege[0]->count(), 0);
    EXPECT_EQ(s->PageFilled, QVector<bool>({true, false, false, true, false}));
    reachField(s->pagGURPSCreaturePage51);
    // The college lists offer the colleges of the creature's class, and each of block 1's 31 spell
    // lists offers the spells of the chosen college, here Fire.
    EXPECT_EQ(s->cmbGURPSCreatureCollege[0]->Items(), QStringList({"Fire", "Plant"}));
    EXPECT_EQ(s->combo("cmbGURPSCreature1College31")->Items(), QStringList({"Spark", "Warm Hands"}));
    EXPECT_EQ(s->combo("cmbGURPSCreature2College01")->count(), 0);
    // Filling lists is not an edit.
    EXPECT_FALSE(s->Changed);
}

TEST(GURPSCreatureSheet, ClassAndCollegeChangesRebuildTheirLists)
{
    Sheet app;
    TfrmGURPSCreature* s = app.open();
    reachField(s->pagGURPSCreaturePage53);
    reachField(s->pagGURPSCreaturePage51);
    // Another college in block 1: its 31 lists at once.
    pick(s->cmbGURPSCreatureCollege[0], "Plant");
    EXPECT_EQ(s->combo("cmbGURPSCreature1College05")->Items(), QStringList({"Quick Sprout"}));
    EXPECT_TRUE(s->Changed);
    typeText(s->cmbGURPSCreatureCollege[1], "Light");
    // Light is a college of the other class, so no folder matches and the list stays empty.
    EXPECT_EQ(s->combo("cmbGURPSCreature2College01")->count(), 0);  // no such college in the class

    // Another class: the college lists follow, blocks 3 to 6 on their next showing.
    s->Changed = false;
    // A class change rebuilds the college lists and the spell lists of blocks already shown. The
    // flags for blocks 3 to 6 are cleared so they rebuild on their next showing, while the flag of
    // the page just rebuilt stays set.
    typeText(s->cmbGURPSCreatureClass, "Court Magic");
    EXPECT_TRUE(s->Changed);
    EXPECT_EQ(s->cmbGURPSCreatureCollege[3]->Items(), QStringList({"Light", "Mind"}));
    EXPECT_EQ(s->combo("cmbGURPSCreature2College01")->Items(), QStringList({"Glow Stone"}));
    // Block 1 still names Plant, so its spell list keeps Hedge Magic's Plant spells.
    EXPECT_EQ(s->combo("cmbGURPSCreature1College01")->Items(), QStringList({"Quick Sprout"}));  // Plant is no Court college
    EXPECT_EQ(s->PageFilled, QVector<bool>({false, false, true, false, false}));
    // A class that names no folder leaves the college lists as they were.
    typeText(s->cmbGURPSCreatureClass, "Nowhere");
    EXPECT_EQ(s->cmbGURPSCreatureCollege[0]->Items(), QStringList({"Light", "Mind"}));
}

// A double-click on a named row opens that item's editor with the row's name. An empty row gives a
// message instead of an editor.
TEST(GURPSCreatureSheet, DoubleClickedNamesOpenTheirEditors)
{
    Sheet app;
    TfrmGURPSCreature* s = app.open();
    reachField(s->pagGURPSCreaturePage3);
    QTest::mouseDClick(s->combo("cmbGURPSCreatureAdvantage01")->lineEdit(), Qt::LeftButton);
    ASSERT_NE(app.window<TfrmGURPSAdvantage>(), nullptr);
    EXPECT_EQ(app.window<TfrmGURPSAdvantage>()->AdvantageName, "Night Vision");
    QTest::mouseDClick(s->combo("cmbGURPSCreatureDisadvantage04")->lineEdit(), Qt::LeftButton);
    ASSERT_NE(app.window<TfrmGURPSDisadvantage>(), nullptr);
    // The empty disadvantage row 5 produces the single message checked further down.
    QTest::mouseDClick(s->combo("cmbGURPSCreatureDisadvantage05")->lineEdit(), Qt::LeftButton);
    reachField(s->pagGURPSCreaturePage42);
    QTest::mouseDClick(s->combo("cmbGURPSCreatureSkill01")->lineEdit(), Qt::LeftButton);
    ASSERT_NE(app.window<TfrmGURPSSkill>(), nullptr);
    EXPECT_EQ(app.window<TfrmGURPSSkill>()->SkillName, "Tracking");

    // A spell of block 4 opens from the college named in block 4.
    reachField(s->pagGURPSCreaturePage52);
    typeText(s->cmbGURPSCreatureCollege[3], "Plant");
    typeText(s->combo("cmbGURPSCreature4College09"), "Quick Sprout");
    QTest::mouseDClick(s->combo("cmbGURPSCreature4College09")->lineEdit(), Qt::LeftButton);
    TfrmGURPSSpell* spell = app.window<TfrmGURPSSpell>();
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->SpellClass, "Hedge Magic");
    EXPECT_EQ(spell->SpellCollege, "Plant");
    EXPECT_EQ(spell->SpellName, "Quick Sprout");
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"The disadvantage does not exist."}));

    reachField(s->pagGURPSCreaturePage1);
    QTest::mouseDClick(s->cmbGURPSCreatureMovementAirClass->lineEdit(), Qt::LeftButton);
    // A second double-click while the air class table is open adds no window and reports that the
    // table is already open.
    QTest::mouseDClick(s->cmbGURPSCreatureMovementAirClass->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(app.windows<TfrmTableAirManeuverabilityClasses>().size(), 1);
    EXPECT_EQ(app.prompts.last(), "Air maneuvrability class table is already open.");
}

// A drop onto a row of the same family swaps the whole rows, name, points and notes, and marks the
// sheet changed. A drop onto another family, another spell block, or from a college box changes
// nothing and leaves Changed false.
TEST(GURPSCreatureSheet, RowsOfOneFamilyExchangeByDragging)
{
    Sheet app;
    TfrmGURPSCreature* s = app.open();
    reachField(s->pagGURPSCreaturePage3);
    typeText(s->combo("cmbGURPSCreatureDisadvantage09"), "Greed");
    s->Changed = false;
    // The row-9 name was typed just before, so the swap shows that both directions move.
    dragOnto(s->combo("cmbGURPSCreatureDisadvantage04"), s->combo("cmbGURPSCreatureDisadvantage09"));
    EXPECT_EQ(s->combo("cmbGURPSCreatureDisadvantage09")->Text(), "Curious");
    EXPECT_EQ(s->edit("edtGURPSCreatureDisadvantagePoints09")->text(), "-5");
    EXPECT_EQ(s->edit("edtGURPSCreatureDisadvantageNotes09")->text(), "about shiny things");
    EXPECT_EQ(s->combo("cmbGURPSCreatureDisadvantage04")->Text(), "Greed");
    EXPECT_TRUE(s->Changed);

    // A disadvantage dropped onto an advantage row changes nothing.
    s->Changed = false;
    dragOnto(s->combo("cmbGURPSCreatureDisadvantage04"), s->combo("cmbGURPSCreatureAdvantage01"));
    EXPECT_EQ(s->combo("cmbGURPSCreatureAdvantage01")->Text(), "Night Vision");
    EXPECT_EQ(s->combo("cmbGURPSCreatureAdvantage04")->Text(), "");
    EXPECT_FALSE(s->Changed);

    // Spell rows of one block exchange; another block's row or a college box is refused.
    reachField(s->pagGURPSCreaturePage51);
    typeText(s->combo("cmbGURPSCreature2College01"), "Calm Voice");
    s->Changed = false;
    dragOnto(s->combo("cmbGURPSCreature2College01"), s->combo("cmbGURPSCreature1College03"));
    // A college box dragged onto a spell row is refused just like a row from another block.
    dragOnto(s->cmbGURPSCreatureCollege[1], s->combo("cmbGURPSCreature1College01"));
    EXPECT_EQ(s->combo("cmbGURPSCreature1College01")->Text(), "Spark");
    EXPECT_EQ(s->combo("cmbGURPSCreature1College03")->Text(), "");
    EXPECT_FALSE(s->Changed);
    // Row 20 starts empty; the swap moves row 1's spell and its points there.
    dragOnto(s->combo("cmbGURPSCreature1College01"), s->combo("cmbGURPSCreature1College20"));
    EXPECT_EQ(s->combo("cmbGURPSCreature1College20")->Text(), "Spark");
    EXPECT_EQ(s->edit("edtGURPSCreature1College20")->text(), "1");
    EXPECT_TRUE(s->Changed);

    // Attack rows.
    reachField(s->pagGURPSCreaturePage2);
    // Attack rows swap the attack name together with its percentage.
    dragOnto(s->edit("edtGURPSCreatureAttack02"), s->edit("edtGURPSCreatureAttack10"));
    EXPECT_EQ(s->edit("edtGURPSCreatureAttack10")->text(), "Wing buffet");
    EXPECT_EQ(s->edit("edtGURPSCreatureAttackPerc10")->text(), "20");
}

// An ecology line that reads exactly as the marker string is refused at save. The check jumps to
// page 6, where the ecology sits, even though the save started on page 1, and the file stays
// untouched.
TEST(GURPSCreatureSheet, ADescriptionLineEqualToAMarkerIsRefused)
{
    Sheet app;
    const QStringList before = app.read("Creatures/Rock Gull.mon");
    TfrmGURPSCreature* s = app.open();
    // Typing nothing at the end only places the cursor there, so the Return starts a new line that
    // holds nothing but the marker.
    typeAtEnd(s->memGURPSCreatureEcologyDescription, "");
    QTest::keyClick(s->memGURPSCreatureEcologyDescription, Qt::Key_Return);
    QTest::keyClicks(s->memGURPSCreatureEcologyDescription, "##PHYSICAL_DESCRIPTION##");
    reachField(s->pagGURPSCreaturePage1);
    app.saveWithOK(s);
    EXPECT_EQ(app.prompts.texts("message"),
              QStringList({"Creature ecology must not contain a line that reads \"##PHYSICAL_DESCRIPTION##\"."}));
    EXPECT_EQ(app.currentPage(s), "pagGURPSCreaturePage6");
    EXPECT_EQ(app.read("Creatures/Rock Gull.mon"), before);
}
