#pragma once
// What the readers of the world and location map files share. Both files
// begin with the column count and the row count, then a few more header
// lines, then their cells row by row, each cell opening with its four tile
// pictures and its four orientation codes. A failure names the file as the
// messages show it (its label) and the line, counted from 1.
#include "platform/LineIndex.h"
#include "platform/Paths.h"

#include <QHash>
#include <QString>

namespace maps {

// Where a map's files lie under the program folder: <Folder>/<name>/<name>
// with .001 (the map), .002 (its description) and .jpg (its preview).
// Messages name the map file as <Folder>\<name>\<name>.001.
template <const char* Folder>
struct MapFiles {
    static QString mapPath(const QString& appFolder, const QString& name) { return file(appFolder, name, ".001"); }
    static QString descriptionPath(const QString& appFolder, const QString& name)
    {
        return file(appFolder, name, ".002");
    }
    static QString picturePath(const QString& appFolder, const QString& name) { return file(appFolder, name, ".jpg"); }
    static QString mapLabel(const QString& name)
    {
        return QLatin1String(Folder) + QLatin1Char('\\') + name + QLatin1Char('\\') + name + QStringLiteral(".001");
    }

private:
    static QString file(const QString& appFolder, const QString& name, const char* ext)
    {
        return plat::path(appFolder, QLatin1String(Folder), name, name + QLatin1String(ext));
    }
};

struct MapReadResult {
    bool ok = false;
    QString error;  // names the file (label) and the line
    int line = 0;
};

class MapFileLines {
public:
    MapFileLines(const plat::LineIndex& in, const QString& label) : m_in(in), m_label(label) {}

    // "<why> (<label>, line <n>)."
    MapReadResult fail(int line, const QString& why) const;
    // The line as a whole number; false when it is none.
    bool number(int line, int& value) const;
    // The failure of a line that is no whole number.
    MapReadResult notNumber(int line) const;
    // The line's text. Equal texts share one string, so a big map of few
    // tiles stays small.
    QString text(int line);

    // Lines 1 and 2: the column and the row count, each at least 1; `kind`
    // ("world", "location") words the refusal of a count below 1.
    bool counts(int& columns, int& rows, const QString& kind, MapReadResult& failure) const;
    // Whether the file holds `cells` cells of cellLines lines after
    // headerLines lines, up to the last cell's orientations (the lines
    // after them may be missing). A file too short fails at the first
    // orientation line it lacks (a missing line reads as empty), before any
    // memory is taken for the cells.
    bool longEnough(qint64 cells, int headerLines, int cellLines, MapReadResult& failure) const;

    // The four tile lines and four orientation lines of a cell from `line`
    // on; `line` moves past them. False at an orientation that is no whole
    // number.
    template <class Cell>
    bool tilesAndOrientations(Cell& cell, int& line, MapReadResult& failure)
    {
        for (int layer = 1; layer <= 4; ++layer) cell.setTile(layer, text(line++));
        for (int layer = 1; layer <= 4; ++layer, ++line) {
            int o = 0;
            if (!number(line, o)) {
                failure = notNumber(line);
                return false;
            }
            cell.setOrientation(layer, o);
        }
        return true;
    }

private:
    const plat::LineIndex& m_in;
    QString m_label;
    QHash<QByteArray, QString> m_strings;
};

} // namespace maps
