// The toolbar's program tables list shows each table's whole name once chosen.
#include "platform/Controls.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

// Config.sys is written in advance so no rule-system dialog opens, and the frame is made wide
// before FormShow lays out the toolbar.
TEST(ToolbarTexts, EveryProgramTableNameFitsTheListOnceChosen)
{
    ProgramFolder pf;
    pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
    plat::ScriptedPrompts prompts;
    TfrmOrvane frm(pf.root());
    frm.resize(1600, 1000);
    frm.FormShow();
    plat::TComboBox* list = frm.cmbMainTables;
    // The list holds the seven program tables.
    ASSERT_EQ(list->count(), 7);
    for (int i = 0; i < list->count(); ++i) {
        // Each table is chosen in turn. The style is then asked for the edit field's rectangle
        // with that text as the current one. The field must be at least as wide as the text's
        // advance in the list's font.
        list->setItemIndex(i);
        QStyleOptionComboBox opt;
        opt.initFrom(list);
        opt.currentText = list->itemText(i);
        opt.editable = list->isEditable();
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list);
        EXPECT_GE(field.width(), list->fontMetrics().horizontalAdvance(list->itemText(i)))
            << list->itemText(i).toStdString();
    }
    // The label above keeps the list's width.
    EXPECT_EQ(frm.lblMainTables->width(), list->width());
}

TEST(ToolbarTexts, OnANarrowFrameTheSpellSearchNeverCoversTheLists)
{
    ProgramFolder pf;
    pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
    plat::ScriptedPrompts prompts;
    TfrmOrvane frm(pf.root());
    frm.show();
    // After each resize, processEvents lets the layout apply before the geometry is read. At 700
    // pixels the order must still be lists, then spell search, then initiative list, with no
    // overlap.
    for (int width : {1600, 1100, 700}) {
        frm.resize(width, 800);
        QCoreApplication::processEvents();
        EXPECT_GT(frm.btnSearchSpell->geometry().left(), frm.cmbMainTables->geometry().right()) << width;
        EXPECT_GT(frm.edtSearchSpell->geometry().left(), frm.cmbMainTables->geometry().right()) << width;
        EXPECT_GT(frm.cmbInitiative->geometry().left(), frm.edtSearchSpell->geometry().right()) << width;
    }
    // On a wide frame the initiative list ends at the right edge.
    frm.resize(1600, 800);
    QCoreApplication::processEvents();
    // right() of a QRect is left + width − 1, so this means an 8-pixel margin from the panel's
    // right edge.
    EXPECT_EQ(frm.cmbInitiative->geometry().right(), frm.pnlTop->width() - 8 - 1);
}
