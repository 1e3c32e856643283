// The toolbar's program tables list shows each table's whole name once chosen.
#include "platform/Controls.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"
#include "support/Fixture.h"

#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

TEST(ToolbarTexts, EveryProgramTableNameFitsTheListOnceChosen)
{
    ProgramFolder pf;
    pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
    plat::ScriptedPrompts prompts;
    TfrmOrvane frm(pf.root());
    frm.resize(1600, 1000);
    frm.FormShow();
    plat::TComboBox* list = frm.cmbMainTables;
    ASSERT_EQ(list->count(), 7);
    for (int i = 0; i < list->count(); ++i) {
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
