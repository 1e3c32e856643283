#pragma once
// Opening the GURPS character sheet: from the main menu (at the frame's top
// left) or from another window such as the group window (beside it).
#include "sheets/PlayValues.h"

#include <QString>

namespace plat {
class TMdiChild;
}
class TfrmGURPSCharacter;

namespace gurpswin {

// Opens the sheet of character `name` beside `from` and fills it; null when
// the file could not be read (its ERROR box has been shown and the sheet
// closed again).
TfrmGURPSCharacter* openGURPSCharacterSheet(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                                            const QString& name, const sheets::PlayValuesSource& playValues);

} // namespace gurpswin
