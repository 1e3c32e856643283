// The GURPS character sheet opened, edited as a user does, checked and saved.
#include "GURPSSheetHarness.h"
#include "sheets/GURPSSheetBuild.h"
#include "sheets/GURPSSheetPages.h"
#include "sheets/Form_LoadCharacter.h"

#include "platform/FileFaults.h"
#include "platform/FileSystem.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <QMdiSubWindow>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

using namespace gurpstest;

namespace {
// Builds one group member for the play-value cases. The fatigue argument is stored in Stun, and
// kind defaults to "Character", so a case only gets a member of another kind by passing it, as
// with "Creature" below.
GroupMember character(const QString& name, int total, int current, int fatigue, const QString& kind = "Character")
{
    GroupMember m;
    m.Kind = kind;
    m.Name = name;
    m.TotalLife = total;
    m.CurrentLife = current;
    m.Stun = fatigue;
    return m;
}

// Chooses a picture of the program folder with a double-click on the sheet's
// picture, then saves with OK.
void chooseAndSave(GURPSApp& app, TfrmGURPSCharacter* s, const QString& picture)
{
    // Queues the path so the next picture prompt returns it; the double-click then opens that
    // prompt and takes the picture.
    app.prompts.pictures << app.pf.file(picture);
    doubleClick(s->imgGURPSCharacter);
    // Choosing a picture counts as an edit, and OK only asks to save a changed sheet, so the yes()
    // queued next answers that question and the record and the picture are written.
    EXPECT_TRUE(s->Changed);
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
}
} // namespace

TEST(GURPSCharacterSheet, OpensWithTheFileUnchangedAndClosesWithoutAQuestion)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow");
    auto* s = app.open("Ilsa Marrow");
    ASSERT_TRUE(app.isOpen(s));
    EXPECT_EQ(s->windowTitle(), "GURPS CHARACTER - Ilsa Marrow");
    EXPECT_EQ(s->objectName(), "frmGURPSCharacter");
    EXPECT_TRUE(s->edtGURPSCharacterName->isReadOnly());
    EXPECT_EQ(s->edtGURPSCharacterName->text(), "Ilsa Marrow");
    EXPECT_EQ(s->cmbGURPSCharacterSize->Text(), "Medium");
    EXPECT_EQ(named<plat::TComboBox>(s, "cmbGURPSCharacterEquipmentWeapon01")->Text(), "Spear");
    EXPECT_TRUE(named<plat::TCheckBox>(s, "chkGURPSCharacterEquipmentWeaponInUse01")->isChecked());
    EXPECT_EQ(named<plat::TEdit>(s, "edtGURPSCharacter2College01")->text(), "10");
    EXPECT_EQ(named<plat::TComboBox>(s, "cmbGURPSCharacter2College01")->Text(), "Quick Sprout");
    EXPECT_EQ(s->spnCarriedCoin[gurpscharacterfile::Gold]->Value(), 12);
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "19");  // as stored
    EXPECT_EQ(s->memGURPSCharacterHistoryDescription->Lines(), QStringList({"Grew up on the quay.", "Left at sixteen."}));
    EXPECT_FALSE(s->Changed);
    // The encumbrance labels are filled only when the combat page is first shown, so they are all
    // still empty just after opening.
    for (QLabel* l : s->lblGURPSCharacterEncumbranceValue) EXPECT_TRUE(l->text().isEmpty());
    // The load command stays disabled while a sheet is open and is enabled again once the sheet
    // closes.
    EXPECT_FALSE(app.frm->cmdLoadCharacter->isEnabled());
    // The class list: the spell folder's sub-folders, letter case ignored.
    EXPECT_EQ(s->cmbGURPSCharacterClass->Items(), QStringList({"Court Magic", "court Minor", "Hedge Magic"}));
    EXPECT_EQ(s->cmbGURPSCharacterClass->Text(), "Hedge Magic");
    // Pages and group boxes are silver.
    for (auto* p : s->pages) EXPECT_EQ(p->Color(), QColor(192, 192, 192));
    for (QGroupBox* g : s->findChildren<QGroupBox*>()) EXPECT_EQ(g->palette().color(QPalette::Window), QColor(192, 192, 192));
    // Setting the page's current colour again must not cause a repaint, so the invalidation count
    // stays the same.
    const int repaints = s->pagGURPSCharacterPage1->Invalidations;
    s->pagGURPSCharacterPage1->setColor(QColor(192, 192, 192));
    EXPECT_EQ(s->pagGURPSCharacterPage1->Invalidations, repaints);

    // The file is read before OK so the test can show that closing an unchanged sheet writes
    // nothing.
    const QStringList before = app.pf.read(app.chr("Ilsa Marrow"));
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    app.settle();
    EXPECT_FALSE(app.isOpen(s));
    // Changed is false, so OK closes without asking to save.
    EXPECT_TRUE(app.prompts.shown.isEmpty());
    EXPECT_EQ(app.pf.read(app.chr("Ilsa Marrow")), before);
    EXPECT_TRUE(app.frm->cmdLoadCharacter->isEnabled());
}

TEST(GURPSCharacterSheet, EveryFileLineHasItsControl)
{
    GURPSApp app;
    auto* s = new TfrmGURPSCharacter;
    // Every fixed line from 1 to 988 must have a control. The sheet is built directly rather than
    // through open, with app constructed first, and is deleted by hand at the end.
    for (int n = 1; n <= 988; ++n) EXPECT_NE(s->lineControl(n), nullptr) << "line " << n;
    // Controls named by the file's layout, by literal line numbers.
    const struct {
        int line;
        const char* name;
    } cases[] = {
        {1, "edtGURPSCharacterName"},
        {20, "cmbGURPSCharacterMovementWaterClass"},
        {31, "edtGURPSCharacterPointsSummaryTotal"},
        {43, "edtGURPSCharacterPerceptionModifier"},
        {52, "edtGURPSCharacterReactionReputation"},
        {56, "cmbGURPSCharacterAdvantage02"},
        {160, "edtGURPSCharacterDisadvantageNotes18"},
        {180, "edtGURPSCharacterCulturalFamiliriatyValue09"},
        {198, "edtGURPSCharacterLanguageValue09"},
        {306, "edtGURPSCharacterSkillNotes36"},
        {308, "edtGURPSCharacterCarriedWeight"},
        {374, "chkGURPSCharacterEquipmentWeaponInUse03"},
        {375, "cmbGURPSCharacterEquipmentWeapon03"},
        {422, "btnGURPSCharacterEquipmentPlatinum"},
        {431, "spnGURPSCharacterEquipmentCopper"},
        {432, "edtGURPSCharacterEquipmentWealthWeight"},
        {450, "edtGURPSCharacterEquipmentWealthNotes06"},
        {538, "edtGURPSCharacterEquipmentOtherNotes22"},
        {547, "btnGURPSCharacterEquipmentOtherCopper"},
        {548, "spnGURPSCharacterEquipmentOtherCopper"},
        {606, "cmbGURPSCharacterEquipmentOtherPossessions20"},
        {609, "cmbGURPSCharacterClass"},
        {737, "cmbGURPSCharacterCollege03"},
        {861, "edtGURPSCharacter4College31"},
        {862, "cmbGURPSCharacter4College31"},
        {988, "cmbGURPSCharacter6College31"},
    };
    for (const auto& c : cases) EXPECT_EQ(s->lineControl(c.line)->objectName(), c.name) << c.line;
    delete s;
}

TEST(GURPSCharacterSheet, EditsOnEveryPageAreSavedLineForLineAndReopenTheSame)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow");
    QByteArray portrait = plat::encodeJpeg(QImage(20, 30, QImage::Format_RGB32), 90);
    app.pf.writeBytes(app.jpg("Ilsa Marrow"), portrait);
    auto* s = app.open("Ilsa Marrow");
    // Starts as the file as written; each edit replaces its own line in this list.
    QStringList expected = app.pf.read(app.chr("Ilsa Marrow"));

    struct Edit {
        int page;
        const char* control;
        QString text;
        int line;
    };
    const Edit edits[] = {
        {0, "edtGURPSCharacterAge", "28", 3},
        {0, "edtGURPSCharacterDexterityModifier", "-1", 35},
        {0, "edtGURPSCharacterMovementPhasing", "1", 25},
        {1, "edtGURPSCharacterReactionStatus", "+2", 51},
        {2, "cmbGURPSCharacterDisadvantage18", "Curious", 158},
        {2, "edtGURPSCharacterAdvantageNotes02", "when it matters", 58},
        {3, "edtGURPSCharacterLanguage09", "Old Tongue", 197},
        {3, "edtGURPSCharacterTechnologyLevel", "4", 162},
        {4, "edtGURPSCharacterSkillPoints36", "8", 305},
        {5, "edtGURPSCharacterEquipmentArmorNotes14", "spare", 365},
        {5, "edtGURPSCharacterMovementModifier", "-1", 309},
        {6, "edtGURPSCharacterEquipmentOtherQty22", "0", 537},
        {6, "edtGURPSCharacterEquipmentWealthNotes06", "hidden", 450},
        {7, "edtGURPSCharacterEquipmentOtherPossessionsNotes20", "at home", 608},
        {8, "edtGURPSCharacterMagicNotes", "Teacher: Mother Wren", 610},
        {9, "edtGURPSCharacter3College28", "11", 792},
        {10, "cmbGURPSCharacter6College31", "Mirror Image", 988},
    };
    // Each tab is clicked before typing, so the edit is made on the visible page the way a user
    // makes it.
    for (const Edit& e : edits) {
        clickTab(s, e.page);
        EXPECT_EQ(s->tabGURPSTabSheet->currentIndex(), e.page);
        typeText(named<QWidget>(s, e.control), e.text);
        expected[e.line - 1] = e.text;
    }
    // Tab 11 holds the history memo. Ctrl+End and then Return start a new line after the fixture's
    // last line, "Left at sixteen."
    clickTab(s, 11);
    s->memGURPSCharacterHistoryDescription->setFocus();
    QTest::keyClick(s->memGURPSCharacterHistoryDescription, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(s->memGURPSCharacterHistoryDescription, Qt::Key_Return);
    QTest::keyClicks(s->memGURPSCharacterHistoryDescription, "Came home in spring.");
    // History is the file's last section, so the new memo line becomes the file's last line.
    expected.insert(expected.size(), "Came home in spring.");
    // The carried weight follows the other equipment row 22's quantity
    // edit: it did not change the sum.
    expected[308 - 1] = "19.47";

    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    app.settle();
    // If the sheet is still open, the last prompt, such as a validation message, is printed to
    // show why.
    ASSERT_FALSE(app.isOpen(s)) << app.prompts.last().toStdString();
    EXPECT_EQ(app.prompts.texts("question"), QStringList({"The character has changed. Would you like to save it?"}));
    EXPECT_EQ(app.prompts.titles("question"), QStringList({"WARNING"}));
    const QStringList saved = app.pf.read(app.chr("Ilsa Marrow"));
    // The sizes are checked first so the loop below never indexes past the end of either list.
    ASSERT_EQ(saved.size(), expected.size());
    for (int i = 0; i < saved.size(); ++i) EXPECT_EQ(saved.at(i), expected.at(i)) << "line " << i + 1;
    EXPECT_EQ(app.pf.bytes(app.jpg("Ilsa Marrow")), portrait);

    // Reopened, the sheet shows what was saved, and saving again writes the
    // same lines.
    auto* again = app.open("Ilsa Marrow");
    // The reopened sheet's collected values are compared with a parse of the saved lines, not with
    // the text of the file.
    EXPECT_EQ(again->collect().lines, gurpstest::parsed(saved).lines);
    EXPECT_EQ(again->memGURPSCharacterHistoryDescription->Lines().last(), "Came home in spring.");
    // Changed is forced on so that OK goes through the question and the save without any edit; the
    // file written must equal the first save.
    again->Changed = true;
    app.prompts.yes();
    QTest::mouseClick(again->btnGURPSCharacterOK, Qt::LeftButton);
    app.settle();
    EXPECT_EQ(app.pf.read(app.chr("Ilsa Marrow")), saved);
}

TEST(GURPSCharacterSheet, PlayValuesComeFromTheLastLoadedMemberOfTheSameName)
{
    const struct {
        QVector<QVector<GroupMember>> groups;
        QString total, current, fatigue;
        bool changed;
        QString storedFatigue = "10";
    } cases[] = {
        {{}, "12", "11", "10", false},
        {{{character("Other", 30, 30, 3)}}, "12", "11", "10", false},
        {{{character("Ilsa Marrow", 12, 11, 10)}}, "12", "11", "10", false},
        {{{character("Ilsa Marrow", 14, 6, 2)}}, "14", "6", "2", true},
        {{{character("Ilsa Marrow", 14, 6, 2)}, {}, {character("Ilsa Marrow", 15, 9, 4)}}, "15", "9", "4", true},
        {{{character("Ilsa Marrow", 14, 6, 2, "Creature")}, {character("ilsa marrow", 1, 1, 1)}}, "12", "11", "10", false},
        // An empty fatigue plays as 0 and stays empty.
        {{{character("Ilsa Marrow", 12, 11, 0)}}, "12", "11", "", false, ""},
        {{{character("Ilsa Marrow", 12, 11, 3)}}, "12", "11", "3", true, ""},
    };
    for (const auto& c : cases) {
        GURPSApp app;
        app.writeCharacter("Ilsa Marrow", {{14, c.storedFatigue}});
        for (const auto& members : c.groups) {
            Group g;
            g.Members = members;
            // Groups are added in the case's order, which is the load order the sheet looks
            // through.
            app.frm->Game.LoadedGroups << g;
        }
        auto* s = app.open("Ilsa Marrow");
        EXPECT_EQ(s->edtGURPSCharacterTotalHP->text(), c.total);
        EXPECT_EQ(s->edtGURPSCharacterCurrentHP->text(), c.current);
        EXPECT_EQ(s->edtGURPSCharacterCurrentFatigue->text(), c.fatigue);
        EXPECT_EQ(s->edtGURPSCharacterTotalFatigue->text(), "12");
        EXPECT_EQ(s->Changed, c.changed);
        // A changed sheet asks to save on OK, and no() lets it close without writing; the next
        // line checks that exactly one question was asked.
        if (c.changed) app.prompts.no();
        QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
        EXPECT_EQ(app.prompts.texts("question").size(), c.changed ? 1 : 0);
    }
}

TEST(GURPSCharacterSheet, TheFirstFailingCheckShowsItsPageAndKeepsTheSheetOpen)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow");
    auto* s = app.open("Ilsa Marrow");
    const QStringList before = app.pf.read(app.chr("Ilsa Marrow"));
    // "x" fails the age check and the weight is emptied. Only the first failing check is reported,
    // so the message names the age and not the weight.
    typeText(s->edtGURPSCharacterAge, "x");
    typeText(s->edtGURPSCharacterWeight, "");
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    EXPECT_TRUE(app.isOpen(s));
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"Character age must be a round number."}));
    EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
    // Tab 0, the page with the age field, is at the front.
    EXPECT_EQ(s->tabGURPSTabSheet->currentIndex(), 0);
    EXPECT_TRUE(s->Changed);

    // Mended, the next OK asks again and reports the weight.
    typeText(s->edtGURPSCharacterAge, "30");
    // clear() empties the recorded prompts, so the counts below cover only this OK.
    app.prompts.clear();
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    // The save question is asked again before the checks run, and then the weight check fails.
    EXPECT_EQ(app.prompts.texts("question").size(), 1);
    EXPECT_EQ(app.prompts.texts("message"), QStringList({"Character weight must be a round number."}));

    // A fault on page 5.2 brings that page to the front and fills its lists.
    typeText(s->edtGURPSCharacterWeight, "75");
    // Page 6 has not been shown yet, so its lists are not filled.
    EXPECT_FALSE(s->PageFilled[gurpscharacterchecks::PageEquipment2]);
    // Visiting tab 6 fills it. The test then sets its flag back to false so it can see the failing
    // check fill the page again when it brings the page forward.
    s->tabGURPSTabSheet->setCurrentIndex(0);
    clickTab(s, 6);
    typeText(s->edtGURPSCharacterEquipmentWealthWeight, "-1");
    clickTab(s, 0);
    s->PageFilled[gurpscharacterchecks::PageEquipment2] = false;
    app.prompts.clear();
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    EXPECT_EQ(app.prompts.texts("message"),
              QStringList({"Weight of single unit of wealth must be greater or equal than zero."}));
    // The wealth weight field is on tab 6, so the failing check brings that tab to the front even
    // though tab 0 was showing.
    EXPECT_EQ(s->tabGURPSTabSheet->currentIndex(), 6);
    EXPECT_TRUE(s->PageFilled[gurpscharacterchecks::PageEquipment2]);
    // "Lantern" comes from the library's Normal equipment folder; finding it in the first
    // other-equipment row shows that the page's lists were filled.
    EXPECT_TRUE(s->rowName(TfrmGURPSCharacter::Rows::Other, 1)->Items().contains("Lantern"));
    // None of the three refused saves wrote the file.
    EXPECT_EQ(app.pf.read(app.chr("Ilsa Marrow")), before);

    // No closes without saving.
    app.prompts.no();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    app.settle();
    EXPECT_FALSE(app.isOpen(s));
    EXPECT_EQ(app.pf.read(app.chr("Ilsa Marrow")), before);
}

TEST(GURPSCharacterSheet, UnchangedSheetClosesEvenWithFieldsThatWouldFail)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow", {{3, "old"}, {8, ""}});
    auto* s = app.open("Ilsa Marrow");
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    app.settle();
    EXPECT_FALSE(app.isOpen(s));
    EXPECT_TRUE(app.prompts.shown.isEmpty());
}

TEST(GURPSCharacterSheet, CancelClosesWithoutAQuestionAndWritesNothing)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow");
    auto* s = app.open("Ilsa Marrow");
    const QStringList before = app.pf.read(app.chr("Ilsa Marrow"));
    // Typing marks the sheet changed; Cancel still closes without the save question.
    typeText(s->edtGURPSCharacterClass, "Smuggler");
    QTest::mouseClick(s->btnGURPSCharacterCancel, Qt::LeftButton);
    app.settle();
    EXPECT_FALSE(app.isOpen(s));
    EXPECT_TRUE(app.prompts.shown.isEmpty());
    EXPECT_EQ(app.pf.read(app.chr("Ilsa Marrow")), before);
    // Cancel writes no picture either, unlike OK, which writes the placeholder when there is no
    // picture (next test).
    EXPECT_FALSE(app.pf.exists(app.jpg("Ilsa Marrow")));
    EXPECT_TRUE(app.frm->cmdLoadCharacter->isEnabled());
}

TEST(GURPSCharacterSheet, ACharacterWithoutAPictureIsSavedWithThePlaceholder)
{
    GURPSApp app;
    app.writeCharacter("Tobin Reed");
    auto* s = app.open("Tobin Reed");
    typeText(s->edtGURPSCharacterAppearance, "Plain");
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    // This character has no picture file, so saving writes the placeholder's bytes as the picture.
    EXPECT_EQ(app.pf.bytes(app.jpg("Tobin Reed")), gurpssheet::placeholderPicture());
    // The placeholder is a JPEG that decodes to 250x250.
    EXPECT_EQ(plat::decodeJpeg(gurpssheet::placeholderPicture()).size(), QSize(250, 250));
}

TEST(GURPSCharacterSheet, AChosenPictureIsSavedAsChosen)
{
    GURPSApp app;
    app.writeCharacter("Tobin Reed");
    const QByteArray chosen = plat::encodeJpeg(QImage(40, 40, QImage::Format_RGB32), 90);
    app.pf.writeBytes("Pictures/tobin.jpg", chosen);
    // A file with a .jpg name whose content is a line of text.
    app.pf.write("Pictures/notes.jpg", {"not a picture"});
    auto* s = app.open("Tobin Reed");
    // Cancelled: nothing changes.
    doubleClick(s->imgGURPSCharacter);
    EXPECT_FALSE(s->Changed);
    // A file that is not a JPEG picture is refused.
    app.prompts.pictures << app.pf.file("Pictures/notes.jpg");
    doubleClick(s->imgGURPSCharacter);
    EXPECT_FALSE(s->Changed);
    // The text file is refused with a message, and Changed stays false.
    EXPECT_TRUE(app.prompts.last().contains("is not a JPEG picture."));
    chooseAndSave(app, s, "Pictures/tobin.jpg");
    EXPECT_EQ(app.pf.bytes(app.jpg("Tobin Reed")), chosen);
}

TEST(GURPSCharacterSheet, APictureThatCannotBeReadIsReportedAndKeptUntilANewOneIsChosen)
{
    GURPSApp app;
    app.writeCharacter("Tobin Reed");
    app.writeCharacter("Ilsa Marrow");
    // A 14-byte picture file for the record, which the test expects to fail reading.
    const QByteArray damaged("\xFF\xD8\xFF\xE0 cut short", 14);
    app.pf.writeBytes(app.jpg("Tobin Reed"), damaged);
    const QByteArray chosen = plat::encodeJpeg(QImage(40, 40, QImage::Format_RGB32), 90);
    app.pf.writeBytes("Pictures/tobin.jpg", chosen);
    // Characters > "Load...": the second character, chosen with the keyboard.
    auto openThroughMenu = [&app] {
        app.prompts.onModal<TfrmLoadCharacter>([](TfrmLoadCharacter* d) {
            d->lstLoadCharacter->setFocus();
            QTest::keyClick(d->lstLoadCharacter, Qt::Key_Down);
            QTest::mouseClick(d->btnLoadCharacterOK, Qt::LeftButton);
        });
        app.frm->cmdLoadCharacter->trigger();
        const auto sheets = app.windows<TfrmGURPSCharacter>();
        return sheets.isEmpty() ? nullptr : sheets.first();
    };

    TfrmGURPSCharacter* s = openThroughMenu();
    ASSERT_NE(s, nullptr);
    // The load dialog's preview says it first; the sheet opens and says it too.
    const QString picture = QDir::toNativeSeparators(app.pf.file(app.jpg("Tobin Reed")));
    // Two errors are shown: one from the load dialog's preview and one from the sheet as it opens.
    // Both contain the picture's path in native separators.
    EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR", "ERROR"}));
    for (const QString& text : app.prompts.texts("message")) EXPECT_TRUE(text.contains(picture)) << text.toStdString();
    EXPECT_TRUE(app.prompts.last().endsWith("could not be read. It is left as it is."));
    // The sheet shows the placeholder in place of the unreadable picture, and opening that way
    // leaves the sheet unchanged.
    EXPECT_EQ(s->imgGURPSCharacter->jpegBytes(), gurpssheet::placeholderPicture());
    EXPECT_EQ(s->edtGURPSCharacterName->text(), "Tobin Reed");
    EXPECT_FALSE(s->Changed);

    // Saved without a new picture: the damaged file stays as it was.
    typeText(s->edtGURPSCharacterAppearance, "Plain");
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    app.settle();
    EXPECT_FALSE(app.isOpen(s));
    EXPECT_EQ(app.pf.read(app.chr("Tobin Reed")).value(gurpscharacterfile::Appearance - 1), "Plain");
    // Saving with no newly chosen picture leaves the damaged file byte for byte as it was; the
    // placeholder is not written over it.
    EXPECT_EQ(app.pf.bytes(app.jpg("Tobin Reed")), damaged);

    // A picture the user chooses replaces it.
    app.prompts.clear();
    s = openThroughMenu();
    ASSERT_NE(s, nullptr);
    chooseAndSave(app, s, "Pictures/tobin.jpg");
    EXPECT_EQ(app.pf.bytes(app.jpg("Tobin Reed")), chosen);
}

TEST(GURPSCharacterSheet, ANameWithAFullStopIsSavedUnderThatName)
{
    GURPSApp app;
    app.writeCharacter("Dr. Ilsa");
    app.pf.writeBytes(app.jpg("Dr. Ilsa"), plat::encodeJpeg(QImage(40, 40, QImage::Format_RGB32), 90));
    app.prompts.onModal<TfrmLoadCharacter>([](TfrmLoadCharacter* d) {
        QListWidget* list = d->lstLoadCharacter;
        // The item is found by exact text and clicked at its own rectangle, so the choice does not
        // depend on its position in the list.
        const QList<QListWidgetItem*> found = list->findItems("Dr. Ilsa", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        QTest::mouseClick(d->btnLoadCharacterOK, Qt::LeftButton);
    });
    app.frm->cmdLoadCharacter->trigger();
    ASSERT_EQ(app.windows<TfrmGURPSCharacter>().size(), 1);
    TfrmGURPSCharacter* s = app.windows<TfrmGURPSCharacter>().first();
    EXPECT_TRUE(s->edtGURPSCharacterName->isReadOnly());
    typeText(s->edtGURPSCharacterAppearance, "Plain");
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    app.settle();
    // A full stop in the name of the file being opened is accepted: no message, and the record is
    // saved under that name.
    EXPECT_TRUE(app.prompts.texts("message").isEmpty()) << app.prompts.last().toStdString();
    EXPECT_FALSE(app.isOpen(s));
    EXPECT_EQ(app.pf.read(app.chr("Dr. Ilsa")).value(gurpscharacterfile::Appearance - 1), "Plain");

    // A first line that names another file is held to the rule.
    app.writeCharacter("Tobin", {{gurpscharacterfile::Name, "Tobin.Two"}});
    s = app.open("Tobin");
    typeText(s->edtGURPSCharacterAppearance, "Plain");
    app.prompts.clear();
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    EXPECT_EQ(app.prompts.texts("message"),
              QStringList{"Character name must not contain the following characters: \\ / : * ? \" < > | ."});
    EXPECT_FALSE(app.pf.exists(app.chr("Tobin.Two")));
}

TEST(GURPSCharacterSheet, ASaveNeverReplacesAnotherCharactersFile)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow", {{1, "tobin reed"}});
    app.writeCharacter("Tobin Reed");
    const QStringList tobin = app.pf.read(app.chr("Tobin Reed"));
    auto* s = app.open("Ilsa Marrow");
    EXPECT_EQ(s->windowTitle(), "GURPS CHARACTER - Ilsa Marrow");
    typeText(s->edtGURPSCharacterAge, "40");
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    // The save is refused and the sheet stays open. The other record is unchanged and no picture
    // is created for it.
    EXPECT_TRUE(app.isOpen(s));
    EXPECT_EQ(app.prompts.last(), "A character named \"tobin reed\" already exists.");
    EXPECT_EQ(app.pf.read(app.chr("Tobin Reed")), tobin);
    EXPECT_FALSE(app.pf.exists(app.jpg("Tobin Reed")));
}

TEST(GURPSCharacterSheet, AFirstLineInOtherLetterCaseRenamesTheFileToItsSpelling)
{
    // The file's first line spells the name in other letter case: the save
    // goes to the opened file, which takes that spelling.
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow", {{gurpscharacterfile::Name, "ilsa marrow"}});
    auto* s = app.open("Ilsa Marrow");
    typeText(s->edtGURPSCharacterAge, "40");
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    app.settle();
    EXPECT_TRUE(app.prompts.texts("message").isEmpty()) << app.prompts.last().toStdString();
    EXPECT_FALSE(app.isOpen(s));
    const QStringList files =
        QDir(app.pf.file("Data/GURPS/Characters")).entryList({"*.chr"}, QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList{"ilsa marrow.chr"});
    EXPECT_EQ(app.pf.read(app.chr("ilsa marrow")).value(gurpscharacterfile::Age - 1), "40");
}

TEST(GURPSCharacterSheet, AFailedWriteIsReportedAndTheSheetStaysOpen)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow");
    auto* s = app.open("Ilsa Marrow");
    // A folder stands where the picture goes.
    app.pf.mkdir(app.jpg("Ilsa Marrow"));
    typeText(s->edtGURPSCharacterAge, "40");
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    EXPECT_TRUE(app.isOpen(s));
    EXPECT_TRUE(app.prompts.last().contains("could not be written")) << app.prompts.last().toStdString();
    // Changed stays true after the failed write, so the edits are not lost.
    EXPECT_TRUE(s->Changed);
}

TEST(GURPSCharacterSheet, ASaveThatFailsReplacesNeitherTheRecordNorItsPicture)
{
    struct Case {
        const char* what;
        QString folderAt;  // a folder stands here (empty: none)
        bool lockRecord;   // the record is held by another program
        QString failedFile;
        QString reason;
    };
    // The three cases are a folder where the picture goes, a folder where the record goes, and a
    // record locked through FileFaults. The lock case expects the reason text of an EACCES
    // failure.
    const Case cases[] = {
        {"a folder where the picture goes", "Ilsa Marrow.jpg", false, "Ilsa Marrow.jpg", plat::folderInTheWayReason()},
        {"a folder where the record goes", "Ilsa Marrow.chr", false, "Ilsa Marrow.chr", plat::folderInTheWayReason()},
        {"a record that cannot be replaced", "", true, "Ilsa Marrow.chr", plat::FileResult::failedWith(EACCES).reason()},
    };
    for (const Case& c : cases) {
        GURPSApp app;
        const QString folder = QStringLiteral("Data/GURPS/Characters/");
        // With a folder in place of her record, the sheet is opened from a
        // copy whose first line names her: the save goes to her files.
        app.pf.write(app.chr("Ilsa Copy"), characterFile("Ilsa Marrow"));
        app.pf.writeBytes(app.jpg("Ilsa Marrow"), plat::encodeJpeg(QImage(30, 30, QImage::Format_RGB32), 90));
        // In the record case a folder takes the record's place; otherwise her record is written
        // normally.
        if (c.folderAt.endsWith(".chr")) app.pf.mkdir(folder + c.folderAt);
        else app.writeCharacter("Ilsa Marrow");
        // In the picture case the picture file that was just written is removed and a folder made
        // in its place.
        if (c.folderAt.endsWith(".jpg")) {
            QFile::remove(app.pf.file(folder + c.folderAt));
            app.pf.mkdir(folder + c.folderAt);
        }
        // Snapshots of both targets, compared after the failed save.
        const QByteArray record = app.pf.bytes(app.chr("Ilsa Marrow"));
        const QByteArray picture = app.pf.bytes(app.jpg("Ilsa Marrow"));
        plat::FileFaults faults;
        // Only the third case locks the record.
        if (c.lockRecord) faults.lock(app.pf.file(app.chr("Ilsa Marrow")));

        // When the record path is a folder, the sheet is opened from the copy, because her own
        // record cannot be read.
        auto* s = app.open(c.folderAt.endsWith(".chr") ? "Ilsa Copy" : "Ilsa Marrow");
        typeText(s->edtGURPSCharacterAge, "40");
        app.prompts.yes();
        QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
        app.settle();
        // Exactly one error. ASSERT ends this case at once if that is not so.
        ASSERT_EQ(app.prompts.titles("message"), QStringList{"ERROR"}) << c.what;
        EXPECT_TRUE(app.prompts.last().contains(c.failedFile)) << c.what << app.prompts.last().toStdString();
        EXPECT_TRUE(app.prompts.last().contains(c.reason)) << c.what << app.prompts.last().toStdString();
        EXPECT_TRUE(app.isOpen(s)) << c.what;
        EXPECT_TRUE(s->Changed) << c.what;
        // Neither the record nor the picture changed, so a failure on one file does not leave the
        // other replaced.
        EXPECT_EQ(app.pf.bytes(app.chr("Ilsa Marrow")), record) << c.what;
        EXPECT_EQ(app.pf.bytes(app.jpg("Ilsa Marrow")), picture) << c.what;
    }
}

TEST(GURPSCharacterSheet, AFileThatDoesNotReadLeavesNoSheetOpen)
{
    const struct {
        QStringList lines;
        QString says;
    } cases[] = {
        {characterFile("Ilsa Marrow").mid(0, 400), "Ilsa Marrow.chr, line 401: The character file ends before its 988 fixed lines"},
        {characterFile("Ilsa Marrow").mid(0, 590), "Ilsa Marrow.chr, line 591: The character file ends before its 988 fixed lines"},
        {characterFile("Ilsa Marrow").mid(0, 987), "Ilsa Marrow.chr, line 988: The character file ends before its 988 fixed lines"},
        {characterFile("Ilsa Marrow", {{542, "plenty"}}), "Ilsa Marrow.chr, line 542: 'plenty' is not a valid integer value"},
        {QStringList(), "Ilsa Marrow.chr, line 1: The character file ends before its 988 fixed lines"},
    };
    for (const auto& c : cases) {
        GURPSApp app;
        app.pf.write(app.chr("Ilsa Marrow"), c.lines);
        auto* s = app.open("Ilsa Marrow");
        app.settle();
        // A failed load leaves no sheet open, enables the load command again and hides the
        // progress bar.
        EXPECT_FALSE(app.isOpen(s));
        EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
        EXPECT_TRUE(app.prompts.last().contains(c.says)) << app.prompts.last().toStdString();
        EXPECT_TRUE(app.prompts.last().contains("Ilsa Marrow.chr"));
        EXPECT_TRUE(app.frm->cmdLoadCharacter->isEnabled());
        EXPECT_FALSE(app.frm->findChild<QWidget*>("frmProgressBar")->isVisible());
    }
}

TEST(GURPSCharacterSheet, AMemoLineEqualToASectionMarkerIsRefused)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow");
    auto* s = app.open("Ilsa Marrow");
    const QStringList before = app.pf.read(app.chr("Ilsa Marrow"));
    clickTab(s, 3);
    s->memGURPSCharacterCultureDescription->setFocus();
    // Ctrl+End and Return add a new last line to the culture memo, on tab 3.
    QTest::keyClick(s->memGURPSCharacterCultureDescription, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(s->memGURPSCharacterCultureDescription, Qt::Key_Return);
    // The memo's text is exactly one of the file's section marker lines.
    QTest::keyClicks(s->memGURPSCharacterCultureDescription, "##HISTORY_DESCRIPTION##");
    clickTab(s, 0);
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    EXPECT_TRUE(app.isOpen(s));
    EXPECT_EQ(app.prompts.last(), "Character culture must not contain the line \"##HISTORY_DESCRIPTION##\".");
    // The refusal brings tab 3, where the culture memo is, back to the front, and the file stays
    // as it was.
    EXPECT_EQ(s->tabGURPSTabSheet->currentIndex(), 3);
    EXPECT_EQ(app.pf.read(app.chr("Ilsa Marrow")), before);
}

TEST(GURPSCharacterSheet, FlagsBelongToEachSheet)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow");
    app.writeCharacter("Tobin Reed", {{17, "25"}});
    auto* ilsa = app.open("Ilsa Marrow");
    typeText(ilsa->edtGURPSCharacterClass, "Smuggler");
    clickTab(ilsa, 1);
    EXPECT_EQ(ilsa->lblGURPSCharacterEncumbranceValue[0]->text(), "20");
    auto* tobin = app.open("Tobin Reed");
    // Each sheet has its own object name. Changed and PageFilled belong to each sheet, so editing
    // and visiting pages on one leave the other's flags clear.
    EXPECT_NE(tobin->objectName(), ilsa->objectName());
    EXPECT_TRUE(ilsa->Changed);
    EXPECT_TRUE(ilsa->PageFilled[gurpscharacterchecks::PageCombat]);
    EXPECT_FALSE(tobin->Changed);
    EXPECT_FALSE(tobin->PageFilled[gurpscharacterchecks::PageCombat]);
    clickTab(tobin, 1);
    EXPECT_EQ(tobin->lblGURPSCharacterEncumbranceValue[4]->text(), "250");
    // The unchanged sheet closes without a question while the edited one stays open.
    QTest::mouseClick(tobin->btnGURPSCharacterOK, Qt::LeftButton);
    app.settle();
    EXPECT_FALSE(app.isOpen(tobin));
    EXPECT_TRUE(app.prompts.shown.isEmpty());
    EXPECT_TRUE(app.isOpen(ilsa));
}

TEST(GURPSCharacterSheet, TheCharactersMenuOpensTheSheetUnderGURPS)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow");
    app.writeCharacter("Tobin Reed");
    app.prompts.onModal<TfrmLoadCharacter>([](TfrmLoadCharacter* d) {
        // The dialog lists the names in this order; Down selects the second.
        EXPECT_EQ(d->lstLoadCharacter->Items(), QStringList({"Ilsa Marrow", "Tobin Reed"}));
        d->lstLoadCharacter->setFocus();
        QTest::keyClick(d->lstLoadCharacter, Qt::Key_Down);
        QTest::mouseClick(d->btnLoadCharacterOK, Qt::LeftButton);
    });
    app.frm->cmdLoadCharacter->trigger();
    const auto sheets = app.windows<TfrmGURPSCharacter>();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets.first()->windowTitle(), "GURPS CHARACTER - Tobin Reed");
    // The sheet's sub-window is placed at the top-left of the MDI area.
    EXPECT_EQ(sheets.first()->subWindow()->pos(), QPoint(0, 0));
    EXPECT_FALSE(app.frm->cmdLoadCharacter->isEnabled());
    QTest::mouseClick(sheets.first()->btnGURPSCharacterCancel, Qt::LeftButton);
    app.settle();
    EXPECT_TRUE(app.frm->cmdLoadCharacter->isEnabled());
}

TEST(GURPSCharacterSheet, CountsBelowZeroOrNotWholeAreKeptAtZero)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow", {{425, "-4"}, {546, "-1"}});
    auto* s = app.open("Ilsa Marrow");
    EXPECT_EQ(s->spnCarriedCoin[gurpscharacterfile::Gold]->Text(), "0");
    EXPECT_EQ(s->spnUncarriedCoin[gurpscharacterfile::Silver]->Text(), "0");
    EXPECT_FALSE(s->Changed);
    // The carried weight is shown as stored; it is not worked out again from the changed counts.
    EXPECT_EQ(s->edtGURPSCharacterCarriedWeight->text(), "19");  // as stored
    clickTab(s, 6);
    typeText(s->spnCarriedCoin[gurpscharacterfile::Copper], "lots");
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    const QStringList saved = app.pf.read(app.chr("Ilsa Marrow"));
    EXPECT_EQ(saved.at(425 - 1), "0");
    EXPECT_EQ(saved.at(431 - 1), "0");
    EXPECT_EQ(saved.at(546 - 1), "0");
}

TEST(GURPSCharacterSheet, MemosAreSavedAsTheLinesTheyHoldNotAsTheyWrap)
{
    GURPSApp app;
    app.writeCharacter("Ilsa Marrow");
    auto* s = app.open("Ilsa Marrow");
    // Eight copies of the sentence with the trailing space trimmed, long enough to wrap in the
    // memo.
    const QString longLine = QString("She walks the dykes at dawn and counts the herons. ").repeated(8).trimmed();
    s->memGURPSCharacterPhysicalDescription->setFocus();
    QTest::keyClick(s->memGURPSCharacterPhysicalDescription, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(s->memGURPSCharacterPhysicalDescription, Qt::Key_Return);
    QTest::keyClicks(s->memGURPSCharacterPhysicalDescription, longLine);
    // The layout height above 2 shows the new line really wraps before it is saved.
    ASSERT_GT(s->memGURPSCharacterPhysicalDescription->document()->documentLayout()->documentSize().height(), 2);
    app.prompts.yes();
    QTest::mouseClick(s->btnGURPSCharacterOK, Qt::LeftButton);
    const QStringList saved = app.pf.read(app.chr("Ilsa Marrow"));
    EXPECT_EQ(saved.at(988), "##PHYSICAL_DESCRIPTION##");
    EXPECT_EQ(saved.at(989), "Weathered face.");
    EXPECT_EQ(saved.at(990), longLine);
    EXPECT_EQ(saved.at(991), "##COMBAT_DESCRIPTION##");
}
