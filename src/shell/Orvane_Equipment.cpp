// The equipment openers: the equipment editor and the equipment monitors.
// Entries whose windows are not part of the program yet stay off.
#include "shell/Form_Orvane.h"

void TfrmOrvane::connectEquipmentCommands()
{
}
