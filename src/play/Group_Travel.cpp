// Group travel: one hexagon at a time across the group's world map, with the
// clock running for as long as the crossing takes, as minute steps would.
#include "game/CurrentGame.h"
#include "game/TravelClock.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "play/Form_Group.h"
#include "play/GroupRules.h"
#include "play/GroupWindowHost.h"
#include "play/TravelRules.h"
#include "play/WorldMapView.h"

#include <QToolButton>

void TfrmGroup::GroupMovementClick(QToolButton* sender)
{
    if (!sender) return;
    if (edtGroupEstimatedMovementTime->Text() == QLatin1String("0:00")) {
        plat::ShowMessage(QStringLiteral("WARNING"),
                          QStringLiteral("The terrain and weather conditions are such that at the actual movement "
                                         "rate, no movement is allowed."));
        return;
    }
    // A lost group goes wherever chance takes it, whichever button was pressed.
    const QString direction = spdGroupIsLost->isChecked() ? travel::directions().at(plat::Random(6))
                                                          : travel::directionOfButton(sender->objectName());
    if (!direction.isEmpty()) DoGroupMovement(direction);
}

void TfrmGroup::DoGroupMovement(const QString& direction)
{
    if (!hasGroup()) return;
    WorldMapView* map = groupWorldMap();
    if (!map) return;
    const int index = GroupIndex;
    const int oldX = group().X;
    const int oldY = group().Y;
    const auto to = travel::neighbour(oldX, oldY, direction, group().WorldColumns, group().WorldRows);
    if (!to) {
        plat::ShowMessage(QStringLiteral("ERROR"), travel::boundaryMessage(direction));
        return;
    }
    group().X = to->x();
    group().Y = to->y();
    // The map puts the group back where it was when it refuses the hexagon
    // (it has told why); then the clock does not run either.
    if (!map->DoMapMovement(index, oldX, oldY) || !hasGroup()) return;

    // The crossing's time, as the estimate reads after the move.
    if (CalendarLoaded) {
        const QString estimate = edtGroupEstimatedMovementTime->Text();
        const auto minutes = travel::minutesOf(estimate, GroupCalendar.MinutesPerHour);
        if (!minutes) {
            plat::ShowMessage(QStringLiteral("ERROR"),
                              QStringLiteral("The estimated movement time '%1' is not hours and minutes: the group "
                                             "has moved but its clock has not run.")
                                  .arg(estimate));
        } else {
            runClockMinutes(*minutes);
        }
        groupclock::toGroup(clockTime(), group());
    }

    RecalculateGroupMovementRate();
    if ((map = groupWorldMap()) == nullptr) return;
    map->RecalculateGroupEstimatedMovementTime(index, group().Weather, group().TerrainAffectsMovement);
    edtGroupEstimatedMovementTime->setText(group().EstimatedMovementTime);
    RecalculateDayNight();
    if (hasMoonData()) RecalculateMoonAndTides();
    else edtGroupTideStrength->setText(QString());
    RecalculateVisibility();
    FindEvent();
    if ((map = groupWorldMap()) == nullptr) return;
    if (map->ShowTerrainDescriptionChecked()) map->ShowTerrainDescription(index);
    // An encounter may open another group's window in place of this one:
    // nothing of this window is used after it.
    if (map->GenerateRandomEncountersChecked()) map->CheckRandomEncounters(index, isDay());
}

void TfrmGroup::runClockMinutes(qint64 minutes)
{
    if (!CalendarLoaded || !hasGroup()) return;
    // As many minute steps as the minute arrow would take, with the same
    // carries and events. The window shows the clock, the day's name and the
    // tides where events fall due (their messages show the window behind
    // them) and at the end; days passed between are only counted.
    timedevents::RoundSlots rounds = group().RoundEvents;
    timedevents::MinuteSlots minuteSlots = group().MinuteEvents;
    ClockTime t = clockTime();
    const bool moonData = hasMoonData();
    bool newDay = false;
    auto show = [&](const ClockTime& at) {
        if (!hasGroup()) return;
        setClock(at);
        Group& g = group();
        groupclock::toGroup(at, g);
        g.RoundEvents = rounds;
        g.MinuteEvents = minuteSlots;
        if (newDay) dayNameAndTides(moonData);
        newDay = false;
    };
    travelclock::run(GroupCalendar, t, rounds, minuteSlots, minutes, [&](const travelclock::Stop& stop) {
        if (stop.dayChanged) {
            Host->game().DayChanged = true;
            newDay = true;
        }
        if (stop.fired.isEmpty()) return;
        show(stop.time);
        fireEvents(stop.fired);
    });
    show(t);
}

WorldMapView* TfrmGroup::bringUpWorldMap(const QString& world)
{
    WorldMapView* map = nullptr;
    for (WorldMapView* open : Host->worldMaps()) {
        if (open->WorldName() == world && !map) map = open;
        else open->CloseMap();
    }
    return map ? map : Host->openWorldMap(world);
}

void TfrmGroup::spdGroupCenterClick()
{
    if (!hasGroup()) return;
    const Group g = group();
    if (g.WorldName.isEmpty()) {
        plat::ShowMessage(QStringLiteral("WARNING"), QStringLiteral("The group has not been assigned to any map yet."));
        return;
    }
    if (!bringUpWorldMap(g.WorldName)) return;
    const int column = grouprules::firstShown(g.X, WorldCentreOffsetX);
    const int row = grouprules::firstShown(g.Y, WorldCentreOffsetY);
    for (WorldMapView* map : Host->worldMaps()) {
        map->Draw(column, row);
        map->SetScroll(column, row);
        map->ActivateMap();
    }
}
