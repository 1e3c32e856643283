#pragma once
// The world map window: one world as a map of hexagons in four tile layers,
// with the tokens of the current game's groups that stand on it. Only one is
// open at a time; other windows find it by the component name "frmWorldMap"
// and read its WorldName (also kept as the property "WorldName").
//
// Opening: the opener sets AppFolder, RuleSystem, WorldName, Game and
// GroupWindows, appends " - <world>" to the caption and calls PreMDI.
#include "game/MoonTides.h"
#include "maps/MapWindow.h"
#include "maps/WorldMapFile.h"
#include "maps/WorldMapLayout.h"
#include "maps/WorldTileCache.h"
#include "maps/WorldTileset.h"

class QToolButton;

class TfrmWorldMap : public maps::TMapWindow {
public:
    explicit TfrmWorldMap(QWidget* parent = nullptr);
    ~TfrmWorldMap() override;

    // Set by the opener (with those of every map window).
    QString WorldName;
    // The world's moons (empty without a moon data file).
    QVector<MoonAndTides> Moons;

    // The open map.
    WorldMapData WorldHexagons;
    WorldTilesets Tilesets;
    QString WorldCalendarName;
    int WorldMinutesPerHour = 0;
    WorldMapPreset Preset;
    QImage WorldMapBuffer;
    int PointedViewColumn = 0;
    int PointedViewRow = 0;
    int LastPointedViewColumn = 0;
    int LastPointedViewRow = 0;
    int CurrentHexagonColumn = 0;  // from 1
    int CurrentHexagonRow = 0;

    // Controls (with those of every map window).
    QToolButton* spdWorldCalendar;
    plat::TCheckBox* chkGenerateRandomEncounters;
    QLabel* imgHexMouseMap;
    maps::TPictureBox* imgWorld;
    maps::TStatusPanels* barStatus01;
    maps::TStatusPanels* barStatus02;
    plat::TComboBox* cmbWorldMapTileset;
    QAction* cmdPlaceGroup;
    QAction* cmdRemoveGroup;
    QAction* cmdEnterMapLink;
    QAction* cmdEnterLocationImage;
    QAction* cmdShowTradeCommodities;

    // Prepares and fills the window. False when the world could not be read:
    // the error names the file and line, and the window closes.
    bool PreMDI();

    // Drawing and hit-testing.
    void Draw(int firstColumn, int firstRow) override;
    void MouseToTile(int x, int y);
    void TileToArray(int viewColumn, int viewRow);
    void DoMapPreview(int column, int row);

    // Reading the world.
    bool LoadTerrainData();
    bool LoadMoonAndTides();
    bool LoadCalendar();

    // Groups on the map.
    void ActivateGroup();
    // Moves the group's entry from (oldX, oldY) to (Group.X, Group.Y). A
    // hexagon already holding three other groups refuses the group: its
    // record goes back to the old hexagon, an ERROR says so, and false is
    // returned (the caller then lets no time pass).
    bool DoMapMovement(int groupIndex, int oldX, int oldY);
    void RenameGroup(const QString& oldText, const QString& newText, int column, int row);

    // Movement time and visibility.
    void RecalculateGroupEstimatedMovementTime(int groupIndex, const QString& weather, bool terrainAffects);
    int RecalculateMemberMovement(int groupIndex, int memberIndex, const QString& weather, bool terrainAffects);
    void RecalculateVisibility(int groupIndex, bool isDay, const QString& weather);
    void ShowTerrainDescription(int groupIndex);

    // Random encounters (WorldEncounters.cpp): the check after a move of the
    // group at groupIndex, and the creation of the encountered group on its
    // hexagon, filled from the creature files.
    void CheckRandomEncounters(int groupIndex, bool isDay);
    void GenerateRandomEncounter(const QString& creatureName, int count, const QString& newGroupName, int groupIndex);
    // The chance in percent of an encounter on the group's hexagon; none when
    // the table is missing or no layer of the hexagon has a tileset entry.
    std::optional<int> encounterChance(int groupIndex, bool isDay) const;

    // Handlers.
    void FormClose() override;
    void imgWorldMouseEnter();
    void imgWorldMouseMove(int x, int y, bool buttonOrShift);
    void chkShowTerrainDescriptionClick();
    void popMapMenuPopup(QPoint at) override;
    void imgWorldClick(QPoint at);
    void cmdPlaceGroupClick();
    void cmdRemoveGroupClick();
    // Map links and location images of a hexagon (WorldMapLinks.cpp).
    void cmdEnterMapLinkClick();
    void cmdEnterLocationImageClick();
    void btnFindTerrainClick() override;
    // The world calendar and the trade goods of the current hexagon
    // (WorldMapDialogs.cpp).
    void spdWorldCalendarClick();
    void cmdShowTradeCommoditiesClick();
    void imgMapPreviewMouseDown(int x, int y) override;

    // The hint of the hexagon under the pointer (also imgWorld's tool tip).
    QString DoMapHint() override;
    // The cell of the current hexagon; null when it is off the map.
    Hexagon* currentHexagon();

    // The tile and token pictures read so far (tests).
    const WorldTileCache& tileCache() const { return m_tiles; }

private:
    void applyPreset();
    int groupCountAt(int column, int row) const;
    // The open group window of a group, found by its caption.
    maps::GroupWindowView* groupWindowOf(const Group& g);
    void losePlacement(const QString& name);

    WorldTileCache m_tiles;
    QHash<QString, int> m_groupIndex;  // group name -> its first index in LoadedGroups
};
