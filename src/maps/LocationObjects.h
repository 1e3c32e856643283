#pragma once
// The squares of an open location map as the object commands see them:
// slot 1 is Object1Piece and Object1Placement, slot 2 Object2Piece and Object2Placement.
#include "maps/LocationMapFile.h"
#include "maps/MapObjects.h"

class LocationObjectGrid : public mapobj::ObjectGrid {
public:
    explicit LocationObjectGrid(LocationMapData& map) : m_map(map) {}
    int columns() const override { return m_map.Columns; }
    int rows() const override { return m_map.Rows; }
    mapobj::ObjectSlot slot(int column, int row, int slot) const override;
    void setSlot(int column, int row, int slot, const mapobj::ObjectSlot& value) override;

private:
    LocationMapData& m_map;
};
