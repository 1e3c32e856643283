// Opening a record load dialog (shown and painted) on a folder of 20,000
// skills, against listing the same folder, in the same run.
#include "library/Form_LoadSkill.h"
#include "library/SkillFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Number of skill files generate writes; main prints it, and the dialog's rows counter can be read
// against it.
constexpr int kEntries = 20000;
QString g_appFolder;
// Skill folder found through SkillFile::Folder on the Data/Tavorin path under the program folder;
// both benchmarks read it.
QString g_folder;

void generate()
{
    plat::createFolders(g_folder);
    for (int n = 0; n < kEntries; ++n) {
        // Names in no particular order, of mixed letter case.
        const int k = (n * 7919) % kEntries;
        const QString name = QStringLiteral("%1kill %2").arg(k % 2 ? QLatin1Char('s') : QLatin1Char('S')).arg(k);
        QFile f(g_folder + QLatin1Char('/') + name + QStringLiteral(".ski"));
        // A file that cannot be opened is skipped without notice, so the folder can hold fewer
        // than kEntries files.
        if (f.open(QIODevice::WriteOnly)) f.write("x\r\n");
    }
}

void BM_ListTheFolder(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QDir(g_folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted).size());
}
BENCHMARK(BM_ListTheFolder)->Unit(benchmark::kMillisecond);

void BM_OpenLoadDialog(benchmark::State& state)
{
    // One dialog is built outside the timed loop; each pass shows it, paints it and lets queued
    // events run, then hides it so the next pass opens it again.
    TfrmLoadSkill dialog;
    dialog.AppFolder = g_appFolder;
    dialog.RuleSystem = QStringLiteral("Tavorin");
    int rows = 0;
    for (auto _ : state) {
        dialog.show();
        dialog.repaint();
        QCoreApplication::processEvents();
        // Only the last pass's row count reaches the counter.
        rows = dialog.lstLoadSkill->count();
        dialog.hide();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenLoadDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_appFolder = dir.path() + QLatin1Char('/');
    g_folder = plat::resolve(SkillFile::Folder(plat::path(g_appFolder, QStringLiteral("Data"), QStringLiteral("Tavorin"))));
    generate();
    std::printf("%d skill files\n", kEntries);
    return benchratio::runWithRatio(argc, argv, "BM_ListTheFolder", "BM_OpenLoadDialog",
                                    "load dialog open / listing the folder");
}
