#pragma once
// The pictures the location map draws, each read from its file once per
// window and kept ready to draw (see MapPictureCache): tiles in each
// orientation they are drawn in, object pieces, member tokens and the
// placeholders of missing tiles and pieces.
#include "maps/MapPictureCache.h"

class LocationTileCache : public maps::MapPictureCache {
public:
    LocationTileCache();

    // A tile path (relative to "Tilesets - Locations") of a layer (1..4) in
    // an orientation (0..7); the layer's placeholder when the file is missing
    // ("Location - No Tile01.bmp" for layer 1, "... No Tile02.bmp" above);
    // null when the placeholder is missing too.
    const QImage* tile(int layer, const QString& path, int orientation);
    // An object piece (relative to "Objects"): Graphics/NoData.bmp for an
    // empty path, the layer 1 placeholder for a missing file.
    const QImage* piece(const QString& path);
    // Tokens/Locations/<token>.bmp; null when missing.
    const QImage* token(const QString& token);
};
