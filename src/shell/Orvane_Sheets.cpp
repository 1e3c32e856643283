// The record sheets' openers: characters and creatures.
// Entries whose windows are not part of the program yet stay off.
#include "game/MemberPlayValues.h"
#include "sheets/CreatureOpeners.h"
#include "sheets/Form_Character.h"
#include "sheets/Form_GURPS_Character.h"
#include "sheets/Form_LoadCharacter.h"
#include "sheets/Form_LoadCreature.h"
#include "shell/Form_Orvane.h"

void TfrmOrvane::connectSheetCommands()
{
    bind(cmdLoadCharacter, &TfrmOrvane::cmdLoadCharacterClick);
    bind(cmdLoadCreature, &TfrmOrvane::cmdLoadCreatureClick);
}

void TfrmOrvane::cmdLoadCharacterClick()
{
    auto* dlg = dialog<TfrmLoadCharacter>();
    if (!runDialog(dlg)) return;
    // GURPS and Tavorin each get their own sheet; any other rule system opens nothing after the
    // dialog.
    if (Game.RuleSystem == QLatin1String("GURPS")) {
        auto* sheet = newChild<TfrmGURPSCharacter>();
        sheet->CharacterName = dlg->SelectedName;
        // Each sheet gets its play values from the current game through
        // memberplay::playValuesSource.
        sheet->PlayValues = memberplay::playValuesSource(Game);
        sheet->PreMDI();
    } else if (Game.RuleSystem == QLatin1String("Tavorin")) {
        auto* sheet = newChild<TfrmCharacter>();
        sheet->CharacterName = dlg->SelectedName;
        sheet->PlayValues = memberplay::playValuesSource(Game);
        sheet->PreMDI();
    }
}

void TfrmOrvane::cmdLoadCreatureClick()
{
    auto* dlg = dialog<TfrmLoadCreature>();
    if (!runDialog(dlg)) return;
    // Unlike the other openers, this one leaves the sheet to creaturewin, which opens it into
    // mdiArea and receives the rule system and name instead of having them set here.
    creaturewin::openCreatureSheetIn(mdiArea, this, Game.AppFolder, Game.RuleSystem, dlg->SelectedName);
}
