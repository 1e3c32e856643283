#pragma once
// Small locations for the location map tests: a tileset of plain-coloured
// square tiles, maps whose squares are given by a function, tokens,
// placeholders and record files of population entries.
#include "game/GameTestData.h"
#include "maps/LocationMapFile.h"
#include "support/Fixture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <functional>

namespace loctest {

// A 40 x 40 bitmap of one colour; `mark` at pixel (0, 0) tells orientations
// apart; `hole` leaves a fuchsia square in the middle (transparent).
inline QByteArray squareBitmap(QColor fill, QColor mark = QColor(), bool hole = false)
{
    QImage img(40, 40, QImage::Format_RGB888);
    img.fill(fill);
    if (hole)
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 30; ++x) img.setPixelColor(x, y, QColor(255, 0, 255));
    if (mark.isValid()) img.setPixelColor(0, 0, mark);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return bytes;
}

// Tileset "Tavorin 2.x": layer 1 Cobbles (grey, variants 1 and 2) and Grass
// (green); layer 2 Wall (brown, a hole in the middle); layer 3 Door; layer 4
// Roof. Placeholders, NoData and the tokens Tavorin - Black, - Red, - Blue.
inline void writeTileset(const ProgramFolder& pf)
{
    const QString set = "Tilesets - Locations/Tavorin 2.x/";
    pf.write(set + "Layer1.cfg", {"Tavorin 2.x\\Layer1\\Cobbles_1.bmp", "Cobbles", "clGray",
                                  "Tavorin 2.x\\Layer1\\Grass_1.bmp", "Grass", "clLime"});
    pf.write(set + "Layer2.cfg", {"Tavorin 2.x\\Layer2\\Wall.bmp", "Wall", "$00336699"});
    pf.write(set + "Layer3.cfg", {"Tavorin 2.x\\Layer3\\Door.bmp", "Door", "clMaroon"});
    pf.write(set + "Layer4.cfg", {"Tavorin 2.x\\Layer4\\Roof.bmp", "Roof", "clRed"});
    pf.writeBytes(set + "Layer1/Cobbles_1.bmp", squareBitmap(QColor(128, 128, 128), QColor(255, 0, 0)));
    pf.writeBytes(set + "Layer1/Cobbles_2.bmp", squareBitmap(QColor(120, 120, 120)));
    pf.writeBytes(set + "Layer1/Grass_1.bmp", squareBitmap(QColor(0, 200, 0)));
    pf.writeBytes(set + "Layer2/Wall.bmp", squareBitmap(QColor(150, 100, 50), QColor(), true));
    pf.writeBytes(set + "Layer3/Door.bmp", squareBitmap(QColor(128, 0, 0), QColor(), true));
    pf.writeBytes(set + "Layer4/Roof.bmp", squareBitmap(QColor(200, 0, 0), QColor(), true));
    pf.writeBytes("Graphics/Location - No Tile01.bmp", squareBitmap(QColor(255, 255, 255)));
    pf.writeBytes("Graphics/Location - No Tile02.bmp", squareBitmap(QColor(250, 250, 0)));
    pf.writeBytes("Graphics/NoData.bmp", squareBitmap(QColor(0, 255, 255)));
    pf.writeBytes("Tokens/Locations/Tavorin - Black.bmp", squareBitmap(QColor(10, 10, 10), QColor(), true));
    pf.writeBytes("Tokens/Locations/Tavorin - Red.bmp", squareBitmap(QColor(230, 20, 20), QColor(), true));
    pf.writeBytes("Tokens/Locations/Tavorin - Blue.bmp", squareBitmap(QColor(20, 20, 230), QColor(), true));
}

// A map of columns x rows whose squares are made by `cell` (all Cobbles by
// default), distance per square 1.5; with `withFolder` the description and
// terrain description folders too.
inline LocationMapData makeMap(int columns, int rows, const std::function<void(int, int, Square&)>& cell = {})
{
    LocationMapData map;
    map.resize(columns, rows);
    map.SquareDistance = 1.5;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Square& s = map.at(c, r);
            s.Tile1 = "Tavorin 2.x\\Layer1\\Cobbles_1.bmp";
            s.TerrainName = "Street";
            if (cell) cell(c, r, s);
        }
    return map;
}

inline void writeMap(const ProgramFolder& pf, const QString& name, const LocationMapData& map)
{
    pf.write("Locations/" + name + "/" + name + ".001", locationmapfile::format(map));
    pf.write("Locations/" + name + "/" + name + ".002", {"A place of the tests."});
}

// Anna (character), Orc and Rat (creatures) of the Tavorin rule system.
inline void writeRecords(const ProgramFolder& pf)
{
    pf.write("Data/Tavorin/Characters/Anna.chr", gametest::recordLines(835, gametest::characterValues("Anna")));
    pf.write("Data/Tavorin/Creatures/Orc.mon", gametest::recordLines(500, gametest::creatureValues("Orc")));
    pf.write("Data/Tavorin/Creatures/Rat.mon", gametest::recordLines(500, gametest::creatureValues("Rat")));
}

} // namespace loctest
