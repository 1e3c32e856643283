#include "maps/WorldMapLayout.h"

namespace {

WorldMapPreset preset(int n)
{
    WorldMapPreset p;
    p.number = n;
    switch (n) {
    case 1:
        p.extraWidth = -180;
        p.extraHeight = -160;
        p.visibleColumns = 19;
        p.visibleRows = 10;
        p.centreOffsetX = 8;
        p.centreOffsetY = 4;
        p.statusWidths = {55, 220, 220, 230};
        p.previewBoxShift = 150;
        p.encounterBoxShift = 160;
        break;
    case 3:
        p.extraWidth = 240;
        p.extraHeight = 80;
        p.visibleColumns = 33;
        p.visibleRows = 16;
        p.centreOffsetX = 16;
        p.centreOffsetY = 6;
        p.statusWidths = {70, 310, 310, 360};
        break;
    case 4:
        p.extraWidth = 480;
        p.extraHeight = 200;
        p.visibleColumns = 41;
        p.visibleRows = 19;
        p.centreOffsetX = 20;
        p.centreOffsetY = 8;
        p.statusWidths = {70, 380, 380, 420};
        break;
    default: break;
    }
    return p;
}

} // namespace

WorldMapPreset worldMapPreset(QSize screen)
{
    const int w = screen.width();
    const int h = screen.height();
    if (w >= 1280 && w < 1440 && h >= 768 && h <= 1024) return preset(1);
    if (w >= 1440 && w < 1680 && h >= 900 && h <= 1200) return preset(2);
    if (w >= 1680 && w <= 1920 && h >= 1050 && h < 1200) return preset(3);
    if (w >= 1920 && h >= 1200) return preset(4);
    const QSize smallest[] = {{1920, 1200}, {1680, 1050}, {1440, 900}};
    for (int i = 0; i < 3; ++i)
        if (w >= smallest[i].width() && h >= smallest[i].height()) return preset(4 - i);
    return preset(1);
}
