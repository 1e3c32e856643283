// The magic-words search over 10,000 generated spell files, against reading
// the same files' bytes with no parsing, in the same run. Prints the ratio.
#include "library/SpellFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "library/SpellSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "BenchFiles.h"
#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kClasses = 10;
constexpr int kSpellsPerLevel = 91;  // 10 classes x 11 levels x 91 = 10,010 files

QString g_dataFolder;

void generate(const QString& dataFolder)
{
    const QStringList schools{"Frost", "Storm", "Stone", "Tide", "Ember", "Shade", "Bloom"};
    int n = 0;
    for (int c = 0; c < kClasses; ++c) {
        // Class folders are "Class 00" to "Class 09", padded to two digits.
        const QString cls = QStringLiteral("Class %1").arg(c, 2, 10, QLatin1Char('0'));
        for (const QString& level : SpellFile::LevelFolders()) {
            const QString folder = SpellFile::LevelFolder(dataFolder, cls, level);
            QDir().mkpath(folder);
            // n runs on across every class and level, so each name from "Spell 00000" upward is
            // unique and the school cycles through all seven; with the 10,010 files counted above,
            // n = 0, 500, ..., 10000 gives 21 spells with the searched words.
            for (int i = 0; i < kSpellsPerLevel; ++i, ++n) {
                SpellFile s;
                s.Class = cls;
                s.School = schools.at(n % schools.size());
                s.Level = level;
                s.Name = QStringLiteral("Spell %1").arg(n, 5, 10, QLatin1Char('0'));
                // One spell in 500 shares the searched words.
                s.MagicWords = n % 500 == 0 ? QStringLiteral("Kel vashti") : QStringLiteral("Words %1").arg(n);
                s.CastingTime = QStringLiteral("1 round");
                s.Range = QStringLiteral("%1 yards").arg(10 + n % 50);
                s.AreaOfEffect = QStringLiteral("One creature");
                s.Duration = QStringLiteral("%1 turns").arg(1 + n % 9);
                for (int l = 0; l < 6; ++l)
                    s.Description << QStringLiteral("A line of description for the spell, number %1 of six.").arg(l + 1);
                // Each spell is written as the lines its write() gives, under the file name
                // FileName builds from school and name.
                benchfiles::writeLines(plat::path(folder, SpellFile::FileName(s.School, s.Name)), s.write());
            }
        }
    }
}

// The same folders and files, read whole, nothing parsed.
qint64 readAllBytes(const QString& dataFolder)
{
    qint64 total = 0;
    // Walks the class folders, then each level folder, reading only *.spe files whole and summing
    // their sizes; a missing level folder or a file that fails to open adds nothing.
    for (const QString& cls : plat::listFolders(SpellFile::SpellsFolder(dataFolder))) {
        for (const QString& level : SpellFile::LevelFolders()) {
            const QString folder = plat::resolve(SpellFile::LevelFolder(dataFolder, cls, level));
            if (!plat::folderExists(folder)) continue;
            for (const QString& file : plat::listFiles(folder, QStringLiteral("*.spe"))) {
                QFile f(folder + QLatin1Char('/') + file);
                if (f.open(QIODevice::ReadOnly)) total += f.readAll().size();
            }
        }
    }
    return total;
}

void BM_ReadSpellFileBytes(benchmark::State& state)
{
    // The byte total goes to DoNotOptimize so the reads are not dropped.
    for (auto _ : state) benchmark::DoNotOptimize(readAllBytes(g_dataFolder));
}
BENCHMARK(BM_ReadSpellFileBytes)->Unit(benchmark::kMillisecond);

void BM_SearchMagicWords(benchmark::State& state)
{
    qsizetype found = 0;
    for (auto _ : state) {
        // The count from the last pass becomes the found counter, so the number of matches can be
        // checked against the generated ones.
        found = spellsearch::findAll(g_dataFolder, QStringLiteral("Kel vashti")).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_SearchMagicWords)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Spells go under Data/Tavorin in a temporary folder that is removed when dir goes out of
    // scope at the end of main.
    g_dataFolder = dir.path() + QStringLiteral("/Data/Tavorin/");
    generate(g_dataFolder);
    // The byte total is computed once here, outside any timing, for the printed line.
    std::printf("%lld bytes in %d spell files\n", static_cast<long long>(readAllBytes(g_dataFolder)),
                kClasses * 11 * kSpellsPerLevel);

    // runWithRatio gets both benchmark names and the label of the ratio it prints.
    return benchratio::runWithRatio(argc, argv, "BM_ReadSpellFileBytes", "BM_SearchMagicWords", "search / reading the bytes");
}
