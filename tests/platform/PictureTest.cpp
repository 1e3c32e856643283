/*
 * Checks TPicture: loading JPEG bytes and files, keeping the bytes read so that saving writes them
 * back unchanged, refusing bad data without losing the picture already held, choosing a file's
 * format by its content, the cached transparent image, and pixel-exact turns and mirrors. Test
 * pictures are built in memory by the helpers below and written into a ProgramFolder created
 * within each test. Paths are given in other letter cases and separators than the files were
 * written with, and loading and saving must still reach those files. Colour checks allow a
 * tolerance wherever JPEG encoding has changed the pixels.
 */
#include "platform/Picture.h"
#include "support/Fixture.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

using namespace plat;

namespace {

// A 16 x 8 picture: left half red, right half blue, so colours and sides can
// be told apart after a lossy round trip.
QImage twoHalves()
{
    QImage img(16, 8, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 0));
    QPainter p(&img);
    p.fillRect(8, 0, 8, 8, QColor(0, 0, 255));
    return img;
}

// A 64 x 64 picture of varied pixels, so most of its JPEG data is the
// picture itself rather than its tables.
QImage speckled()
{
    QImage img(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) img.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
    return img;
}

// True when every channel differs by at most tolerance. The default of 24 absorbs JPEG's colour
// loss, so red read back as (250, 6, 3) still matches.
bool near(QRgb a, QRgb b, int tolerance = 24)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Encodes img as BMP bytes in memory: a valid picture that is not JPEG data.
QByteArray bmpBytes(const QImage& img)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return out;
}

} // namespace

// Pixels at x = 2 and x = 13 lie well inside each half, away from the border at x = 8 where JPEG
// blurs the two colours. raw() must equal the bytes passed in.
TEST(PictureTest, GeneratedJpegDecodesWithItsColours)
{
    const QByteArray jpeg = encodeJpeg(twoHalves());
    ASSERT_TRUE(looksLikeJpeg(jpeg));
    TPicture pic;
    ASSERT_TRUE(pic.loadJpeg(jpeg)) << pic.error().toStdString();
    EXPECT_TRUE(pic.isJpeg());
    EXPECT_EQ(pic.width(), 16);
    EXPECT_EQ(pic.height(), 8);
    EXPECT_TRUE(near(pic.image().pixel(2, 4), qRgb(255, 0, 0)));
    EXPECT_TRUE(near(pic.image().pixel(13, 4), qRgb(0, 0, 255)));
    EXPECT_EQ(pic.raw(), jpeg);

    // A grey JPEG comes out as grey RGB.
    QImage grey(4, 4, QImage::Format_Grayscale8);
    // A greyscale image saved at quality 100 shows that one-component JPEG data comes out as RGB;
    // the tight tolerance of 3 allows only a small drift from 128.
    grey.fill(128);
    QByteArray greyJpeg;
    QBuffer buf(&greyJpeg);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(grey.save(&buf, "JPG", 100));
    ASSERT_TRUE(pic.loadJpeg(greyJpeg)) << pic.error().toStdString();
    EXPECT_TRUE(near(pic.image().pixel(1, 1), qRgb(128, 128, 128), 3));
}

TEST(PictureTest, SavingWritesTheBytesReadUnchanged)
{
    ProgramFolder dir;
    // Bytes after the end-of-image marker are not part of the picture, so
    // only a byte-for-byte copy keeps them.
    const QByteArray jpeg = encodeJpeg(twoHalves(), 75) + QByteArray("trailing comment");
    dir.writeBytes(QStringLiteral("Data/Tavorin/Characters/Aron.jpg"), jpeg);

    TPicture pic;
    // The path is found whatever its letter case and separators.
    ASSERT_TRUE(pic.loadJpegFile(dir.root() + QStringLiteral("DATA\\tavorin\\characters\\ARON.JPG")))
        << pic.error().toStdString();
    ASSERT_TRUE(pic.saveToFile(dir.file(QStringLiteral("Data/Tavorin/Characters/Bela.jpg"))));
    EXPECT_EQ(dir.bytes(QStringLiteral("Data/Tavorin/Characters/Bela.jpg")), jpeg);

    // Saving onto the same file in another spelling rewrites that file.
    ASSERT_TRUE(pic.saveToFile(dir.root() + QStringLiteral("data/tavorin/characters/aron.jpg")));
    EXPECT_EQ(dir.bytes(QStringLiteral("Data/Tavorin/Characters/Aron.jpg")), jpeg);
    // Only Aron.jpg and Bela.jpg are listed, so saving under the lower-case spelling created no
    // second file.
    EXPECT_EQ(QDir(dir.file(QStringLiteral("Data/Tavorin/Characters"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("Aron.jpg"), QStringLiteral("Bela.jpg")}));
}

TEST(PictureTest, BadDataIsRefusedAndThePictureKept)
{
    const QByteArray good = encodeJpeg(twoHalves());
    QByteArray corrupt = good;
    // Overwrite the frame header's component data with nonsense.
    const int sof = int(corrupt.indexOf("\xFF\xC0"));
    ASSERT_GT(sof, 0);
    for (int i = sof + 2; i < sof + 16 && i < corrupt.size(); ++i) corrupt[i] = char(0xFF);

    const QByteArray big = encodeJpeg(speckled());
    // A picture over 2000 bytes is needed so that cutting it at three quarters keeps the headers
    // whole and ends the data partway through the coded pixels.
    ASSERT_GT(big.size(), 2000);
    const QByteArray bigCut = big.left(big.size() * 3 / 4);

    struct Case { const char* what; QByteArray bytes; };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("RULE SYSTEM=Tavorin\r\n")},
        {"bitmap", bmpBytes(twoHalves())},
        {"signature only", QByteArray("\xFF\xD8\xFF", 3)},
        {"cut in the header", good.left(40)},
        {"cut in the picture data", bigCut},
        {"corrupt header", corrupt},
    };
    // Each case starts from a picture that loaded successfully, so a failed load is seen to set an
    // error while leaving the raw bytes and the width as they were.
    for (const Case& c : cases) {
        TPicture pic;
        ASSERT_TRUE(pic.loadJpeg(good));
        EXPECT_FALSE(pic.loadJpeg(c.bytes)) << c.what;
        EXPECT_FALSE(pic.error().isEmpty()) << c.what;
        // The picture held before is untouched.
        EXPECT_EQ(pic.raw(), good) << c.what;
        EXPECT_EQ(pic.width(), 16) << c.what;
    }
}

TEST(PictureTest, FilesAreReadByContent)
{
    ProgramFolder dir;
    dir.writeBytes(QStringLiteral("Graphics/NoData.bmp"), bmpBytes(twoHalves()));
    dir.writeBytes(QStringLiteral("Graphics/Photo.jpg"), encodeJpeg(twoHalves()));
    dir.writeBytes(QStringLiteral("Graphics/Bitmap named.jpg"), bmpBytes(twoHalves()));
    dir.writeBytes(QStringLiteral("Graphics/Notes.jpg"), QByteArray("not a picture"));

    TPicture pic;
    // The lower-case path with '.BMP' still finds NoData.bmp; the picture loads as a bitmap, and
    // pixel (15, 0) is exactly blue because BMP keeps colours exactly.
    ASSERT_TRUE(pic.loadFromFile(dir.file(QStringLiteral("graphics/nodata.BMP"))));
    EXPECT_EQ(pic.kind(), TPicture::Kind::Bitmap);
    EXPECT_EQ(pic.image().pixel(15, 0), qRgb(0, 0, 255));

    ASSERT_TRUE(pic.loadFromFile(dir.file(QStringLiteral("Graphics/Photo.jpg"))));
    EXPECT_TRUE(pic.isJpeg());

    // A record picture must be JPEG data whatever its name says.
    EXPECT_TRUE(pic.loadFromFile(dir.file(QStringLiteral("Graphics/Bitmap named.jpg"))));
    // loadJpegFile refuses the same bitmap that loadFromFile accepted, so only loadJpegFile
    // demands JPEG content; text in a .jpg file fails with either call.
    EXPECT_FALSE(pic.loadJpegFile(dir.file(QStringLiteral("Graphics/Bitmap named.jpg"))));
    EXPECT_FALSE(pic.loadFromFile(dir.file(QStringLiteral("Graphics/Notes.jpg"))));
    EXPECT_FALSE(pic.loadFromFile(dir.file(QStringLiteral("Graphics/Missing.jpg"))));
    // The error text for a missing file names that file.
    EXPECT_TRUE(pic.error().contains(QStringLiteral("Missing.jpg")));

    // A picture made in memory has no bytes to save.
    const TPicture made = TPicture::fromImage(twoHalves());
    EXPECT_FALSE(made.saveToFile(dir.file(QStringLiteral("Graphics/Out.jpg"))));
    // The failed save leaves no file behind.
    EXPECT_FALSE(dir.exists(QStringLiteral("Graphics/Out.jpg")));
}

TEST(PictureTest, EncodedPictureSavesTheEncodedBytes)
{
    ProgramFolder dir;
    // fromImageAsJpeg encodes the image and keeps those bytes, so saving writes raw() exactly and
    // loading the saved file again gives an identical image, not merely a near one.
    const TPicture pic = TPicture::fromImageAsJpeg(twoHalves());
    ASSERT_TRUE(pic.isJpeg());
    ASSERT_TRUE(pic.saveToFile(dir.file(QStringLiteral("Placeholder.jpg"))));
    const QByteArray saved = dir.bytes(QStringLiteral("Placeholder.jpg"));
    EXPECT_EQ(saved, pic.raw());
    TPicture again;
    ASSERT_TRUE(again.loadJpeg(saved));
    EXPECT_EQ(again.image(), pic.image());
}

TEST(PictureTest, OnlyExactFuchsiaIsTransparent)
{
    struct Case { QRgb colour; bool transparent; };
    // Each near case is one step away from fuchsia in a single channel, showing that only an exact
    // match becomes transparent; each case is one pixel of a one-row image.
    const Case cases[] = {
        {qRgb(255, 0, 255), true},  {qRgb(254, 0, 255), false}, {qRgb(255, 1, 255), false},
        {qRgb(255, 0, 254), false}, {qRgb(0, 0, 0), false},     {qRgb(255, 255, 255), false},
    };
    QImage img(int(std::size(cases)), 1, QImage::Format_RGB32);
    for (int i = 0; i < img.width(); ++i) img.setPixel(i, 0, cases[i].colour);
    const TPicture pic = TPicture::fromImage(img);

    const QImage& t = pic.transparentImage();
    for (int i = 0; i < img.width(); ++i)
        EXPECT_EQ(qAlpha(t.pixel(i, 0)), cases[i].transparent ? 0 : 255) << i;
    // Built once and kept.
    EXPECT_EQ(pic.transparentImage().constBits(), t.constBits());
    // Equal pixmap cache keys on two calls show that the pixmap is kept as well.
    EXPECT_EQ(pic.transparentPixmap().cacheKey(), pic.transparentPixmap().cacheKey());

    // Drawn over green: fuchsia shows the green, near-fuchsia stays.
    QImage target(img.width(), 1, QImage::Format_RGB32);
    target.fill(qRgb(0, 128, 0));
    QPainter p(&target);
    pic.drawTransparent(p, QPoint(0, 0));
    p.end();
    for (int i = 0; i < img.width(); ++i)
        EXPECT_EQ(target.pixel(i, 0), cases[i].transparent ? qRgb(0, 128, 0) : cases[i].colour) << i;
}

TEST(PictureTest, TurnsAndMirrorsMovePixelsExactly)
{
    // 3 x 2 picture with six distinct pixels:  a b c
    //                                           d e f
    const QRgb a = qRgb(1, 0, 0), b = qRgb(2, 0, 0), c = qRgb(3, 0, 0);
    const QRgb d = qRgb(4, 0, 0), e = qRgb(5, 0, 0), f = qRgb(6, 0, 0);
    QImage img(3, 2, QImage::Format_RGB32);
    const QRgb src[2][3] = {{a, b, c}, {d, e, f}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) img.setPixel(x, y, src[y][x]);

    // Reads an image into rows of pixels, so one comparison checks width, height and every pixel
    // together.
    auto rows = [](const QImage& i) {
        std::vector<std::vector<QRgb>> out(size_t(i.height()));
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x) out[size_t(y)].push_back(i.pixel(x, y));
        return out;
    };
    using Rows = std::vector<std::vector<QRgb>>;
    struct Case { const char* what; Turn turn; bool mirror; Rows expected; };
    // A quarter turn is clockwise: the 3 x 2 picture becomes 2 x 3 with d, its old bottom-left
    // pixel, at the top left. The last case shows the turn comes before the mirror; mirroring
    // first would put f at the top left instead of a.
    const Case cases[] = {
        {"none", Turn::None, false, {{a, b, c}, {d, e, f}}},
        {"quarter", Turn::Quarter, false, {{d, a}, {e, b}, {f, c}}},
        {"half", Turn::Half, false, {{f, e, d}, {c, b, a}}},
        {"three quarters", Turn::ThreeQuarters, false, {{c, f}, {b, e}, {a, d}}},
        {"mirror", Turn::None, true, {{c, b, a}, {f, e, d}}},
        {"quarter then mirror", Turn::Quarter, true, {{a, d}, {b, e}, {c, f}}},
    };
    for (const Case& k : cases) {
        TPicture pic = TPicture::fromImage(img);
        pic.transform(k.turn, k.mirror);
        EXPECT_EQ(rows(pic.image()), k.expected) << k.what;
    }

    TPicture pic = TPicture::fromImage(img);
    // flip reverses the order of the rows, turning the picture upside down without mirroring each
    // row.
    pic.flip();
    EXPECT_EQ(rows(pic.image()), (Rows{{d, e, f}, {a, b, c}}));

    // A turned JPEG no longer matches its file bytes: they are dropped, and
    // the cached transparent picture follows the new orientation.
    TPicture jpeg = TPicture::fromImageAsJpeg(twoHalves());
    // Asking for the transparent image before the turn fills its cache, so the width of 8
    // afterwards shows the turn rebuilt it.
    EXPECT_EQ(jpeg.transparentImage().width(), 16);
    jpeg.transform(Turn::Quarter);
    EXPECT_TRUE(jpeg.raw().isEmpty());
    EXPECT_FALSE(jpeg.isJpeg());
    EXPECT_EQ(jpeg.transparentImage().width(), 8);
    EXPECT_EQ(jpeg.transparentImage().height(), 16);
}
