#pragma once
// The lines of one record file read for their values: text, whole numbers and
// reals at fixed line numbers counted from 1. A value that does not convert is
// not thrown: the first failure is kept with the file and the line, so the
// caller can report it and drop what it read. A failure names its place as
// every reader does, "<file>, line <n>: <why>" (plat::lineError).
#include "platform/TextFile.h"

#include <QString>
#include <optional>

class RecordLines {
public:
    RecordLines() = default;
    RecordLines(QString path, plat::TextLines lines) : m_path(std::move(path)), m_lines(std::move(lines)) {}
    static RecordLines read(const QString& path);

    const QString& path() const { return m_path; }
    const plat::TextLines& lines() const { return m_lines; }

    // Line n (from 1) unchanged; empty past the end.
    QString text(int n) const { return m_lines.line(n - 1); }
    // A whole number; an empty or non-numeric line fails.
    int whole(int n);
    // 0 for an empty line, else a whole number.
    int wholeOr0(int n);
    // A real written with '.' or ','; an empty line fails.
    double decimal(int n);
    // A real rounded to a whole number, halves to the even neighbour (a value
    // the sheet accepts with decimals where play keeps a whole number).
    int roundedDecimal(int n);

    bool ok() const { return m_error.isEmpty(); }
    // The first failure: the conversion message, the file and the line.
    const QString& error() const { return m_error; }
    int errorLine() const { return m_errorLine; }
    // Records a failure of this file at line n (the first one is kept).
    void fail(int n, const QString& message);
    // False, failing at the first missing line, when the file holds fewer
    // than `count` lines; `what` names the file ("The character file").
    bool holdsLines(int count, const QString& what);
    // True when the failure is a file that ends before its fixed lines.
    bool endedEarly() const { return m_endedEarly; }

private:
    QString m_path;
    plat::TextLines m_lines;
    QString m_error;
    int m_errorLine = 0;
    bool m_endedEarly = false;
};

// The fixed part of a record file's layout: what kind of record it holds,
// how many fixed lines come before its free text and the marker that opens
// that text. A file is refused whole when its fixed part is not whole:
//   - it ends before its fixed lines (cut short): the lines past its end
//     would read as empty values and be saved so;
//   - the line after its fixed lines is there but is not the first marker
//     (a line lost or added inside the fixed part): every value after that
//     place would be read from its neighbour's line, and the next save would
//     write a marker over a line of text.
// A file that ends right after its fixed lines (no text at all) is whole.
struct FixedLayout {
    const char* kind;  // "character", "creature"
    int fixedLines;
    const char* firstMarker;  // the line that follows the fixed lines

    // False, failing at the line that shows it, when the fixed part is not
    // whole: "The <kind> file ends before its <n> fixed lines" at the first
    // missing line, or "The <kind> file holds "<text>" instead of the marker
    // "<marker>" after its <n> fixed lines" at the line after them.
    bool holds(RecordLines& file) const;
    // The file's lines, refused when their fixed part is not whole.
    RecordLines read(const QString& path) const;
    // The file's lines for a reader that takes a file whose fixed part is not
    // whole as a missing one: none for a missing file or such a file, and for
    // the latter its refusal (naming the file and the line) in `refusal`.
    std::optional<RecordLines> readWhole(const QString& path, QString* refusal = nullptr) const;
};

// The failure of a file of `lineCount` lines that should hold `count`:
// "<what> ends before its <count> fixed lines", at the first missing line.
QString endsEarly(const QString& what, int count, const QString& path, int lineCount);
