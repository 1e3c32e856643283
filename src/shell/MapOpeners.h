#pragma once
// Opening the map windows from the main window: the menu commands, a loaded
// game and (later) the group window go through here.
#include <QString>

class TfrmOrvane;
class TfrmWorldMap;
class TfrmLocationMap;

namespace mapopen {

// Opens the world map on `world` at the frame's top left corner and runs its
// PreMDI. Null when the world could not be opened (the map said why).
TfrmWorldMap* openWorldMap(TfrmOrvane& frm, const QString& world);

// Closes any open location map and opens one on `location` at the frame's
// top left corner (LocationMapLink.cpp). Null when the location could not be
// opened (the map said why).
TfrmLocationMap* openLocationMap(TfrmOrvane& frm, const QString& location, bool populateOnOpen);

} // namespace mapopen
