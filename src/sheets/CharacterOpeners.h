#pragma once
// Opening the built-in character sheet from other windows (the group
// window's member pictures): at the frame's top left, beside `from`.
#include "sheets/PlayValues.h"

#include <QString>

namespace plat {
class TMdiChild;
}
class TfrmCharacter;

namespace charwin {

// Opens the sheet of character `name` and fills it; null when the file could
// not be opened (its ERROR box has been shown and the sheet closed).
TfrmCharacter* openCharacterSheet(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                                  const QString& name, const sheets::PlayValuesSource& playValues);

} // namespace charwin
