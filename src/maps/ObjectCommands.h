#pragma once
// The object commands of the location map's popup menu, over a grid of
// squares: insert, refresh, switch, move, rotate, send back, bring forward
// and delete. Each acts on the clicked square (column and row from 0), shows
// its messages through the prompt seam and returns true when it changed the
// map, so that the window redraws; a refused or cancelled command returns
// false. Nothing is written to any file.
//
// Switch, move and rotate never overwrite a square of a third object: where
// the result would cover one, the command is refused and nothing changes.
#include "maps/MapObjects.h"

#include <array>
#include <functional>

namespace mapobj {

// What the object chooser returns.
struct InsertChoice {
    int AfterLayer = 1;
    QString Class;
    QString Object;
    QString View;
    int Width = 0;
    int Height = 0;
};
// Shows the chooser with the room left from the clicked square to the right
// and bottom edges (the square itself included); nothing when cancelled.
using ChooseObject = std::function<std::optional<InsertChoice>(int spaceColumns, int spaceRows)>;

enum class Direction { Up, Down, Left, Right };

namespace msg {
inline const QString NoSlots = QStringLiteral(
    "There are no more slots available to insert a new object (maximun overlapping objects number is 2).");
inline const QString NoSpace = QStringLiteral("There is no space to insert an object in the selected position.");
inline const QString MapLimits = QStringLiteral("The limits of the map have been reached. Cannot move the object.");
inline const QString MoveOverlap1 = QStringLiteral("Cannot move the object (maximun overlapping objects number is 2).");
inline const QString MoveOverlap2 = QStringLiteral("Cannnot move the object (maximun overlapping objects number is 2).");
inline const QString RotateLimits =
    QStringLiteral("The rotation brings the object out of the map boundaries. Cannot rotate.");
inline const QString RotateOverlap =
    QStringLiteral("The rotation brings the object over another object. Cannot rotate.");
inline const QString SwitchOverlap =
    QStringLiteral("Cannot switch the objects: another object lies where one of them would go.");
QString relocated(const QString& object, int toSlot);
QString removeQuestion(int slot);
} // namespace msg

// Which object items the popup menu shows on a square. The nine items of a
// slot in menu order: move up, down, left, right, rotate left, right, send
// back, bring forward, delete.
struct ObjectMenu {
    bool Insert = false;
    bool Refresh = false;
    bool Switch = false;
    std::array<std::array<bool, 9>, 2> Slot{};
};
ObjectMenu objectMenu(const ObjectSlot& slot1, const ObjectSlot& slot2);

bool insertObject(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square, const ChooseObject& choose);
// Finds the pieces of the clicked square's objects again among the files
// present now.
bool refreshObjects(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square);
// Object 1 goes to slot 2 and object 2 to slot 1.
bool switchObjects(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square);
bool moveObject(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square, int slot, Direction direction);
// Turns to the next existing view, counter-clockwise (left) or clockwise.
bool rotateObject(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square, int slot, bool clockwise);
// Changes the after layer by delta (-1 send back, +1 bring forward); an after
// layer outside 1 to 4 is refused.
bool changeAfterLayer(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square, int slot, int delta);
// Asks first; removes the object over its rectangle, or from the slot all
// over the map when its view has gone from the library.
bool deleteObject(ObjectGrid& grid, const ObjectLibrary& lib, QPoint square, int slot);

} // namespace mapobj
