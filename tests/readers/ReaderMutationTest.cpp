// Every record reader fed seeded damage of a valid file: the file cut short
// at each line, lines replaced by non-numbers, numbers out of range, names
// with separators and bytes that are not UTF-8. Nothing may crash or trip a
// sanitizer; a load that is refused leaves the running game as it was.
#include "../../tools/sample/SampleTableData.h"
#include "Mutations.h"
#include "game/GameFile.h"
#include "game/GameTestData.h"
#include "game/GroupFile.h"
#include "game/GroupLoad.h"
#include "game/Initiative.h"
#include "game/MemberFill.h"
#include "library/AdvantageFile.h"
#include "library/EquipmentCatalog.h"
#include "library/EquipmentFile.h"
#include "library/GURPSEquipmentFile.h"
#include "library/GURPSSkillFile.h"
#include "library/GURPSSpellFile.h"
#include "library/ManeuverabilityTable.h"
#include "library/RuleDocumentFile.h"
#include "library/SkillFile.h"
#include "library/SpellFile.h"
#include "library/SpellSearch.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_LoadGroup.h"
#include "shell/Form_LoadGame.h"
#include "shell/Form_Orvane.h"
#include "shell/NameFiles.h"
#include "shell/Preferences.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <cstdio>

using namespace gametest;

namespace {

using mutation::Mutation;
using mutation::mutations;

// One record reader: where its file lies, a valid file, the read of the
// file's lines in memory (every mutation) and the read from the file itself
// (a share of them, since writing files is what takes the time).
struct Reader {
    const char* name;
    QString file;  // relative to the program folder
    QStringList valid;
    std::function<void(const QStringList& lines, const QString& path, const QString& appFolder)> parse;
    std::function<void(const ProgramFolder&)> fromFile;
};

QStringList numbered(int count, const QString& prefix)
{
    QStringList out;
    for (int i = 1; i <= count; ++i) out << prefix + QString::number(i);
    return out;
}

// A loaded group never holds a member filled from a file outside its folder.
void checkGroupLoad(const GroupLoadResult& r, const QString& group)
{
    if (!r.ok) {
        EXPECT_TRUE(r.error.contains(group)) << r.error.toStdString();
        return;
    }
    for (const GroupMember& m : r.group.Members) {
        const QString& fileName = m.isCharacter() ? m.Name : m.Race;
        if (!plat::isSafeComponent(fileName)) {
            EXPECT_EQ(m.Level, 0) << fileName.toStdString();
        }
    }
}

// A filler that refuses names the file and the line, and fills only what it read.
void fill(void (*filler)(GroupMember&, RecordLines&), const QStringList& lines, const QString& path)
{
    RecordLines file(path, plat::TextLines(lines));
    GroupMember m;
    filler(m, file);
    if (!file.ok()) {
        EXPECT_TRUE(file.error().contains(QDir::toNativeSeparators(path))) << file.error().toStdString();
        EXPECT_GT(file.errorLine(), 0);
    }
}

// A creature member filled through its record module: a refusal names the
// file and the line that caused it, the first missing line of a file cut
// short or else a line that differs from the valid file.
void fillCreature(bool gurps, const QStringList& valid, const QStringList& lines, const QString& path)
{
    GroupMember m;
    m.Kind = "Creature";
    QString error;
    const memberfill::Fill filled = memberfill::fillFromLines(m, RecordLines(path, plat::TextLines(lines)), gurps, error);
    if (filled == memberfill::Fill::Done) return;
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    const QRegularExpressionMatch at = QRegularExpression(QStringLiteral("\\(line (\\d+) of ")).match(error);
    ASSERT_TRUE(at.hasMatch()) << error.toStdString();
    const int line = at.captured(1).toInt();
    if (filled == memberfill::Fill::CutShort) EXPECT_EQ(line, lines.size() + 1) << error.toStdString();
    else EXPECT_NE(lines.value(line - 1), valid.value(line - 1)) << error.toStdString();
}

QList<Reader> readers()
{
    const QString main = QStringLiteral("Data/Tavorin/Tables and Rules/Main/");
    auto wardens = [](const ProgramFolder& pf) {
        checkGroupLoad(loadGroupFile(pf.root(), "Tavorin", "Wardens"), "Wardens");
    };
    auto coast = [](const ProgramFolder& pf) { checkGroupLoad(loadGroupFile(pf.root(), "GURPS", "Coast"), "Coast"); };
    auto tl = [](const QStringList& l) { return plat::TextLines(l); };
    QList<Reader> out;
    out << Reader{"game file", "Data/Tavorin/Games/Game.gam",
                  [] {
                      SavedGame game;
                      game.LoadedGroups << fullGroup("Wardens", 2);
                      game.GroupListText = game.ShownGroup = "Wardens";
                      game.WorldShown = "Orlen";
                      return gamefile::format(game);
                  }(),
                  [](const QStringList& lines, const QString& path, const QString& appFolder) {
                      const auto r = gamefile::parse(lines, appFolder, path);
                      if (!r.ok) {
                          EXPECT_EQ(r.game, SavedGame());
                          EXPECT_TRUE(r.error.contains(QDir::toNativeSeparators(path))) << r.error.toStdString();
                      }
                  },
                  [](const ProgramFolder& pf) {
                      const QString path = pf.file("Data/Tavorin/Games/Game.gam");
                      const auto r = gamefile::read(path, pf.root());
                      if (!r.ok) {
                          EXPECT_EQ(r.game, SavedGame());
                      }
                  }};
    out << Reader{"group file", "Data/Tavorin/Groups/Wardens.grp",
                  {"Character", "Aerin", "Elf", "Creature", "Grey Fang", "Marsh Wolf"},
                  [](const QStringList& lines, const QString&, const QString&) {
                      const groupfile::Blocks b = groupfile::parseBlocks(lines);
                      if (b.shortBlock > 0) {
                          EXPECT_EQ(b.shortBlockLine, 3 * b.shortBlock - 2);
                      }
                  },
                  wardens};
    out << Reader{"character file", "Data/Tavorin/Characters/Aerin.chr", recordLines(260, characterValues("Aerin")),
                  [](const QStringList& l, const QString& path, const QString&) { fill(memberfill::fillCharacter, l, path); }, wardens};
    const QStringList wolf = recordLines(500, creatureValues("Marsh Wolf"));
    out << Reader{"creature file", "Data/Tavorin/Creatures/Marsh Wolf.mon", wolf,
                  [wolf](const QStringList& l, const QString& path, const QString&) { fillCreature(false, wolf, l, path); },
                  wardens};
    out << Reader{"GURPS character file", "Data/GURPS/Characters/Ilsa.chr", recordLines(422, gurpsCharacterValues()),
                  [](const QStringList& l, const QString& path, const QString&) { fill(memberfill::fillGURPSCharacter, l, path); }, coast};
    const QStringList gull = recordLines(695, gurpsCreatureValues("Rock Gull"));
    out << Reader{"GURPS creature file", "Data/GURPS/Creatures/Rock Gull.mon", gull,
                  [gull](const QStringList& l, const QString& path, const QString&) { fillCreature(true, gull, l, path); },
                  coast};
    out << Reader{"skill file", "Data/Tavorin/Skills/Riding.ski", {"Riding", "3", "Dexterity", "One", "", "Three"},
                  [tl](const QStringList& l, const QString&, const QString&) { SkillFile::read(tl(l)).write(); }, {}};
    out << Reader{"GURPS skill file", "Data/GURPS/Skills/Riding.ski", {"Riding", "DX", "Average", "One", "Two"},
                  [tl](const QStringList& l, const QString&, const QString&) { GURPSSkillFile::read(tl(l)).write(); }, {}};
    out << Reader{"spell file", "Data/Tavorin/Spells/Mage/01/Fire - Spark.spe",
                  {"Mage", "Fire", "1", "Spark", "ignis parva", "1 round", "10 m", "1 target", "instant", "Text"},
                  [tl](const QStringList& l, const QString&, const QString&) { SpellFile::read(tl(l)).write(); },
                  [](const ProgramFolder& pf) { spellsearch::findAll(pf.file("Data/Tavorin"), "ignis parva"); }};
    out << Reader{"GURPS spell file", "Data/GURPS/Spells/Mage/Fire/Spark.spe", numbered(14, "g"),
                  [tl](const QStringList& l, const QString&, const QString&) { GURPSSpellFile::read(tl(l)).write(); }, {}};
    out << Reader{"advantage file", "Data/GURPS/Advantages/Keen Eyes.adv", {"Keen Eyes", "Mental", "10", "Text"},
                  [tl](const QStringList& l, const QString&, const QString&) { AdvantageFile::read(tl(l)).write(); }, {}};
    out << Reader{"rule document", "Data/Tavorin/Tables and Rules/User/Notes.rul", {"Notes", "#RULE", "Text"},
                  [tl](const QStringList& l, const QString&, const QString&) { RuleDocumentFile::read(tl(l)).write(); }, {}};
    out << Reader{"equipment file", "Data/Tavorin/Equipment/Transport/Cart.equ",
                  [] {
                      QStringList l = numbered(70, "");
                      l[0] = "Cart";
                      l[9] = "Transport";
                      return l;
                  }(),
                  [tl](const QStringList& l, const QString&, const QString&) {
                      EquipmentFile::fromLines(tl(l)).toLines();
                      transportLinesOf(tl(l), false);
                      weaponHintOf(tl(l), false);
                      QList<catalog::Row> rows{catalog::builtinRow("Cart", tl(l)), catalog::builtinRow("Cart", tl(l))};
                      for (catalog::Row& r : rows) catalog::builtinCaptions(r, true);
                      for (int f = 0; f < catalog::Field::Count; ++f) {
                          catalog::sortRows(rows, f, catalog::Compare::Whole, false);
                          catalog::sortRows(rows, f, catalog::Compare::Real, true);
                          catalog::sortRows(rows, f, catalog::Compare::ValueDigits, false);
                      }
                  },
                  [](const ProgramFolder& pf) { catalog::readCategory(pf.root(), "Tavorin", "Transport", false); }};
    out << Reader{"GURPS equipment file", "Data/GURPS/Equipment/Weapon/Spear.equ",
                  [] {
                      QStringList l = numbered(71, "");
                      l[0] = "Spear";
                      l[8] = "Weapon";
                      return l;
                  }(),
                  [tl](const QStringList& l, const QString&, const QString&) {
                      GURPSEquipmentFile::fromLines(tl(l)).toLines();
                      transportLinesOf(tl(l), true);
                      weaponHintOf(tl(l), true);
                      catalog::gurpsCaptions(catalog::gurpsRow("Spear", tl(l)), true);
                  },
                  [](const ProgramFolder& pf) { catalog::readCategory(pf.root(), "GURPS", "Weapon", true); }};
    out << Reader{"weapon speed", "Data/Tavorin/Equipment/Weapon/Club.equ", numbered(20, ""),
                  [](const QStringList& l, const QString&, const QString&) { initiative::partValue(l.value(14)); },
                  [](const ProgramFolder& pf) {
                      initiative::partValue(initiative::weaponSpeed(pf.file("Data/Tavorin"), "Club"));
                  }};
    out << Reader{"poison types table", main + PoisonTypesTable::FileName, sampletables::poisons(false).write(),
                  [](const QStringList& l, const QString&, const QString&) { PoisonTypesTable::read(l).write(); },
                  [main](const ProgramFolder& pf) { PoisonTypesTable::load(pf.file(main + PoisonTypesTable::FileName)); }};
    out << Reader{"moon and tide table", main + MoonTideStrengthTable::FileName,
                  sampletables::tides().write("Moon and tides"),
                  [](const QStringList& l, const QString&, const QString&) { MoonTideStrengthTable::read(l).write("Moon and tides"); },
                  {}};
    out << Reader{"dimensions table", main + DimensionsTable::FileName, sampletables::dimensions(false).write(),
                  [](const QStringList& l, const QString&, const QString&) {
                      const DimensionsTable t = DimensionsTable::read(l);
                      double v = 0;
                      for (int i = 0; i < DimensionsTable::Count; ++i) t.limit(i, v);
                      DimensionsTable::check(t.Values);
                  },
                  {}};
    out << Reader{"base prices table", main + BasePricesTable::FileName, sampletables::basePrices(false).write(),
                  [](const QStringList& l, const QString&, const QString&) {
                      const BasePricesTable t = BasePricesTable::read(l);
                      int price = 0;
                      t.basePrice("Salt", price);
                      t.write();
                  },
                  {}};
    out << Reader{"magic surges table", main + MagicSurgesTable::FileName, sampletables::surges().write(),
                  [](const QStringList& l, const QString&, const QString&) { MagicSurgesTable::read(l).write(); }, {}};
    out << Reader{"maneuverability table", main + "Water Maneuverability Class.tab",
                  [] {
                      maneuverability::Sections s;
                      s[0] = {"a"};
                      s[1] = {"b", ""};
                      return maneuverability::writeSections(s);
                  }(),
                  [tl](const QStringList& l, const QString&, const QString&) {
                      maneuverability::writeSections(maneuverability::readSections(tl(l)));
                  },
                  {}};
    out << Reader{"name index", "Utilities/Name Generator/Fantasy/Index.dat", {"Elvish", "Dwarvish"},
                  [](const QStringList& l, const QString&, const QString&) {
                      for (const QString& type : l) namefiles::isUsableType(type);
                  },
                  [](const ProgramFolder& pf) {
                      for (const QString& type : namefiles::readIndex(pf.root(), "Fantasy")) {
                          if (!namefiles::isUsableType(type)) continue;
                          const QStringList first = namefiles::readList(
                              namefiles::ListPath(pf.root(), "Fantasy", type, namefiles::NameList::Male));
                          const QStringList last = namefiles::readList(
                              namefiles::ListPath(pf.root(), "Fantasy", type, namefiles::NameList::Last));
                          if (!first.isEmpty() && !last.isEmpty() && !first.contains(QString())
                              && !last.contains(QString()))
                              namefiles::generateName(first, last, true);
                      }
                  }};
    out << Reader{"name list", "Utilities/Name Generator/Fantasy/Elvish - Male.nam", {"Aerin", "Belos", "Cael"},
                  [](const QStringList& l, const QString&, const QString&) {
                      if (!l.isEmpty() && !l.contains(QString())) namefiles::generateName(l, l, false);
                  },
                  {}};
    out << Reader{"rule system", "Utilities/Config.sys", {"RULE SYSTEM=Tavorin"}, {},
                  [](const ProgramFolder& pf) { prefs::readRuleSystem(pf.root()); }};
    return out;
}

// The valid files every reader's neighbours need.
void layOut(const ProgramFolder& pf, const QList<Reader>& all)
{
    for (const Reader& r : all) pf.write(r.file, r.valid);
    pf.write("Data/GURPS/Groups/Coast.grp", {"Character", "Ilsa", "Human", "Creature", "Skreel", "Rock Gull"});
    pf.write("Utilities/Name Generator/Fantasy/Elvish - Last.nam", {"Moonbrook", "Ashvale"});
    writeTokens(pf);
}

} // namespace

TEST(ReaderMutation, DamagedFilesNeverCrashAndRefusalsKeepNothing)
{
    ProgramFolder pf;
    const QList<Reader> all = readers();
    layOut(pf, all);
    plat::SeedRandom(5);
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    quint32 seed = 20240611;
    for (const Reader& r : all) {
        const QString path = pf.file(r.file);
        const QList<Mutation> list = mutations(r.valid, seed++, 60, true);
        for (int i = 0; i < list.size(); ++i) {
            const Mutation& m = list[i];
            SCOPED_TRACE(std::string(r.name) + ", " + m.what.toStdString());
            if (r.parse) r.parse(plat::decodeLines(m.bytes), path, pf.root());
            // Through the file for a share of the mutations.
            if (r.fromFile && (i % 16 == 0 || !r.parse)) {
                pf.writeBytes(r.file, m.bytes);
                r.fromFile(pf);
            }
            ++runs;
        }
        pf.write(r.file, r.valid);
        if (r.fromFile) r.fromFile(pf);
        if (qEnvironmentVariableIsSet("ORVANE_MUTATION_TIMES")) std::printf("%s: %lld ms\n", r.name, clock.restart());
    }
    EXPECT_GT(runs, 2000);
}

namespace {

// A started main window with a running game of one group.
struct Running {
    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;

    Running()
    {
        writeConfig(pf);
        layOut(pf, readers());
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        prompts.type("Keep");
        frm->cmdNewGroup->trigger();
        // The new group opens its window; each load starts with none open.
        frm->closeAllChildren();
    }
    struct Snapshot {
        Groups groups;
        QStringList list;
        QString listText;
        int counter;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const
    {
        return {frm->Game.LoadedGroups, frm->cmbGroupList->Items(), frm->cmbGroupList->Text(), frm->Game.GroupCounter};
    }
    // Chooses `entry` in a load dialog's list with the mouse and presses OK.
    template <class D>
    void choose(plat::TListBox* D::*list, QPushButton* D::*ok, const QString& entry)
    {
        prompts.onModal<D>([=](D* d) {
            QListWidget* l = d->*list;
            QListWidgetItem* item = nullptr;
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text().section('\t', 0, 0) == entry) item = l->item(i);
            ASSERT_NE(item, nullptr) << entry.toStdString();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
            QTest::mouseClick(d->*ok, Qt::LeftButton);
        });
    }
};

} // namespace

TEST(ReaderMutation, RefusedLoadsThroughTheMenusLeaveTheGameAsItWas)
{
    Running app;
    const QList<Reader> all = readers();
    struct Target {
        const char* reader;
        bool game;  // loaded through Games > "Load...", else Groups > "Load..."
    } targets[] = {{"game file", true}, {"group file", false}, {"character file", false}, {"creature file", false}};
    int refused = 0;
    quint32 seed = 77;
    for (const Target& t : targets) {
        const auto r = std::find_if(all.begin(), all.end(), [&](const Reader& x) { return x.name == std::string(t.reader); });
        ASSERT_NE(r, all.end());
        const QList<Mutation> list = mutations(r->valid, seed++, 40);
        // The cuts near the end of the file, every other damage and a seeded
        // share of the other cuts.
        std::mt19937 rng(seed);
        const int cuts = int(r->valid.size());
        for (int i = 0; i < list.size(); ++i) {
            if (i < cuts - 8 && rng() % 40 != 0) continue;
            const Mutation& m = list[i];
            SCOPED_TRACE(std::string(t.reader) + ", " + m.what.toStdString());
            app.pf.writeBytes(r->file, m.bytes);
            const auto before = app.snapshot();
            app.prompts.clear();
            if (t.game) {
                app.choose(&TfrmLoadGame::lstLoadGame, &TfrmLoadGame::btnLoadGameOK, "Game");
                app.frm->cmdLoadGame->trigger();
            } else {
                app.choose(&TfrmLoadGroup::lstLoadGroup, &TfrmLoadGroup::btnLoadGroupOK, "Wardens");
                app.frm->cmdLoadGroup->trigger();
            }
            const QString prefix = t.game ? "Cannot load game" : "Cannot load group";
            const bool wasRefused = std::any_of(app.prompts.shown.begin(), app.prompts.shown.end(), [&](const auto& s) {
                return s.title == "ERROR" && s.text.startsWith(prefix);
            });
            if (wasRefused) {
                ++refused;
                EXPECT_EQ(app.snapshot(), before);
            }
            // Put the running game back to one group for the next load.
            app.frm->closeAllChildren();
            app.frm->Game.LoadedGroups = {newGroup("Keep")};
            app.frm->cmbGroupList->clearAll();
            app.frm->cmbGroupList->addItem("Keep");
            app.frm->cmbGroupList->setText("Keep");
            app.frm->Game.GroupCounter = 1;
        }
        app.pf.write(r->file, r->valid);
    }
    EXPECT_GT(refused, 20);
}
