// The object commands of the location map's popup menu: which of them the
// menu offers on the clicked square, and their handlers. The commands change
// the squares in memory only and redraw the view where they changed them.
#include "maps/LocationObjects.h"

#include "maps/Form_InsertObject.h"
#include "maps/Form_LocationMap.h"
#include "maps/ObjectCommands.h"
#include "platform/Errors.h"

#include <QAction>

// A square off the map reads as an empty slot. Any slot number other than 1 reads slot 2.
mapobj::ObjectSlot LocationObjectGrid::slot(int column, int row, int slot) const
{
    if (!m_map.contains(column, row)) return {};
    const Square& s = m_map.at(column, row);
    return slot == 1 ? mapobj::ObjectSlot{s.Object1Piece, s.Object1Placement}
                     : mapobj::ObjectSlot{s.Object2Piece, s.Object2Placement};
}

// Writes to squares off the map are ignored. Any slot number other than 1 writes slot 2.
void LocationObjectGrid::setSlot(int column, int row, int slot, const mapobj::ObjectSlot& value)
{
    if (!m_map.contains(column, row)) return;
    Square& s = m_map.at(column, row);
    (slot == 1 ? s.Object1Piece : s.Object2Piece) = value.Piece;
    (slot == 1 ? s.Object1Placement : s.Object2Placement) = value.Placement;
}

namespace {

// The nine items of a slot, in menu order, and what each does.
enum class SlotCommand { Up, Down, Left, Right, RotateLeft, RotateRight, SendBack, BringForward, Delete };

} // namespace

// The insert, refresh and switch items are bound by name, and each slot item by its position in
// its list.
void TfrmLocationMap::bindObjectCommands()
{
    bindCommand(cmdInsertObject, [this] { cmdInsertObjectClick(); });
    bindCommand(cmdRefreshObjects, [this] { cmdRefreshObjectsClick(); });
    bindCommand(cmdSwitchObjects, [this] { cmdSwitchObjectsClick(); });
    for (int slot = 1; slot <= 2; ++slot) {
        const QList<QAction*>& items = slot == 1 ? Object1Commands : Object2Commands;
        // Positions beyond nine are left unbound, and a shorter list binds only the items it has.
        for (int i = 0; i < items.size() && i < 9; ++i) {
            QAction* a = items.at(i);
            const QString name = a->objectName();
            // The command is chosen by the item's index cast to SlotCommand, so each list's order
            // must match the enum's order.
            switch (SlotCommand(i)) {
            case SlotCommand::Up:
            case SlotCommand::Down:
            case SlotCommand::Left:
            case SlotCommand::Right:
                // The item's object name is passed on, and the handler reads the direction from
                // the name's ending.
                bindCommand(a, [this, slot, name] { slot == 1 ? MoveObject1(name) : MoveObject2(name); });
                break;
            case SlotCommand::RotateLeft:
            case SlotCommand::RotateRight:
                bindCommand(a, [this, slot, name] { slot == 1 ? RotateObject1(name) : RotateObject2(name); });
                break;
            case SlotCommand::SendBack:
                bindCommand(a, [this, slot] { slot == 1 ? cmdSendObject1BackClick() : cmdSendObject2BackClick(); });
                break;
            case SlotCommand::BringForward:
                bindCommand(a, [this, slot] { slot == 1 ? cmdBringObject1ForwardClick() : cmdBringObject2ForwardClick(); });
                break;
            case SlotCommand::Delete:
                bindCommand(a, [this, slot] { slot == 1 ? cmdDeleteObject1Click() : cmdDeleteObject2Click(); });
                break;
            }
        }
    }
}

void TfrmLocationMap::showObjectCommands(const Square& s)
{
    // Visibility comes from objectMenu on the clicked square's two slots. Slot[0] holds slot 1's
    // nine flags and Slot[1] holds slot 2's, in enum order.
    const mapobj::ObjectMenu m = mapobj::objectMenu({s.Object1Piece, s.Object1Placement}, {s.Object2Piece, s.Object2Placement});
    cmdInsertObject->setVisible(m.Insert);
    cmdRefreshObjects->setVisible(m.Refresh);
    cmdSwitchObjects->setVisible(m.Switch);
    for (int i = 0; i < 9; ++i) {
        if (i < Object1Commands.size()) Object1Commands.at(i)->setVisible(m.Slot[0][size_t(i)]);
        if (i < Object2Commands.size()) Object2Commands.at(i)->setVisible(m.Slot[1][size_t(i)]);
    }
}

namespace {

// The clicked square in LocationSquares indices (from 0).
QPoint clicked(const locgeo::ViewSquare& cursor) { return QPoint(cursor.column - 1, cursor.row - 1); }

mapobj::Direction directionOf(const QString& itemName)
{
    // The endings are tested in order, and a name ending in none of "Up", "Down" or "Left" means
    // Right.
    if (itemName.endsWith(QLatin1String("Up"))) return mapobj::Direction::Up;
    if (itemName.endsWith(QLatin1String("Down"))) return mapobj::Direction::Down;
    if (itemName.endsWith(QLatin1String("Left"))) return mapobj::Direction::Left;
    return mapobj::Direction::Right;
}

} // namespace

bool TfrmLocationMap::objectCommand(const std::function<bool(mapobj::ObjectGrid&, const mapobj::ObjectLibrary&,
                                                             QPoint)>& command)
{
    // Without a cursor square, no command runs and nothing is redrawn.
    if (!cursorSquare()) return false;
    // The grid refers to LocationSquares, so the command edits the open map's squares directly.
    // The library is built afresh from AppFolder on each call.
    LocationObjectGrid grid(LocationSquares);
    const mapobj::ObjectLibrary lib(AppFolder);
    // clicked turns the cursor's 1-based square into a 0-based one. For example, cursor (3, 2)
    // becomes (2, 1).
    if (!command(grid, lib, clicked(CursorSquare))) return false;
    // The view is redrawn at its current scroll position, and only when the command reports a
    // change.
    Draw(horizontalPosition(), verticalPosition());
    return true;
}

void TfrmLocationMap::cmdInsertObjectClick()
{
    objectCommand([this](mapobj::ObjectGrid& g, const mapobj::ObjectLibrary& lib, QPoint at) {
        // insertObject is given a chooser that opens the insert dialog with the two sizes
        // insertObject passes to it.
        return mapobj::insertObject(g, lib, at, [this](int columns, int rows) {
            return TfrmInsertObject::choose(this, AppFolder, columns, rows);
        });
    });
}

// Refresh and switch need no arguments beyond the grid, library and square, so the mapobj
// functions are passed directly.
void TfrmLocationMap::cmdRefreshObjectsClick() { objectCommand(mapobj::refreshObjects); }
void TfrmLocationMap::cmdSwitchObjectsClick() { objectCommand(mapobj::switchObjects); }

void TfrmLocationMap::MoveObject1(const QString& itemName)
{
    // itemName is captured by reference, which holds because objectCommand runs the lambda before
    // returning.
    objectCommand([&](auto& g, const auto& lib, QPoint at) { return mapobj::moveObject(g, lib, at, 1, directionOf(itemName)); });
}

void TfrmLocationMap::MoveObject2(const QString& itemName)
{
    objectCommand([&](auto& g, const auto& lib, QPoint at) { return mapobj::moveObject(g, lib, at, 2, directionOf(itemName)); });
}

void TfrmLocationMap::RotateObject1(const QString& itemName)
{
    // Any name that does not end in "Right" rotates left.
    const bool right = itemName.endsWith(QLatin1String("Right"));
    objectCommand([&](auto& g, const auto& lib, QPoint at) { return mapobj::rotateObject(g, lib, at, 1, right); });
}

void TfrmLocationMap::RotateObject2(const QString& itemName)
{
    const bool right = itemName.endsWith(QLatin1String("Right"));
    objectCommand([&](auto& g, const auto& lib, QPoint at) { return mapobj::rotateObject(g, lib, at, 2, right); });
}

void TfrmLocationMap::cmdSendObject1BackClick()
{
    // -1 is the send-back step for slot 1. The bring-forward handlers pass +1 instead.
    objectCommand([](auto& g, const auto& lib, QPoint at) { return mapobj::changeAfterLayer(g, lib, at, 1, -1); });
}

void TfrmLocationMap::cmdSendObject2BackClick()
{
    objectCommand([](auto& g, const auto& lib, QPoint at) { return mapobj::changeAfterLayer(g, lib, at, 2, -1); });
}

void TfrmLocationMap::cmdBringObject1ForwardClick()
{
    objectCommand([](auto& g, const auto& lib, QPoint at) { return mapobj::changeAfterLayer(g, lib, at, 1, +1); });
}

void TfrmLocationMap::cmdBringObject2ForwardClick()
{
    objectCommand([](auto& g, const auto& lib, QPoint at) { return mapobj::changeAfterLayer(g, lib, at, 2, +1); });
}

void TfrmLocationMap::cmdDeleteObject1Click()
{
    // Deletes the clicked square's slot 1 object. The slot 2 handler differs only in its slot
    // number.
    objectCommand([](auto& g, const auto& lib, QPoint at) { return mapobj::deleteObject(g, lib, at, 1); });
}

void TfrmLocationMap::cmdDeleteObject2Click()
{
    objectCommand([](auto& g, const auto& lib, QPoint at) { return mapobj::deleteObject(g, lib, at, 2); });
}
