// The group window's moon and tides and the calendar events of the day.
#include "game/CurrentGame.h"
#include "game/DayEvents.h"
#include "game/MoonTides.h"
#include "library/RowEditorOpeners.h"
#include "platform/Prompts.h"
#include "play/Form_Group.h"
#include "play/Form_GroupMoonPhases.h"
#include "play/Form_ShowEvent.h"
#include "play/GroupWindowHost.h"
#include "play/WorldMapView.h"

#include <QLabel>

// Needs a loaded calendar and a group. The clock time is clamped to the calendar and turned into
// an absolute day. The tide strength from the first open map of the group's world is shown. With
// no such map open, the field keeps its old text.
void TfrmGroup::RecalculateMoonAndTides()
{
    if (!CalendarLoaded || !hasGroup()) return;
    const ClockTime t = groupclock::clamped(GroupCalendar, clockTime());
    const qint64 day = calendar::absoluteDay(GroupCalendar, t.Year, t.Month, t.Day);
    const QString world = group().WorldName;
    for (WorldMapView* map : Host->worldMaps())
        if (map->WorldName() == world) {
            edtGroupTideStrength->setText(QString::number(moons::tideStrength(map->Moons(), day)));
            return;
        }
}

void TfrmGroup::btnGroupMoonPhasesClick()
{
    if (!CalendarLoaded || !hasGroup()) return;
    const QString world = group().WorldName;
    // Checked before the dialog is made, so a world without moon data gets an error and no dialog.
    if (!hasMoonData()) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          QStringLiteral("World '") + world + QStringLiteral("' has no data for moon and tides."));
        return;
    }
    const ClockTime t = groupclock::clamped(GroupCalendar, clockTime());
    // Created once with this window as parent, then reused.
    if (!m_moonPhases) m_moonPhases = new TfrmGroupMoonPhases(this);
    m_moonPhases->AppFolder = AppFolder;
    m_moonPhases->WorldName = world;
    m_moonPhases->AbsoluteDay = calendar::absoluteDay(GroupCalendar, t.Year, t.Month, t.Day);
    m_moonPhases->ShowModal();
}

void TfrmGroup::edtGroupTideStrengthDblClick()
{
    lib::openMoonAndTideTable(this, AppFolder, RuleSystem);
}

// Both lists are cleared first, so without a group they stay empty. The first item of each
// non-empty list is selected.
void TfrmGroup::LoadEvents()
{
    lstGroupEvents01->clear();
    lstGroupEvents02->clear();
    if (!hasGroup()) return;
    // A world without an Events folder simply has no events.
    const dayevents::EventLists lists = dayevents::list(AppFolder, group().WorldName);
    lstGroupEvents01->addItems(lists.oneTime);
    lstGroupEvents02->addItems(lists.recurrent);
    if (lstGroupEvents01->count() > 0) lstGroupEvents01->setCurrentRow(0);
    if (lstGroupEvents02->count() > 0) lstGroupEvents02->setCurrentRow(0);
}

TfrmShowEvent* TfrmGroup::showEventDialog()
{
    if (!m_showEvent) m_showEvent = new TfrmShowEvent(this);
    return m_showEvent;
}

// Looks up the listed events for the clock's date key. The dialog opens only while the game's
// DayChanged is set. Ticking its box clears DayChanged, so later calls return before showing it
// until the flag is set again.
void TfrmGroup::FindEvent()
{
    if (!hasGroup()) return;
    const ClockTime t = clockTime();
    dayevents::EventLists lists;
    lists.oneTime = lstGroupEvents01->Items();
    lists.recurrent = lstGroupEvents02->Items();
    const QString world = group().WorldName;
    const dayevents::Found found = dayevents::find(AppFolder, world, lists, groupclock::dateKey(t));
    if (!found.found()) return;
    TfrmShowEvent* dlg = showEventDialog();
    // EventName is set even when the dialog is not shown.
    dlg->EventName = found.name;
    CurrentGame& game = Host->game();
    if (!game.DayChanged) return;
    dlg->AppFolder = AppFolder;
    dlg->WorldName = world;
    dlg->lblCalendarEvent->setText(groupclock::dateLabel(t));
    dlg->ShowModal();
    if (dlg->chkEvent->isChecked()) game.DayChanged = false;
}
