#pragma once
// PLACE GROUP: picks a loaded group and the world token set that stands for
// it on the map. One row per offered token set (three 40 x 40 bitmaps).
#include "maps/PlacingDialog.h"

class TfrmPlaceGroup : public maps::TPlacingDialog {
public:
    explicit TfrmPlaceGroup(QWidget* parent = nullptr);

    QString SelectedGroup;  // empty = nothing is placed
    QString SelectedTokenSet;

    QScrollArea* scrPlaceGroupGroups;
    // The offered token sets, in row order.
    QStringList TokenSets;

    void FormShow() override;
    void lstPlaceGroupGroupsClick() override;
    void SelectRow(int n) override;
    void btnPlaceGroupOKClick() override;
    void btnPlaceGroupCancelClick() override;

private:
    bool m_groupChosen = false;
};
