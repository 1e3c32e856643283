#pragma once
// Tables of free text divided into sections by whole-line markers such as
// "##CLASS B##" or "##STRENGTH -1##". The first line of such a file is a
// heading that readers skip; every later section is opened by its marker.
// Reading stops at the end of the file: a short or missing file gives empty
// sections (never a read past the end, never a wait for a marker).
#include <QList>
#include <QString>
#include <QStringList>

namespace sectiontable {

struct Section {
    // Lines taken by position at the start of the section (even when one of
    // them looks like a marker); past the end of the file they read as empty.
    QStringList head;
    // The free text that follows, up to the next section's marker.
    QStringList body;
};

// Splits `lines` into markers.size() + 1 sections. Line 0 is skipped unread;
// section k (k >= 1) is opened by the whole line markers[k - 1], compared
// exactly and with letter case counting. Only the next section's marker ends
// a section; the last section runs to the end of the file. `headLines` lines
// of each section are taken by position before its free text.
QList<Section> read(const QStringList& lines, const QStringList& markers, int headLines = 0);

// The same, for tables without positional lines: the free text of each section.
QList<QStringList> readBodies(const QStringList& lines, const QStringList& markers);

// Writes sections that each open with their marker (markers.size() sections,
// the first marker on line 1): marker, then the section's lines. Sections
// missing from `bodies` are written as their marker alone.
QStringList write(const QStringList& markers, const QList<QStringList>& bodies);

// "##CLASS A##" to "##CLASS Z##".
QStringList classMarkers();
// The class letters "A" to "Z".
QStringList classLetters();

} // namespace sectiontable
