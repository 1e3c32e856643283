// Loading and saving a game of 100 groups of 10 members (about 800 KB).
// Loading is timed against reading the file's bytes, saving against the
// toolkit's atomic write of the same bytes, both baselines measured in the
// same run.
#include "game/GameFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// 100 groups of 10 make 1,000 members in the file.
constexpr int kGroups = 100;
constexpr int kMembers = 10;
QString g_appFolder;
QString g_gameFile;
QString g_saveFile;
// Generated once in main; every BM_SaveGame iteration writes this same game.
SavedGame g_game;

GroupMember member(int g, int i)
{
    GroupMember m;
    // Members 2, 5 and 8 of each group are creatures (i % 3 == 2); the other seven are characters.
    const bool creature = i % 3 == 2;
    m.Kind = creature ? QStringLiteral("Creature") : QStringLiteral("Character");
    m.Name = QStringLiteral("Member %1-%2").arg(g).arg(i);
    // Only odd-numbered members get a location name; the rest keep an empty string.
    m.LocationName = i % 2 ? QStringLiteral("Harbour") : QString();
    m.LocationColumns = 40;
    m.LocationRows = 30;
    m.TerrainName = QStringLiteral("Cobbles");
    m.X = i;
    m.Y = g % 30;
    // Members whose index is a multiple of 4 (0, 4, 8) get the grey token; the others get the
    // black one.
    m.Token = i % 4 ? QStringLiteral("Tavorin - Black") : QStringLiteral("Tavorin - Grey");
    m.Race = creature ? QStringLiteral("Marsh Wolf") : QStringLiteral("Human");
    m.Size = QStringLiteral("Medium");
    m.Weight = 60 + i;
    m.Class = creature ? QString() : QStringLiteral("Ranger");
    m.Level = 1 + i;
    m.Experience = 1000 * i;
    m.NextLevelExperience = 2000 * (i + 1);
    m.HitDice = creature ? 3 : 0;
    m.TotalLife = 20 + i;
    m.CurrentLife = 18 + i;
    m.ArmorClass = 5 - i;
    m.Initiative = 3;
    m.InitiativeModifier = -1;
    m.InitiativeResult = QString::number(7 + i);
    m.Morale = creature ? 60 : 0;
    m.MeleeModifier = 1;
    m.RangedModifier = 2;
    m.TotalShield = 5;
    m.CurrentShield = 4;
    m.ShieldRegeneration = 1;
    // Only creatures fill their attack slots: "Bite" in slots below 60 and "Claw" in any slot from
    // 60 up.
    if (creature)
        for (int s = 0; s < GroupMember::AttackSlots; ++s)
            m.Attacks[s] = s < 60 ? QStringLiteral("Bite") : QStringLiteral("Claw");
    m.OnGround = true;
    m.GroundMovement = 12;
    m.WaterMovement = 4;
    m.MovementRate = 9;
    m.ForcedMovementRate = -1;
    m.DistanceThisRound = 1.5;
    m.MaxLoad = 100;
    m.CarriedWeight = 25.25;
    m.WeaponInUse = QStringLiteral("Long Knife");
    // The first four weapon rows are named and the rest are left empty.
    for (int w = 0; w < GroupMember::WeaponRows; ++w)
        m.Weapons[w] = w < 4 ? QStringLiteral("Weapon %1").arg(w) : QString();
    return m;
}

SavedGame generate()
{
    SavedGame game;
    for (int g = 0; g < kGroups; ++g) {
        // Group names are zero-padded to three digits: g = 7 gives "Group 007".
        Group group = newGroup(QStringLiteral("Group %1").arg(g, 3, 10, QLatin1Char('0')));
        group.WorldName = QStringLiteral("Orlen");
        group.WorldColumns = 50;
        group.WorldRows = 40;
        group.TerrainName = QStringLiteral("Plains");
        group.X = g % 50;
        group.Y = g % 40;
        group.TokenSet = QStringLiteral("Tavorin - Red");
        group.Weather = QStringLiteral("Partly cloudy");
        group.CalendarName = QStringLiteral("Orlen Reckoning");
        group.EstimatedMovementTime = QStringLiteral("2:30");
        group.RoundEvents[0] = QStringLiteral("2;The bridge gives way");
        // Twenty minute events, each a number, a ';' and a text: e = 0 gives "15;Patrol 0
        // arrives".
        for (int e = 0; e < 20; ++e) group.MinuteEvents[e] = QStringLiteral("%1;Patrol %2 arrives").arg(15 + e).arg(e);
        for (int i = 0; i < kMembers; ++i) group.Members << member(g, i);
        game.LoadedGroups << group;
    }
    // The first group's name is used both as the list text and as the shown group.
    game.GroupListText = game.LoadedGroups.first().Name;
    game.ShownGroup = game.LoadedGroups.first().Name;
    return game;
}

void BM_ReadGameFileBytes(benchmark::State& state)
{
    for (auto _ : state) {
        // The file is opened inside the loop, so the open is timed as part of the baseline.
        QFile f(g_gameFile);
        if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
        benchmark::DoNotOptimize(f.readAll().size());
    }
}
BENCHMARK(BM_ReadGameFileBytes)->Unit(benchmark::kMillisecond);

// For comparison: the platform's reading of the file as a list of lines.
void BM_ReadGameFileLines(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(plat::readLines(g_gameFile).size());
}
BENCHMARK(BM_ReadGameFileLines)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state)
{
    for (auto _ : state) {
        // The load takes the program folder as well as the file. A failed load stops the case with
        // its error message, so it is not timed as a fast load.
        const gamefile::ReadResult read = gamefile::read(g_gameFile, g_appFolder);
        if (!read.ok) state.SkipWithError(read.error.toStdString().c_str());
        benchmark::DoNotOptimize(read.game.LoadedGroups.size());
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

// The baseline of a save: the toolkit's own atomic write of the same bytes
// (a file beside the target, synced, then renamed), which knows nothing of
// the game.
void BM_AtomicWriteOfTheBytes(benchmark::State& state)
{
    // The bytes are read once, before timing, so only the write is timed.
    const QByteArray bytes = plat::readBytes(g_gameFile);
    for (auto _ : state) {
        // Writes to the same path as the save, so both runs replace one existing file.
        QSaveFile f(g_saveFile);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
            state.SkipWithError("cannot write");
    }
}
BENCHMARK(BM_AtomicWriteOfTheBytes)->Unit(benchmark::kMillisecond);

// The file layer's whole-file write of the same bytes, which checks that
// every byte reached the disk before the file is replaced.
void BM_FileLayerWriteOfTheBytes(benchmark::State& state)
{
    const QByteArray bytes = plat::readBytes(g_gameFile);
    for (auto _ : state)
        if (!plat::writeBytes(g_saveFile, bytes)) state.SkipWithError("cannot write");
}
BENCHMARK(BM_FileLayerWriteOfTheBytes)->Unit(benchmark::kMillisecond);

void BM_SaveGame(benchmark::State& state)
{
    // A write that fails would time as a fast save: it stops the case instead.
    for (auto _ : state)
        if (!gamefile::write(g_saveFile, g_game)) state.SkipWithError("cannot write");
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A QCoreApplication is enough here, since this file builds no widgets.
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_appFolder = dir.path() + QLatin1Char('/');
    // Two-byte files named after the groups' token set "Tavorin - Red" and the members' "Tavorin -
    // Black" token, placed under Tokens before anything is loaded.
    plat::writeBytes(plat::path(g_appFolder, QStringLiteral("Tokens/Worlds/Tavorin - Red1.bmp")), "BM");
    plat::writeBytes(plat::path(g_appFolder, QStringLiteral("Tokens/Locations/Tavorin - Black.bmp")), "BM");
    // The games folder is created before either game file is written into it.
    const QString games = gamefile::gamesFolder(g_appFolder, QStringLiteral("Tavorin"));
    plat::createFolders(games);
    g_game = generate();
    // Loading reads "Campaign" and saving writes "Saved", so the saves never overwrite the file
    // being loaded.
    g_gameFile = gamefile::filePath(g_appFolder, QStringLiteral("Tavorin"), QStringLiteral("Campaign"));
    g_saveFile = gamefile::filePath(g_appFolder, QStringLiteral("Tavorin"), QStringLiteral("Saved"));
    // The file that is loaded is g_game as gamefile::format lays it out, written once by the
    // platform's line writer.
    plat::writeLines(g_gameFile, gamefile::format(g_game));
    std::printf("%lld bytes in the game file\n", static_cast<long long>(QFile(g_gameFile).size()));

    // Loading is compared both with the raw bytes and with the platform's line reading. The file
    // layer's write is also compared with the atomic write, on the same bytes.
    return benchratio::runWithRatios(
        argc, argv,
        {{"BM_ReadGameFileBytes", "BM_LoadGame", "game load / reading the bytes"},
         {"BM_ReadGameFileLines", "BM_LoadGame", "game load / reading the lines"},
         {"BM_AtomicWriteOfTheBytes", "BM_SaveGame", "game save / an atomic write of the bytes"},
         {"BM_AtomicWriteOfTheBytes", "BM_FileLayerWriteOfTheBytes",
          "the file layer's write / an atomic write of the bytes"}});
}
