#pragma once
// Record files that end in marker sections: a fixed number of value lines,
// then a marker line and the lines of one memo, for each memo in turn
// ("##PHYSICAL_DESCRIPTION##", then the physical description, and so on).
//
// Reading takes the fixed lines, passes over the first marker line (the
// record's layout has refused a file that holds anything else there,
// FixedLayout), and gives each section the lines up to the marker of the
// next section (compared exactly); the last section runs to the end of the
// file. Only the next section's marker ends a section: any other marker text
// is an ordinary line of the section being read.
#include <QList>
#include <QStringList>

namespace sheetrecord {

struct Sectioned {
    QStringList fixed;              // exactly the fixed count, empty past the end of the file
    QList<QStringList> sections;    // one per marker
};

Sectioned split(const QStringList& lines, int fixedCount, const QStringList& markers);
// The file's lines: the fixed lines (padded or cut to fixedCount), then each
// marker followed by its section's lines.
QStringList join(const QStringList& fixed, int fixedCount, const QList<QStringList>& sections,
                 const QStringList& markers);

// A memo line that would not read back as written: a line equal to any of the
// markers. Returns false when there is none; otherwise the section index and
// the marker text found.
bool findMarkerLine(const QList<QStringList>& sections, const QStringList& markers, int& section,
                    QString& marker);

} // namespace sheetrecord
