/*
 * Shows the terrain names the opener put into the list, drops repeats at every showing and hands
 * back the clicked name in SelectedName. A click on a row records SelectedName and enables Find.
 * Find and a double click only close the dialog, so the name from the last click is the result;
 * Cancel empties it.
 */
#include "maps/Form_FindTerrain.h"

#include <QLabel>

TfrmFindTerrain::TfrmFindTerrain(QWidget* parent) : TDialogForm(QStringLiteral("frmFindTerrain"), parent)
{
    setWindowTitle(QStringLiteral("FIND TERRAIN"));
    setFixedSize(300, 330);
    auto* label = new QLabel(QStringLiteral("Terrains found:"), this);
    label->setObjectName(QStringLiteral("lblFindTerrain"));
    label->setGeometry(10, 8, 280, 16);
    lstFindTerrain = new plat::TListBox(this);
    lstFindTerrain->setObjectName(QStringLiteral("lstFindTerrain"));
    lstFindTerrain->Sorted = true;
    lstFindTerrain->setGeometry(10, 28, 280, 252);
    btnFindTerrainFind = new QPushButton(QStringLiteral("Find"), this);
    btnFindTerrainFind->setObjectName(QStringLiteral("btnFindTerrainFind"));
    btnFindTerrainFind->setGeometry(55, 292, 85, 27);
    btnFindTerrainCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnFindTerrainCancel->setObjectName(QStringLiteral("btnFindTerrainCancel"));
    btnFindTerrainCancel->setGeometry(160, 292, 85, 27);
    CancelButton = btnFindTerrainCancel;

    lstFindTerrain->OnClick = [this] { lstFindTerrainClick(); };
    lstFindTerrain->OnDblClick = [this] { lstFindTerrainDblClick(); };
    plat::onClick(btnFindTerrainFind, [this] { btnFindTerrainFindClick(); });
    plat::onClick(btnFindTerrainCancel, [this] { btnFindTerrainCancelClick(); });
}

void TfrmFindTerrain::FormShow()
{
    // Each terrain name once (letter case counts: Forest and forest are two).
    QStringList seen;
    // i advances only past a kept row, because removing a row moves the next one into index i.
    // Example: rows a, a, b keep a at 0, drop the second a, then keep b.
    for (int i = 0; i < lstFindTerrain->count();) {
        const QString t = lstFindTerrain->ItemText(i);
        if (seen.contains(t)) {
            delete lstFindTerrain->takeItem(i);
        } else {
            seen << t;
            ++i;
        }
    }
    if (lstFindTerrain->count() > 0) lstFindTerrain->setItemIndex(0);
    // Cleared so that a name picked in an earlier showing is never returned.
    SelectedName.clear();
    btnFindTerrainFind->setEnabled(false);
}

void TfrmFindTerrain::lstFindTerrainClick()
{
    if (lstFindTerrain->ItemIndex() < 0) return;
    SelectedName = lstFindTerrain->SelectedText();
    btnFindTerrainFind->setEnabled(true);
}

void TfrmFindTerrain::lstFindTerrainDblClick()
{
    // Closes with whatever the last click recorded; there is no separate selection check here.
    Close();
}

void TfrmFindTerrain::btnFindTerrainFindClick()
{
    Close();
}

void TfrmFindTerrain::btnFindTerrainCancelClick()
{
    SelectedName.clear();
    Close(QDialog::Rejected);
}
