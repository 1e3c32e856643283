// The "LOAD CHARACTER" dialog driven by mouse and keyboard.
#include "CharacterTestData.h"
#include "sheets/Form_LoadCharacter.h"

#include <gtest/gtest.h>

namespace {

// Two characters and a file of another extension, which the list must leave out. Only Aron has a
// picture, so the preview of Bela shows the placeholder.
struct DialogApp : SheetApp {
    TfrmLoadCharacter* dlg;
    DialogApp()
    {
        write("Characters/Aron.chr", {"Aron"});
        write("Characters/Bela.chr", {"Bela"});
        write("Characters/notes.txt", {"not a character"});
        pf.writeBytes("Data/Tavorin/Characters/Aron.jpg", jpegOf(Qt::red));
        // The dialog is created once and shown several times, so state left by one showing can be
        // checked by the next.
        dlg = frm->dialog<TfrmLoadCharacter>();
        dlg->AppFolder = frm->Game.AppFolder;
        dlg->RuleSystem = frm->Game.RuleSystem;
    }
    // Shows the dialog; `drive` acts on it as the user.
    void show(std::function<void(TfrmLoadCharacter*)> drive)
    {
        // The driving code runs while the dialog is modal. ShowModal returns once that code has
        // closed the dialog.
        prompts.onModal<TfrmLoadCharacter>(std::move(drive));
        dlg->ShowModal();
    }
};

} // namespace

TEST(LoadCharacter, ListsPreviewsAndChooses)
{
    DialogApp app;
    app.show([&](TfrmLoadCharacter* d) {
        EXPECT_EQ(d->windowTitle(), "LOAD CHARACTER");
        EXPECT_EQ(d->lstLoadCharacter->Items(), QStringList({"Aron", "Bela"}));
        // The first item is current, yet OK stays disabled and no preview shows until a choice is
        // made.
        EXPECT_EQ(d->lstLoadCharacter->ItemIndex(), 0);
        EXPECT_FALSE(d->btnLoadCharacterOK->isEnabled());
        EXPECT_FALSE(d->imgLoadCharacter->isVisibleTo(d));
        clickItem(d->lstLoadCharacter, "Aron");
        EXPECT_EQ(d->imgLoadCharacter->jpegBytes(), app.pf.bytes("Data/Tavorin/Characters/Aron.jpg"));
        EXPECT_TRUE(d->imgLoadCharacter->isVisibleTo(d));
        // With the keyboard: Bela has no picture and shows the placeholder.
        d->lstLoadCharacter->setFocus();
        QTest::keyClick(d->lstLoadCharacter, Qt::Key_Down);
        EXPECT_EQ(d->SelectedName, "Bela");
        EXPECT_EQ(d->imgLoadCharacter->jpegBytes(), app.placeholder);
        EXPECT_TRUE(d->btnLoadCharacterOK->isEnabled());
        d->btnLoadCharacterOK->click();
    });
    EXPECT_FALSE(app.dlg->Cancelled);
    EXPECT_EQ(app.dlg->SelectedName, "Bela");

    app.show([](TfrmLoadCharacter* d) {
        clickItem(d->lstLoadCharacter, "Aron");
        d->btnLoadCharacterCancel->click();
    });
    // Cancel keeps the last selection but reports the dialog as cancelled.
    EXPECT_TRUE(app.dlg->Cancelled);
    EXPECT_EQ(app.dlg->SelectedName, "Aron");

    // A double-click chooses the item and closes the dialog in one step.
    app.show([](TfrmLoadCharacter* d) { doubleClickItem(d->lstLoadCharacter, "Aron"); });
    EXPECT_FALSE(app.dlg->Cancelled);
    EXPECT_EQ(app.dlg->SelectedName, "Aron");
}

TEST(LoadCharacter, LeavesOutTheNamesGivenForOneShowing)
{
    DialogApp app;
    // These names are hidden for one showing only. "aron" does not hide "Aron", so the match is
    // case-sensitive, and the second showing lists both names again.
    app.dlg->lstLoadCharacterDuplicates->addItems({"Bela", "aron"});
    app.show([](TfrmLoadCharacter* d) {
        EXPECT_EQ(d->lstLoadCharacter->Items(), QStringList{"Aron"});
        d->btnLoadCharacterCancel->click();
    });
    app.show([](TfrmLoadCharacter* d) {
        EXPECT_EQ(d->lstLoadCharacter->Items(), QStringList({"Aron", "Bela"}));
        d->btnLoadCharacterCancel->click();
    });
}

TEST(LoadCharacter, AnEmptyFolderOffersNothing)
{
    SheetApp app;
    auto* dlg = app.frm->dialog<TfrmLoadCharacter>();
    dlg->AppFolder = app.frm->Game.AppFolder;
    dlg->RuleSystem = app.frm->Game.RuleSystem;
    app.prompts.onModal<TfrmLoadCharacter>([](TfrmLoadCharacter* d) {
        EXPECT_EQ(d->lstLoadCharacter->count(), 0);
        EXPECT_FALSE(d->btnLoadCharacterOK->isEnabled());
        // With nothing listed, Escape closes the dialog as cancelled.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    dlg->ShowModal();
    EXPECT_TRUE(dlg->Cancelled);
}
