/*
 * Picks one of four map size presets from the screen size: it tests four size bands first, then
 * falls back to the largest preset whose smallest screen fits.
 */
#include "maps/MapPresets.h"

namespace maps {

int mapPresetNumber(QSize screen)
{
    const int w = screen.width();
    const int h = screen.height();
    if (w >= 1280 && w < 1440 && h >= 768 && h <= 1024) return 1;
    if (w >= 1440 && w < 1680 && h >= 900 && h <= 1200) return 2;
    if (w >= 1680 && w <= 1920 && h >= 1050 && h < 1200) return 3;
    if (w >= 1920 && h >= 1200) return 4;
    // Example: 2000 x 1000 matches no band; 1920 x 1200 and 1680 x 1050 are too tall, 1440 x 900
    // fits, so 4 - 2 = 2.
    const QSize smallest[] = {{1920, 1200}, {1680, 1050}, {1440, 900}};
    for (int i = 0; i < 3; ++i)
        if (w >= smallest[i].width() && h >= smallest[i].height()) return 4 - i;
    return 1;
}

} // namespace maps
