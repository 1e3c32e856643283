#pragma once
// LOAD LOCATION: lists the locations (sub-folders of Locations) and shows the
// description and preview picture of the one clicked. A location without a
// description file cannot be chosen with OK.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;
class QScrollArea;

class TfrmLoadLocation : public plat::TDialogForm {
public:
    explicit TfrmLoadLocation(QWidget* parent = nullptr);

    QString AppFolder;     // set by the opener
    QString SelectedName;  // the entry last clicked; kept between showings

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

    void FormShow() override;
    void lstLoadLocationClick();
    void lstLoadLocationDblClick();
    void btnLoadLocationOKClick();
    void btnLoadLocationCancelClick();
};
