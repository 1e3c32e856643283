#include "maps/WorldTileCache.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Picture.h"

WorldTileCache::WorldTileCache(QString appFolder) : m_appFolder(std::move(appFolder)) {}

void WorldTileCache::setAppFolder(const QString& appFolder)
{
    m_appFolder = appFolder;
    m_files.clear();
    m_resolved.clear();
    m_unresolvedAtNextDraw.clear();
}

void WorldTileCache::beginDraw()
{
    ++m_draw;
    for (const Key& k : m_unresolvedAtNextDraw) m_resolved.remove(k);
    m_unresolvedAtNextDraw.clear();
}

const QImage* WorldTileCache::tile(int layer, const QString& path, int orientation)
{
    const Key key{path, layer * 4 + (orientation >= 1 && orientation <= 3 ? orientation : 0)};
    const auto it = m_resolved.constFind(key);
    if (it != m_resolved.constEnd()) return *it;
    const QImage* img = resolveTile(layer, path, orientation);
    m_resolved.insert(key, img);
    // A file found missing (the placeholder or nothing stands in) is looked for again next time.
    const QString file = QStringLiteral("Tilesets - Worlds/") + plat::normalized(path);
    const auto entry = m_files.find(file);
    if (entry == m_files.end() || entry->second.missing) m_unresolvedAtNextDraw << key;
    return img;
}

const QImage* WorldTileCache::token(const QString& set, int k)
{
    const Key key{set, -k};
    const auto it = m_resolved.constFind(key);
    if (it != m_resolved.constEnd()) return *it;
    const QImage* img = resolveToken(set, k);
    m_resolved.insert(key, img);
    if (!img) m_unresolvedAtNextDraw << key;
    return img;
}

WorldTileCache::Entry* WorldTileCache::load(const QString& key, const QString& fullPath)
{
    auto found = m_files.find(key);
    if (found == m_files.end()) found = m_files.emplace(key, Entry()).first;
    Entry* it = &found->second;
    if (!it->missing && !it->base.isNull()) return it;
    if (it->missing && it->missingInDraw == m_draw) return nullptr;
    plat::TPicture pic;
    ++m_reads;
    if (!plat::fileExists(fullPath) || !pic.loadFromFile(fullPath)) {
        it->missing = true;
        it->missingInDraw = m_draw;
        return nullptr;
    }
    it->missing = false;
    it->base = pic.image();
    return it;
}

const QImage* WorldTileCache::placeholder(int layer)
{
    const QString name = layer == 1 ? QStringLiteral("World - No Tile01.bmp") : QStringLiteral("World - No Tile02.bmp");
    const QString key = QStringLiteral("Graphics/") + name;
    Entry* e = load(key, plat::path(m_appFolder, QStringLiteral("Graphics"), name));
    if (!e) return nullptr;
    if (e->oriented[0].isNull()) e->oriented[0] = plat::withFuchsiaTransparent(e->base);
    return &e->oriented[0];
}

namespace {

// A relative path read from a map file stays below its folder: every
// component must be a plain name.
bool safeRelative(const QString& path)
{
    const QStringList parts = plat::normalized(path).split(QLatin1Char('/'));
    for (const QString& p : parts)
        if (!plat::isSafeComponent(p)) return false;
    return true;
}

} // namespace

const QImage* WorldTileCache::resolveTile(int layer, const QString& path, int orientation)
{
    if (!safeRelative(path)) return placeholder(layer);
    const QString key = QStringLiteral("Tilesets - Worlds/") + plat::normalized(path);
    Entry* e = load(key, plat::path(m_appFolder, QStringLiteral("Tilesets - Worlds"), path));
    if (!e) return placeholder(layer);
    const int o = orientation >= 1 && orientation <= 3 ? orientation : 0;
    QImage& img = e->oriented[o];
    if (img.isNull()) {
        QImage oriented = e->base;
        if (o == 1 || o == 3) oriented = plat::mirrored(oriented);
        if (o == 2 || o == 3) oriented = plat::flipped(oriented);
        img = plat::withFuchsiaTransparent(oriented);
    }
    return &img;
}

const QImage* WorldTileCache::resolveToken(const QString& set, int k)
{
    if (!plat::isSafeComponent(set + QString::number(k))) return nullptr;
    const QString name = set + QString::number(k) + QStringLiteral(".bmp");
    const QString key = QStringLiteral("Tokens/Worlds/") + name;
    Entry* e = load(key, plat::path(m_appFolder, QStringLiteral("Tokens"), QStringLiteral("Worlds"), name));
    if (!e) return nullptr;
    if (e->oriented[0].isNull()) e->oriented[0] = plat::withFuchsiaTransparent(e->base);
    return &e->oriented[0];
}
