#include "maps/LocationTileCache.h"
#include "maps/LocationGeometry.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Picture.h"

namespace {

// A relative path read from a map file stays below its folder: every
// component must be a plain name.
bool safeRelative(const QString& path)
{
    if (path.isEmpty()) return false;
    const QStringList parts = plat::normalized(path).split(QLatin1Char('/'));
    for (const QString& p : parts)
        if (!plat::isSafeComponent(p)) return false;
    return true;
}

} // namespace

void LocationTileCache::setAppFolder(const QString& appFolder)
{
    m_appFolder = appFolder;
    m_files.clear();
    m_relative.clear();
}

void LocationTileCache::beginDraw()
{
    ++m_draw;
}

const QImage* LocationTileCache::file(const QString& relPath, int orientation)
{
    auto found = m_files.find(relPath);
    if (found == m_files.end()) found = m_files.emplace(relPath, Entry()).first;
    Entry& e = found->second;
    if (e.base.isNull()) {
        if (e.missing && e.missingInDraw == m_draw) return nullptr;
        plat::TPicture pic;
        ++m_reads;
        const QString full = plat::path(m_appFolder, relPath);
        if (!plat::fileExists(full) || !pic.loadFromFile(full) || pic.image().isNull()) {
            e.missing = true;
            e.missingInDraw = m_draw;
            return nullptr;
        }
        e.missing = false;
        e.base = pic.image();
    }
    const int o = orientation >= 0 && orientation <= 7 ? orientation : 0;
    QImage& img = e.oriented[o];
    if (img.isNull()) img = plat::withFuchsiaTransparent(locgeo::oriented(e.base, o));
    return &img;
}

const QImage* LocationTileCache::graphic(const QString& name)
{
    return file(QStringLiteral("Graphics/") + name, 0);
}

const QImage* LocationTileCache::tile(int layer, const QString& path, int orientation)
{
    auto it = m_relative.constFind(path);
    if (it == m_relative.constEnd())
        it = m_relative.insert(path, safeRelative(path) ? QStringLiteral("Tilesets - Locations/") + plat::normalized(path)
                                                        : QString());
    const QImage* img = it->isEmpty() ? nullptr : file(*it, orientation);
    if (img) return img;
    return graphic(layer == 1 ? QStringLiteral("Location - No Tile01.bmp") : QStringLiteral("Location - No Tile02.bmp"));
}

const QImage* LocationTileCache::piece(const QString& path)
{
    if (path.isEmpty()) return graphic(QStringLiteral("NoData.bmp"));
    const QString key = QStringLiteral("\x01") + path;
    auto it = m_relative.constFind(key);
    if (it == m_relative.constEnd())
        it = m_relative.insert(key, safeRelative(path) ? QStringLiteral("Objects/") + plat::normalized(path) : QString());
    const QImage* img = it->isEmpty() ? nullptr : file(*it, 0);
    return img ? img : graphic(QStringLiteral("Location - No Tile01.bmp"));
}

const QImage* LocationTileCache::token(const QString& token)
{
    const QString name = token + QStringLiteral(".bmp");
    if (!plat::isSafeComponent(name)) return nullptr;
    return file(QStringLiteral("Tokens/Locations/") + name, 0);
}
