// Opening each character sheet (built-in and GURPS) until its first page is
// shown and painted, against a bare window holding as many plain controls
// as the sheet names, each timed in the same run.
#include "sheets/CharacterFile.h"
#include "sheets/Form_Character.h"
#include "sheets/Form_GURPS_Character.h"
#include "sheets/GURPSCharacterFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// The temporary program folder, with a trailing '/'. Main sets it before any file is written, and
// every writer and sheet below uses it as the root.
QString g_appFolder;
// The named-control counts of the two sheets. Main takes them before the run, so each bare window
// builds as many line edits as its sheet has, whatever order the benchmarks run in.
int g_builtinControls = 0;
int g_gurpsControls = 0;

// The controls a sheet names: every widget with a name of its own.
template <class Sheet>
int namedControls()
{
    // The sheet is built with no program folder, rule system or name set and without PreMDI, so
    // only the widgets it creates on construction are counted.
    Sheet sheet;
    int n = 0;
    // findChildren searches the whole widget tree, not just direct children. The `template`
    // keyword is needed because Sheet is a dependent type.
    for (QWidget* w : sheet.template findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) ++n;
    return n;
}

// Writes the built-in character "Aron" under rule system "Tavorin": its file, a picture beside it,
// and an empty spell folder.
void writeBuiltinCharacter()
{
    namespace cf = characterfile;
    cf::CharacterFile f;
    f.setLine(cf::Name, QStringLiteral("Aron"));
    // Coin kinds count from 1. Each kind fills two lines, a name and then its count, once for
    // carried coins (10) and once for uncarried ones (5).
    for (int k = 1; k <= cf::CoinKinds; ++k) {
        f.setLine(cf::carriedCoinLine(k), QStringLiteral("Coins"));
        f.setLine(cf::carriedCoinLine(k) + 1, QStringLiteral("10"));
        f.setLine(cf::uncarriedCoinLine(k), QStringLiteral("Coins"));
        f.setLine(cf::uncarriedCoinLine(k) + 1, QStringLiteral("5"));
    }
    // Skill rows count from 1 and are named after their row: row 3 holds "Skill 3".
    for (int r = 1; r <= cf::SkillRows; ++r) f.setLine(cf::skillRowLine(r), QStringLiteral("Skill %1").arg(r));
    f.sections[0] = QStringList{QStringLiteral("Tall and lean.")};
    const QString folder = cf::folder(g_appFolder, QStringLiteral("Tavorin"));
    // The character's folder is created before the file and the picture are written into it.
    plat::createFolders(folder);
    plat::writeLines(cf::filePath(g_appFolder, QStringLiteral("Tavorin"), QStringLiteral("Aron")), f.toLines());
    // A 250 by 250 solid image saved as JPEG at quality 90 at the character's picture path, so the
    // open has a real picture to read.
    QImage img(250, 250, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    plat::writeBytes(cf::picturePath(g_appFolder, QStringLiteral("Tavorin"), QStringLiteral("Aron")),
                     plat::encodeJpeg(img, 90));
    plat::createFolders(plat::path(g_appFolder, QStringLiteral("Data"), QStringLiteral("Tavorin"), QStringLiteral("Spells"),
                                   QStringLiteral("Wizard")));
}

// Writes the GURPS character "Ilsa" the same way as the built-in one. Here coins index from 0, and
// the flag passed to the line helpers picks carried (true) or uncarried (false).
void writeGURPSCharacter()
{
    namespace gf = gurpscharacterfile;
    gf::GURPSCharacter c;
    c.setLine(gf::Name, QStringLiteral("Ilsa"));
    for (int k = 0; k < gf::CoinCount; ++k) {
        c.setLine(gf::coinNameLine(true, k), gf::defaultCoinNames()[k]);
        c.setCount(gf::coinCountLine(true, k), 10);
        c.setLine(gf::coinNameLine(false, k), gf::defaultCoinNames()[k]);
        c.setCount(gf::coinCountLine(false, k), 5);
    }
    // Only the History section gets text; the file's lines come from gf::format rather than a
    // toLines member.
    c.sections[gf::History] = QStringList{QStringLiteral("Grew up on the quay.")};
    plat::createFolders(gf::folderPath(g_appFolder, QStringLiteral("GURPS")));
    plat::writeLines(gf::filePath(g_appFolder, QStringLiteral("GURPS"), QStringLiteral("Ilsa")), gf::format(c));
    QImage img(250, 250, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    plat::writeBytes(gf::picturePath(g_appFolder, QStringLiteral("GURPS"), QStringLiteral("Ilsa")),
                     plat::encodeJpeg(img, 90));
    plat::createFolders(plat::path(g_appFolder, QStringLiteral("Data"), QStringLiteral("GURPS"), QStringLiteral("Spells"),
                                   QStringLiteral("Hedge Magic")));
}

// Shows a window, paints it and lets the events of showing run.
void showPainted(QWidget* w)
{
    w->show();
    // repaint paints at once instead of queueing an update, so the paint falls inside the timed
    // iteration.
    w->repaint();
    QCoreApplication::processEvents();
}

// Each iteration builds, shows, paints and deletes one top-level window of line edits. The delete
// is timed, as it is in openSheet. The edits sit in 12 columns 78 apart and 22 apart in rows: i =
// 25 lands at x 78, y 44. Rows wrap after 30 rows (360 edits), so later edits overlap earlier
// ones.
void bareWindow(benchmark::State& state, int controls)
{
    for (auto _ : state) {
        auto* w = new QWidget;
        w->resize(944, 690);
        for (int i = 0; i < controls; ++i) {
            auto* e = new QLineEdit(w);
            e->setObjectName(QStringLiteral("edt%1").arg(i));
            e->setGeometry((i % 12) * 78, (i / 12) % 30 * 22, 74, 20);
        }
        showPainted(w);
        delete w;
    }
    state.counters["controls"] = controls;
}

void BM_BareWindowAsBuiltinSheet(benchmark::State& state)
{
    bareWindow(state, g_builtinControls);
}
BENCHMARK(BM_BareWindowAsBuiltinSheet)->Unit(benchmark::kMillisecond);

// Opens the sheet of `name` as its opener does, shows and paints it; the
// name edit holds the name once the file was read.
template <class Sheet>
void openSheet(benchmark::State& state, const char* ruleSystem, const char* name, const char* nameEdit)
{
    for (auto _ : state) {
        auto* s = new Sheet;
        s->AppFolder = g_appFolder;
        s->RuleSystem = QLatin1String(ruleSystem);
        s->CharacterName = QLatin1String(name);
        s->PreMDI();
        const auto* edit = s->template findChild<QLineEdit*>(QLatin1String(nameEdit));
        // If the edit is missing or does not hold the name, the run is reported as an error rather
        // than timed as a fast open. The sheet is still deleted either way.
        if (edit && edit->text() == QLatin1String(name)) showPainted(s);
        else state.SkipWithError("the character did not open");
        delete s;
    }
}

void BM_OpenBuiltinSheet(benchmark::State& state)
{
    // The rule system and name match what writeBuiltinCharacter wrote.
    openSheet<TfrmCharacter>(state, "Tavorin", "Aron", "edtCharacterName");
}
BENCHMARK(BM_OpenBuiltinSheet)->Unit(benchmark::kMillisecond);

void BM_BareWindowAsGURPSSheet(benchmark::State& state)
{
    bareWindow(state, g_gurpsControls);
}
BENCHMARK(BM_BareWindowAsGURPSSheet)->Unit(benchmark::kMillisecond);

void BM_OpenGURPSSheet(benchmark::State& state)
{
    // The rule system and name match what writeGURPSCharacter wrote.
    openSheet<TfrmGURPSCharacter>(state, "GURPS", "Ilsa", "edtGURPSCharacterName");
}
BENCHMARK(BM_OpenGURPSSheet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen is used only when no platform is set, so a platform given in the environment is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The separator is fixed before any file is written or any sheet reads one.
    plat::setDecimalSeparator(QLatin1Char('.'));
    // QTemporaryDir removes its folder when main returns, after every benchmark has run.
    QTemporaryDir dir;
    g_appFolder = dir.path() + QLatin1Char('/');
    writeBuiltinCharacter();
    writeGURPSCharacter();
    // The counts are taken after the files exist and before any benchmark starts.
    g_builtinControls = namedControls<TfrmCharacter>();
    g_gurpsControls = namedControls<TfrmGURPSCharacter>();
    std::printf("built-in sheet: %d named controls, GURPS sheet: %d\n", g_builtinControls, g_gurpsControls);

    // In each entry the bare window is the baseline and the sheet open is the measured one.
    return benchratio::runWithRatios(
        argc, argv,
        {{"BM_BareWindowAsBuiltinSheet", "BM_OpenBuiltinSheet", "built-in character sheet open / bare window"},
         {"BM_BareWindowAsGURPSSheet", "BM_OpenGURPSSheet", "GURPS character sheet open / bare window"}});
}
