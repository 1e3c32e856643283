// The object commands of the location map over a grid of squares: insert,
// move, rotate, switch, send back and bring forward, delete and refresh.
#include "maps/ObjectCommands.h"
#include "ObjectLibraryData.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace mapobj;

namespace {

// One line per row: '.' empty slot, the object's first letter in upper case
// where the slot shows a piece, lower case where it holds a placed only.
QStringList picture(const ObjectGrid& g, int slot)
{
    // Reads each slot through the grid's slot() and shows only the first letter of the placement's
    // object. The letter is upper case when the slot holds a piece and lower case when it holds a
    // placement with no piece.
    QStringList rows;
    for (int r = 0; r < g.rows(); ++r) {
        QString line;
        for (int c = 0; c < g.columns(); ++c) {
            const ObjectSlot s = g.slot(c, r, slot);
            if (s.empty())
                line += '.';
            else
                line += s.taken() ? placementObject(s.Placement).left(1).toUpper() : placementObject(s.Placement).left(1).toLower();
        }
        rows << line;
    }
    return rows;
}

// Each test gets a fresh program folder holding the object library, prompts that record every
// message shown, and the list of rooms the chooser was offered.
class ObjectCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Width then height per view. Walls and beams are 3 × 1 and 4 × 1 in view 01, turned 1 × 3
        // and 1 × 4 in view 05. Fir has only views 01 and 16, and yew only 01 and 02, which the
        // rotate cases rely on.
        objtest::addView(pf, "Furniture", "Table", 1, 2, 2);
        objtest::addView(pf, "Furniture", "Stool", 1, 1, 1);
        objtest::addView(pf, "Walls", "Wall", 1, 3, 1);
        objtest::addView(pf, "Walls", "Wall", 5, 1, 3);
        objtest::addView(pf, "Walls", "Beam", 1, 4, 1);
        objtest::addView(pf, "Walls", "Beam", 5, 1, 4);
        objtest::addView(pf, "Trees", "Oak", 1, 1, 1);
        objtest::addView(pf, "Trees", "Fir", 1, 1, 1);
        objtest::addView(pf, "Trees", "Fir", 16, 1, 1);
        objtest::addView(pf, "Trees", "Yew", 1, 1, 1);
        objtest::addView(pf, "Trees", "Yew", 2, 1, 1);
    }

    // Places an object as the commands write it.
    void place(ObjectGrid& g, const QString& placed, int slot)
    {
        // The size comes from the library's format file for that view, so only views added in
        // SetUp can be placed this way. For any other view, viewSize throws.
        const ObjectPlacement s = readPlacement(placed);
        writeObject(g, lib, s, lib.viewSize(s.Class, s.Object, s.View), slot);
    }

    // A chooser that records the room it was offered and returns `choice`.
    ChooseObject chooser(std::optional<InsertChoice> choice)
    {
        // Records the free room (columns, rows) each insert offers before the choice is made. A
        // nullopt choice stands for a cancelled chooser.
        return [this, choice](int columns, int rows) {
            offered << QPoint(columns, rows);
            return choice;
        };
    }

    static InsertChoice choice(const QString& cls, const QString& object, const QString& view, int w, int h,
                               int layer = 1)
    {
        // The layer comes first. Width and height are what the chooser reports, and insert checks
        // them against the map itself.
        return InsertChoice{layer, cls, object, view, w, h};
    }

    ProgramFolder pf;
    ObjectLibrary lib{pf.root()};
    plat::ScriptedPrompts prompts;
    QList<QPoint> offered;
};

} // namespace

// The table is 2 × 2, so insert needs one slot free in all four squares. Slot 1 is preferred; a
// blocked square in each slot refuses with NoSlots and changes nothing.
TEST_F(ObjectCommands, InsertChoosesTheFirstSlotFreeOverTheWholeRectangle)
{
    const struct {
        const char* name;
        QStringList before1, before2;  // pre-placed single-square objects: 'O' oak, 'F' fir
        QPoint click;
        bool inserted;
        QStringList after1, after2;
    } cases[] = {
        {"all free: slot 1", {"...", "...", "..."}, {"...", "...", "..."}, {0, 0}, true,
         {"TT.", "TT.", "..."}, {"...", "...", "..."}},
        {"slot 1 taken in one square, slot 2 free in all: slot 2", {"...", ".O.", "..."}, {"...", "...", "..."},
         {0, 0}, true, {"...", ".O.", "..."}, {"TT.", "TT.", "..."}},
        {"slot 1 taken in one, slot 2 in another: refused", {"...", ".O.", "..."}, {"F..", "...", "..."}, {0, 0},
         false, {"...", ".O.", "..."}, {"F..", "...", "..."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotGrid g(3, 3);
        for (int slot = 1; slot <= 2; ++slot) {
            const QStringList& before = slot == 1 ? c.before1 : c.before2;
            for (int r = 0; r < 3; ++r)
                for (int col = 0; col < 3; ++col)
                    if (before[r][col] != '.')
                        place(g,
                              QStringLiteral("1#Trees\\%1:01|%2?%3")
                                  .arg(before[r][col] == 'O' ? "Oak" : "Fir")
                                  .arg(col)
                                  .arg(r),
                              slot);
        }
        prompts.clear();
        EXPECT_EQ(insertObject(g, lib, c.click, chooser(choice("Furniture", "Table", "01", 2, 2))), c.inserted);
        EXPECT_EQ(picture(g, 1), c.after1);
        EXPECT_EQ(picture(g, 2), c.after2);
        // A message is shown only when the insert is refused.
        EXPECT_EQ(prompts.texts(), c.inserted ? QStringList() : QStringList{msg::NoSlots});
    }
}

TEST_F(ObjectCommands, InsertWritesTheChosenLayerViewAndOrigin)
{
    SlotGrid g(5, 4);
    // The room offered runs from the clicked square to the map's edges: 5 - 2 = 3 columns and 4 -
    // 1 = 3 rows. The 1 × 3 wall starting at (2,1) puts its third piece two rows down, at (2,3),
    // and every square keeps the origin 2?1 and the chosen layer 3.
    EXPECT_TRUE(insertObject(g, lib, {2, 1}, chooser(choice("Walls", "Wall", "05", 1, 3, 3))));
    // The room offered counts the clicked square itself.
    EXPECT_EQ(offered, QList<QPoint>{QPoint(3, 3)});
    EXPECT_EQ(g.slot(2, 3, 1).Placement, "3#Walls\\Wall:05|2?1");
    EXPECT_EQ(g.slot(2, 3, 1).Piece, "Walls\\Wall\\05\\0003.bmp");
}

TEST_F(ObjectCommands, InsertInTheLastColumnOrRowTestsOnlyTheObjectsRealSize)
{
    SlotGrid g(4, 3);
    // A one-square object fits in the last column and in the corner.
    EXPECT_TRUE(insertObject(g, lib, {3, 0}, chooser(choice("Trees", "Oak", "01", 1, 1))));
    EXPECT_TRUE(insertObject(g, lib, {3, 2}, chooser(choice("Trees", "Oak", "01", 1, 1))));
    // The room offered shrinks to the edge, so column 3 of 4 leaves 1 column. Row 0 of 3 leaves 3
    // rows, and row 2 leaves 1.
    EXPECT_EQ(offered, QList<QPoint>({QPoint(1, 3), QPoint(1, 1)}));
    EXPECT_EQ(picture(g, 1), QStringList({"...O", "....", "...O"}));
    // One that does not fit is refused, should a chooser let it through.
    EXPECT_FALSE(insertObject(g, lib, {3, 1}, chooser(choice("Walls", "Wall", "01", 3, 1))));
    EXPECT_EQ(prompts.texts(), QStringList{msg::NoSpace});
    EXPECT_EQ(picture(g, 1), QStringList({"...O", "....", "...O"}));
}

TEST_F(ObjectCommands, InsertRefusedOrCancelledChangesNothing)
{
    SlotGrid g(3, 3);
    place(g, "1#Trees\\Oak:01|1?1", 1);
    place(g, "1#Trees\\Fir:01|1?1", 2);
    // Both slots of the clicked square taken: the chooser is not shown.
    EXPECT_FALSE(insertObject(g, lib, {1, 1}, chooser(choice("Trees", "Oak", "01", 1, 1))));
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(prompts.texts(), QStringList{msg::NoSlots});
    EXPECT_EQ(prompts.titles(), QStringList{"WARNING"});
    // Cancelled chooser.
    prompts.clear();
    // A cancelled chooser and a choice with no object or view both return false without any
    // message.
    EXPECT_FALSE(insertObject(g, lib, {0, 0}, chooser(std::nullopt)));
    EXPECT_FALSE(insertObject(g, lib, {0, 0}, chooser(choice("Trees", "", "", 0, 0))));
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(picture(g, 1), QStringList({"...", ".O.", "..."}));
    EXPECT_EQ(picture(g, 2), QStringList({"...", ".F.", "..."}));
}

TEST_F(ObjectCommands, APlacementWithoutAPieceCountsAsAFreeSlotForInsert)
{
    SlotGrid g(2, 1);
    // A slot holding only a placement is not taken(), so the new oak overwrites that leftover
    // placement in slot 1.
    g.setSlot(0, 0, 1, {"", "1#Trees\\Fir:01|0?0"});
    EXPECT_TRUE(insertObject(g, lib, {0, 0}, chooser(choice("Trees", "Oak", "01", 1, 1))));
    EXPECT_EQ(g.slot(0, 0, 1).Placement, "1#Trees\\Oak:01|0?0");
}

TEST_F(ObjectCommands, MoveInEachDirection)
{
    const struct {
        Direction dir;
        QStringList after;
    } cases[] = {
        {Direction::Up, {".WWW.", ".....", "....."}},
        {Direction::Down, {".....", ".....", ".WWW."}},
        {Direction::Left, {".....", "WWW..", "....."}},
        {Direction::Right, {".....", "..WWW", "....."}},
    };
    // The wall spans columns 1 to 3. Clicking its middle square (2,1) moves the whole object,
    // since its rectangle comes from the placement's origin and not from the click.
    for (const auto& c : cases) {
        SlotGrid g(5, 3);
        place(g, "2#Walls\\Wall:01|1?1", 1);
        EXPECT_TRUE(moveObject(g, lib, {2, 1}, 1, c.dir));
        EXPECT_EQ(picture(g, 1), c.after);
        EXPECT_TRUE(prompts.shown.isEmpty());
    }
    SlotGrid g(5, 3);
    place(g, "2#Walls\\Wall:01|1?1", 1);
    moveObject(g, lib, {1, 1}, 1, Direction::Right);
    // After moving right, every square carries the new origin 2?1. Column 4 is the wall's third
    // square, so it gets piece 0003.
    EXPECT_EQ(g.slot(4, 1, 1).Placement, "2#Walls\\Wall:01|2?1");
    EXPECT_EQ(g.slot(4, 1, 1).Piece, "Walls\\Wall\\01\\0003.bmp");
}

TEST_F(ObjectCommands, MoveStopsAtTheEdgesOfTheMap)
{
    const struct {
        QString placed;
        Direction dir;
    } cases[] = {
        {"1#Walls\\Wall:01|0?0", Direction::Up},
        {"1#Walls\\Wall:01|0?0", Direction::Left},
        {"1#Walls\\Wall:01|2?2", Direction::Right},
        {"1#Walls\\Wall:01|2?2", Direction::Down},
    };
    // In a 5 × 3 map, a wall at 2?2 already reaches column 4 and row 2. Any step past an edge
    // shows MapLimits as an ERROR and leaves the picture unchanged.
    for (const auto& c : cases) {
        SlotGrid g(5, 3);
        place(g, c.placed, 1);
        const QStringList before = picture(g, 1);
        prompts.clear();
        const ObjectPlacement s = readPlacement(c.placed);
        EXPECT_FALSE(moveObject(g, lib, {s.Column, s.Row}, 1, c.dir));
        EXPECT_EQ(prompts.texts(), QStringList{msg::MapLimits});
        EXPECT_EQ(prompts.titles(), QStringList{"ERROR"});
        EXPECT_EQ(picture(g, 1), before);
    }
}

TEST_F(ObjectCommands, MoveIntoTheOtherSlotIsToldOnce)
{
    SlotGrid g(3, 2);
    place(g, "1#Walls\\Wall:01|0?1", 1);
    place(g, "1#Trees\\Oak:01|2?0", 1);
    // The oak holds slot 1 at (2,0), so the moved wall cannot stay in slot 1 there. The whole wall
    // goes into slot 2 and one WARNING names the object and its new slot.
    EXPECT_TRUE(moveObject(g, lib, {1, 1}, 1, Direction::Up));
    EXPECT_EQ(picture(g, 1), QStringList({"..O", "..."}));
    EXPECT_EQ(picture(g, 2), QStringList({"WWW", "..."}));
    EXPECT_EQ(prompts.texts(), QStringList{"Object Wall has been relocated to slot n° 2."});
    EXPECT_EQ(prompts.titles(), QStringList{"WARNING"});

    // And back down again from slot 2 into slot 1.
    prompts.clear();
    place(g, "1#Trees\\Fir:01|0?1", 2);
    // The fir now fills slot 2 at (0,1), while slot 1 in that row is free again. The wall
    // therefore drops back into slot 1, and the message names slot 1.
    EXPECT_TRUE(moveObject(g, lib, {0, 0}, 2, Direction::Down));
    EXPECT_EQ(picture(g, 1), QStringList({"..O", "WWW"}));
    EXPECT_EQ(picture(g, 2), QStringList({"...", "F.."}));
    EXPECT_EQ(prompts.texts(), QStringList{"Object Wall has been relocated to slot n° 1."});
}

TEST_F(ObjectCommands, MoveIntoASquareWithBothSlotsTakenIsRefused)
{
    for (int slot = 1; slot <= 2; ++slot) {
        SlotGrid g(1, 2);
        place(g, "1#Trees\\Oak:01|0?0", 1);
        place(g, "1#Trees\\Fir:01|0?0", 2);
        place(g, "1#Trees\\Yew:01|0?1", slot);
        prompts.clear();
        EXPECT_FALSE(moveObject(g, lib, {0, 1}, slot, Direction::Up));
        // The two overlap messages differ in spelling by slot, and the test pins both texts
        // exactly. Nothing moves.
        EXPECT_EQ(prompts.texts(), QStringList{slot == 1 ? msg::MoveOverlap1 : msg::MoveOverlap2});
        EXPECT_EQ(prompts.texts().first(), slot == 1
                                               ? "Cannot move the object (maximun overlapping objects number is 2)."
                                               : "Cannnot move the object (maximun overlapping objects number is 2).");
        EXPECT_EQ(g.slot(0, 1, slot).Placement, "1#Trees\\Yew:01|0?1");
        EXPECT_EQ(g.slot(0, 0, 1).Placement, "1#Trees\\Oak:01|0?0");
        EXPECT_EQ(g.slot(0, 0, 2).Placement, "1#Trees\\Fir:01|0?0");
    }
}

TEST_F(ObjectCommands, MoveNeverOverwritesAThirdObjectInTheSquaresItKeeps)
{
    // A 1 x 3 wall standing in slot 1; the square above it has slot 1 taken,
    // so it would change to slot 2, where an oak stands in a square it keeps.
    SlotGrid g(1, 4);
    place(g, "1#Walls\\Wall:05|0?1", 1);
    place(g, "1#Trees\\Fir:01|0?0", 1);
    place(g, "1#Trees\\Oak:01|0?2", 2);
    // The wall spans rows 1 to 3. Moving up, it would need row 0, where slot 1 holds the fir, so
    // it would switch to slot 2. But slot 2 at row 2 holds the oak, in a square the wall keeps.
    // The move is refused rather than overwriting the oak.
    EXPECT_FALSE(moveObject(g, lib, {0, 1}, 1, Direction::Up));
    EXPECT_EQ(prompts.texts(), QStringList{msg::MoveOverlap1});
    EXPECT_EQ(picture(g, 1), QStringList({"F", "W", "W", "W"}));
    EXPECT_EQ(picture(g, 2), QStringList({".", ".", "O", "."}));
    // A placed without a piece belongs to its object too.
    SlotGrid h(2, 1);
    place(h, "1#Trees\\Oak:01|0?0", 1);
    h.setSlot(1, 0, 1, {"", "1#Trees\\Fir:01|1?0"});
    h.setSlot(1, 0, 2, {"", "1#Trees\\Yew:01|1?0"});
    // For a move, the fir and the yew with no pieces still occupy both slots of (1,0), which is
    // the opposite of insert treating a piece-less placement as free.
    EXPECT_FALSE(moveObject(h, lib, {0, 0}, 1, Direction::Right));
    EXPECT_EQ(picture(h, 1), QStringList{"Of"});
}

TEST_F(ObjectCommands, RotateFindsTheNextExistingViewAroundTheCircle)
{
    const struct {
        const char* name;
        QString placed;
        bool clockwise;
        QString view;
    } cases[] = {
        {"right from 16 tries 01", "1#Trees\\Fir:16|0?0", true, "01"},
        {"left from 01 tries 16", "1#Trees\\Fir:01|0?0", false, "16"},
        {"right skips missing views", "1#Trees\\Fir:01|0?0", true, "16"},
        {"left from 02 is 01", "1#Trees\\Yew:02|0?0", false, "01"},
        {"only view 01: stays", "1#Trees\\Oak:01|0?0", true, "01"},
    };
    // Rotation steps through view numbers 01 to 16 and wraps round, skipping views that do not
    // exist. Fir has 01 and 16, so right from 01 lands on 16 and right from 16 wraps to 01. Oak
    // has only 01, so it stays in 01 and still returns true.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotGrid g(2, 2);
        place(g, c.placed, 1);
        EXPECT_TRUE(rotateObject(g, lib, {0, 0}, 1, c.clockwise));
        const ObjectSlot s = g.slot(0, 0, 1);
        EXPECT_EQ(readPlacement(s.Placement).View, c.view);
        // The origin square always shows piece 1 of whatever view the rotation chose.
        EXPECT_EQ(s.Piece, ObjectLibrary::piecePath(readPlacement(s.Placement).Class, readPlacement(s.Placement).Object, c.view, 1));
    }
}

TEST_F(ObjectCommands, RotateKeepsTheTopLeftSquareAndGrowsRightAndDown)
{
    SlotGrid g(4, 4);
    place(g, "2#Walls\\Wall:01|1?0", 2);
    // Clicking any square of the wall rotates the whole object. The origin (1,0) stays put, and
    // view 05, 1 × 3, grows down over rows 0 to 2, so (1,2) gets piece 0003.
    EXPECT_TRUE(rotateObject(g, lib, {2, 0}, 2, true));
    EXPECT_EQ(picture(g, 2), QStringList({".W..", ".W..", ".W..", "...."}));
    EXPECT_EQ(g.slot(1, 2, 2).Placement, "2#Walls\\Wall:05|1?0");
    EXPECT_EQ(g.slot(1, 2, 2).Piece, "Walls\\Wall\\05\\0003.bmp");
}

TEST_F(ObjectCommands, RotateOutOfTheMapIsRefused)
{
    // 4 x 1 in view 01, 1 x 4 in view 05, two rows from its origin down.
    SlotGrid g(5, 3);
    place(g, "1#Walls\\Beam:01|0?1", 1);
    // Turned to 1 × 4 from row 1, the beam would need rows 1 to 4 of a 3-row map. RotateLimits is
    // shown as an ERROR, and the view stays 01.
    EXPECT_FALSE(rotateObject(g, lib, {0, 1}, 1, true));
    EXPECT_EQ(prompts.texts(), QStringList{msg::RotateLimits});
    EXPECT_EQ(prompts.titles(), QStringList{"ERROR"});
    EXPECT_EQ(picture(g, 1), QStringList({".....", "BBBB.", "....."}));
    EXPECT_EQ(readPlacement(g.slot(0, 1, 1).Placement).View, "01");
}

TEST_F(ObjectCommands, RotateNeverOverwritesAThirdObject)
{
    SlotGrid g(3, 3);
    place(g, "1#Walls\\Wall:01|0?0", 1);
    place(g, "1#Trees\\Oak:01|0?2", 1);
    // Turned to 1 × 3, the wall would cover (0,2), where the oak holds the same slot, so
    // RotateOverlap is shown. The same oak in the other slot does not block the rotation.
    EXPECT_FALSE(rotateObject(g, lib, {0, 0}, 1, true));
    EXPECT_EQ(prompts.texts(), QStringList{msg::RotateOverlap});
    EXPECT_EQ(picture(g, 1), QStringList({"WWW", "...", "O.."}));
    // The other slot is no obstacle.
    SlotGrid h(3, 3);
    place(h, "1#Walls\\Wall:01|0?0", 1);
    place(h, "1#Trees\\Oak:01|0?2", 2);
    EXPECT_TRUE(rotateObject(h, lib, {0, 0}, 1, true));
    EXPECT_EQ(picture(h, 1), QStringList({"W..", "W..", "W.."}));
    EXPECT_EQ(picture(h, 2), QStringList({"...", "...", "O.."}));
}

TEST_F(ObjectCommands, SwitchExchangesTheSlotsOfTwoObjects)
{
    SlotGrid g(3, 2);
    place(g, "1#Furniture\\Table:01|0?0", 1);
    place(g, "3#Walls\\Wall:01|0?1", 2);
    // The click (0,1) lies in both the table's slot-1 square and the wall's slot-2 square. Each
    // whole object moves to the other slot, and no message is shown.
    EXPECT_TRUE(switchObjects(g, lib, {0, 1}));
    EXPECT_EQ(picture(g, 1), QStringList({"...", "WWW"}));
    EXPECT_EQ(picture(g, 2), QStringList({"TT.", "TT."}));
    // Each keeps its after layer, view and origin.
    EXPECT_EQ(g.slot(2, 1, 1).Placement, "3#Walls\\Wall:01|0?1");
    EXPECT_EQ(g.slot(1, 1, 2).Placement, "1#Furniture\\Table:01|0?0");
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(ObjectCommands, SwitchNeverOverwritesAThirdObject)
{
    // The table would go into slot 2 over a square where a fir stands.
    SlotGrid g(3, 2);
    place(g, "1#Furniture\\Table:01|0?0", 1);
    place(g, "1#Trees\\Oak:01|0?1", 2);
    place(g, "1#Trees\\Fir:01|1?0", 2);
    // The table's rectangle in slot 2 would cover the fir at (1,0), so the switch is refused with
    // SwitchOverlap. The table's own squares in slot 1 are no obstacle for the oak, because the
    // table leaves them.
    EXPECT_FALSE(switchObjects(g, lib, {0, 1}));
    EXPECT_EQ(prompts.texts(), QStringList{msg::SwitchOverlap});
    EXPECT_EQ(picture(g, 1), QStringList({"TT.", "TT."}));
    EXPECT_EQ(picture(g, 2), QStringList({".F.", "O.."}));
    // The oak would go into slot 1 where only the table stands: fine once
    // the fir is gone.
    g.setSlot(1, 0, 2, {});
    EXPECT_TRUE(switchObjects(g, lib, {0, 1}));
    EXPECT_EQ(picture(g, 1), QStringList({"...", "O.."}));
    EXPECT_EQ(picture(g, 2), QStringList({"TT.", "TT."}));
}

TEST_F(ObjectCommands, SendBackAndBringForwardChangeTheAfterLayerWithinOneToFour)
{
    const struct {
        const char* layer;
        int delta;
        bool changed;
        const char* after;
    } cases[] = {{"3", +1, true, "4"}, {"2", -1, true, "1"}, {"4", +1, false, "4"}, {"1", -1, false, "1"}};
    for (const auto& c : cases) {
        SlotGrid g(3, 3);
        place(g, QStringLiteral("%1#Furniture\\Table:01|1?1").arg(c.layer), 2);
        place(g, "2#Trees\\Oak:01|0?0", 2);
        // The click (2,2) is the table's bottom-right square, yet all four squares get the new
        // layer. At layer 4 going up or layer 1 going down, the call returns false and the text
        // stays as it was. The oak in the same slot is never changed.
        EXPECT_EQ(changeAfterLayer(g, lib, {2, 2}, 2, c.delta), c.changed) << c.layer << c.delta;
        for (QPoint p : {QPoint(1, 1), QPoint(2, 1), QPoint(1, 2), QPoint(2, 2)}) {
            EXPECT_EQ(g.slot(p.x(), p.y(), 2).Placement, QStringLiteral("%1#Furniture\\Table:01|1?1").arg(c.after));
            EXPECT_TRUE(g.slot(p.x(), p.y(), 2).taken());
        }
        EXPECT_EQ(g.slot(0, 0, 2).Placement, "2#Trees\\Oak:01|0?0");
    }
}

TEST_F(ObjectCommands, DeleteAsksAndRemovesOverTheRectangle)
{
    SlotGrid g(4, 2);
    place(g, "1#Furniture\\Table:01|0?0", 1);
    place(g, "1#Furniture\\Table:01|2?0", 1);
    prompts.no();
    // The question names the clicked slot number. Answering no leaves both tables.
    EXPECT_FALSE(deleteObject(g, lib, {1, 1}, 1));
    EXPECT_EQ(prompts.texts("question"),
              QStringList{"Are you sure that you would like to remove object 1 from the map?"});
    EXPECT_EQ(picture(g, 1), QStringList({"TTTT", "TTTT"}));
    prompts.clear();
    prompts.yes();
    // Only the table containing the clicked square (its origin 0?0) is removed. The other table at
    // 2?0 stays, and the question is titled WARNING.
    EXPECT_TRUE(deleteObject(g, lib, {1, 1}, 1));
    EXPECT_EQ(picture(g, 1), QStringList({"..TT", "..TT"}));
    EXPECT_EQ(prompts.titles("question"), QStringList{"WARNING"});
}

TEST_F(ObjectCommands, DeleteOfAnObjectWhoseViewIsGoneClearsTheSlotAllOverTheMap)
{
    SlotGrid g(4, 2);
    place(g, "1#Furniture\\Table:01|0?0", 2);
    place(g, "1#Furniture\\Table:01|2?0", 2);
    place(g, "1#Furniture\\Table:01|2?0", 1);
    // Once the view folder is gone, the table's size cannot be read. Delete then clears every
    // square in slot 2 whose placement is that object, including the second table at 2?0, while
    // slot 1 is left alone.
    ASSERT_TRUE(plat::removeFolderTree(pf.file("Objects/Furniture/Table/01")));
    prompts.yes();
    EXPECT_TRUE(deleteObject(g, lib, {0, 0}, 2));
    EXPECT_EQ(prompts.texts("question"),
              QStringList{"Are you sure that you would like to remove object 2 from the map?"});
    EXPECT_EQ(picture(g, 2), QStringList({"....", "...."}));
    EXPECT_EQ(picture(g, 1), QStringList({"..TT", "..TT"}));
}

TEST_F(ObjectCommands, RefreshFindsPiecesAddedToTheLibrary)
{
    SlotGrid g(2, 2);
    // Piece 0004 is deleted before placing, so the table's bottom-right square holds only its
    // placement (lower-case t).
    ASSERT_TRUE(plat::deleteFile(pf.file("Objects/Furniture/Table/01/0004.bmp")));
    place(g, "1#Furniture\\Table:01|0?0", 1);
    place(g, "2#Trees\\Oak:01|1?1", 2);
    EXPECT_EQ(picture(g, 1), QStringList({"TT", "Tt"}));
    pf.writeBytes("Objects/Furniture/Table/01/0004.bmp", objtest::pieceBitmap(Qt::blue));
    // Refresh rebuilds the clicked square's objects from the library, so the piece file written
    // after placing now fills (1,1). The oak in slot 2 keeps its placement.
    EXPECT_TRUE(refreshObjects(g, lib, {1, 1}));
    EXPECT_EQ(picture(g, 1), QStringList({"TT", "TT"}));
    EXPECT_EQ(g.slot(1, 1, 1).Piece, "Furniture\\Table\\01\\0004.bmp");
    EXPECT_EQ(g.slot(1, 1, 2).Placement, "2#Trees\\Oak:01|1?1");
}

TEST_F(ObjectCommands, AMissingFormatFileAbandonsTheCommandUnchanged)
{
    SlotGrid g(3, 3);
    place(g, "1#Walls\\Wall:01|0?1", 1);
    place(g, "1#Trees\\Oak:01|0?1", 2);
    const QStringList before1 = picture(g, 1), before2 = picture(g, 2);
    ASSERT_TRUE(plat::deleteFile(pf.file("Objects/Walls/Wall/01/ObjFormat.fmt")));
    // Each command reads the wall's size first, so the missing format file throws before any
    // square is written. Both slots stay as they were.
    EXPECT_THROW(moveObject(g, lib, {0, 1}, 1, Direction::Down), plat::EConvertError);
    EXPECT_THROW(changeAfterLayer(g, lib, {0, 1}, 1, 1), plat::EConvertError);
    EXPECT_THROW(switchObjects(g, lib, {0, 1}), plat::EConvertError);
    EXPECT_THROW(refreshObjects(g, lib, {0, 1}), plat::EConvertError);
    EXPECT_EQ(picture(g, 1), before1);
    EXPECT_EQ(picture(g, 2), before2);
}

TEST(ObjectMenuItems, ShownByTheSlotsOfTheClickedSquare)
{
    const QString oak = "Trees\\Oak\\01\\0001.bmp";
    const struct {
        const char* name;
        ObjectSlot s1, s2;
        bool insert, refresh, switchObjects;
        const char* slot1;  // the nine items: 1 shown, 0 hidden
        const char* slot2;
    } cases[] = {
        {"empty", {}, {}, true, false, false, "000000000", "000000000"},
        {"object 1 after layer 1", {oak, "1#Trees\\Oak:01|0?0"}, {}, true, true, false, "111111011", "000000000"},
        {"object 1 after layer 4", {oak, "4#Trees\\Oak:01|0?0"}, {}, true, true, false, "111111101", "000000000"},
        {"object 1 after layer 2", {oak, "2#Trees\\Oak:01|0?0"}, {}, true, true, false, "111111111", "000000000"},
        {"both taken", {oak, "3#Trees\\Oak:01|0?0"}, {oak, "1#Trees\\Oak:01|0?0"}, false, true, true, "111111111",
         "111111011"},
        {"placements without pieces", {"", "3#Trees\\Oak:01|0?0"}, {"", "1#Trees\\Oak:01|0?0"}, true, false, true,
         "000000000", "000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In these cases, Insert is on whenever at least one slot has no piece, Refresh whenever a
        // piece is shown, and Switch whenever both slots hold placements, pieces or not. A slot's
        // nine items show only when that slot has a piece. The seventh item is hidden at after
        // layer 1 and the eighth at after layer 4, matching the 1 to 4 bounds of changeAfterLayer.
        const ObjectMenu m = objectMenu(c.s1, c.s2);
        EXPECT_EQ(m.Insert, c.insert);
        EXPECT_EQ(m.Refresh, c.refresh);
        EXPECT_EQ(m.Switch, c.switchObjects);
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(m.Slot[0][size_t(k)], c.slot1[k] == '1') << "object 1 item " << k;
            EXPECT_EQ(m.Slot[1][size_t(k)], c.slot2[k] == '1') << "object 2 item " << k;
        }
    }
}
