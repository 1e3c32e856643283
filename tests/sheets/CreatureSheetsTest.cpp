// What the built-in and the GURPS creature sheets do alike: refusing what
// does not convert, refusing a file cut short, leaving both files as they
// were when a save fails, and the progress of their opening.
#include "CreatureSheetHarness.h"

#include "platform/FileFaults.h"
#include "platform/FileSystem.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Picture.h"
#include "sheets/Form_Creature.h"
#include "sheets/Form_GURPS_Creature.h"

#include <QDir>
#include <QProgressBar>

namespace {

QByteArray jpeg(QColor colour)
{
    // Encodes a 30 by 20 picture filled with one colour, so a test can tell which picture ended up
    // in a file by comparing that file's bytes with the jpeg of the colour it expects.
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(colour);
    return plat::encodeJpeg(img);
}

// The files and folders that differ between two snapshots of the program folder.
QStringList changed(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    // A path is listed when it is new in after or its bytes differ. The second loop adds paths
    // that are gone from after. Paths with equal bytes in both are left out, so an empty list
    // means the folder is exactly as it was.
    QStringList paths;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()) || before.value(it.key()) != it.value()) paths << it.key();
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key())) paths << it.key();
    return paths;
}

// One of the two sheets: its rule system, the stem of its control names and
// its file layout.
struct Kind {
    // Passed to CreatureApp as the rule system the harness starts with.
    const char* system;
    // Sits between the prefix and the role in every control name; see nameOf.
    const char* stem;
    // How many fixed lines the record layout has; the short-file test cuts a record to fewer than
    // this.
    int fixedLines;
    // Gives, for a creature name, the values that creatureLines turns into a well-formed record
    // for this kind.
    QMap<int, QString> (*valid)(const QString&);
};
// The tests tell the two kinds apart by address (for example &c.kind == &kBuiltIn), so each must
// stay one object, and anything holding a Kind must hold a reference to it.
const Kind kBuiltIn{"Tavorin", "Creature", creaturefile::FixedLines, validCreature};
const Kind kGURPS{"GURPS", "GURPSCreature", gurpscreaturefile::FixedLines, validGURPSCreature};

struct App : CreatureApp {
    // Every App starts with a valid Marsh Wolf record and a dark grey picture on disk, whatever
    // the test adds later.
    explicit App(const Kind& k) : CreatureApp(QLatin1String(k.system)), kind(k)
    {
        write("Creatures/Marsh Wolf.mon", creatureLines(k.fixedLines, k.valid("Marsh Wolf")));
        pf.writeBytes(data("Creatures/Marsh Wolf.jpg"), jpeg(Qt::darkGray));
    }
    sheets::TCreatureSheet* open(const QString& name = QStringLiteral("Marsh Wolf"))
    {
        // Returns the sheet opened through the program's menu; callers assert it is not null
        // before they use it.
        return openThroughMenu<sheets::TCreatureSheet>(name);
    }
    // A control of the sheet by the part of its name after its prefix and stem.
    QString nameOf(const char* prefix, const char* role) const
    {
        // For example, with the GURPS kind, nameOf("edt", "Diet") gives "edtGURPSCreatureDiet",
        // page(s, "2") looks up "pagGURPSCreaturePage2", and nameOf("img", "") gives
        // "imgGURPSCreature".
        return QLatin1String(prefix) + QLatin1String(kind.stem) + QLatin1String(role);
    }
    plat::TEdit* edit(sheets::TCreatureSheet* s, const char* role) const { return s->edit(nameOf("edt", role)); }
    QWidget* page(sheets::TCreatureSheet* s, const char* number) const
    {
        return s->control(nameOf("pag", "Page") + QLatin1String(number));
    }
    // OK, answering the save question with Yes.
    void saveWithOK(sheets::TCreatureSheet* s)
    {
        // The Yes answer is queued before the click because the question is asked while the click
        // is handled.
        prompts.yes();
        QTest::mouseClick(s->findChild<QPushButton*>(nameOf("btn", "OK")), Qt::LeftButton);
        settle();
    }
    // A reference: an App must not outlive the Kind it was built from. kBuiltIn and kGURPS live
    // for the whole run.
    const Kind& kind;
};

} // namespace

TEST(CreatureSheets, ATypedValueThatDoesNotConvertIsRefusedOnItsPage)
{
    struct Case {
        const Kind& kind;
        const char* field;  // after "edt" and the stem
        const char* typed;
        const char* message;
        const char* page;
    } cases[] = {
        {kBuiltIn, "MaxAppearing", "2-5", "Creature maximum number appearing must be a round number.", "1"},
        {kBuiltIn, "ExperienceValue", "1,000", "Creature experience value must be a round number.", "1"},
        {kBuiltIn, "HitDiceModifier", "+1d", "Creature hit dice modifier must be a round number.", "2"},
        {kBuiltIn, "CombatMeleeModifier", "abc", "Creature melee attack modifier must be a round number.", "2"},
        {kBuiltIn, "CombatRangedModifier", "1.5", "Creature ranged attack modifier must be a round number.", "2"},
        {kGURPS, "MaxAppearing", "2-5", "Creature maximum number appearing must be a round number.", "1"},
    };
    for (const Case& c : cases) {
        // A fresh App for each case, so prompts and files from one case cannot reach the next.
        App app(c.kind);
        sheets::TCreatureSheet* s = app.open();
        ASSERT_NE(s, nullptr);
        // Taken after opening, so only what the save writes is compared.
        const QMap<QString, QByteArray> before = app.pf.snapshot();
        typeText(app.edit(s, c.field), QString::fromUtf8(c.typed));
        // Moves to another page first (5 for the built-in sheet, 6 for GURPS), so the page check
        // below shows that the failed save brought back the page of the bad field.
        reachField(app.page(s, &c.kind == &kBuiltIn ? "5" : "6"));
        app.saveWithOK(s);
        // Exactly one message, and it is this one.
        EXPECT_EQ(app.prompts.texts("message"), QStringList({QLatin1String(c.message)})) << c.field;
        EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"})) << c.field;
        ASSERT_NE(app.window<sheets::TCreatureSheet>(), nullptr) << c.field;
        EXPECT_EQ(s->pageControl()->currentWidget(), app.page(s, c.page)) << c.field;
        // The typed text stays for the user to mend, and nothing was written.
        EXPECT_EQ(app.edit(s, c.field)->text(), QString::fromUtf8(c.typed)) << c.field;
        EXPECT_EQ(changed(before, app.pf.snapshot()), QStringList()) << c.field;

        // Mended, the record saves with the value as typed.
        app.prompts.clear();
        typeText(app.edit(s, c.field), QStringLiteral("$10"));
        app.saveWithOK(s);
        EXPECT_TRUE(app.prompts.texts("message").isEmpty()) << app.prompts.last().toStdString();
        EXPECT_EQ(app.window<sheets::TCreatureSheet>(), nullptr) << c.field;
        // lineOf counts lines from 1 and read's list counts from 0, hence line - 1.
        // QStringList::value gives an empty string past the end, so a record that is too short
        // fails the comparison instead of crashing.
        const int line = &c.kind == &kBuiltIn ? creaturefile::lineOf(app.nameOf("edt", c.field))
                                                      : gurpscreaturefile::lineOf(app.nameOf("edt", c.field));
        EXPECT_EQ(app.read("Creatures/Marsh Wolf.mon").value(line - 1), "$10") << c.field;
    }
}

TEST(CreatureSheets, ANameWithAFullStopIsSavedUnderThatName)
{
    // The name is the file's and cannot be typed over: the name rule is for
    // names that would make a new file, not for the one opened.
    for (const Kind* kind : {&kBuiltIn, &kGURPS}) {
        App app(*kind);
        // A second record whose file name and first line both hold a full stop.
        app.write("Creatures/Dr. Grub.mon", creatureLines(kind->fixedLines, kind->valid("Dr. Grub")));
        sheets::TCreatureSheet* s = app.open("Dr. Grub");
        ASSERT_NE(s, nullptr) << kind->system;
        EXPECT_TRUE(app.edit(s, "Name")->isReadOnly());
        typeText(app.edit(s, "Diet"), "Moss");
        app.saveWithOK(s);
        EXPECT_TRUE(app.prompts.texts("message").isEmpty()) << app.prompts.last().toStdString();
        EXPECT_EQ(app.window<sheets::TCreatureSheet>(), nullptr) << kind->system;
        // Cast to int because the two Diet enumerators have different types and the conditional
        // needs one.
        const int diet = kind == &kBuiltIn ? int(creaturefile::Diet) : int(gurpscreaturefile::Diet);
        EXPECT_EQ(app.read("Creatures/Dr. Grub.mon").value(diet - 1), "Moss") << kind->system;
    }
}

TEST(CreatureSheets, AFileShorterThanItsLayoutOpensNoSheet)
{
    for (const Kind* kind : {&kBuiltIn, &kGURPS}) {
        // An empty file, a partial one, and a file exactly one line short of the layout.
        for (int lines : {0, 20, kind->fixedLines - 1}) {
            App app(*kind);
            QStringList cut = creatureLines(kind->fixedLines, kind->valid("Marsh Wolf")).mid(0, lines);
            app.write("Creatures/Marsh Wolf.mon", cut);
            const QMap<QString, QByteArray> before = app.pf.snapshot();
            app.open();
            app.settle();
            const QString where = QDir::toNativeSeparators(app.pf.file(app.data("Creatures/Marsh Wolf.mon")))
                                  + QStringLiteral(", line %1: The creature file ends before its %2 fixed lines")
                                        .arg(lines + 1)
                                        .arg(kind->fixedLines);
            ASSERT_EQ(app.prompts.texts("message").size(), 1) << kind->system << lines;
            EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
            EXPECT_TRUE(app.prompts.last().contains(where)) << app.prompts.last().toStdString();
            EXPECT_EQ(app.window<sheets::TCreatureSheet>(), nullptr) << kind->system << lines;
            // After the refusal the progress window is hidden and the load button is usable again.
            EXPECT_FALSE(app.frm->frmProgressBar->isVisible());
            EXPECT_TRUE(app.frm->cmdLoadCreature->isEnabled());
            // Opening a cut-short file writes nothing.
            EXPECT_EQ(changed(before, app.pf.snapshot()), QStringList());
        }
        // Every fixed line there, and no description section at all: it opens.
        App app(*kind);
        // mid(0, fixedLines) drops whatever creatureLines puts after the fixed lines, leaving
        // exactly the fixed part.
        QStringList whole = creatureLines(kind->fixedLines, kind->valid("Marsh Wolf")).mid(0, kind->fixedLines);
        app.write("Creatures/Marsh Wolf.mon", whole);
        EXPECT_NE(app.open(), nullptr) << kind->system;
        EXPECT_TRUE(app.prompts.texts("message").isEmpty()) << app.prompts.last().toStdString();
    }
}

TEST(CreatureSheets, ASaveThatCannotWriteBothFilesChangesNeither)
{
    // The opened file "Ghost Copy" names the creature "Ghost" in its first
    // line, so the save writes Ghost.mon and Ghost.jpg.
    struct Case {
        const char* what;
        const char* inTheWay;  // a folder stands where this file goes
        bool oldPicture;       // Ghost.jpg was there before
    } cases[] = {
        {"a folder where the picture goes", "Ghost.jpg", false},
        {"a folder where the record goes", "Ghost.mon", true},
        {"a folder where the record goes, no picture before", "Ghost.mon", false},
    };
    for (const Kind* kind : {&kBuiltIn, &kGURPS}) {
        for (const Case& c : cases) {
            App app(*kind);
            // The file is called Ghost Copy, but the name given to valid is Ghost.
            app.write("Creatures/Ghost Copy.mon", creatureLines(kind->fixedLines, kind->valid("Ghost")));
            app.pf.writeBytes(app.data("Creatures/Ghost Copy.jpg"), jpeg(Qt::red));
            // A folder at the target path makes writing that file fail.
            app.pf.mkdir(app.data(QStringLiteral("Creatures/") + c.inTheWay));
            // A blue old picture, distinct from the red one of Ghost Copy, so overwriting it would
            // show in the snapshot.
            if (c.oldPicture) app.pf.writeBytes(app.data("Creatures/Ghost.jpg"), jpeg(Qt::blue));
            sheets::TCreatureSheet* s = app.open("Ghost Copy");
            ASSERT_NE(s, nullptr);
            const QMap<QString, QByteArray> before = app.pf.snapshot();
            typeText(app.edit(s, "Diet"), QStringLiteral("Mist"));
            app.saveWithOK(s);
            ASSERT_EQ(app.prompts.texts("message").size(), 1) << kind->system << " " << c.what;
            EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
            const QString message = app.prompts.last();
            const QString file = app.pf.file(app.data(QStringLiteral("Creatures/") + c.inTheWay));
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file))) << message.toStdString();
            EXPECT_TRUE(message.contains(plat::folderInTheWayReason())) << message.toStdString();
            // Neither the record nor the picture was written, even when the failing file was not
            // the first one written.
            EXPECT_EQ(changed(before, app.pf.snapshot()), QStringList()) << kind->system << " " << c.what;
            // The sheet stays open and still marked changed, so the edit is not lost.
            EXPECT_NE(app.window<sheets::TCreatureSheet>(), nullptr);
            EXPECT_TRUE(s->Changed);
        }

        // A record held by another program after a new picture was chosen:
        // the old picture comes back.
        App app(*kind);
        // A path with no data folder, kept apart from the creature files.
        app.pf.writeBytes("chosen.jpg", jpeg(Qt::green));
        sheets::TCreatureSheet* s = app.open();
        ASSERT_NE(s, nullptr);
        // The answer the picture dialog opened by the double-click will take.
        app.prompts.pictures << app.pf.file("chosen.jpg");
        QTest::mouseDClick(s->findChild<QWidget*>(app.nameOf("img", "")), Qt::LeftButton);
        ASSERT_TRUE(s->Changed);
        const QMap<QString, QByteArray> before = app.pf.snapshot();
        plat::FileFaults faults;
        const QString record = app.pf.file(app.data("Creatures/Marsh Wolf.mon"));
        // Locking the record makes its write fail with the system's access-denied text, which the
        // message must carry.
        faults.lock(record);
        app.saveWithOK(s);
        ASSERT_EQ(app.prompts.texts("message").size(), 1) << kind->system;
        EXPECT_TRUE(app.prompts.last().contains(QDir::toNativeSeparators(record))) << app.prompts.last().toStdString();
        EXPECT_TRUE(app.prompts.last().contains(QString::fromLocal8Bit(strerror(EACCES))))
            << app.prompts.last().toStdString();
        // The snapshot still holds the dark grey Marsh Wolf.jpg, not the chosen green one.
        EXPECT_EQ(changed(before, app.pf.snapshot()), QStringList()) << kind->system;
        EXPECT_NE(app.window<sheets::TCreatureSheet>(), nullptr);
    }
}

TEST(CreatureSheets, APictureThatCannotBeReadShowsThePlaceholderAndStaysUntilANewOneIsChosen)
{
    for (const Kind* kind : {&kBuiltIn, &kGURPS}) {
        SCOPED_TRACE(kind->system);
        App app(*kind);
        // Fourteen bytes that do not make a whole picture. The length is given explicitly so
        // exactly these bytes are written.
        const QByteArray damaged("\xFF\xD8\xFF\xE0 cut short", 14);
        const QString picture = app.data("Creatures/Marsh Wolf.jpg");
        app.pf.writeBytes(picture, damaged);
        app.pf.writeBytes("chosen.jpg", jpeg(Qt::green));
        sheets::TCreatureSheet* s = app.open();
        ASSERT_NE(s, nullptr);
        auto* box = s->findChild<plat::TPictureBox*>(app.nameOf("img", ""));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
        EXPECT_TRUE(app.prompts.last().contains(QDir::toNativeSeparators(app.pf.file(picture))))
            << app.prompts.last().toStdString();
        // The placeholder is shown in place of the unreadable file.
        EXPECT_EQ(box->jpegBytes(), sheets::placeholderPicture());
        // Showing the placeholder does not count as a change to the sheet.
        EXPECT_FALSE(s->Changed);

        // Saved without a new picture: the damaged file stays as it was.
        typeText(app.edit(s, "Diet"), QStringLiteral("Eels"));
        app.saveWithOK(s);
        EXPECT_EQ(app.window<sheets::TCreatureSheet>(), nullptr);
        // The damaged bytes are still on disk after the save.
        EXPECT_EQ(app.pf.bytes(picture), damaged);

        // A picture the user chooses replaces it.
        app.prompts.clear();
        // The earlier save closed the sheet, so it is opened again.
        s = app.open();
        ASSERT_NE(s, nullptr);
        app.prompts.pictures << app.pf.file("chosen.jpg");
        QTest::mouseDClick(s->findChild<QWidget*>(app.nameOf("img", "")), Qt::LeftButton);
        EXPECT_TRUE(s->Changed);
        app.saveWithOK(s);
        EXPECT_EQ(app.window<sheets::TCreatureSheet>(), nullptr);
        // The file now holds the bytes of the chosen green picture.
        EXPECT_EQ(app.pf.bytes(picture), jpeg(Qt::green));
    }
}

TEST(CreatureSheets, AFirstLineInOtherLetterCaseRenamesTheFileToItsSpelling)
{
    for (const Kind* kind : {&kBuiltIn, &kGURPS}) {
        SCOPED_TRACE(kind->system);
        App app(*kind);
        // The file name is capitalised, but the name given to valid is all lower case.
        app.write("Creatures/Bog Hound.mon", creatureLines(kind->fixedLines, kind->valid("bog hound")));
        sheets::TCreatureSheet* s = app.open("Bog Hound");
        ASSERT_NE(s, nullptr);
        typeText(app.edit(s, "Diet"), QStringLiteral("Frogs"));
        app.saveWithOK(s);
        EXPECT_TRUE(app.prompts.texts("message").isEmpty()) << app.prompts.last().toStdString();
        EXPECT_EQ(app.window<sheets::TCreatureSheet>(), nullptr);
        // Sorted by name, case-sensitively, so "Marsh Wolf.mon" comes before "bog hound.mon".
        const QStringList files =
            QDir(app.pf.file(app.data("Creatures"))).entryList({"*.mon"}, QDir::Files, QDir::Name);
        // Only the lower-case file remains; the old spelling does not sit beside it.
        EXPECT_EQ(files, QStringList({"Marsh Wolf.mon", "bog hound.mon"}));
        const int diet = kind == &kBuiltIn ? int(creaturefile::Diet) : int(gurpscreaturefile::Diet);
        EXPECT_EQ(app.read("Creatures/bog hound.mon").value(diet - 1), "Frogs");
    }
}

TEST(CreatureSheets, TheProgressWindowCountsFromOne)
{
    struct Case {
        const Kind& kind;
        const char* page;  // shown after opening; empty for the opening itself
        int steps;
    } cases[] = {
        {kBuiltIn, "", 3}, {kBuiltIn, "41", 4}, {kBuiltIn, "42", 4}, {kBuiltIn, "43", 3},
        {kGURPS, "", 3},   {kGURPS, "3", 36},   {kGURPS, "42", 36},
    };
    for (const Case& c : cases) {
        App app(c.kind);
        sheets::TCreatureSheet* s = app.open();
        ASSERT_NE(s, nullptr);
        // For a named page, the bar is read after that page is reached, so it shows the work of
        // reaching the page. For an empty page, it shows the bar left by opening.
        if (*c.page) reachField(app.page(s, c.page));
        const QProgressBar* bar = app.frm->frmProgressBar->barProgress;
        // Counting from one, a bar of 3 steps runs from 1 to 3 and ends full at 3.
        EXPECT_EQ(bar->minimum(), 1) << c.kind.system << " " << c.page;
        EXPECT_EQ(bar->maximum(), c.steps) << c.kind.system << " " << c.page;
        EXPECT_EQ(bar->value(), c.steps) << c.kind.system << " " << c.page;
        // Whatever the count, the progress window is hidden once the work is done.
        EXPECT_FALSE(app.frm->frmProgressBar->isVisible());
    }
}
