/*
 * Supplies the world map's tile and token pictures through the inherited MapPictureCache, whose
 * orientation hook worldOriented turns a base image into each orientation it is drawn in.
 */
#include "maps/WorldTileCache.h"
#include "platform/Paths.h"
#include "platform/Picture.h"

namespace {

QImage worldOriented(const QImage& base, int orientation)
{
    QImage out = base;
    // Orientation 3 applies both steps: it mirrors first, then flips.
    if (orientation == 1 || orientation == 3) out = plat::mirrored(out);
    if (orientation == 2 || orientation == 3) out = plat::flipped(out);
    return out;
}

} // namespace

WorldTileCache::WorldTileCache(QString appFolder) : MapPictureCache(std::move(appFolder), &worldOriented) {}

const QImage* WorldTileCache::tile(int layer, const QString& path, int orientation)
{
    const int o = orientation >= 1 && orientation <= 3 ? orientation : 0;
    // The resolution is kept per layer (its placeholder) and orientation.
    return resolved(path, layer * 4 + o, [&](bool& missing) -> const QImage* {
        const QImage* img =
            safeRelative(path) ? file(QStringLiteral("Tilesets - Worlds/") + plat::normalized(path), o) : nullptr;
        if (img) return img;
        missing = true;
        return file(layer == 1 ? QStringLiteral("Graphics/World - No Tile01.bmp")
                               : QStringLiteral("Graphics/World - No Tile02.bmp"));
    });
}

const QImage* WorldTileCache::token(const QString& set, int k)
{
    // Tokens use the negative key -k, which stays apart from tile keys (4 or more for layers 1 to
    // 4).
    return resolved(set, -k, [&](bool&) -> const QImage* {
        if (!plat::isSafeComponent(set + QString::number(k))) return nullptr;
        return file(QStringLiteral("Tokens/Worlds/") + set + QString::number(k) + QStringLiteral(".bmp"));
    });
}
