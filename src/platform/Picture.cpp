/*
 * Wraps libjpeg and QImage for the program's pictures. decodeJpeg and encodeJpeg run libjpeg with
 * an error manager that longjmps back on a fatal error, and decoding also fails when the data ends
 * too early. TPicture keeps the decoded image in m_image and the file's bytes in m_raw for saving.
 * It builds transparent copies on demand, and changed() drops them whenever the image is replaced,
 * turned or flipped. Loading picks JPEG or bitmap by the first bytes, not by the file name.
 */
#include "platform/Picture.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QDir>
#include <QPainter>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <jerror.h>

namespace plat {

namespace {

// libjpeg's error manager, extended so that a fatal error jumps back to the
// caller instead of ending the program, and warnings are remembered.
struct JpegErrors {
    // This must stay the first member: libjpeg only sees &pub, and the handlers cast that pointer
    // back to the whole struct.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    // Holds the formatted text of the last fatal error or of the cut-short warning, reported to
    // the caller.
    char message[JMSG_LENGTH_MAX];
    bool cutShort;
};

void jpegErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Replaces libjpeg's message output, so every other warning and trace message is dropped unseen.
void jpegMessage(j_common_ptr cinfo, int level)
{
    auto* err = reinterpret_cast<JpegErrors*>(cinfo->err);
    // A warning: the data ended before the picture did. libjpeg would fill
    // the rest with grey; a cut-short file is refused instead.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) {
        err->cutShort = true;
        (*cinfo->err->format_message)(cinfo, err->message);
    }
}

void initErrors(JpegErrors& err)
{
    jpeg_std_error(&err.pub);
    // The standard handler would print the error and end the process.
    err.pub.error_exit = jpegErrorExit;
    err.pub.emit_message = jpegMessage;
    err.message[0] = '\0';
    err.cutShort = false;
}

// Largest picture accepted, in pixels (a guard against absurd headers).
constexpr qint64 MaxPixels = qint64(1) << 28;

// Decodes into out. Only out (owned by the caller) and plain values are
// touched between setjmp and a possible longjmp, so no destructor is skipped.
bool decodeInto(const QByteArray& bytes, QImage& out, QString& error)
{
    jpeg_decompress_struct cinfo;
    JpegErrors err;
    initErrors(err);
    cinfo.err = &err.pub;
    // setjmp returns nonzero when jpegErrorExit jumps here. cinfo.err was set before this point,
    // so this path can destroy the struct and read the message.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        error = QString::fromLatin1(err.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // Checked after the header is read and before any pixel memory is taken. 2^28 is 268,435,456
    // pixels, for example 16384 by 16384.
    if (qint64(cinfo.image_width) * qint64(cinfo.image_height) > MaxPixels) {
        jpeg_destroy_decompress(&cinfo);
        error = QStringLiteral("Picture too large");
        return false;
    }
    jpeg_start_decompress(&cinfo);
    const int w = int(cinfo.output_width);
    const int h = int(cinfo.output_height);
    // Format_RGB32 holds one QRgb per pixel, so each scanline is written below as an array of
    // QRgb.
    out = QImage(w, h, QImage::Format_RGB32);
    if (out.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        error = QStringLiteral("Not enough memory for the picture");
        return false;
    }
    const int components = cinfo.output_components;
    // One scanline of w * components samples from libjpeg's image pool, which
    // jpeg_destroy_decompress frees.
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                JDIMENSION(w * components), 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, row, 1);
        // Stops at the first row read after the data ran out.
        if (err.cutShort) break;
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        const JSAMPLE* src = row[0];
        for (int x = 0; x < w; ++x, src += components) {
            if (components == 4) {
                // Adobe's CMYK JPEGs are stored inverted.
                const int k = src[3];
                // Each channel is scaled by the fourth sample. Example: 200, 100, 0 with 128 gives
                // 100, 50, 0.
                dst[x] = qRgb(src[0] * k / 255, src[1] * k / 255, src[2] * k / 255);
            } else if (components == 3) {
                dst[x] = qRgb(src[0], src[1], src[2]);
            } else {
                // One component means a greyscale picture, copied into all three channels.
                dst[x] = qRgb(src[0], src[0], src[0]);
            }
        }
    }
    // finish is called only when every scanline was read; jpeg_destroy_decompress frees the state
    // either way.
    if (!err.cutShort) jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    if (err.cutShort) {
        error = QString::fromLatin1(err.message);
        return false;
    }
    return true;
}

// Encodes rgb (Format_RGB888, owned by the caller) into a buffer that libjpeg
// allocates; the caller frees it.
bool encodeInto(const QImage& rgb, int quality, unsigned char*& buffer, unsigned long& size)
{
    jpeg_compress_struct cinfo;
    JpegErrors err;
    initErrors(err);
    cinfo.err = &err.pub;
    // A fatal error returns false. Any buffer jpeg_mem_dest has set is left for the caller to
    // free.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // jpeg_mem_dest allocates and grows buffer itself and stores the final size when compression
    // finishes.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    // Three components match Format_RGB888's three bytes per pixel, so each scanline is passed as
    // it is.
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // TRUE forces baseline-compatible quantization tables.
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

QImage asRgb32(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

bool looksLikeJpeg(const QByteArray& bytes)
{
    // Every JPEG stream begins with the FF D8 start-of-image marker, and the FF of the next marker
    // follows it.
    return bytes.size() >= 3 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 &&
           uchar(bytes[2]) == 0xFF;
}

QImage decodeJpeg(const QByteArray& bytes, QString* error)
{
    QString why;
    QImage image;
    if (!looksLikeJpeg(bytes)) {
        why = QStringLiteral("Not a JPEG picture");
    } else if (!decodeInto(bytes, image, why)) {
        // decodeInto may have assigned out before failing, so the partial image is dropped and the
        // caller only sees a null image.
        image = QImage();
    }
    // On success *error is set to the empty string.
    if (error) *error = why;
    return image;
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    if (image.isNull()) return QByteArray();
    // Transparent pixels become what they show over white.
    QImage rgb;
    // Example: a half-transparent black pixel drawn over white becomes mid grey.
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB888);
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
        // The painter must end before flat is copied and read.
        p.end();
        rgb = flat;
    } else {
        rgb = image.convertToFormat(QImage::Format_RGB888);
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // quality is clamped, so 0 encodes as 1 and 150 as 100.
    const bool ok = encodeInto(rgb, qBound(1, quality, 100), buffer, size);
    QByteArray out;
    if (ok && buffer) out = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size));
    // Freed even when encoding failed; freeing a null buffer does nothing.
    std::free(buffer);
    return out;
}

QImage turned(const QImage& image, Turn turn)
{
    QImage src = asRgb32(image);
    // int(turn) is the number of clockwise quarter turns applied.
    for (int i = 0; i < int(turn); ++i) {
        const int oldW = src.width();
        const int oldH = src.height();
        // Each quarter turn swaps width and height, so a 2 by 3 picture becomes 3 by 2.
        QImage dst(oldH, oldW, QImage::Format_RGB32);
        for (int y = 0; y < oldW; ++y) {
            auto* line = reinterpret_cast<QRgb*>(dst.scanLine(y));
            // New pixel (x, y) is old pixel (y, oldH - 1 - x): the old bottom row becomes the new
            // left column, which is a clockwise turn.
            for (int x = 0; x < oldH; ++x)
                line[x] = reinterpret_cast<const QRgb*>(src.constScanLine(oldH - 1 - x))[y];
        }
        src = dst;
    }
    return src;
}

QImage mirrored(const QImage& image)
{
    return asRgb32(image).mirrored(true, false);
}

QImage flipped(const QImage& image)
{
    return asRgb32(image).mirrored(false, true);
}

QImage withFuchsiaTransparent(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Alpha is forced to opaque before the test, so a key-coloured pixel matches whatever
            // its alpha was. Matching pixels become fully transparent and all others fully opaque.
            const QRgb c = line[x] | 0xFF000000u;
            line[x] = c == TransparentKey ? 0u : c;
        }
    }
    // Premultiplied ARGB is the format QPainter draws fastest.
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool TPicture::loadJpeg(const QByteArray& bytes)
{
    QString why;
    QImage image = decodeJpeg(bytes, &why);
    // On failure the previous image, bytes and kind stay; only m_error changes.
    if (image.isNull()) {
        m_error = why;
        return false;
    }
    m_image = image;
    // The original bytes are kept so that saveToFile writes them back unchanged rather than
    // encoding again.
    m_raw = bytes;
    m_kind = Kind::Jpeg;
    m_error.clear();
    changed();
    return true;
}

bool TPicture::loadBmp(const QByteArray& bytes)
{
    QImage image;
    // The "BM" check refuses anything without a bitmap header before Qt tries to decode it.
    if (!bytes.startsWith("BM") || !image.loadFromData(bytes, "BMP")) {
        m_error = QStringLiteral("Not a bitmap picture");
        return false;
    }
    m_image = asRgb32(image);
    m_raw = bytes;
    m_kind = Kind::Bitmap;
    m_error.clear();
    changed();
    return true;
}

bool TPicture::loadFromFile(const QString& path)
{
    const QString file = resolve(path);
    if (!fileExists(file)) {
        m_error = QStringLiteral("The picture %1 was not found.").arg(QDir::toNativeSeparators(file));
        return false;
    }
    const QByteArray bytes = readBytes(file);
    // Chosen by content: a file that is not a JPEG is tried as a bitmap, whatever its extension.
    const bool ok = looksLikeJpeg(bytes) ? loadJpeg(bytes) : loadBmp(bytes);
    // Puts the file's path before the reason that loadJpeg or loadBmp left in m_error.
    if (!ok) m_error = QStringLiteral("The picture %1 can't be read: %2").arg(QDir::toNativeSeparators(file), m_error);
    return ok;
}

bool TPicture::loadJpegFile(const QString& path)
{
    const QString file = resolve(path);
    if (!fileExists(file)) {
        m_error = QStringLiteral("The picture %1 was not found.").arg(QDir::toNativeSeparators(file));
        return false;
    }
    if (!loadJpeg(readBytes(file))) {
        m_error = QStringLiteral("The picture %1 can't be read: %2").arg(QDir::toNativeSeparators(file), m_error);
        return false;
    }
    return true;
}

TPicture TPicture::fromImageAsJpeg(const QImage& image, int quality)
{
    TPicture pic;
    // Encoding and then decoding gives the image as the JPEG will show it, and sets m_raw to the
    // bytes saveToFile writes. A null image encodes to no bytes, so the picture stays empty with
    // m_error set.
    pic.loadJpeg(encodeJpeg(image, quality));
    return pic;
}

TPicture TPicture::fromImage(const QImage& image)
{
    TPicture pic;
    // No raw bytes are kept, so saveToFile refuses this picture.
    pic.m_image = asRgb32(image);
    pic.m_kind = image.isNull() ? Kind::None : Kind::Bitmap;
    return pic;
}

bool TPicture::saveToFile(const QString& path) const
{
    // Pictures made with fromImage, or changed by transform or flip, have no raw bytes.
    if (m_raw.isEmpty()) {
        m_error = QStringLiteral("There is no picture data to save.");
        return false;
    }
    if (const FileResult written = writeBytes(path, m_raw); !written) {
        m_error = QStringLiteral("The picture %1 can't be written%2.")
                      .arg(QDir::toNativeSeparators(resolve(path)), written.reasonNote());
        return false;
    }
    return true;
}

QPixmap TPicture::pixmap() const
{
    return QPixmap::fromImage(m_image);
}

const QImage& TPicture::transparentImage() const
{
    // Built on first use and kept until changed() clears it.
    if (m_transparent.isNull() && !m_image.isNull()) m_transparent = withFuchsiaTransparent(m_image);
    return m_transparent;
}

const QPixmap& TPicture::transparentPixmap() const
{
    if (m_transparentPixmap.isNull() && !m_image.isNull())
        m_transparentPixmap = QPixmap::fromImage(transparentImage());
    return m_transparentPixmap;
}

void TPicture::drawTransparent(QPainter& painter, const QPoint& pos) const
{
    if (m_image.isNull()) return;
    // Painting into a pixmap uses the cached pixmap; other devices take the image, which saves a
    // conversion.
    if (painter.device() && painter.device()->devType() == QInternal::Pixmap)
        painter.drawPixmap(pos, transparentPixmap());
    else
        painter.drawImage(pos, transparentImage());
}

void TPicture::transform(Turn turn, bool mirror)
{
    // Turn::None without mirroring leaves the picture, its bytes and its caches untouched.
    if (m_image.isNull() || (turn == Turn::None && !mirror)) return;
    QImage image = turned(m_image, turn);
    if (mirror) image = mirrored(image);
    m_image = image;
    // The stored bytes no longer match the image, so they are dropped and the kind becomes Bitmap.
    m_raw.clear();
    m_kind = Kind::Bitmap;
    changed();
}

void TPicture::flip()
{
    if (m_image.isNull()) return;
    m_image = flipped(m_image);
    m_raw.clear();
    m_kind = Kind::Bitmap;
    changed();
}

// Called after every change of m_image, so the transparent copies are rebuilt from the new image
// on their next use.
void TPicture::changed()
{
    m_transparent = QImage();
    m_transparentPixmap = QPixmap();
}

} // namespace plat
