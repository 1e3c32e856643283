#pragma once
// What a cell of either map (a world hexagon, a location square) holds for
// its four drawing layers, and the grid of a map's cells.
#include <QString>
#include <QVector>

// The tile pictures and orientation codes of a cell's four layers.
struct MapCellLayers {
    QString Tile1;  // layer 1 tile picture, relative to the map kind's tileset folder; empty = none
    QString Tile2;
    QString Tile3;
    QString Tile4;
    int Orientation1 = 0;
    int Orientation2 = 0;
    int Orientation3 = 0;
    int Orientation4 = 0;

    // Layer 1 to 4.
    const QString& tile(int layer) const;
    int orientation(int layer) const;
    void setTile(int layer, const QString& path);
    void setOrientation(int layer, int value);
};

// A map's cells indexed [column][row]: column * Rows + row.
template <class Cell>
struct MapGrid {
    int Columns = 0;
    int Rows = 0;
    QVector<Cell> Cells;

    bool contains(int column, int row) const { return column >= 0 && row >= 0 && column < Columns && row < Rows; }
    Cell& at(int column, int row) { return Cells[qsizetype(column) * Rows + row]; }
    const Cell& at(int column, int row) const { return Cells[qsizetype(column) * Rows + row]; }
    void resize(int columns, int rows)
    {
        Columns = columns;
        Rows = rows;
        Cells.clear();
        Cells.resize(qsizetype(columns) * rows);
    }
};
