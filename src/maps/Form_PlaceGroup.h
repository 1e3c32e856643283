#pragma once
// PLACE GROUP: picks a loaded group and the world token set that stands for
// it on the map. One row per offered token set (three 40 x 40 bitmaps). OK
// is on only while a group of this showing and a token set are chosen; the
// group the list shows highlighted is chosen, so a token set clicked alone
// places it.
#include "maps/PlacingDialog.h"

class TfrmPlaceGroup : public maps::TPlacingDialog {
public:
    explicit TfrmPlaceGroup(QWidget* parent = nullptr);

    QString SelectedGroup;  // empty = nothing is placed
    QString SelectedTokenSet;

    QScrollArea* scrPlaceGroupGroups;
    // The offered token sets, in row order.
    const QStringList& TokenSets = rowTokens();

    void FormShow() override;
    void lstPlaceGroupGroupsClick() override;
    void btnPlaceGroupOKClick() override;
    void btnPlaceGroupCancelClick() override;

protected:
    void tokenChosen(const QString& token) override { SelectedTokenSet = token; }
};
