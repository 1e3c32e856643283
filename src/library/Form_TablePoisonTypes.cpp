#include "library/Form_TablePoisonTypes.h"
#include "library/PoisonTypesTable.h"
#include "library/SectionTable.h"
#include "library/TableControls.h"

#include <QLabel>
#include <QScrollArea>

namespace {
constexpr int kSectionHeight = 216;
}

TfrmTablePoisonTypes::TfrmTablePoisonTypes(QWidget* parent)
    : TMdiChild(QStringLiteral("frmTablePoisonTypes"), parent)
{
    using namespace tablecontrols;
    setWindowTitle(QStringLiteral("TABLE - POISON TYPES"));
    HasCloseBox = false;
    setFontHeight(this, 11);
    setFixedClientSize(617, 687);

    scrTablePoisonTypes = scrollBox(this, QStringLiteral("scrTablePoisonTypes"), QRect(8, 8, 601, 633),
                                    kSectionHeight, PoisonTypesTable::Count * kSectionHeight);
    QWidget* box = scrTablePoisonTypes->widget();
    const QStringList methods = PoisonTypesTable::methods();
    const QStringList letters = sectiontable::classLetters();
    for (int i = 0; i < PoisonTypesTable::Count; ++i) {
        const QString c = QStringLiteral("Class") + letters.at(i);
        const int y = i * kSectionHeight;
        lblClass << label(box, QStringLiteral("lbl") + c, QStringLiteral("Class ") + letters.at(i),
                          QRect(12, y + 8, 120, 16), true);
        label(box, QStringLiteral("lbl") + c + QStringLiteral("_Method"), QStringLiteral("Poisoning method:"),
              QRect(12, y + 30, 169, 14));
        auto* method = new plat::TComboBox(true, box);
        method->setObjectName(QStringLiteral("cmb") + c);
        method->setGeometry(12, y + 46, 169, 21);
        method->addItems(methods);
        method->setText(QString());
        cmbClass << method;

        label(box, QStringLiteral("lbl") + c + QStringLiteral("_Onset"), QStringLiteral("Onset time:"),
              QRect(193, y + 30, 145, 14));
        auto* onset = new plat::TEdit(box);
        onset->setObjectName(QStringLiteral("edt") + c + QStringLiteral("_Onset"));
        onset->setGeometry(193, y + 46, 145, 21);
        onset->setReadOnly(true);
        edtClassOnset << onset;

        label(box, QStringLiteral("lbl") + c + QStringLiteral("_Damage"),
              QStringLiteral("Damage (failed save / successful save):"), QRect(350, y + 30, 220, 14));
        auto* failed = new plat::TEdit(box);
        failed->setObjectName(QStringLiteral("edt") + c + QStringLiteral("_Damage01"));
        failed->setGeometry(350, y + 46, 71, 21);
        failed->setReadOnly(true);
        edtClassDamage01 << failed;
        label(box, QStringLiteral("lbl") + c + QStringLiteral("_Slash"), QStringLiteral("/"),
              QRect(426, y + 49, 8, 14));
        auto* saved = new plat::TEdit(box);
        saved->setObjectName(QStringLiteral("edt") + c + QStringLiteral("_Damage02"));
        saved->setGeometry(436, y + 46, 71, 21);
        saved->setReadOnly(true);
        edtClassDamage02 << saved;

        auto* memo = new plat::TMemo(box);
        memo->setObjectName(QStringLiteral("mem") + c);
        memo->setGeometry(12, y + 78, 561, 103);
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
    if (Frame) Frame->setCommandEnabled(QStringLiteral("cmdTablePoisonTypes"), false);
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
        memClass[i]->setLines(c.Description);
        memClass[i]->moveCursor(QTextCursor::Start);
    }
}

void TfrmTablePoisonTypes::btnTablePoisonTypesOKClick()
{
    if (Frame) Frame->CloseActiveChild(this);
}

void TfrmTablePoisonTypes::FormClose()
{
    if (Frame) Frame->setCommandEnabled(QStringLiteral("cmdTablePoisonTypes"), true);
}
