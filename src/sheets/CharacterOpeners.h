#pragma once
// Opening a character sheet of either rule system from other windows (the
// group window's member pictures): at the frame's top left, beside `from`.
#include "platform/WindowHelpers.h"
#include "sheets/PlayValues.h"

#include <QString>

namespace charwin {

// Opens the sheet (TfrmCharacter or TfrmGURPSCharacter) of character `name`
// and fills it; when the file cannot be read the sheet shows its ERROR box
// and closes again.
template <class Sheet>
void openCharacterSheet(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                        const QString& name, const sheets::PlayValuesSource& playValues)
{
    auto* sheet = new Sheet;
    sheet->AppFolder = appFolder;
    sheet->RuleSystem = ruleSystem;
    sheet->CharacterName = name;
    sheet->PlayValues = playValues;
    plat::openBeside(from, sheet);
    sheet->PreMDI();
}

} // namespace charwin
