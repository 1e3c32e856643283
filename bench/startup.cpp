// Start-up on the sample program folder until the main window is shown and
// painted, against a minimal main window with an MDI area started the same
// way, in the same run. Prints the ratio.
#include "../tools/sample/Sample.h"
#include "shell/Form_Orvane.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString g_appFolder;

// Shows a main window as the program does, and waits until it is on screen
// and painted.
void showAndPaint(QWidget& w)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) w.setGeometry(screen->availableGeometry());
    w.showMaximized();
    while (!w.windowHandle() || !w.windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    w.repaint();
}

void closeAndForget(QWidget* w)
{
    delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_MinimalMdiWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto* w = new QMainWindow;
        w->setCentralWidget(new QMdiArea);
        showAndPaint(*w);
        state.PauseTiming();
        closeAndForget(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MinimalMdiWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StartOnTheSampleFolder(benchmark::State& state)
{
    for (auto _ : state) {
        auto* w = new TfrmOrvane(g_appFolder);
        showAndPaint(*w);
        state.PauseTiming();
        closeAndForget(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartOnTheSampleFolder)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
    closeAndForget([] {
        auto* w = new TfrmOrvane(g_appFolder);
        showAndPaint(*w);
        return w;
    }());
    std::printf("sample program folder with %d files\n", out.written());
    return benchratio::runWithRatio(argc, argv, "BM_MinimalMdiWindow", "BM_StartOnTheSampleFolder",
                                    "start-up to the main window shown / a minimal MDI window");
}
