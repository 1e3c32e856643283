/*
 * Configures the shared map chooser for locations: its names, caption and list label, the
 * Locations folder, the location files' description and picture paths, the missing-description
 * message and the handlers of the list and buttons.
 */
#include "maps/Form_LoadLocation.h"
#include "maps/LocationMapFile.h"

TfrmLoadLocation::TfrmLoadLocation(QWidget* parent)
    : TMapChooser({QStringLiteral("frmLoadLocation"), QStringLiteral("LOAD LOCATION"), QStringLiteral("LoadLocation"),
                   QStringLiteral("Available locations:"), QStringLiteral("Locations"), &locationmapfile::Files::descriptionPath,
                   &locationmapfile::Files::picturePath, QStringLiteral("Location description file is missing. Cannot load Location.")},
                  {[this] { lstLoadLocationClick(); }, [this] { lstLoadLocationDblClick(); },
                   [this] { btnLoadLocationOKClick(); }, [this] { btnLoadLocationCancelClick(); }},
                  parent)
{
}
