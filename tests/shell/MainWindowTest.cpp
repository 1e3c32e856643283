/*
 * Tests the main frame TfrmOrvane through a Started fixture, which writes a Config.sys naming a
 * rule system into a fresh ProgramFolder, builds the frame on that folder and runs FormShow.
 * ScriptedPrompts answers the frame's questions, messages and modal dialogs, and each answer or
 * dialog handler is queued before the call that raises it. Note is a bare MDI child with one
 * Cancel button, so window lookup, closing, the View menu and scrolling can be tested without real
 * record forms. Other tests cover the rule-system change and its preference file, name validity,
 * the progress bar, the about box and the status bar.
 */
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_About.h"
#include "shell/Form_Orvane.h"
#include "platform/Form_ProgressBar.h"
#include "shell/Form_RPGSystem.h"
#include "support/Fixture.h"
#include "support/RealFaults.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QToolButton>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

using plat::ScriptedPrompts;

namespace {

// Minimal child window: its Cancel passes the Note itself to CloseActiveChild, so the frame closes
// this child even when another one is active, as the test of the cancel button checks.
class Note : public plat::TMdiChild {
public:
    explicit Note(const QString& name, const QString& caption) : TMdiChild(name)
    {
        setWindowTitle(caption);
        cancel = new QPushButton("Cancel", this);
        plat::onClick(cancel, [this] { Frame->CloseActiveChild(this); });
    }
    QPushButton* cancel;
};

// Declaration order matters: frm is built from pf.root() and is declared last, so it is destroyed
// first, before the prompts and the folder it uses.
struct Started {
    ProgramFolder pf;
    ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;
    explicit Started(const QString& system = "Tavorin")
    {
        // The file is written before the frame exists, so the frame starts with this system in
        // Game.RuleSystem, which is what the rule-system tests compare against.
        pf.write("Utilities/Config.sys", {"RULE SYSTEM=" + system});
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
    }
    Note* open(const QString& name, const QString& caption)
    {
        // The fixture never deletes the Note; tests close it through the frame and then call
        // settle() to dispose of it.
        auto* n = new Note(name, caption);
        frm->addChild(n);
        return n;
    }
    // Closing a child leaves its deletion pending as a DeferredDelete event; flushing those events
    // removes it from childForms() before the next expectation.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Queues a handler for the next TfrmRPGSystem modal: the string compared below selects
// radRPGSystem02, and any other string selects radRPGSystem01.
void answerRuleSystem(ScriptedPrompts& prompts, const QString& system, bool keep = true)
{
    prompts.onModal<TfrmRPGSystem>([system, keep](TfrmRPGSystem* d) {
        (system == "GURPS" ? d->radRPGSystem02 : d->radRPGSystem01)->setChecked(true);
        // keep drives chkRPGSystem, which decides whether the choice is written to Config.sys
        // (ticked) or the file is removed (unticked), as the expectations on Config.sys show.
        d->chkRPGSystem->setChecked(keep);
        d->btnRPGSystemOK->click();
    });
}

} // namespace

TEST(MainWindow, CloseQuestionOnlyWithChildWindowsOpen)
{
    Started s;
    // With no child open, the close query allows closing at once and shows no question.
    EXPECT_TRUE(s.frm->FormCloseQuery());
    EXPECT_TRUE(s.prompts.shown.isEmpty());

    s.open("frmWorldMap", "WORLD MAP - Erdan");
    // The queued No answers the EXIT question that the close event raises, so the event is refused
    // and the one child stays open.
    s.prompts.no();
    QCloseEvent refused;
    // A QCloseEvent starts accepted, so isAccepted() being false proves the frame's handler
    // ignored it; sending it directly needs no visible window.
    QCoreApplication::sendEvent(s.frm.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_EQ(s.prompts.titles("question"), QStringList({"EXIT"}));
    EXPECT_EQ(s.prompts.texts("question"),
              QStringList({"Some data windows are open and such data will not be saved. Would you still like to quit Tavorin?"}));
    EXPECT_EQ(s.frm->childForms().size(), 1);

    s.prompts.yes();
    QCloseEvent accepted;
    QCoreApplication::sendEvent(s.frm.get(), &accepted);
    EXPECT_TRUE(accepted.isAccepted());
}

TEST(MainWindow, ACancelButtonClosesItsOwnWindowOnly)
{
    Started s;
    Note* a = s.open("frmSkill", "SKILL - Riding");
    Note* b = s.open("frmSkill", "SKILL - Climbing");
    // b is the active window; a's button still closes a.
    a->cancel->click();
    // Without the flush, the closed window would still be counted by childForms().
    s.settle();
    ASSERT_EQ(s.frm->childForms().size(), 1);
    EXPECT_EQ(s.frm->childForms().first()->windowTitle(), QStringLiteral("SKILL - Climbing"));
    b->cancel->click();
    s.settle();
    EXPECT_TRUE(s.frm->childForms().isEmpty());
    s.frm->CloseActiveChild();  // nothing open: nothing happens
}

TEST(MainWindow, LookupsByExactNameAndByPrefix)
{
    Started s;
    s.open("frmGroup", "GROUP - Riders");
    s.open("frmGroupNotes", "NOTES");
    s.open("frmDice", "DICE BAG");
    EXPECT_NE(s.frm->findChildForm("frmDice"), nullptr);
    // Lookup by name is exact: a prefix of a name finds nothing, while childFormsWithPrefix
    // matches both frmGroup and frmGroupNotes.
    EXPECT_EQ(s.frm->findChildForm("frmDic"), nullptr);
    EXPECT_EQ(s.frm->childFormsWithPrefix("frmGroup").size(), 2);
    // No settle() here: a closed form must stop being found by name straight away, before its
    // pending deletion runs.
    s.frm->findChildForm("frmDice")->Close();
    EXPECT_EQ(s.frm->findChildForm("frmDice"), nullptr);
}

TEST(MainWindow, ViewMenuListsOpenWindowsOnceSortedByComponentName)
{
    Started s;
    s.frm->cmdViewClick();
    // With no children, the rebuilt list is empty and the menu holds only its separator.
    EXPECT_TRUE(s.frm->ViewMenuItems.isEmpty());
    EXPECT_EQ(s.frm->cmdView->actions().size(), 1);  // the separator

    s.open("frmSkill", "SKILL - Riding");
    Note* second = s.open("frmSkill", "SKILL - Climbing");
    s.open("frmDice", "DICE BAG");
    s.frm->cmdViewClick();
    // Rebuilding twice must not add entries twice: three windows give three items plus the
    // separator, four actions in all.
    s.frm->cmdViewClick();
    QStringList captions;
    for (QAction* a : s.frm->ViewMenuItems) captions << a->text();
    // Sorted by component name, frmDice before frmSkill; the two frmSkill windows keep the order
    // they were opened in, Riding then Climbing.
    EXPECT_EQ(captions, QStringList({"DICE BAG", "SKILL - Riding", "SKILL - Climbing"}));
    EXPECT_EQ(s.frm->cmdView->actions().size(), 4);

    // Choosing an entry brings its own window to the front.
    s.frm->mdiArea->setActiveSubWindow(s.frm->findChildForm("frmDice")->subWindow());
    // Entry 2 is Climbing, which shares its component name with Riding; activating the Climbing
    // window proves each entry is tied to its own window, not to a lookup by name.
    s.frm->ViewMenuItems[2]->trigger();
    EXPECT_EQ(s.frm->mdiArea->activeSubWindow(), second->subWindow());
}

TEST(MainWindow, ChangingTheRuleSystemEmptiesTheGameAfterTheQuestion)
{
    Started s;
    s.open("frmSkill", "SKILL - Riding");
    // Game state and combo entries set up to show exactly what the change resets.
    s.frm->Game.LoadedGroups.resize(3);
    s.frm->Game.GroupCounter = 3;
    s.frm->Game.DayChanged = false;
    s.frm->cmbGroupList->addItem("Riders");
    s.frm->cmbInitiative->addItem("0012 Ara (Riders)");

    // No keeps everything, and the preferences keep naming the running system.
    answerRuleSystem(s.prompts, "GURPS");
    // Queue order follows the calls: the dialog's answer first, then No for the confirmation
    // question that comes after it.
    s.prompts.no();
    s.frm->cmdChangeRPGSystemClick();
    EXPECT_EQ(s.prompts.texts("question"),
              QStringList({"Changing RPG system will close all other opened data. Would you like to continue?"}));
    EXPECT_EQ(s.frm->Game.RuleSystem, QStringLiteral("Tavorin"));
    EXPECT_EQ(s.frm->Game.LoadedGroups.size(), 3);
    EXPECT_EQ(s.frm->childForms().size(), 1);
    // The keep box was ticked, yet declining leaves Config.sys untouched: the file is written only
    // after the change is confirmed.
    EXPECT_EQ(s.pf.read("Utilities/Config.sys"), QStringList({"RULE SYSTEM=Tavorin"}));

    answerRuleSystem(s.prompts, "GURPS");
    s.prompts.yes();
    s.frm->cmdChangeRPGSystemClick();
    EXPECT_EQ(s.frm->Game.RuleSystem, QStringLiteral("GURPS"));
    EXPECT_TRUE(s.frm->childForms().isEmpty());
    EXPECT_TRUE(s.frm->Game.LoadedGroups.isEmpty());
    EXPECT_EQ(s.frm->Game.GroupCounter, 0);
    EXPECT_TRUE(s.frm->Game.DayChanged);
    EXPECT_EQ(s.frm->cmbGroupList->count(), 0);
    EXPECT_EQ(s.frm->cmbInitiative->count(), 0);
    // The title names the chosen system in quotes and ends with a space, compared exactly.
    EXPECT_EQ(s.frm->windowTitle(), QStringLiteral("TAVORIN v2.27 - GAME ORVANE: USING \"GURPS\" DATA "));
    // Controls follow the system: switching to the second system hides the initiative button and
    // shows the advantages menu.
    EXPECT_TRUE(s.frm->btnInitiative->isHidden());
    EXPECT_TRUE(s.frm->cmdAdvantagesDisadvantages->menuAction()->isVisible());
    EXPECT_EQ(s.pf.read("Utilities/Config.sys"), QStringList({"RULE SYSTEM=GURPS"}));
}

TEST(MainWindow, ChoosingTheRunningSystemAgainAsksNothing)
{
    Started s("GURPS");
    // The dialog opens on the built-in system whatever runs; choose GURPS again, box unticked.
    answerRuleSystem(s.prompts, "GURPS", false);
    s.frm->cmdChangeRPGSystemClick();
    EXPECT_TRUE(s.prompts.texts("question").isEmpty());
    EXPECT_EQ(s.frm->Game.RuleSystem, QStringLiteral("GURPS"));
    // Choosing the running system with the box unticked asks nothing and still removes Config.sys.
    EXPECT_FALSE(s.pf.exists("Utilities/Config.sys"));
}

TEST(MainWindow, APreferencesFileTheSystemRefusesIsToldAndTheChoiceStands)
{
    // Chooses with the mouse: the system's button, the keep box when it is
    // to change, then OK.
    auto choose = [](ScriptedPrompts& prompts, plat::TRadioButton* TfrmRPGSystem::*system, bool keep) {
        prompts.onModal<TfrmRPGSystem>([system, keep](TfrmRPGSystem* d) {
            // A real click emits clicked() as well as toggled(), which setChecked alone would not;
            // the point is inside the button, near its left edge, at half its height.
            QTest::mouseClick(d->*system, Qt::LeftButton, {}, QPoint(6, (d->*system)->height() / 2));
            // A click toggles the box, so it is clicked only when its state differs from the
            // wanted one.
            if (d->chkRPGSystem->isChecked() != keep)
                QTest::mouseClick(d->chkRPGSystem, Qt::LeftButton, {}, QPoint(6, d->chkRPGSystem->height() / 2));
            QTest::mouseClick(d->btnRPGSystemOK, Qt::LeftButton);
        });
    };
    const QString config = "Utilities/Config.sys";
    // Kept: the disk refuses the bytes. Whether the change goes on (Yes) or
    // is declined (No), the refusal is told once and the file still names
    // the system that ran before.
    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "Yes" : "No");
        Started s;
        realfaults::FileSizeLimit limit(4);
        // ASSERT, not skip: this case needs the write limit to be in force.
        ASSERT_TRUE(limit.active()) << limit.whyNot().toStdString();
        choose(s.prompts, &TfrmRPGSystem::radRPGSystem02, true);
        if (goOn) s.prompts.yes();
        else s.prompts.no();
        s.frm->cmdChangeRPGSystemClick();
        EXPECT_EQ(s.frm->Game.RuleSystem, goOn ? QStringLiteral("GURPS") : QStringLiteral("Tavorin"));
        // In both branches the refused write leaves the old content in place.
        EXPECT_EQ(s.pf.read(config), QStringList({"RULE SYSTEM=Tavorin"}));
        // Exactly one message, with the file's native path and the reason the fault reports.
        EXPECT_EQ(s.prompts.texts("message"),
                  QStringList({"The file \"" + QDir::toNativeSeparators(s.pf.file(config)) + "\" could not be written ("
                               + realfaults::FileSizeLimit::reason() + ")."}));
    }
    {
        // Forgotten: the file cannot be deleted.
        Started s;
        realfaults::SealedFile sealed(s.pf.file(config));
        // Unlike the size limit, a file that cannot be sealed on this platform skips the case.
        if (!sealed.active()) GTEST_SKIP() << sealed.whyNot().toStdString();
        // radRPGSystem01 is the system already running, so no question is queued; the unticked box
        // makes the frame try to delete the sealed file.
        choose(s.prompts, &TfrmRPGSystem::radRPGSystem01, false);
        s.frm->cmdChangeRPGSystemClick();
        EXPECT_EQ(s.frm->Game.RuleSystem, QStringLiteral("Tavorin"));
        EXPECT_EQ(s.pf.read(config), QStringList({"RULE SYSTEM=Tavorin"}));
        EXPECT_EQ(s.prompts.titles("message"), QStringList({"ERROR"}));
        EXPECT_EQ(s.prompts.texts("message"),
                  QStringList({"The file \"" + QDir::toNativeSeparators(s.pf.file(config))
                               + "\" could not be deleted (" + sealed.reason() + ")."}));
    }
}

TEST(MainWindow, AChildTallerThanTheFrameCanBeScrolledToItsButtons)
{
    // A record sheet's size on a laptop screen: the frame is shorter than the
    // sheet, whose OK and Cancel stand at its bottom.
    Started s;
    s.frm->resize(1366, 700);
    s.frm->show();
    Note* sheet = s.open("frmCreature", "CREATURE - Marsh Wolf");
    // The sheet's client area alone nearly fills the 700 pixel frame, which also holds a menu bar
    // and status bar, so the sheet overflows the MDI viewport; Cancel's bottom edge sits at 685.
    sheet->setFixedClientSize(944, 690);
    sheet->cancel->setGeometry(863, 660, 75, 25);
    QCoreApplication::processEvents();
    QScrollBar* bar = s.frm->mdiArea->verticalScrollBar();
    // The overflow must produce a vertical scroll bar in the MDI area.
    ASSERT_TRUE(bar->isVisible());
    // Clicks in the bar below its handle, as far as it goes.
    for (int i = 0; i < 20 && bar->value() < bar->maximum(); ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 20));
    EXPECT_EQ(bar->value(), bar->maximum());
    QCoreApplication::processEvents();
    const QRect shown = s.frm->mdiArea->viewport()->rect();
    // Cancel's rectangle mapped into viewport coordinates, so it can be compared with the visible
    // rectangle.
    const QRect cancel(sheet->cancel->mapTo(s.frm->mdiArea->viewport(), QPoint(0, 0)), sheet->cancel->size());
    EXPECT_TRUE(shown.contains(cancel)) << cancel.bottom() << " past " << shown.bottom();
    // Clicking the scrolled-to button must still close the sheet.
    QTest::mouseClick(sheet->cancel, Qt::LeftButton);
    s.settle();
    EXPECT_TRUE(s.frm->mdiArea->subWindowList().isEmpty());
}

TEST(MainWindow, NameValidityRefusesTheTenCharacters)
{
    // Each of the ten characters alone makes a name invalid.
    for (const char* bad : {"a\\b", "a/b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", "a.b"})
        EXPECT_FALSE(TfrmOrvane::NameValidity(QString::fromLatin1(bad))) << bad;
    // Spaces, hyphens, underscores, digits and parentheses are accepted.
    for (const char* good : {"", "Riders of the dawn", "Group-1", "Bo_2 (x)"})
        EXPECT_TRUE(TfrmOrvane::NameValidity(QString::fromLatin1(good))) << good;
}

TEST(MainWindow, UnbuiltCommandsStayOffAndBuiltOnesAreOn)
{
    Started s;
    EXPECT_TRUE(s.frm->cmdChangeRPGSystem->isEnabled());
    EXPECT_TRUE(s.frm->cmdAboutAction->isEnabled());
    EXPECT_FALSE(s.frm->cmdDeleteGame->isEnabled());
}

TEST(MainWindow, ShowGroupWithAnUnknownNameOpensNothing)
{
    Started s;
    s.open("frmGroup", "GROUP - Riders");
    s.frm->Game.LoadedGroups.resize(1);
    s.frm->Game.LoadedGroups[0].Name = "Riders";
    s.frm->ShowGroup("Nobody");
    s.settle();
    // The Note opened as frmGroup is expected to be gone after the flush as well, so no group
    // window remains at all.
    EXPECT_TRUE(s.frm->childFormsWithPrefix("frmGroup").isEmpty());
}

TEST(ProgressAndAbout, ProgressBarStartsAtItsBeginningEachShowing)
{
    Started s;
    TfrmProgressBar* bar = s.frm->frmProgressBar;
    bar->setWindowTitle("PLEASE WAIT WHILE DATA LOADS...");
    // Range 1 to 3: three steps reach the maximum, and a fourth step must not pass it.
    bar->barProgress->setRange(1, 3);
    bar->Show();
    for (int i = 0; i < 3; ++i) bar->Step();
    EXPECT_EQ(bar->barProgress->value(), 3);
    bar->Step();
    EXPECT_EQ(bar->barProgress->value(), 3);
    bar->Close();
    bar->Show();
    // A new showing restarts at the range minimum, 1, not at the value left from before.
    EXPECT_EQ(bar->barProgress->value(), 1);
    bar->Close();
    EXPECT_FALSE(bar->isVisible());
}

TEST(ProgressAndAbout, AboutBoxShowsTheVersionAndClosesWithOK)
{
    Started s;
    bool escapeKept = false;
    s.prompts.onModal<TfrmAbout>([&](TfrmAbout* d) {
        EXPECT_EQ(d->lblAbout->text(), QStringLiteral("v2.27"));
        // reject() is what the Escape key triggers; the box must stay open then, and only OK
        // closes it.
        d->reject();
        escapeKept = d->isVisible();
        d->btnAboutOK->click();
    });
    s.frm->cmdAboutAction->trigger();
    EXPECT_TRUE(escapeKept);
    // Zero unanswered means the queued handler ran when the about box opened.
    EXPECT_EQ(s.prompts.unanswered, 0);
}

TEST(MainWindow, ViewMenuOpensEveryTimeSortedIgnoringLetterCase)
{
    Started s;
    s.frm->resize(1000, 700);
    s.frm->show();
    s.frm->activateWindow();
    // Real mouse and key clicks need the frame to be the active window first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.frm.get()));
    QMenuBar* bar = s.frm->menuBar();
    const QPoint view = bar->actionGeometry(s.frm->cmdView->menuAction()).center();
    // Opened with no child window (only its separator), closed, opened again:
    // it shows each time.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QTest::mouseClick(bar, Qt::LeftButton, {}, view);
        // The popup opens through the event loop, so the check is polled until it shows.
        QTRY_VERIFY(s.frm->cmdView->isVisible());
        EXPECT_GT(s.frm->cmdView->height(), 0);
        QTest::keyClick(s.frm->cmdView, Qt::Key_Escape);
        // The first Escape closes the popup; the second goes to the menu bar itself.
        QTest::keyClick(bar, Qt::Key_Escape);
        QTRY_VERIFY(!s.frm->cmdView->isVisible());
    }
    // Component names ordered ignoring letter case: frmGroup before frmGURPSSkill.
    s.open("frmGURPSSkill", "GURPS SKILL - Climbing");
    s.open("frmGroup", "GROUP - Riders");
    s.open("frmDice", "DICE BAG");
    QTest::mouseClick(bar, Qt::LeftButton, {}, view);
    QTRY_VERIFY(s.frm->cmdView->isVisible());
    QStringList captions;
    for (QAction* a : s.frm->ViewMenuItems) captions << a->text();
    EXPECT_EQ(captions, QStringList({"DICE BAG", "GROUP - Riders", "GURPS SKILL - Climbing"}));
    QTest::keyClick(s.frm->cmdView, Qt::Key_Escape);
}

TEST(MainWindow, TheStatusBarIsOneEmptyPanelWithoutHints)
{
    Started s;
    EXPECT_EQ(s.frm->barStatus->currentMessage(), QString());
    // The status bar holds no added panel widgets.
    EXPECT_TRUE(s.frm->barStatus->findChildren<QLabel*>().isEmpty());
    s.open("frmDice", "DICE BAG");
    s.frm->cmdViewClick();
    // Checked after the View menu is built, so its generated actions are covered too.
    for (QAction* a : s.frm->findChildren<QAction*>()) EXPECT_EQ(a->statusTip(), QString()) << a->text().toStdString();
    for (QWidget* w : s.frm->findChildren<QWidget*>())
        EXPECT_EQ(w->statusTip(), QString()) << w->objectName().toStdString();
}
