#pragma once
// Pictures of records, maps and placeholders.
//
// A TPicture holds the decoded image and the bytes it was read from. Record
// pictures (characters, creatures, equipment) are JPEG files that are saved by
// writing those bytes back unchanged, so a picture never loses quality by
// being opened and saved again. Map tiles, tokens and placeholders are BMP
// files; they are drawn with fuchsia (red 255, green 0, blue 255) as the
// transparent colour, and the transparent version is built once per picture.
//
//   plat::TPicture pic;
//   if (!pic.loadJpegFile(path)) plat::ShowMessage("ERROR", pic.error());
//   label->setPixmap(pic.pixmap());
//   pic.saveToFile(otherPath);           // the same bytes as read
//
//   plat::TPicture tile;
//   tile.loadFromFile(tilePath);         // BMP or JPEG, by content
//   tile.transform(plat::Turn::Quarter, true);  // turned, then mirrored
//   tile.drawTransparent(painter, QPoint(x, y));
//
// Every path is resolved ignoring letter case (Paths.h).
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

class QPainter;
class QPoint;

namespace plat {

// Fuchsia, the transparent colour of tiles, pieces and tokens.
constexpr QRgb TransparentKey = 0xFFFF00FFu;

// How many quarter turns clockwise.
enum class Turn { None = 0, Quarter = 1, Half = 2, ThreeQuarters = 3 };

class TPicture {
public:
    enum class Kind { None, Jpeg, Bitmap };

    TPicture() = default;

    // Reads a picture file: JPEG or BMP, told apart by the file's content.
    // False (with error() set) when the file is missing, empty or neither
    // kind; the picture is then unchanged.
    bool loadFromFile(const QString& path);
    // Reads a file that must hold JPEG data; anything else is refused.
    bool loadJpegFile(const QString& path);
    // Decodes JPEG bytes (libjpeg). Data that is not JPEG, or is corrupt or
    // cut short, is refused and the picture stays unchanged.
    bool loadJpeg(const QByteArray& bytes);
    // Decodes BMP bytes (QImage).
    bool loadBmp(const QByteArray& bytes);

    // Encodes an image as a baseline colour JPEG (default quality 90) and
    // holds it as if it had been read from those bytes.
    static TPicture fromImageAsJpeg(const QImage& image, int quality = 90);
    // An image made in memory, without file bytes (saveToFile then fails).
    static TPicture fromImage(const QImage& image);

    // Writes the bytes the picture was read from (or encoded into), unchanged
    // and atomically. False when there are none or the file can't be written.
    bool saveToFile(const QString& path) const;

    bool isEmpty() const { return m_image.isNull(); }
    Kind kind() const { return m_kind; }
    bool isJpeg() const { return m_kind == Kind::Jpeg; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    // The decoded picture, 32-bit RGB.
    const QImage& image() const { return m_image; }
    // The file bytes (empty for a picture made in memory or transformed).
    const QByteArray& raw() const { return m_raw; }
    // Why the last load or save failed.
    const QString& error() const { return m_error; }

    // The picture for a label or an image box (opaque).
    QPixmap pixmap() const;
    // The picture with every exactly fuchsia pixel transparent. Built on the
    // first call and kept until the picture changes.
    const QImage& transparentImage() const;
    const QPixmap& transparentPixmap() const;
    // Draws the picture with fuchsia transparent, top left corner at pos.
    void drawTransparent(QPainter& painter, const QPoint& pos) const;

    // Turns the picture clockwise, then mirrors it left to right when asked.
    // The file bytes no longer describe the picture and are dropped (the
    // picture then counts as one made in memory: kind Bitmap, no raw bytes).
    void transform(Turn turn, bool mirror = false);
    // Flips the picture top to bottom (bytes dropped as above).
    void flip();

private:
    void changed();

    QImage m_image;
    QByteArray m_raw;
    Kind m_kind = Kind::None;
    mutable QString m_error;
    mutable QImage m_transparent;
    mutable QPixmap m_transparentPixmap;
};

// Encodes an image as a baseline colour JPEG; empty on failure.
QByteArray encodeJpeg(const QImage& image, int quality = 90);
// Decodes JPEG bytes into a 32-bit RGB image; a null image on failure, with
// the reason in *error when given.
QImage decodeJpeg(const QByteArray& bytes, QString* error = nullptr);
// True when the bytes begin like JPEG data (FF D8 FF).
bool looksLikeJpeg(const QByteArray& bytes);

// Image operations behind the picture's transforms, for callers that work on
// plain images. turned: the new pixel (x, y) is the old pixel
// (y, oldHeight - 1 - x) for each quarter turn clockwise; mirrored: left to
// right; flipped: top to bottom.
QImage turned(const QImage& image, Turn turn);
QImage mirrored(const QImage& image);
QImage flipped(const QImage& image);
// The image with every pixel of exactly RGB 255, 0, 255 transparent and all
// others opaque (premultiplied ARGB).
QImage withFuchsiaTransparent(const QImage& image);

} // namespace plat
