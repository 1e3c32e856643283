/*
 * Drives the name generator window through its real main window in a temporary program folder,
 * checking what it shows, which prompts it raises and what it writes to the name files. The
 * Generator fixture writes a Fantasy category with two types, a Modern category with one type and
 * an empty Sci-fi folder, then opens the generator from the main window. Each type keeps three
 * files, "<type> - Male.nam", "<type> - Female.nam" and "<type> - Last.nam", beside an Index.dat
 * that lists the category's types. Tests act through buttons, actions, key clicks and the scripted
 * prompts, which record each prompt's text and title and answer questions with a queued yes or no.
 * Each test then reads the files back to check the result.
 */
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_NameGenerator.h"
#include "shell/Form_Orvane.h"
#include "shell/NameFiles.h"
#include "support/Fixture.h"
#include "support/RealFaults.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Paths are relative to the program folder root, and the trailing slash lets a file name be
// appended directly, as in kFantasy + "Index.dat".
const QString kFantasy = "Utilities/Name Generator/Fantasy/";
const QString kModern = "Utilities/Name Generator/Modern/";

// Builds the folder, opens the main window and the generator, and offers helpers that act like the
// user. Members are destroyed in reverse order, so the main window goes before the prompts and the
// folder it uses.
struct Generator {
    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;
    // Not owned: the form belongs to frm. It is null when the lookup or the cast fails, and every
    // test asserts against that first.
    TfrmNameGenerator* gen = nullptr;

    Generator()
    {
        pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
        // The index is stored unsorted while the combo lists Dwarven first, so an index that still
        // reads Elvish, Dwarven shows it was never rewritten.
        pf.write(kFantasy + "Index.dat", {"Elvish", "Dwarven"});
        pf.write(kFantasy + "Dwarven - Male.nam", {"Borin", "Dalgar"});
        pf.write(kFantasy + "Dwarven - Female.nam", {"Hilde"});
        // "son of" is the last-name entry that PatronymicNamesTheParentBySex expects to yield
        // names built from a parent's first name.
        pf.write(kFantasy + "Dwarven - Last.nam", {"Ironhand", "son of"});
        pf.write(kFantasy + "Elvish - Male.nam", {"Aelar"});
        pf.write(kFantasy + "Elvish - Female.nam", {"Sylra", "Thessa"});
        pf.write(kFantasy + "Elvish - Last.nam", {"Moonbrook"});
        pf.write(kModern + "Index.dat", {"Urban"});
        pf.write(kModern + "Urban - Male.nam", {"Mark"});
        pf.write(kModern + "Urban - Female.nam", {"Jane"});
        pf.write(kModern + "Urban - Last.nam", {"Parker"});
        // Sci-fi is the third page's folder and holds no index or name files at first.
        pf.mkdir("Utilities/Name Generator/Sci-fi");
        // Every file is written before the main window is built, since the window receives the
        // folder root only at construction.
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->resize(1000, 700);
        // The window has to be shown for the later key clicks and for QTest::qWaitForWindowActive
        // to work.
        frm->show();
        // Opening the generator turns the main window's cmdNameGenerator entry off until the
        // generator closes, as the first test checks.
        frm->spdNameGenerator->click();
        gen = dynamic_cast<TfrmNameGenerator*>(frm->findChildForm("frmNameGenerator"));
    }
    // The user types a name type into the combo's edit.
    void typeNameType(const QString& text)
    {
        // The edit is cleared first so the keyed text replaces the old text. keyClicks sends real
        // key events, so textEdited fires, which setText would not do, and that handling is what
        // enables Add or Load.
        gen->cmbNameType->lineEdit()->clear();
        QTest::keyClicks(gen->cmbNameType->lineEdit(), text);
    }
    void clickItem(plat::TListBox* list, const QString& text)
    {
        // indexOf gives a negative row for absent text. The fatal ASSERT then returns only from
        // this helper, and the calling test goes on.
        const int row = list->indexOf(text);
        ASSERT_GE(row, 0) << text.toStdString();
        list->setCurrentRow(row);
        // setCurrentRow alone does not emit itemClicked, so the signal is emitted by hand to run
        // the list's click handling, which enables Delete.
        emit list->itemClicked(list->item(row));
    }
    QStringList read(const QString& rel) const { return pf.read(rel); }
    // Runs pending deleteLater requests so that a closed form is actually destroyed before a test
    // looks for it.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace

TEST(NameGenerator, OpensOnTheFantasyPageWithItsFirstType)
{
    Generator s;
    ASSERT_NE(s.gen, nullptr);
    EXPECT_EQ(s.gen->windowTitle(), "NAME GENERATOR");
    // The menu entry stays disabled while the generator is open.
    EXPECT_FALSE(s.frm->cmdNameGenerator->isEnabled());
    EXPECT_EQ(s.gen->pagNameGenerator->currentIndex(), 0);
    EXPECT_EQ(CurrentNameCategory(), "Fantasy");
    // The combo shows the types sorted, although the index lists Elvish first.
    EXPECT_EQ(s.gen->cmbNameType->Items(), QStringList({"Dwarven", "Elvish"}));
    EXPECT_EQ(s.gen->cmbNameType->Text(), "Dwarven");
    EXPECT_TRUE(s.gen->radMale->isChecked());
    EXPECT_EQ(s.gen->lstFirstName->Items(), QStringList({"Borin", "Dalgar"}));
    EXPECT_EQ(s.gen->lstLastName->Items(), QStringList({"Ironhand", "son of"}));
    // Add stays off because the text names an existing type; compare Gnomish, which enables it.
    EXPECT_FALSE(s.gen->btnAddNameType->isEnabled());
    EXPECT_FALSE(s.gen->cmdFirstNameDelete->isEnabled());
    EXPECT_TRUE(s.prompts.shown.isEmpty());

    // Female reloads the first-name list from the Female file, while the last names are shared by
    // both sexes.
    s.gen->radFemale->click();
    EXPECT_EQ(s.gen->lstFirstName->Items(), QStringList({"Hilde"}));

    // OK keeps the index and closes; the menu entry is back on.
    s.gen->btnNameGeneratorOK->click();
    // Without settling, the closed form would still be found until its deferred deletion runs.
    s.settle();
    EXPECT_EQ(s.frm->findChildForm("frmNameGenerator"), nullptr);
    EXPECT_TRUE(s.frm->cmdNameGenerator->isEnabled());
    EXPECT_TRUE(CurrentNameCategory().isEmpty());
    // OK rewrites the index in the combo's sorted order, replacing the Elvish, Dwarven order the
    // fixture wrote.
    EXPECT_EQ(s.read(kFantasy + "Index.dat"), QStringList({"Dwarven", "Elvish"}));
}

TEST(NameGenerator, PatronymicNamesTheParentBySex)
{
    Generator s;
    ASSERT_NE(s.gen, nullptr);
    // A fixed seed makes the 200 draws below the same on every run.
    plat::SeedRandom(7);
    // Male, last names Ironhand and "son of": the six possible results.
    const QStringList possible{"Borin Ironhand", "Dalgar Ironhand", "Borin son of Borin",
                               "Borin son of Dalgar", "Dalgar son of Borin", "Dalgar son of Dalgar"};
    QSet<QString> seen;
    // Male Dwarven has two first names. "Ironhand" gives two results, and "son of" pairs each
    // first name with each first name as the parent, 2×2=4, for 6 in all. The test expects this
    // seed to reach every one within 200 draws.
    for (int i = 0; i < 200; ++i) {
        s.gen->btnGenerateName->click();
        const QString name = s.gen->edtFullName->Text();
        EXPECT_TRUE(possible.contains(name)) << name.toStdString();
        seen << name;
    }
    EXPECT_EQ(seen.size(), possible.size());

    // A last-name list holding only "son of", with Female: always a patronymic.
    s.clickItem(s.gen->lstLastName, "Ironhand");
    // The delete acts on the row clickItem selected and rewrites the Last file at once.
    s.gen->cmdLastNameDelete->trigger();
    EXPECT_EQ(s.read(kFantasy + "Dwarven - Last.nam"), QStringList({"son of"}));
    s.gen->radFemale->click();
    s.gen->edtFirstName->setText("Gerda");
    // Gerda is added so the Female list holds two names, letting the parent differ from the child.
    s.gen->btnFirstNameAdd->click();
    for (int i = 0; i < 40; ++i) {
        s.gen->btnGenerateName->click();
        // Every result must split around the female connector into exactly two first names, so no
        // plain last name can appear.
        const QStringList parts = s.gen->edtFullName->Text().split(" daugther of ");
        ASSERT_EQ(parts.size(), 2) << s.gen->edtFullName->Text().toStdString();
        EXPECT_TRUE(QStringList({"Gerda", "Hilde"}).contains(parts[0]));
        EXPECT_TRUE(QStringList({"Gerda", "Hilde"}).contains(parts[1]));
    }

    // An empty list: a warning and no name.
    s.clickItem(s.gen->lstLastName, "son of");
    s.gen->cmdLastNameDelete->trigger();
    // Clearing the field first shows that a failed generation leaves it empty rather than keeping
    // an earlier name.
    s.gen->edtFullName->clear();
    s.gen->btnGenerateName->click();
    EXPECT_EQ(s.prompts.last(), "One of the name boxes is empty, please add at least one name.");
    EXPECT_TRUE(s.gen->edtFullName->Text().isEmpty());
}

TEST(NameGenerator, AddingAndDeletingNamesRewritesTheShownList)
{
    Generator s;
    ASSERT_NE(s.gen, nullptr);
    s.gen->edtFirstName->setText("Aki");
    s.gen->btnFirstNameAdd->click();
    // New names are inserted in sorted order, so Aki goes before Borin, and the edit is emptied
    // after adding.
    EXPECT_EQ(s.read(kFantasy + "Dwarven - Male.nam"), QStringList({"Aki", "Borin", "Dalgar"}));
    EXPECT_TRUE(s.gen->edtFirstName->Text().isEmpty());

    s.gen->radFemale->click();
    s.gen->edtFirstName->setText("Brunna");
    s.gen->btnFirstNameAdd->click();
    EXPECT_EQ(s.read(kFantasy + "Dwarven - Female.nam"), QStringList({"Brunna", "Hilde"}));
    // The Female add touched only the Female file.
    EXPECT_EQ(s.read(kFantasy + "Dwarven - Male.nam"), QStringList({"Aki", "Borin", "Dalgar"}));

    s.gen->edtLastName->setText("Anvilson");
    s.gen->btnLastNameAdd->click();
    EXPECT_EQ(s.read(kFantasy + "Dwarven - Last.nam"), QStringList({"Anvilson", "Ironhand", "son of"}));

    // A duplicate and a blank name change nothing.
    s.prompts.clear();
    s.gen->edtFirstName->setText("Hilde");
    s.gen->btnFirstNameAdd->click();
    s.gen->edtFirstName->clear();
    s.gen->btnFirstNameAdd->click();
    EXPECT_EQ(s.prompts.texts(), QStringList({"Name already exists.", "Cannot add a blank name."}));
    // A duplicate draws a WARNING, while a blank name is an ERROR.
    EXPECT_EQ(s.prompts.titles(), QStringList({"WARNING", "ERROR"}));
    EXPECT_EQ(s.read(kFantasy + "Dwarven - Female.nam"), QStringList({"Brunna", "Hilde"}));

    // Deleting: the entry turns on with a click in the list, off after the delete.
    s.clickItem(s.gen->lstFirstName, "Hilde");
    EXPECT_TRUE(s.gen->cmdFirstNameDelete->isEnabled());
    s.gen->cmdFirstNameDelete->trigger();
    // Delete turns off again once its entry is removed, since no row is chosen any more.
    EXPECT_FALSE(s.gen->cmdFirstNameDelete->isEnabled());
    EXPECT_EQ(s.read(kFantasy + "Dwarven - Female.nam"), QStringList({"Brunna"}));
    EXPECT_EQ(s.gen->lstFirstName->Items(), QStringList({"Brunna"}));
}

TEST(NameGenerator, SwitchingTypeThenAddingWritesTheLoadedTypeOnly)
{
    Generator s;
    ASSERT_NE(s.gen, nullptr);
    // The user picks Elvish but does not load it: the lists still show Dwarven.
    s.typeNameType("Elvish");
    EXPECT_TRUE(s.gen->btnLoadNameType->isEnabled());
    EXPECT_FALSE(s.gen->btnAddNameType->isEnabled());
    s.gen->edtLastName->setText("Stonefist");
    s.gen->btnLastNameAdd->click();
    // The order ignores letter case: "son of" precedes "Stonefist" because o sorts before t,
    // although S comes before s in byte order.
    EXPECT_EQ(s.read(kFantasy + "Dwarven - Last.nam"), QStringList({"Ironhand", "son of", "Stonefist"}));
    EXPECT_EQ(s.read(kFantasy + "Elvish - Last.nam"), QStringList({"Moonbrook"}));
    // Female names shown are still the loaded type's.
    s.gen->radFemale->click();
    EXPECT_EQ(s.gen->lstFirstName->Items(), QStringList({"Hilde"}));

    // Loading Elvish binds the lists to it.
    s.gen->btnLoadNameType->click();
    // Load binds the lists to the typed type and resets the sex to Male.
    EXPECT_EQ(s.gen->LoadedType(), "Elvish");
    EXPECT_TRUE(s.gen->radMale->isChecked());
    EXPECT_EQ(s.gen->lstFirstName->Items(), QStringList({"Aelar"}));
    s.gen->edtFirstName->setText("Faelan");
    s.gen->btnFirstNameAdd->click();
    EXPECT_EQ(s.read(kFantasy + "Elvish - Male.nam"), QStringList({"Aelar", "Faelan"}));
    EXPECT_EQ(s.read(kFantasy + "Dwarven - Male.nam"), QStringList({"Borin", "Dalgar"}));

    // A deleted name also goes from the loaded type's file, whatever is typed meanwhile.
    s.typeNameType("Dwarven");
    s.clickItem(s.gen->lstFirstName, "Aelar");
    s.gen->cmdFirstNameDelete->trigger();
    EXPECT_EQ(s.read(kFantasy + "Elvish - Male.nam"), QStringList({"Faelan"}));
    EXPECT_EQ(s.read(kFantasy + "Dwarven - Male.nam"), QStringList({"Borin", "Dalgar"}));
}

TEST(NameGenerator, AddingATypeCreatesItsFilesAndWritesTheIndex)
{
    Generator s;
    ASSERT_NE(s.gen, nullptr);
    s.typeNameType("Gnomish");
    EXPECT_TRUE(s.gen->btnAddNameType->isEnabled());
    EXPECT_FALSE(s.gen->btnLoadNameType->isEnabled());
    // Adding creates three empty files, appends the type to the index and loads it.
    s.gen->btnAddNameType->click();
    for (const char* suffix : {" - Male.nam", " - Female.nam", " - Last.nam"}) {
        EXPECT_TRUE(s.pf.exists(kFantasy + "Gnomish" + suffix)) << suffix;
        EXPECT_TRUE(s.read(kFantasy + "Gnomish" + suffix).isEmpty()) << suffix;
    }
    EXPECT_EQ(s.read(kFantasy + "Index.dat"), QStringList({"Dwarven", "Elvish", "Gnomish"}));
    EXPECT_EQ(s.gen->LoadedType(), "Gnomish");
    EXPECT_TRUE(s.gen->lstFirstName->Items().isEmpty());
    s.gen->edtFirstName->setText("Fizwick");
    s.gen->btnFirstNameAdd->click();
    EXPECT_EQ(s.read(kFantasy + "Gnomish - Male.nam"), QStringList({"Fizwick"}));

    // Refused types: nothing is created and the index is unchanged.
    struct Case { const char* type; const char* title; const char* message; };
    // Every refused text gets the same ERROR message.
    const Case refused[] = {
        {"Under_score", "ERROR", "Name type must not contain the following characters: \\ / : * ? \" < > |"},
        {"Full.stop", "ERROR", "Name type must not contain the following characters: \\ / : * ? \" < > |"},
        {"..\\..\\Config", "ERROR", "Name type must not contain the following characters: \\ / : * ? \" < > |"},
        {"a/b", "ERROR", "Name type must not contain the following characters: \\ / : * ? \" < > |"},
    };
    for (const Case& c : refused) {
        s.prompts.clear();
        s.typeNameType(c.type);
        s.gen->btnAddNameType->click();
        EXPECT_EQ(s.prompts.texts(), QStringList({c.message})) << c.type;
        EXPECT_EQ(s.prompts.titles(), QStringList({c.title})) << c.type;
    }
    // Only one refused name is probed for a stray file; the index read below covers the rest.
    EXPECT_FALSE(plat::fileExists(s.pf.file(kFantasy + "Under_score - Male.nam")));
    EXPECT_EQ(s.read(kFantasy + "Index.dat"), QStringList({"Dwarven", "Elvish", "Gnomish"}));

    // A listed type whose files are gone is offered for adding again: it is already listed.
    QFile::remove(s.pf.file(kFantasy + "Gnomish - Male.nam"));
    s.prompts.clear();
    s.typeNameType("Gnomish");
    s.gen->btnAddNameType->click();
    EXPECT_EQ(s.prompts.texts(), QStringList({"Name type already exists."}));
    EXPECT_EQ(s.prompts.titles(), QStringList({"WARNING"}));
}

TEST(NameGenerator, ATypeFromTheIndexThatCannotNameAFileIsNotLoaded)
{
    Generator s;
    ASSERT_NE(s.gen, nullptr);
    // The index names a type made of path steps with backslashes; switching to the page must
    // refuse it instead of building file paths from it.
    s.pf.write("Utilities/Name Generator/Sci-fi/Index.dat", {"..\\..\\Data"});
    s.prompts.clear();
    // Page index 2 is the Sci-fi category.
    s.gen->pagNameGenerator->setCurrentIndex(2);
    // The message names the index and the line that holds the type.
    EXPECT_EQ(s.prompts.texts(),
              QStringList({QDir::toNativeSeparators(s.pf.file("Utilities/Name Generator/Sci-fi/Index.dat"))
                           + ", line 1: Name type must not contain the following characters: \\ / : * ? \" < > |"}));
    EXPECT_TRUE(s.gen->lstFirstName->Items().isEmpty());
    EXPECT_TRUE(s.gen->LoadedType().isEmpty());
    s.gen->edtFirstName->setText("Nova");
    s.gen->btnFirstNameAdd->click();
    // Adding afterwards creates no file, neither where the type's path points nor under an empty
    // type name.
    EXPECT_FALSE(s.pf.exists("Data/ - Male.nam"));
    EXPECT_FALSE(s.pf.exists("Utilities/Name Generator/Sci-fi/ - Male.nam"));
}

TEST(NameGenerator, DeletingATypeRemovesItsFilesAndWritesTheIndex)
{
    Generator s;
    ASSERT_NE(s.gen, nullptr);
    s.typeNameType("Elvish");
    // A queued No answers the confirmation, so nothing is deleted.
    s.prompts.no();
    s.gen->cmdDeleteNameType->trigger();
    EXPECT_EQ(s.prompts.texts("question"),
              QStringList({"Are you really sure that you want to delete all names for this name type?"}));
    EXPECT_TRUE(s.pf.exists(kFantasy + "Elvish - Male.nam"));

    s.prompts.yes();
    s.gen->cmdDeleteNameType->trigger();
    for (const char* suffix : {" - Male.nam", " - Female.nam", " - Last.nam"})
        EXPECT_FALSE(s.pf.exists(kFantasy + "Elvish" + suffix)) << suffix;
    EXPECT_TRUE(s.pf.exists(kFantasy + "Dwarven - Male.nam"));
    // The combo falls back to the remaining type and loads its names.
    EXPECT_EQ(s.gen->cmbNameType->Items(), QStringList({"Dwarven"}));
    EXPECT_EQ(s.gen->cmbNameType->Text(), "Dwarven");
    EXPECT_EQ(s.gen->lstFirstName->Items(), QStringList({"Borin", "Dalgar"}));
    // The index follows at once: closing the window any way keeps it in step.
    EXPECT_EQ(s.read(kFantasy + "Index.dat"), QStringList({"Dwarven"}));

    // Deleting the last type empties the lists and reports the missing files.
    s.prompts.clear();
    s.prompts.yes();
    // The text now reads Dwarven, so this delete removes the last type.
    s.gen->cmdDeleteNameType->trigger();
    EXPECT_TRUE(s.gen->cmbNameType->Items().isEmpty());
    EXPECT_TRUE(s.gen->lstFirstName->Items().isEmpty());
    EXPECT_TRUE(s.gen->lstLastName->Items().isEmpty());
    // With no type left, the messages carry an empty type name, hence "for .".
    EXPECT_EQ(s.prompts.texts("message"),
              QStringList({"Unable to find first name data for . No data will be loaded.",
                           "Unable to find last name data for . No data will be loaded."}));
    EXPECT_TRUE(s.read(kFantasy + "Index.dat").isEmpty());
    // With no type there is nothing to add names to, and no stray file is written.
    s.gen->edtFirstName->setText("Nobody");
    s.gen->btnFirstNameAdd->click();
    // No file named with an empty type is created.
    EXPECT_FALSE(s.pf.exists(kFantasy + " - Male.nam"));
}

TEST(NameGenerator, AMissingCategoryFolderReportsItsMissingFilesOnly)
{
    Generator s;
    ASSERT_NE(s.gen, nullptr);
    // The category folder is removed entirely, so even the folder is missing when the page opens.
    QDir(s.pf.file("Utilities/Name Generator/Sci-fi")).removeRecursively();
    s.prompts.clear();
    s.gen->pagNameGenerator->setCurrentIndex(2);
    EXPECT_EQ(s.prompts.texts(), QStringList({"Unable to find first name data for . No data will be loaded.",
                                              "Unable to find last name data for . No data will be loaded."}));
    // Leaving the empty category writes nothing and says nothing.
    s.prompts.clear();
    // Leaving the empty page writes no index, and so it must not recreate the folder.
    s.gen->pagNameGenerator->setCurrentIndex(0);
    EXPECT_TRUE(s.prompts.shown.isEmpty());
    EXPECT_FALSE(s.pf.exists("Utilities/Name Generator/Sci-fi"));
    EXPECT_EQ(s.gen->lstFirstName->Items(), QStringList({"Borin", "Dalgar"}));
}

TEST(NameGenerator, SwitchingPagesKeepsTheTypesOfThePageLeft)
{
    Generator s;
    ASSERT_NE(s.gen, nullptr);
    s.typeNameType("Orcish");
    s.gen->btnAddNameType->click();
    // Switching pages stores the page left behind, so Fantasy's index now includes Orcish.
    s.gen->pagNameGenerator->setCurrentIndex(1);
    EXPECT_EQ(CurrentNameCategory(), "Modern");
    EXPECT_EQ(s.read(kFantasy + "Index.dat"), QStringList({"Dwarven", "Elvish", "Orcish"}));
    EXPECT_EQ(s.gen->cmbNameType->Items(), QStringList({"Urban"}));
    EXPECT_EQ(s.gen->lstFirstName->Items(), QStringList({"Mark"}));
    EXPECT_EQ(s.gen->lstLastName->Items(), QStringList({"Parker"}));
    s.gen->edtLastName->setText("Quinn");
    s.gen->btnLastNameAdd->click();
    EXPECT_EQ(s.read(kModern + "Urban - Last.nam"), QStringList({"Parker", "Quinn"}));

    // Clearing the type text and pressing OK keeps every type in the index.
    s.typeNameType("");
    s.gen->btnNameGeneratorOK->click();
    EXPECT_EQ(s.read(kModern + "Index.dat"), QStringList({"Urban"}));
}

// Files are found ignoring letter case, so a type typed in another case names
// the same files: deleting it removes its entry too, and the index keeps no
// type whose files are gone.
TEST(NameGenerator, DeletingATypeTypedInAnotherCaseRemovesItsEntry)
{
    Generator s;
    ASSERT_NE(s.gen, nullptr);
    // Lower-case text; the Elvish files are still matched because lookups ignore case.
    s.typeNameType("elvish");
    s.prompts.yes();
    s.gen->cmdDeleteNameType->trigger();
    for (const char* suffix : {" - Male.nam", " - Female.nam", " - Last.nam"})
        EXPECT_FALSE(s.pf.exists(kFantasy + "Elvish" + suffix)) << suffix;
    EXPECT_EQ(s.gen->cmbNameType->Items(), QStringList({"Dwarven"}));
    // The index is rewritten without the entry, rather than keeping a type whose files are gone.
    EXPECT_EQ(s.read(kFantasy + "Index.dat"), QStringList({"Dwarven"}));
}

// A window that ends without its close handler (destroyed with the frame)
// leaves the current category set; the next window's first page must not
// store its still empty type list over that category's index.
TEST(NameGenerator, ANewWindowNeverStoresItsEmptyListOverAnIndex)
{
    {
        // This fixture is destroyed at the closing brace without OK, so its close handler does not
        // run.
        Generator first;
        ASSERT_NE(first.gen, nullptr);
    }
    Generator s;
    ASSERT_NE(s.gen, nullptr);
    // The index still holds the fixture's unsorted order, which shows nothing was written over it.
    EXPECT_EQ(s.read(kFantasy + "Index.dat"), QStringList({"Elvish", "Dwarven"}));
    EXPECT_EQ(s.gen->cmbNameType->Items(), QStringList({"Dwarven", "Elvish"}));
    EXPECT_TRUE(s.prompts.shown.isEmpty());
}

TEST(NameGenerator, KeysChooseListEntriesAndTypedTypesStayAsTyped)
{
    Generator s;
    ASSERT_NE(s.gen, nullptr);
    s.frm->activateWindow();
    // Key events only reach widgets once the window is active, so the test waits for activation
    // before typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.frm.get()));
    // Choosing a first name and a last name with the arrow keys enables their Delete.
    EXPECT_FALSE(s.gen->cmdFirstNameDelete->isEnabled());
    s.gen->lstFirstName->setFocus();
    QTest::keyClick(s.gen->lstFirstName, Qt::Key_Down);
    EXPECT_TRUE(s.gen->cmdFirstNameDelete->isEnabled());
    EXPECT_FALSE(s.gen->cmdLastNameDelete->isEnabled());
    s.gen->lstLastName->setFocus();
    // End chooses the last entry, "son of", which enables the last-name Delete.
    QTest::keyClick(s.gen->lstLastName, Qt::Key_End);
    EXPECT_TRUE(s.gen->cmdLastNameDelete->isEnabled());
    EXPECT_EQ(s.gen->lstLastName->SelectedText(), "son of");

    // The start of a type's name, typed and left with Tab: a new type to add,
    // not the type it begins.
    QTest::mouseClick(s.gen->cmbNameType->lineEdit(), Qt::LeftButton, {}, QPoint(4, 4));
    s.gen->cmbNameType->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "Elv");
    // Leaving with Tab must not complete "Elv" to Elvish, so Add, not Load, becomes available.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(s.gen->cmbNameType->Text(), "Elv");
    EXPECT_TRUE(s.gen->btnAddNameType->isEnabled());
    EXPECT_FALSE(s.gen->btnLoadNameType->isEnabled());
    // Another letter case of an existing type stays as typed as well.
    QTest::mouseClick(s.gen->cmbNameType->lineEdit(), Qt::LeftButton, {}, QPoint(4, 4));
    s.gen->cmbNameType->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "elvish");
    // Return keeps the typed case and does not load a type.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(s.gen->cmbNameType->Text(), "elvish");
    EXPECT_EQ(s.gen->lstFirstName->Items(), QStringList({"Borin", "Dalgar"}));  // nothing loaded
}

TEST(NameGenerator, ATypeWhoseFileCannotBeDeletedStaysAndIsNamed)
{
    // Runs once for each way of keeping a file from being deleted; each keeper names itself in
    // what, for the trace.
    for (const realfaults::FileKeeper* keeper : {&realfaults::heldByAnotherProgram(), &realfaults::sealedForReal()}) {
        SCOPED_TRACE(keeper->what);
        Generator s;
        ASSERT_NE(s.gen, nullptr);
        s.typeNameType("Elvish");
        QString whyNot, why;
        const QString female = s.pf.file(kFantasy + "Elvish - Female.nam");
        // keep returns a handle that holds the file until it is reset. On failure it returns null
        // and puts the reason in whyNot. why receives the reason text the message is expected to
        // contain.
        std::shared_ptr<void> kept = keeper->keep(female, whyNot, why);
        // GTEST_SKIP leaves the whole test, so any keeper after a failed one is not tried either.
        if (!kept) GTEST_SKIP() << whyNot.toStdString();
        const auto before = s.pf.snapshot();
        s.prompts.clear();
        s.prompts.yes();
        s.gen->cmdDeleteNameType->trigger();
        const auto after = s.pf.snapshot();
        // The hold ends here; the checks below rely only on the snapshots and the recorded
        // prompts.
        kept.reset();
        // Each file that stays is named with the reason (a read-only folder
        // keeps all three); the others went as asked.
        const QStringList messages = s.prompts.texts("message");
        // Every message recorded is titled ERROR, however many files stayed.
        EXPECT_EQ(s.prompts.titles("message"), QStringList(messages.size(), "ERROR"));
        for (const char* suffix : {" - Male.nam", " - Female.nam", " - Last.nam"}) {
            const QString rel = kFantasy + "Elvish" + suffix;
            const QString told = "Unable to delete the name file \"" + QDir::toNativeSeparators(s.pf.file(rel))
                                 + "\" (" + why + "). The name type was not deleted.";
            // Only files that survived are checked: each must keep its content and be named, with
            // its reason, in a message.
            if (after.contains(rel)) {
                EXPECT_EQ(after.value(rel), before.value(rel)) << suffix;
                EXPECT_TRUE(messages.contains(told)) << suffix << messages.join("\n").toStdString();
            }
        }
        EXPECT_TRUE(after.contains(kFantasy + "Elvish - Female.nam"));
        EXPECT_EQ(s.gen->cmbNameType->Items(), QStringList({"Dwarven", "Elvish"}));
        // The type stays listed, and the index keeps the fixture's unsorted order, so it was not
        // rewritten.
        EXPECT_EQ(s.read(kFantasy + "Index.dat"), QStringList({"Elvish", "Dwarven"}));
    }
}
