#pragma once
// LOAD WORLD: lists the worlds (sub-folders of Worlds) and shows the
// description and preview picture of the one clicked. A world without a
// description file cannot be chosen with OK.
#include "maps/MapChooser.h"

class TfrmLoadWorld : public maps::TMapChooser {
public:
    explicit TfrmLoadWorld(QWidget* parent = nullptr);

    QLabel* lblLoadWorld;
    plat::TListBox* lstLoadWorld;
    plat::TListBox* dlbLoadWorld;  // hidden: the world folders
    QLabel* lblLoadWorldDescription;
    plat::TMemo* memLoadWorldDescription;
    QLabel* lblMapPreview;
    QScrollArea* scrMapPreview;
    QLabel* imgMapPreview;
    QPushButton* btnLoadWorldOK;
    QPushButton* btnLoadWorldCancel;

    void lstLoadWorldClick() { listClick(); }
    void lstLoadWorldDblClick() { listDblClick(); }
    void btnLoadWorldOKClick() { okClick(); }
    void btnLoadWorldCancelClick() { cancelClick(); }
};
