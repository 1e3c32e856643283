/*
 * Declares the water maneuverability class window on top of TManeuverabilityTableWindow. Its
 * constructor passes "Water", its title, false, and its own OK and Cancel handlers to the base
 * constructor.
 */
#pragma once
// The water maneuverability class table window: the texts of classes A to Z,
// "Data/<RuleSystem>/Tables and Rules/Main/Water Maneuverability Class.tab".
#include "library/ManeuverabilityTableWindow.h"

class TfrmTableWaterManeuverabilityClasses : public TManeuverabilityTableWindow {
public:
    explicit TfrmTableWaterManeuverabilityClasses(QWidget* parent = nullptr)
        : TManeuverabilityTableWindow(QStringLiteral("Water"), QStringLiteral("TABLE - WATER MANEUVERABILITY CLASS"), false,
                                      [this] { btnTableWaterManeuverabilityClassesOKClick(); },
                                      [this] { btnTableWaterManeuverabilityClassesCancelClick(); }, parent)
    {
    }

    // These reference members give the base window's m_ok, m_cancel and m_scroll the control names
    // of this window; assigning through them changes the base members.
    QPushButton*& btnTableWaterManeuverabilityClassesOK = m_ok;
    QPushButton*& btnTableWaterManeuverabilityClassesCancel = m_cancel;
    QScrollArea*& scrTableWaterManeuverabilityClasses = m_scroll;

    void btnTableWaterManeuverabilityClassesOKClick() { okClick(); }
    void btnTableWaterManeuverabilityClassesCancelClick() { Close(); }
};
