// The reference library's openers: skills, spells, advantages, disadvantages, rule documents.
// Entries whose windows are not part of the program yet stay off.
#include "shell/Form_Orvane.h"

void TfrmOrvane::connectLibraryCommands()
{
}
