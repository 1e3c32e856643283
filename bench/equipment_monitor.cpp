// Opening the equipment monitor on a generated category of 5,000 items and
// sorting it by a numeric column, against reading the same files' bytes with
// no parsing, in the same run. Prints the ratio.
#include "library/EquipmentFile.h"
#include "library/Form_EquipmentMonitor.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kItems = 5000;
QString g_appFolder;

void generate(const QString& appFolder)
{
    const QString folder = equipment::categoryFolder(appFolder, QStringLiteral("Tavorin"), QStringLiteral("Normal"));
    plat::createFolders(folder);
    for (int n = 0; n < kItems; ++n) {
        EquipmentFile f;
        const QString name = QStringLiteral("Item %1").arg((n * 7919) % kItems, 5, 10, QLatin1Char('0'));
        f.setLine(EquipmentLine::Name, name);
        f.setLine(EquipmentLine::Value, QStringLiteral("%1 gp").arg(n % 997));
        f.setLine(EquipmentLine::Weight, QStringLiteral("%1.%2").arg(n % 53).arg(n % 10));
        f.setLine(EquipmentLine::Size, QStringLiteral("Medium"));
        f.setLine(EquipmentLine::ArmorClass, QString::number(n % 11 - 5));
        f.setLine(EquipmentLine::TypeWord, QStringLiteral("Normal"));
        f.setLine(EquipmentLine::MovementGround, QString::number(n % 13));
        f.setLine(EquipmentLine::MaxWeight, QString::number(100 + n % 400));
        f.description = {QStringLiteral("A generated item for the benchmark."), QStringLiteral("Second line.")};
        plat::writeLines(plat::path(folder, name + QStringLiteral(".equ")), f.toLines());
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

void BM_ReadEquipmentFileBytes(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(readAllBytes(g_appFolder));
}
BENCHMARK(BM_ReadEquipmentFileBytes)->Unit(benchmark::kMillisecond);

void BM_OpenMonitorAndSortByWeight(benchmark::State& state)
{
    qsizetype rows = 0;
    for (auto _ : state) {
        TfrmEquipmentMonitor monitor;
        monitor.AppFolder = g_appFolder;
        monitor.RuleSystem = QStringLiteral("Tavorin");
        monitor.PreMDI();
        monitor.findChild<QPushButton*>(QStringLiteral("btnEquipmentMonitorWeightLabel"))->click();
        rows = monitor.RowPanels.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_OpenMonitorAndSortByWeight)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_appFolder = dir.path() + QLatin1Char('/');
    generate(g_appFolder);
    std::printf("%lld bytes in %d equipment files\n", static_cast<long long>(readAllBytes(g_appFolder)), kItems);

    return benchratio::runWithRatio(argc, argv, "BM_ReadEquipmentFileBytes", "BM_OpenMonitorAndSortByWeight", "monitor open and sort / reading the bytes");
}
