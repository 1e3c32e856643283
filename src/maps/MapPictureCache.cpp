/*
 * Reads each picture file below the program folder at most once per path and keeps it with up to
 * eight orientations, each made transparent when first asked for. A failed read is tied to the
 * current drawing number, so a later beginDraw lets it be read again. setAppFolder drops every
 * picture and resolution, because all paths are relative to the folder.
 */
#include "maps/MapPictureCache.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Picture.h"

namespace maps {

MapPictureCache::MapPictureCache(QString appFolder, Orient orient) : m_appFolder(std::move(appFolder)), m_orient(orient)
{
}

void MapPictureCache::setAppFolder(const QString& appFolder)
{
    m_appFolder = appFolder;
    m_files.clear();
    // m_resolved holds pointers into m_files, so both must be emptied together or the pointers
    // would dangle.
    m_resolved.clear();
    m_retry.clear();
}

void MapPictureCache::beginDraw()
{
    ++m_draw;
    // Removing these keys makes resolved() call its resolver again in this drawing.
    for (const auto& k : m_retry) m_resolved.remove(k);
    m_retry.clear();
}

bool MapPictureCache::safeRelative(const QString& path)
{
    if (path.isEmpty()) return false;
    const QStringList parts = plat::normalized(path).split(QLatin1Char('/'));
    for (const QString& p : parts)
        if (!plat::isSafeComponent(p)) return false;
    return true;
}

const QImage* MapPictureCache::file(const QString& relPath, int orientation)
{
    auto found = m_files.find(relPath);
    // The node map keeps each Entry where it is, so a returned image pointer stays valid as other
    // files are added.
    if (found == m_files.end()) found = m_files.emplace(relPath, Entry()).first;
    Entry& e = found->second;
    if (e.base.isNull()) {
        // A miss recorded in this drawing returns null without touching the disk; a miss from an
        // earlier drawing is read again.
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
    // An orientation outside 0 to 7 falls back to 0, e.g. 9 draws as read.
    const int o = orientation >= 0 && orientation <= 7 ? orientation : 0;
    QImage& img = e.oriented[o];
    if (img.isNull()) img = plat::withFuchsiaTransparent(m_orient(e.base, o));
    return &img;
}

} // namespace maps
