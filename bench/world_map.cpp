// The world map on a generated world of 500 x 500 hexagons with four tile
// layers and group tokens, in a 1920 x 1080 view:
//  - redrawing the view, against blitting the same cached pictures to a
//    buffer of the same size (at most 1.5 times);
//  - opening the world, against reading and splitting the map file's lines
//    (at most 3 times);
//  - the resident memory with the world open (under 200 MB).
// All measured in the same run; the ratios and the memory are printed.
#include "BenchRatio.h"
#include "game/CurrentGame.h"
#include "maps/Form_WorldMap.h"
#include "maps/HexGeometry.h"
#include "maps/WorldMapFile.h"
#include "maps/WorldTileCache.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/ScriptedPrompts.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <memory>

namespace {

// Hexagons per side; at() takes 0-based positions, while view positions and the loop counters here
// count from 1.
constexpr int kSize = 500;
QString g_app;
// Holds the loaded groups; the maps opened here and the blit lookup reach the groups only through
// it.
CurrentGame g_game;

QByteArray bitmap(QColor inside, int seed)
{
    QImage img(40, 40, QImage::Format_RGB888);
    // The picture starts fuchsia and only pixels inside the hexagon get colour; those where (x * 7
    // + y * 3 + seed) % 5 is 0 stay fuchsia, so (20, 20) with seed 0 gives 200 % 5 = 0 and is left
    // unpainted.
    img.fill(QColor(255, 0, 255));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (hexgeo::insideHexagon(x, y) && (x * 7 + y * 3 + seed) % 5 != 0)
                img.setPixelColor(x, y, inside.lighter(100 + (x + y + seed) % 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return bytes;
}

// Joins rel to the program folder and makes its folders first, so nested tile and token paths need
// no earlier setup.
void writeFile(const QString& rel, const QByteArray& bytes)
{
    const QString path = plat::path(g_app, rel);
    plat::createFolders(plat::folderOf(path));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

void writeText(const QString& path, const QStringList& lines)
{
    plat::createFolders(plat::folderOf(path));
    if (!plat::writeLines(path, lines)) qFatal("cannot write %s", qPrintable(path));
}

void generate()
{
    QStringList layers[4];
    for (int t = 0; t < 8; ++t) {
        // Seven lines per ground tile: backslash path, name, colour name and four numbers; each
        // tile also gets variants _1 to _3 on disk while the list names only _1.
        layers[0] << QStringLiteral("Bench\\L1\\Ground%1_1.bmp").arg(t) << QStringLiteral("Ground %1").arg(t)
                  << QStringLiteral("clGreen") << QStringLiteral("-10") << QStringLiteral("0") << QStringLiteral("5")
                  << QStringLiteral("10");
        for (int v = 1; v <= 3; ++v)
            writeFile(QStringLiteral("Tilesets - Worlds/Bench/L1/Ground%1_%2.bmp").arg(t).arg(v),
                      bitmap(QColor::fromHsv(t * 40, 160, 160), v));
    }
    for (int n = 2; n <= 4; ++n) {
        for (int t = 0; t < 4; ++t) {
            layers[n - 1] << QStringLiteral("Bench\\L%1\\Feature%2.bmp").arg(n).arg(t)
                          << QStringLiteral("Feature") << QStringLiteral("clBlue") << QStringLiteral("5")
                          << QStringLiteral("1") << QStringLiteral("0") << QStringLiteral("5");
            writeFile(QStringLiteral("Tilesets - Worlds/Bench/L%1/Feature%2.bmp").arg(n).arg(t),
                      bitmap(QColor::fromHsv(200 + n * 30, 200, 200), t));
        }
    }
    for (int n = 1; n <= 4; ++n)
        writeText(plat::path(g_app, QStringLiteral("Tilesets - Worlds/Bench/Layer%1.cfg").arg(n)), layers[n - 1]);
    // Three numbered pictures per token set, such as "Tavorin - Red1.bmp"; cache.token(set, k)
    // later picks the picture for the k-th group on a hexagon.
    for (const char* set : {"Tavorin - Red", "Tavorin - Blue", "Tavorin - Green"})
        for (int k = 1; k <= 3; ++k)
            writeFile(QStringLiteral("Tokens/Worlds/%1%2.bmp").arg(QLatin1String(set)).arg(k), bitmap(Qt::red, k));
    writeText(plat::path(g_app, QStringLiteral("Utilities/Calendars/Default Modern.cal")),
                     {"Default Modern", "1", "Month", "30", "0", "1", "Day", "24", "60", "10", "6", "18"});

    WorldMapData map;
    map.resize(kSize, kSize);
    map.HexagonDistance = QStringLiteral("24");
    map.CalendarName = QStringLiteral("Default Modern");
    quint32 seed = 12345;
    // next(n) steps a fixed-seed generator and takes the bits above the lowest eight modulo n,
    // giving 0 to n - 1; the world is the same on every run, and each call consumes one step, so
    // reordering the calls changes every hexagon after.
    auto next = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(n));
    };
    const QStringList terrains{"Plains", "Forest", "Hills", "Marsh", "Downs", "Coast", "Heath", "Moor"};
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            Hexagon& h = map.at(c, r);
            // t picks the ground tile and the terrain in blocks of 17 columns by 13 rows: c = 40,
            // r = 30 gives (2 + 2) % 8 = 4, so Ground4 and "Downs".
            const int t = (c / 17 + r / 13) % 8;
            h.Tile1 = QStringLiteral("Bench\\L1\\Ground%1_%2.bmp").arg(t).arg(1 + next(3));
            h.Orientation1 = next(4);
            if (next(5) == 0) h.Tile2 = QStringLiteral("Bench\\L2\\Feature%1.bmp").arg(next(4));
            if (next(20) == 0) h.Tile3 = QStringLiteral("Bench\\L3\\Feature%1.bmp").arg(next(4));
            if (next(10) == 0) h.Tile4 = QStringLiteral("Bench\\L4\\Feature%1.bmp").arg(next(4));
            h.TerrainName = terrains.at(t);
        }
    }
    writeText(worldmapfile::Files::mapPath(g_app, QStringLiteral("Bench")), worldmapfile::format(map));
    writeText(worldmapfile::Files::descriptionPath(g_app, QStringLiteral("Bench")), {"A generated world."});

    // Groups of one to three on every fifth hexagon of the first 120 x 60.
    const QStringList sets{"Tavorin - Red", "Tavorin - Blue", "Tavorin - Green"};
    // Positions on rows 0, 5, ..., 55 and columns 0, 5, ..., 115, 12 x 24 = 288 of them.
    for (int r = 0; r < 60; r += 5) {
        for (int c = 0; c < 120; c += 5) {
            // Each position gets 1 + (c + r) % 3 groups, with the sets taken in order; c = 5, r =
            // 0 gives three groups, red, blue and green.
            for (int k = 0; k <= (c + r) % 3; ++k) {
                Group g = newGroup(QStringLiteral("Group %1-%2-%3").arg(c).arg(r).arg(k));
                g.WorldName = QStringLiteral("Bench");
                g.X = c;
                g.Y = r;
                g.TokenSet = sets.at(k);
                g_game.LoadedGroups << g;
            }
        }
    }
}

std::unique_ptr<TfrmWorldMap> openMap()
{
    auto map = std::make_unique<TfrmWorldMap>();
    map->AppFolder = g_app;
    map->RuleSystem = QStringLiteral("Tavorin");
    map->WorldName = QStringLiteral("Bench");
    map->Game = &g_game;
    if (!map->PreMDI()) qFatal("the generated world did not open");
    return map;
}

// Reads the process's resident size in KiB from the VmRSS line of /proc/self/status: "VmRSS:  1234
// kB" yields 1234, and -1 comes back when the file cannot be read or has no such line.
long residentKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The views the redraw moves between.
const QPoint kViews[] = {{1, 1}, {200, 150}, {400, 300}, {60, 30}};

void BM_BlitCachedPictures(benchmark::State& state)
{
    auto map = openMap();
    // The same pictures the map draws for each view, in drawing order.
    WorldTileCache cache(g_app);
    struct Blit {
        QPoint at;
        const QImage* image;
    };
    std::vector<std::vector<Blit>> views;
    for (const QPoint& v : kViews) {
        // Each view is drawn once before its pictures are gathered, so the hexagon data, Groups
        // included, is read as it stands after that drawing.
        map->Draw(v.x(), v.y());
        std::vector<Blit> blits;
        const int a = v.x(), b = v.y();
        // Rows and columns run from one before the view to two past the visible count; positions
        // outside 1 to kSize, such as row 0 for the view at (1, 1), are skipped.
        for (int i = b - 1; i <= b + map->Preset.visibleRows + 2; ++i) {
            for (int j = a - 1; j <= a + map->Preset.visibleColumns + 2; ++j) {
                if (i < 1 || j < 1 || i > kSize || j > kSize) continue;
                const Hexagon& h = map->WorldHexagons.at(j - 1, i - 1);
                const QPoint at = hexgeo::hexagonOrigin(j, i, a, b);
                for (int layer = 1; layer <= 4; ++layer)
                    if (!h.tile(layer).isEmpty()) blits.push_back({at, cache.tile(layer, h.tile(layer), h.orientation(layer))});
                int k = 0;
                // Group names in Groups are separated by '?' with empty parts dropped; k counts
                // the names in order, so a name with no loaded group still moves later names to
                // the next token picture, and the first group with a matching name wins.
                for (const QString& name : h.Groups.split(QLatin1Char('?'), Qt::SkipEmptyParts)) {
                    ++k;
                    for (const Group& g : g_game.LoadedGroups)
                        if (g.Name == name) {
                            blits.push_back({at, cache.token(g.TokenSet, k)});
                            break;
                        }
                }
            }
        }
        views.push_back(std::move(blits));
    }
    QImage buffer(map->WorldMapBuffer.size(), QImage::Format_RGB32);
    size_t n = 0;
    for (auto _ : state) {
        buffer.fill(Qt::black);
        QPainter p(&buffer);
        for (const Blit& blit : views[n++ % views.size()])
            if (blit.image) p.drawImage(blit.at, *blit.image);
        p.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
// Seven repetitions with only aggregates reported give the reporter in main its median runs.
BENCHMARK(BM_BlitCachedPictures)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_RedrawView(benchmark::State& state)
{
    auto map = openMap();
    size_t n = 0;
    for (auto _ : state) {
        const QPoint v = kViews[n++ % std::size(kViews)];
        map->Draw(v.x(), v.y());
        benchmark::DoNotOptimize(map->WorldMapBuffer.constBits());
    }
}
BENCHMARK(BM_RedrawView)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_ReadAndSplitMapLines(benchmark::State& state)
{
    const QString file = worldmapfile::Files::mapPath(g_app, QStringLiteral("Bench"));
    for (auto _ : state) benchmark::DoNotOptimize(plat::readLines(file).size());
}
// A fixed five iterations; the benchmark name then carries the "/iterations:5" suffix that the
// ratio lookup in main uses.
BENCHMARK(BM_ReadAndSplitMapLines)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenWorld(benchmark::State& state)
{
    for (auto _ : state) {
        // Each pass opens the world and frees it at the end of the pass, so the freeing is timed
        // too.
        auto map = openMap();
        benchmark::DoNotOptimize(map->WorldHexagons.Cells.size());
    }
}
BENCHMARK(BM_OpenWorld)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::ScriptedPrompts prompts;
    prompts.screen = QSize(1920, 1080);
    QTemporaryDir dir;
    g_app = dir.path() + QLatin1Char('/');
    generate();

    benchmark::Initialize(&argc, argv);
    // The drawing runs are repeated and compared by their medians: a
    // machine busy with other work slows single runs unevenly.
    struct Reporter : benchratio::RatioReporter {
        void ReportRuns(const std::vector<Run>& runs) override
        {
            RatioReporter::ReportRuns(runs);
            // Only median aggregates are kept, keyed by function name, as accumulated real time
            // divided by an iteration count above zero.
            for (const Run& r : runs)
                if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && r.iterations > 0)
                    perIteration[r.run_name.function_name] = r.real_accumulated_time / double(r.iterations);
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // ratio looks up two median per-iteration times and prints measured over baseline, or nothing
    // when either is missing or the baseline is zero.
    auto ratio = [&](const char* measured, const char* baseline, const char* label) {
        const auto m = reporter.perIteration.find(measured);
        const auto b = reporter.perIteration.find(baseline);
        if (m != reporter.perIteration.end() && b != reporter.perIteration.end() && b->second > 0)
            std::printf("%s: %.2f\n", label, m->second / b->second);
    };
    ratio("BM_RedrawView", "BM_BlitCachedPictures", "redraw / blit of the same pictures (goal <= 1.5)");
    ratio("BM_OpenWorld/iterations:5", "BM_ReadAndSplitMapLines/iterations:5",
          "open / read and split the lines (goal <= 3)");
    {
        malloc_trim(0);  // what the runs above freed goes back to the system
        // before is taken after the trim; the map opened next stays alive until the end of the
        // block, so the second reading includes it, and a failed reading prints as about -0.0 MB.
        const long before = residentKiB();
        auto map = openMap();
        std::printf("resident memory with the 500 x 500 world open: %.1f MB (goal < 200; %.1f MB before opening)\n",
                    residentKiB() / 1024.0, before / 1024.0);
    }
    benchmark::Shutdown();
    return 0;
}
