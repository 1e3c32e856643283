/*
 * Tests DimensionsTable, nine size limits stored one per line, and the character and creature
 * dimensions window with one edit per size from microscopic to colossal. The fixture sets the
 * decimal separator to ',' for each test and restores '.' afterwards, so ',' acts as the user's
 * separator. check returns one message per failing value, in table order. read always yields nine
 * values, and the window's OK writes the edits' text exactly as typed.
 */
#include "../../tools/sample/SampleTableData.h"
#include "TableFixture.h"
#include "library/DimensionsTable.h"
#include "library/Form_TableCharacterCreatureDimensions.h"
#include "platform/Numbers.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class DimensionsTableTest : public ::testing::Test {
protected:
    // Every test runs with ',' as the separator. TearDown puts '.' back so later tests see the
    // other setting.
    void SetUp() override { plat::setDecimalSeparator(QLatin1Char(',')); }
    void TearDown() override { plat::setDecimalSeparator(QLatin1Char('.')); }

    TfrmTableCharacterCreatureDimensions* open(TableFrame& f)
    {
        f.choose(f.frm->cmdTableCharacterCreatureDimensions);
        return f.window<TfrmTableCharacterCreatureDimensions>(QStringLiteral("frmTableCharacterCreatureDimensions"));
    }
    // Types into an edit as the user would.
    static void type(QLineEdit* e, const QString& text)
    {
        // With the text selected, keyClicks replaces it; an empty text needs a Delete key press to
        // clear the edit.
        e->selectAll();
        if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
        else QTest::keyClicks(e, text);
    }
    static void pressOK(TfrmTableCharacterCreatureDimensions* w)
    {
        w->findChild<QPushButton*>("btnTableCharacterCreatureDimensionsOK")->click();
    }
    // Nine positive limits using ',', in the order of the edits listed at 727.
    const QStringList valid{"0,1", "0,5", "1", "2", "3", "6", "12", "25", "50"};
};

} // namespace

TEST_F(DimensionsTableTest, OKChecksEveryValueInTableOrder)
{
    // Starts from the valid list and replaces the given indexes, e.g. {{2, "abc"}} makes the small
    // size "abc".
    auto with = [&](std::initializer_list<std::pair<int, const char*>> changes) {
        QStringList t = valid;
        for (auto [i, text] : changes) t[i] = QString::fromUtf8(text);
        return t;
    };
    struct Case {
        const char* what;
        QStringList texts;
        QStringList messages;
    };
    // Every text that is not a number is reported. Only the first zero or negative value is
    // reported, and only when no "must be a number" message came before it. "1.5" passes alongside
    // ',', but "1.2,5" fails. The limits need not increase from one size to the next.
    const Case cases[] = {
        {"all valid", valid, {}},
        {"two texts that are not numbers, both reported", with({{2, "abc"}, {6, ""}}),
         {"Maximum small size must be a number.", "Maximum giant size must be a number."}},
        {"zero first, then letters", with({{0, "0"}, {1, "xy"}}),
         {"Maximum microscopic size must be a greater than zero.", "Maximum tiny size must be a number."}},
        {"a negative third value", with({{2, "-1"}}), {"Maximum small size must be a greater than zero."}},
        {"only the first zero is reported", with({{3, "0"}, {4, "-2"}}),
         {"Maximum medium size must be a greater than zero."}},
        {"no zero message after a number message", with({{1, "?"}, {5, "0"}, {8, "z"}}),
         {"Maximum tiny size must be a number.", "Maximum colossal size must be a number."}},
        {"the other decimal separator passes as well", with({{7, "1.5"}}), {}},
        {"two separators fail", with({{7, "1.2,5"}}), {"Maximum gargantuan size must be a number."}},
        {"larger categories may have smaller limits", with({{8, "0,2"}}), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DimensionsTable::check(c.texts), c.messages) << c.what;
    // Nine empty texts give nine "must be a number" messages.
    EXPECT_EQ(DimensionsTable::check(QStringList(9)).size(), 9);
}

TEST_F(DimensionsTableTest, ReadersAcceptBothSeparatorsAndShortFiles)
{
    // The sample round-trips, and each of its nine limits reads back as a positive number.
    const DimensionsTable sample = sampletables::dimensions(false);
    const DimensionsTable t = DimensionsTable::read(sample.write());
    EXPECT_EQ(t.Values, sample.Values);
    for (int i = 0; i < 9; ++i) {
        double v = 0;
        EXPECT_TRUE(t.limit(i, v)) << i;
        EXPECT_GT(v, 0) << i;
    }
    EXPECT_TRUE(DimensionsTable::check(t.Values).isEmpty());

    // Four lines are padded to nine values, and either separator reads: "1.5" gives 1.5 and "2,25"
    // gives 2.25. limit fails for "oops" at index 3, for the padded index 4 and for index 9, which
    // lies past the nine.
    const DimensionsTable mixed = DimensionsTable::read({"1.5", "2,25", "3", "oops"});
    double v = 0;
    EXPECT_TRUE(mixed.limit(0, v));
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_TRUE(mixed.limit(1, v));
    EXPECT_DOUBLE_EQ(v, 2.25);
    EXPECT_FALSE(mixed.limit(3, v));
    EXPECT_FALSE(mixed.limit(4, v));  // past the end of the file
    EXPECT_FALSE(mixed.limit(9, v));
    EXPECT_EQ(mixed.Values.size(), 9);
    EXPECT_EQ(DimensionsTable::read({}).Values, QStringList(9));
    // Lines after the ninth are not part of the table.
    EXPECT_EQ(DimensionsTable::read(valid + QStringList{"extra"}).write(), valid);
}

TEST_F(DimensionsTableTest, AMissingFileIsCreatedOnceAllNineValuesAreValid)
{
    // With no file, the window opens marked Changed. OK on the nine empty edits reports all nine
    // as ERROR, creates no file and keeps the window open.
    TableFrame f;
    TfrmTableCharacterCreatureDimensions* w = open(f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CHARACTER AND CREATURE DIMENSIONS"));
    EXPECT_EQ(w->size(), QSize(322, 255));
    EXPECT_TRUE(w->Changed);
    pressOK(w);
    EXPECT_EQ(f.prompts.texts().size(), 9);
    EXPECT_EQ(f.prompts.texts().first(), QStringLiteral("Maximum microscopic size must be a number."));
    EXPECT_EQ(f.prompts.titles().first(), QStringLiteral("ERROR"));
    EXPECT_FALSE(f.tableExists(DimensionsTable::FileName));
    EXPECT_EQ(f.openCount(), 1);

    const QStringList names{"edtTableMicroscopic", "edtTableTiny",  "edtTableSmall",
                            "edtTableMedium",      "edtTableLarge", "edtTableHuge",
                            "edtTableGiant",       "edtTableGargantuan", "edtTableColossal"};
    QStringList typed = valid;
    // A leading blank is accepted, and " 3,50" is saved unaltered, like every other typed value.
    typed[0] = "1,5";  // one and a half, with the user's separator
    typed[4] = " 3,50";
    for (int i = 0; i < 9; ++i) type(w->findChild<QLineEdit*>(names.at(i)), typed.at(i));
    f.prompts.clear();
    pressOK(w);
    f.settle();
    EXPECT_TRUE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.readTable(DimensionsTable::FileName), typed);  // exactly as typed
    EXPECT_EQ(f.openCount(), 0);
    EXPECT_TRUE(f.frm->cmdTableCharacterCreatureDimensions->isEnabled());
}

TEST_F(DimensionsTableTest, ValuesFromAnotherLocaleAreShownAndSavedAsTheyStand)
{
    // A file written with '.' is shown unaltered and is not marked changed. OK on it shows
    // nothing, closes the window and leaves the file as it was.
    TableFrame f;
    const QStringList file{"0.1", "0.5", "1", "2", "3", "6", "12.5", "25", "50"};
    f.writeTable(DimensionsTable::FileName, file);
    TfrmTableCharacterCreatureDimensions* w = open(f);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Changed);
    EXPECT_EQ(w->edtTableMicroscopic->text(), QStringLiteral("0.1"));
    EXPECT_EQ(w->edtTableGiant->text(), QStringLiteral("12.5"));
    // Nothing changed: OK checks, writes nothing and closes.
    pressOK(w);
    f.settle();
    EXPECT_TRUE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.openCount(), 0);
    EXPECT_EQ(f.readTable(DimensionsTable::FileName), file);

    // One value typed with the user's separator: the untouched lines keep theirs.
    w = open(f);
    type(w->edtTableMedium, "2,5");
    pressOK(w);
    f.settle();
    EXPECT_TRUE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.openCount(), 0);
    QStringList saved = file;
    saved[3] = "2,5";
    EXPECT_EQ(f.readTable(DimensionsTable::FileName), saved);
}

TEST_F(DimensionsTableTest, ErrorsAndCancelLeaveTheFileAsItWas)
{
    TableFrame f;
    f.writeTable(DimensionsTable::FileName, valid);
    TfrmTableCharacterCreatureDimensions* w = open(f);
    // A bad value keeps the window open with the typed "-1" still in place. Cancel then discards
    // the corrected 4 as well, leaving the file as it was.
    type(w->edtTableSmall, "-1");
    pressOK(w);
    EXPECT_EQ(f.prompts.texts(), QStringList{"Maximum small size must be a greater than zero."});
    EXPECT_EQ(f.openCount(), 1);
    EXPECT_EQ(w->edtTableSmall->text(), QStringLiteral("-1"));
    type(w->edtTableSmall, "4");
    w->findChild<QPushButton*>("btnTableCharacterCreatureDimensionsCancel")->click();
    f.settle();
    EXPECT_EQ(f.openCount(), 0);
    EXPECT_EQ(f.readTable(DimensionsTable::FileName), valid);
}

TEST_F(DimensionsTableTest, AFailedWriteIsReportedAndTheWindowStaysOpen)
{
    TableFrame f;
    // A folder where the file should be: the table cannot be written.
    f.pf.mkdir(f.table(DimensionsTable::FileName));
    TfrmTableCharacterCreatureDimensions* w = open(f);
    // edits() lists the nine edits in table order, matching valid. After the failed write there is
    // a single ERROR message, and the edits keep their values.
    for (int i = 0; i < 9; ++i) type(w->edits().at(i), valid.at(i));
    pressOK(w);
    ASSERT_EQ(f.prompts.shown.size(), 1);
    EXPECT_EQ(f.prompts.shown[0].title, QStringLiteral("ERROR"));
    EXPECT_TRUE(f.prompts.shown[0].text.contains("could not be saved"));
    EXPECT_EQ(f.openCount(), 1);
    EXPECT_EQ(w->edtTableHuge->text(), valid.at(5));
}

TEST_F(DimensionsTableTest, EachWindowKeepsItsOwnChangeFlag)
{
    TableFrame f;
    f.writeTable(DimensionsTable::FileName, valid);
    TfrmTableCharacterCreatureDimensions* first = open(f);
    type(first->edtTableTiny, "0,75");
    // A second window (opened without the menu entry) reads the file afresh.
    f.frm->cmdTableCharacterCreatureDimensionsClick();
    const auto open =
        f.windows<TfrmTableCharacterCreatureDimensions>(QStringLiteral("frmTableCharacterCreatureDimensions"));
    ASSERT_EQ(open.size(), 2);
    EXPECT_FALSE(open[1]->Changed);
    EXPECT_TRUE(first->Changed);
    pressOK(first);
    f.settle();
    EXPECT_EQ(f.readTable(DimensionsTable::FileName).at(1), QStringLiteral("0,75"));
}
