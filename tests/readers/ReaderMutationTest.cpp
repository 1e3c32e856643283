// Every record reader fed seeded damage of a valid file: the file cut short
// at each line, lines replaced by non-numbers, numbers out of range, names
// with separators and bytes that are not UTF-8. Nothing may crash or trip a
// sanitizer; a reader that refuses names the file and the line the damage
// made wrong; a load that is refused leaves the running game as it was.
#include "../../tools/sample/SampleTableData.h"
#include "Mutations.h"
#include "RunningGame.h"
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
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "shell/NameFiles.h"
#include "shell/Preferences.h"
#include "sheets/CharacterFile.h"
#include "sheets/CreatureFile.h"
#include "sheets/GURPSCharacterFile.h"
#include "sheets/GURPSCreatureFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <cstdio>

using namespace gametest;

namespace {

using mutation::Mutation;
using mutation::mutations;

// One record reader: where its file lies, a valid file, the read of the
// file's lines in memory (every mutation) and the read from the file itself
// (a share of them, since writing files is what takes the time). Both give
// what the reader refused, each refusal one message; none when it accepted
// the file.
using Refusals = QStringList;

// Which line a refusal names.
enum class Names {
    // The damaged line or one after it; for a file cut short, at most the
    // first line it lacks.
    Damage,
    // The damaged line or one after it; a file cut short reads the lines it
    // lacks as empty and is refused at the first of them converted. The
    // member fillers, which read through the sheets' record lines.
    DamageOrLaterField,
    // A line of the layout: the program asks for a number on lines that hold
    // text by design (the equipment monitor here sorts every column every
    // way), and a file cut short reads the lines it lacks as empty.
    AnyField,
};

struct Reader {
    const char* name;
    QString file;  // relative to the program folder
    QStringList valid;
    std::function<Refusals(const QStringList& lines, const QString& path, const QString& appFolder)> parse;
    std::function<Refusals(const ProgramFolder&)> fromFile;
    Names names = Names::Damage;
    // The refusals name the file by its name alone (a list of one folder's
    // files names each by its name), not by its path.
    bool byName = false;
    // A record of a sheet's layout: its fixed lines, which the shifted
    // records lose or gain a line of.
    int fixedLines = 0;
};

Refusals refusal(const QString& error)
{
    return error.isEmpty() ? Refusals() : Refusals{error};
}

// The line a refusal names for `file`: "<file>, line <n>: ...". 0 when it
// names none.
int namedLine(const QString& text, const QString& file)
{
    const QString name = QRegularExpression::escape(QDir::toNativeSeparators(file));
    const QRegularExpressionMatch m = QRegularExpression(name + QStringLiteral(", line (\\d+): ")).match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Every refusal names the file and a line the damage can have made wrong.
void expectNamesFileAndLine(const Refusals& refusals, const Reader& r, const QString& path, const Mutation& m)
{
    const QString file = r.byName ? plat::fileNameOf(path) : path;
    const int lines = int(plat::decodeLines(m.bytes).size());
    for (const QString& text : refusals) {
        const int line = namedLine(text, file);
        if (m.refusedAt > 0) {
            EXPECT_EQ(line, m.refusedAt) << text.toStdString();
        }
        EXPECT_GE(line, r.names == Names::AnyField ? 1 : std::max(1, m.line)) << text.toStdString();
        if (r.names == Names::Damage) {
            EXPECT_LE(line, lines + 1) << text.toStdString();
        } else {
            EXPECT_LE(line, std::max<int>(lines + 1, int(r.valid.size()))) << text.toStdString();
        }
    }
}

QStringList numbered(int count, const QString& prefix)
{
    QStringList out;
    for (int i = 1; i <= count; ++i) out << prefix + QString::number(i);
    return out;
}

// A loaded group never holds a member filled from a file outside its folder.
// A member left unfilled because its record file was refused (its message
// names that file and a line) is a refusal too.
Refusals checkGroupLoad(const GroupLoadResult& r, const QString& group)
{
    if (!r.ok) {
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("Cannot load group \"%1\"").arg(group)))
            << r.error.toStdString();
        return refusal(r.error);
    }
    for (const GroupMember& m : r.group.Members) {
        const QString& fileName = m.isCharacter() ? m.Name : m.Race;
        if (!plat::isSafeComponent(fileName)) {
            EXPECT_EQ(m.Level, 0) << fileName.toStdString();
        }
    }
    Refusals out;
    for (const QString& said : r.missing)
        if (said.contains(QStringLiteral(", line "))) out << said;
    return out;
}

// A filler refuses at the line it kept.
Refusals fill(void (*filler)(GroupMember&, RecordLines&), const QStringList& lines, const QString& path)
{
    RecordLines file(path, plat::TextLines(lines));
    GroupMember m;
    filler(m, file);
    if (file.ok()) return {};
    EXPECT_EQ(namedLine(file.error(), path), file.errorLine()) << file.error().toStdString();
    return refusal(file.error());
}

// A reader of text only: what it reads is shown as it is, and checked where
// it is used; it refuses nothing.
template <class Read>
auto textOnly(Read read)
{
    return [read](const QStringList& lines, const QString&, const QString&) {
        read(lines);
        return Refusals();
    };
}

// A member filled through its record module, as every reader of a record
// fills one: a refusal names the file and the line that caused it: the first
// missing line of a file cut short, the line after the fixed lines where it
// is not the first marker, or else a line that differs from the valid file.
Refusals fillMember(const char* kind, bool gurps, int fixedLines, const QStringList& valid, const QStringList& lines,
                    const QString& path)
{
    GroupMember m;
    m.Kind = QLatin1String(kind);
    QString error;
    const memberfill::Fill filled = memberfill::fillFromLines(m, RecordLines(path, plat::TextLines(lines)), gurps, error);
    if (filled == memberfill::Fill::Done) return {};
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    const int line = namedLine(error, path);
    EXPECT_GT(line, 0) << error.toStdString();
    if (filled == memberfill::Fill::NotWhole) {
        if (line == fixedLines + 1 && lines.size() > fixedLines) {
            EXPECT_NE(lines.at(fixedLines), QLatin1String(sheetrecord::kFirstMarker)) << error.toStdString();
        } else {
            EXPECT_EQ(line, lines.size() + 1) << error.toStdString();
        }
    } else {
        EXPECT_NE(lines.value(line - 1), valid.value(line - 1)) << error.toStdString();
    }
    return refusal(error);
}

// The reader of a record layout: a valid record as the sheet writes it (the
// fixed lines, then the sections, the first holding one line), a member
// filled from it through the layout, and the group that loads it. A
// character's filler (`ownFiller`) also reads each damaged file on its own:
// nothing may crash, whatever the lines.
Reader recordReader(const char* name, const char* file, const sheetrecord::Layout& layout,
                    const QMap<int, QString>& values, bool gurps, void (*ownFiller)(GroupMember&, RecordLines&),
                    std::function<Refusals(const ProgramFolder&)> load)
{
    const int fixed = layout.fixedLines;
    const QStringList valid = layout.join(gametest::recordLines(fixed, values),
                                          {{QStringLiteral("Tall, dark-haired, always dressed a little too well.")}});
    const char* kind = ownFiller ? "Character" : "Creature";
    return Reader{name, QLatin1String(file), valid,
                  [=](const QStringList& l, const QString& path, const QString&) {
                      if (ownFiller) fill(ownFiller, l, path);
                      return fillMember(kind, gurps, fixed, valid, l, path);
                  },
                  std::move(load), Names::DamageOrLaterField, false, fixed};
}

QList<Reader> readers()
{
    const QString main = QStringLiteral("Data/Tavorin/Tables and Rules/Main/");
    auto wardens = [](const ProgramFolder& pf) {
        return checkGroupLoad(loadGroupFile(pf.root(), "Tavorin", "Wardens"), "Wardens");
    };
    auto coast = [](const ProgramFolder& pf) {
        return checkGroupLoad(loadGroupFile(pf.root(), "GURPS", "Coast"), "Coast");
    };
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
                      }
                      return refusal(r.error);
                  },
                  [](const ProgramFolder& pf) {
                      const QString path = pf.file("Data/Tavorin/Games/Game.gam");
                      const auto r = gamefile::read(path, pf.root());
                      if (!r.ok) {
                          EXPECT_EQ(r.game, SavedGame());
                      }
                      return refusal(r.error);
                  }};
    out << Reader{"group file", "Data/Tavorin/Groups/Wardens.grp",
                  {"Character", "Aerin", "Elf", "Creature", "Grey Fang", "Marsh Wolf"},
                  [](const QStringList& lines, const QString& path, const QString&) {
                      const groupfile::Blocks b = groupfile::parseBlocks(lines);
                      if (b.shortBlock > 0) {
                          EXPECT_EQ(b.shortBlockLine, 3 * b.shortBlock - 2);
                      }
                      return refusal(groupfile::shortBlockError(b, path));
                  },
                  wardens};
    // The four record layouts.
    out << recordReader("character file", "Data/Tavorin/Characters/Aerin.chr", characterfile::kLayout,
                        characterValues("Aerin"), false, memberfill::fillCharacter, wardens);
    out << recordReader("creature file", "Data/Tavorin/Creatures/Marsh Wolf.mon", creaturefile::kLayout,
                        creatureValues("Marsh Wolf"), false, nullptr, wardens);
    out << recordReader("GURPS character file", "Data/GURPS/Characters/Ilsa.chr", gurpscharacterfile::kLayout,
                        gurpsCharacterValues(), true, memberfill::fillGURPSCharacter, coast);
    out << recordReader("GURPS creature file", "Data/GURPS/Creatures/Rock Gull.mon", gurpscreaturefile::kLayout,
                        gurpsCreatureValues("Rock Gull"), true, nullptr, coast);
    // Readers of text that the editors show and check: they refuse nothing.
    out << Reader{"skill file", "Data/Tavorin/Skills/Riding.ski", {"Riding", "3", "Dexterity", "One", "", "Three"},
                  textOnly([tl](const QStringList& l) { SkillFile::read(tl(l)).write(); }), {}};
    out << Reader{"GURPS skill file", "Data/GURPS/Skills/Riding.ski", {"Riding", "DX", "Average", "One", "Two"},
                  textOnly([tl](const QStringList& l) { GURPSSkillFile::read(tl(l)).write(); }), {}};
    out << Reader{"spell file", "Data/Tavorin/Spells/Mage/01/Fire - Spark.spe",
                  {"Mage", "Fire", "1", "Spark", "ignis parva", "1 round", "10 m", "1 target", "instant", "Text"},
                  textOnly([tl](const QStringList& l) { SpellFile::read(tl(l)).write(); }),
                  [](const ProgramFolder& pf) {
                      spellsearch::findAll(pf.file("Data/Tavorin"), "ignis parva");
                      return Refusals();
                  }};
    out << Reader{"GURPS spell file", "Data/GURPS/Spells/Mage/Fire/Spark.spe", numbered(14, "g"),
                  textOnly([tl](const QStringList& l) { GURPSSpellFile::read(tl(l)).write(); }), {}};
    out << Reader{"advantage file", "Data/GURPS/Advantages/Keen Eyes.adv", {"Keen Eyes", "Mental", "10", "Text"},
                  textOnly([tl](const QStringList& l) { AdvantageFile::read(tl(l)).write(); }), {}};
    out << Reader{"rule document", "Data/Tavorin/Tables and Rules/User/Notes.rul", {"Notes", "#RULE", "Text"},
                  textOnly([tl](const QStringList& l) { RuleDocumentFile::read(tl(l)).write(); }), {}};
    // The equipment monitor sorts every column every way here; a key that
    // does not convert is refused for its own file and line.
    auto sortEveryWay = [](QList<catalog::Row> rows, int fields) {
        Refusals out;
        for (int f = 0; f < fields; ++f)
            for (auto [kind, descending] : {std::pair{catalog::Compare::Whole, false},
                                            std::pair{catalog::Compare::Real, true},
                                            std::pair{catalog::Compare::ValueDigits, false}})
                for (const catalog::SortFailure& failure : catalog::sortRows(rows, f, kind, descending))
                    out << failure.message;
        return out;
    };
    out << Reader{"equipment file", "Data/Tavorin/Equipment/Transport/Cart.equ",
                  [] {
                      QStringList l = numbered(70, "");
                      l[0] = "Cart";
                      l[9] = "Transport";
                      return l;
                  }(),
                  [tl, sortEveryWay](const QStringList& l, const QString&, const QString&) {
                      EquipmentFile::fromLines(tl(l)).toLines();
                      transportLinesOf(tl(l), false);
                      weaponHintOf(tl(l), false);
                      QList<catalog::Row> rows{catalog::builtinRow("Cart", tl(l)), catalog::builtinRow("Cart", tl(l))};
                      for (catalog::Row& r : rows) catalog::builtinCaptions(r, true);
                      return sortEveryWay(rows, catalog::Field::Count);
                  },
                  [sortEveryWay](const ProgramFolder& pf) {
                      return sortEveryWay(catalog::readCategory(pf.root(), "Tavorin", "Transport", false),
                                          catalog::Field::Count);
                  },
                  Names::AnyField, true};
    out << Reader{"GURPS equipment file", "Data/GURPS/Equipment/Weapon/Spear.equ",
                  [] {
                      QStringList l = numbered(71, "");
                      l[0] = "Spear";
                      l[8] = "Weapon";
                      return l;
                  }(),
                  [tl, sortEveryWay](const QStringList& l, const QString&, const QString&) {
                      GURPSEquipmentFile::fromLines(tl(l)).toLines();
                      transportLinesOf(tl(l), true);
                      weaponHintOf(tl(l), true);
                      const catalog::Row row = catalog::gurpsRow("Spear", tl(l));
                      catalog::gurpsCaptions(row, true);
                      return sortEveryWay({row, row}, catalog::GURPSField::Count);
                  },
                  [sortEveryWay](const ProgramFolder& pf) {
                      return sortEveryWay(catalog::readCategory(pf.root(), "GURPS", "Weapon", true),
                                          catalog::GURPSField::Count);
                  },
                  Names::AnyField, true};
    // The initiative command reads the speed of the weapon in use.
    out << Reader{"weapon speed", "Data/Tavorin/Equipment/Weapon/Club.equ", numbered(20, ""), {},
                  [](const ProgramFolder& pf) {
                      QString text;
                      try {
                          initiative::weaponSpeedValue(pf.file("Data/Tavorin"), "Club", text);
                      } catch (const plat::EConvertError& e) {
                          return refusal(e.message());
                      }
                      return Refusals();
                  }};
    out << Reader{"poison types table", main + PoisonTypesTable::FileName, sampletables::poisons(false).write(),
                  textOnly([](const QStringList& l) { PoisonTypesTable::read(l).write(); }),
                  [main](const ProgramFolder& pf) {
                      PoisonTypesTable::load(pf.file(main + PoisonTypesTable::FileName));
                      return Refusals();
                  }};
    out << Reader{"moon and tide table", main + MoonTideStrengthTable::FileName,
                  sampletables::tides().write("Moon and tides"),
                  textOnly([](const QStringList& l) { MoonTideStrengthTable::read(l).write("Moon and tides"); }), {}};
    // The dimensions window checks its values when OK is pressed; the base
    // prices are checked where the trade goods are priced.
    out << Reader{"dimensions table", main + DimensionsTable::FileName, sampletables::dimensions(false).write(),
                  textOnly([](const QStringList& l) {
                      const DimensionsTable t = DimensionsTable::read(l);
                      double v = 0;
                      for (int i = 0; i < DimensionsTable::Count; ++i) t.limit(i, v);
                      DimensionsTable::check(t.Values);
                  }),
                  {}};
    out << Reader{"base prices table", main + BasePricesTable::FileName, sampletables::basePrices(false).write(),
                  textOnly([](const QStringList& l) {
                      const BasePricesTable t = BasePricesTable::read(l);
                      int price = 0;
                      t.basePrice("Salt", price);
                      t.write();
                  }),
                  {}};
    out << Reader{"magic surges table", main + MagicSurgesTable::FileName, sampletables::surges().write(),
                  textOnly([](const QStringList& l) { MagicSurgesTable::read(l).write(); }), {}};
    out << Reader{"maneuverability table", main + "Water Maneuverability Class.tab",
                  [] {
                      maneuverability::Sections s;
                      s[0] = {"a"};
                      s[1] = {"b", ""};
                      return maneuverability::writeSections(s);
                  }(),
                  textOnly([tl](const QStringList& l) {
                      maneuverability::writeSections(maneuverability::readSections(tl(l)));
                  }),
                  {}};
    // A type that cannot name its files is refused naming the index's line.
    out << Reader{"name index", "Utilities/Name Generator/Fantasy/Index.dat", {"Elvish", "Dwarvish"}, {},
                  [](const ProgramFolder& pf) {
                      Refusals out;
                      for (const QString& type : namefiles::readIndex(pf.root(), "Fantasy")) {
                          if (!namefiles::isUsableType(type)) {
                              out << namefiles::typeRefusal(pf.root(), "Fantasy", type);
                              continue;
                          }
                          const QStringList first = namefiles::readList(
                              namefiles::ListPath(pf.root(), "Fantasy", type, namefiles::NameList::Male));
                          const QStringList last = namefiles::readList(
                              namefiles::ListPath(pf.root(), "Fantasy", type, namefiles::NameList::Last));
                          if (!first.isEmpty() && !last.isEmpty() && !first.contains(QString())
                              && !last.contains(QString()))
                              namefiles::generateName(first, last, true);
                      }
                      return out;
                  }};
    out << Reader{"name list", "Utilities/Name Generator/Fantasy/Elvish - Male.nam", {"Aerin", "Belos", "Cael"},
                  textOnly([](const QStringList& l) {
                      if (!l.isEmpty() && !l.contains(QString())) namefiles::generateName(l, l, false);
                  }),
                  {}};
    out << Reader{"rule system", "Utilities/Config.sys", {"RULE SYSTEM=Tavorin"}, {},
                  [](const ProgramFolder& pf) { return refusal(prefs::readRuleSystem(pf.root()).error); }};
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

TEST(ReaderMutation, DamagedFilesNeverCrashAndRefusalsNameTheFileAndLine)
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
        const QList<Mutation> list = mutations(r.valid, seed++, 60, true, r.fixedLines);
        for (int i = 0; i < list.size(); ++i) {
            const Mutation& m = list[i];
            SCOPED_TRACE(std::string(r.name) + ", " + m.what.toStdString());
            // A shifted record is refused by the reader, in memory and
            // through the file.
            const bool shifted = m.refusedAt > 0;
            if (r.parse) {
                const Refusals said = r.parse(plat::decodeLines(m.bytes), path, pf.root());
                EXPECT_TRUE(!shifted || !said.isEmpty());
                expectNamesFileAndLine(said, r, path, m);
            }
            // Through the file for a share of the mutations.
            if (r.fromFile && (i % 16 == 0 || !r.parse || shifted)) {
                pf.writeBytes(r.file, m.bytes);
                const Refusals said = r.fromFile(pf);
                EXPECT_TRUE(!shifted || !said.isEmpty());
                expectNamesFileAndLine(said, r, path, m);
            }
            ++runs;
        }
        // The valid file is read without a word (but where numbers are asked
        // of its text lines).
        pf.write(r.file, r.valid);
        const bool quiet = r.names != Names::AnyField;
        if (r.parse) {
            const Refusals said = r.parse(r.valid, path, pf.root());
            EXPECT_TRUE(!quiet || said.isEmpty()) << r.name << ": " << said.join('\n').toStdString();
        }
        if (r.fromFile) {
            const Refusals said = r.fromFile(pf);
            EXPECT_TRUE(!quiet || said.isEmpty()) << r.name << ": " << said.join('\n').toStdString();
        }
        if (qEnvironmentVariableIsSet("ORVANE_MUTATION_TIMES")) std::printf("%s: %lld ms\n", r.name, clock.restart());
    }
    EXPECT_GT(runs, 2000);
}

namespace {

// A started main window with a running game of one group.
struct Running : RunningGame {
    Running()
    {
        writeConfig(pf);
        layOut(pf, readers());
        start();
        prompts.type("Keep");
        frm->cmdNewGroup->trigger();
        // The new group opens its window; each load starts with none open.
        frm->closeAllChildren();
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
        const QList<Mutation> list = mutations(r->valid, seed++, 40, false, r->fixedLines);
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
                app.loadGame("Game");
            } else {
                app.choose(&TfrmLoadGroup::lstLoadGroup, &TfrmLoadGroup::btnLoadGroupOK, "Wardens");
                app.frm->cmdLoadGroup->trigger();
            }
            const QString prefix = t.game ? "Cannot load game" : "Cannot load group";
            const auto said = std::find_if(app.prompts.shown.begin(), app.prompts.shown.end(), [&](const auto& s) {
                return s.title == "ERROR" && s.text.startsWith(prefix);
            });
            if (said != app.prompts.shown.end()) {
                ++refused;
                EXPECT_EQ(app.snapshot(), before);
                // The message names the damaged file and its line.
                expectNamesFileAndLine({said->text}, *r, app.pf.file(r->file), m);
            }
            if (m.refusedAt > 0) {
                // A shifted record fills nothing: its member is told once,
                // naming the file and the line after its fixed lines.
                Refusals told;
                for (const auto& s : app.prompts.shown)
                    if (s.title == "ERROR") told << s.text;
                ASSERT_EQ(told.size(), 1);
                expectNamesFileAndLine(told, *r, app.pf.file(r->file), m);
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
