#pragma once
// LOAD WORLD: lists the worlds (sub-folders of Worlds) and shows the
// description and preview picture of the one clicked. A world without a
// description file cannot be chosen with OK.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;
class QScrollArea;

class TfrmLoadWorld : public plat::TDialogForm {
public:
    explicit TfrmLoadWorld(QWidget* parent = nullptr);

    QString AppFolder;     // set by the opener
    QString SelectedName;  // the entry last clicked; kept between showings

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

    void FormShow() override;
    void lstLoadWorldClick();
    void lstLoadWorldDblClick();
    void btnLoadWorldOKClick();
    void btnLoadWorldCancelClick();
};
