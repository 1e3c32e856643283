#pragma once
// Opening the map windows from the main window: the menu commands, a loaded
// game and (later) the group window go through here.
#include <QString>

class TfrmOrvane;
class TfrmWorldMap;

namespace mapopen {

// Opens the world map on `world` at the frame's top left corner and runs its
// PreMDI. Null when the world could not be opened (the map said why).
TfrmWorldMap* openWorldMap(TfrmOrvane& frm, const QString& world);

// The open world map window, or null.
TfrmWorldMap* openedWorldMap(const TfrmOrvane& frm);

} // namespace mapopen
