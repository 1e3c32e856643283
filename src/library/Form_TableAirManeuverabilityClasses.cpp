/*
 * Handles OK and Cancel for the air maneuverability table window. The constructor ties the base
 * window's m_ok and m_cancel buttons to these handlers. OK asks whether to save a changed table,
 * saves on yes, and then closes. Cancel closes without saving.
 */
#include "library/Form_TableAirManeuverabilityClasses.h"

#include "platform/Prompts.h"

TfrmTableAirManeuverabilityClasses::TfrmTableAirManeuverabilityClasses(QWidget* parent)
    : TManeuverabilityTableWindow(QStringLiteral("Air"), QStringLiteral("TABLE - AIR MANEUVERABILITY CLASSES"),
                                  parent),
      btnTableAirManeuverabilityClassesOK(m_ok), btnTableAirManeuverabilityClassesCancel(m_cancel),
      scrTableAirManeuverabilityClasses(m_scroll)
{
    plat::onClick(m_ok, [this] { btnTableAirManeuverabilityClassesOKClick(); });
    plat::onClick(m_cancel, [this] { btnTableAirManeuverabilityClassesCancelClick(); });
}

void TfrmTableAirManeuverabilityClasses::btnTableAirManeuverabilityClassesOKClick()
{
    // The air table asks before it saves.
    if (Changed && plat::AskYesNo(QStringLiteral("WARNING"), QStringLiteral("The table has changed. Would you like to save it?"))
        && !SaveTable())
        return;
    Close();
}

void TfrmTableAirManeuverabilityClasses::btnTableAirManeuverabilityClassesCancelClick()
{
    Close();
}
