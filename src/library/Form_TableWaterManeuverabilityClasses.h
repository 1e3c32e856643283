#pragma once
// The water maneuverability class table window: the texts of classes A to Z,
// "Data/<RuleSystem>/Tables and Rules/Main/Water Maneuverability Class.tab".
#include "library/ManeuverabilityTableWindow.h"

class TfrmTableWaterManeuverabilityClasses : public TManeuverabilityTableWindow {
public:
    explicit TfrmTableWaterManeuverabilityClasses(QWidget* parent = nullptr);

    QPushButton* btnTableWaterManeuverabilityClassesOK;
    QPushButton* btnTableWaterManeuverabilityClassesCancel;
    QScrollArea* scrTableWaterManeuverabilityClasses;

    void btnTableWaterManeuverabilityClassesOKClick();
    void btnTableWaterManeuverabilityClassesCancelClick();
};
