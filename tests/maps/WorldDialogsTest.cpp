// The world map's dialogs driven as a user would: the world calendar with
// its event editor, the trade goods of a hexagon, and the map links monitor.
#include "WorldTestData.h"
#include "maps/Form_CalendarEvent.h"
#include "maps/Form_MapLinksMonitor.h"
#include "maps/Form_WorldCalendar.h"
#include "maps/Form_WorldMap.h"
#include "maps/Form_WorldTradingGoods.h"
#include "platform/FileFaults.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace worldtest;
using plat::ScriptedPrompts;

namespace {

// One-time events live here; each file is named by year, month, day and event name (00120105 -
// Fair is year 12, month 1, day 5), and the calendar lists it as "0012-01-05 - Fair".
const QString Events = "Worlds/Erdan/Events/";
// Events that recur every year live in this subfolder and fill the calendar's second list, so the
// harvest of year 3 also marks day 10 of Bloom in years 7 and 40 below.
const QString Recurrent = "Worlds/Erdan/Events/Recurrent/";

// Each test starts from a fresh program folder holding the world Erdan, one one-time and one
// recurrent event, the main form shown, and a world map of Erdan added as its child form.
class WorldDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeBase(pf);
        prompts.screen = QSize(1440, 900);
        // Default Modern: Frost and Bloom of 30 days, a week of 7 days.
        writeWorld(pf, "Erdan", 12, 8, [](int c, int r, Hexagon& h) {
            // The one Harbour hexagon, at column 3 and row 2, is the one whose context menu offers
            // trade commodities in the trade goods test.
            if (c == 3 && r == 2) h.TerrainName = "Harbour";
        });
        // The event's lines become the memo text of the event editor; this fair is the only event
        // in year 12.
        pf.write(Events + "00120105 - Fair.evt", {"The spring fair."});
        // Year 3 is earlier than the fair's year 12, so this event decides the month the calendar
        // opens on.
        pf.write(Recurrent + "00030210 - Harvest.evt", {"Bring in the grain.", "Feast at night."});
        // The main form is built on the folder root and shown at a fixed size before the map is
        // made, so the map can take its folder and rule system from the form's game.
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1400, 1000);
        frm->show();
        // The map's fields are all set before PreMDI, which loads the world named here.
        map = new TfrmWorldMap();
        map->AppFolder = frm->Game.AppFolder;
        map->RuleSystem = frm->Game.RuleSystem;
        map->WorldName = "Erdan";
        map->Game = &frm->Game;
        map->GroupWindows = &windows;
        frm->addChild(map);
        // On failure the last prompt shown is printed, since that is where the map's own error
        // text ends up; the clear then gives every test an empty prompt record.
        EXPECT_TRUE(map->PreMDI()) << prompts.last().toStdString();
        prompts.clear();
    }

    // hexagonOrigin takes 1-based column and row, hence the + 1; the extra 20 pixels move the
    // point from the hexagon's origin into its inside, so centreOf(3, 2) lands on the Harbour.
    static QPoint centreOf(int x, int y) { return hexgeo::hexagonOrigin(x + 1, y + 1, 1, 1) + QPoint(20, 20); }

    // Opens the world calendar with the button; `drive` acts on it.
    void withCalendar(std::function<void(TfrmWorldCalendar*)> drive)
    {
        // The handler is registered before the click because the calendar is modal: `drive` is
        // what acts on it while it is open.
        prompts.onModal<TfrmWorldCalendar>(drive);
        QTest::mouseClick(map->spdWorldCalendar, Qt::LeftButton);
    }

    // The click lands 5 pixels inside the panel's corner, which is enough for the small day and
    // arrow panels.
    static void click(TCalendarPanel* panel) { QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(5, 5)); }
    // The entry is found by its exact text; a failed ASSERT here only leaves this helper, and the
    // test goes on and reports the failure. With `twice` the entry is first selected by a single
    // click and then opened by a double-click on the same point.
    static void clickEntry(plat::TListBox* list, const QString& text, bool twice = false)
    {
        const int i = list->indexOf(text);
        ASSERT_GE(i, 0) << text.toStdString();
        const QRect r = list->visualItemRect(list->item(i));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Null-safe, so a day the grid does not show simply reads as not green; the panel's "hasEvent"
    // property is what marks a day that has an event.
    static bool green(TCalendarPanel* cell) { return cell && cell->property("hasEvent").toBool(); }
    // Replaces the text of an edit as a user does: select all, type.
    static void retype(QWidget* w, const QString& text)
    {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, text);
    }

    ProgramFolder pf;
    // Records every message, question and input box the program shows and answers them from queued
    // replies; `unanswered` counts the replies that nothing asked for.
    ScriptedPrompts prompts;
    // Handed to the map as its group windows in place of real ones.
    FakeGroupWindows windows;
    std::unique_ptr<TfrmOrvane> frm;
    // A raw pointer into the main form's children; a test that replaces the map must set it to
    // null.
    TfrmWorldMap* map = nullptr;
};

} // namespace

TEST_F(WorldDialogsTest, CalendarShowsTheEarliestMonthWithItsEvents)
{
    bool ran = false;
    withCalendar([&](TfrmWorldCalendar* d) {
        ran = true;
        EXPECT_EQ(d->windowTitle(), "WORLD CALENDAR & EVENTS - Default Modern");
        EXPECT_EQ(d->lstWorldCalendar01->Items(), QStringList{"0012-01-05 - Fair"});
        EXPECT_EQ(d->lstWorldCalendar02->Items(), QStringList{"0003-02-10 - Harvest"});
        // The earliest event, the harvest of year 3, picks the month: year 3, month 2, which is
        // Bloom.
        EXPECT_EQ(d->shown(), (calgrid::Shown{3, 2}));
        EXPECT_EQ(d->pnlWorldCalendarYear->text(), "YEAR: 0003");
        EXPECT_EQ(d->pnlWorldCalendarMonth->text(), "Bloom");
        // The panels follow the week of 7 days: 25 x 7 wide, the month 50
        // less, ">" at 25 x 7 - 20 and "<" at 5.
        EXPECT_EQ(d->pnlWorldCalendarYear->geometry(), QRect(5, 5, 175, 20));
        EXPECT_EQ(d->pnlWorldCalendarMonth->geometry(), QRect(30, 30, 125, 20));
        EXPECT_EQ(d->pnlWorldCalendarNext->geometry(), QRect(155, 30, 20, 20));
        EXPECT_EQ(d->pnlWorldCalendarBack->geometry(), QRect(5, 30, 20, 20));
        // Year 3 month 2 begins after 3 x 60 + 30 days: weekday 210 mod 7 = 0.
        EXPECT_EQ(d->dayCells().size(), 30);
        // With weekday 0 there are no blank cells, so the tenth day is the harvest day and carries
        // its name as tooltip.
        EXPECT_TRUE(green(d->dayCell(10)));
        EXPECT_EQ(d->dayCell(10)->toolTip(), "Harvest");
        EXPECT_FALSE(green(d->dayCell(11)));
        // Through the months to year 12, month 1: the fair, and the harvest
        // in every year.
        click(d->pnlWorldCalendarNext);
        EXPECT_EQ(d->shown(), (calgrid::Shown{4, 1}));
        click(d->pnlWorldCalendarBack);
        click(d->pnlWorldCalendarBack);
        EXPECT_EQ(d->shown(), (calgrid::Shown{3, 1}));
        // A click on a list entry jumps the grid to that event's month.
        clickEntry(d->lstWorldCalendar01, "0012-01-05 - Fair");
        EXPECT_EQ(d->shown(), (calgrid::Shown{12, 1}));
        // Year 12, month 1 begins after 12 x 60 = 720 days, and 720 mod 7 = 6, so 6 blank cells
        // come before the 30 days, making 36 cells.
        EXPECT_EQ(d->dayCells().size(), 720 % 7 + 30);  // 6 blank cells first
        // Panels are numbered from 0 over all cells, so day 5 after 6 blanks is pnlDays10 while
        // dayCell still counts by day.
        EXPECT_EQ(d->dayCell(5)->objectName(), "pnlDays10");
        EXPECT_TRUE(green(d->dayCell(5)));
        // The year panel: errors, then a year.
        prompts.type("twelve").type("10000").type("40");
        click(d->pnlWorldCalendarYear);
        click(d->pnlWorldCalendarYear);
        EXPECT_EQ(d->shown(), (calgrid::Shown{12, 1}));
        click(d->pnlWorldCalendarYear);
        EXPECT_EQ(d->shown(), (calgrid::Shown{40, 1}));
        EXPECT_EQ(prompts.texts("message"), (QStringList{"The valued entered is not a valid year.",
                                                         "Year must be a number between 0 and 9999."}));
        // Each input box offers the year then shown, and after the two refusals that is still 12.
        EXPECT_EQ(prompts.offers(), (QStringList{"12", "12", "12"}));
        click(d->pnlWorldCalendarNext);
        // Next from year 40, Frost shows Bloom of year 40, where the recurrent harvest marks day
        // 10 again.
        EXPECT_TRUE(green(d->dayCell(10)));
        QTest::mouseClick(d->btnWorldCalendarExit, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    // Proves the modal handler ran; without it every expectation inside it could be skipped
    // silently.
    EXPECT_TRUE(ran);
    // Every queued reply was used, so no answer was left for a prompt that never came.
    EXPECT_EQ(prompts.unanswered, 0);
}

TEST_F(WorldDialogsTest, ADayClickCreatesAnEventAndTheListsFollow)
{
    withCalendar([&](TfrmWorldCalendar* d) {
        prompts.onModal<TfrmCalendarEvent>([&](TfrmCalendarEvent* e) {
            // Clicking day 5 of year 3, Bloom opens an empty editor titled with that date.
            EXPECT_EQ(e->lblCalendarEvent->text(), "0003-02-05");
            EXPECT_EQ(e->edtCalendarEvent->Text(), "");
            EXPECT_EQ(e->memCalendarEvent->Text(), "");
            QTest::keyClicks(e->edtCalendarEvent, "Market");
            e->memCalendarEvent->setFocus();
            QTest::keyClicks(e->memCalendarEvent, "Stalls on the square.");
            // The queued Yes answers the question asked on OK whether the modified event should be
            // saved.
            prompts.yes();
            QTest::mouseClick(e->btnCalendarEventOK, Qt::LeftButton);
            EXPECT_FALSE(e->isVisible());
        });
        click(d->dayCell(5));
        // The one-time list stays in date order, so the new year-3 event comes before the year-12
        // fair.
        EXPECT_EQ(d->lstWorldCalendar01->Items(), (QStringList{"0003-02-05 - Market", "0012-01-05 - Fair"}));
        EXPECT_TRUE(green(d->dayCell(5)));
        EXPECT_EQ(d->dayCell(5)->toolTip(), "Market");
        QTest::mouseClick(d->btnWorldCalendarExit, Qt::LeftButton);
    });
    // The new file name joins date and name, and only the memo text goes into the file.
    EXPECT_EQ(pf.read(Events + "00030205 - Market.evt"), QStringList{"Stalls on the square."});
    EXPECT_EQ(prompts.texts("question"), QStringList{"The event has been modified, would you like to save the changes?"});
    EXPECT_EQ(prompts.unanswered, 0);
}

TEST_F(WorldDialogsTest, RenamingMovesTheEventAndTheBoxAloneIsAChange)
{
    withCalendar([&](TfrmWorldCalendar* d) {
        // Rename the harvest from its list entry.
        prompts.onModal<TfrmCalendarEvent>([&](TfrmCalendarEvent* e) {
            // The box is ticked because the event was read from the Recurrent folder.
            EXPECT_TRUE(e->chkRecurrentEvent->Checked());
            EXPECT_EQ(e->memCalendarEvent->Lines(), (QStringList{"Bring in the grain.", "Feast at night."}));
            retype(e->edtCalendarEvent, "Harvest Feast");
            prompts.yes();
            QTest::mouseClick(e->btnCalendarEventOK, Qt::LeftButton);
        });
        // The double-click opens the editor for the listed event.
        clickEntry(d->lstWorldCalendar02, "0003-02-10 - Harvest", true);
        EXPECT_EQ(d->lstWorldCalendar02->Items(), QStringList{"0003-02-10 - Harvest Feast"});
        EXPECT_EQ(d->dayCell(10)->toolTip(), "Harvest Feast");

        // Untick "Recurrent event" and nothing else: asked, and moved.
        prompts.onModal<TfrmCalendarEvent>([&](TfrmCalendarEvent* e) {
            // Only the recurrent box changes, yet the save question is still asked, and saving
            // moves the file from Recurrent to Events.
            QTest::mouseClick(e->chkRecurrentEvent, Qt::LeftButton);
            EXPECT_FALSE(e->chkRecurrentEvent->Checked());
            prompts.yes();
            QTest::mouseClick(e->btnCalendarEventOK, Qt::LeftButton);
            EXPECT_FALSE(e->Cancelled);
        });
        click(d->dayCell(10));
        EXPECT_EQ(d->lstWorldCalendar01->Items(), (QStringList{"0003-02-10 - Harvest Feast", "0012-01-05 - Fair"}));
        EXPECT_TRUE(d->lstWorldCalendar02->Items().isEmpty());

        // Renaming onto the fair's name of another date is no clash; onto
        // an existing event of the same date it asks, and No keeps both.
        pf.write(Events + "00030210 - Dance.evt", {"music"});
        prompts.onModal<TfrmCalendarEvent>([&](TfrmCalendarEvent* e) {
            retype(e->edtCalendarEvent, "Dance");
            // Yes answers the save question, and No refuses to replace the existing Dance, which
            // leaves the editor open.
            prompts.yes().no();
            QTest::mouseClick(e->btnCalendarEventOK, Qt::LeftButton);
            EXPECT_TRUE(e->isVisible());  // still open, the name as typed
            EXPECT_EQ(e->edtCalendarEvent->Text(), "Dance");
            QTest::mouseClick(e->btnCalendarEventCancel, Qt::LeftButton);
            EXPECT_TRUE(e->Cancelled);
        });
        clickEntry(d->lstWorldCalendar01, "0003-02-10 - Harvest Feast", true);
        QTest::mouseClick(d->btnWorldCalendarExit, Qt::LeftButton);
    });
    // The harvest now lives only as a one-time event under its new name, and the refused rename
    // left Dance untouched.
    EXPECT_EQ(pf.read(Events + "00030210 - Harvest Feast.evt"),
              (QStringList{"Bring in the grain.", "Feast at night."}));
    EXPECT_FALSE(pf.exists(Recurrent + "00030210 - Harvest.evt"));
    EXPECT_FALSE(pf.exists(Recurrent + "00030210 - Harvest Feast.evt"));
    EXPECT_EQ(pf.read(Events + "00030210 - Dance.evt"), QStringList{"music"});
    EXPECT_EQ(prompts.texts("question").last(),
              "Another event with this name already exists on this date. Would you like to replace it?");
    EXPECT_EQ(prompts.unanswered, 0);
}

TEST_F(WorldDialogsTest, ARenameThatCannotDeleteTheOldFileSaysSoAndStaysOpen)
{
    // The old file's full path, taken before the editor opens so it can be locked later.
    const QString old = pf.file(Recurrent + "00030210 - Harvest.evt");
    plat::FileFaults faults;
    withCalendar([&](TfrmWorldCalendar* d) {
        // A full disk first: nothing is written, the message names the file
        // and the reason, and the editor stays open with the text as typed.
        prompts.onModal<TfrmCalendarEvent>([&](TfrmCalendarEvent* e) {
            retype(e->edtCalendarEvent, "Harvest Feast");
            // The next write fails as if the disk were full; room is given back right after the
            // OK, so only this save is hit.
            faults.diskFull(0);
            prompts.yes();
            QTest::mouseClick(e->btnCalendarEventOK, Qt::LeftButton);
            faults.diskHasRoom();
            EXPECT_TRUE(e->isVisible());
            EXPECT_EQ(prompts.titles().last(), "ERROR");
            // The message names the path in native separators, as the platform shows it, and ends
            // with a reason that varies, so only its start is compared.
            const QString target = QDir::toNativeSeparators(pf.file(Recurrent + "00030210 - Harvest Feast.evt"));
            EXPECT_TRUE(prompts.last().startsWith("The event \"00030210 - Harvest Feast\" could not be saved: the file \""
                                                  + target + "\" could not be written ("))
                << prompts.last().toStdString();
            EXPECT_FALSE(pf.exists(Recurrent + "00030210 - Harvest Feast.evt"));

            // The old file held open by another program: the event is saved
            // under its new name and the editor says the old file remains.
            faults.lock(old);
            prompts.yes();
            QTest::mouseClick(e->btnCalendarEventOK, Qt::LeftButton);
            EXPECT_TRUE(e->isVisible());
            EXPECT_EQ(prompts.titles().last(), "WARNING");
            EXPECT_TRUE(prompts.last().startsWith("The new file has been written, but the old file \""
                                                  + QDir::toNativeSeparators(old) + "\" could not be deleted ("))
                << prompts.last().toStdString();
            EXPECT_TRUE(prompts.last().endsWith(") and remains."));
            // Nothing more to save: OK closes without a question.
            const int questions = int(prompts.texts("question").size());
            QTest::mouseClick(e->btnCalendarEventOK, Qt::LeftButton);
            EXPECT_FALSE(e->isVisible());
            EXPECT_FALSE(e->Cancelled);
            EXPECT_EQ(prompts.texts("question").size(), questions);
        });
        click(d->dayCell(10));
        // Both events are listed: the new one and the one that remains.
        EXPECT_EQ(d->lstWorldCalendar02->Items(), (QStringList{"0003-02-10 - Harvest", "0003-02-10 - Harvest Feast"}));
        QTest::mouseClick(d->btnWorldCalendarExit, Qt::LeftButton);
    });
    EXPECT_EQ(pf.read(Recurrent + "00030210 - Harvest Feast.evt"),
              (QStringList{"Bring in the grain.", "Feast at night."}));
    EXPECT_TRUE(pf.exists(Recurrent + "00030210 - Harvest.evt"));
    EXPECT_EQ(prompts.unanswered, 0);
}

TEST_F(WorldDialogsTest, RefusedNamesAndUnchangedEventsSaveNothing)
{
    // The whole folder is recorded so the end can prove no file was written, moved or removed.
    const auto before = pf.snapshot();
    withCalendar([&](TfrmWorldCalendar* d) {
        prompts.onModal<TfrmCalendarEvent>([&](TfrmCalendarEvent* e) {
            // The dot in "St. Bran" is one of the refused characters named in the message.
            retype(e->edtCalendarEvent, "St. Bran");
            prompts.yes();
            QTest::mouseClick(e->btnCalendarEventOK, Qt::LeftButton);
            EXPECT_TRUE(e->isVisible());
            EXPECT_EQ(prompts.last(), "Event name must not contain the following characters: \\ / : * ? \" < > | .");
            QTest::mouseClick(e->btnCalendarEventCancel, Qt::LeftButton);
        });
        clickEntry(d->lstWorldCalendar01, "0012-01-05 - Fair", true);
        // Open and OK without a change: no question, nothing written.
        prompts.onModal<TfrmCalendarEvent>([&](TfrmCalendarEvent* e) {
            // The fair was read from Events, so the box is clear; OK without any change closes the
            // editor at once.
            EXPECT_FALSE(e->chkRecurrentEvent->Checked());
            QTest::mouseClick(e->btnCalendarEventOK, Qt::LeftButton);
            EXPECT_FALSE(e->Cancelled);
        });
        clickEntry(d->lstWorldCalendar01, "0012-01-05 - Fair", true);
        QTest::mouseClick(d->btnWorldCalendarExit, Qt::LeftButton);
    });
    EXPECT_EQ(pf.snapshot(), before);
    // The one question counted comes from the refused rename; the unchanged second editor asks
    // none.
    EXPECT_EQ(prompts.texts("question").size(), 1);
}

TEST_F(WorldDialogsTest, DeletingFromAListOrADay)
{
    withCalendar([&](TfrmWorldCalendar* d) {
        // The recurrent harvest of year 3, deleted from year 7's grid.
        prompts.type("7");
        click(d->pnlWorldCalendarYear);
        ASSERT_TRUE(green(d->dayCell(10)));
        TCalendarPanel* cell = d->dayCell(10);
        // The context menu event goes straight to the day cell, which shows the popup; hiding it
        // leaves the delete command enabled for this day.
        QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(5, 5), cell->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(cell, &right);
        d->popWorldCalendarCalendar01->hide();
        EXPECT_TRUE(d->cmdWorldDeleteEventCalendarCalendar01->isEnabled());
        // No leaves the file in place; the same command with Yes then deletes it.
        prompts.no();
        d->cmdWorldDeleteEventCalendarCalendar01->trigger();
        EXPECT_TRUE(pf.exists(Recurrent + "00030210 - Harvest.evt"));
        prompts.yes();
        d->cmdWorldDeleteEventCalendarCalendar01->trigger();
        EXPECT_FALSE(pf.exists(Recurrent + "00030210 - Harvest.evt"));
        EXPECT_TRUE(d->lstWorldCalendar02->Items().isEmpty());
        EXPECT_FALSE(green(d->dayCell(10)));
        // A day without an event offers nothing to delete.
        QContextMenuEvent right2(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint());
        QApplication::sendEvent(d->dayCell(11), &right2);
        d->popWorldCalendarCalendar01->hide();
        EXPECT_FALSE(d->cmdWorldDeleteEventCalendarCalendar01->isEnabled());

        // From the one-time list.
        clickEntry(d->lstWorldCalendar01, "0012-01-05 - Fair");
        prompts.yes();
        d->cmdWorldDeleteEventFromList01->trigger();
        EXPECT_TRUE(d->lstWorldCalendar01->Items().isEmpty());
        EXPECT_FALSE(green(d->dayCell(5)));
        QTest::mouseClick(d->btnWorldCalendarExit, Qt::LeftButton);
    });
    EXPECT_FALSE(pf.exists(Events + "00120105 - Fair.evt"));
    // One question for each of the three deletions asked: the refused one, the day's and the
    // list's.
    EXPECT_EQ(prompts.texts("question"),
              QStringList(3, "Are you sure that you really want to delete the selected event?"));
}

TEST_F(WorldDialogsTest, TradeGoodsOfTheClickedHexagon)
{
    // Pairs of name and base price; Salt is listed twice and its first price, 75, is the one
    // shown.
    pf.write("Data/Tavorin/Tables and Rules/Main/Trading Commodities Base Prices.tab",
             {"Salt", "75", "Wool", "45", "Salt", "10"});
    // Pairs of name and percentage for the Harbour terrain; Amber has no base price.
    pf.write("Worlds/Erdan/Trade Commodities/Harbour.trd", {"Wool", "50", "Salt", "50", "Amber", "120"});
    // The plains hexagon at column 1, row 1 has no trade file, so its menu hides the trade
    // command.
    QContextMenuEvent plains(QContextMenuEvent::Mouse, centreOf(1, 1), map->imgWorld->mapToGlobal(centreOf(1, 1)));
    QApplication::sendEvent(map->imgWorld, &plains);
    map->popMapMenu->hide();
    EXPECT_FALSE(map->cmdShowTradeCommodities->isVisible());

    QContextMenuEvent right(QContextMenuEvent::Mouse, centreOf(3, 2), map->imgWorld->mapToGlobal(centreOf(3, 2)));
    QApplication::sendEvent(map->imgWorld, &right);
    map->popMapMenu->hide();
    ASSERT_TRUE(map->cmdShowTradeCommodities->isVisible());
    ASSERT_TRUE(map->cmdShowTradeCommodities->isEnabled());
    bool ran = false;
    prompts.onModal<TfrmWorldTradingGoods>([&](TfrmWorldTradingGoods* d) {
        ran = true;
        EXPECT_EQ(d->windowTitle(), "TRADE COMMODITIES");
        EXPECT_EQ(d->TerrainName, "Harbour");
        const struct {
            int row;
            // Final prices are base x percentage / 100, with halves going to the even number: Wool
            // 45 x 50 / 100 = 22.5 gives 22, Salt 75 x 50 / 100 = 37.5 gives 38; Amber, with no
            // base price, gets no final price, and rows 4 to 30 are blank.
            const char *name, *base, *perc, *final;
        } rows[] = {{1, "Wool", "45", "50", "22"}, {2, "Salt", "75", "50", "38"}, {3, "Amber", "", "120", ""},
                    {4, "", "", "", ""}, {30, "", "", "", ""}};
        for (const auto& r : rows) {
            EXPECT_EQ(d->edit("edtTradingGoods", r.row)->Text(), r.name) << r.row;
            EXPECT_EQ(d->edit("edtTradingGoodsBase", r.row)->Text(), r.base) << r.row;
            EXPECT_EQ(d->edit("edtTradingGoodsPerc", r.row)->Text(), r.perc) << r.row;
            EXPECT_EQ(d->edit("edtTradingGoodsFinal", r.row)->Text(), r.final) << r.row;
            EXPECT_TRUE(d->edit("edtTradingGoodsFinal", r.row)->isReadOnly());
        }
        QTest::mouseClick(d->btnTradingGoodsExit, Qt::LeftButton);
        // Exit leaves the dialog's table empty.
        EXPECT_TRUE(d->TradingGoodsTable.Items.isEmpty());
    });
    map->cmdShowTradeCommodities->trigger();
    EXPECT_TRUE(ran);

    // A percentage that is not a number: the error box names the file and
    // the line; the rows before it keep their prices.
    pf.write("Worlds/Erdan/Trade Commodities/Harbour.trd", {"Wool", "50", "Salt", "5O"});
    prompts.clear();
    prompts.onModal<TfrmWorldTradingGoods>([&](TfrmWorldTradingGoods* d) {
        EXPECT_EQ(d->edit("edtTradingGoodsFinal", 1)->Text(), "22");
        // Reading stops at the bad line: Wool keeps its price and Salt gets none.
        EXPECT_EQ(d->edit("edtTradingGoodsFinal", 2)->Text(), "");
        QTest::mouseClick(d->btnTradingGoodsExit, Qt::LeftButton);
    });
    map->cmdShowTradeCommodities->trigger();
    EXPECT_EQ(prompts.texts("error"),
              QStringList{QDir::toNativeSeparators(pf.file("Worlds/Erdan/Trade Commodities/Harbour.trd"))
                          + ", line 4: '5O' is not a valid integer value"});
}

TEST_F(WorldDialogsTest, MapLinksMonitorFromTheMainMenu)
{
    // Erdan links to location Keep twice and to itself; Keep links back.
    writeWorld(pf, "Erdan", 3, 1, [](int c, int, Hexagon& h) {
        // The first two links differ only in case and name the same location.
        if (c == 0) h.MapLink = "1Keep", h.LinkTarget = "Gate";
        if (c == 1) h.MapLink = "1keep", h.LinkTarget = "Gate";
        if (c == 2) h.MapLink = "0Erdan", h.LinkTarget = "Plains";
    });
    // The location file is three header values followed by one cell of 16 fields, whose fields 8,
    // 14 and 15 hold what the monitor reads as the link from Keep back to Erdan.
    QStringList keep{"1", "1", "x"};
    QStringList cell(16);
    cell[8] = "Gate";
    cell[14] = "0Erdan";
    cell[15] = "Plains";
    pf.write("Locations/Keep/Keep.001", keep + cell);
    // A world folder with no map file shows in the tree with no children.
    pf.mkdir("Worlds/Empty");

    frm->cmdMapLinksMonitor->trigger();
    auto* monitor = dynamic_cast<TfrmMapLinksMonitor*>(frm->findChildForm("frmMapLinksMonitor"));
    ASSERT_TRUE(monitor);
    // While the monitor is open, both the menu command and the speed button are disabled, so only
    // one monitor can be opened.
    EXPECT_FALSE(frm->cmdMapLinksMonitor->isEnabled());
    EXPECT_FALSE(frm->spdMapLinksMonitor->isEnabled());
    QTreeWidgetItem* worlds = monitor->treeMapLinksWorlds->topLevelItem(0);
    ASSERT_TRUE(worlds);
    EXPECT_EQ(worlds->text(0), "Worlds");
    EXPECT_TRUE(worlds->isExpanded());
    ASSERT_EQ(worlds->childCount(), 2);
    EXPECT_EQ(worlds->child(0)->text(0), "Empty");  // in name order
    EXPECT_EQ(worlds->child(0)->childCount(), 0);    // no map file
    QTreeWidgetItem* erdan = worlds->child(1);
    EXPECT_EQ(erdan->text(0), "Erdan");
    EXPECT_FALSE(erdan->isExpanded());
    // Three linked hexagons give one child: the two Keep links become one entry, and the link from
    // Erdan to itself is not listed.
    ASSERT_EQ(erdan->childCount(), 1);
    EXPECT_EQ(erdan->child(0)->text(0), "Keep");
    EXPECT_EQ(TfrmMapLinksMonitor::iconOf(erdan->child(0)), 1);
    ASSERT_EQ(erdan->child(0)->childCount(), 1);
    // Keep's link back to Erdan is a child of Keep and gets icon 3, which marks a loop.
    EXPECT_EQ(TfrmMapLinksMonitor::iconOf(erdan->child(0)->child(0)), 3);  // back to Erdan: a loop
    QTreeWidgetItem* locations = monitor->treeMapLinksLocations->topLevelItem(0);
    ASSERT_EQ(locations->childCount(), 1);
    EXPECT_EQ(locations->child(0)->child(0)->text(0), "Erdan");

    // A double-click on a world opens it in place of the open map; a
    // double-click on its label does not fold it.
    map = nullptr;
    monitor->treeMapLinksWorlds->setCurrentItem(erdan);
    erdan->setExpanded(true);
    const QRect r = monitor->treeMapLinksWorlds->visualItemRect(erdan);
    QTest::mouseDClick(monitor->treeMapLinksWorlds->viewport(), Qt::LeftButton, {}, r.center());
    // Expanded before the double-click, the item stays expanded after it, so the double-click
    // opened the world without folding it.
    EXPECT_TRUE(erdan->isExpanded());
    // Deferred deletions are run so the replaced map is gone before the map forms are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto maps = frm->childFormsWithPrefix("frmWorldMap");
    ASSERT_EQ(maps.size(), 1);
    EXPECT_EQ(dynamic_cast<TfrmWorldMap*>(maps.first())->WorldName, "Erdan");

    // A second opening finds the open monitor; Exit turns the entries on.
    frm->ShowMapLinksMonitor();
    EXPECT_EQ(frm->childFormsWithPrefix("frmMapLinksMonitor").size(), 1);
    QTest::mouseClick(monitor->btnMapLinksMonitorExit, Qt::LeftButton);
    // Exit deletes the monitor later, so the queued deletion is run before checking that it is
    // gone and that both entries are enabled again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frm->findChildForm("frmMapLinksMonitor"));
    EXPECT_TRUE(frm->cmdMapLinksMonitor->isEnabled());
    EXPECT_TRUE(frm->spdMapLinksMonitor->isEnabled());
}
