#pragma once
// The air maneuverability class table window: the texts of classes A to Z,
// "Data/<RuleSystem>/Tables and Rules/Main/Air Maneuverability Class.tab".
#include "library/ManeuverabilityTableWindow.h"

class TfrmTableAirManeuverabilityClasses : public TManeuverabilityTableWindow {
public:
    explicit TfrmTableAirManeuverabilityClasses(QWidget* parent = nullptr);

    QPushButton* btnTableAirManeuverabilityClassesOK;
    QPushButton* btnTableAirManeuverabilityClassesCancel;
    QScrollArea* scrTableAirManeuverabilityClasses;

    void btnTableAirManeuverabilityClassesOKClick();
    void btnTableAirManeuverabilityClassesCancelClick();
};
