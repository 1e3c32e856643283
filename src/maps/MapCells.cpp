/*
 * Maps layer numbers to the four named tile and orientation fields, so callers can loop over
 * layers 1 to 4. Any number other than 1, 2 or 3 selects layer 4, when reading and when writing
 * alike.
 */
#include "maps/MapCells.h"

const QString& MapCellLayers::tile(int layer) const
{
    switch (layer) {
    case 1: return Tile1;
    case 2: return Tile2;
    case 3: return Tile3;
    default: return Tile4;
    }
}

int MapCellLayers::orientation(int layer) const
{
    switch (layer) {
    case 1: return Orientation1;
    case 2: return Orientation2;
    case 3: return Orientation3;
    default: return Orientation4;
    }
}

void MapCellLayers::setTile(int layer, const QString& path)
{
    (layer == 1 ? Tile1 : layer == 2 ? Tile2 : layer == 3 ? Tile3 : Tile4) = path;
}

void MapCellLayers::setOrientation(int layer, int value)
{
    (layer == 1 ? Orientation1 : layer == 2 ? Orientation2 : layer == 3 ? Orientation3 : Orientation4) = value;
}
