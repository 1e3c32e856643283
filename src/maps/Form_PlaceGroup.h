#pragma once
// PLACE GROUP: picks a loaded group and the world token set that stands for
// it on the map. One row per offered token set (three 40 x 40 bitmaps).
#include "game/GameRecords.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;
class QScrollArea;

class TfrmPlaceGroup : public plat::TDialogForm {
public:
    explicit TfrmPlaceGroup(QWidget* parent = nullptr);
    static TfrmPlaceGroup* instance(QWidget* from);

    QString AppFolder;                    // set by the opener
    const Groups* LoadedGroups = nullptr;  // set by the opener
    QString SelectedGroup;                // empty = nothing is placed
    QString SelectedTokenSet;

    plat::TListBox* lstPlaceGroupGroups;
    QScrollArea* scrPlaceGroupGroups;
    QPushButton* btnPlaceGroupOK;
    QPushButton* btnPlaceGroupCancel;
    // The offered token sets, in row order.
    QStringList TokenSets;

    void FormShow() override;
    void lstPlaceGroupGroupsClick();
    // A click on row n's panel, image or label.
    void SelectRow(int n);
    void btnPlaceGroupOKClick();
    void btnPlaceGroupCancelClick();
    void FormClose();

    // Row n's controls (null past the rows).
    QWidget* tokenPanel(int n) const;

private:
    void highlight(int n);
    QWidget* m_rows = nullptr;
    bool m_groupChosen = false;
};
