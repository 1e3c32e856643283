// Opening each creature sheet on a full creature file until its first page is
// painted, against a bare window holding as many plain controls, built,
// shown and painted the same way in the same run.
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "sheets/CreatureFile.h"
#include "sheets/Form_Creature.h"
#include "sheets/Form_GURPS_Creature.h"
#include "sheets/GURPSCreatureFile.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// The temporary program folder with a trailing '/', set in main before the creature files are
// written.
QString g_appFolder;
// openSheet writes these counts while it runs and bareWindow reads them. If an open benchmark is
// filtered out, its count stays 0 and the bare window is empty.
int g_controls[2] = {0, 0};  // named controls of the built-in and the GURPS sheet

template <class Record>
void writeCreature(const QString& system, const QString& name)
{
    Record r;
    for (int line = 1; line <= r.lines.size(); ++line) r.setValue(line, QStringLiteral("%1").arg(line));
    r.setValue(1, name);
    for (int s = 0; s < r.sections.size(); ++s)
        r.sections[s] = QStringList{QStringLiteral("A line of description %1.").arg(s)};
    // The Creatures folder is created before the file is written into it.
    plat::createFolders(plat::path(g_appFolder, QStringLiteral("Data"), system, QStringLiteral("Creatures")));
    plat::writeLines(creaturefile::filePath(g_appFolder, system, name), r.toLines());
}

// The controls a user sees named on the sheet.
int namedControls(const QWidget* w)
{
    int n = 0;
    // Counts the whole widget tree, leaving out unnamed widgets and those whose names start with
    // "qt_".
    for (const QWidget* c : w->findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_"))) ++n;
    return n;
}

template <class Sheet>
void openSheet(benchmark::State& state, const QString& system, int kind)
{
    for (auto _ : state) {
        // The unique_ptr deletes the sheet at the end of each iteration, so the teardown is timed
        // too.
        auto sheet = std::make_unique<Sheet>();
        sheet->AppFolder = g_appFolder;
        sheet->RuleSystem = system;
        sheet->CreatureName = QStringLiteral("Bench Beast");
        sheet->PreMDI();
        sheet->show();
        sheet->repaint();
        QCoreApplication::processEvents();
        // The count is taken inside the timed loop, so its cost is part of the measured open. The
        // last iteration's value is the one kept.
        g_controls[kind] = namedControls(sheet.get());
    }
    state.counters["controls"] = g_controls[kind];
}

void bareWindow(benchmark::State& state, int kind)
{
    // Read once before timing starts, from the count its open benchmark left.
    const int count = g_controls[kind];
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(944, 690);
        for (int i = 0; i < count; ++i) {
            auto* e = new QLineEdit(window.get());
            e->setObjectName(QStringLiteral("edt%1").arg(i));
            // Eight columns 116 apart and rows 26 apart, both offset by 8. For i = 17 that gives x
            // 124, y 60. Rows wrap after 26 rows (208 edits).
            e->setGeometry(8 + (i % 8) * 116, 8 + (i / 8 % 26) * 26, 110, 22);
            // Each edit gets text so that it paints text, as the sheet's filled fields do.
            e->setText(QString::number(i));
        }
        window->show();
        window->repaint();
        QCoreApplication::processEvents();
    }
    state.counters["controls"] = count;
}

// The two sheets, each timed before its baseline so that the baseline knows
// how many controls to build.
void registerBenchmarks()
{
    // Registered in code so the order is fixed: each open is registered, and so runs, before its
    // bare window.
    benchmark::RegisterBenchmark("BM_OpenCreatureSheet", [](benchmark::State& s) {
        openSheet<TfrmCreature>(s, QStringLiteral("Tavorin"), 0);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_BareWindowLikeCreatureSheet", [](benchmark::State& s) { bareWindow(s, 0); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_OpenGURPSCreatureSheet", [](benchmark::State& s) {
        openSheet<TfrmGURPSCreature>(s, QStringLiteral("GURPS"), 1);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_BareWindowLikeGURPSCreatureSheet", [](benchmark::State& s) { bareWindow(s, 1); })
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_appFolder = dir.path() + QLatin1Char('/');
    // Both systems get a creature named "Bench Beast", the name openSheet opens.
    writeCreature<creaturefile::Record>(QStringLiteral("Tavorin"), QStringLiteral("Bench Beast"));
    writeCreature<gurpscreaturefile::Record>(QStringLiteral("GURPS"), QStringLiteral("Bench Beast"));

    registerBenchmarks();
    return benchratio::runWithRatios(
        argc, argv,
        {{"BM_BareWindowLikeCreatureSheet", "BM_OpenCreatureSheet",
          "creature sheet open / bare window of as many controls"},
         {"BM_BareWindowLikeGURPSCreatureSheet", "BM_OpenGURPSCreatureSheet",
          "GURPS creature sheet open / bare window of as many controls"}});
}
