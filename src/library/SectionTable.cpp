/*
 * Splits marker-divided text tables into sections and writes them back, with the A to Z class
 * markers as one ready set of markers. read walks the lines once, with a single cursor shared by
 * all sections, readBodies keeps only each section's free text, and write puts each marker before
 * its body.
 */
#include "library/SectionTable.h"

namespace sectiontable {

QList<Section> read(const QStringList& lines, const QStringList& markers, int headLines)
{
    QList<Section> sections(markers.size() + 1);
    const qsizetype n = lines.size();
    // One cursor runs across all sections, so each section's head lines and body take lines from
    // where the previous section stopped.
    qsizetype i = 1;  // line 0 is a heading, not read
    for (qsizetype k = 0; k < sections.size(); ++k) {
        Section& s = sections[k];
        // Head lines are taken even past the end. With 3 lines and headLines 2 starting at i 2,
        // the head reads lines[2] and an empty string and i becomes 4, past n, so every later body
        // stays empty.
        for (int h = 0; h < headLines; ++h, ++i) s.head << (i < n ? lines.at(i) : QString());
        const bool last = k == sections.size() - 1;
        while (i < n) {
            const QString& line = lines.at(i++);
            // The closing marker has already been consumed by i++ and belongs to neither section.
            // The last section has no marker to stop at and runs to the end.
            if (!last && line == markers.at(k)) break;
            s.body << line;
        }
    }
    return sections;
}

QList<QStringList> readBodies(const QStringList& lines, const QStringList& markers)
{
    QList<QStringList> out;
    for (const Section& s : read(lines, markers)) out << s.body;
    return out;
}

QStringList write(const QStringList& markers, const QList<QStringList>& bodies)
{
    QStringList out;
    for (qsizetype k = 0; k < markers.size(); ++k) {
        out << markers.at(k);
        // Bodies beyond markers.size() are never written.
        if (k < bodies.size()) out << bodies.at(k);
    }
    return out;
}

QStringList classLetters()
{
    QStringList out;
    for (char c = 'A'; c <= 'Z'; ++c) out << QString(QLatin1Char(c));
    return out;
}

QStringList classMarkers()
{
    QStringList out;
    for (const QString& letter : classLetters()) out << QStringLiteral("##CLASS %1##").arg(letter);
    return out;
}

} // namespace sectiontable
