// The record sheets' openers: characters and creatures.
// Entries whose windows are not part of the program yet stay off.
#include "sheets/CreatureOpeners.h"
#include "sheets/Form_LoadCreature.h"
#include "shell/Form_Orvane.h"

void TfrmOrvane::connectSheetCommands()
{
    bind(cmdLoadCreature, &TfrmOrvane::cmdLoadCreatureClick);
}

void TfrmOrvane::cmdLoadCreatureClick()
{
    auto* dlg = dialog<TfrmLoadCreature>();
    dlg->AppFolder = Game.AppFolder;
    dlg->RuleSystem = Game.RuleSystem;
    dlg->ShowModal();
    if (dlg->Cancelled) return;
    creaturewin::openCreatureSheetIn(mdiArea, this, Game.AppFolder, Game.RuleSystem, dlg->SelectedName);
}
