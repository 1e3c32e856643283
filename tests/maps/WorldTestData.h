#pragma once
// Small worlds for the map tests: a tileset of plain-coloured hexagon tiles,
// a world map whose cells are given by a function, a calendar, tokens, and
// a fake of the group windows' side.
#include "maps/GroupWindowsView.h"
#include "maps/HexGeometry.h"
#include "maps/WorldMapFile.h"
#include "support/Fixture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <gtest/gtest.h>

#include <functional>

namespace worldtest {

// A 40 x 40 bitmap: `inside` in the hexagon, fuchsia outside it; with
// `mark`, the pixel (20, 5) is `mark` (to tell orientations apart).
inline QByteArray hexBitmap(QColor inside, QColor mark = QColor(), int size = 40)
{
    QImage img(size, size, QImage::Format_RGB888);
    img.fill(QColor(255, 0, 255));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (hexgeo::insideHexagon(x, y)) img.setPixelColor(x, y, inside);
    if (mark.isValid()) img.setPixelColor(20, 5, mark);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return bytes;
}

// Tileset "Tavorin 2.x": layer 1 Grass (green, terrain 0, vis 0, 10/15),
// Forest (dark green, -25, -2, 15/25), Hills (olive, -25, 1, 5/10); layer 2
// River (blue, -10, 0, 5/5) and Road (brown, 25, 0, 0/5); layer 3 Village;
// layer 4 Mist (grey, 0, -2, 5/10). Tiles in "Tavorin 2.x\Tiles\".
inline void writeTileset(const ProgramFolder& pf)
{
    const QString set = "Tilesets - Worlds/Tavorin 2.x/";
    pf.write(set + "Layer1.cfg", {"Tavorin 2.x\\Tiles\\Grass_1.bmp", "Grass", "clLime", "0", "0", "10", "15",
                                  "Tavorin 2.x\\Tiles\\Forest_1.bmp", "Forest", "clGreen", "-25", "-2", "15", "25",
                                  "Tavorin 2.x\\Tiles\\Hills_1.bmp", "Hills", "clOlive", "-25", "1", "5", "10"});
    pf.write(set + "Layer2.cfg", {"Tavorin 2.x\\Tiles\\River.bmp", "River", "clBlue", "-10", "0", "5", "5",
                                  "Tavorin 2.x\\Tiles\\Road.bmp", "Road", "$00336699", "25", "", "", "5"});
    pf.write(set + "Layer3.cfg", {"Tavorin 2.x\\Tiles\\Village.bmp", "Village", "clMaroon", "0", "0", "0", "5"});
    pf.write(set + "Layer4.cfg", {"Tavorin 2.x\\Tiles\\Mist.bmp", "Mist", "clGray", "0", "-2", "5", "10"});
    pf.writeBytes(set + "Tiles/Grass_1.bmp", hexBitmap(QColor(0, 200, 0), QColor(1, 2, 3)));
    pf.writeBytes(set + "Tiles/Grass_2.bmp", hexBitmap(QColor(0, 180, 0)));
    pf.writeBytes(set + "Tiles/Forest_1.bmp", hexBitmap(QColor(0, 90, 0)));
    pf.writeBytes(set + "Tiles/Hills_1.bmp", hexBitmap(QColor(128, 128, 0)));
    pf.writeBytes(set + "Tiles/River.bmp", hexBitmap(QColor(0, 0, 220)));
    pf.writeBytes(set + "Tiles/Road.bmp", hexBitmap(QColor(150, 100, 50)));
    pf.writeBytes(set + "Tiles/Village.bmp", hexBitmap(QColor(128, 0, 0)));
    pf.writeBytes(set + "Tiles/Mist.bmp", hexBitmap(QColor(128, 128, 128)));
    pf.writeBytes("Graphics/World - No Tile01.bmp", hexBitmap(QColor(255, 255, 255)));
    pf.writeBytes("Graphics/World - No Tile02.bmp", hexBitmap(QColor(250, 250, 0)));
}

inline void writeCalendar(const ProgramFolder& pf, const QString& name = "Default Modern", int minutesPerHour = 60)
{
    pf.write("Utilities/Calendars/" + name + ".cal",
             {name, "2", "Frost", "30", "Bloom", "30", "0", "7", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "24",
              QString::number(minutesPerHour), "10", "6", "18"});
}

// Token sets "Tavorin - Red" and "Tavorin - Blue" in Tokens/Worlds: red and
// blue hexagons, darker for the second and third token.
inline void writeTokens(const ProgramFolder& pf)
{
    const QList<std::pair<QString, QColor>> sets{{"Tavorin - Red", QColor(255, 0, 0)},
                                                 {"Tavorin - Blue", QColor(0, 0, 255)}};
    for (const auto& [set, colour] : sets)
        for (int k = 1; k <= 3; ++k)
            pf.writeBytes(QString("Tokens/Worlds/%1%2.bmp").arg(set).arg(k),
                          hexBitmap(colour.darker(100 + 20 * (k - 1))));
}

using CellFn = std::function<void(int column, int row, Hexagon& h)>;

// A world of columns x rows: grass everywhere unless `cells` says otherwise.
inline void writeWorld(const ProgramFolder& pf, const QString& world, int columns, int rows,
                       const CellFn& cells = {}, const QString& calendar = "Default Modern",
                       const QString& distance = "24")
{
    WorldMapData map;
    map.resize(columns, rows);
    map.HexagonDistance = distance;
    map.CalendarName = calendar;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            Hexagon& h = map.at(c, r);
            h.Tile1 = "Tavorin 2.x\\Tiles\\Grass_1.bmp";
            h.TerrainName = "Plains";
            if (cells) cells(c, r, h);
        }
    }
    pf.write("Worlds/" + world + "/" + world + ".001", worldmapfile::format(map));
    pf.write("Worlds/" + world + "/" + world + ".002", {"The world of " + world + "."});
}

// The program folder of a map test: tileset, calendar, tokens, config.
inline void writeBase(const ProgramFolder& pf)
{
    pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
    writeTileset(pf);
    writeCalendar(pf);
    writeTokens(pf);
}

// A group window as the map sees it, recording what the map does to it.
class FakeGroupWindow : public maps::GroupWindowView {
public:
    int index = 0;
    QStringList calls;                  // operations in order ("LoadCalendar", "RecalculateWeather Forest" ...)
    QMap<QString, bool> enabled;        // control -> state
    QMap<QString, bool> visible;
    QStringList pressed;
    QMap<QString, QString> texts;
    QString calendarCaption, calendarHint;

    int GroupIndex() const override { return index; }
    void setControlsEnabled(const QStringList& controls, bool on) override
    {
        for (const QString& c : controls) enabled[c] = on;
    }
    void setControlsVisible(const QStringList& controls, bool on) override
    {
        for (const QString& c : controls) visible[c] = on;
    }
    void pressDown(const QString& button) override { pressed << button; }
    QString controlText(const QString& control) const override { return texts.value(control); }
    void setControlText(const QString& control, const QString& text) override
    {
        texts[control] = text;
        calls << "text " + control + "=" + text;
    }
    void setCalendarBox(const QString& caption, const QString& hint) override
    {
        calendarCaption = caption;
        calendarHint = hint;
    }
    void LoadCalendar() override { calls << "LoadCalendar"; }
    void RecalculateWeather(const QString& terrain) override { calls << "RecalculateWeather " + terrain; }
    void RecalculateGroupMovementRate() override { calls << "RecalculateGroupMovementRate"; }
    void LoadEvents() override { calls << "LoadEvents"; }
    void RecalculateMoonAndTides() override { calls << "RecalculateMoonAndTides"; }
};

class FakeGroupWindows : public maps::GroupWindowsView {
public:
    QList<FakeGroupWindow*> windows;
    QStringList captions;  // caption of each window
    QStringList shown;     // ShowGroup calls

    FakeGroupWindow* open(int index, const QString& caption)
    {
        auto* w = new FakeGroupWindow;
        w->index = index;
        windows << w;
        captions << caption;
        return w;
    }
    ~FakeGroupWindows() override { qDeleteAll(windows); }

    QList<maps::GroupWindowView*> openGroupWindows() override
    {
        QList<maps::GroupWindowView*> out;
        for (auto* w : windows) out << w;
        return out;
    }
    maps::GroupWindowView* findByCaption(const QString& caption) override
    {
        const int i = int(captions.indexOf(caption));
        return i < 0 ? nullptr : windows.at(i);
    }
    void ShowGroup(const QString& name) override { shown << name; }

    // The encounter dialog's answer (none: cancelled) and what it was shown.
    std::optional<EncounterChoice> encounter;
    QStringList asked;  // "<creature>|<text>"
    QStringList listed;  // names added to the main window's group list
    std::optional<EncounterChoice> AskEncounter(const QString&, const QString&, const QString& creature,
                                                const QString& text) override
    {
        asked << creature + "|" + text;
        return encounter;
    }
    void addGroupListItem(const QString& name) override { listed << name; }
};

// A placing dialog with no token to offer says so in its rows' area.
inline void expectNoTokensSaid(QScrollArea* rows, const QString& why)
{
    auto* said = rows->findChild<QLabel*>("lblNoTokens");
    ASSERT_NE(said, nullptr);
    EXPECT_TRUE(said->isVisible());
    EXPECT_EQ(said->text(), why);
}

} // namespace worldtest
