#pragma once
// The four size presets of the map windows, chosen from the screen size.
#include <QSize>

namespace maps {

// Tested in order: 1280 <= W < 1440 and 768 <= H <= 1024; 1440 <= W < 1680
// and 900 <= H <= 1200; 1680 <= W <= 1920 and 1050 <= H < 1200; W >= 1920
// and H >= 1200. A screen that matches none takes the largest preset whose
// smallest screen (1280 x 768, 1440 x 900, 1680 x 1050, 1920 x 1200) fits in
// it, and a screen smaller than all of them the first. From 1 to 4.
int mapPresetNumber(QSize screen);

} // namespace maps
