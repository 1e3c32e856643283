#pragma once
// The pictures the world map draws, each read from its file once per window
// and kept ready to draw (see MapPictureCache): tiles in each orientation
// they are drawn in, the placeholders of missing tiles, and the group tokens.
#include "maps/MapPictureCache.h"

class WorldTileCache : public maps::MapPictureCache {
public:
    explicit WorldTileCache(QString appFolder = QString());

    // The picture of a tile path (relative to "Tilesets - Worlds") on a layer
    // (1..4) in an orientation (1 mirrored, 2 flipped, 3 both, else as is);
    // the layer's placeholder, unoriented, when the file is missing; null
    // when the placeholder is missing too.
    const QImage* tile(int layer, const QString& path, int orientation);
    // Tokens/Worlds/<set><k>.bmp; null when missing.
    const QImage* token(const QString& set, int k);
};
