#pragma once
// The WEATHER DESCRIPTION dialog: the picture, name and description text of
// one weather kind, from its weather options file. Nothing is saved.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmWeatherDescription : public plat::TDialogForm {
public:
    explicit TfrmWeatherDescription(QWidget* parent = nullptr);

    QString AppFolder;    // set by the opener
    QString WeatherName;  // set by the opener: the weather kind

    QLabel* lblWeatherDescriptionType;
    QLabel* imgWeatherDescription;  // the opener draws the kind's picture
    plat::TMemo* memWeatherDescription;
    QPushButton* btnWeatherDescriptionOK;

    void FormShow() override;
    void btnWeatherDescriptionOKClick();
};
