#pragma once
// The toolbar's pictures, drawn in code.
#include <QIcon>

namespace icons {
QIcon diceBag();
QIcon switchMap();
QIcon nameGenerator();
QIcon equipmentMonitor();
QIcon mapLinksMonitor();
QIcon saveGame();
// The program's own icon, shown in the title bars of its windows.
QIcon program();
} // namespace icons
