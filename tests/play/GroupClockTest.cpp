// The group window's clock area: the spins' arrows with their carries, the
// weekday and day-or-night labels, the date pop-ups, timed events, weather,
// moon and tides and the calendar events of the day.
#include "game/Weather.h"
#include "library/Form_TableMoonAndTideStrength.h"
#include "play/ClockTravelHarness.h"
#include "play/Form_GroupEvents.h"
#include "play/Form_GroupMoonPhases.h"
#include "play/Form_ShowEvent.h"
#include "play/Form_WeatherDescription.h"
#include "play/WeatherCombo.h"
#include "play/WeatherPictures.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>

#include <algorithm>
#include <climits>
#include <cstdlib>

using namespace grouptest;

namespace {

class GroupClockTest : public ClockWindowTest {
protected:
    // The timed events shown since the prompts were last cleared.
    QStringList firedEvents() const
    {
        QStringList out;
        for (const auto& s : prompts.shown)
            if (s.kind == "message" && s.title == "EVENT") out << s.text;
        return out;
    }
};

struct StepCase {
    const char* what;
    int day, month, year, hour, minute, round;
    const char* spin;  // "Round", "Minute" ...
    bool up;
    const char* after;    // the clock afterwards
    const char* weekday;  // the label afterwards; empty: not checked
    bool dayChanged;
};

} // namespace

TEST_F(GroupClockTest, OpeningShowsTheWeekdayAndDayOrNightOfTheGroupsDate)
{
    TfrmGroup* w = openOn(placed(1, 1, 1, 17, 59));
    EXPECT_TRUE(w->CalendarLoaded);
    EXPECT_TRUE(w->spnGroupMinute->isEnabled());
    // Year 1 begins 360 days after the first weekday: 360 mod 7 = 3 days on.
    EXPECT_EQ(w->lblGroupMonthAndDayName->text(), "Month1 - Wd4");
    EXPECT_FALSE(w->lblGroupMonthAndDayName->isHidden());
    EXPECT_EQ(w->lblGroupDayOrNight->text(), "Day + Visibility");
    EXPECT_TRUE(map->calls.contains("Visibility day Foggy"));

    TfrmGroup* night = openOn(placed(1, 1, 0, 18, 0));
    EXPECT_EQ(night->lblGroupMonthAndDayName->text(), "Month1 - Wd1");
    EXPECT_EQ(night->lblGroupDayOrNight->text(), "Night + Visibility");
}

TEST_F(GroupClockTest, ArrowsStepTheClockWithCarriesAndBorrows)
{
    const StepCase cases[] = {
        {"minute into a new month", 30, 11, 5, 23, 59, 1, "Minute", true, "1.12.5 0:00 r1", "Month12 - Wd3", true},
        {"minute into a new year", 30, 12, 5, 23, 59, 1, "Minute", true, "1.1.6 0:00 r1", "Month1 - Wd5", true},
        {"minute within the hour", 4, 4, 4, 10, 10, 1, "Minute", true, "4.4.4 10:11 r1", "", false},
        {"minute back into the last month", 1, 3, 5, 0, 0, 1, "Minute", false, "30.2.5 23:59 r1", "Month2 - Wd5", true},
        {"minute back into the last year", 1, 1, 6, 0, 0, 1, "Minute", false, "30.12.5 23:59 r1", "Month12 - Wd4",
         true},
        {"hour into a new year", 30, 12, 3, 23, 10, 1, "Hour", true, "1.1.4 0:10 r1", "Month1 - Wd6", true},
        {"hour back into the last day", 2, 2, 2, 0, 30, 1, "Hour", false, "1.2.2 23:30 r1", "", true},
        {"round into the next minute", 5, 5, 5, 10, 10, 10, "Round", true, "5.5.5 10:11 r1", "", false},
        {"round back through every unit", 1, 1, 1, 0, 0, 1, "Round", false, "30.12.0 23:59 r10", "Month12 - Wd3",
         true},
        {"day into a new month", 30, 6, 7, 8, 0, 1, "Day", true, "1.7.7 8:00 r1", "", true},
        {"month into a new year keeps the day", 12, 12, 7, 8, 0, 1, "Month", true, "12.1.8 8:00 r1", "", true},
        {"month back into the last year", 12, 1, 7, 8, 0, 1, "Month", false, "12.12.6 8:00 r1", "", true},
        {"year", 12, 1, 7, 8, 0, 1, "Year", true, "12.1.8 8:00 r1", "", true},
        // Nothing goes before day 1 of month 1 of year 0 or past year 9999.
        {"day back at the first day", 1, 1, 0, 0, 0, 1, "Day", false, "1.1.0 0:00 r1", "Month1 - Wd1", false},
        {"month back in the first month", 15, 1, 0, 9, 0, 1, "Month", false, "15.1.0 9:00 r1", "", false},
        {"year back in year 0", 15, 3, 0, 9, 0, 1, "Year", false, "15.3.0 9:00 r1", "", false},
        {"minute back at the first minute", 1, 1, 0, 0, 0, 1, "Minute", false, "1.1.0 0:00 r1", "", false},
        {"round back at the first round", 1, 1, 0, 0, 0, 1, "Round", false, "1.1.0 0:00 r1", "", false},
        {"minute past the last year", 30, 12, 9999, 23, 59, 1, "Minute", true, "30.12.9999 23:59 r1", "", false},
        {"year past the last year", 3, 3, 9999, 1, 0, 1, "Year", true, "3.3.9999 1:00 r1", "", false},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmGroup* w = openOn(placed(c.day, c.month, c.year, c.hour, c.minute, c.round));
        frame().current.DayChanged = false;
        auto* spin = w->findChild<plat::TSpinEdit*>(QStringLiteral("spnGroup") + c.spin);
        ASSERT_NE(spin, nullptr);
        arrow(spin, c.up);
        EXPECT_EQ(clock(), c.after);
        if (*c.weekday) {
            EXPECT_EQ(w->lblGroupMonthAndDayName->text(), c.weekday);
        }
        EXPECT_EQ(frame().current.DayChanged, c.dayChanged);
        // The record holds the whole date after every step.
        const Group& g = shown();
        EXPECT_EQ(QStringLiteral("%1.%2.%3 %4:%5 r%6")
                      .arg(g.Day)
                      .arg(g.Month)
                      .arg(g.Year)
                      .arg(g.Hour)
                      .arg(g.Minute, 2, 10, QLatin1Char('0'))
                      .arg(g.Round),
                  c.after);
    }
}

TEST_F(GroupClockTest, ARoundCountsForTheMembersAndThePanelsShowIt)
{
    Group g = placed(3, 3, 3, 12, 0, 4);
    g.Members[0].Stun = 2;
    g.Members[0].TotalShield = 10;
    g.Members[0].CurrentShield = 4;
    g.Members[0].ShieldRegeneration = 3;
    g.Members[0].DistanceThisRound = 5;
    g.Members[1].Stun = 0;
    TfrmGroup* w = openOn(g);
    arrow(w->spnGroupRound, true);
    EXPECT_EQ(shown().Members[0].Stun, 3);
    EXPECT_EQ(shown().Members[0].CurrentShield, 7);
    EXPECT_EQ(shown().Members[0].DistanceThisRound, 0);
    EXPECT_EQ(shown().Members[1].Stun, 0);
    EXPECT_EQ(w->MemberPanels[0].edtMemberStunDamage->text(), "3");
    EXPECT_EQ(w->MemberPanels[0].edtMemberCurrentShieldPoints->text(), "7");
    // A value typed into a panel counts from there; the shield stops at its total.
    retype(w->MemberPanels[0].edtMemberStunDamage, "6");
    arrow(w->spnGroupRound, true);
    EXPECT_EQ(w->MemberPanels[0].edtMemberStunDamage->text(), "7");
    EXPECT_EQ(w->MemberPanels[0].edtMemberCurrentShieldPoints->text(), "10");
    // Closing writes the panels back: the round's values stay.
    w->Close();
    frame().settle();
    EXPECT_EQ(frame().current.LoadedGroups.last().Members[0].Stun, 7);
    EXPECT_EQ(frame().current.LoadedGroups.last().Members[0].CurrentShield, 10);

    // The round that ends the minute leaves the members as they are.
    Group last = placed(3, 3, 3, 12, 0, 10);
    last.Members[0].Stun = 2;
    TfrmGroup* w2 = openOn(last);
    arrow(w2->spnGroupRound, true);
    EXPECT_EQ(clock(), "3.3.3 12:01 r1");
    EXPECT_EQ(shown().Members[0].Stun, 2);
}

TEST_F(GroupClockTest, DatePopupsTakeValidValuesInsideTheCalendar)
{
    struct Case {
        const char* menu;
        const char* command;
        const char* typed;
        const char* title;
        const char* offered;
        const char* error;  // empty: taken
        const char* after;
    };
    const Case cases[] = {
        {"pmnGroupDay", "cmdGrpupChangeDay", "abc", "NEW DAY", "14", "The day inserted is not valid.",
         "14.3.20 9:00 r1"},
        {"pmnGroupDay", "cmdGrpupChangeDay", "100", "NEW DAY", "14", "The day value must be between 1 and 99.",
         "14.3.20 9:00 r1"},
        {"pmnGroupDay", "cmdGrpupChangeDay", "31", "NEW DAY", "14", "", "30.3.20 9:00 r1"},
        {"pmnGroupMonth", "cmdGroupChangeMonth", "13", "NEW MONTH", "3", "", "14.12.20 9:00 r1"},
        {"pmnGroupMonth", "cmdGroupChangeMonth", "0", "NEW MONTH", "3", "The month value must be between 1 and 99.",
         "14.3.20 9:00 r1"},
        {"pmnGroupYear", "cmdGroupChangeYear", "0", "NEW YEAR", "20", "The year value must be between 1 and 9999.",
         "14.3.20 9:00 r1"},
        {"pmnGroupYear", "cmdGroupChangeYear", "x1", "NEW YEAR", "20", "The year inserted is not valid.",
         "14.3.20 9:00 r1"},
        {"pmnGroupYear", "cmdGroupChangeYear", "1200", "NEW YEAR", "20", "", "14.3.1200 9:00 r1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.typed);
        TfrmGroup* w = openOn(placed(14, 3, 20, 9, 0));
        prompts.clear();
        prompts.type(c.typed);
        choose(w->findChild<QMenu*>(c.menu), c.command);
        ASSERT_FALSE(prompts.shown.isEmpty());
        EXPECT_EQ(prompts.shown.first().title, c.title);
        EXPECT_EQ(prompts.offers(), QStringList({c.offered}));
        if (*c.error) {
            EXPECT_EQ(prompts.texts("message"), QStringList({c.error}));
            EXPECT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
        } else {
            EXPECT_TRUE(prompts.texts("message").isEmpty());
        }
        EXPECT_EQ(clock(), c.after);
        EXPECT_EQ(shown().Day * 10000 + shown().Month * 100, w->spnGroupDay->Value() * 10000 + w->spnGroupMonth->Value() * 100);
        EXPECT_EQ(shown().Year, w->spnGroupYear->Value());
    }
    // A cancelled box keeps the value.
    TfrmGroup* w = openOn(placed(14, 3, 20, 9, 0));
    prompts.cancelInput();
    choose(w->pmnGroupDay, "cmdGrpupChangeDay");
    EXPECT_EQ(clock(), "14.3.20 9:00 r1");
}

TEST_F(GroupClockTest, TimedEventsFallDueOnTheStepsThatReachThem)
{
    auto fired = [this] {
        QStringList out;
        for (const auto& s : prompts.shown)
            if (s.kind == "message" && s.title == "EVENT") out << s.text;
        return out;
    };
    // An event two minutes ahead fires on the second minute step.
    Group g = placed(3, 3, 3, 12, 0);
    g.MinuteEvents[1] = "20;Ambush at the ford";
    TfrmGroup* w = openOn(g);
    arrow(w->spnGroupMinute, true);
    EXPECT_TRUE(fired().isEmpty());
    arrow(w->spnGroupMinute, true);
    EXPECT_EQ(fired(), QStringList({"An event occurs: 'Ambush at the ford'."}));

    // Two events of the same minute both fire.
    prompts.clear();
    Group two = placed(3, 3, 3, 12, 0);
    two.MinuteEvents[0] = "10;First; with a semicolon";
    two.RoundEvents[8] = "9;Second";
    w = openOn(two);
    arrow(w->spnGroupMinute, true);
    EXPECT_EQ(fired(), QStringList({"An event occurs: 'Second'.", "An event occurs: 'First; with a semicolon'."}));

    // A round event fires on its third round step.
    prompts.clear();
    Group rounds = placed(3, 3, 3, 12, 0);
    rounds.RoundEvents[2] = "3;Reinforcements";
    w = openOn(rounds);
    arrow(w->spnGroupRound, true);
    arrow(w->spnGroupRound, true);
    EXPECT_TRUE(fired().isEmpty());
    EXPECT_EQ(shown().RoundEvents[0], "1;Reinforcements");
    arrow(w->spnGroupRound, true);
    EXPECT_EQ(fired(), QStringList({"An event occurs: 'Reinforcements'."}));

    // A day step fires everything pending, round slots first; down steps fire nothing.
    prompts.clear();
    Group day = placed(3, 3, 3, 12, 0);
    day.MinuteEvents[4] = "50;Later";
    day.RoundEvents[2] = "3;Sooner";
    w = openOn(day);
    arrow(w->spnGroupDay, false);
    arrow(w->spnGroupHour, false);
    EXPECT_TRUE(fired().isEmpty());
    arrow(w->spnGroupDay, true);
    EXPECT_EQ(fired(), QStringList({"An event occurs: 'Sooner'.", "An event occurs: 'Later'."}));
    EXPECT_TRUE(shown().RoundEvents[2].isEmpty());
    EXPECT_TRUE(shown().MinuteEvents[4].isEmpty());
}

TEST_F(GroupClockTest, DayAndNightTurnOnTheHourAndRollTheWeather)
{
    // Plains: month 3 is all snow, month 4 holds a kind outside the list, the rest rain.
    QStringList table;
    for (int m = 1; m <= 12; ++m)
        for (int k = 0; k < 10; ++k) table << (m == 3 ? "8" : m == 4 ? "15" : "4");
    pf.write("Worlds/Orlen/Weather/Plains.wea", table);

    // Hour steps within the day settle nothing and roll nothing.
    TfrmGroup* w = openOn(placed(10, 3, 0, 10, 0));
    arrow(w->spnGroupHour, true);
    EXPECT_EQ(w->lblGroupDayOrNight->text(), "Day + Visibility");
    EXPECT_EQ(w->cmbGroupWeather->Text(), "Foggy");

    w = openOn(placed(10, 3, 0, 17, 59));
    EXPECT_EQ(w->cmbGroupWeather->Text(), "Foggy");
    // A minute step to 18:00 does not settle day or night; nor does a step back.
    arrow(w->spnGroupMinute, true);
    EXPECT_EQ(clock(), "10.3.0 18:00 r1");
    EXPECT_EQ(w->lblGroupDayOrNight->text(), "Day + Visibility");
    arrow(w->spnGroupHour, false);
    EXPECT_EQ(w->lblGroupDayOrNight->text(), "Day + Visibility");
    EXPECT_EQ(w->cmbGroupWeather->Text(), "Foggy");
    // The hour step into the night re-rolls the weather and asks for the visibility.
    map->calls.clear();
    arrow(w->spnGroupHour, true);
    EXPECT_EQ(w->lblGroupDayOrNight->text(), "Night + Visibility");
    EXPECT_EQ(w->cmbGroupWeather->Text(), "Snowy");
    EXPECT_EQ(shown().Weather, "Snowy");
    EXPECT_TRUE(map->calls.contains("Visibility night Snowy"));
    // Into month 4: the table names no kind, nothing is selected.
    arrow(w->spnGroupMonth, true);
    EXPECT_EQ(w->cmbGroupWeather->ItemIndex(), -1);
    EXPECT_EQ(shown().Weather, "");
}

TEST_F(GroupClockTest, WeatherChoiceShowsItsModifiersAndDescription)
{
    pf.write("Utilities/Weather Options/Foggy.cfg", {"v2.05", "-20", "10", "0", "-1", "Thick fog.", "Keep together."});
    pf.write("Utilities/Weather Options/Rainy.cfg", {"-20", "-1", "Rain all day."});
    TfrmGroup* w = openOn(placed(10, 3, 0, 12, 0));
    EXPECT_EQ(w->cmbGroupWeather->toolTip(),
              "Foggy\nGround movement modifier: -20%\nWater movement modifier: 10%\nAir movement modifier: 0%\n"
              "Vision modifier: -1 hexagon");

    // The user picks Rainy with the keyboard (three up from Foggy).
    map->calls.clear();
    const int estimates = map->estimates;
    w->cmbGroupWeather->setFocus();
    for (int k = 0; k < 3; ++k) QTest::keyClick(w->cmbGroupWeather, Qt::Key_Up);
    EXPECT_EQ(shown().Weather, "Rainy");
    EXPECT_EQ(w->cmbGroupWeather->toolTip(), "Rainy\nGround movement modifier: -20%\nVision modifier: -1 hexagon");
    EXPECT_GT(map->estimates, estimates);
    EXPECT_TRUE(map->calls.contains("Visibility day Rainy"));

    // Its description.
    bool shownDescription = false;
    prompts.onModal<TfrmWeatherDescription>([&](TfrmWeatherDescription* d) {
        shownDescription = true;
        EXPECT_EQ(d->windowTitle(), "WEATHER DESCRIPTION");
        EXPECT_EQ(d->lblWeatherDescriptionType->text(), "Rainy");
        EXPECT_EQ(d->memWeatherDescription->Lines(), QStringList({"Rain all day."}));
        EXPECT_FALSE(d->imgWeatherDescription->pixmap().isNull());
        QTest::mouseClick(d->btnWeatherDescriptionOK, Qt::LeftButton);
    });
    choose(w->pmnGroupWeather, "cmdGroupShowWeatherDescription");
    EXPECT_TRUE(shownDescription);

    // A v2.05 file: the lines after the four modifiers; a kind without a file shows nothing.
    prompts.onModal<TfrmWeatherDescription>([&](TfrmWeatherDescription* d) {
        EXPECT_EQ(d->memWeatherDescription->Lines(), QStringList({"Thick fog.", "Keep together."}));
        d->Close();
    });
    QTest::keyClick(w->cmbGroupWeather, Qt::Key_Down);
    QTest::keyClick(w->cmbGroupWeather, Qt::Key_Down);
    QTest::keyClick(w->cmbGroupWeather, Qt::Key_Down);
    ASSERT_EQ(shown().Weather, "Foggy");
    choose(w->pmnGroupWeather, "cmdGroupShowWeatherDescription");
    EXPECT_TRUE(prompts.modal.isEmpty());
    QTest::keyClick(w->cmbGroupWeather, Qt::Key_Down);
    prompts.clear();
    choose(w->pmnGroupWeather, "cmdGroupShowWeatherDescription");
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(GroupClockTest, TidesAddTheMoonsOfTheDayAndThePhasesDialogShowsThem)
{
    // Selune: entry n of its 28-day cycle pulls n; Ashmoon, one day long, pushes 1.
    MoonAndTides selune{"Selune", 0, 28, {}};
    for (int n = 1; n <= 28; ++n) selune.Phases << MoonPhase{n % 8, n};
    MoonAndTides ash{"Ashmoon", 0, 1, {MoonPhase{3, -1}}};
    QStringList file{"2", "Selune", "0", "28"};
    for (const MoonPhase& p : selune.Phases) file << QString::number(p.PhaseImage) << QString::number(p.TideStrength);
    file << "Ashmoon" << "0" << "1" << "3" << "-1";

    // Without moon data the tide edit is empty, and the dialog says why.
    TfrmGroup* w = openOn(placed(28, 1, 0, 12, 0));
    EXPECT_EQ(w->edtGroupTideStrength->text(), "");
    QTest::mouseClick(w->btnGroupMoonPhases, Qt::LeftButton);
    EXPECT_EQ(prompts.last(), "World 'Orlen' has no data for moon and tides.");

    pf.write("Worlds/Orlen/Orlen.003", file);
    struct Case {
        int day, month, year;
        const char* tide;
    };
    // Day 28 is entry 28; day 29 entry 1; day 56 (day 26 of month 2) entry 28
    // again; day 1 of year 1 is day 361, entry 25.
    for (const Case& c : {Case{28, 1, 0, "27"}, Case{29, 1, 0, "0"}, Case{26, 2, 0, "27"}, Case{1, 1, 1, "24"}}) {
        w = openOn(placed(c.day, c.month, c.year, 12, 0));
        map->moons = {selune, ash};
        w->RecalculateMoonAndTides();
        EXPECT_EQ(w->edtGroupTideStrength->text(), c.tide) << c.day << "." << c.month << "." << c.year;
    }
    // The day step moves the tides on: day 360 is entry 24.
    arrow(w->spnGroupDay, false);
    EXPECT_EQ(w->edtGroupTideStrength->text(), "23");

    // The phases of day 56: each moon's last entry.
    w = openOn(placed(26, 2, 0, 12, 0));
    bool seen = false;
    prompts.onModal<TfrmGroupMoonPhases>([&](TfrmGroupMoonPhases* d) {
        seen = true;
        EXPECT_EQ(d->windowTitle(), "MOON PHASES");
        ASSERT_EQ(d->lblMoonsName.size(), 2);
        EXPECT_EQ(d->lblMoonsName[0]->text(), "Selune");
        EXPECT_EQ(d->imgMoons[0]->toolTip(), "Tide strength: 28");
        EXPECT_EQ(d->lblMoonsName[1]->text(), "Ashmoon");
        EXPECT_EQ(d->imgMoons[1]->toolTip(), "Tide strength: -1");
        EXPECT_FALSE(d->imgMoons[0]->pixmap().isNull());
        // Ten panels fit above the OK button.
        EXPECT_GE(d->btnGroupMoonPhasesOK->y(), d->pnlMoons[0]->y() + 10 * d->pnlMoons[0]->height());
        QTest::mouseClick(d->btnGroupMoonPhasesOK, Qt::LeftButton);
    });
    QTest::mouseClick(w->btnGroupMoonPhases, Qt::LeftButton);
    EXPECT_TRUE(seen);
}

TEST_F(GroupClockTest, ADoubleClickOnTheTidesOpensTheTideTableEachTime)
{
    pf.write("Worlds/Orlen/Orlen.003", {"1", "Selune", "0", "1", "2", "3"});
    TfrmGroup* w = openOn(placed(1, 1, 0, 12, 0));
    ASSERT_TRUE(w->edtGroupTideStrength->isEnabled());
    for (int k = 1; k <= 2; ++k) {
        QTest::mouseDClick(w->edtGroupTideStrength, Qt::LeftButton);
        QList<TfrmTableMoonAndTideStrength*> tables;
        for (plat::TMdiChild* c : frame().childForms())
            if (auto* t = dynamic_cast<TfrmTableMoonAndTideStrength*>(c)) tables << t;
        ASSERT_EQ(tables.size(), k);
        TfrmTableMoonAndTideStrength* table = tables.last();
        EXPECT_EQ(table->AppFolder, pf.root());
        EXPECT_EQ(table->RuleSystem, "Tavorin");
        EXPECT_EQ(table->subWindow()->pos(), QPoint(0, 0));
        EXPECT_FALSE(table->isHidden());
        EXPECT_EQ(table->windowTitle(), "MOON AND TIDE STRENGTH");
    }
}

TEST_F(GroupClockTest, TheEventOfTheDayIsShownOncePerDay)
{
    pf.write("Worlds/Orlen/Events/00120305 - Harvest Fair.evt", {"Stalls on the green."});
    pf.write("Worlds/Orlen/Events/Recurrent/00000305 - Spring Rite.evt", {"Bonfires."});
    pf.write("Worlds/Orlen/Events/Recurrent/00070306 - Thaw.evt", {"The river rises.", "Fords close."});
    TfrmGroup* w = openOn(placed(4, 3, 12, 9, 0));
    EXPECT_EQ(w->lstGroupEvents01->Items(), QStringList({"00120305 - Harvest Fair"}));
    EXPECT_EQ(w->lstGroupEvents02->Items(), QStringList({"00000305 - Spring Rite", "00070306 - Thaw"}));

    // The one-time event of the day wins over the recurrent one of its month and day.
    int shownCount = 0;
    prompts.onModal<TfrmShowEvent>([&](TfrmShowEvent* d) {
        ++shownCount;
        EXPECT_EQ(d->windowTitle(), "EVENT");
        EXPECT_EQ(d->lblCalendarEvent->text(), "0012-03-05");
        EXPECT_EQ(d->edtCalendarEvent->text(), "Harvest Fair");
        EXPECT_EQ(d->memCalendarEvent->Lines(), QStringList({"Stalls on the green."}));
        EXPECT_FALSE(d->chkRecurrentEvent->isChecked());
        EXPECT_FALSE(d->chkRecurrentEvent->isEnabled());
        EXPECT_TRUE(d->chkEvent->isChecked());
        QTest::mouseClick(d->btnCalendarEventOK, Qt::LeftButton);
    });
    arrow(w->spnGroupDay, true);
    EXPECT_EQ(shownCount, 1);
    EXPECT_FALSE(frame().current.DayChanged);
    // Later the same day: found, not shown again.
    w->FindEvent();
    EXPECT_EQ(shownCount, 1);

    // The recurrent event of another year's date; unticking the box shows it again that day.
    prompts.onModal<TfrmShowEvent>([&](TfrmShowEvent* d) {
        ++shownCount;
        EXPECT_EQ(d->edtCalendarEvent->text(), "Thaw");
        EXPECT_EQ(d->memCalendarEvent->Lines(), QStringList({"The river rises.", "Fords close."}));
        EXPECT_TRUE(d->chkRecurrentEvent->isChecked());
        QTest::mouseClick(d->chkEvent, Qt::LeftButton);
        QTest::mouseClick(d->btnCalendarEventOK, Qt::LeftButton);
    });
    prompts.onModal<TfrmShowEvent>([&](TfrmShowEvent* d) {
        ++shownCount;
        EXPECT_FALSE(d->chkEvent->isChecked());
        QTest::mouseClick(d->chkEvent, Qt::LeftButton);  // ticked again for the rest of the run
        d->Close();
    });
    arrow(w->spnGroupDay, true);
    EXPECT_TRUE(frame().current.DayChanged);
    w->FindEvent();
    EXPECT_EQ(shownCount, 3);
    EXPECT_FALSE(frame().current.DayChanged);

    // A day without events shows nothing and leaves the flag set.
    arrow(w->spnGroupDay, true);
    EXPECT_TRUE(frame().current.DayChanged);
    EXPECT_EQ(shownCount, 3);
    EXPECT_EQ(prompts.unanswered, 0);
}

TEST_F(GroupClockTest, ACalendarWithoutRoundsIsRefusedNamingItsLine)
{
    QList<QPair<QString, int>> months;
    for (int m = 1; m <= 12; ++m) months << qMakePair(QStringLiteral("M%1").arg(m), 30);
    pf.write("Utilities/Calendars/Broken.cal",
             calendarLines("Broken", months, {"A", "B", "C", "D", "E", "F", "G"}, 24, 60, 0, 6, 18));
    Group g = placed(3, 3, 3, 12, 0);
    g.CalendarName = "Broken";
    TfrmGroup* w = openOn(g);
    EXPECT_FALSE(w->CalendarLoaded);
    ASSERT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
    EXPECT_TRUE(prompts.last().contains("Broken.cal")) << prompts.last().toStdString();
    EXPECT_TRUE(prompts.last().contains("line 38")) << prompts.last().toStdString();
    // The clock does not step on a calendar it could not read.
    arrow(w->spnGroupMinute, true);
    EXPECT_EQ(clock(), "3.3.3 12:00 r1");
}

TEST_F(GroupClockTest, TheEventsDialogShowsAndStoresTheSlots)
{
    Group g = placed(3, 3, 3, 12, 0);
    g.RoundEvents[2] = "3;Old news";
    g.MinuteEvents[0] = "15;Soon";
    g.IsLost = true;
    TfrmGroup* w = openOn(g);
    ASSERT_TRUE(w->spdGroupIsLost->isChecked());
    bool seen = false;
    prompts.cancelInput().type("Bandits");
    prompts.onModal<TfrmGroupEvents>([&](TfrmGroupEvents* d) {
        seen = true;
        EXPECT_EQ(d->windowTitle(), "GROUP EVENT VIEWER");
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        QCheckBox* round3 = d->findChild<QCheckBox*>("chkEventRound03");
        QCheckBox* minute1 = d->findChild<QCheckBox*>("chkEventMinute001");
        QCheckBox* minute2 = d->findChild<QCheckBox*>("chkEventMinute002");
        ASSERT_TRUE(round3 && minute1 && minute2);
        EXPECT_TRUE(round3->isChecked());
        EXPECT_EQ(round3->toolTip(), "Old news\nin 3 rounds");
        EXPECT_EQ(minute1->toolTip(), "Soon\nin 1 minutes and 5 rounds");
        EXPECT_FALSE(minute2->isChecked());
        // Editing the round event and cancelling keeps it.
        QTest::mouseClick(round3, Qt::LeftButton);
        EXPECT_TRUE(round3->isChecked());
        // A new event two minutes ahead.
        QTest::mouseClick(minute2, Qt::LeftButton);
        EXPECT_TRUE(minute2->isChecked());
        EXPECT_EQ(minute2->toolTip(), "Bandits\nin 2 minutes and 0 rounds");
        QTest::mouseClick(d->btnGroupEventsOK, Qt::LeftButton);
    });
    QTest::mouseClick(w->spdGroupEvents, Qt::LeftButton);
    ASSERT_TRUE(seen);
    EXPECT_EQ(prompts.titles("input"), QStringList({"EVENT", "NEW EVENT"}));
    EXPECT_EQ(prompts.texts("input"),
              QStringList({"This event will occur in 3 rounds.", "Please insert a new event which will occur in 2 minutes."}));
    EXPECT_EQ(shown().RoundEvents[2], "3;Old news");
    EXPECT_EQ(shown().MinuteEvents[0], "15;Soon");
    EXPECT_EQ(shown().MinuteEvents[1], "20;Bandits");
    // Opening the dialog leaves the group lost.
    EXPECT_TRUE(w->spdGroupIsLost->isChecked());
}

TEST_F(GroupClockTest, CancellingAnEventsInputKeepsTheEventAndItsCount)
{
    // 15 rounds: due in the second minute; 25: in the third.
    Group g = placed(3, 3, 3, 12, 0);
    g.MinuteEvents[0] = "15;Soon";
    g.MinuteEvents[1] = "25;Later";
    g.RoundEvents[3] = "4;Parry";
    TfrmGroup* w = openOn(g);
    prompts.clear();
    prompts.cancelInput().cancelInput().cancelInput();
    prompts.onModal<TfrmGroupEvents>([&](TfrmGroupEvents* d) {
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        for (const char* name : {"chkEventMinute001", "chkEventMinute002", "chkEventRound04"}) {
            QCheckBox* box = d->findChild<QCheckBox*>(name);
            ASSERT_TRUE(box);
            QTest::mouseClick(box, Qt::LeftButton);
            EXPECT_TRUE(box->isChecked()) << name;
        }
        EXPECT_EQ(d->findChild<QCheckBox*>("chkEventMinute001")->toolTip(), "Soon\nin 1 minutes and 5 rounds");
        QTest::mouseClick(d->btnGroupEventsOK, Qt::LeftButton);
    });
    QTest::mouseClick(w->spdGroupEvents, Qt::LeftButton);
    EXPECT_EQ(prompts.titles("input"), QStringList({"EVENT", "EVENT", "EVENT"}));
    EXPECT_EQ(shown().MinuteEvents[0], "15;Soon");
    EXPECT_EQ(shown().MinuteEvents[1], "25;Later");
    EXPECT_EQ(shown().RoundEvents[3], "4;Parry");
    // The first minute fires only the round event; "Soon" comes a minute later.
    prompts.clear();
    arrow(w->spnGroupMinute, true);
    EXPECT_EQ(firedEvents(), QStringList({"An event occurs: 'Parry'."}));
    prompts.clear();
    arrow(w->spnGroupMinute, true);
    EXPECT_EQ(firedEvents(), QStringList({"An event occurs: 'Soon'."}));
}

TEST_F(GroupClockTest, ARollToAKindWithoutOptionsHidesTheHint)
{
    // Plains: month 3 is all snow (no options file), month 4 all fog (options).
    QStringList table;
    for (int m = 1; m <= 12; ++m)
        for (int k = 0; k < 10; ++k) table << (m == 3 ? "8" : "7");
    pf.write("Worlds/Orlen/Weather/Plains.wea", table);
    pf.write("Utilities/Weather Options/Foggy.cfg", {"v2.05", "-20", "10", "0", "-1", "Thick fog."});
    const QString foggyHint = "Foggy\nGround movement modifier: -20%\nWater movement modifier: 10%\n"
                              "Air movement modifier: 0%\nVision modifier: -1 hexagon";
    TfrmGroup* w = openOn(placed(10, 3, 0, 17, 0));
    EXPECT_EQ(w->cmbGroupWeather->toolTip(), foggyHint);
    // Into the night: snow, which has no options: no hint.
    arrow(w->spnGroupHour, true);
    ASSERT_EQ(w->cmbGroupWeather->Text(), "Snowy");
    EXPECT_EQ(w->cmbGroupWeather->toolTip(), "");
    // Into month 4: fog again, with its hint.
    arrow(w->spnGroupMonth, true);
    ASSERT_EQ(w->cmbGroupWeather->Text(), "Foggy");
    EXPECT_EQ(w->cmbGroupWeather->toolTip(), foggyHint);
}

TEST(WeatherPictures, EachPictureWritesItsKindsNameWhole)
{
    // On the rendered picture: the name's ink, the pixels nearer the
    // name's colour than the band's, spans the whole name and stays clear
    // of the picture's edges.
    const QRect band = weatherpictures::labelBand();
    ASSERT_TRUE(QRect(0, 0, weatherpictures::kWidth, weatherpictures::kHeight).contains(band));
    for (int i = 0; i < weather::kKindCount; ++i) {
        const QString name = weather::kinds().at(i);
        const QImage img = weatherpictures::picture(i).toImage().convertToFormat(QImage::Format_RGB32);
        const QColor ink = weatherpictures::labelColour(i);
        const QColor ground = img.pixelColor(band.topLeft());
        const auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (distance(c, ink) >= distance(c, ground)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        ASSERT_GE(right, 0) << name.toStdString();
        // Not cut at the picture's sides, nor at the band's top and bottom.
        EXPECT_GT(left, 0) << name.toStdString();
        EXPECT_LT(right, weatherpictures::kWidth - 1) << name.toStdString();
        EXPECT_GT(top, band.top()) << name.toStdString();
        EXPECT_LT(bottom, band.bottom()) << name.toStdString();
        // As wide as the whole name in its font, on one line, and readable.
        const QFont font = weatherpictures::labelFont(i);
        EXPECT_GE(font.pixelSize(), 8) << name.toStdString();
        EXPECT_NEAR(right - left + 1, QFontMetrics(font).horizontalAdvance(name), 3) << name.toStdString();
        // The name stands out from its band.
        EXPECT_GT(distance(ink, ground), 250) << name.toStdString();
    }
}

TEST_F(GroupClockTest, TheWeatherBoxShowsEachKindAsItsPictureInRowsOfItsHeight)
{
    TfrmGroup* w = openOn(placed(10, 3, 0, 12, 0));
    auto* box = dynamic_cast<TWeatherCombo*>(w->cmbGroupWeather);
    ASSERT_TRUE(box);
    const int foggy = weather::kindIndex("Foggy");
    ASSERT_EQ(box->ItemIndex(), foggy);
    auto rgb = [](const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB32); };
    // The closed box: the whole picture of the chosen kind, no text.
    const QRect face = box->pictureRect();
    EXPECT_EQ(face.size(), QSize(112, 49));
    EXPECT_EQ(rgb(box->grab()).copy(face), rgb(weatherpictures::picture(foggy)));
    // The list: one row of 49 pixels a kind, each its picture at the row's left.
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    const QImage rows = rgb(list->viewport()->grab());
    int seen = 0;
    for (int i = 0; i < box->count(); ++i) {
        const QRect row = list->visualRect(list->model()->index(i, 0));
        EXPECT_EQ(row.height(), 49) << i;
        if (!list->viewport()->rect().contains(row)) continue;
        ++seen;
        EXPECT_EQ(rows.copy(QRect(row.topLeft(), QSize(112, 49))), rgb(weatherpictures::picture(i))) << i;
    }
    EXPECT_GE(seen, 5);
    // Choosing with the keyboard in the list picks the kind.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(shown().Weather, weather::kinds().at(foggy + 1));
}

TEST_F(GroupClockTest, ACalendarTheClockCannotHoldIsRefusedNamingFileAndLine)
{
    // A 120-day month would stop at the day field's 99.
    QList<QPair<QString, int>> months;
    for (int m = 1; m <= 12; ++m) months << qMakePair(QStringLiteral("M%1").arg(m), m == 2 ? 120 : 30);
    pf.write("Utilities/Calendars/Long.cal",
             calendarLines("Long", months, {"A", "B", "C", "D", "E", "F", "G"}, 24, 60, 10, 6, 18));
    Group g = placed(98, 2, 3, 23, 59);
    g.CalendarName = "Long";
    TfrmGroup* w = openOn(g);
    EXPECT_FALSE(w->CalendarLoaded);
    EXPECT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
    EXPECT_EQ(prompts.last(), "Long.cal, line 6: the number of days of a month must be at most 98");
    arrow(w->spnGroupMinute, true);
    EXPECT_EQ(clock(), "98.2.3 23:59 r1");
}
