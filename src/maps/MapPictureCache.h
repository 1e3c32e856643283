#pragma once
// What the world and the location tile caches share: each picture file below
// the program folder is read once per window and kept ready to draw, in each
// orientation it is drawn in, with fuchsia turned transparent (its mask), so
// drawing is one blend. What a tile, piece or token named in a map resolves
// to is kept as well, so that a drawing finds it with one lookup.
//
// A file found missing is not remembered as missing: the next drawing looks
// for it again (a tile added while the map is open then appears); within one
// drawing it is looked for once.
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <unordered_map>
#include <utility>

namespace maps {

class MapPictureCache {
public:
    void setAppFolder(const QString& appFolder);
    // Starts a drawing: files found missing before are looked for again.
    void beginDraw();

    // How many picture files were read so far (tests).
    int filesRead() const { return m_reads; }

protected:
    // Turns a picture as read into one of up to eight orientations.
    using Orient = QImage (*)(const QImage& base, int orientation);

    MapPictureCache(QString appFolder, Orient orient);

    // A relative path read from a map file stays below its folder: every
    // component must be a plain name.
    static bool safeRelative(const QString& path);
    // The picture of a file below the program folder ('/' separated),
    // transparent and in `orientation` (0 as read, up to 7); null when the
    // file is missing or unreadable.
    const QImage* file(const QString& relPath, int orientation = 0);
    // What (text, code) resolved to in this window. `resolve(missing)` runs
    // the first time; when it sets `missing` or finds nothing, it runs again
    // in the next drawing.
    template <class Resolve>
    const QImage* resolved(const QString& text, int code, Resolve resolve)
    {
        const std::pair<QString, int> key{text, code};
        const auto it = m_resolved.constFind(key);
        if (it != m_resolved.constEnd()) return *it;
        bool missing = false;
        const QImage* img = resolve(missing);
        m_resolved.insert(key, img);
        if (missing || !img) m_retry << key;
        return img;
    }

private:
    struct Entry {
        QImage base;                     // as read
        std::array<QImage, 8> oriented;  // transparent, built on first use
        bool missing = false;
        int missingInDraw = -1;
    };

    QString m_appFolder;
    Orient m_orient;
    int m_draw = 0;
    int m_reads = 0;
    // Key: the path below the program folder. A node map: the pictures stay
    // where they are while others are added.
    std::unordered_map<QString, Entry> m_files;
    QHash<std::pair<QString, int>, const QImage*> m_resolved;
    // Resolved keys whose file was missing: looked up again at the next drawing.
    QList<std::pair<QString, int>> m_retry;
};

} // namespace maps
