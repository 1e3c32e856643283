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
} // namespace icons
