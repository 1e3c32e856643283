#include "game/Encounters.h"
#include "platform/TextFile.h"
#include "support/Fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

const QString kManifest = QStringLiteral("Sample files added.txt");

// Runs the generator on a program folder as the run command does; returns its output.
QString runGenerator(const ProgramFolder& pf)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(ORVANE_SAMPLE_PROGRAM), {pf.root()});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    return QString::fromLocal8Bit(p.readAll());
}

// The first file below a folder of the program folder whose name ends in ext.
QString firstFile(const ProgramFolder& pf, const QString& folder, const QString& ext)
{
    QDirIterator it(pf.file(folder), {QStringLiteral("*") + ext}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? QDir(pf.root()).relativeFilePath(it.next()) : QString();
}

void move(const ProgramFolder& pf, const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(pf.file(to)).path());
    ASSERT_TRUE(QDir().rename(pf.file(from), pf.file(to))) << from.toStdString() << " -> " << to.toStdString();
}

} // namespace

TEST(SampleGenerator, WhatTheUserMovedRenamedOrDeletedStaysGoneWhileNewSampleFilesStillArrive)
{
    ProgramFolder pf;
    EXPECT_FALSE(runGenerator(pf).contains(QStringLiteral(": 0 files added")));
    ASSERT_TRUE(pf.exists(kManifest));
    const QString spell = QStringLiteral("Data/Tavorin/Spells/Shaman/01/Spirit - Ancestor Voice.spe");
    ASSERT_TRUE(pf.exists(spell));
    EXPECT_TRUE(pf.read(kManifest).contains(spell));

    // The user rearranges the sample as a game master would.
    const QString equipment = firstFile(pf, "Data/Tavorin/Equipment/Normal", ".equ");
    const QString advantage = firstFile(pf, "Data/GURPS/Advantages", ".adv");
    const QString skill = firstFile(pf, "Data/Tavorin/Skills", ".ski");
    ASSERT_FALSE(equipment.isEmpty());
    ASSERT_FALSE(advantage.isEmpty());
    ASSERT_FALSE(skill.isEmpty());
    move(pf, equipment, QString(equipment).replace("/Normal/", "/Transport/"));
    move(pf, advantage, "Data/GURPS/Advantages/Renamed by the user.adv");
    move(pf, "Data/Tavorin/Spells/Shaman", "Data/Tavorin/Spells/Spirit Callers");
    ASSERT_TRUE(QFile::remove(pf.file(skill)));
    pf.write(skill.left(skill.lastIndexOf('/') + 1) + "Own skill.ski", {"Own skill"});
    const auto arranged = pf.snapshot();

    // Running the command again adds nothing back.
    EXPECT_TRUE(runGenerator(pf).contains(QStringLiteral(": 0 files added")));
    auto after = pf.snapshot();
    after.remove(kManifest);
    auto expected = arranged;
    expected.remove(kManifest);
    EXPECT_EQ(after.keys(), expected.keys());
    EXPECT_EQ(after, expected);

    // A sample file that a newer version brings (one this folder never got)
    // still arrives; the others stay as the user left them.
    QStringList manifest = pf.read(kManifest);
    ASSERT_TRUE(manifest.removeOne(spell));
    pf.write(kManifest, manifest);
    EXPECT_TRUE(runGenerator(pf).contains(QStringLiteral(": 1 files added")));
    EXPECT_TRUE(pf.exists(spell));
    EXPECT_FALSE(pf.exists(equipment));
    EXPECT_FALSE(pf.exists(advantage));
    EXPECT_FALSE(pf.exists(skill));
    EXPECT_FALSE(pf.exists("Data/Tavorin/Spells/Shaman/02"));
    EXPECT_TRUE(pf.read(kManifest).contains(spell));

    // A folder laid out before the list was kept: what is there stays as it
    // is and counts as added; only what is missing is added.
    pf.write(spell, {"Edited by the user"});
    ASSERT_TRUE(QFile::remove(pf.file(kManifest)));
    runGenerator(pf);
    EXPECT_EQ(pf.read(spell), QStringList({"Edited by the user"}));
    EXPECT_TRUE(pf.exists(skill));
    EXPECT_TRUE(pf.read(kManifest).contains(spell));
    EXPECT_TRUE(pf.read(kManifest).contains(skill));
}

TEST(SampleGenerator, EveryTerrainHasEncounterTablesNamingBothBestiaries)
{
    ProgramFolder pf;
    runGenerator(pf);
    // Every terrain of the sample world has a weather table: each has
    // encounter tables by day and by night as well.
    const QStringList weather = QDir(pf.file("Worlds/Erdmark/Weather")).entryList({"*.wea"}, QDir::Files);
    ASSERT_GE(weather.size(), 8);
    for (const QString& w : weather) {
        const QString terrain = w.chopped(4);
        for (const QString& suffix : {QStringLiteral("_D.enc"), QStringLiteral("_N.enc")}) {
            const QString rel = "Worlds/Erdmark/Random Encounters/" + terrain + suffix;
            ASSERT_TRUE(pf.exists(rel)) << rel.toStdString();
            const QStringList lines = pf.read(rel);
            EXPECT_EQ(lines.size(), 18) << rel.toStdString();
            bool tavorin = false, gurps = false;
            for (const QString& creature : lines) {
                const bool t = pf.exists("Data/Tavorin/Creatures/" + creature + ".mon");
                const bool g = pf.exists("Data/GURPS/Creatures/" + creature + ".mon");
                EXPECT_TRUE(t || g) << rel.toStdString() << ": " << creature.toStdString();
                tavorin |= t;
                gurps |= g;
            }
            EXPECT_TRUE(tavorin && gurps) << rel.toStdString();
            // The first band (throws 1 to 9) meets a built-in creature, the second a GURPS one.
            EXPECT_TRUE(pf.exists("Data/Tavorin/Creatures/" + lines.value(0) + ".mon")) << rel.toStdString();
            EXPECT_TRUE(pf.exists("Data/GURPS/Creatures/" + lines.value(1) + ".mon")) << rel.toStdString();
            // And an encounter under either rule system meets a creature of
            // that rule system, with a picture, a number appearing and the
            // members the encounter rolls.
            for (const QString& creature : lines)
                for (const QString& system : {QStringLiteral("Tavorin"), QStringLiteral("GURPS")}) {
                    const std::string what = rel.toStdString() + ": " + system.toStdString() + " " + creature.toStdString();
                    EXPECT_TRUE(pf.exists("Data/" + system + "/Creatures/" + creature + ".jpg")) << what;
                    const std::optional<QString> most = encounters::maxAppearing(pf.root(), system, creature);
                    ASSERT_TRUE(most.has_value()) << what;
                    EXPECT_GE(most->toInt(), 1) << what;
                    GroupMember m = encounters::bareCreature(creature, creature + "1");
                    QString error;
                    EXPECT_TRUE(encounters::fillRandomCreature(m, pf.root(), system, error)) << what << ": " << error.toStdString();
                    EXPECT_GT(m.TotalLife, 0) << what;
                    EXPECT_FALSE(m.Attacks[0].isEmpty()) << what;
                }
        }
    }
}
