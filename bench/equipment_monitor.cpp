// The equipment monitor as the user sees it: opened on a category of 500 and
// of 5,000 items, shown and painted; then sorted by a numeric column and
// painted again. Each is timed against reading the same files' bytes with no
// parsing, in the same run, and the ratios are printed for both sizes so
// that the growth with the item count shows.
#include "library/EquipmentFile.h"
#include "library/Form_EquipmentMonitor.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include "BenchFiles.h"
#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

// Program folders with 500 and with 5,000 items in the category "Normal".
std::map<int, QString> g_appFolders;

void generate(const QString& appFolder, int items)
{
    const QString folder = equipment::categoryFolder(appFolder, QStringLiteral("Tavorin"), QStringLiteral("Normal"));
    plat::createFolders(folder);
    for (int n = 0; n < items; ++n) {
        EquipmentFile f;
        const QString name = QStringLiteral("Item %1").arg((n * 7919) % items, 5, 10, QLatin1Char('0'));
        f.setLine(EquipmentLine::Name, name);
        f.setLine(EquipmentLine::Value, QStringLiteral("%1 gp").arg(n % 997));
        f.setLine(EquipmentLine::Weight, QStringLiteral("%1.%2").arg(n % 53).arg(n % 10));
        f.setLine(EquipmentLine::Size, QStringLiteral("Medium"));
        f.setLine(EquipmentLine::ArmorClass, QString::number(n % 11 - 5));
        f.setLine(EquipmentLine::TypeWord, QStringLiteral("Normal"));
        f.setLine(EquipmentLine::MovementGround, QString::number(n % 13));
        f.setLine(EquipmentLine::MaxWeight, QString::number(100 + n % 400));
        f.description = {QStringLiteral("A generated item for the benchmark."), QStringLiteral("Second line.")};
        benchfiles::writeLines(plat::path(folder, name + QStringLiteral(".equ")), f.toLines());
    }
}

qint64 readAllBytes(const QString& appFolder)
{
    const QString folder =
        plat::resolve(equipment::categoryFolder(appFolder, QStringLiteral("Tavorin"), QStringLiteral("Normal")));
    qint64 total = 0;
    for (const QString& file : plat::listFiles(folder, QStringLiteral("*.equ"))) {
        QFile f(folder + QLatin1Char('/') + file);
        if (f.open(QIODevice::ReadOnly)) total += f.readAll().size();
    }
    return total;
}

// Runs what the opening and the closing leave queued (paints, deferred
// deletes), so that nothing is left for the next iteration or the teardown.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_ReadEquipmentFileBytes(benchmark::State& state)
{
    const QString& app = g_appFolders.at(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(readAllBytes(app));
}
BENCHMARK(BM_ReadEquipmentFileBytes)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// Opening: the rows built, the window shown and painted.
void BM_OpenMonitor(benchmark::State& state)
{
    const QString& app = g_appFolders.at(int(state.range(0)));
    qsizetype rows = 0;
    for (auto _ : state) {
        auto* monitor = new TfrmEquipmentMonitor;
        monitor->AppFolder = app;
        monitor->RuleSystem = QStringLiteral("Tavorin");
        monitor->PreMDI();
        monitor->show();
        monitor->repaint();
        settle();
        rows = monitor->RowPanels.size();
        // Closing is not part of the opening.
        state.PauseTiming();
        monitor->close();
        delete monitor;
        settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_OpenMonitor)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// A sort by weight on the open window, painted.
void BM_SortAndRepaint(benchmark::State& state)
{
    const QString& app = g_appFolders.at(int(state.range(0)));
    TfrmEquipmentMonitor monitor;
    monitor.AppFolder = app;
    monitor.RuleSystem = QStringLiteral("Tavorin");
    monitor.PreMDI();
    monitor.show();
    settle();
    auto* weight = monitor.findChild<QPushButton*>(QStringLiteral("btnEquipmentMonitorWeightLabel"));
    for (auto _ : state) {
        weight->click();
        monitor.repaint();
        settle();
    }
    monitor.close();
    settle();
}
BENCHMARK(BM_SortAndRepaint)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir small, large;
    g_appFolders[500] = small.path() + QLatin1Char('/');
    g_appFolders[5000] = large.path() + QLatin1Char('/');
    for (const auto& [items, folder] : g_appFolders) {
        generate(folder, items);
        std::printf("%lld bytes in %d equipment files\n", static_cast<long long>(readAllBytes(folder)), items);
    }

    std::vector<benchratio::Ratio> ratios;
    for (const std::string n : {"500", "5000"}) {
        const std::string base = "BM_ReadEquipmentFileBytes/" + n;
        ratios.push_back({base, "BM_OpenMonitor/" + n, "monitor opened, shown and painted, " + n + " items / reading the bytes"});
        ratios.push_back({base, "BM_SortAndRepaint/" + n, "sort and repaint, " + n + " items / reading the bytes"});
    }
    return benchratio::runWithRatios(argc, argv, ratios);
}
