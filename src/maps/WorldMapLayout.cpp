#include "maps/WorldMapLayout.h"
#include "maps/MapPresets.h"

namespace {

// Number; extra width and height; visible columns and rows; centre offsets;
// status panel widths; left shifts of the two check box columns.
const WorldMapPreset presets[] = {
    {1, -180, -160, 19, 10, 8, 4, {55, 220, 220, 230}, 150, 160},
    {2, 0, 0, 25, 14, 12, 6, {60, 240, 240, 270}, 0, 0},
    {3, 240, 80, 33, 16, 16, 6, {70, 310, 310, 360}, 0, 0},
    {4, 480, 200, 41, 19, 20, 8, {70, 380, 380, 420}, 0, 0},
};

} // namespace

WorldMapPreset worldMapPreset(QSize screen)
{
    return presets[maps::mapPresetNumber(screen) - 1];
}

WorldMapPreset smallestWorldMapPreset()
{
    return presets[0];
}
