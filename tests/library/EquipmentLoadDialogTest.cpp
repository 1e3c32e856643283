// The equipment load dialog and the main menu's Equipment > Load...
#include "EditorPatternHarness.h"
#include "EquipmentTestData.h"
#include "library/Form_Equipment.h"
#include "library/Form_EquipmentType.h"
#include "library/Form_GURPS_Equipment.h"
#include "library/Form_LoadEquipment.h"

#include <QTest>

namespace {

// Every dialog test starts from three Armor items, and only Leather gets its own picture. The
// colours passed to jpegOf differ, so the bytes shown for Leather cannot be mistaken for the
// NoImage placeholder.
struct LoadApp : LibraryApp {
    explicit LoadApp(const QString& system = QStringLiteral("Tavorin")) : LibraryApp(system)
    {
        pf.writeBytes(QStringLiteral("Graphics/NoImage_Small.jpg"), jpegOf(Qt::gray));
        for (const char* n : {"Chain mail", "buckler", "Leather"})
            write(QStringLiteral("Equipment/Armor/%1.equ").arg(n), builtinItem(n, "Armor"));
        pf.writeBytes(data("Equipment/Armor/Leather.jpg"), jpegOf(Qt::darkYellow));
    }
};

} // namespace

// Typing "armor" lists the Armor folder sorted without regard to case. Row 0 becomes current, but
// OK stays disabled until an item is clicked. Clicking Leather shows its own picture. OK opens the
// editor with the folder's spelling "Armor", and afterwards the main menu's Load command is
// disabled.
TEST(EquipmentLoadDialog, ACategoryTypedInOtherLetterCaseListsTheFolderAndOpensIt)
{
    LoadApp app;
    QStringList listed;
    bool okAfterType = true;
    app.open<TfrmLoadEquipment>(app.frm->cmdLoadEquipment, [&](TfrmLoadEquipment* d) {
        EXPECT_FALSE(d->btnLoadEquipmentOK->isEnabled());
        EXPECT_TRUE(d->imgLoadEquipment->isHidden());
        typeInto(d->cmbLoadEquipmentType, "armor");
        listed = d->lstLoadEquipment->Items();
        okAfterType = d->btnLoadEquipmentOK->isEnabled();
        EXPECT_EQ(d->lstLoadEquipment->currentRow(), 0);
        clickItem(d->lstLoadEquipment, "Leather");
        EXPECT_TRUE(d->btnLoadEquipmentOK->isEnabled());
        EXPECT_FALSE(d->imgLoadEquipment->isHidden());
        EXPECT_EQ(d->imgLoadEquipment->jpegBytes(), app.pf.bytes(app.data("Equipment/Armor/Leather.jpg")));
        d->btnLoadEquipmentOK->click();
    });
    EXPECT_EQ(listed, QStringList({"buckler", "Chain mail", "Leather"}));
    EXPECT_FALSE(okAfterType);
    auto* e = app.window<TfrmEquipment>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->EquipmentCategory, "Armor");  // the folder's own spelling
    EXPECT_EQ(e->EquipmentName, "Leather");
    EXPECT_EQ(e->windowTitle(), "EQUIPMENT - Leather");
    EXPECT_FALSE(app.frm->cmdLoadEquipment->isEnabled());
}

// "Secret" is a real folder but not a known category, so it lists nothing, just as a path, a
// partial name or an empty text does. Before each text, a valid item is chosen first. This shows
// that a new text empties the list and disables OK rather than leaving the earlier results.
TEST(EquipmentLoadDialog, TextThatNamesNoCategoryListsNothing)
{
    LoadApp app;
    app.pf.write(app.data("Equipment/Secret/Key.equ"), {"Key"});
    for (const char* typed : {"Secret", "../Armor", "Armo", ""}) {
        int count = -1;
        bool ok = true;
        app.open<TfrmLoadEquipment>(app.frm->cmdLoadEquipment, [&](TfrmLoadEquipment* d) {
            typeInto(d->cmbLoadEquipmentType, "Armor");
            clickItem(d->lstLoadEquipment, "buckler");
            typeInto(d->cmbLoadEquipmentType, typed);
            count = d->lstLoadEquipment->count();
            ok = d->btnLoadEquipmentOK->isEnabled();
            d->btnLoadEquipmentCancel->click();
        });
        EXPECT_EQ(count, 0) << typed;
        EXPECT_FALSE(ok) << typed;
        EXPECT_TRUE(app.windows<TfrmEquipment>().isEmpty()) << typed;
    }
    // The dialog object outlives its showing. After Cancel it still reports Cancelled and the
    // SelectedName chosen last, "buckler".
    EXPECT_TRUE(app.frm->dialog<TfrmLoadEquipment>()->Cancelled);
    // Cancel keeps the last results.
    EXPECT_EQ(app.frm->dialog<TfrmLoadEquipment>()->SelectedName, "buckler");
}

// Under GURPS, a double-click on an item opens the GURPS editor without pressing OK. The second
// showing must begin with an empty type text and list, a hidden image and OK disabled, and after
// its Cancel no editor is open.
TEST(EquipmentLoadDialog, EachShowingStartsEmptyAndADoubleClickOpens)
{
    LoadApp app("GURPS");
    app.write("Equipment/Weapon/Pike.equ", gurpsItem("Pike", "Weapon"));
    app.open<TfrmLoadEquipment>(app.frm->cmdLoadEquipment, [&](TfrmLoadEquipment* d) {
        pick(d->cmbLoadEquipmentType, "Weapon");
        doubleClickItem(d->lstLoadEquipment, "Pike");
    });
    auto* g = app.window<TfrmGURPSEquipment>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->edtGURPSEquipmentName->text(), "Pike");
    g->btnGURPSEquipmentCancel->click();
    app.settle();
    app.open<TfrmLoadEquipment>(app.frm->cmdLoadEquipment, [&](TfrmLoadEquipment* d) {
        EXPECT_EQ(d->cmbLoadEquipmentType->Text(), "");
        EXPECT_EQ(d->lstLoadEquipment->count(), 0);
        EXPECT_TRUE(d->imgLoadEquipment->isHidden());
        EXPECT_FALSE(d->btnLoadEquipmentOK->isEnabled());
        d->btnLoadEquipmentCancel->click();
    });
    EXPECT_TRUE(app.windows<TfrmGURPSEquipment>().isEmpty());
}

// FormShow sorts the categories and makes row 0 current, yet OK stays disabled until a row is
// clicked. OK stores the clicked category, and Cancel then clears SelectedCategory to "".
TEST(EquipmentTypeChooser, ListsSortedAndNeedsAClick)
{
    TfrmEquipmentType d;
    d.lstEquipmentType->addItems({"Weapon", "Armor", "Transport", "Normal", "Construction"});
    d.FormShow();
    EXPECT_EQ(d.lstEquipmentType->Items(), QStringList({"Armor", "Construction", "Normal", "Transport", "Weapon"}));
    EXPECT_EQ(d.lstEquipmentType->currentRow(), 0);
    EXPECT_FALSE(d.btnEquipmentTypeOK->isEnabled());
    clickItem(d.lstEquipmentType, "Normal");
    d.btnEquipmentTypeOK->click();
    EXPECT_EQ(d.SelectedCategory, "Normal");
    d.btnEquipmentTypeCancel->click();
    EXPECT_EQ(d.SelectedCategory, "");
}

// Typing into the type box one key at a time must list the items just as typeInto does. Down moves
// from the highlighted row 0 to row 1 and chooses it, and End chooses the last row and shows its
// picture.
TEST(EquipmentLoadDialog, KeysChooseTheTypeAndTheItem)
{
    LoadApp app;
    app.open<TfrmLoadEquipment>(app.frm->cmdLoadEquipment, [&](TfrmLoadEquipment* d) {
        // The type typed key by key, in its own letter case.
        d->cmbLoadEquipmentType->setFocus();
        QTest::keyClicks(d->cmbLoadEquipmentType, "armor");
        EXPECT_EQ(d->cmbLoadEquipmentType->Text(), "armor");
        ASSERT_EQ(d->lstLoadEquipment->Items(), QStringList({"buckler", "Chain mail", "Leather"}));
        EXPECT_FALSE(d->btnLoadEquipmentOK->isEnabled());
        // The first entry is highlighted, not chosen; Down then End choose.
        QTest::keyClick(d->lstLoadEquipment, Qt::Key_Down);
        EXPECT_EQ(d->SelectedName, "Chain mail");
        EXPECT_TRUE(d->btnLoadEquipmentOK->isEnabled());
        QTest::keyClick(d->lstLoadEquipment, Qt::Key_End);
        EXPECT_EQ(d->SelectedName, "Leather");
        EXPECT_TRUE(d->imgLoadEquipment->isVisible());
        d->btnLoadEquipmentOK->click();
    });
    auto* e = app.window<TfrmEquipment>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->EquipmentName, "Leather");
    EXPECT_EQ(e->EquipmentCategory, "Armor");
}

// After sorting, the rows are Armor, Normal and Weapon. Down from the current row 0 chooses Normal
// and enables OK, the same as a click.
TEST(EquipmentTypeChooser, AKeyboardChoiceCounts)
{
    TfrmEquipmentType d;
    d.lstEquipmentType->addItems({"Weapon", "Armor", "Normal"});
    d.FormShow();
    EXPECT_FALSE(d.btnEquipmentTypeOK->isEnabled());
    QTest::keyClick(d.lstEquipmentType, Qt::Key_Down);
    EXPECT_TRUE(d.btnEquipmentTypeOK->isEnabled());
    d.btnEquipmentTypeOK->click();
    EXPECT_EQ(d.SelectedCategory, "Normal");
}
