#pragma once
// Seeded damage of a valid record file, shared by the reader mutation tests:
// the file cut short at each line, cut inside a line, lines replaced by
// non-numbers, numbers out of range, numbers at the edge of what fits in a
// whole number (that overflow when added up), names with separators, bytes
// that are not UTF-8, and for a record with a fixed part, a line lost or
// added inside it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <random>

namespace mutation {

inline const QStringList kNonNumbers = {"", " ", "x", "1x", "--1", "1.2.3", "0x", "$", "+", "1e", "nan", "inf",
                                        "1,5,5", "\t7", "٣"};
inline const QStringList kOutOfRange = {"2147483648",          "-2147483649",          "9223372036854775808",
                                        "18446744073709551616", "18446744073709551620", "$40000000000000000",
                                        "0x1FFFFFFFF",          "1e400",                "-1e400",
                                        "99999999999999999999999999999999999999"};
// Whole numbers that convert but overflow a sum, a product or a loop.
inline const QStringList kEdges = {"2147483647", "-2147483648", "$7FFFFFFF", "1000000000", "-1000000000",
                                   "5000000",    "65536",       "-1",        "0",          "99999"};
inline const QStringList kNames = {"..", ".", "../x", "..\\..\\x", "a/b", "a\\b", "/", "\\", "C:\\x", "/etc/passwd",
                                   "Tokens/../Data"};
inline const QList<QByteArray> kBadUtf8 = {"\xC3\x28", "\xFF\xFE", "\x80", "\xE2\x82", "\xF0\x28\x8C\x28",
                                           "\xED\xA0\x80", "\xC0\xAF"};

struct Mutation {
    QString what;
    QByteArray bytes;
    int line = 0;          // the damaged line (from 1); 0 for a cut
    QString replacement;   // the text put on that line, where one was
    // A record whose fixed part lost or gained a line: every reader of its
    // layout refuses it at this line, the one after its fixed lines.
    int refusedAt = 0;
};

inline QByteArray encode(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines) out += l.toUtf8() + "\r\n";
    return out;
}

// A record of `fixedLines` fixed lines followed by its sections, with a line
// deleted inside the fixed part (the last fixed line and one drawn from the
// seed) and a line added there (before the first line and before one drawn
// from the seed: an empty line or a copy of its neighbour). The values after
// that place move one line; the line after the fixed lines is no longer the
// first marker.
inline QList<Mutation> shiftedRecords(const QStringList& lines, int fixedLines, quint32 seed)
{
    QList<Mutation> out;
    if (fixedLines < 1 || lines.size() <= fixedLines) return out;
    std::mt19937 rng(seed);
    const int drawn = 1 + int(rng() % quint32(fixedLines));
    for (int at : {fixedLines, drawn}) {
        QStringList shifted = lines;
        shifted.removeAt(at - 1);
        out << Mutation{QStringLiteral("fixed line %1 deleted").arg(at), encode(shifted), at, QString(), fixedLines + 1};
    }
    const int before = 1 + int(rng() % quint32(fixedLines));
    for (int at : {1, before}) {
        const QString added = rng() % 2 ? QString() : lines.at(at - 1);
        QStringList shifted = lines;
        shifted.insert(at - 1, added);
        out << Mutation{QStringLiteral("line '%1' added before fixed line %2").arg(added, QString::number(at)), encode(shifted), at,
                        added, fixedLines + 1};
    }
    return out;
}

// The file cut after each of its lines, cut inside a few lines drawn from
// the seed, then `damages` single-line damages drawn from the seed. With
// `edges`, a share of the damages puts numbers at the edge of the whole
// numbers on a line, and a small file gets each of them on every line. With
// `fixedLines`, the shifted records of that fixed part follow.
inline QList<Mutation> mutations(const QStringList& lines, quint32 seed, int damages, bool edges = false,
                                 int fixedLines = 0)
{
    QList<Mutation> out;
    for (int kept = 0; kept < lines.size(); ++kept)
        out << Mutation{QStringLiteral("cut after line %1").arg(kept), encode(lines.mid(0, kept)), 0, QString()};
    if (lines.isEmpty()) return out;
    std::mt19937 rng(seed);
    // Cut inside a line: the last line without its line end.
    for (int i = 0; i < 10; ++i) {
        const int kept = int(rng() % quint32(lines.size()));
        QByteArray open = encode(lines.mid(0, kept + 1));
        open.chop(2 + int(rng() % 3));
        out << Mutation{QStringLiteral("cut inside line %1").arg(kept + 1), open, 0, QString()};
    }
    auto pick = [&](const auto& list) { return list.at(int(rng() % quint32(list.size()))); };
    for (int i = 0; i < damages; ++i) {
        const int at = int(rng() % quint32(lines.size()));
        QStringList damaged = lines;
        QByteArray bytes;
        QString what;
        const quint32 kind = rng() % (edges ? 5 : 4);
        switch (kind) {
        case 0:
            damaged[at] = pick(kNonNumbers);
            what = QStringLiteral("non-number '%1'").arg(damaged[at]);
            break;
        case 1:
            damaged[at] = pick(kOutOfRange);
            what = QStringLiteral("out of range '%1'").arg(damaged[at]);
            break;
        case 2:
            damaged[at] = pick(kNames);
            what = QStringLiteral("name '%1'").arg(damaged[at]);
            break;
        case 4:
            damaged[at] = pick(kEdges);
            what = QStringLiteral("edge number '%1'").arg(damaged[at]);
            break;
        default: {
            // Bytes that are not UTF-8 inside the line.
            QByteArray line = lines[at].toUtf8();
            line.insert(int(rng() % quint32(line.size() + 1)), pick(kBadUtf8));
            bytes = encode(lines.mid(0, at)) + line + "\r\n" + encode(lines.mid(at + 1));
            what = QStringLiteral("bytes that are not UTF-8");
        }
        }
        out << Mutation{QStringLiteral("line %1: %2").arg(at + 1).arg(what), bytes.isEmpty() ? encode(damaged) : bytes,
                        at + 1, bytes.isEmpty() ? damaged[at] : QString()};
    }
    // A small file gets every edge number on every line: the one line whose
    // sum overflows is not left to chance.
    if (edges && lines.size() <= 64)
        for (int at = 0; at < lines.size(); ++at)
            for (const QString& edge : kEdges) {
                QStringList damaged = lines;
                damaged[at] = edge;
                out << Mutation{QStringLiteral("line %1: edge number '%2'").arg(at + 1).arg(edge), encode(damaged),
                                at + 1, edge};
            }
    out << shiftedRecords(lines, fixedLines, seed);
    return out;
}

} // namespace mutation
