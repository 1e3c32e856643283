#pragma once
// The location map window: one location (a town, a building, a dungeon) as a
// grid of 40 x 40 squares in four tile layers with up to two objects per
// square and the tokens of the group members standing on it. Only one is
// open at a time; other windows find it by the component name
// "frmLocationMap" and its LocationName (also the property "LocationName").
//
// Opening: the opener sets AppFolder, RuleSystem, LocationName,
// PopulateOnOpen, Game, GroupWindows and Host, appends " - <location>" to the
// caption and calls PreMDI.
#include "maps/LocationGeometry.h"
#include "maps/LocationMapFile.h"
#include "maps/LocationTileCache.h"
#include "maps/MapWindow.h"

#include <functional>

namespace mapobj {
class ObjectGrid;
class ObjectLibrary;
}

class TfrmLocationMap : public maps::TMapWindow {
public:
    explicit TfrmLocationMap(QWidget* parent = nullptr);
    ~TfrmLocationMap() override;

    // Set by the opener (with those of every map window).
    QString LocationName;
    bool PopulateOnOpen = false;

    // The open map.
    LocationMapData LocationSquares;
    LocationTilesets Tilesets;
    QStringList SizeLimits;  // the first nine lines of the dimensions table
    locgeo::LocationMapPreset Preset;
    QImage LocationBackBuffer;
    locgeo::ViewSquare CursorViewSquare;
    locgeo::ViewSquare LastViewSquare;
    locgeo::ViewSquare CursorSquare;  // from 1

    // Controls (with those of every map window).
    plat::TCheckBox* chkShowMemberSize;
    maps::TPictureBox* imgLocation;
    maps::TStatusPanels* barStatus;
    plat::TComboBox* cmbLocationMapTileset;
    QAction* cmdPlaceGroupMember;
    QAction* cmdRemoveGroupMember;
    QAction* cmdEnterMapLink;
    QAction* cmdEnterLocationImage;
    QAction* N1;
    QAction* cmdInsertObject;
    QAction* cmdRefreshObjects;
    QAction* cmdSwitchObjects;
    QAction* N2;
    // The nine commands of object 1 and of object 2: move up, down, left,
    // right, rotate left, right, send back, bring forward, delete.
    QList<QAction*> Object1Commands;
    QAction* N3;
    QList<QAction*> Object2Commands;

    // Prepares and fills the window. False when the location could not be
    // read: the error names the file and line, and the window closes.
    bool PreMDI();

    // Drawing and hit-testing.
    void Draw(int firstColumn, int firstRow) override;
    void MouseToTile(int x, int y);
    void TileToArray(int viewColumn, int viewRow);
    void DoMapPreview(int column, int row);
    // The hint of CursorSquare (also imgLocation's tool tip).
    QString DoMapHint() override;
    // The square under the pointer when the popup opened; null off the map.
    Square* cursorSquare();

    // Reading the location.
    void LoadTerrainData();

    // Members on the map.
    void ActivateMembers();
    // The group window stored the member's new square; false when the map
    // refused it (the member is back on its old square and was told why).
    bool DoMapMovement(int groupIndex, int memberIndex, int oldColumn, int oldRow);
    void MoveMember(const QString& oldGroupName, const QString& newGroupName, int column, int row);
    void RemoveMember(int column, int row);
    void RenameGroup(const QString& oldText, const QString& newText, int column, int row);
    void ShowTerrainDescription(int groupIndex, int memberIndex);

    // Handlers.
    void FormClose() override;
    void imgLocationMouseEnter();
    void imgLocationMouseMove(int x, int y, bool buttonOrShift);
    void chkShowMemberSizeClick();
    void btnFindTerrainClick() override;
    void imgMapPreviewMouseDown(int x, int y) override;
    void popMapMenuPopup(QPoint at) override;
    void cmdPlaceGroupMemberClick();
    void cmdRemoveGroupMemberClick();
    void cmdEnterLocationImageClick();
    void cmdEnterMapLinkClick();
    // Object commands (LocationObjects.cpp); each acts on CursorSquare.
    void cmdInsertObjectClick();
    void cmdRefreshObjectsClick();
    void cmdSwitchObjectsClick();
    // The direction comes from the item's name (cmdMoveObject1Up ...).
    void MoveObject1(const QString& itemName);
    void MoveObject2(const QString& itemName);
    void RotateObject1(const QString& itemName);
    void RotateObject2(const QString& itemName);
    void cmdSendObject1BackClick();
    void cmdSendObject2BackClick();
    void cmdBringObject1ForwardClick();
    void cmdBringObject2ForwardClick();
    void cmdDeleteObject1Click();
    void cmdDeleteObject2Click();

    const LocationTileCache& tileCache() const { return m_tiles; }

private:
    void bindObjectCommands();
    // Shows the object items that apply to the square.
    void showObjectCommands(const Square& s);
    // Runs an object command on the clicked square; redraws when it changed
    // the map.
    bool objectCommand(const std::function<bool(mapobj::ObjectGrid&, const mapobj::ObjectLibrary&, QPoint)>& command);
    void applyPreset();
    void setMemberButtons(const QString& groupName, int memberIndex, bool withCentre, bool enabled);

    LocationTileCache m_tiles;
};
