#pragma once
// LOAD LOCATION: lists the locations (sub-folders of Locations) and shows the
// description and preview picture of the one clicked. A location without a
// description file cannot be chosen with OK.
#include "maps/MapChooser.h"

class TfrmLoadLocation : public maps::TMapChooser {
public:
    explicit TfrmLoadLocation(QWidget* parent = nullptr);

    QLabel* lblLoadLocation;
    plat::TListBox* lstLoadLocation;
    plat::TListBox* dlbLoadLocation;  // hidden: the location folders
    QLabel* lblLoadLocationDescription;
    plat::TMemo* memLoadLocationDescription;
    QLabel* lblMapPreview;
    QScrollArea* scrMapPreview;
    QLabel* imgMapPreview;
    QPushButton* btnLoadLocationOK;
    QPushButton* btnLoadLocationCancel;

    void lstLoadLocationClick() { listClick(); }
    void lstLoadLocationDblClick() { listDblClick(); }
    void btnLoadLocationOKClick() { okClick(); }
    void btnLoadLocationCancelClick() { cancelClick(); }
};
