/*
 * Splits a record file's lines into its fixed lines and one memo section per marker, and joins
 * them back into the file's lines. A file written by join reads back the same through split when
 * no memo line equals a marker, which findMarkerLine checks before saving.
 */
#include "sheets/MarkerSections.h"

namespace sheetrecord {

Sectioned split(const QStringList& lines, int fixedCount, const QStringList& markers)
{
    Sectioned out;
    out.fixed.reserve(fixedCount);
    for (int i = 0; i < fixedCount; ++i) out.fixed << lines.value(i);
    for (int s = 0; s < markers.size(); ++s) out.sections << QStringList();
    // Line fixedCount + 1 is the first marker, which the layout checked.
    int at = fixedCount + 1;
    for (int s = 0; s < markers.size(); ++s) {
        const bool last = s + 1 == markers.size();
        while (at < lines.size()) {
            const QString& line = lines.at(at++);
            // at has already passed the marker, so the next section starts on the line after it.
            // When the file ends, every section after that one stays empty.
            if (!last && line == markers.at(s + 1)) break;
            out.sections[s] << line;
        }
    }
    return out;
}

QStringList join(const QStringList& fixed, int fixedCount, const QList<QStringList>& sections,
                 const QStringList& markers)
{
    QStringList out;
    out.reserve(fixedCount + markers.size() + 64);
    for (int i = 0; i < fixedCount; ++i) out << fixed.value(i);
    for (int s = 0; s < markers.size(); ++s) {
        out << markers.at(s);
        // A section missing from the list writes only its marker.
        out << sections.value(s);
    }
    return out;
}

bool findMarkerLine(const QList<QStringList>& sections, const QStringList& markers, int& section,
                    QString& marker)
{
    for (int s = 0; s < sections.size(); ++s)
        for (const QString& line : sections.at(s))
            if (markers.contains(line)) {
                section = s;
                marker = line;
                return true;
            }
    return false;
}

} // namespace sheetrecord
