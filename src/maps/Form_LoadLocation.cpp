#include "maps/Form_LoadLocation.h"
#include "maps/LocationMapFile.h"

TfrmLoadLocation::TfrmLoadLocation(QWidget* parent)
    : TMapChooser({QStringLiteral("frmLoadLocation"), QStringLiteral("LOAD LOCATION"), QStringLiteral("LoadLocation"),
                   QStringLiteral("Available locations:"), QStringLiteral("Locations"), &locationmapfile::descriptionPath,
                   &locationmapfile::picturePath, QStringLiteral("Location description file is missing. Cannot load Location.")},
                  parent)
{
    lblLoadLocation = m_listLabel;
    lstLoadLocation = m_list;
    dlbLoadLocation = m_folders;
    lblLoadLocationDescription = m_descriptionLabel;
    memLoadLocationDescription = m_description;
    lblMapPreview = m_previewLabel;
    scrMapPreview = m_previewArea;
    imgMapPreview = m_preview;
    btnLoadLocationOK = m_ok;
    btnLoadLocationCancel = m_cancel;
}
