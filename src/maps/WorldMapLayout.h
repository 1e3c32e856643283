#pragma once
// The four size presets of the world map window, chosen from the screen size.
#include <QSize>

#include <array>

struct WorldMapPreset {
    int number = 2;
    int extraWidth = 0;   // of the map image and the back buffer
    int extraHeight = 0;
    int visibleColumns = 25;
    int visibleRows = 14;
    int centreOffsetX = 12;
    int centreOffsetY = 6;
    std::array<int, 4> statusWidths{60, 240, 240, 270};
    int previewBoxShift = 0;    // left shift of chkShowMapPreview and chkShowTerrainDescription
    int encounterBoxShift = 0;  // left shift of chkGenerateRandomEncounters and chkRandomizeTerrainDescription
};

// The preset of maps::mapPresetNumber (MapPresets.h).
WorldMapPreset worldMapPreset(QSize screen);
// The preset of the smallest screens (1280 x 768).
WorldMapPreset smallestWorldMapPreset();

// The design layout (preset 2): the map image 790 x 620 at (0, 53).
constexpr int WorldImageWidth = 790;
constexpr int WorldImageHeight = 620;
constexpr int WorldTopPanelHeight = 53;
constexpr int WorldBufferWidth = 830;
constexpr int WorldBufferHeight = 640;
