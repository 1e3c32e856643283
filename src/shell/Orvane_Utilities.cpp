// The utilities: dice bag, name generator, initiative and the spell search.
// Entries whose windows are not part of the program yet stay off.
#include "shell/Form_Orvane.h"

void TfrmOrvane::connectUtilityCommands()
{
}
