#pragma once
// The rule for names that become file names, free of widgets: editors, sheets
// and the checks of their records share it.
#include <QString>

namespace lib {

// A record's name is the name of its file and cannot be changed once the
// record is open. The name rule therefore holds for a name that would make a
// new file: one other than the opened record's (letter case aside, since the
// file system finds a file in any letter case).
bool isNewName(const QString& name, const QString& opened);

} // namespace lib
