#pragma once
// LOAD LOCATION: lists the locations (sub-folders of Locations) and shows the
// description and preview picture of the one clicked. A location without a
// description file cannot be chosen.
#include "maps/MapChooser.h"

class TfrmLoadLocation : public maps::TMapChooser {
public:
    explicit TfrmLoadLocation(QWidget* parent = nullptr);

    plat::TListBox* lstLoadLocation = m_list;
    plat::TListBox* dlbLoadLocation = m_folders;  // hidden: the location folders
    plat::TMemo* memLoadLocationDescription = m_description;
    QPushButton* btnLoadLocationOK = m_ok;
    QPushButton* btnLoadLocationCancel = m_cancel;

    // The list's and the buttons' handlers; the constructor binds each
    // control to its own.
    void lstLoadLocationClick() { listClick(); }
    void lstLoadLocationDblClick() { listDblClick(); }
    void btnLoadLocationOKClick() { okClick(); }
    void btnLoadLocationCancelClick() { cancelClick(); }
};
