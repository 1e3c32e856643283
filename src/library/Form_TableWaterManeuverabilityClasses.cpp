/*
 * Connects the water maneuverability window's OK and Cancel buttons, which are the base window's
 * m_ok and m_cancel, to its handlers. OK writes the table only when Changed is set and keeps the
 * window open if SaveTable fails. Cancel closes without saving.
 */
#include "library/Form_TableWaterManeuverabilityClasses.h"

TfrmTableWaterManeuverabilityClasses::TfrmTableWaterManeuverabilityClasses(QWidget* parent)
    : TManeuverabilityTableWindow(QStringLiteral("Water"), QStringLiteral("TABLE - WATER MANEUVERABILITY CLASS"),
                                  parent),
      btnTableWaterManeuverabilityClassesOK(m_ok), btnTableWaterManeuverabilityClassesCancel(m_cancel),
      scrTableWaterManeuverabilityClasses(m_scroll)
{
    plat::onClick(m_ok, [this] { btnTableWaterManeuverabilityClassesOKClick(); });
    plat::onClick(m_cancel, [this] { btnTableWaterManeuverabilityClassesCancelClick(); });
}

void TfrmTableWaterManeuverabilityClasses::btnTableWaterManeuverabilityClassesOKClick()
{
    // The water table saves without asking.
    if (Changed && !SaveTable()) return;
    Close();
}

void TfrmTableWaterManeuverabilityClasses::btnTableWaterManeuverabilityClassesCancelClick()
{
    Close();
}
