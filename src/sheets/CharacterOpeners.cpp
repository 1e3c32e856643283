/*
 * Opens a character sheet beside a window and hands the sheet back only when PreMDI reports that
 * it filled.
 */
#include "sheets/CharacterOpeners.h"
#include "library/EquipmentWindows.h"
#include "sheets/Form_Character.h"

namespace charwin {

TfrmCharacter* openCharacterSheet(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                                  const QString& name, const sheets::PlayValuesSource& playValues)
{
    // The four fields are set before the sheet is placed and before PreMDI runs.
    auto* sheet = new TfrmCharacter;
    sheet->AppFolder = appFolder;
    sheet->RuleSystem = ruleSystem;
    sheet->CharacterName = name;
    sheet->PlayValues = playValues;
    eqwin::openBeside(from, sheet);
    // Returns nullptr when PreMDI fails. In that case the header describes the sheet as showing
    // its ERROR box and closing, so callers must not keep the pointer.
    return sheet->PreMDI() ? sheet : nullptr;
}

} // namespace charwin
