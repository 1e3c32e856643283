/*
 * Builds a test bed for the group window. The fixture writes character, creature, equipment and
 * group files into a program folder, loads a group and has the frame add it to the game and its
 * sorted list. It then opens a TfrmGroup whose Host is the frame. The window calls back through
 * GroupWindowHost, and the fake maps and record choosers log each request as a string that tests
 * compare. Maps are found by walking the area's open children with dynamic_cast. After Close,
 * settle() must run before a test checks what remains.
 */
#pragma once
// A frame for the group window in tests: a multiple-document area standing in
// for the main window, the main window's side of the group window with its
// group list and record choosers, and fake world and location maps that
// record what the group window asks of them.
#include "game/CurrentGame.h"
#include "game/GameTestData.h"
#include "platform/Forms.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_Group.h"
#include "play/Form_GroupNotes.h"
#include "play/Form_MoveGroupMember.h"
#include "play/GroupWindowHost.h"
#include "play/LocationMapView.h"
#include "play/WorldMapView.h"
#include "sheets/CharacterFile.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace grouptest {

class FakeWorldMap : public plat::TMdiChild, public WorldMapView {
public:
    // The game is held by reference and written by the movement-time answer, so the map must not
    // outlive the frame's game; the frame's destructor closes it first.
    FakeWorldMap(CurrentGame& game, const QString& world) : TMdiChild(QStringLiteral("frmWorldMap")), game(game), world(world)
    {
        setWindowTitle(QStringLiteral("WORLD MAP - ") + world);
    }
    CurrentGame& game;
    QString world;
    // Log of calls made on the map, such as "Draw 8,4" or "CloseMap", compared whole by tests.
    QStringList calls;
    // Scroll position read back through ScrollColumn/ScrollRow; only SetScroll changes it, never
    // Draw.
    int column = 1;
    int row = 1;
    // What the map answers: a member's rate (its own when negative) and the movement time.
    int memberRate = -1;
    // Written into the group's EstimatedMovementTime on every recalculation; estimates counts
    // those calls.
    QString estimate = QStringLiteral("2:40");
    int estimates = 0;

    QString WorldName() const override { return world; }
    void Draw(int c, int r) override { calls << QStringLiteral("Draw %1,%2").arg(c).arg(r); }
    int ScrollColumn() const override { return column; }
    int ScrollRow() const override { return row; }
    void SetScroll(int c, int r) override
    {
        column = c;
        row = r;
    }
    // Every world step is accepted.
    bool DoMapMovement(int, int, int) override { return true; }
    void RecalculateVisibility(int, bool, const QString&) override {}
    void RecalculateGroupEstimatedMovementTime(int g, const QString&, bool) override
    {
        ++estimates;
        // The group index g is used as given to pick the loaded group that receives the estimate.
        game.LoadedGroups[g].EstimatedMovementTime = estimate;
    }
    int RecalculateMemberMovement(int g, int m, const QString&, bool) override
    {
        // With memberRate at -1, a member whose own rate is 9 gives 9; setting memberRate to 4
        // makes every member answer 4.
        return memberRate >= 0 ? memberRate : game.LoadedGroups[g].Members[m].MovementRate;
    }
    void ShowTerrainDescription(int) override {}
    void CheckRandomEncounters(int, bool) override {}
    void GenerateRandomEncounter(const QString& creature, int count, const QString& name, int met) override
    {
        calls << QStringLiteral("GenerateRandomEncounter %1|%2|%3|%4").arg(creature).arg(count).arg(name).arg(met);
    }
    void RenameGroup(const QString& oldText, const QString& newText, int c, int r) override
    {
        calls << QStringLiteral("RenameGroup %1|%2|%3,%4").arg(oldText, newText).arg(c).arg(r);
    }
    QVector<MoonAndTides> Moons() const override { return {}; }
    bool ShowTerrainDescriptionChecked() const override { return false; }
    bool GenerateRandomEncountersChecked() const override { return false; }
    void CloseMap() override
    {
        // The call is logged before closing, so a test still sees "CloseMap" after settle() has
        // destroyed the window.
        calls << QStringLiteral("CloseMap");
        Close();
    }
    void ActivateMap() override { calls << QStringLiteral("Activate"); }
};

class FakeLocationMap : public plat::TMdiChild, public LocationMapView {
public:
    explicit FakeLocationMap(const QString& location) : TMdiChild(QStringLiteral("frmLocationMap")), location(location)
    {
        setWindowTitle(QStringLiteral("LOCATION MAP - ") + location);
    }
    QString location;
    QStringList calls;
    // Default scroll position, different from the world map's 1,1.
    int column = 3;
    int row = 2;

    QString LocationName() const override { return location; }
    void Draw(int c, int r) override { calls << QStringLiteral("Draw %1,%2").arg(c).arg(r); }
    int ScrollColumn() const override { return column; }
    int ScrollRow() const override { return row; }
    void SetScroll(int c, int r) override
    {
        column = c;
        row = r;
    }
    // Squares taken by other members: a step there is refused.
    QList<QPoint> taken;
    bool showDescriptions = false;
    // Null by default, in which case every step is accepted without looking at taken.
    CurrentGame* game = nullptr;
    bool DoMapMovement(int g, int m, int oldX, int oldY) override
    {
        // Each attempt is logged even when it is refused.
        calls << QStringLiteral("DoMapMovement %1,%2 from %3,%4").arg(g).arg(m).arg(oldX).arg(oldY);
        if (!game) return true;
        GroupMember& member = game->LoadedGroups[g].Members[m];
        // The member has already been moved, so its X,Y is the square being entered. For example,
        // a move from 4,4 to 5,4 with 5,4 in taken puts the member back at 4,4 and returns false.
        if (!taken.contains(QPoint(member.X, member.Y))) return true;
        member.X = oldX;
        member.Y = oldY;
        return false;
    }
    void ShowTerrainDescription(int g, int m) override
    {
        calls << QStringLiteral("ShowTerrainDescription %1,%2").arg(g).arg(m);
    }
    bool ShowTerrainDescriptionChecked() const override { return showDescriptions; }
    void MoveMember(const QString& oldGroup, const QString& newGroup, int c, int r) override
    {
        calls << QStringLiteral("MoveMember %1|%2|%3,%4").arg(oldGroup, newGroup).arg(c).arg(r);
    }
    void RemoveMember(int c, int r) override { calls << QStringLiteral("RemoveMember %1,%2").arg(c).arg(r); }
    void RenameGroup(const QString& oldText, const QString& newText, int c, int r) override
    {
        calls << QStringLiteral("RenameGroup %1|%2|%3,%4").arg(oldText, newText).arg(c).arg(r);
    }
    void CloseMap() override
    {
        calls << QStringLiteral("CloseMap");
        Close();
    }
    void ActivateMap() override { calls << QStringLiteral("Activate"); }
};

// The main window as the group window sees it.
class TestFrame : public plat::MdiFrame, public GroupWindowHost {
public:
    // Only the folder and rule system of the game are set; the area gets a fixed size before any
    // window is added.
    explicit TestFrame(const QString& appFolder, const QString& ruleSystem = QStringLiteral("Tavorin"))
    {
        current.AppFolder = appFolder;
        current.RuleSystem = ruleSystem;
        area.resize(1600, 1000);
    }
    ~TestFrame() override
    {
        // Children are closed and their deferred deletions flushed while area and current still
        // exist, because fake maps hold a reference to current.
        for (plat::TMdiChild* c : childForms()) c->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QMdiArea area;
    CurrentGame current;
    QStringList list;
    QString listText;
    // Answers of the record choosers (nullopt: cancelled) and what they were given.
    std::optional<QString> character;
    std::optional<QString> creature;
    QStringList leftOut;
    QStringList opened;  // sheets and editors opened, as "kind name"
    // Both dialogs are owned by the frame and handed out by pointer on every request.
    TfrmMoveGroupMember moveDialog;
    TfrmGroupNotes notes;
    // Opens a fake world map when the group window asks for one.
    bool opensWorldMaps = true;

    // Opens the group window on a group of the game, as ShowGroup does.
    TfrmGroup* show(int index)
    {
        // Any earlier group window is closed first, so at most one group window is open at a time.
        for (plat::TMdiChild* c : childForms())
            if (c->objectName().startsWith(QStringLiteral("frmGroup"))) c->Close();
        auto* w = new TfrmGroup;
        // These fields are set before the window is added and PreMDI runs, since the window reads
        // them while laying itself out.
        w->AppFolder = current.AppFolder;
        w->RuleSystem = current.RuleSystem;
        w->GroupIndex = index;
        w->Host = this;
        plat::addChildWindow(&area, this, w, QPoint(TfrmGroup::DesignedLeft, 0));
        w->PreMDI();
        // QPointer, so window becomes null once the window is destroyed.
        window = w;
        return w;
    }
    // Adds a group to the game and the list.
    int add(const Group& g)
    {
        // The group is appended, so its index is the last one: with one group already loaded, add
        // returns 1.
        current.LoadedGroups << g;
        addGroupListItem(g.Name);
        return int(current.LoadedGroups.size()) - 1;
    }
    FakeWorldMap* worldMap(const QString& world)
    {
        auto* m = new FakeWorldMap(current, world);
        plat::addChildWindow(&area, this, m);
        return m;
    }
    FakeLocationMap* locationMap(const QString& location)
    {
        auto* m = new FakeLocationMap(location);
        plat::addChildWindow(&area, this, m);
        return m;
    }
    // Runs pending deferred deletions so closed windows are really gone before childForms, the map
    // lists or window are checked.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QPointer<TfrmGroup> window;

    // plat::MdiFrame
    void CloseActiveChild(QWidget* from) override
    {
        // Walks up from the widget to the first TMdiChild ancestor and closes only that one; if
        // there is none, nothing happens.
        for (QWidget* w = from; w; w = w->parentWidget())
            if (auto* c = dynamic_cast<plat::TMdiChild*>(w)) {
                c->Close();
                return;
            }
    }
    // Command state is ignored in tests.
    void setCommandEnabled(const QString&, bool) override {}
    plat::TMdiChild* findChildForm(const QString& name) const override
    {
        // Returns the first open child with exactly this object name, or null.
        for (plat::TMdiChild* c : childForms())
            if (c->objectName() == name) return c;
        return nullptr;
    }
    QList<plat::TMdiChild*> childForms() const override { return plat::openChildren(&area); }

    // GroupWindowHost
    CurrentGame& game() override { return current; }
    QStringList groupListItems() const override { return list; }
    // Inserts at the index given by sortedInsertIndex, so the list keeps that order; a name
    // already present is inserted again.
    void addGroupListItem(const QString& name) override { list.insert(plat::sortedInsertIndex(list, name), name); }
    void deleteGroupListItem(const QString& name) override
    {
        // Removes only the first match; an unknown name is ignored.
        const int i = int(list.indexOf(name));
        if (i >= 0) list.removeAt(i);
    }
    void setGroupListText(const QString& text) override { listText = text; }
    QList<WorldMapView*> worldMaps() override
    {
        // Built afresh from the open children on each call, so a map drops out once it has been
        // deleted.
        QList<WorldMapView*> out;
        for (plat::TMdiChild* c : childForms())
            if (auto* v = dynamic_cast<WorldMapView*>(c)) out << v;
        return out;
    }
    QList<LocationMapView*> locationMaps() override
    {
        QList<LocationMapView*> out;
        for (plat::TMdiChild* c : childForms())
            if (auto* v = dynamic_cast<LocationMapView*>(c)) out << v;
        return out;
    }
    WorldMapView* openWorldMap(const QString& world) override
    {
        // The request is recorded even when opensWorldMaps is false and null is returned.
        opened << QStringLiteral("world ") + world;
        return opensWorldMaps ? worldMap(world) : nullptr;
    }
    LocationMapView* openLocationMap(const QString& location, bool populate) override
    {
        // populate is a bool formatted as an integer, giving "location Harbour 1" or "... 0".
        opened << QStringLiteral("location %1 %2").arg(location).arg(populate);
        return locationMap(location);
    }
    std::optional<QString> chooseCharacter(const QStringList& leaveOut) override
    {
        // Remembers the names the window asked to leave out, then returns the preset answer;
        // nullopt stands for cancel.
        leftOut = leaveOut;
        return character;
    }
    std::optional<QString> chooseCreature() override { return creature; }
    void openCharacterSheet(const QString& name) override { opened << QStringLiteral("character ") + name; }
    void openCreatureSheet(const QString& type) override { opened << QStringLiteral("creature ") + type; }
    void openEquipmentEditor(const QString& name, const QString& category) override
    {
        opened << QStringLiteral("equipment %1 %2").arg(category, name);
    }
    TfrmMoveGroupMember* moveMemberDialog() override { return &moveDialog; }
    TfrmGroupNotes* notesDialog() override { return &notes; }
};

} // namespace grouptest

#include "game/GroupLoad.h"
#include "platform/Picture.h"
#include "platform/Random.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace grouptest {

// A line of an equipment file: `count` lines with the given values (from 1).
inline QStringList lines(int count, const QMap<int, QString>& values)
{
    return gametest::recordLines(count, values);
}

// A small JPEG picture of one colour.
inline QByteArray jpeg(QColor colour)
{
    // A 20x20 image filled with one colour and encoded, enough for the member picture labels to
    // hold a non-null pixmap.
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(colour);
    return plat::encodeJpeg(img);
}

// A program folder with records of both rule systems, and a frame with a
// group window on it.
class GroupWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace gametest;
        // Each record file is written with the line count its kind uses, with the given values at
        // their line numbers.
        pf.write("Data/Tavorin/Characters/Aerin.chr", recordLines(835, characterValues("Aerin")));
        pf.writeBytes("Data/Tavorin/Characters/Aerin.jpg", jpeg(Qt::darkGreen));
        auto brom = characterValues("Brom");
        // Brom's race, class, level and life differ from the defaults, so his panel can be told
        // apart from Aerin's.
        brom[characterfile::Race] = "Human";
        brom[characterfile::Class] = "Fighter";
        brom[characterfile::Level] = "5";
        brom[characterfile::TotalLife] = "40";
        brom[characterfile::CurrentLife] = "33";
        pf.write("Data/Tavorin/Characters/Brom.chr", recordLines(835, brom));
        pf.write("Data/Tavorin/Creatures/Marsh Wolf.mon", recordLines(500, creatureValues("Marsh Wolf")));
        pf.writeBytes("Data/Tavorin/Creatures/Marsh Wolf.jpg", jpeg(Qt::gray));
        pf.write("Data/Tavorin/Equipment/Weapon/Long Knife.equ",
                 lines(68, {{1, "Long Knife"}, {11, "Blade"}, {12, "1d6"}, {13, "19"}, {14, "2d6"}, {15, "2"},
                            {16, "1"}, {17, "1"}, {18, "-"}}));
        pf.write("Data/Tavorin/Equipment/Transport/Wagon.equ",
                 lines(68, {{1, "Wagon"}, {3, "400"}, {23, "9"}, {24, ""}, {25, "0"}, {27, "0"}, {29, "1000"},
                            {30, "X"}}));
        pf.write("Data/Tavorin/Equipment/Transport/Rowing Boat.equ",
                 lines(68, {{1, "Rowing Boat"}, {3, "80"}, {23, "0"}, {25, "6"}, {27, "0"}, {29, "300"}}));
        pf.write("Data/GURPS/Characters/Ilsa.chr", recordLines(988, gurpsCharacterValues()));
        pf.write("Data/GURPS/Creatures/Rock Gull.mon", recordLines(695, gurpsCreatureValues("Rock Gull")));
        pf.write("Data/GURPS/Equipment/Weapon/Spear.equ",
                 lines(69, {{1, "Spear"}, {10, "Polearm"}, {11, "1d+2 imp"}, {14, "1,2"}, {15, "0"}, {16, "0"},
                            {17, "-"}, {18, "1"}}));
        // Group files list each member as a kind followed by its fields: a character's name and
        // race, or a creature's name and type.
        pf.write("Data/Tavorin/Groups/Wardens.grp",
                 {"Character", "Aerin", "Elf", "Creature", "Grey Fang", "Marsh Wolf", "Character", "Brom", "Human"});
        pf.write("Data/GURPS/Groups/Gulls.grp", {"Character", "Ilsa", "Human", "Creature", "Skreel", "Rock Gull"});
    }

    // The group of a group file, as Groups > "Load..." reads it.
    Group loaded(const QString& name, const QString& system = "Tavorin")
    {
        // A fixed seed makes the creatures' hit-dice rolls repeat from run to run. Failure is only
        // EXPECTed, so a group is still returned.
        plat::SeedRandom(7);
        GroupLoadResult r = loadGroupFile(pf.root(), system, name);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        return r.group;
    }

    TestFrame& frame(const QString& system = "Tavorin")
    {
        // The frame is made on first use, and system counts only then; a test that changes rule
        // system resets m_frame first.
        if (!m_frame) m_frame = std::make_unique<TestFrame>(pf.root(), system);
        return *m_frame;
    }

    // Opens the window on a group added to the game.
    TfrmGroup* open(const Group& g, const QString& system = "Tavorin")
    {
        const int index = frame(system).add(g);
        // frame(system) must run first so a new frame gets the right rule system before show.
        return frame().show(index);
    }

    template <class T>
    T* find(const QString& name)
    {
        // Null when no group window is open or when the window has no child of that type and name.
        return frame().window ? frame().window->findChild<T*>(name) : nullptr;
    }
    plat::TEdit* edit(const QString& name) { return find<plat::TEdit>(name); }
    QToolButton* button(const QString& name) { return find<QToolButton>(name); }
    QLabel* label(const QString& name) { return find<QLabel>(name); }
    // A live reference into LoadedGroups at the window's index. Adding a group can reallocate the
    // vector, so take a fresh reference afterwards.
    Group& shown() { return frame().current.LoadedGroups[frame().window->GroupIndex]; }

    // Types into an edit as a user does, then leaves it.
    void type(QWidget* w, const QString& text)
    {
        // Focus is set first so the key events reach this edit; the text is added to what the edit
        // already holds.
        w->setFocus();
        QTest::keyClicks(w, text);
    }
    // Selects the whole text of an edit and types over it.
    void retype(plat::TEdit* e, const QString& text)
    {
        e->setFocus();
        e->selectAll();
        // Select-all then Backspace clears the edit; otherwise the typed keys replace the
        // selection.
        if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
        else QTest::keyClicks(e, text);
    }

    ProgramFolder pf;
    // Stands in for message boxes: records what was shown and supplies the screen size the window
    // reads.
    plat::ScriptedPrompts prompts;
    std::unique_ptr<TestFrame> m_frame;
};

} // namespace grouptest
