// The location map on a generated location of 300 x 300 squares with four
// tile layers, objects and member tokens, in a 1920 x 1080 view: redrawing
// the view against blitting the same cached pictures to a buffer of the same
// size (at most 1.5 times), both measured in the same run; the ratio is
// printed.
#include "BenchRatio.h"
#include "game/CurrentGame.h"
#include "maps/Form_LocationMap.h"
#include "maps/LocationGeometry.h"
#include "maps/LocationMapFile.h"
#include "maps/LocationMembers.h"
#include "maps/LocationTileCache.h"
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

#include <cstdio>
#include <memory>

namespace {

// Squares per side; at() takes 0-based positions, while view positions and the loop counters here
// count from 1.
constexpr int kSize = 300;
QString g_app;
// Holds the member group; the opened maps and the blit lookup reach members only through it.
CurrentGame g_game;

// A 40 x 40 bitmap with a fuchsia (transparent) pattern on the upper layers.
QByteArray bitmap(QColor fill, int seed, bool holes)
{
    QImage img(40, 40, QImage::Format_RGB888);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Pixels farther from the centre (20, 20) than the squared radius 200 + seed * 20
            // become holes: with seed 0 the corner (0, 0) gives 800 > 200, a hole, while (10, 20)
            // gives 100 and keeps the fill.
            const bool hole = holes && ((x - 20) * (x - 20) + (y - 20) * (y - 20) > 200 + seed * 20);
            // The fill brightens by 100 to 129 percent with x + y + seed, so the picture is not
            // one flat colour.
            img.setPixelColor(x, y, hole ? QColor(255, 0, 255) : fill.lighter(100 + (x + y + seed) % 30));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return bytes;
}

void writeFile(const QString& rel, const QByteArray& bytes)
{
    // rel is joined to the program folder and its folders are made first, so nested tile and token
    // paths need no earlier setup.
    const QString path = plat::path(g_app, rel);
    plat::createFolders(plat::folderOf(path));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

void writeText(const QString& path, const QStringList& lines)
{
    plat::createFolders(plat::folderOf(path));
    // Stops the run on a failed write, so no benchmark times a location that was only partly
    // written.
    if (!plat::writeLines(path, lines)) qFatal("cannot write %s", qPrintable(path));
}

void generate()
{
    // Each layer list gets three lines per tile (its backslash path, a name and a colour name) and
    // is written out as that layer's LayerN.cfg below.
    QStringList layers[4];
    for (int t = 0; t < 6; ++t) {
        layers[0] << QStringLiteral("Bench\\L1\\Floor%1_1.bmp").arg(t) << QStringLiteral("Floor") << QStringLiteral("clGray");
        // Each floor tile is written in variants _1 to _3 although the list names only _1; the
        // squares below pick a variant with 1 + next(3).
        for (int v = 1; v <= 3; ++v)
            writeFile(QStringLiteral("Tilesets - Locations/Bench/L1/Floor%1_%2.bmp").arg(t).arg(v),
                      bitmap(QColor::fromHsv(t * 50, 120, 150), v, false));
    }
    for (int n = 2; n <= 4; ++n)
        for (int t = 0; t < 4; ++t) {
            layers[n - 1] << QStringLiteral("Bench\\L%1\\Thing%2.bmp").arg(n).arg(t) << QStringLiteral("Thing")
                          << QStringLiteral("clBlue");
            writeFile(QStringLiteral("Tilesets - Locations/Bench/L%1/Thing%2.bmp").arg(n).arg(t),
                      bitmap(QColor::fromHsv(200 + n * 30, 200, 200), t, true));
        }
    for (int n = 1; n <= 4; ++n)
        writeText(plat::path(g_app, QStringLiteral("Tilesets - Locations/Bench/Layer%1.cfg").arg(n)), layers[n - 1]);
    for (int k = 1; k <= 4; ++k)
        writeFile(QStringLiteral("Objects/Crates/Crate/01/%1.bmp").arg(k, 4, 10, QLatin1Char('0')),
                  bitmap(QColor(120, 80, 40), k, true));
    for (const char* token : {"Tavorin - Red", "Tavorin - Blue"})
        writeFile(QStringLiteral("Tokens/Locations/%1.bmp").arg(QLatin1String(token)), bitmap(Qt::red, 3, true));

    LocationMapData map;
    map.resize(kSize, kSize);
    map.SquareDistance = 1.5;
    quint32 seed = 4242;
    // next(n) steps a generator from a fixed seed and keeps the bits above the lowest eight before
    // taking the remainder, giving 0 to n - 1; every run builds the same location, and since each
    // call consumes one step, reordering calls changes every square after it.
    auto next = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(n));
    };
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c) {
            Square& s = map.at(c, r);
            // The floor tile changes in blocks of 11 columns by 7 rows: c = 25, r = 10 gives (2 +
            // 1) % 6 = 3, so Floor3 in a random variant.
            s.Tile1 = QStringLiteral("Bench\\L1\\Floor%1_%2.bmp").arg((c / 11 + r / 7) % 6).arg(1 + next(3));
            s.Orientation1 = next(8);
            // About one square in four gets a layer-2 tile, one in twelve a layer-3 tile, one in
            // eight a layer-4 tile and one in fifteen an object.
            if (next(4) == 0) {
                s.Tile2 = QStringLiteral("Bench\\L2\\Thing%1.bmp").arg(next(4));
                s.Orientation2 = next(8);
            }
            if (next(12) == 0) s.Tile3 = QStringLiteral("Bench\\L3\\Thing%1.bmp").arg(next(4));
            if (next(8) == 0) s.Tile4 = QStringLiteral("Bench\\L4\\Thing%1.bmp").arg(next(4));
            if (next(15) == 0) {
                s.Object1Piece = QStringLiteral("Crates\\Crate\\01\\%1.bmp").arg(1 + next(4), 4, 10, QLatin1Char('0'));
                // The placement's first digit, 1 to 4, is the layer the blit benchmark draws the
                // piece after; "3 Crates\Crate:1" puts it just above the layer-3 tile.
                s.Object1Placement = QStringLiteral("%1 Crates\\Crate:1").arg(1 + next(4));
            }
            s.TerrainName = QStringLiteral("Hall %1").arg(c / 20);
        }
    writeText(locationmapfile::Files::mapPath(g_app, QStringLiteral("Bench")), locationmapfile::format(map));
    writeText(locationmapfile::Files::descriptionPath(g_app, QStringLiteral("Bench")), {"A generated location."});
    // Members on every seventh square of the first 120 x 90.
    Group g = newGroup(QStringLiteral("Crowd"));
    // Rows 0, 7, ..., 84 and columns 0, 7, ..., 119 give 13 x 18 = 234 members.
    for (int r = 0; r < 90; r += 7)
        for (int c = 0; c < 120; c += 7) {
            GroupMember m;
            m.Kind = QStringLiteral("Creature");
            m.Name = QStringLiteral("Rat %1-%2").arg(c).arg(r);
            m.LocationName = QStringLiteral("Bench");
            m.LocationColumns = kSize;
            m.LocationRows = kSize;
            m.X = c;
            m.Y = r;
            m.Token = (c + r) % 2 ? QStringLiteral("Tavorin - Red") : QStringLiteral("Tavorin - Blue");
            g.Members << m;
        }
    g_game.LoadedGroups << g;
}

std::unique_ptr<TfrmLocationMap> openMap()
{
    auto map = std::make_unique<TfrmLocationMap>();
    map->AppFolder = g_app;
    map->RuleSystem = QStringLiteral("Tavorin");
    map->LocationName = QStringLiteral("Bench");
    map->Game = &g_game;
    if (!map->PreMDI()) qFatal("the generated location did not open");
    return map;
}

// The views the redraw moves between.
const QPoint kViews[] = {{1, 1}, {150, 120}, {270, 280}, {60, 30}};

void BM_BlitCachedPictures(benchmark::State& state)
{
    auto map = openMap();
    // The same pictures the map draws for each view, in drawing order.
    LocationTileCache cache;
    cache.setAppFolder(g_app);
    struct Blit {
        QPoint at;
        const QImage* image;
    };
    std::vector<std::vector<Blit>> views;
    for (const QPoint v : kViews) {
        std::vector<Blit> blits;
        // firstShown turns a view position into the first shown column or row; the loops then take
        // visibleColumns + 1 columns and visibleRows + 1 rows, stepping 40 pixels, the bitmap
        // size.
        const int a = locgeo::firstShown(v.x(), kSize, map->Preset.visibleColumns);
        const int b = locgeo::firstShown(v.y(), kSize, map->Preset.visibleRows);
        for (int i = b, y = 0; i <= b + map->Preset.visibleRows; ++i, y += 40)
            for (int j = a, x = 0; j <= a + map->Preset.visibleColumns; ++j, x += 40) {
                // a and b count from 1, hence the - 1 into the 0-based squares.
                const Square& s = map->LocationSquares.at(j - 1, i - 1);
                // Within a square, layers go 1 to 4, each tile followed by an object placed on
                // that layer, and the member token comes last, above everything.
                for (int layer = 1; layer <= 4; ++layer) {
                    if (!s.tile(layer).isEmpty())
                        blits.push_back({{x, y}, cache.tile(layer, s.tile(layer), s.orientation(layer))});
                    if (!s.Object1Placement.isEmpty() && s.Object1Placement.at(0) == QChar(u'0' + layer))
                        blits.push_back({{x, y}, cache.piece(s.Object1Piece)});
                }
                if (const GroupMember* m = locmembers::findMarked(g_game, s.Member))
                    blits.push_back({{x, y}, cache.token(m->Token)});
            }
        views.push_back(std::move(blits));
    }
    // The buffer matches the map's back buffer in size, so both benchmarks cover the same area.
    QImage buffer(map->LocationBackBuffer.size(), QImage::Format_RGB32);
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
        benchmark::DoNotOptimize(map->LocationBackBuffer.constBits());
    }
}
BENCHMARK(BM_RedrawView)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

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
    // Compared by their medians: a machine busy with other work slows single
    // runs unevenly.
    struct Reporter : benchratio::RatioReporter {
        void ReportRuns(const std::vector<Run>& runs) override
        {
            RatioReporter::ReportRuns(runs);
            for (const Run& r : runs)
                if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && r.iterations > 0)
                    perIteration[r.run_name.function_name] = r.real_accumulated_time / double(r.iterations);
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto m = reporter.perIteration.find("BM_RedrawView");
    const auto b = reporter.perIteration.find("BM_BlitCachedPictures");
    // Nothing is printed when either benchmark is missing, as under a filter that skips one, or
    // when the blit time is zero.
    if (m != reporter.perIteration.end() && b != reporter.perIteration.end() && b->second > 0)
        std::printf("redraw / blit of the same pictures (goal <= 1.5): %.2f\n", m->second / b->second);
    benchmark::Shutdown();
    return 0;
}
