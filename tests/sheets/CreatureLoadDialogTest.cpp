/*
 * Tests the load-creature dialog. It lists the .mon files of the rule system's Creatures folder,
 * shows the highlighted choice's picture or a placeholder, and reports Cancelled and SelectedName
 * after it closes. The menu command then opens the sheet type that belongs to the rule system. The
 * Dialog fixture writes files that exercise name handling: a capital extension, ".mon" inside a
 * name, and a file with another extension. Each showing registers a drive callback with
 * prompts.onModal before ShowModal, and the callback clicks and checks inside the running dialog.
 */
#include "CreatureSheetHarness.h"

#include "platform/Picture.h"

namespace {

// A 20 × 20 solid image, so the bytes of the dark grey creature picture and the white placeholder
// differ.
QByteArray jpeg(QColor colour)
{
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(colour);
    return plat::encodeJpeg(img);
}

struct Dialog : CreatureApp {
    explicit Dialog(const QString& system = QStringLiteral("Tavorin")) : CreatureApp(system)
    {
        // Only Marsh Wolf has a picture of its own; the other creatures fall back to
        // Graphics/NoImage_Large.jpg.
        write("Creatures/Marsh Wolf.mon", {"Marsh Wolf"});
        pf.writeBytes(data("Creatures/Marsh Wolf.jpg"), jpeg(Qt::darkGray));
        write("Creatures/cinder toad.mon", {"cinder toad"});
        write("Creatures/Bog Hound.MON", {"Bog Hound"});
        write("Creatures/Moon.mon Moth.mon", {"Moon Moth"});
        write("Creatures/notes.txt", {"not a creature"});
        pf.writeBytes("Graphics/NoImage_Large.jpg", jpeg(Qt::white));
        dlg = frm->dialog<TfrmLoadCreature>();
    }
    // Shows the dialog as the menu does; `drive` acts on it.
    void show(std::function<void(TfrmLoadCreature*)> drive)
    {
        dlg->AppFolder = frm->Game.AppFolder;
        dlg->RuleSystem = frm->Game.RuleSystem;
        // The callback is registered before ShowModal, which does not return until the dialog is
        // closed.
        prompts.onModal<TfrmLoadCreature>(std::move(drive));
        dlg->ShowModal();
    }
    // The same dialog object serves every showing, which is how the second test sees a choice kept
    // from one showing to the next.
    TfrmLoadCreature* dlg;
};

} // namespace

TEST(CreatureLoadDialog, ListsTheCreaturesOfTheRuleSystem)
{
    Dialog app;
    app.show([](TfrmLoadCreature* d) {
        EXPECT_EQ(d->windowTitle(), "LOAD CREATURE");
        EXPECT_EQ(d->size(), QSize(467, 409));
        // Sorted ignoring case; an extension in capitals is removed too; only
        // the extension goes, not a ".mon" inside the name.
        EXPECT_EQ(d->lstLoadCreature->Items(), QStringList({"Bog Hound", "cinder toad", "Marsh Wolf", "Moon.mon Moth"}));
        EXPECT_EQ(d->lstLoadCreature->ItemIndex(), 0);  // highlighted, not chosen
        EXPECT_FALSE(d->btnLoadCreatureOK->isEnabled());
        EXPECT_FALSE(d->imgLoadCreature->isVisible());
        d->btnLoadCreatureCancel->click();
    });
    EXPECT_TRUE(app.dlg->Cancelled);
}

TEST(CreatureLoadDialog, AChoiceShowsItsPictureOrThePlaceholder)
{
    Dialog app;
    app.show([](TfrmLoadCreature* d) {
        clickItem(d->lstLoadCreature, "Marsh Wolf");
        EXPECT_EQ(d->SelectedName, "Marsh Wolf");
        EXPECT_TRUE(d->btnLoadCreatureOK->isEnabled());
        EXPECT_TRUE(d->imgLoadCreature->isVisible());
        EXPECT_EQ(d->imgLoadCreature->jpegBytes(), jpeg(Qt::darkGray));
        clickItem(d->lstLoadCreature, "Bog Hound");
        EXPECT_EQ(d->imgLoadCreature->jpegBytes(), jpeg(Qt::white));
        // The keyboard moves the choice as a click does.
        d->lstLoadCreature->setFocus();
        QTest::keyClick(d->lstLoadCreature, Qt::Key_Down);
        // Down from the highlighted first entry, Bog Hound, moves to the second, cinder toad.
        EXPECT_EQ(d->SelectedName, "cinder toad");
        // Enter and Escape in the list do nothing.
        QTest::keyClick(d->lstLoadCreature, Qt::Key_Escape);
        QTest::keyClick(d->lstLoadCreature, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        d->btnLoadCreatureOK->click();
    });
    EXPECT_FALSE(app.dlg->Cancelled);
    EXPECT_EQ(app.dlg->SelectedName, "cinder toad");

    // The next showing starts over; the last choice is kept until another one.
    app.show([](TfrmLoadCreature* d) {
        EXPECT_FALSE(d->btnLoadCreatureOK->isEnabled());
        EXPECT_FALSE(d->imgLoadCreature->isVisible());
        clickItem(d->lstLoadCreature, "Marsh Wolf");
        d->btnLoadCreatureCancel->click();
    });
    EXPECT_TRUE(app.dlg->Cancelled);
    // Cancel reports Cancelled but leaves SelectedName at the entry clicked last.
    EXPECT_EQ(app.dlg->SelectedName, "Marsh Wolf");
}

TEST(CreatureLoadDialog, ADoubleClickChoosesOnlyAnEntry)
{
    Dialog app;
    app.show([](TfrmLoadCreature* d) {
        // Below the last entry: nothing is chosen, the dialog stays.
        QWidget* viewport = d->lstLoadCreature->viewport();
        // (A double-click is a click followed by the second press.)
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(20, viewport->height() - 5));
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(20, viewport->height() - 5));
        EXPECT_TRUE(d->isVisible());
        // Entry 2 of the sorted list is Marsh Wolf, after Bog Hound and cinder toad.
        const QRect entry = d->lstLoadCreature->visualItemRect(d->lstLoadCreature->item(2));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, entry.center());
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, entry.center());
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_FALSE(app.dlg->Cancelled);
    EXPECT_EQ(app.dlg->SelectedName, "Marsh Wolf");
}

TEST(CreatureLoadDialog, AnEmptyFolderLeavesOnlyCancel)
{
    // No creature file is written for GURPS, so the list is empty.
    CreatureApp app("GURPS");
    auto* dlg = app.frm->dialog<TfrmLoadCreature>();
    dlg->AppFolder = app.frm->Game.AppFolder;
    dlg->RuleSystem = "GURPS";
    app.prompts.onModal<TfrmLoadCreature>([](TfrmLoadCreature* d) {
        EXPECT_EQ(d->lstLoadCreature->count(), 0);
        EXPECT_FALSE(d->btnLoadCreatureOK->isEnabled());
        d->btnLoadCreatureCancel->click();
    });
    dlg->ShowModal();
    EXPECT_TRUE(dlg->Cancelled);
}

TEST(CreatureLoadDialog, TheMenuOpensTheSheetOfTheRuleSystem)
{
    for (const QString& system : {QStringLiteral("Tavorin"), QStringLiteral("GURPS")}) {
        CreatureApp app(system);
        // The record gets the fixed line count of the system's layout, so the opened sheet can
        // read it.
        const int fixed = system == QLatin1String("GURPS") ? gurpscreaturefile::FixedLines : creaturefile::FixedLines;
        // The name holds ".mon", so the title shows that only the final extension was removed.
        app.write("Creatures/Harvest.mon Wraith.mon", creatureLines(fixed, {{1, "Harvest Wraith"}}));
        app.open<TfrmLoadCreature>(app.frm->cmdLoadCreature, [](TfrmLoadCreature* d) {
            clickItem(d->lstLoadCreature, "Harvest.mon Wraith");
            d->btnLoadCreatureOK->click();
        });
        const QList<plat::TMdiChild*> open = app.frm->childForms();
        ASSERT_EQ(open.size(), 1) << app.prompts.last().toStdString();
        EXPECT_EQ(open.first()->objectName(), system == QLatin1String("GURPS") ? "frmGURPSCreature" : "frmCreature");
        EXPECT_EQ(open.first()->windowTitle(), (system == QLatin1String("GURPS") ? "GURPS CREATURE - " : "CREATURE - ")
                                                   + QStringLiteral("Harvest.mon Wraith"));
        // A cancelled dialog opens nothing.
        open.first()->Close();
        // settle lets the closed sheet go before the menu is used again.
        app.settle();
        app.open<TfrmLoadCreature>(app.frm->cmdLoadCreature, [](TfrmLoadCreature* d) { d->btnLoadCreatureCancel->click(); });
        EXPECT_EQ(app.frm->childForms().size(), 0);
        // No prompt the test queued is left unanswered.
        EXPECT_EQ(app.prompts.unanswered, 0);
    }
}
