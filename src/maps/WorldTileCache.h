#pragma once
// The pictures the world map draws, each read from its file once per window
// and kept ready to draw: tiles in each orientation they are drawn in, the
// placeholders of missing tiles, and the group tokens. Every picture is kept
// with fuchsia turned transparent (its mask), so drawing is one blend.
//
// A file found missing is not remembered as missing: the next drawing looks
// for it again (a tile added while the map is open then appears); within one
// drawing it is looked for once.
#include <QHash>
#include <QImage>
#include <QString>

#include <array>
#include <unordered_map>

class WorldTileCache {
public:
    explicit WorldTileCache(QString appFolder = QString());
    void setAppFolder(const QString& appFolder);

    // Starts a drawing: files found missing before are looked for again.
    void beginDraw();

    // The picture of a tile path (relative to "Tilesets - Worlds") on a layer
    // (1..4) in an orientation (1 mirrored, 2 flipped, 3 both, else as is);
    // the layer's placeholder, unoriented, when the file is missing; null
    // when the placeholder is missing too.
    const QImage* tile(int layer, const QString& path, int orientation);
    // Tokens/Worlds/<set><k>.bmp; null when missing.
    const QImage* token(const QString& set, int k);

    // How many picture files were read so far (tests).
    int filesRead() const { return m_reads; }

private:
    // What a (path, layer, orientation) or (set, k) was resolved to in this
    // window, so that drawing finds it with one lookup and no new strings.
    struct Key {
        QString text;
        int code = 0;  // layer * 4 + orientation for tiles, -k for tokens
        bool operator==(const Key& o) const { return code == o.code && text == o.text; }
    };
    friend size_t qHash(const Key& k, size_t seed) { return qHash(k.text, seed) ^ size_t(k.code); }

    struct Entry {
        std::array<QImage, 4> oriented;  // built on first use
        QImage base;
        bool missing = false;
        int missingInDraw = -1;
    };
    Entry* load(const QString& relPath, const QString& fullPath);
    const QImage* placeholder(int layer);

    QString m_appFolder;
    int m_draw = 0;
    int m_reads = 0;
    // Key: the path below the program folder. A node map: the pictures stay
    // where they are while others are added.
    std::unordered_map<QString, Entry> m_files;
    QHash<Key, const QImage*> m_resolved;
    // Resolved keys whose file was missing: looked up again at the next drawing.
    QList<Key> m_unresolvedAtNextDraw;

    const QImage* resolveTile(int layer, const QString& path, int orientation);
    const QImage* resolveToken(const QString& set, int k);
};
