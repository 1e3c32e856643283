// Group play: the group window opened by ShowGroup.
#include "shell/Form_Orvane.h"

QWidget* TfrmOrvane::openGroupWindow(int groupIndex)
{
    // The group window is not part of the program yet: the group is in the
    // game and in the list, and nothing opens.
    Q_UNUSED(groupIndex);
    return nullptr;
}
