// The group window's clock: the calendar of the group's world, the twelve
// step operations of the spins' arrows, the date pop-ups, the weekday label
// and the timed events that each up step counts down.
#include "game/CurrentGame.h"
#include "game/MoonTides.h"
#include "game/TimedEvents.h"
#include "platform/WindowHelpers.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"
#include "play/Form_Group.h"
#include "play/Form_GroupEvents.h"
#include "play/GroupWidgets.h"
#include "play/GroupWindowHost.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <optional>

namespace {

// Title of the message box shown when a calendar cannot be read or a typed date is refused.
const QString kError = QStringLiteral("ERROR");

// The spins' limits: one above the largest calendar value, so that a carry fits.
void setLimits(plat::TSpinEdit* spin, int lowest, int highest)
{
    spin->MinValue = lowest;
    spin->MaxValue = highest;
}

} // namespace

void TfrmGroup::wireClock()
{
    setLimits(spnGroupDay, -1, 99);
    setLimits(spnGroupMonth, -1, 99);
    setLimits(spnGroupYear, -1, 9999);
    setLimits(spnGroupHour, -1, 99);
    setLimits(spnGroupMinute, -1, 99);
    setLimits(spnGroupRound, 0, 99);

    struct Arrows {
        plat::TSpinEdit* spin;
        void (TfrmGroup::*up)();
        void (TfrmGroup::*down)();
    };
    // Each spin's arrows are bound to its own up and down step; the up steps run timed events, and
    // the down steps fire none.
    const Arrows arrows[] = {
        {spnGroupRound, &TfrmGroup::SpinRoundUp, &TfrmGroup::SpinRoundDown},
        {spnGroupMinute, &TfrmGroup::SpinMinuteUp, &TfrmGroup::SpinMinuteDown},
        {spnGroupHour, &TfrmGroup::SpinHourUp, &TfrmGroup::SpinHourDown},
        {spnGroupDay, &TfrmGroup::SpinDayUp, &TfrmGroup::SpinDayDown},
        {spnGroupMonth, &TfrmGroup::SpinMonthUp, &TfrmGroup::SpinMonthDown},
        {spnGroupYear, &TfrmGroup::SpinYearUp, &TfrmGroup::SpinYearDown},
    };
    for (const Arrows& a : arrows) {
        // The member pointers are copied out so that each lambda holds its own value; the table
        // and the loop reference die when wireClock returns.
        auto up = a.up;
        auto down = a.down;
        plat::onClick(a.spin->upButton(), [this, up] { (this->*up)(); });
        plat::onClick(a.spin->downButton(), [this, down] { (this->*down)(); });
        // Holding an arrow steps once per click, never by repetition: a
        // repeated step could run past a day's events unseen.
        a.spin->upButton()->setAutoRepeat(false);
        a.spin->downButton()->setAutoRepeat(false);
    }

    // The pop-up menus of the day, month and year spins.
    struct Popup {
        plat::TSpinEdit* spin;
        QMenu** menu;
        const char* menuName;
        const char* command;
        const char* caption;
        void (TfrmGroup::*handler)();
    };
    const Popup popups[] = {
        {spnGroupDay, &pmnGroupDay, "pmnGroupDay", "cmdGrpupChangeDay", "Change day...",
         &TfrmGroup::cmdGrpupChangeDayClick},
        {spnGroupMonth, &pmnGroupMonth, "pmnGroupMonth", "cmdGroupChangeMonth", "Change month...",
         &TfrmGroup::cmdGroupChangeMonthClick},
        {spnGroupYear, &pmnGroupYear, "pmnGroupYear", "cmdGroupChangeYear", "Change year...",
         &TfrmGroup::cmdGroupChangeYearClick},
    };
    for (const Popup& p : popups) {
        // The menu is parented to the window, and its pointer is written to pmnGroupDay,
        // pmnGroupMonth or pmnGroupYear through the table.
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(p.menuName));
        QAction* action = menu->addAction(QString::fromLatin1(p.caption));
        action->setObjectName(QString::fromLatin1(p.command));
        auto handler = p.handler;
        QObject::connect(action, &QAction::triggered, this, [this, handler] { plat::guarded([&] { (this->*handler)(); }); });
        *p.menu = menu;
        // Both the spin and its text editor get the menu, so a right click on either opens it; a
        // disabled control shows nothing.
        for (QWidget* w : {static_cast<QWidget*>(p.spin), static_cast<QWidget*>(p.spin->editor())}) {
            w->setContextMenuPolicy(Qt::CustomContextMenu);
            QObject::connect(w, &QWidget::customContextMenuRequested, this, [menu, w](const QPoint& at) {
                if (w->isEnabled()) menu->popup(w->mapToGlobal(at));
            });
        }
    }

    // Weather, moon and travel.
    cmbGroupWeather->OnChange = [this] { cmbGroupWeatherChange(); };
    pmnGroupWeather = new QMenu(this);
    pmnGroupWeather->setObjectName(QStringLiteral("pmnGroupWeather"));
    QAction* describe = pmnGroupWeather->addAction(QStringLiteral("Show weather description..."));
    describe->setObjectName(QStringLiteral("cmdGroupShowWeatherDescription"));
    QObject::connect(describe, &QAction::triggered, this,
                     [this] { plat::guarded([this] { cmdGroupShowWeatherDescriptionClick(); }); });
    cmbGroupWeather->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(cmbGroupWeather, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (cmbGroupWeather->isEnabled()) pmnGroupWeather->popup(cmbGroupWeather->mapToGlobal(at));
    });
    plat::onDoubleClick(edtGroupTideStrength, [this] { edtGroupTideStrengthDblClick(); });
    plat::onClick(btnGroupMoonPhases, [this] { btnGroupMoonPhasesClick(); });
    // "Group events" opens its dialog: a command, not a state, so it never
    // raises the lost button that travel reads.
    spdGroupEvents->setCheckable(false);
    plat::onClick(spdGroupEvents, [this] { spdGroupEventsClick(); });
    for (QToolButton* b : {spdGroupUp, spdGroupUpRight, spdGroupDownRight, spdGroupDown, spdGroupDownLeft, spdGroupUpLeft})
        plat::onClick(b, [this, b] { GroupMovementClick(b); });
}

void TfrmGroup::LoadCalendar()
{
    // The calendar is loaded when the header takes the group's values: on
    // opening, and when the world map places the group while the window is
    // open. The clock then shows the group's date, so that closing the window
    // writes that date back and not the idle header's.
    HeaderFilled = true;
    // CalendarLoaded is cleared first: until a calendar file is read, every step, pop-up and
    // day-name method returns at once.
    CalendarLoaded = false;
    if (!hasGroup()) return;
    const Group& g = group();
    // The spins show the group's stored time even when no calendar file is found below.
    setClock(groupclock::fromGroup(g));
    updateWeatherHint();

    // A calendar name in the group box's tooltip takes precedence over the group's own
    // CalendarName.
    QString name = grpGroupCalendarAndWeather->toolTip();
    if (name.isEmpty()) name = g.CalendarName;
    const QString file = calendarfile::filePath(AppFolder, name);
    // A missing file returns quietly, leaving the clock inert and the moon and tide controls as
    // they were.
    if (file.isEmpty() || !plat::fileExists(file)) return;
    const calendarfile::Result read = calendarfile::read(file);
    // A read error is shown, and the calendar stays unloaded.
    if (!read.ok) {
        plat::ShowMessage(kError, read.error);
        return;
    }
    GroupCalendar = read.calendar;
    CalendarLoaded = true;
    // A group that came from a world with a longer calendar may stand on a
    // date outside this one: it is brought inside, as its first step would.
    setClock(groupclock::bringInside(GroupCalendar, group()));
    // Moon and tides follow the calendar: ready as soon as it is read, also
    // when the world map places the group while the window is open.
    btnGroupMoonPhases->setEnabled(true);
    edtGroupTideStrength->setEnabled(true);

    // These run only now that CalendarLoaded is set; the day or night label reads isDay() from the
    // clock just set.
    RecalculateDayMonthName();
    lblGroupDayOrNight->setText(isDay() ? QStringLiteral("Day + Visibility") : QStringLiteral("Night + Visibility"));
    RecalculateDayNight();
    if (hasMoonData()) RecalculateMoonAndTides();
    else edtGroupTideStrength->setText(QString());
    RecalculateVisibility();
}

ClockTime TfrmGroup::clockTime() const
{
    return ClockTime{spnGroupDay->Value(),  spnGroupMonth->Value(),  spnGroupYear->Value(),
                     spnGroupHour->Value(), spnGroupMinute->Value(), spnGroupRound->Value()};
}

void TfrmGroup::setClock(const ClockTime& t)
{
    spnGroupDay->setValue(t.Day);
    spnGroupMonth->setValue(t.Month);
    spnGroupYear->setValue(t.Year);
    spnGroupHour->setValue(t.Hour);
    spnGroupMinute->setValue(t.Minute);
    spnGroupRound->setValue(t.Round);
}

void TfrmGroup::RecalculateDayMonthName()
{
    if (!CalendarLoaded) return;
    // A clamped copy supplies the name, so a spin value outside the calendar's range still gives
    // one; the spins keep their own values.
    const ClockTime t = groupclock::clamped(GroupCalendar, clockTime());
    lblGroupMonthAndDayName->setText(calendar::monthAndDayName(GroupCalendar, t.Year, t.Month, t.Day));
}

bool TfrmGroup::hasMoonData() const
{
    // Without a host or a group there is no world to look up; otherwise the answer depends only on
    // whether the world's moon file exists.
    if (!Host || !hasGroup()) return false;
    const QString file = moons::filePath(AppFolder, Host->game().LoadedGroups.at(GroupIndex).WorldName);
    return !file.isEmpty() && plat::fileExists(file);
}

// Shared core of the twelve arrow steps: groupclock::step works on a copy of the clock, and only a
// step it reports done is shown in the spins and written to the group record. When result is
// given, it receives the report whenever a step was tried, so the round step can read whether it
// carried.
bool TfrmGroup::clockStep(ClockStep which, StepResult* result)
{
    if (!CalendarLoaded || !hasGroup()) return false;
    ClockTime t = clockTime();
    const StepResult r = groupclock::step(GroupCalendar, t, which);
    if (result) *result = r;
    if (!r.done) return false;
    setClock(t);
    // Every step keeps the whole date of the record current.
    groupclock::toGroup(t, group());
    // Crossing a day sets the game's DayChanged flag and refreshes the day name and tides; callers
    // handle events, weather and the rest.
    if (r.dayChanged) {
        Host->game().DayChanged = true;
        dayNameAndTides(hasMoonData());
    }
    return true;
}

// The tide box is emptied when the world has no moon file, so no earlier strength stays shown.
void TfrmGroup::dayNameAndTides(bool moonData)
{
    RecalculateDayMonthName();
    if (moonData) RecalculateMoonAndTides();
    else edtGroupTideStrength->setText(QString());
}

// Runs after every day, month and year step in either direction; year steps pass false and keep
// the weather. FindEvent always runs last.
void TfrmGroup::afterDateStep(bool rollWeather)
{
    dayNameAndTides(hasMoonData());
    if (rollWeather) {
        RecalculateWeather(group().TerrainName);
        RecalculateVisibility();
    }
    FindEvent();
}

void TfrmGroup::showMembersRoundValues()
{
    const Group& g = group();
    // The loop stops at the shorter of panels and members; a panel without a stun or shield edit
    // is skipped field by field.
    for (int i = 0; i < MemberPanels.size() && i < g.Members.size(); ++i) {
        const MemberPanel& p = MemberPanels.at(i);
        if (p.edtMemberStunDamage) p.edtMemberStunDamage->setText(QString::number(g.Members.at(i).Stun));
        if (p.edtMemberCurrentShieldPoints)
            p.edtMemberCurrentShieldPoints->setText(QString::number(g.Members.at(i).CurrentShield));
    }
}

void TfrmGroup::SpinRoundUp()
{
    if (!CalendarLoaded || !hasGroup()) return;
    // The panels may hold values typed since the record was last written.
    Group& g = group();
    for (int i = 0; i < MemberPanels.size() && i < g.Members.size(); ++i) {
        const MemberPanel& p = MemberPanels.at(i);
        GroupMember& m = g.Members[i];
        // A field is overwritten only when its edit exists and its text parses as a whole number;
        // anything else keeps the record's value.
        auto take = [](const plat::TEdit* e, int& field) {
            int v = 0;
            if (e && plat::TryStrToInt(e->Text(), v)) field = v;
        };
        take(p.edtMemberStunDamage, m.Stun);
        take(p.edtMemberCurrentShieldPoints, m.CurrentShield);
        take(p.edtMemberTotalShieldPoints, m.TotalShield);
        take(p.edtMemberShieldRegeneration, m.ShieldRegeneration);
    }
    StepResult r;
    // When the step is refused, nothing changes and no event runs.
    if (!clockStep(ClockStep::RoundUp, &r)) return;
    // Per-round member changes apply only when the step reports no carry; the round events run
    // either way.
    if (!r.carried) {
        groupclock::applyRoundToMembers(group().Members);
        showMembersRoundValues();
    }
    ProcessRoundEvents();
}

// Down steps move the clock back and fire no timed events.
void TfrmGroup::SpinRoundDown()
{
    clockStep(ClockStep::RoundDown);
}

void TfrmGroup::SpinMinuteUp()
{
    // Minute events run only after a step that was done.
    if (clockStep(ClockStep::MinuteUp)) ProcessMinuteEvents();
}

void TfrmGroup::SpinMinuteDown()
{
    clockStep(ClockStep::MinuteDown);
}

void TfrmGroup::SpinHourUp()
{
    if (!clockStep(ClockStep::HourUp)) return;
    ProcessHourEvents();
    // Day or night and visibility are refreshed after the hour's events have fired.
    RecalculateDayNight();
    RecalculateVisibility();
}

void TfrmGroup::SpinHourDown()
{
    clockStep(ClockStep::HourDown);
}

void TfrmGroup::SpinDayUp()
{
    if (!clockStep(ClockStep::DayUp)) return;
    // Day events fire before the new day's name, tides, weather and event search are worked out.
    ProcessDayEvents();
    afterDateStep(true);
}

void TfrmGroup::SpinDayDown()
{
    if (clockStep(ClockStep::DayDown)) afterDateStep(true);
}

void TfrmGroup::SpinMonthUp()
{
    if (!clockStep(ClockStep::MonthUp)) return;
    ProcessMonthEvents();
    afterDateStep(true);
}

void TfrmGroup::SpinMonthDown()
{
    if (clockStep(ClockStep::MonthDown)) afterDateStep(true);
}

void TfrmGroup::SpinYearUp()
{
    if (!clockStep(ClockStep::YearUp)) return;
    ProcessYearEvents();
    // Year steps reroll no weather.
    afterDateStep(false);
}

void TfrmGroup::SpinYearDown()
{
    if (clockStep(ClockStep::YearDown)) afterDateStep(false);
}

// ---- Date pop-ups ---------------------------------------------------------------------

namespace {

// One of the three date pop-ups: the field it sets and the texts of its input box.
struct DatePrompt {
    groupclock::DateField field;
    const char* title;
    const char* prompt;
};

} // namespace

// Asks for the new value; the time with it, or nothing after an error.
static std::optional<ClockTime> enterDate(const TfrmGroup& w, const DatePrompt& d, int current)
{
    const QString typed = plat::InputBox(QString::fromLatin1(d.title), QString::fromLatin1(d.prompt),
                                         QString::number(current));
    // The typed value is applied to a copy of the current clock; a non-empty returned text is the
    // refusal shown to the user.
    ClockTime t = w.clockTime();
    const QString error = groupclock::enterDate(w.GroupCalendar, t, d.field, typed);
    if (!error.isEmpty()) {
        plat::ShowMessage(kError, error);
        return std::nullopt;
    }
    return t;
}

// Writes a typed date to the spins and to the record; an empty optional or a window without a
// group does nothing.
void TfrmGroup::setDate(const std::optional<ClockTime>& t)
{
    if (!t || !hasGroup()) return;
    // Only a change of day, month or year sets DayChanged; unlike an up step, a typed date fires
    // no timed events.
    const ClockTime before = clockTime();
    setClock(*t);
    groupclock::toGroup(*t, group());
    if (t->Day != before.Day || t->Month != before.Month || t->Year != before.Year) Host->game().DayChanged = true;
    dayNameAndTides(hasMoonData());
}

void TfrmGroup::cmdGrpupChangeDayClick()
{
    // Without a calendar there is nothing to check a typed day against.
    if (!CalendarLoaded) return;
    setDate(enterDate(*this, {groupclock::DateField::Day, "NEW DAY", "Insert the new day:"}, spnGroupDay->Value()));
}

void TfrmGroup::cmdGroupChangeMonthClick()
{
    if (!CalendarLoaded) return;
    setDate(enterDate(*this, {groupclock::DateField::Month, "NEW MONTH", "Insert the new month:"},
                      spnGroupMonth->Value()));
}

void TfrmGroup::cmdGroupChangeYearClick()
{
    if (!CalendarLoaded) return;
    setDate(enterDate(*this, {groupclock::DateField::Year, "NEW YEAR", "Insert the new year:"},
                      spnGroupYear->Value()));
}

// ---- Timed events ---------------------------------------------------------------------

void TfrmGroup::spdGroupEventsClick()
{
    if (!CalendarLoaded || !hasGroup()) return;
    // The events dialog is created once, owned by the window, and given the game, the group index
    // and the rounds per minute before each showing.
    if (!m_groupEvents) m_groupEvents = new TfrmGroupEvents(this);
    m_groupEvents->Game = &Host->game();
    m_groupEvents->GroupIndex = GroupIndex;
    m_groupEvents->RoundsPerMinute = GroupCalendar.RoundsPerMinute;
    m_groupEvents->ShowModal();
}

void TfrmGroup::fireEvents(const QStringList& texts)
{
    // Each fired event gets its own message box, in the order the pass returned them.
    for (const QString& text : texts) plat::ShowMessage(QStringLiteral("EVENT"), timedevents::firedMessage(text));
}

namespace {

QStringList processPass(Group& g, const Calendar& cal, timedevents::Pass pass)
{
    // Both event lists go into every pass, along with the calendar's rounds per minute and minutes
    // per hour.
    return timedevents::process(g.RoundEvents, g.MinuteEvents, pass, cal.RoundsPerMinute, cal.MinutesPerHour);
}

} // namespace

void TfrmGroup::ProcessRoundEvents()
{
    if (hasGroup()) fireEvents(processPass(group(), GroupCalendar, timedevents::Pass::Round));
}

void TfrmGroup::ProcessMinuteEvents()
{
    if (hasGroup()) fireEvents(processPass(group(), GroupCalendar, timedevents::Pass::Minute));
}

void TfrmGroup::ProcessHourEvents()
{
    if (hasGroup()) fireEvents(processPass(group(), GroupCalendar, timedevents::Pass::Hour));
}

void TfrmGroup::ProcessDayEvents()
{
    if (hasGroup()) fireEvents(processPass(group(), GroupCalendar, timedevents::Pass::DayOrLonger));
}

void TfrmGroup::ProcessMonthEvents()
{
    // Month and year steps run the same day-or-longer pass as a day step.
    ProcessDayEvents();
}

void TfrmGroup::ProcessYearEvents()
{
    ProcessDayEvents();
}
