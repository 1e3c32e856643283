#pragma once
// Objects on location maps: the read-only object library below the program
// folder, the placed text that records a placed object in each square it
// covers, and the steps every object command shares (reading a placed, reading
// a view's size, writing an object into a slot, removing it).
//
// Library layout:  Objects/<class>/<object>/<NN>/ObjFormat.fmt  (width, height)
//                  Objects/<class>/<object>/<NN>/0001.bmp, 0002.bmp ...
// NN is the view, "01" to "16", a turn of the object clockwise (01 = 0°,
// 05 = 90°, 09 = 180°, 13 = 270°). Pieces are numbered row by row from the
// top-left square.
//
// A placed object, in slot 1 or 2 of each square it covers:
//   piece path  "<class>\<object>\<NN>\<NNNN>.bmp" (relative to Objects/),
//               empty when that piece file did not exist;
//   placed        "<after layer>#<class>\<object>:<NN>|<origin col>?<origin row>"
//               the same in every square; the origin counts from 0.
//
// The commands work on any grid of squares through ObjectGrid, so the
// location map's own square array and the tests' small grids both serve.
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace mapobj {

// One object slot of a square.
struct ObjectSlot {
    QString Piece;
    QString Placement;
    // Taken: the slot shows a piece. A slot with a placed but no piece counts
    // as free for the insert command.
    bool taken() const { return !Piece.isEmpty(); }
    bool empty() const { return Piece.isEmpty() && Placement.isEmpty(); }
    bool operator==(const ObjectSlot&) const = default;
};

// The squares of a map as the object commands see them. Columns and rows
// count from 0; slot is 1 or 2.
class ObjectGrid {
public:
    virtual ~ObjectGrid() = default;
    virtual int columns() const = 0;
    virtual int rows() const = 0;
    virtual ObjectSlot slot(int column, int row, int slot) const = 0;
    virtual void setSlot(int column, int row, int slot, const ObjectSlot& value) = 0;

    bool contains(int column, int row) const
    {
        return column >= 0 && row >= 0 && column < columns() && row < rows();
    }
};

// A plain grid of slot pairs.
class SlotGrid : public ObjectGrid {
public:
    SlotGrid(int columns, int rows);
    int columns() const override { return m_columns; }
    int rows() const override { return m_rows; }
    ObjectSlot slot(int column, int row, int slot) const override;
    void setSlot(int column, int row, int slot, const ObjectSlot& value) override;

private:
    int m_columns;
    int m_rows;
    std::vector<ObjectSlot> m_slots;  // two per square, row by row
};

// The views and their angles.
// "01" for 0, "05" for 90 ...; empty for an angle that has no view.
QString viewOfAngle(int angle);
// 0 for "01", 330 for "16"; -1 for anything else.
int angleOfView(const QString& view);
// Two digits: 1 -> "01".
QString viewName(int number);

// Piece numbering.
// "0001.bmp", "0010.bmp", "1000.bmp".
QString pieceFileName(int n);
// The column and row within the object of piece n (n from 1).
QPoint pieceOffset(int n, int width);

// A placed object as its placed records it.
struct ObjectPlacement {
    QString AfterLayer;  // one character, "1" to "4"
    QString Class;
    QString Object;
    QString View;  // "01" to "16"
    int Column = 0;  // origin, from 0
    int Row = 0;

    QString text() const;
    // The same class and object (letter case counts), as removal compares.
    bool sameObject(const ObjectPlacement& other) const { return Class == other.Class && Object == other.Object; }
    // The same placement: class, object and origin.
    bool samePlacement(const ObjectPlacement& other) const
    {
        return sameObject(other) && Column == other.Column && Row == other.Row;
    }
};

// Reads a placed; the origin numbers are converted with the program's integer
// rules (throws plat::EConvertError on a bad number).
ObjectPlacement readPlacement(const QString& placed);
// The class and object of a placed, without converting anything.
QString placementClass(const QString& placed);
QString placementObject(const QString& placed);

struct ViewSize {
    int Width = 0;
    int Height = 0;
};

// The object library below a program folder. Names read from a map file or
// a folder listing become path components only when they are safe ones; an
// unsafe name is treated as missing.
class ObjectLibrary {
public:
    explicit ObjectLibrary(QString appFolder) : m_app(std::move(appFolder)) {}
    const QString& appFolder() const { return m_app; }

    QStringList classes() const;
    QStringList objects(const QString& cls) const;
    // The view folder; empty when a name is not a safe path component.
    QString viewFolder(const QString& cls, const QString& object, const QString& view) const;
    // A view exists when its format file exists.
    bool viewExists(const QString& cls, const QString& object, const QString& view) const;
    // The views 01 to 16 that exist.
    QStringList views(const QString& cls, const QString& object) const;
    // Width and height from the view's format file. A missing file reads as
    // empty lines, whose conversion fails (plat::EConvertError); so does a
    // size below 1 x 1 or above 9999 pieces.
    ViewSize viewSize(const QString& cls, const QString& object, const QString& view) const;
    // Piece path of piece n relative to Objects/, with '\' as in map files.
    static QString piecePath(const QString& cls, const QString& object, const QString& view, int n);
    // The file of a piece path below Objects/; empty when unsafe.
    QString pieceFile(const QString& piecePath) const;
    bool pieceExists(const QString& piecePath) const;

private:
    QString m_app;
};

// The rectangle of a placed object (origin plus the view's size).
QRect objectRect(const ObjectPlacement& placed, const ViewSize& size);

// Writes an object into a slot over its rectangle: each square gets its
// piece path (empty where the piece file is missing) and the placed. Squares
// outside the map are skipped; piece numbers still count over the whole
// rectangle. With keepOthers, a square whose slot holds another placement
// (a third object) is left alone.
void writeObject(ObjectGrid& grid, const ObjectLibrary& lib, const ObjectPlacement& placed, const ViewSize& size,
                 int slot, bool keepOthers = false);
// Empties the slot in each square of the area (the whole map when area is
// null) that holds the same class and object.
void removeObject(ObjectGrid& grid, const QString& cls, const QString& object, const std::optional<QRect>& area,
                  int slot);

// True when the slot of every square of the area (within the map) holds
// nothing but, at most, the placement `self`.
bool slotClearFor(const ObjectGrid& grid, const QRect& area, int slot, const ObjectPlacement* self);

} // namespace mapobj
