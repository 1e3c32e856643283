/*
 * Provides the character and creature dimensions table window. The constructor builds a label and
 * an edit for each category of DimensionsTable::categories() in a group box, and each edit sets
 * Changed. PreMDI loads the file when it exists and otherwise marks the table changed, so that OK
 * writes a new file. OK checks all texts, shows every message, and saves only when Changed is set.
 */
#include "library/Form_TableCharacterCreatureDimensions.h"
#include "library/DimensionsTable.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QGroupBox>

TfrmTableCharacterCreatureDimensions::TfrmTableCharacterCreatureDimensions(QWidget* parent)
    : TProgramTableWindow(QStringLiteral("frmTableCharacterCreatureDimensions"),
                          QStringLiteral("CHARACTER AND CREATURE DIMENSIONS"), 11, QSize(322, 255), parent)
{
    using namespace tablecontrols;

    grpTableDimensions = plat::placed(new QGroupBox(QStringLiteral("Maximum dimensions based on size"), this),
                                     "grpTableDimensions", {8, 8, 306, 201});
    const QStringList categories = DimensionsTable::categories();
    for (int i = 0; i < DimensionsTable::Count; ++i) {
        // The first five in the left column, the other four in the right one.
        const bool left = i < 5;
        const int x = left ? 16 : 164;
        // Rows are 33 pixels apart: i 0 is at (16, 30), i 4 at (16, 162), i 5 starts the right
        // column at (164, 30); each label sits 3 pixels lower to line up with its edit.
        const int y = 30 + (left ? i : i - 5) * 33;
        label(grpTableDimensions, QStringLiteral("lblTable") + categories.at(i), categories.at(i) + QLatin1Char(':'),
              QRect(x, y + 3, 76, 16));
        auto* edit = plat::placed(new plat::TEdit(grpTableDimensions), QStringLiteral("edtTable") + categories.at(i),
                                 {x + 80, y, 41, 21});
        edit->OnChange = [this] { TableChange(); };
        m_edits << edit;
    }
    // The named pointers are taken by index, so the order of categories() decides which edit each
    // name refers to.
    edtTableMicroscopic = m_edits[0];
    edtTableTiny = m_edits[1];
    edtTableSmall = m_edits[2];
    edtTableMedium = m_edits[3];
    edtTableLarge = m_edits[4];
    edtTableHuge = m_edits[5];
    edtTableGiant = m_edits[6];
    edtTableGargantuan = m_edits[7];
    edtTableColossal = m_edits[8];

    btnTableCharacterCreatureDimensionsOK = button(this, QStringLiteral("btnTableCharacterCreatureDimensionsOK"),
                                                   QStringLiteral("OK"), QRect(80, 220, 75, 25));
    btnTableCharacterCreatureDimensionsCancel =
        button(this, QStringLiteral("btnTableCharacterCreatureDimensionsCancel"), QStringLiteral("Cancel"),
               QRect(167, 220, 75, 25));
    plat::onClick(btnTableCharacterCreatureDimensionsOK, [this] { btnTableCharacterCreatureDimensionsOKClick(); });
    plat::onClick(btnTableCharacterCreatureDimensionsCancel,
                  [this] { btnTableCharacterCreatureDimensionsCancelClick(); });
}

void TfrmTableCharacterCreatureDimensions::PreMDI()
{
    const bool present = plat::fileExists(DimensionsTable::path(AppFolder, RuleSystem));
    if (present) LoadTable();
    // With no file, Changed starts set, so OK writes the table even when the user edits nothing; a
    // loaded table starts unchanged.
    Changed = !present;
    disableCommand();
}

void TfrmTableCharacterCreatureDimensions::LoadTable()
{
    const DimensionsTable table = DimensionsTable::load(DimensionsTable::path(AppFolder, RuleSystem));
    // Each value is shown as it stands in the file, so that a line the user
    // leaves alone is saved unchanged.
    for (int i = 0; i < DimensionsTable::Count; ++i) m_edits[i]->setText(table.Values.at(i));
}

bool TfrmTableCharacterCreatureDimensions::SaveTable()
{
    DimensionsTable table;
    // Raw edit texts are written as they stand; the checks were made in the OK handler.
    for (int i = 0; i < DimensionsTable::Count; ++i) table.Values[i] = m_edits[i]->text();
    return writeTable(DimensionsTable::path(AppFolder, RuleSystem), table.write());
}

void TfrmTableCharacterCreatureDimensions::TableChange()
{
    Changed = true;
}

void TfrmTableCharacterCreatureDimensions::btnTableCharacterCreatureDimensionsOKClick()
{
    QStringList texts;
    for (plat::TEdit* e : m_edits) texts << e->text();
    const QStringList messages = DimensionsTable::check(texts);
    // Every message is shown in turn before returning, so the user sees all errors at once, not
    // only the first.
    for (const QString& m : messages) plat::ShowMessage(QStringLiteral("ERROR"), m);
    if (!messages.isEmpty()) return;
    // Nothing changed and every value valid: OK simply closes.
    if (Changed && !SaveTable()) return;
    closeWindow();
}
