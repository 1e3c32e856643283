#pragma once
// How a reader names the place of a value it refuses: the file, the line
// counted from 1, then why, as "<file>, line <n>: <why>". Every reader that
// refuses a line says it this way, so the user finds the line to mend.
#include <QString>

namespace plat {

// `file` is a path or a file name as the reader knows it; a path is shown
// with the system's separators.
QString lineError(const QString& file, int line, const QString& why);

} // namespace plat
