#pragma once
// The spine of the record files of the four sheets (built-in and GURPS
// characters and creatures), free of widgets: a record is a fixed number of
// value lines, one control's text a line, then five description sections
// opened by marker lines. Each record module (CharacterFile,
// GURPSCharacterFile, CreatureFile, GURPSCreatureFile) names its layout with
// these pieces: the record, its row families and its refusal of a file cut
// short (FixedLayout, RecordLines.h).
//
// The forms a fixed line holds:
//   - text: a control's text as typed (most lines);
//   - mark: an in-use box, "X" when ticked and an empty line when not;
//   - count: a coin count, a whole decimal number.
#include "sheets/MarkerSections.h"
#include "sheets/RecordLines.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace sheetrecord {

// The whole number a count line holds; 0 when it holds none.
int wholeOr0(const QString& text);

// The marker that opens the first section of every record file.
inline constexpr char kFirstMarker[] = "##PHYSICAL_DESCRIPTION##";

// The section markers of the character files and of the creature files;
// both start with kFirstMarker.
const QStringList& characterMarkers();
const QStringList& creatureMarkers();

// The layout of a sheet's record file: what kind of record it holds, its
// fixed lines followed by the first marker (a file whose fixed part is not
// whole is refused, FixedLayout) and the markers that open its sections.
struct Layout : FixedLayout {
    const QStringList& (*markers)();

    // Loads the file through the layout: false, with `error` naming the file
    // and the line, when its fixed part is not whole; else its fixed lines
    // (one text a line) and its sections.
    bool load(const QString& path, QStringList& lines, QList<QStringList>& sections, QString* error = nullptr) const;
    // The fixed lines (empty past the end of the file), then each section up
    // to the next section's marker; the line after the fixed lines is the
    // first marker (the layout refuses a file where it is not) and is passed
    // over.
    Sectioned split(const QStringList& fileLines) const { return sheetrecord::split(fileLines, fixedLines, markers()); }
    // The fixed lines, then each marker followed by its section's lines.
    QStringList join(const QStringList& lines, const QList<QStringList>& sections) const
    {
        return sheetrecord::join(lines, fixedLines, sections, markers());
    }
};

// The layouts of the two kinds of record file, by their fixed line counts.
constexpr Layout characterLayout(int fixedLines) { return {{"character", fixedLines, kFirstMarker}, characterMarkers}; }
constexpr Layout creatureLayout(int fixedLines) { return {{"creature", fixedLines, kFirstMarker}, creatureMarkers}; }

// One record of layout L, as its file holds it. Reading then writing gives
// back every line.
template <const Layout& L>
struct Record {
    // The fixed lines: line n at index n - 1.
    QStringList lines = QStringList(L.fixedLines);
    // The lines of each section, in file order.
    QList<QStringList> sections = QList<QStringList>(L.markers().size());

    // Line n (from 1); empty outside the fixed lines.
    QString line(int n) const { return lines.value(n - 1); }
    // Bounded by the list's own size rather than the layout's: g++ 12 at -O2
    // folds the layouts' copies of this body into one and keeps the bound of
    // the shortest (see the -fno-ipa-icf note in CMakeLists.txt).
    void setLine(int n, const QString& text)
    {
        if (n >= 1 && n <= lines.size()) lines[n - 1] = text;
    }
    QString value(int n) const { return line(n); }
    void setValue(int n, const QString& text) { setLine(n, text); }
    // A mark line: ticked only when it is exactly "X".
    bool mark(int n) const { return line(n) == QLatin1String("X"); }
    void setMark(int n, bool on) { setLine(n, on ? QStringLiteral("X") : QString()); }
    // A count line's value; 0 when it is not a whole number.
    int count(int n) const { return wholeOr0(line(n)); }
    void setCount(int n, int value) { setLine(n, QString::number(value)); }

    static Record fromLines(const QStringList& fileLines)
    {
        const Sectioned s = L.split(fileLines);
        Record r;
        r.lines = s.fixed;
        r.sections = s.sections;
        return r;
    }
    QStringList toLines() const { return L.join(lines, sections); }

    // The first section line equal to a marker: such a line would end its
    // section early when the file is read back. False when there is none.
    bool markerLine(int& section, QString& marker) const
    {
        return findMarkerLine(sections, L.markers(), section, marker);
    }
};

// A family of like rows: row r (from 1) starts at line first + lines * (r - 1)
// and holds one line for each field, in order. On the sheet, field k of row r
// is the control named fields[k] followed by r in two digits; `handle` is
// the field whose control is dragged onto another row to exchange the two
// (the name box), and `dragAtPress` starts that drag at once on a press.
struct RowFamily {
    int first = 0;
    int rows = 0;
    int lines = 0;
    std::array<const char*, 4> fields{};
    int handle = 0;
    bool dragAtPress = false;

    // The line of field `field` (from 0) of row r (from 1).
    constexpr int line(int r, int field = 0) const { return first + lines * (r - 1) + field; }
    // True when line n lies in the family's rows; then its row and field.
    constexpr bool holds(int n, int* row = nullptr, int* field = nullptr) const
    {
        if (n < first || n >= first + lines * rows) return false;
        if (row) *row = (n - first) / lines + 1;
        if (field) *field = (n - first) % lines;
        return true;
    }
    // The control of field `field` of row r; empty for a field without one.
    QString controlName(int r, int field) const;
    // The control name prefix of a field (empty when it has none).
    QString prefix(int field) const;
    QString handlePrefix() const { return prefix(handle); }
};

// The family among `families` whose handle control `handleName` is, with the
// handle's row in *row; null when it is none of them.
const RowFamily* familyOfHandle(const QList<RowFamily>& families, const QString& handleName, int* row = nullptr);

// Numbered blocks of spell rows (spell levels, colleges), each row two
// lines: the short field in front of the spell and the spell, which drags
// the row. Block k (from 1 to count) has `rows` rows from line
// first + stride * (k - 1) on; its controls are named edt<sheet><k><block>
// and cmb<sheet><k><block> ("edtCharacter3Level", "cmbGURPSCreature2College")
// followed by the row number.
class SpellBlocks {
public:
    SpellBlocks(int count, const char* sheet, const char* block, int first, int stride, int rows);
    SpellBlocks(const SpellBlocks&) = delete;
    SpellBlocks& operator=(const SpellBlocks&) = delete;

    // Block k (from 1).
    const RowFamily& at(int k) const { return m_blocks.at(std::size_t(k - 1)); }

private:
    std::vector<QByteArray> m_names;  // the control name prefixes the blocks point to
    std::vector<RowFamily> m_blocks;
};

// Two digits, as row numbers stand in control names: 7 -> "07".
QString rowNumber(int r);

} // namespace sheetrecord
