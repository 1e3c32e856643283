/*
 * Checks the moon and tide strength table: its marker strings, the name suffix and caption of each
 * of the 21 sections, reading sections back from written lines and from short or empty input, and
 * the window built from the table file. Each window test writes the file into a TableFrame first,
 * then opens the window through the menu command, so the window reads what was just written. The
 * section index counts down from strength 10 or above at 0 to -10 or less at 20.
 */
#include "../../tools/sample/SampleTableData.h"
#include "TableFixture.h"
#include "library/Form_TableMoonAndTideStrength.h"
#include "library/MoonTideStrengthTable.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Triggers the frame's menu command, then looks the window up by its object name; callers check
// the result against nullptr before using it.
TfrmTableMoonAndTideStrength* openTides(TableFrame& f)
{
    f.choose(f.frm->cmdTableMoonAndTideStrength);
    return f.window<TfrmTableMoonAndTideStrength>(QStringLiteral("frmTableMoonAndTideStrength"));
}

} // namespace

TEST(MoonTideStrengthTable, MarkersNamesAndCaptionsRunFromTenDownToMinusTen)
{
    const QStringList markers = MoonTideStrengthTable::markers();
    // There are 20 markers for 21 sections because section 0 has no marker of its own: marker i
    // opens section i + 1, so marker 0 ("9") opens section 1 and marker 9 ("0") opens section 10.
    ASSERT_EQ(markers.size(), 20);
    EXPECT_EQ(markers.first(), QStringLiteral("##STRENGTH 9##"));
    EXPECT_EQ(markers.at(8), QStringLiteral("##STRENGTH 1##"));
    EXPECT_EQ(markers.at(9), QStringLiteral("##STRENGTH 0##"));
    EXPECT_EQ(markers.at(10), QStringLiteral("##STRENGTH -1##"));
    EXPECT_EQ(markers.last(), QStringLiteral("##STRENGTH -10##"));
    // Section s stands for strength 10 - s. For example, section 11 is strength -1, with the
    // suffix "M01", and section 20 is the open lower end, captioned "or less".
    struct Case { int section; const char* suffix; const char* caption; };
    const Case cases[] = {
        {0, "10", "Tidal strength: 10 or above"}, {1, "09", "Tidal strength: 9"},
        {10, "00", "Tidal strength: 0"},          {11, "M01", "Tidal strength: -1"},
        {19, "M09", "Tidal strength: -9"},        {20, "M10", "Tidal strength: -10 or less"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoonTideStrengthTable::nameSuffix(c.section), QLatin1String(c.suffix));
        EXPECT_EQ(MoonTideStrengthTable::caption(c.section), QLatin1String(c.caption));
    }
}

TEST(MoonTideStrengthTable, TheSampleAndShortFilesRead)
{
    const MoonTideStrengthTable sample = sampletables::tides();
    // The heading line is written first and is not part of any section, so the round trip compares
    // only the section texts.
    const QStringList lines = sample.write(QStringLiteral("heading"));
    EXPECT_EQ(MoonTideStrengthTable::read(lines).Texts, sample.Texts);
    for (const QStringList& text : sample.Texts) EXPECT_FALSE(text.isEmpty());

    // Sections without text, and a file that ends at strength 3.
    const MoonTideStrengthTable t =
        MoonTideStrengthTable::read({"heading", "##STRENGTH 9##", "nine", "##STRENGTH 8##", "##STRENGTH 7##",
                                     "##STRENGTH 6##", "##STRENGTH 5##", "##STRENGTH 4##", "##STRENGTH 3##",
                                     "three", "", "##STRENGTH -10##"});
    // Nothing stands between the heading and the first marker, so section 0 stays empty.
    EXPECT_TRUE(t.Texts[0].isEmpty());
    EXPECT_EQ(t.Texts[1], QStringList{"nine"});
    // "##STRENGTH -10##" is not the marker of strength 2: it is text of 3.
    EXPECT_EQ(t.Texts[7], (QStringList{"three", "", "##STRENGTH -10##"}));
    // The marker of strength 2 never comes, so every section from 8 (strength 2) through 20 gets
    // no text.
    for (int i = 8; i < 21; ++i) EXPECT_TRUE(t.Texts[i].isEmpty()) << i;
    // Input with no lines and input with only a heading both give 21 empty sections and no
    // failure.
    for (const QStringList& none : {QStringList{}, QStringList{"heading"}})
        for (const QStringList& text : MoonTideStrengthTable::read(none).Texts) EXPECT_TRUE(text.isEmpty());
}

TEST(MoonTideStrengthTable, TheWindowShowsTheTwentyOneSections)
{
    TableFrame f;
    MoonTideStrengthTable table = sampletables::tides();
    // Section 12 (strength -2) is emptied so that one memo must show no lines.
    table.Texts[12].clear();
    // The heading text is arbitrary; the window reads only the sections.
    f.writeTable(MoonTideStrengthTable::FileName, table.write(QStringLiteral("anything")));
    TfrmTableMoonAndTideStrength* w = openTides(f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("MOON AND TIDE STRENGTH"));
    EXPECT_EQ(w->size(), QSize(1089, 706));
    EXPECT_TRUE(w->findChild<QLabel*>("lblTableMoonAndTideStrength01")->text().startsWith("The gravitational"));
    for (int i = 0; i < 21; ++i) {
        const QString suffix = MoonTideStrengthTable::nameSuffix(i);
        EXPECT_EQ(w->findChild<QLabel*>("lblStrength" + suffix)->text(), MoonTideStrengthTable::caption(i));
        auto* memo = w->findChild<plat::TMemo*>("memStrength" + suffix);
        ASSERT_NE(memo, nullptr) << i;
        EXPECT_EQ(memo->Lines(), table.Texts.at(i)) << i;
        EXPECT_TRUE(memo->isReadOnly());
        // Each memo opens scrolled to its start, with the cursor at position 0.
        EXPECT_EQ(memo->textCursor().position(), 0) << i;
    }
    // The window stands on its own rows, from 10 or above at the top.
    EXPECT_LT(w->memStrength[0]->y(), w->memStrength[20]->y());
}

TEST(MoonTideStrengthTable, AMissingFileOpensWithEmptySectionsAndNoMessage)
{
    TableFrame f;
    TfrmTableMoonAndTideStrength* w = openTides(f);
    ASSERT_NE(w, nullptr);
    for (plat::TMemo* m : w->memStrength) EXPECT_TRUE(m->Lines().isEmpty());
    // The load command stays disabled while the window is open, even though the file was missing.
    EXPECT_FALSE(f.frm->cmdTableMoonAndTideStrength->isEnabled());
    EXPECT_TRUE(f.prompts.shown.isEmpty());
    w->findChild<QPushButton*>("btnTableMoonAndTideStrengthOK")->click();
    f.settle();
    // OK closes the window without writing, so no table file is created.
    EXPECT_EQ(f.openCount(), 0);
    EXPECT_FALSE(f.tableExists(MoonTideStrengthTable::FileName));
}
