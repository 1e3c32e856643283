// The sample object library as the object chooser and the map read it.
#include "maps/MapObjects.h"
#include "platform/Picture.h"
#include "tools/SampleProgram.h"

#include <gtest/gtest.h>

// Builds a sample program folder with the generator and opens its object library. It then checks
// the classes, each sample object's views, the turned size of the stone wall, and every piece
// picture of every view in the library.
TEST(SampleObjects, EveryViewHasItsSizeAndAllItsPieces)
{
    ProgramFolder pf;
    writeSampleFolder(pf);
    const mapobj::ObjectLibrary lib(pf.root());
    // The expected classes are compared as a whole list, so the order the library returns them in
    // matters as much as the names.
    EXPECT_EQ(lib.classes(), QStringList({"Furniture", "Trees", "Walls"}));
    const struct {
        const char* cls;
        const char* object;
        QStringList views;
    } expected[] = {
        {"Furniture", "Chair", {"01", "03", "05", "07", "09", "11", "13", "15"}},
        {"Furniture", "Table", {"01", "05", "09", "13"}},
        {"Trees", "Oak", {"01"}},
        {"Trees", "Fallen log", {"01", "02", "04", "05", "06", "08"}},
        {"Walls", "Stone wall", {"01", "05"}},
    };
    // Views are compared as exact ordered lists, so a missing, extra or reordered view fails. For
    // example, the chair has the eight odd views 01 to 15 and the oak has only 01.
    for (const auto& e : expected) EXPECT_EQ(lib.views(e.cls, e.object), e.views) << e.object;
    // A turned view has its own size: the stone wall lies 3 x 1 and stands 1 x 3.
    EXPECT_EQ(lib.viewSize("Walls", "Stone wall", "01").Width, 3);
    // View 05 is the turned stone wall, so its width and height are swapped: view 01 is 3 wide and
    // view 05 is 1 wide and 3 high.
    EXPECT_EQ(lib.viewSize("Walls", "Stone wall", "05").Height, 3);
    EXPECT_EQ(lib.viewSize("Walls", "Stone wall", "05").Width, 1);

    // Counts every view of every object in every class, for the lower bound checked after the
    // loop.
    int views = 0;
    for (const QString& cls : lib.classes())
        for (const QString& object : lib.objects(cls))
            for (const QString& view : lib.views(cls, object)) {
                ++views;
                const mapobj::ViewSize size = lib.viewSize(cls, object, view);
                bool transparent = false, drawn = false;
                // Pieces are numbered from 1 to Width × Height. A 3 × 1 wall view has pieces 1, 2
                // and 3.
                for (int n = 1; n <= size.Width * size.Height; ++n) {
                    const QString piece = mapobj::ObjectLibrary::piecePath(cls, object, view, n);
                    plat::TPicture pic;
                    ASSERT_TRUE(pic.loadFromFile(lib.pieceFile(piece))) << piece.toStdString();
                    EXPECT_EQ(pic.kind(), plat::TPicture::Kind::Bitmap);
                    // Every piece is one 40 × 40 map square, whatever the view's size in squares.
                    EXPECT_EQ(pic.image().size(), QSize(40, 40)) << piece.toStdString();
                    // Samples every third pixel on both axes (0, 3 … 39, which is 14 positions
                    // each, so 196 per piece). Each sample sets one of the two flags, depending on
                    // whether it equals the transparent key.
                    for (int y = 0; y < 40; y += 3)
                        for (int x = 0; x < 40; x += 3)
                            (pic.image().pixel(x, y) == plat::TransparentKey ? transparent : drawn) = true;
                }
                // The two flags gather over all pieces of a view. A view passes when some sampled
                // pixel is clear and some is drawn, even if no single piece has both.
                EXPECT_TRUE(transparent && drawn) << (cls + "/" + object + "/" + view).toStdString();
                // Nothing beyond the last piece.
                EXPECT_FALSE(lib.pieceExists(mapobj::ObjectLibrary::piecePath(cls, object, view,
                                                                              size.Width * size.Height + 1)));
            }
    // At least 30 views over the whole library, so a library that reads almost empty fails even
    // when the listed objects pass.
    EXPECT_GE(views, 30);
    // The first bitmap of each layer of the location tileset must exist. Layer 1's file carries
    // the _1 variant suffix and the other layers' files have none.
    for (const char* layer : {"Layer1/0001_1.bmp", "Layer2/0001.bmp", "Layer3/0001.bmp", "Layer4/0001.bmp"})
        EXPECT_TRUE(pf.exists(QStringLiteral("Tilesets - Locations/Tavorin 2.x/") + layer)) << layer;
}
