#pragma once
// The program's title (the name the task bar and the default error box show).
// It is kept apart from Qt's application display name on purpose: the window
// system plugin appends a display name to every top-level window's title
// ("CAPTION — name"), and the program's windows show exactly their captions.
#include <QString>

namespace plat {

// Sets the title and the application name; leaves the display name unset.
void setApplicationTitle(const QString& title);
QString applicationTitle();

} // namespace plat
