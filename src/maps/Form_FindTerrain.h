#pragma once
// FIND TERRAIN: the terrain names that matched the map's Find text, each
// once; returns the one the user picks in SelectedName (empty = none).
#include "platform/Controls.h"
#include "platform/Forms.h"

class TfrmFindTerrain : public plat::TDialogForm {
public:
    explicit TfrmFindTerrain(QWidget* parent = nullptr);

    QString SelectedName;

    plat::TListBox* lstFindTerrain;  // filled by the opener
    QPushButton* btnFindTerrainFind;
    QPushButton* btnFindTerrainCancel;

    void FormShow() override;
    void lstFindTerrainClick();
    void lstFindTerrainDblClick();
    void btnFindTerrainFindClick();
    void btnFindTerrainCancelClick();
};
