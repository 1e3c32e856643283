/*
 * Provides the read-only magic surges table. The constructor makes a scroll box with room for
 * Count rows of 30 pixels, plus OK and Randomize buttons. PreMDI builds a numbered label and a
 * read-only edit for each row inside the box, then loads the file when it is present. Randomize
 * draws a number and shows the text of that row.
 */
#include "library/Form_TableMagicSurges.h"
#include "library/MagicSurgesTable.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QScrollArea>
#include <algorithm>

namespace {
constexpr int kRowHeight = 30;
}

TfrmTableMagicSurges::TfrmTableMagicSurges(QWidget* parent)
    : TProgramTableWindow(QStringLiteral("frmTableMagicSurges"), QStringLiteral("TABLE - MAGIC SURGES"), 13,
                          QSize(1430, 732), parent)
{
    // The font is larger (13 pixels) than in the other tables.
    using namespace tablecontrols;

    // The content height is one 30-pixel row per result plus a 10-pixel margin.
    scrMagicSurges = scrollBox(this, QStringLiteral("scrMagicSurges"), QRect(8, 8, 1414, 685), kRowHeight,
                               MagicSurgesTable::Count * kRowHeight + 10);
    btnTableMagicSurgesOK =
        button(this, QStringLiteral("btnTableMagicSurgesOK"), QStringLiteral("OK"), QRect(628, 700, 75, 25));
    btnMagicSurgesRandomize = button(this, QStringLiteral("btnMagicSurgesRandomize"), QStringLiteral("Randomize"),
                                     QRect(715, 700, 87, 25));
    plat::onClick(btnTableMagicSurgesOK, [this] { btnTableMagicSurgesOKClick(); });
    plat::onClick(btnMagicSurgesRandomize, [this] { btnMagicSurgesRandomizeClick(); });
}

void TfrmTableMagicSurges::PreMDI()
{
    // The rows are built hidden so that they are not drawn one by one.
    scrMagicSurges->hide();
    QWidget* box = scrMagicSurges->widget();
    // The numbers stand left of their results; the column is as wide as "100."
    // needs, so that no number is cut where the system font is wider.
    const int numberWidth = std::clamp(box->fontMetrics().horizontalAdvance(QStringLiteral("100.")) + 1, 26, 31);
    const int numberLeft = std::min(6, 31 - numberWidth);
    // Starting at the rows already built means a second PreMDI adds no duplicate rows.
    for (int i = lblMagicSurges.size(); i < MagicSurgesTable::Count; ++i) {
        lblMagicSurges << tablecontrols::label(box, QStringLiteral("lblMagicSurges%1").arg(i),
                                               QStringLiteral("%1.").arg(i + 1),
                                               QRect(numberLeft, i * kRowHeight + 10, numberWidth, 26));
        auto* edit = plat::placed(new plat::TEdit(box), QStringLiteral("edtMagicSurges%1").arg(i),
                                 {32, i * kRowHeight + 8, 1350, 24});
        edit->setReadOnly(true);
        edtMagicSurges << edit;
    }
    if (plat::fileExists(MagicSurgesTable::path(AppFolder, RuleSystem))) LoadTable();
    disableCommand();
    scrMagicSurges->show();
}

void TfrmTableMagicSurges::LoadTable()
{
    const MagicSurgesTable table = MagicSurgesTable::load(MagicSurgesTable::path(AppFolder, RuleSystem));
    // Bounded by the rows built as well, so a load before PreMDI fills nothing.
    for (int i = 0; i < MagicSurgesTable::Count && i < edtMagicSurges.size(); ++i) {
        edtMagicSurges[i]->setText(table.Results.at(i));
        // The cursor goes back to 0 so a long result is shown from its start.
        edtMagicSurges[i]->setCursorPosition(0);
    }
}

void TfrmTableMagicSurges::btnMagicSurgesRandomizeClick()
{
    const int n = MagicSurgesTable::draw();
    // The draw is used as a row number counted from 1; a row not yet built gives an empty text.
    const QString text = n - 1 < edtMagicSurges.size() ? edtMagicSurges.at(n - 1)->text() : QString();
    plat::ShowMessage(QStringLiteral("RESULT"), MagicSurgesTable::resultMessage(n, text));
}
