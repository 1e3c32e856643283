// Texts that the program table windows show in fixed-size boxes fit them.
#include "TableFixture.h"
#include "library/Form_TableMagicSurges.h"
#include "library/Form_TablePoisonTypes.h"
#include "library/MagicSurgesTable.h"
#include "library/PoisonTypesTable.h"
#include "library/SectionTable.h"

#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

namespace {

// The width of the text area of a combo box.
int fieldWidth(const QComboBox* combo)
{
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width();
}

} // namespace

TEST(TableTexts, EveryPoisoningMethodFitsItsBoxBesideTheOtherValues)
{
    TableFrame f;
    QStringList lines;
    for (const QString& marker : sectiontable::classMarkers())
        lines << marker << PoisonTypesTable::methods().last() << "1d4 minutes" << "Paralysis for 1d6 hours, then a week of weakness" << "2d4"
              << "A line.";
    f.writeTable(PoisonTypesTable::FileName, lines);
    f.choose(f.frm->cmdTablePoisonTypes);
    auto* w = f.window<TfrmTablePoisonTypes>(QStringLiteral("frmTablePoisonTypes"));
    ASSERT_TRUE(w);
    for (int i = 0; i < PoisonTypesTable::Count; ++i) {
        plat::TComboBox* method = w->cmbClass.at(i);
        for (const QString& m : PoisonTypesTable::methods())
            // The edit inside the box keeps a few pixels around its text.
            EXPECT_GE(fieldWidth(method) - 6, method->fontMetrics().horizontalAdvance(m)) << m.toStdString();
        // The row keeps its order: method, onset time, then the two damage values, none over another.
        EXPECT_LT(method->geometry().right(), w->edtClassOnset.at(i)->geometry().left());
        EXPECT_LT(w->edtClassOnset.at(i)->geometry().right(), w->edtClassDamage01.at(i)->geometry().left());
        EXPECT_LT(w->edtClassDamage01.at(i)->geometry().right(), w->edtClassDamage02.at(i)->geometry().left());
        EXPECT_LE(w->edtClassDamage02.at(i)->geometry().right(), w->memClass.at(i)->geometry().right());
        EXPECT_EQ(w->edtClassOnset.at(i)->text(), QStringLiteral("1d4 minutes"));
        // A value longer than its box shows its beginning.
        EXPECT_EQ(w->edtClassDamage01.at(i)->cursorPosition(), 0);
    }
}

TEST(TableTexts, EveryMagicSurgeNumberFitsLeftOfItsResult)
{
    TableFrame f;
    f.choose(f.frm->cmdTableMagicSurges);
    auto* w = f.window<TfrmTableMagicSurges>(QStringLiteral("frmTableMagicSurges"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->lblMagicSurges.size(), MagicSurgesTable::Count);
    for (int i = 0; i < MagicSurgesTable::Count; ++i) {
        QLabel* number = w->lblMagicSurges.at(i);
        EXPECT_EQ(number->text(), QStringLiteral("%1.").arg(i + 1));
        EXPECT_GE(number->width(), number->fontMetrics().horizontalAdvance(number->text())) << i + 1;
        EXPECT_GE(number->x(), 0);
        EXPECT_LT(number->geometry().right(), w->edtMagicSurges.at(i)->x()) << i + 1;
    }
}
