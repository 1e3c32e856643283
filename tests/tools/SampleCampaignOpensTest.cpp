// The freshly written sample campaign as a user meets it under each rule
// system: every location and every world of the sample folder opens from
// its menu, every saved game and group of the rule system loads from Games >
// Load... and Groups > Load..., and every creature passes the checks of its
// sheet, with nothing shown but what the user asked for. The maps, games,
// groups and creatures are found in the folder, so a new one is covered as
// it arrives.
#include "maps/Form_LoadLocation.h"
#include "maps/Form_LoadWorld.h"
#include "maps/Form_LocationMap.h"
#include "maps/Form_WorldMap.h"
#include "maps/LocationMapFile.h"
#include "readers/RunningGame.h"
#include "sheets/Form_LoadCreature.h"
#include "tools/SampleProgram.h"

#include <QDir>
#include <QLineEdit>

namespace {

enum class Open { Location, World, Game, Group };

struct Case {
    QString system;
    Open what;
    QString name;
};

std::string describe(const Case& c)
{
    const char* kinds[] = {"location", "world", "game", "group"};
    return (c.system + " " + kinds[int(c.what)] + " \"" + c.name + "\"").toStdString();
}

// Every location, world, game and group a user can open under each rule system.
QList<Case> everythingToOpen(const ProgramFolder& pf)
{
    QList<Case> cases;
    const QStringList locations = QDir(pf.file("Locations")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const QStringList worlds = QDir(pf.file("Worlds")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& system : {QStringLiteral("Tavorin"), QStringLiteral("GURPS")}) {
        for (const QString& l : locations) cases << Case{system, Open::Location, l};
        for (const QString& w : worlds) cases << Case{system, Open::World, w};
        for (const QString& g : QDir(pf.file("Data/" + system + "/Games")).entryList({"*.gam"}, QDir::Files))
            cases << Case{system, Open::Game, g.chopped(4)};
        for (const QString& g : QDir(pf.file("Data/" + system + "/Groups")).entryList({"*.grp"}, QDir::Files))
            cases << Case{system, Open::Group, g.chopped(4)};
    }
    return cases;
}

// Starts the main window afresh under `system`, as chosen at an earlier start.
void startUnder(RunningGame& app, const QString& system)
{
    app.pf.write("Utilities/Config.sys", {"RULE SYSTEM=" + system});
    app.prompts.clear();
    app.prompts.unanswered = 0;
    app.start();
    ASSERT_EQ(app.frm->Game.RuleSystem, system);
}

// Everything shown, one line each: its kind, title and text.
std::string seenText(const plat::ScriptedPrompts& prompts)
{
    QStringList seen;
    for (const auto& s : prompts.shown) seen << s.kind + " " + s.title + ": " + s.text;
    return seen.join('\n').toStdString();
}

// The open map window of a world ("frmWorldMap") or location ("frmLocationMap").
plat::TMdiChild* openMap(TfrmOrvane& frm, const QString& prefix, const QString& name)
{
    const char* property = prefix == QLatin1String("frmWorldMap") ? "WorldName" : "LocationName";
    for (plat::TMdiChild* c : frm.childFormsWithPrefix(prefix))
        if (c->property(property).toString() == name) return c;
    return nullptr;
}

// Every group the game placed on a world stands on its hexagon of the open
// world map.
void expectPlacedGroupsOnTheirWorld(TfrmOrvane& frm)
{
    for (const Group& g : frm.Game.LoadedGroups) {
        if (g.WorldName.isEmpty() || g.X < 0) continue;
        auto* map = dynamic_cast<TfrmWorldMap*>(openMap(frm, "frmWorldMap", g.WorldName));
        ASSERT_NE(map, nullptr) << g.Name.toStdString() << " on " << g.WorldName.toStdString();
        ASSERT_TRUE(map->WorldHexagons.contains(g.X, g.Y)) << g.Name.toStdString();
        EXPECT_TRUE(map->WorldHexagons.at(g.X, g.Y).Groups.split('?').contains(g.Name)) << g.Name.toStdString();
    }
}

// Every member a location's population placed stands on its square with the
// token its entry names.
void expectPopulationWithItsTokens(const RunningGame& app, const QString& location)
{
    LocationMapData map;
    const auto read = locationmapfile::read(locationmapfile::Files::mapPath(app.pf.root(), location), location, map);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    for (int c = 0; c < map.Columns; ++c)
        for (int r = 0; r < map.Rows; ++r) {
            const QString entry = map.at(c, r).Population;
            if (entry.isEmpty()) continue;
            const QString group = entry.section('#', 1).section('\\', 0, 0);
            const GroupMember* placed = nullptr;
            for (const Group& g : app.frm->Game.LoadedGroups)
                for (const GroupMember& m : g.Members)
                    if (g.Name == group && m.LocationName == location && m.X == c && m.Y == r) placed = &m;
            ASSERT_NE(placed, nullptr) << entry.toStdString();
            EXPECT_EQ(placed->Token.toStdString(), entry.section('?', 1).toStdString()) << entry.toStdString();
        }
}

// Every member in the game was filled from its record, and the weapons and
// transport it names are equipment of the rule system.
void expectMembersFilledWithTheirEquipment(const RunningGame& app, const QString& system)
{
    const QString equipment = "Data/" + system + "/Equipment/";
    for (const Group& g : app.frm->Game.LoadedGroups) {
        if (!g.Transport.isEmpty()) EXPECT_TRUE(app.pf.exists(equipment + "Transport/" + g.Transport + ".equ"));
        for (const GroupMember& m : g.Members) {
            const std::string who = (g.Name + ": " + m.Name).toStdString();
            EXPECT_GT(m.TotalLife, 0) << who;
            EXPECT_FALSE(m.Size.isEmpty()) << who;
            if (!m.Transport.isEmpty())
                EXPECT_TRUE(app.pf.exists(equipment + "Transport/" + m.Transport + ".equ")) << who;
            for (const QString& weapon : m.Weapons)
                if (!weapon.isEmpty())
                    EXPECT_TRUE(app.pf.exists(equipment + "Weapon/" + weapon + ".equ")) << who << " " << weapon.toStdString();
        }
    }
}

void closeEverything(RunningGame& app)
{
    app.frm->closeAllChildren();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(SampleCampaign, EveryLocationWorldGameAndGroupOpensUnderEachRuleSystemWithNothingButTheChooserShown)
{
    RunningGame app;
    writeSampleFolder(app.pf);
    QSet<QString> systemsWithAGameOnAWorld;
    for (const Case& c : everythingToOpen(app.pf)) {
        SCOPED_TRACE(describe(c));
        startUnder(app, c.system);
        TfrmOrvane& frm = *app.frm;
        QString chooser;
        switch (c.what) {
        case Open::Location:
            app.choose(&TfrmLoadLocation::lstLoadLocation, &TfrmLoadLocation::btnLoadLocationOK, c.name);
            frm.cmdLoadLocation->trigger();
            chooser = "frmLoadLocation";
            EXPECT_NE(openMap(frm, "frmLocationMap", c.name), nullptr);
            expectPopulationWithItsTokens(app, c.name);
            break;
        case Open::World:
            app.choose(&TfrmLoadWorld::lstLoadWorld, &TfrmLoadWorld::btnLoadWorldOK, c.name);
            frm.cmdLoadWorld->trigger();
            chooser = "frmLoadWorld";
            EXPECT_NE(openMap(frm, "frmWorldMap", c.name), nullptr);
            break;
        case Open::Game:
            app.loadGame(c.name);
            chooser = "frmLoadGame";
            EXPECT_FALSE(frm.Game.LoadedGroups.isEmpty());
            EXPECT_NE(app.groupWindow(), nullptr);
            expectPlacedGroupsOnTheirWorld(frm);
            for (const Group& g : frm.Game.LoadedGroups)
                if (!g.WorldName.isEmpty() && g.X >= 0) systemsWithAGameOnAWorld << c.system;
            break;
        case Open::Group:
            app.choose(&TfrmLoadGroup::lstLoadGroup, &TfrmLoadGroup::btnLoadGroupOK, c.name);
            frm.cmdLoadGroup->trigger();
            chooser = "frmLoadGroup";
            EXPECT_EQ(frm.Game.LoadedGroups.size(), 1);
            EXPECT_NE(app.groupWindow(), nullptr);
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The chooser, and nothing else: no ERROR, no question, no error box.
        EXPECT_EQ(seenText(app.prompts), ("modal " + app.prompts.shown.value(0).title + ": " + chooser).toStdString());
        EXPECT_EQ(app.prompts.unanswered, 0);
        // The members a location's population or a game brought in.
        expectMembersFilledWithTheirEquipment(app, c.system);
        closeEverything(app);
    }
    // A group of each rule system can travel the sample world from a saved game.
    for (const char* system : {"Tavorin", "GURPS"})
        EXPECT_TRUE(systemsWithAGameOnAWorld.contains(system)) << system << ": no saved game places a group on a world";
}

namespace {

// Every creature of the sample bestiary of a rule system opens in its sheet
// from Creatures > Load..., and an edit saved with OK passes every check of
// the sheet: the sample's values are ones a game master could have typed.
// (One test per rule system, so that the test shards share the sheets.)
void expectEveryCreaturePassesItsSheet(const QString& system, const QString& sheetName, const QString& editName,
                                       const QString& okName)
{
    RunningGame app;
    writeSampleFolder(app.pf);
    startUnder(app, system);
    const QStringList creatures = QDir(app.pf.file("Data/" + system + "/Creatures")).entryList({"*.mon"}, QDir::Files);
    EXPECT_GE(creatures.size(), 25);
    for (const QString& file : creatures) {
        const QString creature = file.chopped(4);
        SCOPED_TRACE((system + " creature \"" + creature + "\"").toStdString());
        app.prompts.clear();
        app.choose(&TfrmLoadCreature::lstLoadCreature, &TfrmLoadCreature::btnLoadCreatureOK, creature);
        app.frm->cmdLoadCreature->trigger();
        plat::TMdiChild* sheet = app.frm->findChildForm(sheetName);
        ASSERT_NE(sheet, nullptr);
        // A letter typed and taken back: the record is changed, its values are not.
        auto* edit = sheet->findChild<QLineEdit*>(editName);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, "x");
        QTest::keyClick(edit, Qt::Key_Backspace);
        app.prompts.yes();
        QTest::mouseClick(sheet->findChild<QPushButton*>(okName), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(seenText(app.prompts), ("modal " + app.prompts.shown.value(0).title + ": frmLoadCreature\n"
                                          "question WARNING: The creature has changed. Would you like to save it?")
                                             .toStdString());
        EXPECT_EQ(app.frm->findChildForm(sheetName), nullptr);
        closeEverything(app);
    }
}

} // namespace

TEST(SampleCampaign, EveryBuiltInCreaturePassesTheChecksOfItsSheet)
{
    expectEveryCreaturePassesItsSheet("Tavorin", "frmCreature", "edtCreatureDimensions", "btnCreatureOK");
}

TEST(SampleCampaign, EveryGURPSCreaturePassesTheChecksOfItsSheet)
{
    expectEveryCreaturePassesItsSheet("GURPS", "frmGURPSCreature", "edtGURPSCreatureAppearance", "btnGURPSCreatureOK");
}
