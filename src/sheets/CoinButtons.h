#pragma once
// The coin buttons of the character sheets carry a name the user types and
// the character file keeps. The name is shown as typed: an ampersand in it is
// shown as itself, never taken as a shortcut mark.
#include <QString>

class QPushButton;

namespace sheets {

void setCoinName(QPushButton* button, const QString& name);
// The name as typed (not the escaped text the button draws).
QString coinName(const QPushButton* button);

} // namespace sheets
