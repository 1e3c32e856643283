/*
 * Configures the shared map chooser for worlds: its names, caption and list label, the Worlds
 * folder, the world files' description and picture paths, the missing-description message and the
 * list and button handlers.
 */
#include "maps/Form_LoadWorld.h"
#include "maps/WorldMapFile.h"

TfrmLoadWorld::TfrmLoadWorld(QWidget* parent)
    : TMapChooser({QStringLiteral("frmLoadWorld"), QStringLiteral("LOAD WORLD"), QStringLiteral("LoadWorld"),
                   QStringLiteral("Available worlds:"), QStringLiteral("Worlds"), &worldmapfile::Files::descriptionPath,
                   &worldmapfile::Files::picturePath, QStringLiteral("World description file is missing. Cannot load world.")},
                  {[this] { lstLoadWorldClick(); }, [this] { lstLoadWorldDblClick(); },
                   [this] { btnLoadWorldOKClick(); }, [this] { btnLoadWorldCancelClick(); }},
                  parent)
{
}
