// Start-up on the sample program folder until the main window is shown and
// painted, against a minimal main window with an MDI area started the same
// way: each start is a new process of this program, timed from launch to the
// painted window, both in the same run. Prints the ratio.
#include "../tools/sample/Sample.h"
#include "platform/Random.h"
#include "shell/Form_Orvane.h"
#include "shell/ToolbarIcons.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QString g_appFolder;

// Shows a main window as the program does, waits until it is on screen and
// painted, and ends the process there.
[[noreturn]] void showPaintAndQuit(QWidget& w)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) w.setGeometry(screen->availableGeometry());
    w.showMaximized();
    while (!w.windowHandle() || !w.windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    w.repaint();
    std::fflush(stdout);
    std::_Exit(0);
}

// The two programs started: a minimal MDI window, and the program's start as
// its main() does it.
int runChild(int argc, char** argv, const char* which)
{
    QApplication app(argc, argv);
    if (std::strcmp(which, "minimal") == 0) {
        QMainWindow w;
        w.setCentralWidget(new QMdiArea);
        showPaintAndQuit(w);
    }
    QApplication::setApplicationName(QStringLiteral("Tavorin 2.x - Game Orvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavorin 2.x - Game Orvane"));
    QApplication::setWindowIcon(icons::program());
    plat::Randomize();
    TfrmOrvane w(QString::fromLocal8Bit(argv[argc - 1]));
    showPaintAndQuit(w);
}

void startChild(benchmark::State& state, const char* which)
{
    for (auto _ : state) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QLatin1String(which), g_appFolder});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            state.SkipWithError("the started program failed");
            break;
        }
    }
}

void BM_MinimalMdiWindow(benchmark::State& state)
{
    startChild(state, "minimal");
}
BENCHMARK(BM_MinimalMdiWindow)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

void BM_StartOnTheSampleFolder(benchmark::State& state)
{
    startChild(state, "program");
}
BENCHMARK(BM_StartOnTheSampleFolder)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) return runChild(argc, argv, argv[2]);

    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_appFolder = dir.path() + QLatin1Char('/');
    const SampleFolder out(g_appFolder);
    writeBaseSample(out);
    writeGameSample(out);
    writeUtilitySample(out);
    writeLibrarySample(out);
    writeEquipmentSample(out);
    writeTableSample(out);
    // The rule system was chosen at the first start and kept.
    QDir().mkpath(g_appFolder + QStringLiteral("Utilities"));
    QFile config(g_appFolder + QStringLiteral("Utilities/Config.sys"));
    if (config.open(QIODevice::WriteOnly)) config.write("RULE SYSTEM=Tavorin\r\n");
    config.close();
    // The first start lays out what start-up adds; the timed ones are normal starts.
    QProcess first;
    first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("program"), g_appFolder});
    first.waitForFinished(60000);
    std::printf("sample program folder with %d files\n", out.written());
    return benchratio::runWithRatio(argc, argv, "BM_MinimalMdiWindow/iterations:30/real_time",
                                    "BM_StartOnTheSampleFolder/iterations:30/real_time",
                                    "start-up to the main window shown / a minimal MDI window started the same way");
}
