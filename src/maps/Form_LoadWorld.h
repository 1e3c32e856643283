#pragma once
// LOAD WORLD: lists the worlds (sub-folders of Worlds) and shows the
// description and preview picture of the one clicked. A world without a
// description file cannot be chosen.
#include "maps/MapChooser.h"

class TfrmLoadWorld : public maps::TMapChooser {
public:
    explicit TfrmLoadWorld(QWidget* parent = nullptr);

    plat::TListBox* lstLoadWorld = m_list;
    plat::TListBox* dlbLoadWorld = m_folders;  // hidden: the world folders
    plat::TMemo* memLoadWorldDescription = m_description;
    QPushButton* btnLoadWorldOK = m_ok;
    QPushButton* btnLoadWorldCancel = m_cancel;

    // The list's and the buttons' handlers; the constructor binds each
    // control to its own.
    void lstLoadWorldClick() { listClick(); }
    void lstLoadWorldDblClick() { listDblClick(); }
    void btnLoadWorldOKClick() { okClick(); }
    void btnLoadWorldCancelClick() { cancelClick(); }
};
