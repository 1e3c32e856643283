// Group travel: a click on a direction button of the group window whose
// crossing takes 96 hours, against one whose crossing takes one minute, both
// measured in the same run (the clock of a long crossing should cost about
// what a short one costs: at most 3 times). The world map is a stand-in that
// answers with the crossing's time, so only the group window's work is timed.
#include "BenchRatio.h"
#include "game/CurrentGame.h"
#include "platform/FileSystem.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "platform/ScriptedPrompts.h"
#include "platform/TextFile.h"
#include "play/Form_Group.h"
#include "play/GroupWindowHost.h"
#include "play/LocationMapView.h"
#include "play/WorldMapView.h"

#include <QApplication>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

// A world map window whose drawing, scrolling, visibility and encounter methods do nothing. Its
// group estimate is the value that crossings sets, and its member movement is the rate already
// stored, so a click exercises only the group window's work.
class StandInMap : public plat::TMdiChild, public WorldMapView {
public:
    StandInMap(CurrentGame& game, const QString& world) : TMdiChild(QStringLiteral("frmWorldMap")), game(game), world(world)
    {
        setWindowTitle(QStringLiteral("WORLD MAP - ") + world);
    }
    CurrentGame& game;
    QString world;
    QString estimate = QStringLiteral("0:01");

    QString WorldName() const override { return world; }
    void Draw(int, int) override {}
    int ScrollColumn() const override { return 1; }
    int ScrollRow() const override { return 1; }
    void SetScroll(int, int) override {}
    // Every map move reports success, so each click goes on to the group window's time keeping.
    bool DoMapMovement(int, int, int) override { return true; }
    void RecalculateVisibility(int, bool, const QString&) override {}
    // Writes the estimate into group g of the game it shares with the frame, which is where the
    // group window reads it back.
    void RecalculateGroupEstimatedMovementTime(int g, const QString&, bool) override
    {
        game.LoadedGroups[g].EstimatedMovementTime = estimate;
    }
    int RecalculateMemberMovement(int g, int m, const QString&, bool) override
    {
        return game.LoadedGroups[g].Members[m].MovementRate;
    }
    void ShowTerrainDescription(int) override {}
    void CheckRandomEncounters(int, bool) override {}
    void GenerateRandomEncounter(const QString&, int, const QString&, int) override {}
    void RenameGroup(const QString&, const QString&, int, int) override {}
    QVector<MoonAndTides> Moons() const override { return {}; }
    bool ShowTerrainDescriptionChecked() const override { return false; }
    bool GenerateRandomEncountersChecked() const override { return false; }
    // Closing through the interface closes the window itself.
    void CloseMap() override { Close(); }
    void ActivateMap() override {}
};

// The host the group window talks to. It owns the MDI area, the current game and the group list.
// Its dialogs and openers return null or nothing, and its only world map is the one added to the
// area.
class Frame : public plat::MdiFrame, public GroupWindowHost {
public:
    QMdiArea area;
    CurrentGame current;
    QStringList list;

    void CloseActiveChild(QWidget*) override {}
    void setCommandEnabled(const QString&, bool) override {}
    plat::TMdiChild* findChildForm(const QString&) const override { return nullptr; }
    // Listing the area's children is how worldMaps finds the map added in setUp.
    QList<plat::TMdiChild*> childForms() const override { return plat::openChildren(&area); }

    CurrentGame& game() override { return current; }
    QStringList groupListItems() const override { return list; }
    void addGroupListItem(const QString& name) override { list << name; }
    void deleteGroupListItem(const QString&) override {}
    void setGroupListText(const QString&) override {}
    QList<WorldMapView*> worldMaps() override
    {
        QList<WorldMapView*> out;
        // Only children that implement WorldMapView are kept, so the group window itself is
        // skipped.
        for (plat::TMdiChild* c : childForms())
            if (auto* v = dynamic_cast<WorldMapView*>(c)) out << v;
        return out;
    }
    QList<LocationMapView*> locationMaps() override { return {}; }
    WorldMapView* openWorldMap(const QString&) override { return nullptr; }
    LocationMapView* openLocationMap(const QString&, bool) override { return nullptr; }
    std::optional<QString> chooseCharacter(const QStringList&) override { return std::nullopt; }
    std::optional<QString> chooseCreature() override { return std::nullopt; }
    void openCharacterSheet(const QString&) override {}
    void openCreatureSheet(const QString&) override {}
    void openEquipmentEditor(const QString&, const QString&) override {}
    TfrmMoveGroupMember* moveMemberDialog() override { return nullptr; }
    TfrmGroupNotes* notesDialog() override { return nullptr; }
};

// Set up once in setUp. Main deletes only g_frame, after the run.
Frame* g_frame = nullptr;
StandInMap* g_map = nullptr;
TfrmGroup* g_window = nullptr;

// Creates the file's folder, then stops the program if the lines cannot be written.
void writeText(const QString& path, const QStringList& lines)
{
    plat::createFolders(plat::folderOf(path));
    if (!plat::writeLines(path, lines)) qFatal("cannot write %s", qPrintable(path));
}

void setUp(const QString& app)
{
    // The calendar's lines: its name, "12", twelve month names each followed by "30", and then the
    // listed values as given.
    QStringList calendar{"Orlen Reckoning", "12"};
    for (int m = 1; m <= 12; ++m) calendar << QStringLiteral("Month%1").arg(m) << QStringLiteral("30");
    calendar << "0" << "7" << "Wd1" << "Wd2" << "Wd3" << "Wd4" << "Wd5" << "Wd6" << "Wd7" << "24" << "60" << "10"
             << "6" << "18";
    writeText(plat::path(app, "Utilities", "Calendars", "Orlen Reckoning.cal"), calendar);
    // The world's Events folder is created empty.
    plat::createFolders(plat::path(app, "Worlds", "Orlen", "Events"));

    g_frame = new Frame;
    g_frame->current.AppFolder = app;
    g_frame->current.RuleSystem = QStringLiteral("Tavorin");
    g_frame->area.resize(1600, 1000);
    // One group on a 60 by 40 world at column 20, row 10, starting with a one-minute estimate.
    Group g = newGroup(QStringLiteral("Wardens"));
    g.WorldName = QStringLiteral("Orlen");
    g.WorldColumns = 60;
    g.WorldRows = 40;
    g.X = 20;
    g.Y = 10;
    g.TerrainName = QStringLiteral("Plains");
    g.CalendarName = QStringLiteral("Orlen Reckoning");
    g.Weather = QStringLiteral("Foggy");
    g.Day = 4;
    g.Month = 3;
    g.Year = 12;
    g.Hour = 9;
    g.EstimatedMovementTime = QStringLiteral("0:01");
    // The group goes into the game and into the list, at index 0, the GroupIndex given to the
    // window below.
    g_frame->current.LoadedGroups << g;
    g_frame->addGroupListItem(g.Name);

    // The map holds a reference to the frame's game, so its writes land in the groups the window
    // reads.
    g_map = new StandInMap(g_frame->current, QStringLiteral("Orlen"));
    // The map is added before the group window, so worldMaps already finds it when the window
    // starts.
    plat::addChildWindow(&g_frame->area, g_frame, g_map);
    g_window = new TfrmGroup;
    g_window->AppFolder = app;
    g_window->RuleSystem = QStringLiteral("Tavorin");
    g_window->GroupIndex = 0;
    g_window->Host = g_frame;
    plat::addChildWindow(&g_frame->area, g_frame, g_window, QPoint(TfrmGroup::DesignedLeft, 0));
    // PreMDI comes after the program folder, rule system, group index and host are set.
    g_window->PreMDI();
    g_frame->area.show();
}

// One crossing of the given time: south, then north on the next, so the
// group stays on the map.
void crossings(benchmark::State& state, const QString& estimate)
{
    // The estimate is put in both the map and the window before timing, so every click uses it.
    g_map->estimate = estimate;
    g_window->edtGroupEstimatedMovementTime->setText(estimate);
    bool south = true;
    for (auto _ : state) {
        (south ? g_window->spdGroupDown : g_window->spdGroupUp)->click();
        south = !south;
    }
    // Checked once after the loop: if the window's estimate no longer matches, the case is
    // reported as an error.
    if (g_window->edtGroupEstimatedMovementTime->Text() != estimate) state.SkipWithError("the crossing did not run");
}

void BM_CrossingOfOneMinute(benchmark::State& state) { crossings(state, QStringLiteral("0:01")); }
BENCHMARK(BM_CrossingOfOneMinute)->Unit(benchmark::kMillisecond);

void BM_CrossingOf96Hours(benchmark::State& state) { crossings(state, QStringLiteral("96:00")); }
BENCHMARK(BM_CrossingOf96Hours)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Always set to offscreen, overriding any value in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The prompts object lives until main returns, so it covers the whole run.
    plat::ScriptedPrompts prompts;
    prompts.screen = QSize(1920, 1080);
    QTemporaryDir dir;
    setUp(dir.path() + QLatin1Char('/'));
    // The one-minute crossing is the baseline and the 96-hour crossing the measured one.
    const int result = benchratio::runWithRatio(argc, argv, "BM_CrossingOfOneMinute", "BM_CrossingOf96Hours",
                                                "96-hour crossing / 1-minute crossing");
    // The frame is deleted after the run, before the temporary folder is removed.
    delete g_frame;
    return result;
}
