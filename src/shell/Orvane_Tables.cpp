// The program tables' openers: the Rules && Tables entries and the toolbar's table list.
// Entries whose windows are not part of the program yet stay off.
#include "shell/Form_Orvane.h"

void TfrmOrvane::connectTableCommands()
{
}

void TfrmOrvane::openMainTable(const QString& item)
{
    Q_UNUSED(item);
}
