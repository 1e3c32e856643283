/*
 * Checks the poison types table of 26 classes, A to Z. Each class is stored as a marker line, four
 * value lines (method, onset, damage on a failed save, damage on a successful save) and
 * description lines. The checks cover round trips of both sample tables, files that end early,
 * value lines read by position, and the window that shows every class. They also check that OK in
 * the window never writes the file. The section helper builds one class's lines; the first class
 * uses a heading line in the place of its marker.
 */
#include "../../tools/sample/SampleTableData.h"
#include "TableFixture.h"
#include "library/Form_TablePoisonTypes.h"
#include "library/PoisonTypesTable.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Triggers the menu command, then finds the window by its object name; the result can be nullptr.
TfrmTablePoisonTypes* openPoisons(TableFrame& f)
{
    f.choose(f.frm->cmdTablePoisonTypes);
    return f.window<TfrmTablePoisonTypes>(QStringLiteral("frmTablePoisonTypes"));
}

// One class section of a file: its four values then its description.
QStringList section(const QString& marker, const QString& method, const QStringList& description = {})
{
    // For example, section("##CLASS B##", "Injection", {"b", ""}) gives seven lines: the marker,
    // "Injection", "1 round", "10", "0", "b" and "".
    return QStringList{marker, method, "1 round", "10", "0"} + description;
}

} // namespace

TEST(PoisonTypesTable, TheSampleReadsBackClassByClass)
{
    // Runs once with the standard sample and once with the GURPS sample.
    for (bool gurps : {false, true}) {
        const PoisonTypesTable sample = sampletables::poisons(gurps);
        const QStringList lines = sample.write();
        // A written file starts with class A's marker; the reader still accepts any first line, as
        // the "heading" inputs below show.
        EXPECT_EQ(lines.first(), QStringLiteral("##CLASS A##"));
        const PoisonTypesTable back = PoisonTypesTable::read(lines);
        ASSERT_EQ(back.Classes.size(), 26);
        for (int i = 0; i < 26; ++i) {
            const PoisonClass& a = sample.Classes.at(i);
            const PoisonClass& b = back.Classes.at(i);
            EXPECT_EQ(b.Method, a.Method) << i;
            // Each sample method must be one of the window's fixed method items.
            EXPECT_TRUE(PoisonTypesTable::methods().contains(b.Method)) << i;
            EXPECT_EQ(b.Onset, a.Onset) << i;
            EXPECT_EQ(b.DamageFailed, a.DamageFailed) << i;
            EXPECT_EQ(b.DamageSaved, a.DamageSaved) << i;
            EXPECT_EQ(b.Description, a.Description) << i;
            EXPECT_FALSE(b.Description.isEmpty()) << i;
        }
    }
}

TEST(PoisonTypesTable, ShortAndEmptyFilesLeaveTheClassesTheyDoNotReachEmpty)
{
    // Class B's file ends in its description: C to Z stay empty.
    QStringList lines = section("heading", "Contact", {"a"}) + section("##CLASS B##", "Injection", {"b", ""});
    // The trailing blank line of class B's description is kept as text.
    PoisonTypesTable t = PoisonTypesTable::read(lines);
    EXPECT_EQ(t.Classes[0].Description, QStringList{"a"});
    EXPECT_EQ(t.Classes[1].Method, QStringLiteral("Injection"));
    EXPECT_EQ(t.Classes[1].Description, (QStringList{"b", ""}));
    for (int i = 2; i < 26; ++i) {
        EXPECT_TRUE(t.Classes[i].Method.isEmpty()) << i;
        EXPECT_TRUE(t.Classes[i].Description.isEmpty()) << i;
    }
    // A file ending inside class A's four values.
    t = PoisonTypesTable::read({"heading", "Ingestion", "2 hours"});
    EXPECT_EQ(t.Classes[0].Onset, QStringLiteral("2 hours"));
    EXPECT_TRUE(t.Classes[0].DamageFailed.isEmpty());
    // No lines and a single blank line both leave all 26 classes empty.
    for (const QStringList& none : {QStringList{}, QStringList{""}}) {
        t = PoisonTypesTable::read(none);
        for (const PoisonClass& c : t.Classes) EXPECT_TRUE(c.Method.isEmpty() && c.Description.isEmpty());
    }
}

TEST(PoisonTypesTable, ValueLinesAreTakenByPositionEvenWhenTheyLookLikeMarkers)
{
    // Traced: class A's method is the marker-like line, and the next real marker ends A's empty
    // description. Class B then reads "Contact", "##CLASS C##" as its onset, "5" and "0", and only
    // the last "##CLASS C##" ends B's description. Marker text is recognized only where a
    // description may run.
    QStringList lines = section("heading", "##CLASS B##");
    lines << "##CLASS B##" << "Contact" << "##CLASS C##" << "5" << "0" << "##CLASS C##";
    const PoisonTypesTable t = PoisonTypesTable::read(lines);
    EXPECT_EQ(t.Classes[0].Method, QStringLiteral("##CLASS B##"));
    EXPECT_TRUE(t.Classes[0].Description.isEmpty());
    EXPECT_EQ(t.Classes[1].Method, QStringLiteral("Contact"));
    EXPECT_EQ(t.Classes[1].Onset, QStringLiteral("##CLASS C##"));
    EXPECT_TRUE(t.Classes[1].Description.isEmpty());
}

TEST(PoisonTypesTable, TheWindowShowsEveryClassOfTheFile)
{
    TableFrame f;
    PoisonTypesTable table = sampletables::poisons(false);
    table.Classes[3].Description.clear();  // class D without a description
    table.Classes[7].Method = QStringLiteral("Brewed into soup");  // not a list item
    f.writeTable(PoisonTypesTable::FileName, table.write());
    TfrmTablePoisonTypes* w = openPoisons(f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TABLE - POISON TYPES"));
    EXPECT_EQ(w->size(), QSize(617, 687));
    for (int i = 0; i < 26; ++i) {
        // The letter of class i is 'A' + i, so class 3 is D.
        const QString letter = QString(QChar('A' + i));
        const PoisonClass& c = table.Classes.at(i);
        EXPECT_EQ(w->findChild<QLabel*>("lblClass" + letter)->text(), "Class " + letter);
        // A method that is not one of the list items is still shown as the combo's text.
        EXPECT_EQ(w->findChild<plat::TComboBox*>("cmbClass" + letter)->Text(), c.Method) << i;
        EXPECT_EQ(w->findChild<QLineEdit*>("edtClass" + letter + "_Onset")->text(), c.Onset) << i;
        EXPECT_EQ(w->findChild<QLineEdit*>("edtClass" + letter + "_Damage01")->text(), c.DamageFailed) << i;
        EXPECT_EQ(w->findChild<QLineEdit*>("edtClass" + letter + "_Damage02")->text(), c.DamageSaved) << i;
        auto* memo = w->findChild<plat::TMemo*>("memClass" + letter);
        EXPECT_EQ(memo->Lines(), c.Description) << i;
        EXPECT_EQ(memo->textCursor().position(), 0) << i;
        EXPECT_FALSE(memo->textCursor().hasSelection()) << i;
    }
    // Class A's combo offers exactly the fixed method list.
    EXPECT_EQ(w->findChild<plat::TComboBox*>("cmbClassA")->Items(), PoisonTypesTable::methods());
    EXPECT_TRUE(f.prompts.shown.isEmpty());
}

TEST(PoisonTypesTable, AMissingOrShortFileOpensWithEmptyClassesAndNoMessage)
{
    // A missing file and a file that holds only class A must both open without a message.
    for (bool missing : {true, false}) {
        TableFrame f;
        if (!missing) f.writeTable(PoisonTypesTable::FileName, section("heading", "Contact", {"only A"}));
        TfrmTablePoisonTypes* w = openPoisons(f);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->memClass[0]->Lines(), missing ? QStringList{} : QStringList{"only A"});
        for (int i = 1; i < 26; ++i) {
            EXPECT_TRUE(w->cmbClass[i]->Text().isEmpty()) << i;
            EXPECT_TRUE(w->memClass[i]->Lines().isEmpty()) << i;
        }
        EXPECT_TRUE(f.prompts.shown.isEmpty());
    }
}

TEST(PoisonTypesTable, ChangingAMethodAndPressingOKWritesNothing)
{
    TableFrame f;
    const QStringList lines = sampletables::poisons(false).write();
    f.writeTable(PoisonTypesTable::FileName, lines);
    TfrmTablePoisonTypes* w = openPoisons(f);
    ASSERT_NE(w, nullptr);
    // The combo is edited through its line edit; selecting all first makes the typed text replace
    // the method.
    QLineEdit* method = w->findChild<plat::TComboBox*>("cmbClassB")->lineEdit();
    method->selectAll();
    QTest::keyClicks(method, "Thrown");
    EXPECT_EQ(w->cmbClass[1]->Text(), QStringLiteral("Thrown"));
    w->findChild<QPushButton*>("btnTablePoisonTypesOK")->click();
    f.settle();
    // OK closes without a question and leaves the file as it was written.
    EXPECT_EQ(f.openCount(), 0);
    EXPECT_EQ(f.readTable(PoisonTypesTable::FileName), lines);
    // Reopening shows the file's method, not the typed one.
    w = openPoisons(f);
    EXPECT_EQ(w->cmbClass[1]->Text(), sampletables::poisons(false).Classes[1].Method);
}
