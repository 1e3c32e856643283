// Object placements, views and piece numbering, writing and removing objects in
// the squares of a map.
#include "maps/MapObjects.h"
#include "ObjectLibraryData.h"
#include "platform/Errors.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

using namespace mapobj;

namespace {

// A grid that records every access outside the map.
class CheckedGrid : public SlotGrid {
public:
    using SlotGrid::SlotGrid;
    mutable int outside = 0;
    ObjectSlot slot(int c, int r, int s) const override
    {
        if (!contains(c, r)) ++outside;
        return SlotGrid::slot(c, r, s);
    }
    void setSlot(int c, int r, int s, const ObjectSlot& v) override
    {
        if (!contains(c, r)) ++outside;
        SlotGrid::setSlot(c, r, s, v);
    }
};

// One text line per row: '.' an empty slot, the object's first letter in
// upper case where the slot shows a piece, lower case where it holds only a
// placed.
QStringList picture(const ObjectGrid& g, int slot)
{
    QStringList rows;
    for (int r = 0; r < g.rows(); ++r) {
        QString line;
        for (int c = 0; c < g.columns(); ++c) {
            const ObjectSlot s = g.slot(c, r, slot);
            const QString obj = placementObject(s.Placement);
            if (s.empty())
                line += '.';
            else
                line += s.taken() ? obj.left(1).toUpper() : obj.left(1).toLower();
        }
        rows << line;
    }
    return rows;
}

ObjectPlacement placed(const QString& text) { return readPlacement(text); }

} // namespace

TEST(ObjectViews, AnglesAndViewNamesFollowTheTable)
{
    const struct {
        int angle;
        const char* view;
    } cases[] = {{0, "01"},    {30, "02"},  {45, "03"},  {60, "04"},  {90, "05"},  {120, "06"},
                 {135, "07"},  {150, "08"}, {180, "09"}, {210, "10"}, {225, "11"}, {240, "12"},
                 {270, "13"},  {300, "14"}, {315, "15"}, {330, "16"}};
    for (const auto& c : cases) {
        EXPECT_EQ(viewOfAngle(c.angle), c.view) << c.angle;
        EXPECT_EQ(angleOfView(c.view), c.angle) << c.view;
    }
    for (int bad : {-90, 15, 100, 360}) EXPECT_EQ(viewOfAngle(bad), "") << bad;
    for (const char* bad : {"00", "17", "1", "5a", ""}) EXPECT_EQ(angleOfView(bad), -1) << bad;
}

TEST(ObjectPieces, NamesAndPlacesOfPieces)
{
    const struct {
        int n;
        const char* name;
    } names[] = {{1, "0001.bmp"}, {10, "0010.bmp"}, {100, "0100.bmp"}, {1000, "1000.bmp"}, {9999, "9999.bmp"}};
    for (const auto& c : names) EXPECT_EQ(pieceFileName(c.n), c.name);

    const struct {
        int n, width;
        QPoint at;
    } places[] = {{1, 3, {0, 0}}, {3, 3, {2, 0}}, {4, 3, {0, 1}}, {6, 3, {2, 1}}, {5, 1, {0, 4}}, {7, 7, {6, 0}}};
    for (const auto& c : places) EXPECT_EQ(pieceOffset(c.n, c.width), c.at) << c.n << " of width " << c.width;
}

TEST(ObjectPlacements, ReadingTakesTheFirstOfEachSeparator)
{
    const struct {
        const char* text;
        const char* layer;
        const char* cls;
        const char* object;
        const char* view;
        int column, row;
    } cases[] = {
        {"1#Furniture\\Table:01|0?0", "1", "Furniture", "Table", "01", 0, 0},
        {"4#Trees\\Old Oak:13|12?7", "4", "Trees", "Old Oak", "13", 12, 7},
        {"2#Walls\\Stone wall (long):05|104?2031", "2", "Walls", "Stone wall (long)", "05", 104, 2031},
        // The second character is skipped unread.
        {"3xA\\B:16|1?2", "3", "A", "B", "16", 1, 2},
    };
    for (const auto& c : cases) {
        const ObjectPlacement s = readPlacement(c.text);
        EXPECT_EQ(s.AfterLayer, c.layer) << c.text;
        EXPECT_EQ(s.Class, c.cls) << c.text;
        EXPECT_EQ(s.Object, c.object) << c.text;
        EXPECT_EQ(s.View, c.view) << c.text;
        EXPECT_EQ(s.Column, c.column) << c.text;
        EXPECT_EQ(s.Row, c.row) << c.text;
        EXPECT_EQ(s.text(), c.text == QString("3xA\\B:16|1?2") ? QString("3#A\\B:16|1?2") : QString(c.text));
    }
    // An origin that is not a number fails as the program's conversions do.
    EXPECT_THROW(readPlacement("1#A\\B:01|x?0"), plat::EConvertError);
    EXPECT_THROW(readPlacement("1#A\\B:01|0"), plat::EConvertError);
    EXPECT_THROW(readPlacement(""), plat::EConvertError);
}

TEST(ObjectLibraryFiles, ViewsSizesAndUnsafeNames)
{
    ProgramFolder pf;
    objtest::addView(pf, "Furniture", "Bench", 1, 3, 1);
    objtest::addView(pf, "Furniture", "Bench", 5, 1, 3);
    objtest::addView(pf, "Furniture", "Bed", 1, 2, 2);
    pf.mkdir("Objects/Furniture/Bench/09");  // a view folder without a format file
    const ObjectLibrary lib(pf.root());

    EXPECT_EQ(lib.classes(), QStringList{"Furniture"});
    EXPECT_EQ(lib.objects("Furniture"), QStringList({"Bed", "Bench"}));
    EXPECT_EQ(lib.views("Furniture", "Bench"), QStringList({"01", "05"}));
    // Each view has its own size.
    EXPECT_EQ(lib.viewSize("Furniture", "Bench", "01").Width, 3);
    EXPECT_EQ(lib.viewSize("Furniture", "Bench", "01").Height, 1);
    EXPECT_EQ(lib.viewSize("Furniture", "Bench", "05").Width, 1);
    EXPECT_EQ(lib.viewSize("Furniture", "Bench", "05").Height, 3);
    // Letter case of the folders does not matter.
    EXPECT_TRUE(lib.viewExists("FURNITURE", "bench", "05"));
    // A missing format file reads as empty lines: the conversion fails.
    EXPECT_THROW(lib.viewSize("Furniture", "Bench", "09"), plat::EConvertError);
    // Sizes that no view can have.
    for (const QStringList& bad : {QStringList{"0", "2"}, QStringList{"3", "-1"}, QStringList{"100", "100"},
                                   QStringList{"2147483647", "2"}, QStringList{"x", "1"}}) {
        pf.write("Objects/Furniture/Bed/01/ObjFormat.fmt", bad);
        EXPECT_THROW(lib.viewSize("Furniture", "Bed", "01"), plat::EConvertError) << bad.join(' ').toStdString();
    }
    pf.write("Objects/Furniture/Bed/01/ObjFormat.fmt", {"99", "101"});
    EXPECT_EQ(lib.viewSize("Furniture", "Bed", "01").Height, 101);
    // Names from a map file that are no single path component are missing.
    EXPECT_FALSE(lib.viewExists("..", "Furniture", "Bench"));
    EXPECT_THROW(lib.viewSize("Furniture", "..\\..", "01"), plat::EConvertError);
    EXPECT_FALSE(lib.pieceExists("Furniture\\..\\..\\Objects\\Furniture\\Bed\\01\\0001.bmp"));
    EXPECT_TRUE(lib.pieceExists("Furniture\\Bed\\01\\0001.bmp"));
}

TEST(WritingObjects, PiecesRowByRowAndTheSamePlacementEverywhere)
{
    ProgramFolder pf;
    objtest::addView(pf, "Furniture", "Table", 1, 3, 2, {5});
    const ObjectLibrary lib(pf.root());
    SlotGrid g(8, 10);
    const ObjectPlacement s = placed("2#Furniture\\Table:01|4?7");
    writeObject(g, lib, s, {3, 2}, 1);

    EXPECT_EQ(g.slot(4, 8, 1).Piece, "Furniture\\Table\\01\\0004.bmp");
    EXPECT_EQ(g.slot(6, 8, 1).Piece, "Furniture\\Table\\01\\0006.bmp");
    EXPECT_EQ(g.slot(4, 7, 1).Piece, "Furniture\\Table\\01\\0001.bmp");
    // Piece 5 is missing: its square holds the placed and no piece.
    EXPECT_EQ(g.slot(5, 8, 1).Piece, "");
    for (int r = 7; r <= 8; ++r)
        for (int c = 4; c <= 6; ++c) {
            EXPECT_TRUE(g.slot(c, r, 1).Placement.endsWith("|4?7"));
            EXPECT_EQ(g.slot(c, r, 1).Placement, "2#Furniture\\Table:01|4?7");
            EXPECT_TRUE(g.slot(c, r, 2).empty());
        }
    EXPECT_EQ(picture(g, 1).mid(6, 3), QStringList({"........", "....TTT.", "....TtT."}));
}

TEST(WritingObjects, SquaresOutsideTheMapAreNeverTouched)
{
    ProgramFolder pf;
    objtest::addView(pf, "Trees", "Oak", 1, 3, 3);
    const ObjectLibrary lib(pf.root());
    CheckedGrid g(4, 4);
    // A map file's object that reaches past the right and bottom edges.
    const ObjectPlacement s = placed("4#Trees\\Oak:01|2?2");
    writeObject(g, lib, s, {3, 3}, 2);
    EXPECT_EQ(picture(g, 2), QStringList({"....", "....", "..OO", "..OO"}));
    // The pieces keep their numbers over the whole rectangle.
    EXPECT_EQ(g.slot(3, 3, 2).Piece, "Trees\\Oak\\01\\0005.bmp");
    removeObject(g, "Trees", "Oak", objectRect(s, {3, 3}), 2);
    EXPECT_EQ(picture(g, 2), QStringList({"....", "....", "....", "...."}));
    EXPECT_EQ(g.outside, 0);
}

TEST(RemovingObjects, ComparesClassAndObjectExactly)
{
    SlotGrid g(3, 1);
    g.setSlot(0, 0, 1, {"A\\B\\01\\0001.bmp", "1#A\\B:01|0?0"});
    g.setSlot(1, 0, 1, {"C\\B\\01\\0001.bmp", "1#C\\B:01|1?0"});
    g.setSlot(2, 0, 1, {"a\\B\\01\\0001.bmp", "1#a\\B:01|2?0"});
    g.setSlot(0, 0, 2, {"A\\B\\05\\0001.bmp", "3#A\\B:05|0?0"});
    removeObject(g, "A", "B", std::nullopt, 1);
    // Object B of class C and of class "a" stay; slot 2 is another slot.
    EXPECT_TRUE(g.slot(0, 0, 1).empty());
    EXPECT_EQ(placementClass(g.slot(1, 0, 1).Placement), "C");
    EXPECT_EQ(placementClass(g.slot(2, 0, 1).Placement), "a");
    EXPECT_FALSE(g.slot(0, 0, 2).empty());
}
