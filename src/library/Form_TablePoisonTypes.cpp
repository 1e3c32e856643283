#include "library/Form_TablePoisonTypes.h"
#include "library/PoisonTypesTable.h"
#include "library/SectionTable.h"

#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace {
constexpr int kPoisonSectionHeight = 216;
constexpr int kEditPadding = 6;

// The width a combo box needs so that its longest item fits its text area
// (with the few pixels an edit keeps around its text), measured against a
// box `width` pixels wide.
int fittingWidth(QComboBox* combo, int width)
{
    combo->resize(width, combo->height());
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    const int field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    return width + std::max(0, widest + kEditPadding - field);
}
} // namespace

TfrmTablePoisonTypes::TfrmTablePoisonTypes(QWidget* parent)
    : TProgramTableWindow(QStringLiteral("frmTablePoisonTypes"), QStringLiteral("TABLE - POISON TYPES"), 11,
                          QSize(617, 687), parent)
{
    using namespace tablecontrols;

    scrTablePoisonTypes = scrollBox(this, QStringLiteral("scrTablePoisonTypes"), QRect(8, 8, 601, 633),
                                    kPoisonSectionHeight, PoisonTypesTable::Count * kPoisonSectionHeight);
    QWidget* box = scrTablePoisonTypes->widget();
    const QStringList methods = PoisonTypesTable::methods();
    const QStringList letters = sectiontable::classLetters();
    // The method box is at least as wide as its longest method, so that no
    // method is cut where the system font is wider; the onset time gives up
    // that room and the damage values keep their place.
    int methodWidth = 0;
    for (int i = 0; i < PoisonTypesTable::Count; ++i) {
        const QString c = QStringLiteral("Class") + letters.at(i);
        const int y = i * kPoisonSectionHeight;
        lblClass << label(box, QStringLiteral("lbl") + c, QStringLiteral("Class ") + letters.at(i),
                          QRect(12, y + 8, 120, 16), true);
        label(box, QStringLiteral("lbl") + c + QStringLiteral("_Method"), QStringLiteral("Poisoning method:"),
              QRect(12, y + 30, 169, 14));
        auto* method = new plat::TComboBox(true, box);
        method->setObjectName(QStringLiteral("cmb") + c);
        method->addItems(methods);
        if (methodWidth == 0) methodWidth = std::clamp(fittingWidth(method, 169), 169, 209);
        method->setGeometry(12, y + 46, methodWidth, 21);
        method->setText(QString());
        cmbClass << method;

        const int onsetLeft = 12 + methodWidth + 12;
        label(box, QStringLiteral("lbl") + c + QStringLiteral("_Onset"), QStringLiteral("Onset time:"),
              QRect(onsetLeft, y + 30, 338 - onsetLeft, 14));
        auto* onset = plat::placed(new plat::TEdit(box), QStringLiteral("edt") + c + QStringLiteral("_Onset"),
                                  {onsetLeft, y + 46, 338 - onsetLeft, 21});
        onset->setReadOnly(true);
        edtClassOnset << onset;

        label(box, QStringLiteral("lbl") + c + QStringLiteral("_Damage"),
              QStringLiteral("Damage (failed save / successful save):"), QRect(350, y + 30, 220, 14));
        // The two damage values share the room up to the memo's right edge.
        auto* failed = plat::placed(new plat::TEdit(box), QStringLiteral("edt") + c + QStringLiteral("_Damage01"),
                                   {350, y + 46, 103, 21});
        failed->setReadOnly(true);
        edtClassDamage01 << failed;
        label(box, QStringLiteral("lbl") + c + QStringLiteral("_Slash"), QStringLiteral("/"),
              QRect(458, y + 49, 8, 14));
        auto* saved = plat::placed(new plat::TEdit(box), QStringLiteral("edt") + c + QStringLiteral("_Damage02"),
                                  {470, y + 46, 103, 21});
        saved->setReadOnly(true);
        edtClassDamage02 << saved;

        auto* memo = plat::placed(new plat::TMemo(box), QStringLiteral("mem") + c, {12, y + 78, 561, 103});
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memClass << memo;
    }

    btnTablePoisonTypesOK = button(this, QStringLiteral("btnTablePoisonTypesOK"), QStringLiteral("OK"),
                                   QRect(271, 652, 75, 25));
    plat::onClick(btnTablePoisonTypesOK, [this] { btnTablePoisonTypesOKClick(); });
}

void TfrmTablePoisonTypes::PreMDI()
{
    disableCommand();
    LoadTable();
}

void TfrmTablePoisonTypes::LoadTable()
{
    const PoisonTypesTable table = PoisonTypesTable::load(PoisonTypesTable::path(AppFolder, RuleSystem));
    for (int i = 0; i < PoisonTypesTable::Count; ++i) {
        const PoisonClass& c = table.Classes.at(i);
        cmbClass[i]->setText(c.Method);
        edtClassOnset[i]->setText(c.Onset);
        edtClassDamage01[i]->setText(c.DamageFailed);
        edtClassDamage02[i]->setText(c.DamageSaved);
        // A text longer than its box shows its beginning, not its end.
        for (plat::TEdit* e : {edtClassOnset[i], edtClassDamage01[i], edtClassDamage02[i]}) e->setCursorPosition(0);
        memClass[i]->setLines(c.Description);
        memClass[i]->moveCursor(QTextCursor::Start);
    }
}
