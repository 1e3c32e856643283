#pragma once
// The group window's view of a world map window: what group play asks of the
// map that shows its group's world. The maps do not know this interface; the
// shell wraps each open world map window in one, and tests put a fake map in
// its place.
#include "game/MoonTides.h"

#include <QString>
#include <QVector>

class WorldMapView {
public:
    virtual ~WorldMapView() = default;

    // The world the window shows.
    virtual QString WorldName() const = 0;
    // Draws the visible part of the map from this hexagon column and row
    // (whole numbers from 1).
    virtual void Draw(int firstColumn, int firstRow) = 0;
    // The map's scroll bars: the first visible column and row.
    virtual int ScrollColumn() const = 0;
    virtual int ScrollRow() const = 0;
    virtual void SetScroll(int firstColumn, int firstRow) = 0;

    // The caller has stored the group's new column and row; the map moves
    // its token, stores the new terrain and redraws. False when the map
    // refused the step (the hexagon holds three groups already): the group's
    // record is back on the old hexagon and no time may pass.
    virtual bool DoMapMovement(int groupIndex, int oldColumn, int oldRow) = 0;
    // Writes "Day"/"Night" and the visibility into the group window.
    virtual void RecalculateVisibility(int groupIndex, bool isDay, const QString& weatherKind) = 0;
    // Sets Group.EstimatedMovementTime (and may show the group's rate).
    virtual void RecalculateGroupEstimatedMovementTime(int groupIndex, const QString& weatherKind,
                                                       bool terrainAffectsMovement) = 0;
    // A member's rate with the terrain and weather modifiers of the group's hexagon.
    virtual int RecalculateMemberMovement(int groupIndex, int memberIndex, const QString& weatherKind,
                                          bool terrainAffectsMovement) = 0;
    virtual void ShowTerrainDescription(int groupIndex) = 0;
    virtual void CheckRandomEncounters(int groupIndex, bool isDay) = 0;
    virtual void GenerateRandomEncounter(const QString& creatureName, int count, const QString& newGroupName,
                                         int metGroupIndex) = 0;
    // Replaces the entry oldText of the hexagon's group list by newText (an
    // empty newText removes it); no redraw.
    virtual void RenameGroup(const QString& oldText, const QString& newText, int column, int row) = 0;
    // The moons of the world, in file order; empty without moon data.
    virtual QVector<MoonAndTides> Moons() const = 0;
    // The map's option boxes that travel consults after a move.
    virtual bool ShowTerrainDescriptionChecked() const = 0;
    virtual bool GenerateRandomEncountersChecked() const = 0;

    // Closes the map window (its own close handling runs).
    virtual void CloseMap() = 0;
    // Makes the map window the active child window.
    virtual void ActivateMap() = 0;
};
