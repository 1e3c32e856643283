// The four record sheets opened through the main menu on a record whose
// fixed part lost or gained a line: the sheet opens nothing, the ERROR names
// the file and the line after its fixed lines, and nothing is written.
#include "CharacterTestData.h"
#include "CreatureSheetHarness.h"
#include "GURPSCharacterTestData.h"
#include "library/EditorPatternHarness.h"
#include "platform/Form_ProgressBar.h"
#include "sheets/Form_LoadCharacter.h"
#include "sheets/Form_LoadCreature.h"
#include "shell/Form_Orvane.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Sheet {
    const char* name;
    const char* system;
    const char* file;  // below Data/<system>/
    const char* kind;  // as the refusal names the file
    int fixedLines;
    QStringList (*record)();  // a whole record, its physical description first
    bool character;           // opened with Characters > Load..., else Creatures > Load...
    const char* stem;         // of its control names
    const char* line2;        // the edit of line 2
};

const Sheet kSheets[] = {
    {"character sheet", "Tavorin", "Characters/Corvin Hale.chr", "character", characterfile::FixedLines,
     [] {
         characterfile::CharacterFile f = chartest::validCharacter("Corvin Hale");
         f.sections[0] = QStringList{"Tall, dark-haired, always dressed a little too well."};
         return f.toLines();
     },
     true, "Character", "edtCharacterRace"},
    {"GURPS character sheet", "GURPS", "Characters/Corvin Hale.chr", "character", gurpscharacterfile::FixedLines,
     [] { return gurpstest::characterFile("Corvin Hale"); }, true, "GURPSCharacter", "edtGURPSCharacterClass"},
    {"creature sheet", "Tavorin", "Creatures/Marsh Wolf.mon", "creature", creaturefile::FixedLines,
     [] { return creatureLines(creaturefile::FixedLines, validCreature("Marsh Wolf"), {{"Grey fur."}}); }, false,
     "Creature", "edtCreatureClimateTerrain"},
    {"GURPS creature sheet", "GURPS", "Creatures/Rock Gull.mon", "creature", gurpscreaturefile::FixedLines,
     [] { return creatureLines(gurpscreaturefile::FixedLines, validGURPSCreature("Rock Gull"), {{"White wings."}}); },
     false, "GURPSCreature", "edtGURPSCreatureClimateTerrain"},
};

// How the fixed part is damaged: a blank line deleted (line 5 when blank,
// else the last fixed line), or a blank line added before line 5.
struct Shift {
    const char* what;
    bool deleted;
};
const Shift kShifts[] = {{"a fixed line deleted", true}, {"a blank line added", false}};

// Picks the record's name in the list with a mouse click, then OK.
void choose(plat::TListBox* list, QPushButton* ok, const QString& name)
{
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Opens the record through its menu entry, as a user does.
void openThroughMenu(LibraryApp& app, const Sheet& s)
{
    const QString name = QFileInfo(QLatin1String(s.file)).completeBaseName();
    if (s.character) {
        app.open<TfrmLoadCharacter>(app.frm->cmdLoadCharacter, [name](TfrmLoadCharacter* d) {
            choose(d->lstLoadCharacter, d->btnLoadCharacterOK, name);
        });
    } else {
        app.open<TfrmLoadCreature>(app.frm->cmdLoadCreature, [name](TfrmLoadCreature* d) {
            choose(d->lstLoadCreature, d->btnLoadCreatureOK, name);
        });
    }
    app.settle();
}

} // namespace

TEST(ShiftedRecordSheets, AShiftedRecordOpensNoSheetAndIsToldWithItsFileAndLine)
{
    for (const Sheet& s : kSheets) {
        for (const Shift& shift : kShifts) {
            SCOPED_TRACE(std::string(s.name) + ", " + shift.what);
            LibraryApp app(QLatin1String(s.system));
            app.pf.writeBytes("Graphics/NoImage_Large.jpg", jpegOf(Qt::gray));
            const QString file = QLatin1String(s.file);
            const QStringList whole = s.record();
            ASSERT_EQ(whole.value(s.fixedLines), "##PHYSICAL_DESCRIPTION##");

            // The whole record opens: the table's records are sound.
            app.write(file, whole);
            openThroughMenu(app, s);
            ASSERT_EQ(app.frm->childForms().size(), 1) << app.prompts.last().toStdString();
            app.frm->closeAllChildren();
            app.settle();

            QStringList shifted = whole;
            if (shift.deleted) shifted.removeAt(whole.at(4).isEmpty() ? 4 : s.fixedLines - 1);
            else shifted.insert(4, QString());
            app.write(file, shifted);
            const QMap<QString, QByteArray> before = app.pf.snapshot();
            app.prompts.clear();
            openThroughMenu(app, s);

            const QString holds = shifted.at(s.fixedLines);
            EXPECT_NE(holds, "##PHYSICAL_DESCRIPTION##");
            const QString where = QStringLiteral("%1, line %2: The %3 file holds \"%4\" instead of the marker "
                                                 "\"##PHYSICAL_DESCRIPTION##\" after its %5 fixed lines")
                                      .arg(QDir::toNativeSeparators(app.pf.file(app.data(file))),
                                           QString::number(s.fixedLines + 1), QLatin1String(s.kind), holds,
                                           QString::number(s.fixedLines));
            ASSERT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
            EXPECT_TRUE(app.prompts.last().contains(where)) << app.prompts.last().toStdString();
            EXPECT_TRUE(app.frm->childForms().isEmpty());
            EXPECT_FALSE(app.frm->frmProgressBar->isVisible());
            EXPECT_TRUE((s.character ? app.frm->cmdLoadCharacter : app.frm->cmdLoadCreature)->isEnabled());
            EXPECT_EQ(app.pf.snapshot(), before);
        }
    }
}

TEST(ShiftedRecordSheets, ALinePastedWithLineBreaksIsSavedAsOneLineAndTheRecordOpensAgain)
{
    // Text copied from elsewhere may hold line breaks; the sheet's one-line
    // field takes its first line, so the saved record keeps its layout.
    for (const Sheet& s : kSheets) {
        SCOPED_TRACE(s.name);
        LibraryApp app(QLatin1String(s.system));
        app.pf.writeBytes("Graphics/NoImage_Large.jpg", jpegOf(Qt::gray));
        gurpstest::writeLibrary(app.pf);
        const QString file = QLatin1String(s.file);
        const QStringList whole = s.record();
        app.write(file, whole);
        openThroughMenu(app, s);
        ASSERT_EQ(app.frm->childForms().size(), 1) << app.prompts.last().toStdString();
        QWidget* sheet = app.frm->childForms().first();

        auto* edit = sheet->findChild<QLineEdit*>(QLatin1String(s.line2));
        ASSERT_NE(edit, nullptr);
        reachField(edit);
        edit->setFocus();
        edit->selectAll();
        QApplication::clipboard()->setText("Marsh country\r\nand the fens beyond\r\n");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(edit->text(), "Marsh country");
        app.prompts.yes();
        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("btn%1OK").arg(QLatin1String(s.stem))),
                          Qt::LeftButton);
        app.settle();
        ASSERT_TRUE(app.frm->childForms().isEmpty()) << app.prompts.last().toStdString();

        QStringList expected = whole;
        expected[1] = "Marsh country";
        EXPECT_EQ(app.read(file), expected);
        app.prompts.clear();
        openThroughMenu(app, s);
        EXPECT_EQ(app.frm->childForms().size(), 1) << app.prompts.last().toStdString();
        EXPECT_TRUE(app.prompts.texts("message").isEmpty());
    }
}
