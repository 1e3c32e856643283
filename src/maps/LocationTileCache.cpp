/*
 * Resolves the location map's pictures through MapPictureCache. Each request is keyed by its path
 * and a slot number: layer*8 plus orientation for tiles, -1 for pieces and -2 for tokens, so the
 * three kinds never share an entry. A missing tile or piece falls back to a placeholder file,
 * while a missing token gives null.
 */
#include "maps/LocationTileCache.h"
#include "maps/LocationGeometry.h"
#include "platform/Paths.h"

namespace {

const QString kNoTile01 = QStringLiteral("Graphics/Location - No Tile01.bmp");

} // namespace

LocationTileCache::LocationTileCache() : MapPictureCache(QString(), &locgeo::oriented) {}

const QImage* LocationTileCache::tile(int layer, const QString& path, int orientation)
{
    // An orientation outside 0 to 7 is drawn as 0.
    const int o = orientation >= 0 && orientation <= 7 ? orientation : 0;
    // The resolution is kept per layer (its placeholder) and orientation.
    return resolved(path, layer * 8 + o, [&](bool& missing) -> const QImage* {
        const QImage* img =
            safeRelative(path) ? file(QStringLiteral("Tilesets - Locations/") + plat::normalized(path), o) : nullptr;
        if (img) return img;
        missing = true;
        return file(layer == 1 ? kNoTile01 : QStringLiteral("Graphics/Location - No Tile02.bmp"));
    });
}

const QImage* LocationTileCache::piece(const QString& path)
{
    return resolved(path, -1, [&](bool& missing) -> const QImage* {
        if (path.isEmpty()) return file(QStringLiteral("Graphics/NoData.bmp"));
        const QImage* img = safeRelative(path) ? file(QStringLiteral("Objects/") + plat::normalized(path)) : nullptr;
        if (img) return img;
        missing = true;
        return file(kNoTile01);
    });
}

const QImage* LocationTileCache::token(const QString& token)
{
    return resolved(token, -2, [&](bool&) -> const QImage* {
        const QString name = token + QStringLiteral(".bmp");
        // A token name that is not a single path component gives null, with no placeholder.
        if (!plat::isSafeComponent(name)) return nullptr;
        return file(QStringLiteral("Tokens/Locations/") + name);
    });
}
