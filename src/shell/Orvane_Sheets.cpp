// The record sheets' openers: characters and creatures.
// Entries whose windows are not part of the program yet stay off.
#include "shell/Form_Orvane.h"

void TfrmOrvane::connectSheetCommands()
{
}
