// The sample world "Erdmark": 64 x 44 hexagons of sea, grassland, forest,
// hills, mountains, swamp and desert drawn from the "Tavorin 2.x" tileset,
// with rivers and roads from a small tileset of their own ("Erdmark", whose
// pieces join the edges of a hexagon), four towns, one of them linked to a
// location; its description, picture, moons, weather and encounter tables,
// terrain descriptions, the calendar it names, the weather options, world
// token sets of five colours, and a saved game of each rule system with
// groups on the map.
// Everything is drawn and chosen here from fixed seeds.
#include "Sample.h"

#include "game/GameFile.h"
#include "maps/HexGeometry.h"
#include "game/MoonTides.h"
#include "maps/WorldMapFile.h"

#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <cmath>
#include <cstdint>
#include <optional>
#include <queue>

namespace {

using hexgeo::HexDirection;

// The grid size bounds the Land arrays, neighbours() and the index id = column * Rows + row used
// by roadPath.
constexpr int Columns = 64;
constexpr int Rows = 44;
const QString World = QStringLiteral("Erdmark");
// Background of every piece and token image. Pixels outside the hexagon are reset to it after
// painting.
const QColor Fuchsia(255, 0, 255);

// ---- Noise -------------------------------------------------------------------

double lattice(int x, int y, std::uint32_t seed)
{
    // Hashes the lattice point and seed by multiplying and xor-shifting. The low 16 bits are
    // scaled to [0, 1], so the same (x, y, seed) always gives the same value.
    std::uint32_t h = seed ^ (std::uint32_t(x) * 374761393u) ^ (std::uint32_t(y) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

double smoothNoise(double x, double y, std::uint32_t seed)
{
    // std::floor keeps negative coordinates in the correct cell. The weights use smoothstep 3t² −
    // 2t³: fx = 0.5 gives 0.5, and fx = 0.25 gives 0.0625 × 2.5 = 0.15625.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = lattice(x0, y0, seed), b = lattice(x0 + 1, y0, seed);
    const double c = lattice(x0, y0 + 1, seed), d = lattice(x0 + 1, y0 + 1, seed);
    // Blends the top pair by sx, then the bottom pair by sx, then blends the two results by sy.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double fractal(double x, double y, std::uint32_t seed)
{
    // Four octaves with frequencies 1/9, 2/9, 4/9 and 8/9 and amplitudes 0.55, 0.275, 0.1375 and
    // 0.06875. The result lies in [0, 1.03125]. Each octave shifts the seed by 97 so the layers
    // differ.
    double sum = 0, amplitude = 0.55, frequency = 1.0 / 9.0;
    for (int o = 0; o < 4; ++o) {
        sum += amplitude * smoothNoise(x * frequency, y * frequency, seed + 97u * o);
        amplitude *= 0.5;
        frequency *= 2;
    }
    return sum;
}

// ---- The land ----------------------------------------------------------------

enum Terrain { Sea, Grassland, Forest, Hills, Mountains, Swamp, Desert };
// TerrainNames, TileNames and Variants are indexed by Terrain, so their order must follow the
// enum.
const char* const TerrainNames[] = {"Sea", "Grassland", "Forest", "Hills", "Mountains", "Swamp", "Desert"};
const char* const TileNames[] = {"Sea", "Grassland", "Forest", "Hills", "Mountains", "Swamp", "Desert"};
// Number of Layer1 tile variants per terrain. Tile file numbers run from 1 up to this count.
const int Variants[] = {2, 2, 2, 1, 1, 1, 1};

// Elevation and terrain of each hexagon, indexed [column][row].
struct Land {
    double elevation[Columns][Rows];
    Terrain terrain[Columns][Rows];
};

Land makeLand()
{
    Land land{};
    for (int c = 0; c < Columns; ++c) {
        for (int r = 0; r < Rows; ++r) {
            // Hexagon centres in pixels, so that the land has no grain of columns.
            const double x = c * 0.75, y = r + (c % 2 == 0 ? 0.5 : 0.0);
            // dx and dy run from −1 to 1 across the map. The island term is 1 at the centre, 0.25
            // at the middle of an edge and −0.5 at a corner, which pushes the borders into the
            // sea.
            const double dx = (x - Columns * 0.75 / 2) / (Columns * 0.75 / 2);
            const double dy = (y - Rows / 2.0) / (Rows / 2.0);
            const double island = 1.0 - 0.75 * (dx * dx + dy * dy);
            // At the centre, with fractal 0.5: 0.45 + 0.45 − 0.2 = 0.7, which is Hills. In a
            // corner: 0.45 − 0.225 − 0.2 = 0.025, which is Sea.
            const double e = fractal(x, y, 1234u) * 0.9 + island * 0.45 - 0.2;
            // A second noise field from a shifted position and another seed, used as moisture.
            const double m = fractal(x + 50, y + 20, 777u);
            land.elevation[c][r] = e;
            Terrain t = Grassland;
            // The tests run in order, so the first match wins. e = 0.35 with m = 0.6 is Swamp, not
            // Forest. Desert needs dry ground east of 55% of the width.
            if (e < 0.30) t = Sea;
            else if (e > 0.78) t = Mountains;
            else if (e > 0.66) t = Hills;
            else if (e < 0.38 && m > 0.50) t = Swamp;
            else if (m > 0.55) t = Forest;
            else if (m < 0.36 && x > Columns * 0.75 * 0.55) t = Desert;
            land.terrain[c][r] = t;
        }
    }
    return land;
}

// The neighbours of a hexagon on the map (column, row from 0).
QList<std::pair<HexDirection, QPoint>> neighbours(int c, int r)
{
    // hexgeo::step returns nothing for off-map steps, so border hexagons get fewer than six
    // neighbours.
    QList<std::pair<HexDirection, QPoint>> out;
    for (int d = 0; d < 6; ++d)
        if (const auto p = hexgeo::step(c, r, HexDirection(d), Columns, Rows)) out << std::make_pair(HexDirection(d), *p);
    return out;
}

HexDirection opposite(HexDirection d)
{
    // Adds three modulo six. Index 1 (NE in EdgeCodes) becomes 4 (SW), and 0 (N) becomes 3 (S).
    return HexDirection((int(d) + 3) % 6);
}

// Rivers and roads: for each hexagon the edges its piece joins.
using Edges = QMap<std::pair<int, int>, QSet<int>>;

void join(Edges& edges, QPoint a, QPoint b, HexDirection fromAtoB)
{
    // Marks the shared edge on both hexagons, so the two pieces meet at the same edge middle.
    edges[{a.x(), a.y()}].insert(int(fromAtoB));
    edges[{b.x(), b.y()}].insert(int(opposite(fromAtoB)));
}

// A river runs downhill from its source until it reaches the sea.
void traceRiver(const Land& land, Edges& rivers, QPoint source)
{
    // Greedy descent for at most 80 steps. seen keeps the river from turning back into hexagons it
    // already crossed.
    QPoint at = source;
    QSet<std::pair<int, int>> seen{{at.x(), at.y()}};
    for (int steps = 0; steps < 80; ++steps) {
        std::optional<std::pair<HexDirection, QPoint>> best;
        for (const auto& n : neighbours(at.x(), at.y())) {
            if (seen.contains({n.second.x(), n.second.y()})) continue;
            // Picks the lowest unvisited neighbour; on a tie the first one found wins.
            if (!best || land.elevation[n.second.x()][n.second.y()] < land.elevation[best->second.x()][best->second.y()])
                best = n;
        }
        // Rivers run downhill; a hollow ends them.
        if (!best || land.elevation[best->second.x()][best->second.y()] > land.elevation[at.x()][at.y()] + 0.03) return;
        // Only the last land hexagon gets the edge toward the sea. The sea hexagon gets no river
        // piece.
        if (land.terrain[best->second.x()][best->second.y()] == Sea) {
            rivers[{at.x(), at.y()}].insert(int(best->first));  // the mouth
            return;
        }
        join(rivers, at, best->second, best->first);
        seen.insert({best->second.x(), best->second.y()});
        at = best->second;
    }
}

// The cheapest way over land between two hexagons (roads keep off the sea
// and avoid mountains, swamps and rivers where they can).
QList<std::pair<QPoint, HexDirection>> roadPath(const Land& land, const Edges& rivers, QPoint from, QPoint to)
{
    // Cost of entering a hexagon. The river surcharge of 6 applies only to terrains that reach the
    // default case; a river in forest or hills still costs 3.
    auto cost = [&](QPoint p) {
        switch (land.terrain[p.x()][p.y()]) {
        case Sea: return 1000;
        case Mountains: return 12;
        case Swamp: return 8;
        case Forest: return 3;
        case Hills: return 3;
        default: return rivers.contains({p.x(), p.y()}) ? 6 : 1;
        }
    };
    // Dijkstra's algorithm over all 2816 hexagons, with 2^30 as infinity. prev and prevDir record
    // how each hexagon was best reached.
    std::vector<int> dist(Columns * Rows, 1 << 30);
    std::vector<int> prev(Columns * Rows, -1);
    std::vector<int> prevDir(Columns * Rows, -1);
    using Item = std::pair<int, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    auto id = [](QPoint p) { return p.x() * Rows + p.y(); };
    dist[id(from)] = 0;
    queue.push({0, id(from)});
    while (!queue.empty()) {
        const auto [d, u] = queue.top();
        queue.pop();
        // Skips stale queue entries left behind after a shorter distance was found.
        if (d > dist[u]) continue;
        const QPoint p(u / Rows, u % Rows);
        // Once to is popped its distance is final, so the search stops early.
        if (p == to) break;
        for (const auto& n : neighbours(p.x(), p.y())) {
            const int v = id(n.second);
            const int nd = d + cost(n.second);
            if (nd < dist[v]) {
                dist[v] = nd;
                prev[v] = u;
                prevDir[v] = int(n.first);
                queue.push({nd, v});
            }
        }
    }
    QList<std::pair<QPoint, HexDirection>> path;  // each step: the hexagon left and the direction taken
    // Walks back from to until it reaches a hexagon with no predecessor. If to equals from, or
    // cannot be reached, the path is empty.
    for (int v = id(to); prev[v] >= 0; v = prev[v])
        path.prepend({QPoint(prev[v] / Rows, prev[v] % Rows), HexDirection(prevDir[v])});
    return path;
}

// Squared distance in column and row numbers, not in hexagon steps. Ties go to the first hexagon
// in column-major order. Returns (−1, −1) if no hexagon fits.
QPoint nearest(const Land& land, QPoint wanted, const std::function<bool(int, int)>& fits)
{
    QPoint best(-1, -1);
    int bestDistance = 1 << 30;
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) {
            if (!fits(c, r)) continue;
            const int d = (c - wanted.x()) * (c - wanted.x()) + (r - wanted.y()) * (r - wanted.y());
            if (d < bestDistance) {
                bestDistance = d;
                best = QPoint(c, r);
            }
        }
    Q_UNUSED(land);
    return best;
}

// ---- Pieces of rivers and roads ------------------------------------------------

const char* const EdgeCodes[] = {"N", "NE", "SE", "S", "SW", "NW"};

// The middle of each edge of the hexagon in its 40 x 40 square.
QPointF edgeMiddle(int d)
{
    // Listed in EdgeCodes order (N, NE, SE, S, SW, NW) in a 40 × 40 square centred on (19.5,
    // 19.5).
    static const QPointF middles[] = {{19.5, 0}, {34.5, 9.5}, {34.5, 29.5}, {19.5, 39}, {4.5, 29.5}, {4.5, 9.5}};
    return middles[d];
}

// "N-SE" for the edges N and SE; "N" for a piece that ends in the hexagon.
QString pieceCode(const QSet<int>& edges)
{
    // Sorting makes the code independent of QSet order: {3, 0} becomes "N-S".
    QList<int> sorted(edges.begin(), edges.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList codes;
    for (int d : sorted) codes << QLatin1String(EdgeCodes[d]);
    return codes.join(QLatin1Char('-'));
}

QImage piece(const QSet<int>& edges, bool river)
{
    QImage img(40, 40, QImage::Format_RGB888);
    img.fill(Fuchsia);
    QPainter p(&img);
    // With antialiasing off, every painted pixel is either the line colour or the background,
    // never a blend.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPointF centre(19.5, 19.5);
    const QColor colour = river ? QColor(60, 110, 200) : QColor(150, 110, 70);
    p.setPen(QPen(colour, river ? 5 : 4, Qt::SolidLine, Qt::RoundCap));
    for (int d : edges) {
        // A river meanders a little: its line bends at a third of the way.
        const QPointF end = edgeMiddle(d);
        if (river) {
            // The bend sits 45% of the way to the edge, moved ±2 in x by the parity of d and −1, 0
            // or 1 in y. For d = 1 it lands at (19.5 + 6.75 + 2, 19.5 − 4.5) = (28.25, 15).
            const QPointF bend = centre + (end - centre) * 0.45 + QPointF((d % 2) ? 2 : -2, (d % 3) - 1);
            p.drawLine(centre, bend);
            p.drawLine(bend, end);
        } else {
            p.drawLine(centre, end);
        }
    }
    // A one-edge river piece is a source hexagon or the last hexagon of a river that ended in a
    // hollow; both get the circle.
    if (edges.size() == 1 && river) {  // a spring
        p.setBrush(colour.lighter(130));
        p.drawEllipse(centre, 4, 4);
    }
    if (!river) {
        p.setPen(QColor(205, 175, 125));
        for (int d : edges) {
            const QPointF end = edgeMiddle(d);
            // Draws lighter dots at 20%, 45% and 70% of each arm; 0.95 stops the loop before the
            // edge.
            for (double t = 0.2; t < 0.95; t += 0.25) p.drawPoint(centre + (end - centre) * t);
        }
    }
    p.end();
    // Nothing outside the hexagon.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (!hexgeo::insideHexagon(x, y)) img.setPixelColor(x, y, Fuchsia);
    return img;
}

// ---- Tokens ------------------------------------------------------------------------

// A world token: a round shield of the set's colour with k pips.
QImage token(const QColor& colour, int k)
{
    QImage img(40, 40, QImage::Format_RGB888);
    img.fill(Fuchsia);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour.darker(170), 2));
    p.setBrush(colour);
    p.drawEllipse(QRect(9, 9, 22, 22));
    p.setPen(Qt::NoPen);
    // QColor::lightness is (max + min) / 2. Yellow (230, 200, 30) gives 130, so it gets white
    // pips; only shields lighter than 150 get dark ones.
    p.setBrush(colour.lightness() > 150 ? QColor(40, 40, 40) : QColor(250, 250, 250));
    // Pips are 4 px wide with 2 px gaps, so a row is 6k − 2 wide. For k = 3 it is 16 wide, left =
    // 12, and the pips start at 12, 18 and 24.
    const int left = 20 - (6 * k - 2) / 2;
    for (int i = 0; i < k; ++i) p.drawRect(QRect(left + 6 * i, 18, 4, 4));
    p.end();
    return img;
}

// ---- Texts -------------------------------------------------------------------------

QStringList weatherOptions(int ground, int water, int air, int vision, const QString& text)
{
    // The four numbers are written as ground, water, air and vision, followed by the text line.
    return {"v2.05", QString::number(ground), QString::number(water), QString::number(air), QString::number(vision), text};
}

// Ten weather kinds a month for twelve months: a cycle of seasons.
QStringList weatherTable(Terrain t)
{
    // Kind indexes: 0 sunny, 1 partly cloudy, 2 windy, 3 cloudy, 4 rainy,
    // 5 thunderstorm, 7 foggy, 8 snowy, 9 blizzard, 11 scorching sun, 12 desert storm.
    const QList<QList<int>> winter{{3, 3, 8, 8, 8, 9, 2, 7, 1, 0}}, spring{{0, 1, 1, 3, 4, 4, 2, 7, 0, 1}},
        summer{{0, 0, 0, 1, 1, 2, 3, 4, 5, 0}}, autumn{{1, 3, 3, 4, 4, 2, 2, 7, 7, 0}};
    // Writes 12 months × 10 kinds = 120 lines.
    QStringList out;
    for (int m = 0; m < 12; ++m) {
        // Months 0, 1 and 11 are winter, 2–4 spring, 5–7 summer and 8–10 autumn.
        QList<int> kinds = (m < 2 || m == 11) ? winter[0] : m < 5 ? spring[0] : m < 8 ? summer[0] : autumn[0];
        // Desert replaces the seasonal list entirely; it has one list for winter and one for the
        // rest of the year.
        if (t == Desert) kinds = m < 2 || m == 11 ? QList<int>{0, 0, 1, 2, 2, 12, 3, 0, 1, 11}
                                                  : QList<int>{11, 11, 0, 0, 0, 12, 12, 2, 1, 11};
        // Sea turns slot 9 into windy (2), swamp turns slot 0 into fog (7), and mountains get snow
        // (8) in slot 8 outside winter.
        if (t == Sea) kinds.replace(9, 2);
        if (t == Swamp) kinds.replace(0, 7);
        if (t == Mountains && m >= 2 && m <= 10) kinds.replace(8, 8);
        for (int k : kinds) out << QString::number(k);
    }
    return out;
}

} // namespace

void writeWorldSample(const SampleFolder& out)
{
    // The order matters: towns exclude river hexagons and roads are costed by rivers, so rivers
    // come first, then towns, then roads.
    const Land land = makeLand();

    // Rivers from the high ground to the sea.
    Edges rivers;
    // Each river starts at the mountain or hill hexagon nearest to its target point. If there is
    // none, that river is skipped.
    for (const QPoint wanted : {QPoint(34, 12), QPoint(26, 30), QPoint(44, 22)}) {
        const QPoint source = nearest(land, wanted, [&](int c, int r) { return land.terrain[c][r] == Mountains || land.terrain[c][r] == Hills; });
        if (source.x() >= 0) traceRiver(land, rivers, source);
    }

    // The towns: a harbour on the coast, two villages and a keep in the hills.
    auto isLand = [&](int c, int r) { return land.terrain[c][r] != Sea && !rivers.contains({c, r}); };
    // A coastal site is dry grassland, forest or hills with at least one sea neighbour.
    auto coastal = [&](int c, int r) {
        const Terrain t = land.terrain[c][r];
        if (!isLand(c, r) || (t != Grassland && t != Forest && t != Hills)) return false;
        for (const auto& n : neighbours(c, r))
            if (land.terrain[n.second.x()][n.second.y()] == Sea) return true;
        return false;
    };
    struct Town {
        QString name;
        QPoint at;
        bool keep;
    };
    QList<Town> towns{
        {QStringLiteral("Harbour Town"), nearest(land, QPoint(16, 24), coastal), false},
        {QStringLiteral("Millbrook"), nearest(land, QPoint(30, 19),
                                              [&](int c, int r) { return isLand(c, r) && land.terrain[c][r] == Grassland; }),
         false},
        {QStringLiteral("Stonecross"), nearest(land, QPoint(44, 30),
                                               [&](int c, int r) { return isLand(c, r) && land.terrain[c][r] == Grassland; }),
         false},
        {QStringLiteral("Greywater Keep"), nearest(land, QPoint(38, 11),
                                                   [&](int c, int r) { return isLand(c, r) && land.terrain[c][r] == Hills; }),
         true},
    };

    // Roads from the harbour to each town.
    Edges roads;
    // Every road starts at towns[0]. Where roads share a hexagon, the edge sets merge into a
    // single piece.
    for (int i = 1; i < towns.size(); ++i)
        for (const auto& [at, d] : roadPath(land, rivers, towns[0].at, towns[i].at))
            join(roads, at, hexgeo::neighbour(at.x(), at.y(), d), d);

    // The map.
    WorldMapData map;
    map.resize(Columns, Rows);
    map.HexagonDistance = QStringLiteral("12");
    map.CalendarName = QStringLiteral("Default Modern");
    QSet<QString> riverPieces, roadPieces;
    std::uint32_t variantSeed = 99u;
    for (int c = 0; c < Columns; ++c) {
        for (int r = 0; r < Rows; ++r) {
            Hexagon& h = map.at(c, r);
            const Terrain t = land.terrain[c][r];
            // A linear congruential step, taken once per hexagon in column-major order, so each
            // hexagon's variant and mirroring are fixed.
            variantSeed = variantSeed * 1664525u + 1013904223u;
            // Gives a number from 1 to Variants[t]; terrains with one variant always get 1.
            const int variant = 1 + int((variantSeed >> 10) % std::uint32_t(Variants[t]));
            // Forest variant 2 becomes "Tavorin 2.x\Layer1\Forest_2.bmp".
            h.Tile1 = QStringLiteral("Tavorin 2.x\\Layer1\\%1_%2.bmp").arg(QLatin1String(TileNames[t])).arg(variant);
            // Plain ground may be mirrored for variety.
            h.Orientation1 = (t == Grassland || t == Sea || t == Desert) ? int((variantSeed >> 20) % 2) : 0;
            h.TerrainName = QLatin1String(TerrainNames[t]);
            const auto road = roads.constFind({c, r});
            const auto river = rivers.constFind({c, r});
            // A river always takes Tile2, so a road only ever reaches Tile3 at a ford.
            if (river != rivers.constEnd()) {
                const QString code = pieceCode(*river);
                riverPieces << code;
                h.Tile2 = QStringLiteral("Erdmark\\River_%1.bmp").arg(code);
            }
            if (road != roads.constEnd()) {
                const QString code = pieceCode(*road);
                roadPieces << code;
                // A road over a river is a ford: the road on the layer above.
                if (h.Tile2.isEmpty()) h.Tile2 = QStringLiteral("Erdmark\\Road_%1.bmp").arg(code);
                else h.Tile3 = QStringLiteral("Erdmark\\Road_%1.bmp").arg(code);
            }
            const double e = land.elevation[c][r];
            // Snow goes only on mountains above 0.84. Mist goes on swamps whose column plus row is
            // divisible by three.
            if (t == Mountains && e > 0.84) h.Tile4 = QStringLiteral("Tavorin 2.x\\Layer4\\Snow.bmp");
            if (t == Swamp && (c + r) % 3 == 0) h.Tile4 = QStringLiteral("Tavorin 2.x\\Layer4\\Mist.bmp");
        }
    }
    // Town hexagons never hold a river, so their road sits on Tile2 and the village or castle on
    // Tile3. The town name replaces the terrain name, and place() and the weather and description
    // files later use that name.
    for (const Town& town : towns) {
        Hexagon& h = map.at(town.at.x(), town.at.y());
        h.Tile3 = town.keep ? QStringLiteral("Tavorin 2.x\\Layer3\\Castle.bmp") : QStringLiteral("Tavorin 2.x\\Layer3\\Village.bmp");
        h.TerrainName = town.name;
    }
    Hexagon& harbour = map.at(towns[0].at.x(), towns[0].at.y());
    harbour.MapLink = QStringLiteral("1Harbour Town");
    harbour.LinkTarget = QStringLiteral("Gate");

    const QString folder = QStringLiteral("Worlds/") + World + QLatin1Char('/');
    // The map goes to .001, the description lines to .002 and the moons to .003.
    out.text(folder + World + QStringLiteral(".001"), worldmapfile::format(map));
    out.text(folder + World + QStringLiteral(".002"),
             {"Erdmark", "",
              "A green island of the northern sea. Its western coast is low and marshy; the Grey Fells rise in the "
              "middle, and from their snow three rivers run down to the sea.",
              "Harbour Town, on the coast, is the one port of the island. Roads lead from it to the mill village of "
              "Millbrook, to the crossroads of Stonecross and up to Greywater Keep in the hills.",
              "", "Distance per hexagon: 12 miles. Calendar: Default Modern."});
    out.folder(folder + QStringLiteral("Events/Recurrent"));

    // The tileset of river and road pieces (layer 2; a road over a river on layer 3).
    for (const QString& code : riverPieces) {
        QSet<int> edges;
        // Turns each code back into edge indexes in EdgeCodes order. Because the sets hold
        // distinct codes, each combination is drawn only once.
        for (const QString& e : code.split('-')) edges.insert(int(QStringList({"N", "NE", "SE", "S", "SW", "NW"}).indexOf(e)));
        out.picture("Tilesets - Worlds/Erdmark/River_" + code + ".bmp", piece(edges, true));
    }
    for (const QString& code : roadPieces) {
        QSet<int> edges;
        for (const QString& e : code.split('-')) edges.insert(int(QStringList({"N", "NE", "SE", "S", "SW", "NW"}).indexOf(e)));
        out.picture("Tilesets - Worlds/Erdmark/Road_" + code + ".bmp", piece(edges, false));
    }
    // Lists river pieces and then road pieces, each sorted, with seven lines per piece.
    out.text(QStringLiteral("Tilesets - Worlds/Erdmark/Layer2.cfg"), [&] {
        QStringList lines;
        QStringList rivs(riverPieces.begin(), riverPieces.end()), rds(roadPieces.begin(), roadPieces.end());
        std::sort(rivs.begin(), rivs.end());
        std::sort(rds.begin(), rds.end());
        for (const QString& code : rivs) lines << "Erdmark\\River_" + code + ".bmp" << "River" << "clBlue" << "-10" << "0" << "5" << "5";
        for (const QString& code : rds) lines << "Erdmark\\Road_" + code + ".bmp" << "Road" << "$004080A0" << "25" << "0" << "0" << "5";
        return lines;
    }());
    // Layer 3 lists only road pieces, because roads reach Tile3 only at fords.
    out.text(QStringLiteral("Tilesets - Worlds/Erdmark/Layer3.cfg"), [&] {
        QStringList lines;
        QStringList rds(roadPieces.begin(), roadPieces.end());
        std::sort(rds.begin(), rds.end());
        for (const QString& code : rds) lines << "Erdmark\\Road_" + code + ".bmp" << "Road" << "$004080A0" << "25" << "0" << "0" << "5";
        return lines;
    }());

    // The picture: the island as the preview shows it, four pixels a hexagon.
    {
        const QColor colours[] = {QColor(0, 0, 128), QColor(0, 255, 0), QColor(0, 128, 0), QColor(128, 128, 0),
                                  QColor(128, 128, 128), QColor(0, 128, 128), QColor(224, 192, 128)};
        // Four pixels per hexagon. The 2 extra rows leave room for even columns, which are drawn 2
        // px lower to match the half-hexagon offset used in makeLand.
        QImage img(Columns * 4, Rows * 4 + 2, QImage::Format_RGB32);
        img.fill(QColor(0, 0, 128));
        QPainter p(&img);
        for (int c = 0; c < Columns; ++c)
            for (int r = 0; r < Rows; ++r) {
                QColor col = colours[land.terrain[c][r]];
                if (rivers.contains({c, r})) col = QColor(70, 120, 220);
                // Tested after rivers, so a road colour covers a river at a ford.
                if (roads.contains({c, r})) col = QColor(160, 128, 64);
                p.fillRect(c * 4, r * 4 + (c % 2 == 0 ? 2 : 0), 4, 4, col);
            }
        // The 6 × 6 town marker ignores the column offset and overlaps its neighbours by one
        // pixel.
        for (const Town& town : towns) p.fillRect(town.at.x() * 4 - 1, town.at.y() * 4, 6, 6, QColor(128, 0, 0));
        p.end();
        out.picture(folder + World + QStringLiteral(".jpg"), img);
    }

    // Two moons.
    {
        QVector<MoonAndTides> moons(2);
        moons[0].Name = QStringLiteral("Ivel");
        moons[0].Parameter = 1;
        moons[0].CycleLength = 28;
        // The phase image moves through 0–7 over the cycle (d * 8 / 28). The tide is round(3·cos):
        // 3 on day 0, 0 on day 7 and −3 on day 14.
        for (int d = 0; d < 28; ++d) moons[0].Phases << MoonPhase{(d * 8 / 28) % 8, int(std::lround(3 * std::cos(d * 2 * M_PI / 28)))};
        moons[1].Name = QStringLiteral("Mora");
        moons[1].Parameter = 2;
        moons[1].CycleLength = 11;
        // Over 11 days the phase reaches 7 on day 10. std::lround rounds 1.5 away from zero, so
        // day 0 has tide 2.
        for (int d = 0; d < 11; ++d) moons[1].Phases << MoonPhase{(d * 8 / 11) % 8, int(std::lround(1.5 * std::cos(d * 2 * M_PI / 11)))};
        // Layout: the count, then each moon's name, parameter and cycle length, followed by one
        // phase and tide pair per day.
        QStringList lines{QString::number(moons.size())};
        for (const MoonAndTides& m : moons) {
            lines << m.Name << QString::number(m.Parameter) << QString::number(m.CycleLength);
            for (const MoonPhase& p : m.Phases) lines << QString::number(p.PhaseImage) << QString::number(p.TideStrength);
        }
        out.text(folder + World + QStringLiteral(".003"), lines);
    }

    // Encounter tables of every terrain, towns included.
    writeEncounterSample(out, World);
    // Weather and descriptions of each terrain.
    for (int t = Sea; t <= Desert; ++t) {
        const QString name = QLatin1String(TerrainNames[t]);
        // One table per terrain. Each town also gets the grassland table under its own name, since
        // town hexagons carry that name.
        out.text(folder + "Weather/" + name + ".wea", weatherTable(Terrain(t)));
    }
    for (const Town& town : towns) out.text(folder + "Weather/" + town.name + ".wea", weatherTable(Grassland));
    const QList<std::pair<QString, QStringList>> descriptions{
        {"Grassland_01", {"Open grassland. The wind runs through knee-high grass; larks rise at every step."}},
        {"Grassland_02", {"Sheep pastures behind low walls of field stones. A shepherd waves from a rise."}},
        {"Forest_01", {"Old oaks and beeches close over the path. The light is green and the ground soft."}},
        {"Forest_02", {"A pine wood on sandy ground. Resin hangs in the air; somewhere a woodpecker knocks."}},
        {"Hills_01", {"Rolling hills of heather and gorse. From the tops the sea is a grey line in the west."}},
        {"Mountains_01", {"The Grey Fells: scree, bare rock and patches of old snow. The path is a goat track."}},
        {"Swamp_01", {"Reeds taller than a rider, black water between tussocks, the smell of rot and mint."}},
        {"Desert_01", {"The Dry Reach: red sand, wind-worn rocks and not a drop of water until the next well."}},
        {"Sea_01", {"Open water. Grey waves roll in from the north-west."}},
        {"Harbour Town_01", {"Harbour Town: a wall of tarred timber, a stone quay and two dozen boats.",
                             "The Gate faces the road inland; the guards ask every stranger their business."}},
        {"Millbrook_01", {"Millbrook: a water mill, a green with a well and an inn called The Drowned Sack."}},
        {"Stonecross_01", {"Stonecross: four roads meet at an old standing stone carved with faded runes."}},
        {"Greywater Keep_01", {"Greywater Keep: a square tower on a crag above a dark tarn, the banner of the isle on top."}},
    };
    // Each description file is named "<terrain or town>_NN.des" and holds one line per paragraph.
    for (const auto& [name, lines] : descriptions) out.text(folder + "Terrain Descriptions/" + name + ".des", lines);

    // The calendar the world names.
    out.text(QStringLiteral("Utilities/Calendars/Default Modern.cal"),
             {"Default Modern", "12", "January", "31", "February", "28", "March", "31", "April", "30", "May", "31",
              "June", "30", "July", "31", "August", "31", "September", "30", "October", "31", "November", "30",
              "December", "31", "0", "7", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
              "24", "60", "10", "6", "20"});

    // The weather options of the fifteen weather kinds.
    const QList<std::pair<QString, QStringList>> weather{
        {"Sunny", weatherOptions(0, 0, 0, 1, "Clear skies and a warm sun.")},
        {"Partly cloudy", weatherOptions(0, 0, 0, 0, "White clouds drift over a blue sky.")},
        {"Windy", weatherOptions(-5, -15, -20, 0, "A strong wind; sails and cloaks pull hard.")},
        {"Cloudy", weatherOptions(0, 0, -5, 0, "A grey lid of cloud from one horizon to the other.")},
        {"Rainy", weatherOptions(-10, -10, -20, -1, "Steady rain; roads turn to mud.")},
        {"Thunderstorm", weatherOptions(-25, -40, -60, -2, "Lightning, thunder and sheets of rain.")},
        {"Hurricane", weatherOptions(-75, -90, -100, -3, "A howling storm that uproots trees.")},
        {"Foggy", weatherOptions(-10, -20, -30, -3, "A thick fog; one can hardly see the next tree.")},
        {"Snowy", weatherOptions(-25, -10, -20, -1, "Snow falls and settles.")},
        {"Blizzard", weatherOptions(-60, -40, -80, -3, "Driving snow and bitter cold.")},
        {"Artic storm", weatherOptions(-80, -60, -90, -3, "Ice-laden wind from the far north.")},
        {"Scorching sun", weatherOptions(-20, 0, -10, 0, "A merciless sun; water runs short.")},
        {"Desert storm", weatherOptions(-50, 0, -70, -3, "Sand fills the air.")},
        {"Meteor shower", weatherOptions(0, 0, -10, 0, "Falling stars streak the night sky.")},
        {"Acid rain", weatherOptions(-20, -20, -30, -1, "A stinging, yellowish rain.")},
    };
    // Fifteen files, each named by its weather kind.
    for (const auto& [kind, lines] : weather) out.text("Utilities/Weather Options/" + kind + ".cfg", lines);

    // World token sets.
    const QList<std::pair<QString, QColor>> sets{{"Red", QColor(200, 30, 30)},   {"Blue", QColor(40, 70, 200)},
                                                 {"Green", QColor(30, 150, 50)}, {"Yellow", QColor(230, 200, 30)},
                                                 {"Black", QColor(30, 30, 30)}};
    // Five colours × three pip counts gives fifteen tokens, such as "Tavorin - Red1.bmp". place()
    // names the set without the digit.
    for (const auto& [colour, value] : sets)
        for (int k = 1; k <= 3; ++k) out.picture(QStringLiteral("Tokens/Worlds/Tavorin - %1%2.bmp").arg(colour).arg(k), token(value, k));

    // Saved games with groups on the island, one for each rule system, made
    // by loading the sample groups as a game master would. A group placed on
    // the map stands on a hexagon of the world with its token set, the
    // world's calendar and a date.
    auto place = [&](Group& g, QPoint at, const char* tokenSet) {
        // Reads TerrainName from the map after the towns were named, so a group at the harbour
        // stands on "Harbour Town". The date and weather are the same for every placed group
        // unless changed afterwards.
        g.WorldName = World;
        g.WorldColumns = Columns;
        g.WorldRows = Rows;
        g.X = at.x();
        g.Y = at.y();
        g.TerrainName = map.at(g.X, g.Y).TerrainName;
        g.TokenSet = QLatin1String(tokenSet);
        g.CalendarName = QStringLiteral("Default Modern");
        g.Weather = QStringLiteral("Partly cloudy");
        g.Day = 12;
        g.Month = 4;
        g.Year = 1021;
        g.Hour = 9;
    };
    // The Wardens in the harbour; the patrol waits in the marshes a few
    // hexagons away.
    if (std::optional<SavedGame> saved = sampleGame(out, QStringLiteral("Tavorin"), {"Wardens", "Bog Patrol"})) {
        // Looks for swamp near a point three columns east and four rows north of the harbour. If
        // there is none, the patrol goes to Millbrook instead.
        const QPoint swamp = nearest(land, towns[0].at + QPoint(3, -4), [&](int c, int r) {
            return land.terrain[c][r] == Swamp && QPoint(c, r) != towns[0].at;
        });
        place(saved->LoadedGroups[0], towns[0].at, "Tavorin - Red");
        place(saved->LoadedGroups[1], swamp.x() >= 0 ? swamp : towns[1].at, "Tavorin - Blue");
        saved->WorldShown = World;
        out.text(QStringLiteral("Data/Tavorin/Games/Across Erdmark.gam"), gamefile::format(*saved));
    }
    // Under GURPS the Coast Watch is back in the harbour on a foggy night;
    // the Salt Road patrol is not on the map yet.
    if (std::optional<SavedGame> saved = sampleGame(out, QStringLiteral("GURPS"), {"Coast Watch", "Salt Road"})) {
        // Only the first group is placed. The second keeps whatever sampleGame loaded, and place()
        // runs before the date and weather are overridden.
        Group& watch = saved->LoadedGroups[0];
        place(watch, towns[0].at, "Tavorin - Yellow");
        watch.Day = 3;
        watch.Month = 5;
        watch.Hour = 21;
        watch.Minute = 40;
        watch.Weather = QStringLiteral("Foggy");
        watch.MinuteEvents[0] = QStringLiteral("20;The harbour bell rings for the night watch");
        saved->WorldShown = World;
        out.text(QStringLiteral("Data/GURPS/Games/Harbour Night.gam"), gamefile::format(*saved));
    }
}
