// The sample location "Harbour Town": a walled port of 48 x 36 squares on
// Erdmark's coast, drawn from the location tileset "Tavorin 2.x". Its gate
// links to the Harbour Town hexagon of Erdmark (whose link arrives at the
// gate); streets, a market, an inn, a chapel, houses, a green with a well, a
// quay with boats and the sea. The town's population (a watch of creatures
// of the bestiary), terrain descriptions, location pictures of the market
// and the quay, the location tokens, its description and preview, and a
// saved game in which the Wardens walk the town.
#include "Sample.h"

#include "game/GameFile.h"
#include "game/GroupLoad.h"
#include "maps/LocationMapFile.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdint>

namespace {

constexpr int Columns = 48;
constexpr int Rows = 36;
const QString Town = QStringLiteral("Harbour Town");
const QString Set = QStringLiteral("Tavorin 2.x\\");

QString ground(const char* name, int variant)
{
    return Set + QStringLiteral("Layer1\\%1_%2.bmp").arg(QLatin1String(name)).arg(variant);
}

std::uint32_t mix(int c, int r, std::uint32_t seed)
{
    std::uint32_t h = seed ^ (std::uint32_t(c) * 374761393u) ^ (std::uint32_t(r) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

struct Building {
    QRect area;  // walls on its edge, floor inside
    QPoint door;
    QString name;
    bool roofed = false;
};

LocationMapData town()
{
    LocationMapData map;
    map.resize(Columns, Rows);
    map.SquareDistance = 1.5;
    auto at = [&](int c, int r) -> Square& { return map.at(c, r); };

    // Ground: dirt and grass inside, the sea below the quay.
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            Square& s = at(c, r);
            const std::uint32_t h = mix(c, r, 7u);
            if (r >= 31) {
                s.Tile1 = ground("Water", 1);
                s.TerrainName = QStringLiteral("Harbour");
            } else if (r == 30 || r == 29) {
                s.Tile1 = ground("Planks", 1);
                s.Orientation1 = int(h % 2) * 2;
                s.TerrainName = QStringLiteral("Quay");
            } else if (r < 2 || c < 2 || c > Columns - 3) {
                s.Tile1 = ground("Grass", 1 + int(h % 2));
                s.Orientation1 = int(h % 8);
                s.TerrainName = QStringLiteral("Outside the wall");
            } else {
                s.Tile1 = (h % 5 == 0) ? ground("Grass", 1 + int(h % 2)) : ground("Dirt", 1);
                s.Orientation1 = int((h >> 3) % 4);
                s.TerrainName = QStringLiteral("Lane");
            }
        }
    // The town wall with the gate in the north.
    for (int c = 2; c <= Columns - 3; ++c) {
        for (int r : {2}) {
            at(c, r).Tile2 = Set + QStringLiteral("Layer2\\Wall.bmp");
            at(c, r).TerrainName = QStringLiteral("Town wall");
        }
    }
    for (int r = 2; r <= 28; ++r)
        for (int c : {2, Columns - 3}) {
            at(c, r).Tile2 = Set + QStringLiteral("Layer2\\Wall.bmp");
            at(c, r).Orientation2 = 1;
            at(c, r).TerrainName = QStringLiteral("Town wall");
        }
    // Streets of flagstones: the main street from the gate to the quay and
    // the cross street of the market.
    for (int r = 2; r <= 28; ++r)
        for (int c = 22; c <= 24; ++c) {
            at(c, r).Tile1 = ground("Flagstones", 1 + int(mix(c, r, 3u) % 2));
            at(c, r).Orientation1 = int(mix(c, r, 5u) % 4);
            at(c, r).Tile2.clear();
            at(c, r).TerrainName = QStringLiteral("Main Street");
        }
    for (int c = 3; c <= Columns - 4; ++c)
        for (int r = 15; r <= 16; ++r) {
            at(c, r).Tile1 = ground("Flagstones", 1 + int(mix(c, r, 3u) % 2));
            at(c, r).TerrainName = QStringLiteral("Rope Walk");
        }
    // The gate: a door in the wall, linked to Erdmark.
    for (int c = 22; c <= 24; ++c) {
        Square& g = at(c, 2);
        g.Tile2 = Set + QStringLiteral("Layer2\\Door.bmp");
        g.TerrainName = QStringLiteral("Gate");
        g.MapLink = QStringLiteral("0Erdmark");
        g.LinkTarget = QStringLiteral("Harbour Town");
    }
    at(23, 1).TerrainName = QStringLiteral("Gate road");
    at(23, 0).TerrainName = QStringLiteral("Gate road");
    // The market square east of the main street.
    for (int r = 9; r <= 14; ++r)
        for (int c = 25; c <= 33; ++c) {
            at(c, r).Tile1 = ground("Flagstones", 1 + int(mix(c, r, 9u) % 2));
            at(c, r).TerrainName = QStringLiteral("Market");
        }
    for (const QPoint p : {QPoint(27, 10), QPoint(30, 10), QPoint(27, 13), QPoint(30, 13)}) {
        at(p.x(), p.y()).Tile3 = Set + QStringLiteral("Layer3\\Table.bmp");
        at(p.x(), p.y()).Orientation3 = (p.x() + p.y()) % 2;
    }
    at(32, 12).Tile3 = Set + QStringLiteral("Layer3\\Barrel.bmp");
    // The green with its trees and the well.
    for (int r = 19; r <= 25; ++r)
        for (int c = 5; c <= 14; ++c) {
            at(c, r).Tile1 = ground("Grass", 1 + int(mix(c, r, 11u) % 2));
            at(c, r).Orientation1 = int(mix(c, r, 13u) % 8);
            at(c, r).TerrainName = QStringLiteral("Green");
            if (mix(c, r, 17u) % 6 == 0) at(c, r).Tile3 = Set + QStringLiteral("Layer3\\Tree.bmp");
        }
    at(9, 22).Tile3 = Set + QStringLiteral("Layer3\\Rubble.bmp");
    at(9, 22).Tile4.clear();
    at(9, 22).TerrainName = QStringLiteral("Old Well");
    // Buildings: walls around a wooden floor, a door to the street.
    const QList<Building> buildings{
        {QRect(14, 4, 7, 6), QPoint(20, 6), QStringLiteral("Inn of the Tarred Rope")},
        {QRect(26, 4, 8, 4), QPoint(28, 7), QStringLiteral("Chapel of the Tide")},
        {QRect(36, 4, 7, 6), QPoint(36, 7), QStringLiteral("Harbourmaster's House"), true},
        {QRect(4, 5, 7, 5), QPoint(10, 7), QStringLiteral("Cooper's Shop")},
        {QRect(36, 19, 8, 8), QPoint(36, 22), QStringLiteral("Warehouse")},
        {QRect(26, 19, 7, 6), QPoint(26, 21), QStringLiteral("Net Loft"), true},
        {QRect(16, 19, 5, 5), QPoint(20, 21), QStringLiteral("Smithy")},
    };
    for (const Building& b : buildings) {
        for (int r = b.area.top(); r <= b.area.bottom(); ++r)
            for (int c = b.area.left(); c <= b.area.right(); ++c) {
                Square& s = at(c, r);
                s.Tile1 = ground("Planks", 1);
                s.Orientation1 = 0;
                s.Tile3.clear();
                s.TerrainName = b.name;
                const bool edge = r == b.area.top() || r == b.area.bottom() || c == b.area.left() || c == b.area.right();
                s.Tile2 = edge ? Set + QStringLiteral("Layer2\\Wall.bmp") : QString();
                s.Orientation2 = (c == b.area.left() || c == b.area.right()) ? 1 : 0;
                if (b.roofed) s.Tile4 = Set + QStringLiteral("Layer4\\Roof.bmp");
                else if (!edge && r == b.area.top() + 1) s.Tile4 = Set + QStringLiteral("Layer4\\Shadow.bmp");
            }
        at(b.door.x(), b.door.y()).Tile2 = Set + QStringLiteral("Layer2\\Door.bmp");
        at(b.door.x(), b.door.y()).Orientation2 = b.door.x() == b.area.left() || b.door.x() == b.area.right() ? 1 : 0;
    }
    // Furniture: tables in the inn, barrels in the warehouse and on the quay.
    for (const QPoint p : {QPoint(16, 6), QPoint(18, 6), QPoint(16, 8), QPoint(18, 8)})
        at(p.x(), p.y()).Tile3 = Set + QStringLiteral("Layer3\\Table.bmp");
    for (int c = 37; c <= 42; c += 2)
        for (int r = 20; r <= 25; r += 2) at(c, r).Tile3 = Set + QStringLiteral("Layer3\\Barrel.bmp");
    for (int c = 6; c <= 42; c += 6) at(c, 29).Tile3 = Set + QStringLiteral("Layer3\\Barrel.bmp");
    // Boats: planks jutting into the water.
    for (int c : {10, 11, 30, 31, 38}) {
        at(c, 32).Tile1 = ground("Planks", 1);
        at(c, 32).Orientation1 = 1;
        at(c, 32).TerrainName = QStringLiteral("Boat");
    }

    // Who lives here: the town's watch and a few creatures, each with a
    // location token of its own colour.
    const QList<std::pair<QPoint, QString>> people{
        {{23, 4}, QStringLiteral("Creature#Harbour Town\\Grave Hound?Tavorin - Grey")},
        {{29, 11}, QStringLiteral("Creature#Harbour Town\\Lantern Moth?Tavorin - Yellow")},
        {{10, 22}, QStringLiteral("Creature#Harbour Town\\Cinder Toad?Tavorin - Green")},
        {{40, 23}, QStringLiteral("Creature#Harbour Town\\Stone Beetle?Tavorin - Purple")},
        {{12, 30}, QStringLiteral("Creature#Harbour Town\\Marsh Wolf?Tavorin - White")},
    };
    for (const auto& [p, entry] : people) at(p.x(), p.y()).Population = entry;
    return map;
}

// A round token: a coloured disc with a dark rim and a light gleam; fuchsia
// outside the disc is transparent on the map.
QImage locationToken(const QColor& colour)
{
    QImage img(40, 40, QImage::Format_RGB888);
    img.fill(QColor(255, 0, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour.darker(220), 3));
    p.setBrush(colour);
    p.drawEllipse(QRect(6, 6, 28, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(colour.lighter(150));
    p.drawEllipse(QRect(12, 11, 9, 7));
    return img;
}

// A picture of a place: sky, sea or street, and the shapes of houses.
QImage placePicture(int kind, int n)
{
    QImage img(640, 400, QImage::Format_RGB888);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, 0, 220);
    sky.setColorAt(0, QColor(120, 160, 210));
    sky.setColorAt(1, QColor(220, 200, 170));
    p.fillRect(img.rect(), sky);
    if (kind == 0) {  // the market
        p.fillRect(QRect(0, 250, 640, 150), QColor(150, 140, 128));
        for (int i = 0; i < 6; ++i) {
            const int x = 20 + i * 105 + n * 7;
            p.setBrush(QColor(110 + i * 18, 70 + i * 10, 50));
            p.setPen(QPen(QColor(40, 30, 20), 2));
            p.drawRect(x, 120 + (i % 2) * 20, 90, 130 - (i % 2) * 20);
            QPainterPath roof;
            roof.moveTo(x - 8, 120 + (i % 2) * 20);
            roof.lineTo(x + 45, 70 + (i % 2) * 20);
            roof.lineTo(x + 98, 120 + (i % 2) * 20);
            p.setBrush(QColor(150, 50, 40));
            p.drawPath(roof);
        }
        for (int i = 0; i < 4; ++i) {
            p.setBrush(QColor(200, 180 - i * 20, 90));
            p.drawRect(60 + i * 140, 280 + n * 10, 100, 30);
        }
    } else {  // the quay
        p.fillRect(QRect(0, 230, 640, 170), QColor(40, 80, 130));
        p.fillRect(QRect(0, 300, 640, 40), QColor(120, 90, 60));
        for (int i = 0; i < 3; ++i) {
            const int x = 80 + i * 190 + n * 11;
            QPainterPath hull;
            hull.moveTo(x, 250);
            hull.lineTo(x + 120, 250);
            hull.lineTo(x + 100, 280);
            hull.lineTo(x + 20, 280);
            hull.closeSubpath();
            p.setBrush(QColor(90, 60, 40));
            p.setPen(QPen(QColor(30, 20, 10), 2));
            p.drawPath(hull);
            p.drawLine(x + 60, 250, x + 60, 150);
            p.setBrush(QColor(230, 225, 210));
            p.drawPolygon(QPolygon({QPoint(x + 62, 155), QPoint(x + 110, 240), QPoint(x + 62, 240)}));
        }
    }
    return img;
}

// The preview of the location chooser: each square a 4 x 4 block in the
// colour of its topmost layer.
QImage preview(const LocationMapData& map)
{
    QImage img(map.Columns * 4, map.Rows * 4, QImage::Format_RGB888);
    QPainter p(&img);
    for (int r = 0; r < map.Rows; ++r)
        for (int c = 0; c < map.Columns; ++c) {
            const Square& s = map.at(c, r);
            QColor colour(110, 90, 60);
            if (s.Tile1.contains(QLatin1String("Water"))) colour = QColor(40, 80, 160);
            else if (s.Tile1.contains(QLatin1String("Grass"))) colour = QColor(90, 150, 60);
            else if (s.Tile1.contains(QLatin1String("Flagstones"))) colour = QColor(170, 170, 170);
            else if (s.Tile1.contains(QLatin1String("Planks"))) colour = QColor(160, 110, 60);
            if (s.Tile2.contains(QLatin1String("Wall"))) colour = QColor(90, 90, 90);
            if (s.Tile2.contains(QLatin1String("Door"))) colour = QColor(120, 30, 20);
            if (s.Tile4.contains(QLatin1String("Roof"))) colour = QColor(180, 50, 40);
            p.fillRect(c * 4, r * 4, 4, 4, colour);
        }
    return img;
}

} // namespace

void writeTownSample(const SampleFolder& out)
{
    const LocationMapData map = town();
    const QString folder = QStringLiteral("Locations/") + Town + QLatin1Char('/');
    out.text(folder + Town + QStringLiteral(".001"), locationmapfile::format(map));
    out.text(folder + Town + QStringLiteral(".002"),
             {"Harbour Town", "",
              "The one port of Erdmark: a walled town of tarred timber and grey stone between the Gate road and the "
              "harbour. The main street runs from the north gate down to the quay; the market lies east of it, the "
              "green with the old well to the west.",
              "", "Its watch keeps a grave hound at the gate; the market moths come out at dusk.",
              "", "48 x 36 squares of 1.5 yards."});
    out.picture(folder + Town + QStringLiteral(".jpg"), preview(map));

    // Terrain descriptions, several per place.
    const QList<std::pair<QString, QStringList>> descriptions{
        {"Gate_01", {"The north gate: two oak leaves studded with iron, open from dawn to dusk.",
                     "A guard dog sleeps in the shade of the arch."}},
        {"Main Street_01", {"Flagstones worn smooth by carts run downhill to the quay."}},
        {"Main Street_02", {"Shutters bang in the wind from the sea; somewhere a child is practising the fiddle."}},
        {"Market_01", {"Stalls of salt fish, rope, tallow candles and bright wool crowd the square."}},
        {"Market_02", {"A hawker offers 'genuine sea-serpent teeth', three for a copper."}},
        {"Quay_01", {"Nets hang drying between the bollards. Gulls quarrel over fish heads."}},
        {"Green_01", {"Grass, three old limes and the smell of the sea."}},
        {"Old Well_01", {"The well is capped with a millstone. Locals say it is bottomless; the toad in it disagrees."}},
        {"Inn of the Tarred Rope_01", {"Low beams, a long table, and a landlady who remembers every debt."}},
    };
    for (const auto& [name, lines] : descriptions) out.text(folder + "Terrain Descriptions/" + name + ".des", lines);

    // Pictures of the market and the quay, with their texts.
    for (int n = 1; n <= 2; ++n) {
        out.picture(folder + QStringLiteral("Locations/Market_0%1.jpg").arg(n), placePicture(0, n));
        out.picture(folder + QStringLiteral("Locations/Quay_0%1.jpg").arg(n), placePicture(1, n));
    }
    out.text(folder + "Locations/Market_01.loc", {"The market on a fair day, seen from the chapel steps."});
    out.text(folder + "Locations/Market_02.loc", {"The same square at dusk, when the lantern moths come."});
    out.text(folder + "Locations/Quay_01.loc", {"The quay at low tide: three boats of the fishing fleet."});

    // The location tokens: the colours the population entries and the game name.
    const QList<std::pair<QString, QColor>> tokens{
        {"Black", QColor(30, 30, 30)},     {"Blue", QColor(40, 70, 200)},   {"Green", QColor(30, 150, 50)},
        {"Grey", QColor(130, 130, 130)},   {"Purple", QColor(130, 50, 160)}, {"Red", QColor(200, 30, 30)},
        {"White", QColor(235, 235, 235)},  {"Yellow", QColor(230, 200, 30)}};
    for (const auto& [colour, value] : tokens)
        out.picture(QStringLiteral("Tokens/Locations/Tavorin - %1.bmp").arg(colour), locationToken(value));

    // A saved game in which the Wardens walk the town, near the market.
    const GroupLoadResult wardens = loadGroupFile(out.root(), QStringLiteral("Tavorin"), QStringLiteral("Wardens"));
    if (!wardens.ok) return;
    SavedGame saved;
    Group g = wardens.group;
    g.WorldName = QStringLiteral("Erdmark");
    g.CalendarName = QStringLiteral("Default Modern");
    g.Weather = QStringLiteral("Partly cloudy");
    g.Day = 12;
    g.Month = 4;
    g.Year = 1021;
    g.Hour = 17;
    const QStringList tokenNames{"Tavorin - Red", "Tavorin - Blue", "Tavorin - Black", "Tavorin - Green"};
    for (int i = 0; i < g.Members.size(); ++i) {
        GroupMember& m = g.Members[i];
        m.LocationName = Town;
        m.LocationColumns = Columns;
        m.LocationRows = Rows;
        const QPoint places[] = {{25, 12}, {26, 13}, {25, 14}, {28, 12}};
        m.X = places[i % 4].x();
        m.Y = places[i % 4].y() + i / 4;
        m.TerrainName = map.at(m.X, m.Y).TerrainName;
        m.Token = tokenNames.at(i % tokenNames.size());
    }
    saved.LoadedGroups << g;
    saved.GroupListText = g.Name;
    saved.ShownGroup = g.Name;
    saved.LocationShown = Town;
    out.text(QStringLiteral("Data/Tavorin/Games/Evening in Harbour Town.gam"), gamefile::format(saved));
}
