/*
 * Places objects on map cells, each cell having two slots. A placement is written as
 * "<layer>#<class>\<object>:<view>|<column>?<row>" into the chosen slot of every cell its
 * rectangle covers, together with that cell's piece picture. ObjectLibrary turns class, object and
 * view names into folders under Objects in the program folder and reads a view's size from its
 * ObjFormat.fmt. writeObject, removeObject and slotClearFor clip an area to the map, then work
 * cell by cell. They recognise an object by the class and object names parsed back out of its
 * placement text.
 */
#include "maps/MapObjects.h"

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace mapobj {

namespace {

// Indexed by view number minus one: view "01" is 0 degrees and "05" is 90.
const int Angles[16] = {0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330};

// The text between the first `from` and the first `to` (both searched from
// the start); empty when either is missing or they are out of order.
QString between(const QString& s, QChar from, QChar to)
{
    const qsizetype a = s.indexOf(from);
    const qsizetype b = s.indexOf(to);
    // Example: between("a:b|c", ':', '|') gives "b"; a second character found at or before the
    // first gives an empty string.
    if (a < 0 || b < 0 || b <= a) return QString();
    return s.mid(a + 1, b - a - 1);
}

} // namespace

SlotGrid::SlotGrid(int columns, int rows)
    : m_columns(std::max(columns, 0)), m_rows(std::max(rows, 0)), m_slots(size_t(m_columns) * size_t(m_rows) * 2)
{
}

ObjectSlot SlotGrid::slot(int column, int row, int slot) const
{
    // Outside the grid, or a slot other than 1 or 2, gives an empty default slot; setSlot ignores
    // such writes.
    if (!contains(column, row) || slot < 1 || slot > 2) return {};
    // Example: with 10 columns, column 3, row 2, slot 2 is entry (2*10 + 3)*2 + 1 = 47.
    return m_slots[(size_t(row) * size_t(m_columns) + size_t(column)) * 2 + size_t(slot - 1)];
}

void SlotGrid::setSlot(int column, int row, int slot, const ObjectSlot& value)
{
    if (!contains(column, row) || slot < 1 || slot > 2) return;
    m_slots[(size_t(row) * size_t(m_columns) + size_t(column)) * 2 + size_t(slot - 1)] = value;
}

QString viewOfAngle(int angle)
{
    // Example: 45 is at index 2, so it gives view "03"; an angle not in the table gives an empty
    // string.
    for (int i = 0; i < 16; ++i)
        if (Angles[i] == angle) return viewName(i + 1);
    return QString();
}

int angleOfView(const QString& view)
{
    // Exactly two digits are required, so "1" and "001" are refused, and "00" fails the range
    // check below.
    if (view.size() != 2 || !view[0].isDigit() || !view[1].isDigit()) return -1;
    const int n = view.toInt();
    return n >= 1 && n <= 16 ? Angles[n - 1] : -1;
}

QString viewName(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString pieceFileName(int n)
{
    // Example: 12 gives "0012.bmp".
    return QStringLiteral("%1.bmp").arg(n, 4, 10, QLatin1Char('0'));
}

QPoint pieceOffset(int n, int width)
{
    if (width < 1 || n < 1) return QPoint(0, 0);
    // Pieces are numbered from 1, row by row. With width 3, piece 5 sits at column 1, row 1.
    return QPoint((n - 1) % width, (n - 1) / width);
}

QString ObjectPlacement::text() const
{
    // Example: layer "2", class "Trees", object "Oak", view "03", column 4, row 7 gives
    // "2#Trees\Oak:03|4?7".
    return AfterLayer + QLatin1Char('#') + Class + QLatin1Char('\\') + Object + QLatin1Char(':') + View +
           QLatin1Char('|') + QString::number(Column) + QLatin1Char('?') + QString::number(Row);
}

QString placementClass(const QString& placed)
{
    const qsizetype b = placed.indexOf(QLatin1Char('\\'));
    // The class starts at index 2, after "<layer>#", so a backslash before that gives no class.
    if (b < 2) return QString();
    return placed.mid(2, b - 2);
}

QString placementObject(const QString& placed)
{
    return between(placed, QLatin1Char('\\'), QLatin1Char(':'));
}

ObjectPlacement readPlacement(const QString& placed)
{
    ObjectPlacement s;
    s.AfterLayer = placed.left(1);
    s.Class = placementClass(placed);
    s.Object = placementObject(placed);
    s.View = between(placed, QLatin1Char(':'), QLatin1Char('|'));
    // Nothing here catches what plat::StrToInt may raise; holdsOther wraps its call to
    // readPlacement in a catch.
    s.Column = plat::StrToInt(between(placed, QLatin1Char('|'), QLatin1Char('?')));
    const qsizetype q = placed.indexOf(QLatin1Char('?'));
    // Takes up to 99 characters after the first '?'.
    s.Row = plat::StrToInt(q < 0 ? QString() : placed.mid(q + 1, 99));
    return s;
}

QStringList ObjectLibrary::classes() const
{
    return plat::listFolders(plat::path(m_app, QStringLiteral("Objects")));
}

QStringList ObjectLibrary::objects(const QString& cls) const
{
    if (!plat::isSafeComponent(cls)) return {};
    return plat::listFolders(plat::path(m_app, QStringLiteral("Objects"), cls));
}

QString ObjectLibrary::viewFolder(const QString& cls, const QString& object, const QString& view) const
{
    // Any name that fails plat::isSafeComponent gives an empty folder, which viewExists and
    // viewSize treat as absent.
    if (!plat::isSafeComponent(cls) || !plat::isSafeComponent(object) || !plat::isSafeComponent(view))
        return QString();
    return plat::path(m_app, QStringLiteral("Objects"), cls, object, view);
}

bool ObjectLibrary::viewExists(const QString& cls, const QString& object, const QString& view) const
{
    const QString folder = viewFolder(cls, object, view);
    // A view exists when its folder holds ObjFormat.fmt.
    return !folder.isEmpty() && plat::fileExists(plat::path(folder, QStringLiteral("ObjFormat.fmt")));
}

QStringList ObjectLibrary::views(const QString& cls, const QString& object) const
{
    QStringList out;
    for (int v = 1; v <= 16; ++v)
        if (viewExists(cls, object, viewName(v))) out << viewName(v);
    return out;
}

ViewSize ObjectLibrary::viewSize(const QString& cls, const QString& object, const QString& view) const
{
    const QString folder = viewFolder(cls, object, view);
    const plat::TextLines lines =
        folder.isEmpty() ? plat::TextLines() : plat::TextLines::read(plat::path(folder, QStringLiteral("ObjFormat.fmt")));
    // A refusal names the file as the map files' do (relative to the
    // program folder) and the line.
    const QString label = QStringList{QStringLiteral("Objects"), cls, object, view, QStringLiteral("ObjFormat.fmt")}
                              .join(QLatin1Char('\\'));
    auto number = [&](int i) {
        int value = 0;
        // i counts from 0; the message counts lines from 1.
        if (!plat::TryStrToInt(lines.line(i), value))
            throw plat::EConvertError(QStringLiteral("'%1' is not a valid integer value (%2, line %3).")
                                          .arg(lines.line(i), label)
                                          .arg(i + 1));
        return value;
    };
    ViewSize size;
    size.Width = number(0);
    size.Height = number(1);
    // Pieces are numbered 1 to 9999: a view outside that cannot be drawn or
    // placed, and its numbers must not size a picture or a loop.
    if (size.Width < 1 || size.Height < 1 || qint64(size.Width) * size.Height > 9999)
        throw plat::EConvertError(QStringLiteral("'%1 x %2' is not a valid object size (%3, line 1).")
                                      .arg(size.Width)
                                      .arg(size.Height)
                                      .arg(label));
    return size;
}

QString ObjectLibrary::piecePath(const QString& cls, const QString& object, const QString& view, int n)
{
    // Backslash-separated and relative to the Objects folder; pieceFile turns it back into a file
    // path.
    return cls + QLatin1Char('\\') + object + QLatin1Char('\\') + view + QLatin1Char('\\') + pieceFileName(n);
}

QString ObjectLibrary::pieceFile(const QString& piecePath) const
{
    const QStringList parts = plat::normalized(piecePath).split(QLatin1Char('/'));
    if (parts.isEmpty()) return QString();
    // Every part must pass plat::isSafeComponent, or there is no file.
    for (const QString& p : parts)
        if (!plat::isSafeComponent(p)) return QString();
    return plat::joinPath(plat::path(m_app, QStringLiteral("Objects")), parts);
}

bool ObjectLibrary::pieceExists(const QString& piecePath) const
{
    const QString file = pieceFile(piecePath);
    return !file.isEmpty() && plat::fileExists(file);
}

QRect objectRect(const ObjectPlacement& placed, const ViewSize& size)
{
    // A format file may name any size; no map comes near this bound, and it
    // keeps the rectangle's corners within the integer range.
    const int limit = 1 << 20;
    const auto clampTo = [limit](int v) { return std::clamp(v, -limit, limit); };
    return QRect(clampTo(placed.Column), clampTo(placed.Row), std::clamp(size.Width, 0, limit),
                 std::clamp(size.Height, 0, limit));
}

namespace {

// The part of an area that lies on the map.
QRect onMap(const ObjectGrid& grid, const QRect& area)
{
    // The map covers columns 0 to columns-1 and rows 0 to rows-1.
    return area.intersected(QRect(0, 0, grid.columns(), grid.rows()));
}

// True when the slot holds a placement other than `self`.
bool holdsOther(const ObjectSlot& s, const ObjectPlacement& self)
{
    if (s.empty()) return false;
    // A different class or object counts as another placement without parsing the text.
    if (placementClass(s.Placement) != self.Class || placementObject(s.Placement) != self.Object) return true;
    ObjectPlacement other;
    try {
        other = readPlacement(s.Placement);
    } catch (...) {
        // A text that cannot be read counts as another placement, so it is kept and blocks.
        return true;
    }
    return !other.samePlacement(self);
}

} // namespace

void writeObject(ObjectGrid& grid, const ObjectLibrary& lib, const ObjectPlacement& placed, const ViewSize& size, int slot,
                 bool keepOthers)
{
    const QRect area = onMap(grid, objectRect(placed, size));
    // Nothing is written when the object lies wholly off the map or has zero size.
    if (area.isEmpty()) return;
    const QString text = placed.text();
    for (int r = area.top(); r <= area.bottom(); ++r)
        for (int c = area.left(); c <= area.right(); ++c) {
            // With keepOthers, cells held by another placement are left as they are; otherwise
            // they are overwritten.
            if (keepOthers && holdsOther(grid.slot(c, r, slot), placed)) continue;
            // Counted from the placement's own corner, not the clipped area, so a partly off-map
            // object still gets the right pieces. Width 3, one column right and one row down gives
            // piece 1*3 + 1 + 1 = 5.
            const qint64 n = qint64(r - placed.Row) * size.Width + (c - placed.Column) + 1;
            const QString piece = ObjectLibrary::piecePath(placed.Class, placed.Object, placed.View, int(n));
            ObjectSlot s;
            // A missing piece file leaves Piece empty while Placement is still set.
            s.Piece = lib.pieceExists(piece) ? piece : QString();
            s.Placement = text;
            grid.setSlot(c, r, slot, s);
        }
}

void removeObject(ObjectGrid& grid, const QString& cls, const QString& object, const std::optional<QRect>& area,
                  int slot)
{
    // With no area given, the whole map is searched.
    const QRect a = onMap(grid, area ? *area : QRect(0, 0, grid.columns(), grid.rows()));
    if (a.isEmpty()) return;
    for (int r = a.top(); r <= a.bottom(); ++r)
        for (int c = a.left(); c <= a.right(); ++c) {
            const ObjectSlot s = grid.slot(c, r, slot);
            // Clears every placement of this class and object in the area, whatever its view or
            // position.
            if (placementClass(s.Placement) == cls && placementObject(s.Placement) == object) grid.setSlot(c, r, slot, ObjectSlot());
        }
}

bool slotClearFor(const ObjectGrid& grid, const QRect& area, int slot, const ObjectPlacement* self)
{
    const QRect a = onMap(grid, area);
    // An area wholly off the map counts as clear.
    if (a.isEmpty()) return true;
    for (int r = a.top(); r <= a.bottom(); ++r)
        for (int c = a.left(); c <= a.right(); ++c) {
            const ObjectSlot s = grid.slot(c, r, slot);
            // With self, the slots of that same placement do not block; without self, any filled
            // slot does.
            if (self ? holdsOther(s, *self) : !s.empty()) return false;
        }
    return true;
}

} // namespace mapobj
