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
    dlg->AppFolder = Game.AppFolder;
    dlg->RuleSystem = Game.RuleSystem;
    dlg->ShowModal();
    if (dlg->Cancelled) return;
    if (Game.RuleSystem == QLatin1String("GURPS")) {
        auto* sheet = new TfrmGURPSCharacter;
        addChild(sheet, QPoint(0, 0));
        sheet->AppFolder = Game.AppFolder;
        sheet->RuleSystem = Game.RuleSystem;
        sheet->CharacterName = dlg->SelectedName;
        sheet->PlayValues = memberplay::playValuesSource(Game);
        sheet->PreMDI();
    } else if (Game.RuleSystem == QLatin1String("Tavorin")) {
        auto* sheet = new TfrmCharacter;
        sheet->AppFolder = Game.AppFolder;
        sheet->RuleSystem = Game.RuleSystem;
        sheet->CharacterName = dlg->SelectedName;
        sheet->PlayValues = memberplay::playValuesSource(Game);
        addChild(sheet, QPoint(0, 0));
        sheet->PreMDI();
    }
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
