/*
 * Tests the built-in creature sheet through the main window as a user drives it. This covers
 * opening from the load menu, the save question on OK, the checks run before a save and the page
 * shown for the first failure, and alignment colours. It also covers pick lists filled the first
 * time their page is shown, editors opened by double-click, rows exchanged by dragging, the
 * picture, and refusals that leave another creature's file intact. The Sheet fixture writes a
 * Marsh Wolf record that passes every check, its picture, three skills and spells of two classes,
 * so each test changes only what it is about. Fields are changed with the harness's typing, which
 * leaves each field with Tab, so the sheet's own change and leave handling runs.
 */
#include "CreatureSheetHarness.h"

#include "library/Form_Skill.h"
#include "library/Form_Spell.h"
#include "library/Form_TableWaterManeuverabilityClasses.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Picture.h"
#include "sheets/CreatureOpeners.h"
#include "sheets/Form_Creature.h"

#include <QGroupBox>
#include <QMdiSubWindow>
#include <QTabWidget>

namespace {

using namespace creaturefile;

// The five description sections in marker order; the first holds a blank line and the third is
// empty, and the memos must keep both.
const QList<QStringList> kTexts{{"A grey wolf of the fens.", "", "Its howl carries far."},
                                {"Hunts in packs of six."},
                                {},
                                {"Dens under willow roots."},
                                {"Keeps the hare count down."}};

// A solid 40 × 30 image; tests compare encoded bytes, so each colour gives a distinct picture.
QByteArray jpeg(QColor colour)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(colour);
    return plat::encodeJpeg(img);
}

struct Sheet : CreatureApp {
    Sheet()
    {
        // validCreature passes every check, so a save fails only on what a test changes.
        write("Creatures/Marsh Wolf.mon", creatureLines(FixedLines, validCreature("Marsh Wolf"), kTexts));
        pf.writeBytes(data("Creatures/Marsh Wolf.jpg"), jpeg(Qt::darkGray));
        // The lower-case skill name checks that pick lists sort ignoring case.
        write("Skills/Herb Lore.ski", {"Herb Lore", "3", "Knowledge", "Wisdom", "Roots."});
        write("Skills/Night Watch.ski", {"Night Watch", "2", "Survival", "", "Awake."});
        write("Skills/boat handling.ski", {"boat handling", "2", "Travel", "", "Boats."});
        // Spells sit under Spells/class/level: Druid level 01 has two, 05 one and Immortal one.
        // There is no 02 folder, which gives the empty list checked later.
        write("Spells/Druid/01/Earth - Stone Grip.spe", {"Druid", "Earth", "01", "Stone Grip", "terra tene"});
        write("Spells/Druid/01/Water - Clear Spring.spe", {"Druid", "Water", "01", "Clear Spring", "aqua lux"});
        write("Spells/Druid/05/Air - Calm Wind.spe", {"Druid", "Air", "05", "Calm Wind", "venta sil"});
        write("Spells/Druid/Immortal/Earth - Mountain Heart.spe", {"Druid", "Earth", "Immortal", "Mountain Heart"});
        write("Spells/Shaman/01/Spirit - Ancestor Voice.spe", {"Shaman", "Spirit", "01", "Ancestor Voice"});
    }
    TfrmCreature* open(const QString& name = QStringLiteral("Marsh Wolf"))
    {
        return openThroughMenu<TfrmCreature>(name);
    }
    // OK, answering the save question with Yes.
    void saveWithOK(TfrmCreature* s)
    {
        // The Yes answer is queued before the click because the save question is asked while the
        // click is handled.
        prompts.yes();
        QTest::mouseClick(s->btnCreatureOK, Qt::LeftButton);
        // settle lets a closing sheet go before the test looks at the windows.
        settle();
    }
    QString currentPage(TfrmCreature* s) const { return s->pageControl()->currentWidget()->objectName(); }
};

// A click on the page's tab.
void showPage(TfrmCreature*, QWidget* page)
{
    // reachField clicks the page's own tab through the tab bar, as a user would, rather than
    // setting the current page.
    reachField(page);
}

} // namespace

TEST(CreatureSheet, OpensThroughTheMenuWithEveryValue)
{
    Sheet app;
    TfrmCreature* s = app.open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "CREATURE - Marsh Wolf");
    EXPECT_EQ(s->objectName(), "frmCreature");
    EXPECT_EQ(s->subWindow()->pos(), QPoint(0, 0));
    EXPECT_TRUE(s->edtCreatureName->isReadOnly());
    EXPECT_EQ(s->edtCreatureName->text(), "Marsh Wolf");
    EXPECT_EQ(s->cmbCreatureAlignment->Text(), "Neutral evil");
    EXPECT_EQ(s->edit("edtCreatureAttack02")->text(), "Claw");
    EXPECT_EQ(s->combo("cmbCreatureSkill03")->Text(), "Night Watch");
    EXPECT_EQ(s->edit("edtCreatureSkillNotes03")->text(), "at dusk");
    EXPECT_EQ(s->combo("cmbCreature1Level01")->Text(), "Earth - Stone Grip");
    EXPECT_EQ(s->memCreaturePhysicalDescription->Lines(), kTexts[0]);
    // Loading leaves the memo cursor at the start rather than after the inserted text.
    EXPECT_EQ(s->memCreaturePhysicalDescription->textCursor().position(), 0);
    EXPECT_EQ(s->memCreatureEcologyDescription->Lines(), kTexts[4]);
    EXPECT_EQ(s->imgCreature->jpegBytes(), jpeg(Qt::darkGray));
    // The class list holds the class folders found under Spells.
    EXPECT_EQ(s->cmbCreatureClass->Items(), QStringList({"Druid", "Shaman"}));
    EXPECT_FALSE(s->Changed);
    // The load command stays disabled while a creature sheet is open.
    EXPECT_FALSE(app.frm->cmdLoadCreature->isEnabled());
    EXPECT_FALSE(app.frm->frmProgressBar->isVisible());
    // No pick list is filled at opening.
    EXPECT_EQ(s->combo("cmbCreatureSkill01")->count(), 0);
    EXPECT_EQ(s->combo("cmbCreature1Level01")->count(), 0);
    // One flag each for pages 3, 4.1, 4.2 and 4.3, in that order, as the later page tests show.
    EXPECT_EQ(s->PageFilled, QVector<bool>(4, false));

    QTest::mouseClick(s->btnCreatureCancel, Qt::LeftButton);
    app.settle();
    EXPECT_EQ(app.window<TfrmCreature>(), nullptr);
    EXPECT_TRUE(app.frm->cmdLoadCreature->isEnabled());
    // Cancel on an unchanged sheet asks nothing.
    EXPECT_TRUE(app.prompts.texts("question").isEmpty());
}

TEST(CreatureSheet, SavingUnchangedValuesWritesTheSameLinesAndPicture)
{
    Sheet app;
    const QStringList before = app.read("Creatures/Marsh Wolf.mon");
    TfrmCreature* s = app.open();
    // A change undone still asks and saves.
    typeText(s->edtCreatureDiet, "Hares");
    typeText(s->edtCreatureDiet, "");
    EXPECT_TRUE(s->Changed);
    app.saveWithOK(s);
    EXPECT_EQ(app.prompts.texts("question"), QStringList({"The creature has changed. Would you like to save it?"}));
    EXPECT_EQ(app.prompts.titles("question"), QStringList({"WARNING"}));
    EXPECT_EQ(app.window<TfrmCreature>(), nullptr);
    EXPECT_EQ(app.read("Creatures/Marsh Wolf.mon"), before);
    // The picture is rewritten as well, with the same bytes.
    EXPECT_EQ(app.pf.bytes(app.data("Creatures/Marsh Wolf.jpg")), jpeg(Qt::darkGray));
}

TEST(CreatureSheet, EditedValuesAreSavedAndReopenTheSame)
{
    Sheet app;
    TfrmCreature* s = app.open();
    typeText(s->edtCreatureClimateTerrain, "Reed beds");
    typeText(s->cmbCreatureMovementAirClass, "B7");  // a letter and a digit is kept as typed
    typeText(s->edtCreatureHitDice, "$A");           // hexadecimal passes and is saved as typed
    typeText(s->edit("edtCreatureSaveMagic"), "12");
    // The combat section holds one line, so the typed text joins it: "Hunts in packs of six."
    // followed by " Flees from fire.".
    typeAtEnd(s->memCreatureCombatDescription, " Flees from fire.");
    // Typing nothing only moves the cursor to the end, so the Return below starts a new paragraph
    // after the existing line.
    typeAtEnd(s->memCreatureHabitatSocietyDescription, "");
    QTest::keyClick(s->memCreatureHabitatSocietyDescription, Qt::Key_Return);
    QTest::keyClicks(s->memCreatureHabitatSocietyDescription, "A long line that the memo wraps at its width because "
                                                              "it goes on and on well past the right edge of the box.");
    app.saveWithOK(s);
    ASSERT_EQ(app.window<TfrmCreature>(), nullptr) << app.prompts.last().toStdString();

    const QStringList lines = app.read("Creatures/Marsh Wolf.mon");
    EXPECT_EQ(lines.value(ClimateTerrain - 1), "Reed beds");
    EXPECT_EQ(lines.value(MovementAirClass - 1), "B7");
    EXPECT_EQ(lines.value(HitDice - 1), "$A");
    EXPECT_EQ(lines.value(SaveMagic - 1), "12");
    const creaturefile::Record r = creaturefile::Record::fromLines(lines);
    EXPECT_EQ(r.sections[CombatDescription], QStringList({"Hunts in packs of six. Flees from fire."}));
    // A wrapped paragraph stays one line.
    EXPECT_EQ(r.sections[HabitatSocietyDescription].size(), 2);

    s = app.open();
    EXPECT_EQ(s->edtCreatureClimateTerrain->text(), "Reed beds");
    EXPECT_EQ(s->cmbCreatureMovementAirClass->Text(), "B7");
    // Reopening shows the two paragraphs as saved, with the long line still whole.
    EXPECT_EQ(s->memCreatureHabitatSocietyDescription->Lines(), r.sections[HabitatSocietyDescription]);
}

TEST(CreatureSheet, OkWithoutChangeAndNoLeaveTheFile)
{
    Sheet app;
    const QStringList before = app.read("Creatures/Marsh Wolf.mon");
    TfrmCreature* s = app.open();
    // OK on an unchanged sheet closes it without a question.
    QTest::mouseClick(s->btnCreatureOK, Qt::LeftButton);
    app.settle();
    EXPECT_EQ(app.window<TfrmCreature>(), nullptr);
    EXPECT_TRUE(app.prompts.texts("question").isEmpty());

    s = app.open();
    typeText(s->edtCreatureDiet, "Fish");
    // No discards the typed diet: the sheet closes and the file keeps its lines.
    app.prompts.no();
    QTest::mouseClick(s->btnCreatureOK, Qt::LeftButton);
    app.settle();
    EXPECT_EQ(app.window<TfrmCreature>(), nullptr);
    EXPECT_EQ(app.read("Creatures/Marsh Wolf.mon"), before);
}

TEST(CreatureSheet, ChecksRunInFormOrderAndShowTheFirstFailureOnItsPage)
{
    // Each case types into one or more fields of a fresh sheet and expects a single ERROR message
    // and the page of the first failing field. Size is checked before the attack chances, so the
    // first case reports only size, although its empty second chance would also fail. The sum case
    // adds 70 + 20 = 90%. In the last case the reflex save on page 2 and the climb rate on page 1
    // both fail, and climb comes first in form order.
    struct Case {
        std::vector<std::pair<const char*, const char*>> typed;
        const char* message;
        const char* page;
    } cases[] = {
        {{{"cmbCreatureSize", "Average"}, {"edtCreatureAttackPerc02", ""}}, "Creature size must be a valid value from the selection.", "pagCreaturePage1"},
        {{{"cmbCreatureSize", ""}}, "Creature size must be a valid value from the selection.", "pagCreaturePage1"},
        {{{"edtCreatureMovementGround", "-1"}}, "Creature ground movement rate value must be greater than zero.", "pagCreaturePage1"},
        {{{"edtCreatureMovementWater", "x"}}, "Creature water movement rate value must be a round number.", "pagCreaturePage1"},
        {{{"cmbCreatureMovementWaterClass", "1A"}}, "Creature water movement class must be a valid value from the selection.", "pagCreaturePage1"},
        {{{"cmbCreatureMovementAirClass", "ZZ"}}, "Creature air movement class must be a valid value from the selection.", "pagCreaturePage1"},
        {{{"edtCreatureMovementPhasing", "1.5"}}, "Creature phasing movement rate value must be a round number.", "pagCreaturePage1"},
        {{{"edtCreature6thSense", "x"}}, "Creature 6th sense value must be a round number.", "pagCreaturePage1"},
        {{{"edtCreatureVision", "-2"}}, "Creature vision value must be greater or equal to zero.", "pagCreaturePage1"},
        {{{"edtCreatureStrength", "0"}}, "Creature strength value must be greater than zero.", "pagCreaturePage1"},
        {{{"edtCreatureAimModifier", "+x"}}, "Creature aim bonus/penalty value must be a round number.", "pagCreaturePage1"},
        {{{"edtCreatureArmorClass", ""}}, "Creature armor class must be a round number.", "pagCreaturePage2"},
        {{{"edtCreatureHitDice", ""}}, "Creature hit dice must be a round number.", "pagCreaturePage2"},
        {{{"edtCreatureHitDice", "0"}}, "Creature hit dice must be greater than zero.", "pagCreaturePage2"},
        {{{"edtCreatureHitDice", "10001"}}, "Creature hit dice must not be greater than 10000.", "pagCreaturePage2"},
        {{{"edtCreatureInitiative", ""}}, "Creature initiative must be a round number.", "pagCreaturePage2"},
        {{{"edtCreatureMorale", "101"}}, "Creature morale must be a value between 0 and 100.", "pagCreaturePage2"},
        {{{"edtCreatureAttacks", "0"}}, "Creature number of attacks must be greater than zero.", "pagCreaturePage2"},
        {{{"edtCreatureShieldPoints", "-1"}}, "Creature shield points must be greater or equal to zero.", "pagCreaturePage2"},
        {{{"edtCreatureShieldReg", "x"}}, "Creature shield points regeneration value must be a round number.", "pagCreaturePage2"},
        {{{"edtCreatureAttackPerc02", "20"}}, "Creature sum of attack type chances must be 100%. At the moment the sum is 90%.", "pagCreaturePage2"},
        {{{"edtCreatureAttackPerc01", "0"}}, "Creature attack type n\u00b0 1 percentage value must be greater than zero.", "pagCreaturePage2"},
        {{{"edtCreatureAttack03", "Tail"}}, "Creature attack type n\u00b0 3 data is incomplete.", "pagCreaturePage2"},
        {{{"edtCreatureAttackPerc02", "thirty"}}, "Creature attack type n\u00b0 2 percentage value must be a round number.", "pagCreaturePage2"},
        {{{"edtCreatureSaveReflex", "x"}}, "Creature reflex saving throw value must be a round number.", "pagCreaturePage2"},
        {{{"edtCreatureQiPoints", "-1"}}, "Creature Qi points value must be greater or equal to zero.", "pagCreaturePage41"},
        {{{"edtCreaturePsyonicResistance", "x"}}, "Creature psyonic resistance must be a round number.", "pagCreaturePage41"},
        // The first failure wins, whatever comes after it.
        {{{"edtCreatureSaveReflex", "x"}, {"edtCreatureMovementClimb", "-3"}}, "Creature climb movement rate value must be greater than zero.", "pagCreaturePage1"},
    };
    for (const Case& c : cases) {
        Sheet app;
        const QStringList before = app.read("Creatures/Marsh Wolf.mon");
        TfrmCreature* s = app.open();
        // Edits and editable combos take text differently, so the control is told apart by its
        // type.
        for (const auto& [name, text] : c.typed) {
            QWidget* w = s->control(QLatin1String(name));
            ASSERT_NE(w, nullptr) << name;
            if (auto* e = dynamic_cast<plat::TEdit*>(w)) {
                typeText(e, QString::fromUtf8(text));
            } else {
                typeText(dynamic_cast<plat::TComboBox*>(w), QString::fromUtf8(text));
            }
        }
        // Page 5 holds none of the checked fields, so the page shown afterwards proves the sheet
        // moved to the failing field.
        s->pageControl()->setCurrentWidget(s->pagCreaturePage5);
        app.saveWithOK(s);
        // Exactly one message, since the checks stop at the first failure.
        EXPECT_EQ(app.prompts.texts("message"), QStringList({QString::fromUtf8(c.message)})) << c.message;
        EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"})) << c.message;
        ASSERT_NE(app.window<TfrmCreature>(), nullptr) << c.message;
        EXPECT_EQ(app.currentPage(s), QLatin1String(c.page)) << c.message;
        // A failed save keeps the sheet open, keeps Changed set and leaves the file untouched.
        EXPECT_TRUE(s->Changed);
        EXPECT_EQ(app.read("Creatures/Marsh Wolf.mon"), before) << c.message;
    }
}

TEST(CreatureSheet, EmptyRatesAndModifiersAreSavedAsZero)
{
    // earlierError opens a record whose name fails its check, so the save stops before writing;
    // the other cases save Marsh Wolf.
    struct Case {
        const char* field;
        bool earlierError;
    } cases[] = {
        {"edtCreatureCombatMeleeModifier", true},
        {"edtCreatureCombatRangedModifier", false},
        {"edtCreatureMovementClimb", true},
        {"edtCreatureMovementBurrow", false},
    };
    for (const Case& c : cases) {
        Sheet app;
        // An earlier failure: a first line that breaks the name rule.
        app.write("Creatures/Odd.mon", creatureLines(FixedLines, validCreature("Odd.Wolf")));
        TfrmCreature* s = c.earlierError ? app.open("Odd") : app.open();
        // The field is cleared, and the save must turn it into 0.
        typeText(s->edit(QLatin1String(c.field)), QString());
        app.saveWithOK(s);
        if (c.earlierError) {
            ASSERT_NE(app.window<TfrmCreature>(), nullptr);
            // The cleared field already shows 0 although the save failed at the name, so the zero
            // is written into the field even when the save fails.
            EXPECT_EQ(s->edit(QLatin1String(c.field))->text(), "0") << c.field;
        } else {
            EXPECT_EQ(app.window<TfrmCreature>(), nullptr) << c.field << " " << app.prompts.last().toStdString();
            // lineOf gives the field's 1-based line, one more than its list index.
            EXPECT_EQ(app.read("Creatures/Marsh Wolf.mon").value(creaturefile::lineOf(QLatin1String(c.field)) - 1), "0")
                << c.field;
        }
    }
}

TEST(CreatureSheet, AnEmptyNameIsReportedFirst)
{
    Sheet app;
    // The empty name, the unknown size and attack row 3 without a percentage would each fail, but
    // only the name is reported and page 1 shown.
    QMap<int, QString> v = validCreature("");
    v[creaturefile::Size] = "Big";
    v[creaturefile::attackRowLine(3)] = "Tail";
    app.write("Creatures/Nameless.mon", creatureLines(FixedLines, v));
    TfrmCreature* s = app.open("Nameless");
    typeText(s->edtCreatureDiet, "Moss");
    // Page 2 is current, so the switch to page 1 is visible.
    s->pageControl()->setCurrentWidget(s->pagCreaturePage2);
    app.saveWithOK(s);
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"Creature name must be inserted."}));
    EXPECT_EQ(app.currentPage(s), "pagCreaturePage1");
}

TEST(CreatureSheet, AlignmentColoursEveryPageAndGroupBox)
{
    // Picked alignments colour green, yellow or red by their good, neutral or evil part; an empty
    // or unknown typed alignment gives silver, 192 on each channel.
    struct Case {
        const char* alignment;
        bool picked;  // chosen from the list, else typed
        QColor colour;
    } cases[] = {
        {"Lawful good", true, QColor(0, 192, 0)},        {"Chaotic good", true, QColor(0, 192, 0)},
        {"Neutral", true, QColor(192, 192, 0)},          {"Chaotic neutral", true, QColor(192, 192, 0)},
        {"Neutral evil", true, QColor(192, 0, 0)},       {"", false, QColor(192, 192, 192)},
        {"Undecided", false, QColor(192, 192, 192)},     {"Lawful evil", true, QColor(192, 0, 0)},
    };
    // One sheet serves every case, so each case starts from the colour the one before left.
    Sheet app;
    TfrmCreature* s = app.open();
    for (const Case& c : cases) {
        if (c.picked) pick(s->cmbCreatureAlignment, QLatin1String(c.alignment));
        else typeText(s->cmbCreatureAlignment, QLatin1String(c.alignment));
        for (sheets::TTabSheet* page : pagesOf(s->pageControl()))
            EXPECT_EQ(plat::ColorToQColor(page->Color()).name(), c.colour.name())
                << c.alignment << " " << page->objectName().toStdString();
        const QList<QGroupBox*> boxes = s->findChildren<QGroupBox*>();
        // The sheet has 16 group boxes, each filling its background with the page colour.
        EXPECT_EQ(boxes.size(), 16);
        for (QGroupBox* g : boxes) {
            EXPECT_TRUE(g->autoFillBackground()) << g->objectName().toStdString();
            EXPECT_EQ(g->palette().color(QPalette::Window).name(), c.colour.name()) << g->objectName().toStdString();
        }
    }
    // Changing the alignment sets Changed.
    EXPECT_TRUE(s->Changed);
    // The page shows the colour over its whole area.
    const QImage shot = s->pagCreaturePage1->grab().toImage();
    // Pixels near the bottom right and at the left edge carry the red of the last case, Lawful
    // evil.
    EXPECT_EQ(QColor(shot.pixel(shot.width() - 3, shot.height() - 3)).name(), QColor(192, 0, 0).name());
    EXPECT_EQ(QColor(shot.pixel(2, shot.height() / 2)).name(), QColor(192, 0, 0).name());
}

TEST(CreatureSheet, AnAlignmentInOtherLettersColoursSilver)
{
    Sheet app;
    QMap<int, QString> v = validCreature("Pale Wolf");
    // The lower-case values are written straight into the file, bypassing the sheet.
    v[creaturefile::Alignment] = "lawful good";
    v[creaturefile::Size] = "medium";
    app.write("Creatures/Pale Wolf.mon", creatureLines(FixedLines, v));
    TfrmCreature* s = app.open("Pale Wolf");
    // Alignment matching counts letter case, so the lower-case text falls to silver; colouring at
    // opening does not set Changed.
    for (sheets::TTabSheet* page : pagesOf(s->pageControl())) EXPECT_EQ(page->Color(), plat::clSilver);
    EXPECT_FALSE(s->Changed);
    // The size in other letters fails its check.
    typeText(s->edtCreatureDiet, "Hares");
    app.saveWithOK(s);
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"Creature size must be a valid value from the selection."}));
}

TEST(CreatureSheet, PagesFillTheirListsWhenFirstShown)
{
    Sheet app;
    TfrmCreature* s = app.open();
    // Showing page 3 fills its lists and sets only the first flag.
    showPage(s, s->pagCreaturePage3);
    EXPECT_EQ(s->PageFilled, QVector<bool>({true, false, false, false}));
    // All ten skill combos get the same three names, sorted ignoring case.
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(s->combo(QStringLiteral("cmbCreatureSkill%1").arg(r, 2, 10, QLatin1Char('0')))->Items(),
                  QStringList({"boat handling", "Herb Lore", "Night Watch"}));
    // Filling keeps the loaded texts.
    EXPECT_EQ(s->combo("cmbCreatureSkill03")->Text(), "Night Watch");
    EXPECT_EQ(s->combo("cmbCreatureSkill02")->Text(), "");
    // Filling lists does not set Changed.
    EXPECT_FALSE(s->Changed);
    EXPECT_TRUE(s->pageControl()->isVisible());

    showPage(s, s->pagCreaturePage41);
    // The last level 1 row lists both spells of folder 01, as every row of that level does.
    EXPECT_EQ(s->combo("cmbCreature1Level16")->Items(), QStringList({"Earth - Stone Grip", "Water - Clear Spring"}));
    EXPECT_EQ(s->combo("cmbCreature2Level01")->count(), 0);  // no folder 02: an empty list, nothing said
    EXPECT_EQ(s->combo("cmbCreature5Level01")->count(), 0);  // page 4.2 not shown yet
    // The progress bar is not left showing after filling.
    EXPECT_FALSE(app.frm->frmProgressBar->isVisible());
    showPage(s, s->pagCreaturePage43);
    EXPECT_EQ(s->combo("cmbCreatureImmortalLevel32")->Items(), QStringList({"Earth - Mountain Heart"}));
    EXPECT_TRUE(app.prompts.texts("message").isEmpty());

    // A second sheet has flags of its own: the first one's stay set.
    app.write("Creatures/Cinder Toad.mon", creatureLines(FixedLines, validCreature("Cinder Toad")));
    // The second sheet is set up by hand with its folder, rule system and name, then added and
    // opened with PreMDI.
    auto* second = new TfrmCreature;
    second->AppFolder = s->AppFolder;
    second->RuleSystem = s->RuleSystem;
    second->CreatureName = "Cinder Toad";
    app.frm->addChild(second);
    second->PreMDI();
    EXPECT_EQ(second->PageFilled, QVector<bool>(4, false));
    // The first sheet's flags for pages 3, 4.1 and 4.3 stay set; 4.2 was never shown on it.
    EXPECT_EQ(s->PageFilled, QVector<bool>({true, true, false, true}));
    typeText(s->edtCreatureDiet, "Eels");
    typeText(second->edtCreatureDiet, "Flies");
    // s was typed into, so its Changed holds; typing in the second sheet does not clear it.
    EXPECT_TRUE(s->Changed);
}

TEST(CreatureSheet, RefreshRebuildsTheSpellListsOfTheClass)
{
    Sheet app;
    TfrmCreature* s = app.open();
    // Page 4.2 is shown first, so its flag is set before the class changes.
    showPage(s, s->pagCreaturePage42);
    EXPECT_EQ(s->combo("cmbCreature5Level01")->Items(), QStringList({"Air - Calm Wind"}));
    showPage(s, s->pagCreaturePage41);
    // Another class typed: the lists stay until Refresh.
    typeText(s->cmbCreatureClass, "Shaman");
    EXPECT_TRUE(s->Changed);
    EXPECT_EQ(s->combo("cmbCreature1Level01")->Items(), QStringList({"Earth - Stone Grip", "Water - Clear Spring"}));
    // Changed is cleared so that the test can see Refresh leave it unset.
    s->Changed = false;
    // Refresh rebuilds the level lists of page 4.1 from the Shaman folder and clears the flag of
    // page 4.2.
    QTest::mouseClick(s->btnCharacterRefreshSpellList, Qt::LeftButton);
    EXPECT_EQ(s->combo("cmbCreature1Level01")->Items(), QStringList({"Spirit - Ancestor Voice"}));
    EXPECT_EQ(s->PageFilled, QVector<bool>({false, true, false, false}));
    EXPECT_FALSE(s->Changed);
    // Levels 5 to 8 follow the class when their page is shown again.
    EXPECT_EQ(s->combo("cmbCreature5Level01")->Items(), QStringList({"Air - Calm Wind"}));
    showPage(s, s->pagCreaturePage42);
    // Shaman has no level 05 folder, so refilling gives an empty list.
    EXPECT_EQ(s->combo("cmbCreature5Level01")->count(), 0);

    // A class without a folder warns and changes nothing.
    showPage(s, s->pagCreaturePage41);
    typeText(s->cmbCreatureClass, "Bard");
    QTest::mouseClick(s->btnCharacterRefreshSpellList, Qt::LeftButton);
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"There are no spells for the specified class."}));
    EXPECT_EQ(app.prompts.titles("message"), QStringList({"WARNING"}));
    EXPECT_EQ(s->combo("cmbCreature1Level01")->Items(), QStringList({"Spirit - Ancestor Voice"}));
}

TEST(CreatureSheet, DoubleClickedNamesOpenTheirEditors)
{
    Sheet app;
    TfrmCreature* s = app.open();
    showPage(s, s->pagCreaturePage3);
    // A double-click on a skill combo's edit opens the skill editor for the combo's text.
    QTest::mouseDClick(s->combo("cmbCreatureSkill03")->lineEdit(), Qt::LeftButton);
    ASSERT_NE(app.window<TfrmSkill>(), nullptr);
    EXPECT_EQ(app.window<TfrmSkill>()->SkillName, "Night Watch");
    // Editors open at the top-left corner of the work area.
    EXPECT_EQ(app.window<TfrmSkill>()->subWindow()->pos(), QPoint(0, 0));
    QTest::mouseDClick(s->combo("cmbCreatureSkill02")->lineEdit(), Qt::LeftButton);  // empty box
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"The skill does not exist."}));

    showPage(s, s->pagCreaturePage41);
    // The text "Earth - Stone Grip" splits at the hyphen into school and name, the row's level
    // gives "01", and the class combo gives Druid.
    QTest::mouseDClick(s->combo("cmbCreature1Level01")->lineEdit(), Qt::LeftButton);
    TfrmSpell* spell = app.window<TfrmSpell>();
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->SpellClass, "Druid");
    EXPECT_EQ(spell->SpellSchool, "Earth");
    EXPECT_EQ(spell->SpellLevel, "01");
    EXPECT_EQ(spell->SpellName, "Stone Grip");
    // Each double-click opens another editor.
    QTest::mouseDClick(s->combo("cmbCreature1Level01")->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(app.windows<TfrmSpell>().size(), 2);

    // Earlier messages are cleared, so the three refusals below are counted alone.
    app.prompts.clear();
    struct Case {
        const char* box;
        const char* text;
    } missing[] = {{"cmbCreature1Level02", "Stone Grip"},        // no hyphen: school empty, name less one letter
                   {"cmbCreature2Level01", "Earth - Stone Grip"}, // another level's folder
                   {"cmbCreature1Level03", "Earth - ../../x"}};   // not a file name
    // Each box is typed into and double-clicked, and none of the three opens an editor.
    for (const Case& c : missing) {
        typeText(s->combo(QLatin1String(c.box)), QLatin1String(c.text));
        QTest::mouseDClick(s->combo(QLatin1String(c.box))->lineEdit(), Qt::LeftButton);
    }
    EXPECT_EQ(app.prompts.texts("message"),
              QStringList({"The spell does not exist.", "The spell does not exist.", "The spell does not exist."}));
    // The two editors from before are still the only ones.
    EXPECT_EQ(app.windows<TfrmSpell>().size(), 2);
}

TEST(CreatureSheet, TheWaterClassTableOpensOnce)
{
    Sheet app;
    TfrmCreature* s = app.open();
    // The water class combo opens the maneuverability class table.
    QTest::mouseDClick(s->cmbCreatureMovementWaterClass->lineEdit(), Qt::LeftButton);
    EXPECT_NE(app.window<TfrmTableWaterManeuverabilityClasses>(), nullptr);
    QTest::mouseDClick(s->cmbCreatureMovementWaterClass->lineEdit(), Qt::LeftButton);
    // A second double-click opens no second table and reports an ERROR instead.
    EXPECT_EQ(app.windows<TfrmTableWaterManeuverabilityClasses>().size(), 1);
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"Water maneuvrability class table is already open."}));
    EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
}

TEST(CreatureSheet, DraggingARowOntoAnotherOfItsFamilyExchangesThem)
{
    Sheet app;
    TfrmCreature* s = app.open();
    showPage(s, s->pagCreaturePage3);
    // Row 7 gets points of its own, so the exchange shows in both directions.
    typeText(s->edit("edtCreatureSkillPoints07"), "5");
    // Changed is cleared, so the drag alone must set it.
    s->Changed = false;
    // Skill 3 onto skill 7: name, points and notes move together, and row 7's lone points value of
    // 5 comes back to row 3.
    dragOnto(s->combo("cmbCreatureSkill03"), s->combo("cmbCreatureSkill07"));
    EXPECT_EQ(s->combo("cmbCreatureSkill07")->Text(), "Night Watch");
    EXPECT_EQ(s->edit("edtCreatureSkillPoints07")->text(), "2");
    EXPECT_EQ(s->edit("edtCreatureSkillNotes07")->text(), "at dusk");
    EXPECT_EQ(s->combo("cmbCreatureSkill03")->Text(), "");
    EXPECT_EQ(s->edit("edtCreatureSkillPoints03")->text(), "5");
    EXPECT_TRUE(s->Changed);

    // Attack rows drag at the press; a click on the same edit changes nothing.
    showPage(s, s->pagCreaturePage2);
    s->Changed = false;
    // A press and release without movement only focuses the edit.
    QTest::mouseClick(s->edit("edtCreatureAttack01"), Qt::LeftButton);
    EXPECT_EQ(s->edit("edtCreatureAttack01")->text(), "Bite");
    EXPECT_FALSE(s->Changed);
    EXPECT_TRUE(s->edit("edtCreatureAttack01")->hasFocus());
    dragOnto(s->edit("edtCreatureAttack01"), s->edit("edtCreatureAttack02"));
    EXPECT_EQ(s->edit("edtCreatureAttack01")->text(), "Claw");
    // The percentage moves with its attack, so Claw brings 30 to row 1.
    EXPECT_EQ(s->edit("edtCreatureAttackPerc01")->text(), "30");
    EXPECT_EQ(s->edit("edtCreatureAttack02")->text(), "Bite");
    EXPECT_TRUE(s->Changed);
}

TEST(CreatureSheet, DropsFromAnotherFamilyOrLevelAreRefused)
{
    Sheet app;
    TfrmCreature* s = app.open();
    showPage(s, s->pagCreaturePage41);
    // Level 2 row 1 gets a spell, so a wrongly accepted drop would show.
    typeText(s->combo("cmbCreature2Level01"), "Fire - Ember Touch");
    s->Changed = false;
    // A level 2 row onto a level 1 row.
    dragOnto(s->combo("cmbCreature2Level01"), s->combo("cmbCreature1Level01"));
    EXPECT_EQ(s->combo("cmbCreature1Level01")->Text(), "Earth - Stone Grip");
    EXPECT_EQ(s->combo("cmbCreature2Level01")->Text(), "Fire - Ember Touch");
    // A count field is no row handle.
    dragOnto(s->edit("edtCreature1Level01"), s->combo("cmbCreature1Level05"));
    EXPECT_EQ(s->combo("cmbCreature1Level05")->Text(), "");
    // Neither refused drop sets Changed.
    EXPECT_FALSE(s->Changed);
    // Within one level the rows exchange count and spell.
    dragOnto(s->combo("cmbCreature1Level01"), s->combo("cmbCreature1Level05"));
    EXPECT_EQ(s->combo("cmbCreature1Level05")->Text(), "Earth - Stone Grip");
    // Row 1's count of 2 moves with its spell to row 5.
    EXPECT_EQ(s->edit("edtCreature1Level05")->text(), "2");
    EXPECT_TRUE(s->Changed);

    // The Immortal rows exchange among themselves.
    showPage(s, s->pagCreaturePage43);
    // Immortal row 20 is filled, then dragged onto row 2, which leaves row 20 empty.
    typeText(s->combo("cmbCreatureImmortalLevel20"), "Earth - Mountain Heart");
    dragOnto(s->combo("cmbCreatureImmortalLevel20"), s->combo("cmbCreatureImmortalLevel02"));
    EXPECT_EQ(s->combo("cmbCreatureImmortalLevel02")->Text(), "Earth - Mountain Heart");
    EXPECT_EQ(s->combo("cmbCreatureImmortalLevel20")->Text(), "");
    // An Immortal row dropped on a level 10 row is refused, so that row stays empty.
    dragOnto(s->combo("cmbCreatureImmortalLevel02"), s->combo("cmbCreature10Level02"));
    EXPECT_EQ(s->combo("cmbCreature10Level02")->Text(), "");
}

TEST(CreatureSheet, APictureChosenIsSavedAndAMissingOneBecomesThePlaceholder)
{
    Sheet app;
    app.pf.writeBytes("chosen.jpg", jpeg(Qt::red));
    // A text file under a picture name, to be refused when chosen.
    app.pf.writeBytes("chosen.txt", "not a picture");
    TfrmCreature* s = app.open();
    // prompts.pictures queues the answers to the next picture choices: the text file first, then
    // the JPEG.
    app.prompts.pictures << app.pf.file("chosen.txt") << app.pf.file("chosen.jpg");
    QTest::mouseDClick(s->imgCreature, Qt::LeftButton);
    // The text file is reported once and the sheet stays unchanged.
    EXPECT_EQ(app.prompts.texts("message").size(), 1);
    EXPECT_FALSE(s->Changed);
    QTest::mouseDClick(s->imgCreature, Qt::LeftButton);
    EXPECT_TRUE(s->Changed);
    app.saveWithOK(s);
    // The saved picture is the red one chosen.
    EXPECT_EQ(app.pf.bytes(app.data("Creatures/Marsh Wolf.jpg")), jpeg(Qt::red));

    // A creature without a picture opens with the placeholder and saves it.
    app.write("Creatures/Cinder Toad.mon", creatureLines(FixedLines, validCreature("Cinder Toad")));
    s = app.open("Cinder Toad");
    // A creature with no picture shows the placeholder bytes and saves them as its picture.
    EXPECT_EQ(s->imgCreature->jpegBytes(), sheets::placeholderPicture());
    typeText(s->edtCreatureDiet, "Beetles");
    app.saveWithOK(s);
    EXPECT_EQ(app.pf.bytes(app.data("Creatures/Cinder Toad.jpg")), sheets::placeholderPicture());
}

TEST(CreatureSheet, APictureThatCannotBeReadIsReportedAndLeftAlone)
{
    Sheet app;
    // The picture file holds bytes that are not a JPEG.
    app.pf.writeBytes(app.data("Creatures/Marsh Wolf.jpg"), "broken");
    TfrmCreature* s = app.open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(app.prompts.texts("message").size(), 1);
    EXPECT_TRUE(app.prompts.last().contains("could not be read")) << app.prompts.last().toStdString();
    // The sheet still opens complete after the message.
    EXPECT_TRUE(s->edtCreatureName->isReadOnly());
    EXPECT_FALSE(app.frm->frmProgressBar->isVisible());
    typeText(s->edtCreatureDiet, "Eels");
    app.saveWithOK(s);
    EXPECT_EQ(app.window<TfrmCreature>(), nullptr);
    // Saving leaves the unreadable picture file as it was.
    EXPECT_EQ(app.pf.bytes(app.data("Creatures/Marsh Wolf.jpg")), QByteArray("broken"));
}

TEST(CreatureSheet, ASaveNeverReplacesAnotherCreature)
{
    Sheet app;
    // A file whose first line names another existing creature, in other letters.
    QMap<int, QString> v = validCreature("MARSH WOLF");
    // The file is named Wolf Copy, but the save uses the name in its first line.
    app.write("Creatures/Wolf Copy.mon", creatureLines(FixedLines, v));
    const QStringList wolf = app.read("Creatures/Marsh Wolf.mon");
    TfrmCreature* s = app.open("Wolf Copy");
    typeText(s->edtCreatureDiet, "Anything");
    app.saveWithOK(s);
    // The name comparison ignores letter case, so MARSH WOLF matches the existing Marsh Wolf.
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"A creature named \"MARSH WOLF\" already exists."}));
    EXPECT_NE(app.window<TfrmCreature>(), nullptr);
    // Neither the other creature's lines nor its picture are touched.
    EXPECT_EQ(app.read("Creatures/Marsh Wolf.mon"), wolf);
    EXPECT_EQ(app.pf.bytes(app.data("Creatures/Marsh Wolf.jpg")), jpeg(Qt::darkGray));

    // The opened file under another spelling is the same record: saved in place.
    QTest::mouseClick(s->btnCreatureCancel, Qt::LeftButton);
    app.settle();
    app.prompts.clear();
    // Bog Hound.mon has the first line "bog hound", which differs from the opened file only in
    // letter case, so it counts as the same record.
    app.write("Creatures/Bog Hound.mon", creatureLines(FixedLines, validCreature("bog hound")));
    s = app.open("Bog Hound");
    typeText(s->edtCreatureDiet, "Frogs");
    app.saveWithOK(s);
    EXPECT_TRUE(app.prompts.texts("message").isEmpty()) << app.prompts.last().toStdString();
    // The saved lines are read back under the first line's spelling.
    EXPECT_EQ(app.read("Creatures/bog hound.mon").value(Diet - 1), "Frogs");
}

TEST(CreatureSheet, AFailedWriteIsReportedAndTheSheetStaysOpen)
{
    Sheet app;
    QMap<int, QString> v = validCreature("Ghost");
    app.write("Creatures/Ghost Copy.mon", creatureLines(FixedLines, v));
    // A folder at Ghost.mon, where the save of the Ghost Copy record writes, makes the write fail.
    app.pf.mkdir(app.data("Creatures/Ghost.mon"));  // a folder where the file goes
    TfrmCreature* s = app.open("Ghost Copy");
    typeText(s->edtCreatureDiet, "Mist");
    app.saveWithOK(s);
    ASSERT_EQ(app.prompts.texts("message").size(), 1);
    // The message names the target file.
    EXPECT_TRUE(app.prompts.last().contains("Ghost.mon")) << app.prompts.last().toStdString();
    EXPECT_TRUE(app.prompts.last().contains("could not be written")) << app.prompts.last().toStdString();
    EXPECT_NE(app.window<TfrmCreature>(), nullptr);
    // Changed stays set after the failed write.
    EXPECT_TRUE(s->Changed);
}

TEST(CreatureSheet, AMissingFileOpensNoSheet)
{
    Sheet app;
    // The sheet is set up by hand with a name that has no file.
    auto* s = new TfrmCreature;
    s->AppFolder = app.frm->Game.AppFolder;
    s->RuleSystem = "Tavorin";
    s->CreatureName = "Nobody";
    app.frm->addChild(s);
    s->PreMDI();
    // settle lets the sheet that failed to open go away.
    app.settle();
    EXPECT_EQ(app.window<TfrmCreature>(), nullptr);
    // The message names the missing file.
    EXPECT_TRUE(app.prompts.last().contains("Nobody.mon")) << app.prompts.last().toStdString();
    EXPECT_FALSE(app.frm->frmProgressBar->isVisible());
    // The load command is enabled again, since no sheet stays open.
    EXPECT_TRUE(app.frm->cmdLoadCreature->isEnabled());
}

TEST(CreatureSheet, ADescriptionLineEqualToAMarkerIsRefused)
{
    Sheet app;
    const QStringList before = app.read("Creatures/Marsh Wolf.mon");
    TfrmCreature* s = app.open();
    // The culture memo starts empty, so the marker becomes its only line.
    typeAtEnd(s->memCreatureCultureDescription, "##COMBAT_DESCRIPTION##");
    // Page 1 is current, so the move to page 3, which holds the culture memo, is visible.
    s->pageControl()->setCurrentWidget(s->pagCreaturePage1);
    app.saveWithOK(s);
    EXPECT_EQ(app.prompts.texts("message"),
              QStringList({"Creature culture must not contain a line that reads \"##COMBAT_DESCRIPTION##\"."}));
    EXPECT_EQ(app.currentPage(s), "pagCreaturePage3");
    // The refused save writes nothing.
    EXPECT_EQ(app.read("Creatures/Marsh Wolf.mon"), before);
}

TEST(CreatureSheet, AMembersPictureOpensASheetOfItsCreatureType)
{
    Sheet app;
    app.write("Creatures/Cinder Toad.mon", creatureLines(FixedLines, validCreature("Cinder Toad")));
    TfrmCreature* first = app.open();
    // As the group window does for a creature member: every call opens another sheet.
    plat::TMdiChild* a = creaturewin::openCreatureSheet(first, first->AppFolder, "Tavorin", "Cinder Toad");
    plat::TMdiChild* b = creaturewin::openCreatureSheet(first, first->AppFolder, "Tavorin", "Cinder Toad");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Two calls for the same creature give two distinct sheets.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->windowTitle(), "CREATURE - Cinder Toad");
    EXPECT_EQ(a->subWindow()->pos(), QPoint(0, 0));
    // The first sheet plus the two new ones.
    EXPECT_EQ(app.windows<TfrmCreature>().size(), 3);
    // An unknown name and a name with a folder part both give nullptr and an ERROR message naming
    // the creature.
    EXPECT_EQ(creaturewin::openCreatureSheet(first, first->AppFolder, "Tavorin", "Ghost Owl"), nullptr);
    EXPECT_EQ(creaturewin::openCreatureSheet(first, first->AppFolder, "Tavorin", "../Marsh Wolf"), nullptr);
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"Creature \"Ghost Owl\" does not exist.",
                                                         "Creature \"../Marsh Wolf\" does not exist."}));
    EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR", "ERROR"}));
    // The refused names open nothing.
    EXPECT_EQ(app.windows<TfrmCreature>().size(), 3);
    // Each sheet keeps its own change flag: opening another clears nothing.
    typeText(first->edtCreatureDiet, "Eels");
    creaturewin::openCreatureSheet(first, first->AppFolder, "Tavorin", "Cinder Toad");
    EXPECT_TRUE(first->Changed);
    // Closing any creature sheet turns the menu entry on again.
    static_cast<TfrmCreature*>(a)->btnCreatureCancel->click();
    app.settle();
    // Three sheets remain open at this point, yet the command is enabled.
    EXPECT_TRUE(app.frm->cmdLoadCreature->isEnabled());
}
