// The map openers: worlds, locations, the map links monitor.
// Entries whose windows are not part of the program yet stay off.
#include "shell/Form_Orvane.h"

void TfrmOrvane::connectMapCommands()
{
}
