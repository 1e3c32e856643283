/*
 * Carries out the object commands of the map's popup menu on a grid whose squares each have two
 * object slots. `objectMenu` decides which entries are on. Each command reads the placement in a
 * slot of the clicked square, with its view's size from the library, and checks the map limits and
 * overlaps through `clearExcept` or `slotFree`. Only then does it remove the object from its old
 * rectangle and write it into the new one. Most refusals show a warning or an error, and every
 * refusal returns false before the grid is touched.
 */
#include "maps/ObjectCommands.h"

#include "platform/Numbers.h"
#include "platform/Prompts.h"

namespace mapobj {

namespace msg {

QString relocated(const QString& object, int toSlot)
{
    return QStringLiteral("Object ") + object + QStringLiteral(" has been relocated to slot n° ") +
           QString::number(toSlot) + QLatin1Char('.');
}

QString removeQuestion(int slot)
{
    return QStringLiteral("Are you sure that you would like to remove object %1 from the map?").arg(slot);
}

} // namespace msg

namespace {

const QString Warning = QStringLiteral("WARNING");
const QString Error = QStringLiteral("ERROR");

// Anything but 1 gives 1.
int otherSlot(int slot) { return slot == 1 ? 2 : 1; }

// The object in a slot of the clicked square with its view's size.
struct Placed {
    ObjectPlacement Placement;
    ViewSize Size;
    QRect rect() const { return objectRect(Placement, Size); }
};

Placed readPlaced(const ObjectGrid& grid, const ObjectLibrary& lib, QPoint square, int slot)
{
    Placed p;
    p.Placement = readPlacement(grid.slot(square.x(), square.y(), slot).Placement);
    p.Size = lib.viewSize(p.Placement.Class, p.Placement.Object, p.Placement.View);
    return p;
}

// True when no square of the area holds, in the slot, anything but the
// placements `allowed`.
bool clearExcept(const ObjectGrid& grid, const QRect& area, int slot, std::initializer_list<const ObjectPlacement*> allowed)
{
    // Squares off the map are not checked, so an area hanging over the edge is judged only by its
    // part on the map.
    const QRect a = area.intersected(QRect(0, 0, grid.columns(), grid.rows()));
    if (a.isEmpty()) return true;
    for (int r = a.top(); r <= a.bottom(); ++r)
        for (int c = a.left(); c <= a.right(); ++c) {
            bool ok = false;
            // A square passes when any one of the allowed placements finds the slot clear for
            // itself there.
            for (const ObjectPlacement* self : allowed)
                if (slotClearFor(grid, QRect(c, r, 1, 1), slot, self)) ok = true;
            if (!ok) return false;
        }
    return true;
}

// True when the slot is not taken (shows no piece) in any square of the area.
bool slotFree(const ObjectGrid& grid, const QRect& area, int slot)
{
    // Unlike `clearExcept`, this does not clip the area, so the area must lie on the map;
    // `insertObject` checks the chosen size against the space before calling it.
    for (int r = area.top(); r <= area.bottom(); ++r)
        for (int c = area.left(); c <= area.right(); ++c)
            if (grid.slot(c, r, slot).taken()) return false;
    return true;
}

} // namespace

ObjectMenu objectMenu(const ObjectSlot& slot1, const ObjectSlot& slot2)
{
    ObjectMenu m;
    m.Switch = !slot1.Placement.isEmpty() && !slot2.Placement.isEmpty();
    m.Refresh = slot1.taken() || slot2.taken();
    m.Insert = !slot2.taken();
    const ObjectSlot* both[2] = {&slot1, &slot2};
    for (int i = 0; i < 2; ++i) {
        const ObjectSlot& s = *both[i];
        if (!s.taken()) continue;
        // Entries 0 to 5 and 8 are on for every taken slot. Entry 6 needs a first placement
        // character of 2 to 9, and entry 7 one of 0 to 3, so a placement starting with 2 or 3 gets
        // both.
        for (int k = 0; k < 6; ++k) m.Slot[size_t(i)][size_t(k)] = true;
        m.Slot[size_t(i)][8] = true;
        const QChar layer = s.Placement.isEmpty() ? QChar() : s.Placement.at(0);
        m.Slot[size_t(i)][6] = layer >= u'2' && layer <= u'9';
        m.Slot[size_t(i)][7] = layer >= u'0' && layer <= u'3';
    }
    return m;
}

bool insertObject(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square, const ChooseObject& choose)
{
    // The space counts squares from the clicked one to the right and bottom edges, both included:
    // on a 10-column grid, column 7 leaves 3.
    const int spaceColumns = grid.columns() - square.x();
    const int spaceRows = grid.rows() - square.y();
    if (!grid.contains(square.x(), square.y())) {
        plat::ShowMessage(Warning, msg::NoSpace);
        return false;
    }
    // With both slots of the clicked square taken, the command is refused before the chooser
    // opens.
    if (grid.slot(square.x(), square.y(), 1).taken() && grid.slot(square.x(), square.y(), 2).taken()) {
        plat::ShowMessage(Warning, msg::NoSlots);
        return false;
    }
    // The chooser gets the space so that it can offer only objects that fit. No choice, or an
    // empty object name, cancels with no message.
    const std::optional<InsertChoice> choice = choose(spaceColumns, spaceRows);
    if (!choice || choice->Object.isEmpty()) return false;
    // The chooser already refuses an object that does not fit; an empty or
    // too big view is refused here as well, so nothing lands off the map.
    if (choice->Width < 1 || choice->Height < 1 || choice->Width > spaceColumns || choice->Height > spaceRows) {
        plat::ShowMessage(Warning, msg::NoSpace);
        return false;
    }
    ObjectPlacement placed;
    placed.AfterLayer = QString::number(choice->AfterLayer);
    placed.Class = choice->Class;
    placed.Object = choice->Object;
    placed.View = choice->View;
    placed.Column = square.x();
    placed.Row = square.y();
    const ViewSize size{choice->Width, choice->Height};
    const QRect area = objectRect(placed, size);
    // Slot 1 is tried first, then slot 2. The chosen slot must be free over the object's whole
    // rectangle, not just in the clicked square.
    int slot = 0;
    if (slotFree(grid, area, 1))
        slot = 1;
    else if (slotFree(grid, area, 2))
        slot = 2;
    else {
        plat::ShowMessage(Warning, msg::NoSlots);
        return false;
    }
    writeObject(grid, lib, placed, size, slot);
    return true;
}

bool refreshObjects(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square)
{
    for (int slot = 1; slot <= 2; ++slot) {
        // Empty slots are skipped; each filled slot is written again in place with its current
        // placement and view size.
        if (grid.slot(square.x(), square.y(), slot).Placement.isEmpty()) continue;
        const Placed p = readPlaced(grid, lib, square, slot);
        writeObject(grid, lib, p.Placement, p.Size, slot, true);
    }
    return true;
}

bool switchObjects(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square)
{
    // The object in slot 1 moves to slot 2 and the other way round, so each rectangle must hold
    // nothing in the other slot except the other object.
    const Placed a = readPlaced(grid, lib, square, 1);
    const Placed b = readPlaced(grid, lib, square, 2);
    if (!clearExcept(grid, a.rect(), 2, {&b.Placement}) || !clearExcept(grid, b.rect(), 1, {&a.Placement})) {
        plat::ShowMessage(Warning, msg::SwitchOverlap);
        return false;
    }
    // Both objects are removed before either is written; writing `a` first would let the removal
    // of `b` from slot 2 erase the squares they share.
    removeObject(grid, a.Placement.Class, a.Placement.Object, a.rect(), 1);
    removeObject(grid, b.Placement.Class, b.Placement.Object, b.rect(), 2);
    writeObject(grid, lib, a.Placement, a.Size, 2);
    writeObject(grid, lib, b.Placement, b.Size, 1);
    return true;
}

bool moveObject(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square, int slot, Direction direction)
{
    const Placed p = readPlaced(grid, lib, square, slot);
    ObjectPlacement moved = p.Placement;
    switch (direction) {
    case Direction::Up: moved.Row -= 1; break;
    case Direction::Down: moved.Row += 1; break;
    case Direction::Left: moved.Column -= 1; break;
    case Direction::Right: moved.Column += 1; break;
    }
    const QRect to = objectRect(moved, p.Size);
    // Example: on a 10-column grid, a rectangle of width 3 that now starts at column 8 would end
    // at column 10, past the last column 9, so the move is refused.
    if (to.left() < 0 || to.top() < 0 || to.left() + p.Size.Width - 1 >= grid.columns() ||
        to.top() + p.Size.Height - 1 >= grid.rows()) {
        plat::ShowMessage(Error, msg::MapLimits);
        return false;
    }
    // The whole new rectangle must be clear in the slot that takes it: the
    // squares the object keeps hold only itself in its own slot, and in the
    // other slot any object there would be overwritten.
    int into = 0;
    if (clearExcept(grid, to, slot, {&p.Placement}))
        into = slot;
    else if (clearExcept(grid, to, otherSlot(slot), {&p.Placement}))
        into = otherSlot(slot);
    else {
        plat::ShowMessage(Warning, slot == 1 ? msg::MoveOverlap1 : msg::MoveOverlap2);
        return false;
    }
    removeObject(grid, p.Placement.Class, p.Placement.Object, p.rect(), slot);
    writeObject(grid, lib, moved, p.Size, into);
    // The message names the object and the slot it now occupies.
    if (into != slot) plat::ShowMessage(Warning, msg::relocated(p.Placement.Object, into));
    return true;
}

bool rotateObject(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square, int slot, bool clockwise)
{
    const Placed p = readPlaced(grid, lib, square, slot);
    // Views run 01 to 16 in a circle; a view number outside that (only a map
    // file can hold one) starts the search at its place in the circle, and
    // the search ends after one round.
    const int current = (((p.Placement.View.toInt() - 1) % 16) + 16) % 16 + 1;
    QString next = p.Placement.View;
    int r = current;
    for (int i = 0; i < 16; ++i) {
        r = clockwise ? (r == 16 ? 1 : r + 1) : (r == 1 ? 16 : r - 1);
        if (lib.viewExists(p.Placement.Class, p.Placement.Object, viewName(r))) {
            next = viewName(r);
            break;
        }
    }
    const ViewSize size = lib.viewSize(p.Placement.Class, p.Placement.Object, next);
    // Only the right and bottom edges are checked: a turn keeps the placement's column and row and
    // changes only the width and height.
    if (p.Placement.Column + size.Width - 1 >= grid.columns() || p.Placement.Row + size.Height - 1 >= grid.rows()) {
        plat::ShowMessage(Error, msg::RotateLimits);
        return false;
    }
    ObjectPlacement turned = p.Placement;
    turned.View = next;
    // Only the object's own slot is tried; unlike a move, a turn never changes slot.
    if (!clearExcept(grid, objectRect(turned, size), slot, {&p.Placement})) {
        plat::ShowMessage(Warning, msg::RotateOverlap);
        return false;
    }
    removeObject(grid, p.Placement.Class, p.Placement.Object, p.rect(), slot);
    writeObject(grid, lib, turned, size, slot);
    return true;
}

bool changeAfterLayer(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square, int slot, int delta)
{
    const Placed p = readPlaced(grid, lib, square, slot);
    // Only layers 1 to 4 are allowed; a step past either end returns false with no message and no
    // write.
    const int layer = plat::StrToInt(p.Placement.AfterLayer) + delta;
    if (layer < 1 || layer > 4) return false;
    ObjectPlacement changed = p.Placement;
    changed.AfterLayer = QString::number(layer);
    // Clipping to the map keeps the loop from reading squares outside the grid when the rectangle
    // hangs over an edge.
    const QRect area = p.rect().intersected(QRect(0, 0, grid.columns(), grid.rows()));
    for (int r = area.top(); r <= area.bottom(); ++r)
        for (int c = area.left(); c <= area.right(); ++c) {
            ObjectSlot s = grid.slot(c, r, slot);
            // Only the object's own squares: a third object's slot keeps its placed.
            if (!slotClearFor(grid, QRect(c, r, 1, 1), slot, &p.Placement) || s.Placement.isEmpty()) continue;
            s.Placement = changed.text();
            grid.setSlot(c, r, slot, s);
        }
    return true;
}

bool deleteObject(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square, int slot)
{
    // Answering no returns false and leaves the grid untouched.
    if (!plat::AskYesNo(Warning, msg::removeQuestion(slot))) return false;
    const ObjectPlacement placed = readPlacement(grid.slot(square.x(), square.y(), slot).Placement);
    // If the view is missing from the library, its size cannot be looked up, so `removeObject`
    // gets no rectangle.
    if (lib.viewExists(placed.Class, placed.Object, placed.View)) {
        const ViewSize size = lib.viewSize(placed.Class, placed.Object, placed.View);
        removeObject(grid, placed.Class, placed.Object, objectRect(placed, size), slot);
    } else {
        removeObject(grid, placed.Class, placed.Object, std::nullopt, slot);
    }
    return true;
}

} // namespace mapobj
