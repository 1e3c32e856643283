// The current game's commands: groups and games.
// Entries whose windows are not part of the program yet stay off.
#include "shell/Form_Orvane.h"

void TfrmOrvane::connectGameCommands()
{
}
