#pragma once
// The pictures the location map draws, each read from its file once per
// window and kept ready to draw with fuchsia turned transparent: tiles in
// each orientation they are drawn in, object pieces, member tokens and the
// placeholders of missing tiles and pieces.
//
// A file found missing is looked for again at the next drawing (a tile added
// while the map is open then appears); within one drawing, once.
#include <QHash>
#include <QImage>
#include <QString>

#include <array>
#include <unordered_map>

class LocationTileCache {
public:
    void setAppFolder(const QString& appFolder);
    // Starts a drawing: files found missing before are looked for again.
    void beginDraw();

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

    // How many picture files were read so far (tests).
    int filesRead() const { return m_reads; }

private:
    struct Entry {
        QImage base;                     // as read
        std::array<QImage, 8> oriented;  // transparent, built on first use
        bool missing = false;
        int missingInDraw = -1;
    };
    // The picture of a file below the program folder, transparent and turned
    // by `orientation`; null when missing or unreadable.
    const QImage* file(const QString& relPath, int orientation);
    const QImage* graphic(const QString& name);

    QString m_appFolder;
    int m_draw = 0;
    int m_reads = 0;
    // Key: the path below the program folder ('/' separated). A node map:
    // pictures stay where they are while others are added.
    std::unordered_map<QString, Entry> m_files;
    // (kind and path) -> the path below the program folder it names.
    QHash<QString, QString> m_relative;
};
