#pragma once
// Opening a creature sheet: the built-in sheet under "Tavorin", the GURPS
// sheet under "GURPS", at the frame's top left, its opener fields set and its
// PreMDI called. The group window opens the sheet of a creature member's
// type this way; the Creatures menu after its load dialog.
#include <QString>

class QMdiArea;

namespace plat {
class MdiFrame;
class TMdiChild;
}

namespace creaturewin {

// Opens the sheet of creature type `name` beside `from` (the frame that holds
// it). When the creature file does not exist, "Creature "<name>" does not
// exist." is shown in an ERROR box and nothing opens. Null when nothing
// opened (or the sheet could not read its file and closed again).
plat::TMdiChild* openCreatureSheet(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                                   const QString& name);

// Opens the sheet in a frame's area (the Creatures menu): no existence test,
// the load dialog listed the file.
plat::TMdiChild* openCreatureSheetIn(QMdiArea* area, plat::MdiFrame* frame, const QString& appFolder,
                                     const QString& ruleSystem, const QString& name);

} // namespace creaturewin
