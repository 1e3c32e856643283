#pragma once
// The group window's view of a location map window: what group play asks of
// the map on which its members stand. The shell wraps each open location map
// window in one; tests put a fake map in its place.
#include <QString>

class LocationMapView {
public:
    virtual ~LocationMapView() = default;

    // The location the window shows; compared exactly with a member's
    // GroupMember.LocationName.
    virtual QString LocationName() const = 0;
    // Redraws the visible squares from this column and row (from 1).
    virtual void Draw(int firstColumn, int firstRow) = 0;
    // The map's scroll bars: the first visible column and row.
    virtual int ScrollColumn() const = 0;
    virtual int ScrollRow() const = 0;
    virtual void SetScroll(int firstColumn, int firstRow) = 0;

    // The caller has stored the member's new column and row. False when the
    // map refused the square (another member stands there): the member is
    // back on (oldColumn, oldRow) and the user was told why.
    virtual bool DoMapMovement(int groupIndex, int memberIndex, int oldColumn, int oldRow) = 0;
    virtual void ShowTerrainDescription(int groupIndex, int memberIndex) = 0;
    virtual bool ShowTerrainDescriptionChecked() const = 0;
    // Relabels the member on square (column, row) with another group's name.
    virtual void MoveMember(const QString& oldGroupName, const QString& newGroupName, int column, int row) = 0;
    // Clears the member from square (column, row) and redraws.
    virtual void RemoveMember(int column, int row) = 0;
    // Replaces the first occurrence of oldText in the square's mark by
    // newText (empty: the mark is removed); no redraw.
    virtual void RenameGroup(const QString& oldText, const QString& newText, int column, int row) = 0;

    // Closes the map window; brings it to the front.
    virtual void CloseMap() = 0;
    virtual void ActivateMap() = 0;
};
