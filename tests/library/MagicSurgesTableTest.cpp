/*
 * Tests cover the magic surges table: its reader, its window of numbered read-only rows, and its
 * randomize button, which reports a drawn result through a prompt. TableFrame supplies the main
 * form, the table files and a prompt recorder. To predict draws, a test seeds the platform random
 * source, rolls the expected values, then reseeds with the same number so the button draws the
 * same sequence.
 */
#include "../../tools/sample/SampleTableData.h"
#include "TableFixture.h"
#include "library/Form_TableMagicSurges.h"
#include "library/MagicSurgesTable.h"
#include "platform/Random.h"

#include <QLabel>
#include <QScrollArea>
#include <gtest/gtest.h>
#include <set>

namespace {

// Opens the window through its main-form command, then finds it by object name.
TfrmTableMagicSurges* openSurges(TableFrame& f)
{
    f.choose(f.frm->cmdTableMagicSurges);
    return f.window<TfrmTableMagicSurges>(QStringLiteral("frmTableMagicSurges"));
}

// Row i reads "Result number i", so each row can be checked against its own number.
QStringList numbered(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i) out << QStringLiteral("Result number %1").arg(i);
    return out;
}

} // namespace

TEST(MagicSurgesTable, ReadsTheFirstHundredLines)
{
    struct Case { const char* what; QStringList lines; int filled; };
    // The reader always yields 100 results. A 120-line file is cut to 100, a 30-line file leaves
    // rows 31 to 100 empty, and an empty file leaves all of them empty.
    const Case cases[] = {
        {"sample", sampletables::surges().write(), 100},
        {"120 lines", numbered(120), 100},
        {"30 lines", numbered(30), 30},
        {"empty", {}, 0},
    };
    for (const Case& c : cases) {
        const MagicSurgesTable t = MagicSurgesTable::read(c.lines);
        ASSERT_EQ(t.Results.size(), 100) << c.what;
        for (int i = 0; i < 100; ++i) EXPECT_EQ(t.Results[i], i < c.filled ? c.lines[i] : QString()) << c.what;
    }
    // The sample table has no empty result, so its case really checks the content.
    for (const QString& r : sampletables::surges().Results) EXPECT_FALSE(r.isEmpty());
}

TEST(MagicSurgesTable, TheWindowNumbersEveryResult)
{
    TableFrame f;
    f.writeTable(MagicSurgesTable::FileName, numbered(120));
    TfrmTableMagicSurges* w = openSurges(f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TABLE - MAGIC SURGES"));
    EXPECT_EQ(w->size(), QSize(1430, 732));
    EXPECT_TRUE(w->findChild<QScrollArea*>("scrMagicSurges")->isVisibleTo(w));
    for (int i = 0; i < 100; ++i) {
        auto* label = w->findChild<QLabel*>(QStringLiteral("lblMagicSurges%1").arg(i));
        auto* edit = w->findChild<QLineEdit*>(QStringLiteral("edtMagicSurges%1").arg(i));
        ASSERT_TRUE(label && edit) << i;
        EXPECT_EQ(label->text(), QStringLiteral("%1.").arg(i + 1));
        EXPECT_EQ(edit->text(), QStringLiteral("Result number %1").arg(i + 1));
        EXPECT_TRUE(edit->isReadOnly());
        // The rows are spaced 30 pixels apart from y = 8, so row 99 sits at 2978, which is why the
        // rows live in a scroll area.
        EXPECT_EQ(edit->y(), i * 30 + 8);
    }
    EXPECT_EQ(w->findChild<QLineEdit*>("edtMagicSurges100"), nullptr);
    // The command stays disabled while the window is open and comes back once OK closes it.
    EXPECT_FALSE(f.frm->cmdTableMagicSurges->isEnabled());
    w->findChild<QPushButton*>("btnTableMagicSurgesOK")->click();
    f.settle();
    EXPECT_EQ(f.openCount(), 0);
    EXPECT_TRUE(f.frm->cmdTableMagicSurges->isEnabled());
}

TEST(MagicSurgesTable, RandomizeShowsTheDrawnResult)
{
    TableFrame f;
    const QStringList lines = sampletables::surges().write();
    f.writeTable(MagicSurgesTable::FileName, lines);
    TfrmTableMagicSurges* w = openSurges(f);
    auto* randomize = w->findChild<QPushButton*>("btnMagicSurgesRandomize");
    plat::SeedRandom(4711);
    QList<int> expected;
    // Each click must draw exactly one RollDie(100) for these expectations to line up.
    for (int i = 0; i < 5; ++i) expected << plat::RollDie(100);
    plat::SeedRandom(4711);
    for (int i = 0; i < 5; ++i) randomize->click();
    ASSERT_EQ(f.prompts.shown.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const int n = expected[i];
        EXPECT_EQ(f.prompts.shown[i].title, QStringLiteral("RESULT"));
        EXPECT_EQ(f.prompts.shown[i].text,
                  "The result of the wild surge is:\r" + QString::number(n) + ". " + lines.at(n - 1));
    }
}

TEST(MagicSurgesTable, EveryResultComesUpOverManyDraws)
{
    plat::SeedRandom(17);
    std::set<int> seen;
    // With seed 17, each of the 5000 draws must fall within 1 to 100, and together they must hit
    // all 100 values.
    for (int i = 0; i < 5000; ++i) {
        const int n = MagicSurgesTable::draw();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 100);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(MagicSurgesTable, WithoutAFileTheRowsStandEmpty)
{
    TableFrame f;
    TfrmTableMagicSurges* w = openSurges(f);
    for (plat::TEdit* e : w->edtMagicSurges) EXPECT_TRUE(e->text().isEmpty());
    plat::SeedRandom(3);
    const int n = plat::RollDie(100);
    plat::SeedRandom(3);
    w->btnMagicSurgesRandomize->click();
    // With no file, nothing follows the "n. " in the message.
    EXPECT_EQ(f.prompts.last(), "The result of the wild surge is:\r" + QString::number(n) + ". ");
}
