#pragma once
// TERRAIN DESCRIPTION: one descriptive text of a terrain of a world or a
// location, shown when a group or member enters it.
#include "platform/Controls.h"
#include "platform/Forms.h"

class TfrmTerrainDescription : public plat::TDialogForm {
public:
    explicit TfrmTerrainDescription(QWidget* parent = nullptr);

    QString AppFolder;
    QString WorldName;     // empty for a location
    QString LocationName;  // empty for a world
    QString DescriptionName;  // "<terrain>_<NN>"

    plat::TMemo* memTerrainDescription;
    QPushButton* btnTerrainDEscriptionOK;

    // The description file the dialog shows.
    QString FilePath() const;

    void FormShow() override;
    void btnTerrainDEscriptionOKClick();
};
