// The world calendar's month grid and the editing rules of calendar event
// files: entries, moving an event to a new name, deleting from a list or a day.
#include "game/CalendarEvents.h"
#include "game/CalendarGrid.h"
#include "platform/FileFaults.h"
#include "support/Fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Three months (10, 12, 8 days; a year of 30 days) and a week of 7 days.
Calendar smallCalendar()
{
    const auto r = calendarfile::parse({"Small", "3", "Frost", "10", "Thaw", "12", "Sun", "8", "0", "7", "Mon", "Tue",
                                        "Wed", "Thu", "Fri", "Sat", "Sun", "24", "60", "10", "6", "18"},
                                       "Small.cal");
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    return r.calendar;
}

const QString Events = "Worlds/Erdmark/Events/";
const QString Recurrent = "Worlds/Erdmark/Events/Recurrent/";

} // namespace

TEST(CalendarGrid, LeadingBlanksFollowTheYearAndTheMonthsBefore)
{
    const Calendar cal = smallCalendar();
    struct Case {
        int year, month, blanks;
    } cases[] = {
        {0, 1, 0},   // day 1 of year 0 is the first weekday
        {0, 2, 3},   // 10 days before: 10 mod 7
        {0, 3, 1},   // 22 mod 7
        {1, 1, 2},   // 30 mod 7
        {7, 1, 0},   // 210 mod 7
        {9999, 3, (9999 * 30 + 22) % 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calgrid::leadingBlanks(cal, c.year, c.month), c.blanks) << c.year << "-" << c.month;
        const auto cells = calgrid::monthCells(cal, {}, c.year, c.month);
        ASSERT_EQ(cells.size(), c.blanks + cal.daysOf(c.month));
        for (int i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i].day, i < c.blanks ? 0 : i - c.blanks + 1);
    }
}

TEST(CalendarGrid, OneTimeEventsMarkTheirDateRecurrentOnesEveryYear)
{
    calevents::Lists l;
    l.oneTime = {"0012-02-05 - Fair", "0012-02-07 - Duel"};
    l.recurrent = {"0003-02-05 - Harvest", "0040-03-01 - Thaw Feast"};
    struct Case {
        int year, month, day;
        bool found;
        const char* name;
        bool recurrent;
    } cases[] = {
        {12, 2, 5, true, "Fair", false},    // both: the one-time event's name
        {13, 2, 5, true, "Harvest", true},  // recurrent marks every year
        {1, 2, 5, true, "Harvest", true},   // earlier years included
        {12, 2, 7, true, "Duel", false},
        {11, 2, 7, false, "", false},
        {2, 3, 1, true, "Thaw Feast", true},
        {2, 3, 2, false, "", false},
    };
    for (const Case& c : cases) {
        const auto d = calgrid::checkDay(l, c.year, c.month, c.day);
        EXPECT_EQ(d.found, c.found) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(d.name, c.name);
        EXPECT_EQ(d.recurrent, c.recurrent);
    }
    EXPECT_EQ(calgrid::editorEventName(l, 12, 2, 5, "Fair"), "0012-02-05 - Fair");
    EXPECT_EQ(calgrid::editorEventName(l, 13, 2, 5, "Harvest"), "0003-02-05 - Harvest");
    EXPECT_EQ(calgrid::editorEventName(l, 13, 2, 6, ""), "0013-02-06");
}

TEST(CalendarGrid, NavigationStaysWithinYears0To9999)
{
    const Calendar cal = smallCalendar();
    using S = calgrid::Shown;
    EXPECT_EQ(calgrid::back(S{5, 2}, cal), (S{5, 1}));
    EXPECT_EQ(calgrid::back(S{5, 1}, cal), (S{4, 3}));
    EXPECT_EQ(calgrid::back(S{0, 1}, cal), (S{0, 1}));
    EXPECT_EQ(calgrid::next(S{5, 3}, cal), (S{6, 1}));
    EXPECT_EQ(calgrid::next(S{9999, 2}, cal), (S{9999, 3}));
    EXPECT_EQ(calgrid::next(S{9999, 3}, cal), (S{9999, 3}));

    struct YearCase {
        const char* text;
        const char* error;
        int year;
    } years[] = {
        {"12", "", 12},
        {" 0", "", 0},
        {"9999", "", 9999},
        {"10000", "Year must be a number between 0 and 9999.", -1},
        {"-1", "Year must be a number between 0 and 9999.", -1},
        {"twelve", "The valued entered is not a valid year.", -1},
        {"", "The valued entered is not a valid year.", -1},
    };
    for (const YearCase& c : years) {
        int y = -1;
        EXPECT_EQ(calgrid::yearError(c.text, y), c.error) << c.text;
        EXPECT_EQ(y, c.year) << c.text;
    }
}

TEST(CalendarGrid, OpeningShowsTheEarlierFirstEntry)
{
    const Calendar cal = smallCalendar();
    using S = calgrid::Shown;
    calevents::Lists l;
    EXPECT_EQ(calgrid::firstShown(l, cal), (S{0, 1}));
    l.recurrent = {"0003-02-05 - Harvest"};
    EXPECT_EQ(calgrid::firstShown(l, cal), (S{3, 2}));
    l.oneTime = {"0003-02-01 - Fair"};  // same month: the one-time list's
    EXPECT_EQ(calgrid::firstShown(l, cal), (S{3, 2}));
    l.oneTime = {"0012-01-01 - Fair"};
    EXPECT_EQ(calgrid::firstShown(l, cal), (S{3, 2}));
    l.oneTime = {"0002-03-01 - Fair"};
    EXPECT_EQ(calgrid::firstShown(l, cal), (S{2, 3}));
    // A month past the calendar's last one is kept within it.
    EXPECT_EQ(calgrid::shownOfEntry("0002-14-01 - Odd", cal), (S{2, 3}));
}

TEST(CalendarEventFiles, EntriesAndBaseNames)
{
    EXPECT_EQ(calevents::entryOf("00120305 - Harvest"), "0012-03-05 - Harvest");
    EXPECT_EQ(calevents::baseOfEntry("0012-03-05 - Harvest"), "00120305 - Harvest");
    EXPECT_EQ(calevents::entryOf("00120305 - "), "0012-03-05 - ");
    EXPECT_EQ(calevents::dateLabel(7, 3, 5), "0007-03-05");
    const auto s = calevents::editorStart("0012-03-05");
    EXPECT_EQ(s.date, "0012-03-05");
    EXPECT_EQ(s.name, "");
    EXPECT_EQ(s.baseName, "00120305 - ");
    EXPECT_EQ(calevents::editorStart("0012-03-05 - Harvest Feast").baseName, "00120305 - Harvest Feast");

    ProgramFolder pf;
    pf.write(Events + "00120305 - harvest.evt", {"a"});
    pf.write(Events + "00020101 - Zed.evt", {"b"});
    pf.write(Events + "00120305 - Apples.evt", {"c"});
    const auto l = calevents::entries(pf.root(), "Erdmark");
    EXPECT_EQ(l.oneTime, (QStringList{"0002-01-01 - Zed", "0012-03-05 - Apples", "0012-03-05 - harvest"}));
    EXPECT_TRUE(l.recurrent.isEmpty());
    EXPECT_TRUE(pf.exists(Recurrent));  // created beside the events
}

TEST(CalendarEventFiles, ARenamedEventMovesAndAsksBeforeReplacing)
{
    ProgramFolder pf;
    pf.write(Events + "00120305 - Harvest.evt", {"old text"});
    pf.write(Recurrent + "00120305 - Feast.evt", {"the feast"});
    int asked = 0;
    auto no = [&] { ++asked; return false; };
    auto yes = [&] { ++asked; return true; };

    // A new name moves the event: the new file, and the old one gone.
    EXPECT_EQ(calevents::save(pf.root(), "Erdmark", "00120305 - Harvest", "0012-03-05", "Harvest Fair", false,
                              {"new text"}, no).result,
              calevents::SaveResult::Saved);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(pf.read(Events + "00120305 - Harvest Fair.evt"), QStringList{"new text"});
    EXPECT_FALSE(pf.exists(Events + "00120305 - Harvest.evt"));

    // Onto an existing event of the other kind: asked; No changes nothing.
    const auto before = pf.snapshot();
    EXPECT_EQ(calevents::save(pf.root(), "Erdmark", "00120305 - Harvest Fair", "0012-03-05", "Feast", false,
                              {"x"}, no).result,
              calevents::SaveResult::Declined);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(pf.snapshot(), before);
    // Yes replaces it: one file of the new name, of the kind chosen.
    EXPECT_EQ(calevents::save(pf.root(), "Erdmark", "00120305 - Harvest Fair", "0012-03-05", "Feast", false,
                              {"x"}, yes).result,
              calevents::SaveResult::Saved);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(pf.read(Events + "00120305 - Feast.evt"), QStringList{"x"});
    EXPECT_FALSE(pf.exists(Recurrent + "00120305 - Feast.evt"));
    EXPECT_FALSE(pf.exists(Events + "00120305 - Harvest Fair.evt"));

    // Saving under its own name never asks; the kind moves the file.
    EXPECT_EQ(calevents::save(pf.root(), "Erdmark", "00120305 - Feast", "0012-03-05", "Feast", true, {"y"}, no).result,
              calevents::SaveResult::Saved);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(pf.read(Recurrent + "00120305 - Feast.evt"), QStringList{"y"});
    EXPECT_FALSE(pf.exists(Events + "00120305 - Feast.evt"));

    // A change of letter case renames in place and keeps the text.
    EXPECT_EQ(calevents::save(pf.root(), "Erdmark", "00120305 - Feast", "0012-03-05", "FEAST", true, {"z"}, no).result,
              calevents::SaveResult::Saved);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(pf.read(Recurrent + "00120305 - FEAST.evt"), QStringList{"z"});
    EXPECT_EQ(calevents::entries(pf.root(), "Erdmark").recurrent, QStringList{"0012-03-05 - FEAST"});

    // A name with a full stop is refused and nothing is written.
    const auto kept = pf.snapshot();
    EXPECT_EQ(calevents::save(pf.root(), "Erdmark", "00120305 - FEAST", "0012-03-05", "St. Bran", false, {"q"}, yes).result,
              calevents::SaveResult::BadName);
    EXPECT_EQ(pf.snapshot(), kept);
}

TEST(CalendarEventFiles, DeletingFromListsAndDays)
{
    ProgramFolder pf;
    pf.write(Events + "00120305 - Fair.evt", {"a"});
    pf.write(Recurrent + "00030305 - Harvest.evt", {"b"});
    pf.write(Recurrent + "00030306 - Harvest.evt", {"c"});
    auto l = calevents::entries(pf.root(), "Erdmark");

    // A recurrent event entered for year 3 is deleted from year 40's grid.
    auto r = calevents::removeDayEvent(pf.root(), "Erdmark", l, 40, 3, 5, "Harvest");
    EXPECT_FALSE(r.oneTime);
    EXPECT_TRUE(r.recurrent);
    EXPECT_FALSE(pf.exists(Recurrent + "00030305 - Harvest.evt"));
    EXPECT_TRUE(pf.exists(Recurrent + "00030306 - Harvest.evt"));  // another day
    EXPECT_TRUE(pf.exists(Events + "00120305 - Fair.evt"));

    r = calevents::removeDayEvent(pf.root(), "Erdmark", l, 12, 3, 5, "Fair");
    EXPECT_TRUE(r.oneTime);
    EXPECT_FALSE(r.recurrent);
    EXPECT_FALSE(pf.exists(Events + "00120305 - Fair.evt"));

    l = calevents::entries(pf.root(), "Erdmark");
    EXPECT_TRUE(calevents::removeEntry(pf.root(), "Erdmark", "0003-03-06 - Harvest", true));
    EXPECT_FALSE(calevents::removeEntry(pf.root(), "Erdmark", "0003-03-06 - Harvest", true));
    EXPECT_TRUE(calevents::entries(pf.root(), "Erdmark").recurrent.isEmpty());
}

TEST(CalendarEventFiles, AFailedWriteOrDeleteNamesTheFileAndTheReason)
{
    ProgramFolder pf;
    pf.write(Events + "00120305 - Harvest.evt", {"old text"});
    auto never = [] { return false; };
    plat::FileFaults faults;

    // The disk is full: nothing changes, and the outcome names the file.
    faults.diskFull(0);
    const auto before = pf.snapshot();
    auto full = calevents::save(pf.root(), "Erdmark", "00120305 - Harvest", "0012-03-05", "Harvest Fair", false,
                                {"new text"}, never);
    EXPECT_EQ(full.result, calevents::SaveResult::WriteFailed);
    EXPECT_EQ(full.file, pf.file(Events + "00120305 - Harvest Fair.evt"));
    EXPECT_FALSE(full.reason.reason().isEmpty());
    EXPECT_EQ(pf.snapshot(), before);
    EXPECT_EQ(calevents::writeFailedMessage("00120305 - Harvest Fair", full.file, full.reason),
              "The event \"00120305 - Harvest Fair\" could not be saved: the file \""
                  + QDir::toNativeSeparators(full.file) + "\" could not be written" + full.reason.reasonNote() + ".");
    faults.diskHasRoom();

    // The old file is held open: the new one is written, the old one
    // remains, and the outcome says which and why.
    faults.lock(pf.file(Events + "00120305 - Harvest.evt"));
    auto renamed = calevents::save(pf.root(), "Erdmark", "00120305 - Harvest", "0012-03-05", "Harvest Fair", false,
                                   {"new text"}, never);
    EXPECT_EQ(renamed.result, calevents::SaveResult::OldFileRemains);
    EXPECT_EQ(renamed.file, pf.file(Events + "00120305 - Harvest.evt"));
    EXPECT_FALSE(renamed.reason.ok());
    EXPECT_EQ(pf.read(Events + "00120305 - Harvest Fair.evt"), QStringList{"new text"});
    EXPECT_EQ(pf.read(Events + "00120305 - Harvest.evt"), QStringList{"old text"});

    // Moved to the recurrent kind while its one-time file is held open.
    faults.lock(pf.file(Events + "00120305 - Harvest Fair.evt"));
    auto moved = calevents::save(pf.root(), "Erdmark", "00120305 - Harvest Fair", "0012-03-05", "Harvest Fair", true,
                                 {"every year"}, never);
    EXPECT_EQ(moved.result, calevents::SaveResult::OldFileRemains);
    EXPECT_EQ(moved.file, pf.file(Events + "00120305 - Harvest Fair.evt"));
    EXPECT_EQ(pf.read(Recurrent + "00120305 - Harvest Fair.evt"), QStringList{"every year"});
}
