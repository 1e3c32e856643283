/*
 * Creates a character sheet and gives it the folder, rule system, character name and play values
 * before placing it beside `from` and letting PreMDI() load it. It returns the sheet only when its
 * Loaded flag is set.
 */
#include "sheets/GURPSCharacterOpeners.h"
#include "sheets/Form_GURPS_Character.h"

#include "library/EquipmentWindows.h"

namespace gurpswin {

TfrmGURPSCharacter* openGURPSCharacterSheet(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                                            const QString& name, const sheets::PlayValuesSource& playValues)
{
    auto* sheet = new TfrmGURPSCharacter;
    sheet->AppFolder = appFolder;
    sheet->RuleSystem = ruleSystem;
    sheet->CharacterName = name;
    sheet->PlayValues = playValues;
    eqwin::openBeside(from, sheet);
    sheet->PreMDI();
    return sheet->Loaded ? sheet : nullptr;
}

} // namespace gurpswin
