/*
 * Makes the air form of TManeuverabilityTableWindow: it passes the kind "Air", the caption, a true
 * flag and its two click handlers to the base. The form's control names are references to the
 * base's m_ok, m_cancel and m_scroll. OK defers to the base okClick and Cancel just closes.
 */
#pragma once
// The air maneuverability class table window: the texts of classes A to Z,
// "Data/<RuleSystem>/Tables and Rules/Main/Air Maneuverability Class.tab".
#include "library/ManeuverabilityTableWindow.h"

class TfrmTableAirManeuverabilityClasses : public TManeuverabilityTableWindow {
public:
    explicit TfrmTableAirManeuverabilityClasses(QWidget* parent = nullptr)
        : TManeuverabilityTableWindow(QStringLiteral("Air"), QStringLiteral("TABLE - AIR MANEUVERABILITY CLASSES"), true,
                                      [this] { btnTableAirManeuverabilityClassesOKClick(); },
                                      [this] { btnTableAirManeuverabilityClassesCancelClick(); }, parent)
    {
    }

    // References, so each name always shows what the base currently stores in its member.
    QPushButton*& btnTableAirManeuverabilityClassesOK = m_ok;
    QPushButton*& btnTableAirManeuverabilityClassesCancel = m_cancel;
    QScrollArea*& scrTableAirManeuverabilityClasses = m_scroll;

    void btnTableAirManeuverabilityClassesOKClick() { okClick(); }
    void btnTableAirManeuverabilityClassesCancelClick() { Close(); }
};
