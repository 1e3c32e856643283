#pragma once
// A world for the group window's clock and travel: the calendar "Orlen
// Reckoning" (12 months of 30 days, 7 weekdays, 24 hours of 60 minutes, 10
// rounds, day from 6 to 18), weather tables and options, and a world map
// that records what the window asks of it and answers with moons.
#include "play/GroupWindowHarness.h"

#include <QMenu>
#include <QToolButton>

namespace grouptest {

// The lines of a calendar file.
inline QStringList calendarLines(const QString& title, const QList<QPair<QString, int>>& months,
                                 const QStringList& weekdays, int hours, int minutes, int rounds, int dayStart,
                                 int nightStart)
{
    QStringList l{title, QString::number(months.size())};
    for (const auto& m : months) l << m.first << QString::number(m.second);
    l << "0" << QString::number(weekdays.size()) << weekdays;
    l << QString::number(hours) << QString::number(minutes) << QString::number(rounds) << QString::number(dayStart)
      << QString::number(nightStart);
    return l;
}

inline QStringList orlenReckoning()
{
    QList<QPair<QString, int>> months;
    for (int m = 1; m <= 12; ++m) months << qMakePair(QStringLiteral("Month%1").arg(m), 30);
    return calendarLines("Orlen Reckoning", months, {"Wd1", "Wd2", "Wd3", "Wd4", "Wd5", "Wd6", "Wd7"}, 24, 60, 10, 6,
                         18);
}

// A world map of the group's world that records the window's requests.
class ClockMap : public FakeWorldMap {
public:
    using FakeWorldMap::FakeWorldMap;
    QVector<MoonAndTides> moons;
    bool describe = false;
    bool encounters = false;
    // The hexagon the map refuses (a full one); (-1, -1) for none.
    QPoint full{-1, -1};
    QString terrainThere = QStringLiteral("Plains");

    bool DoMapMovement(int g, int oldX, int oldY) override
    {
        Group& grp = game.LoadedGroups[g];
        calls << QStringLiteral("Move %1,%2>%3,%4").arg(oldX).arg(oldY).arg(grp.X).arg(grp.Y);
        if (QPoint(grp.X, grp.Y) == full) {
            grp.X = oldX;
            grp.Y = oldY;
            return false;
        }
        grp.TerrainName = terrainThere;
        return true;
    }
    void RecalculateVisibility(int, bool isDay, const QString& weather) override
    {
        calls << QStringLiteral("Visibility %1 %2").arg(isDay ? "day" : "night", weather);
    }
    void ShowTerrainDescription(int g) override { calls << QStringLiteral("Describe %1").arg(g); }
    void CheckRandomEncounters(int g, bool isDay) override
    {
        calls << QStringLiteral("Encounters %1 %2").arg(g).arg(isDay ? "day" : "night");
    }
    QVector<MoonAndTides> Moons() const override { return moons; }
    bool ShowTerrainDescriptionChecked() const override { return describe; }
    bool GenerateRandomEncountersChecked() const override { return encounters; }
};

class ClockWindowTest : public GroupWindowTest {
protected:
    void SetUp() override
    {
        GroupWindowTest::SetUp();
        pf.write("Utilities/Calendars/Orlen Reckoning.cal", orlenReckoning());
        pf.mkdir("Worlds/Orlen/Events");
    }

    // The Wardens on Orlen at a date and time.
    Group placed(int day, int month, int year, int hour, int minute, int round = 1)
    {
        Group g = loaded("Wardens");
        g.WorldName = "Orlen";
        g.WorldColumns = 60;
        g.WorldRows = 40;
        g.X = 20;
        g.Y = 10;
        g.TerrainName = "Plains";
        g.TokenSet = "Tavorin - Green";
        g.CalendarName = "Orlen Reckoning";
        g.Weather = "Foggy";
        g.Day = day;
        g.Month = month;
        g.Year = year;
        g.Hour = hour;
        g.Minute = minute;
        g.Round = round;
        g.EstimatedMovementTime = "2:40";
        return g;
    }

    // Opens the window on the group with the world map of Orlen open.
    TfrmGroup* openOn(const Group& g)
    {
        if (!map) {
            map = new ClockMap(frame().current, "Orlen");
            plat::addChildWindow(&frame().area, &frame(), map);
        }
        return open(g);
    }

    // The time the spins show, as "d.m.y h:mm r".
    QString clock()
    {
        const ClockTime t = frame().window->clockTime();
        return QStringLiteral("%1.%2.%3 %4:%5 r%6")
            .arg(t.Day)
            .arg(t.Month)
            .arg(t.Year)
            .arg(t.Hour)
            .arg(t.Minute, 2, 10, QLatin1Char('0'))
            .arg(t.Round);
    }

    // Clicks a spin's up or down arrow with the mouse.
    static void arrow(plat::TSpinEdit* spin, bool up)
    {
        QTest::mouseClick(up ? spin->upButton() : spin->downButton(), Qt::LeftButton);
    }

    // Chooses a command of a pop-up menu.
    static void choose(QMenu* menu, const QString& command)
    {
        for (QAction* a : menu->actions())
            if (a->objectName() == command) a->trigger();
    }

    ClockMap* map = nullptr;
};

} // namespace grouptest
