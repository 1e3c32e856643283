#include "maps/Form_LoadWorld.h"
#include "maps/WorldMapFile.h"

TfrmLoadWorld::TfrmLoadWorld(QWidget* parent)
    : TMapChooser({QStringLiteral("frmLoadWorld"), QStringLiteral("LOAD WORLD"), QStringLiteral("LoadWorld"),
                   QStringLiteral("Available worlds:"), QStringLiteral("Worlds"), &worldmapfile::descriptionPath,
                   &worldmapfile::picturePath, QStringLiteral("World description file is missing. Cannot load world.")},
                  parent)
{
    lblLoadWorld = m_listLabel;
    lstLoadWorld = m_list;
    dlbLoadWorld = m_folders;
    lblLoadWorldDescription = m_descriptionLabel;
    memLoadWorldDescription = m_description;
    lblMapPreview = m_previewLabel;
    scrMapPreview = m_previewArea;
    imgMapPreview = m_preview;
    btnLoadWorldOK = m_ok;
    btnLoadWorldCancel = m_cancel;
}
