#pragma once
// What the world and the location map window have in common: the top panel
// with the terrain search and the view options, the map view with its scroll
// bars and corner, the map preview, the popup menu, the arrow keys, the
// progress window of the opening, and the pointer's hint. Each window builds
// its controls through these pieces in its own order (which gives the
// stacking and the tab order) and keeps its own names, captions and messages.
#include "game/CurrentGame.h"
#include "maps/GroupWindowsView.h"
#include "maps/LocationMapHost.h"
#include "maps/MapWidgets.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QImage>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QScrollBar;
class TfrmEnterMapLink;
class TfrmProgressBar;

namespace maps {

class TMapWindow : public plat::TMdiChild {
public:
    // Set by the opener.
    QString AppFolder;
    QString RuleSystem;
    CurrentGame* Game = nullptr;
    GroupWindowsView* GroupWindows = nullptr;
    // Map links and location images open windows through the main window.
    LocationMapHost* Host = nullptr;

    // Controls.
    QWidget* pnlTop;
    QLabel* lblSearchTerrain;
    plat::TEdit* edtFindTerrain;
    QPushButton* btnFindTerrain;
    plat::TCheckBox* chkShowMapPreview;
    plat::TCheckBox* chkShowTerrainDescription;
    plat::TCheckBox* chkRandomizeTerrainDescription;
    QScrollBar* scrHorizontal;
    QScrollBar* scrVertical;
    QWidget* pnlCorner;
    QScrollArea* scrMapPreview;
    TPictureBox* imgMapPreview;
    QMenu* popMapMenu = nullptr;

    // Draws the view from this map column and row (from 1).
    virtual void Draw(int firstColumn, int firstRow) = 0;
    // The first column and row the view shows (from 1).
    int horizontalPosition() const;
    int verticalPosition() const;
    // Sets both scroll positions (within their ranges) without drawing.
    void setScrollPositions(int column, int row);
    // The hint of the cell under the pointer (also the view's tool tip).
    virtual QString DoMapHint() = 0;
    bool isOpen() const { return m_open; }

    // Handlers.
    // True when the key was used (the form sees every key first).
    bool FormKeyDown(int key);
    void ScrollBarChange();
    void chkShowMapPreviewClick();
    virtual void btnFindTerrainClick() = 0;
    virtual void imgMapPreviewMouseDown(int x, int y) = 0;
    // Before the popup menu opens at this point of the map.
    virtual void popMapMenuPopup(QPoint at) = 0;

protected:
    TMapWindow(const QString& componentName, const QString& caption, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* e) override;

    // Building, in the window's order: the top panel with the search; the
    // three view options; the view with its scroll bars and corner; the
    // preview; popup menu entries.
    void createSearch();
    void createViewOptions(const QString& randomizeCaption);
    TPictureBox* createView(const char* name);
    void createPreview();
    QAction* addCommand(const QString& caption, const QString& name);
    QAction* addSeparator(const char* name);
    // Runs the handler (through the guard) when the command is chosen.
    void bindCommand(QAction* command, const std::function<void()>& handler);
    // Connects the shared handlers and the view's pointer; last in the
    // constructor, once every control exists. A move with a button down or
    // one of the `noHint` keys held shows no hint.
    void connectView(Qt::KeyboardModifiers noHint, const std::function<void()>& enter,
                     const std::function<void(int, int, bool)>& move);
    // Places the top panel, the view of imageW x imageH below the top panel
    // with its scroll bars, and the preview at the view's lower right corner.
    void placeView(int width, int top, int imageW, int imageH);
    // How far left of their place the two columns of option boxes stand.
    struct OptionShifts {
        int first = 0;
        int second = 0;
    };
    // Places the search and the option boxes in the top panel. The boxes
    // stand in two columns, `first` and `second`, each box below the one
    // before it and each column as wide as its widest caption needs. Each
    // column stands `shifts` left of its place, and the places are those
    // that put the second column a margin before the right edge of the
    // smallest window (`smallestWidth` wide, its shifts `smallestShifts`)
    // and the first a gap before the second. `extra`, a square button,
    // follows the Find button. Where the first column would cover the search
    // on the smallest window, the search box gives up width, at every preset
    // alike.
    void placeTopPanel(const QList<QWidget*>& first, const QList<QWidget*>& second, OptionShifts shifts,
                       OptionShifts smallestShifts, int smallestWidth, QWidget* extra = nullptr);

    // Opening. A map name that cannot be a folder name, or a map file that
    // is missing, fails the opening with a message naming the map.
    bool mapFileUsable(const QString& kind, const QString& name, const QString& file, const QString& label);
    // Once the map's size is known: the caption gets the size, the preview
    // is made black, and the progress window is shown.
    void beginLoading(int columns, int rows);
    bool loadingBegun() const { return m_loadTotal >= 0; }
    // One cell read: the bar advances, repainted every fiftieth of the map.
    void cellLoaded();
    void closeProgress();
    // Scroll ranges for the map; a map smaller than the view keeps 1 to 1.
    void resetScrollRanges(int columns, int rows, int visibleColumns, int visibleRows);
    // The loaded map is shown with the preview hidden and these commands off.
    void showLoadedMap(const QList<QAction*>& hidden);
    // The switch-map button is on while the other map is open as well.
    void enableSwitchMapWith(const QString& otherMap);
    // Stops the opening: the error is shown and the window closes.
    void fail(const QString& error);
    // The same with "The <kind> "<name>" could not be opened: <why>"; false,
    // for the opening to return.
    bool failOpening(const QString& kind, const QString& name, const QString& why);

    // The preview square of a cell (from 0) in the colour this text names.
    void paintPreview(int column, int row, const QString& colourText);
    // Shows the map from this column and row and moves the scroll bars there.
    void showFrom(int column, int row);
    // Entering the map takes the focus from any control, so the arrow keys
    // scroll again.
    void takeFocusFromControls();
    // After a move to another cell with no button or key down: the hint.
    void showHintAfterMove(bool changed, bool buttonOrKey);
    // The terrain chooser over these names; the chosen name, or empty when
    // nothing was chosen or nothing found ("NOT FOUND" says so).
    QString chooseTerrain(const QStringList& names);
    // The terrain description dialog for a world's or a location's file.
    void showDescription(const QString& worldName, const QString& locationName, const QString& descriptionName);
    // The location image viewer of a place of a world ("WORLD") or of a
    // location; none while one is open.
    void openLocationImage(const QString& mapKind, const QString& worldName, const QString& locationName,
                           const QString& terrainName);
    // The map link dialog for the groups ("GROUP") or the member ("MEMBER",
    // of memberGroup) on a linked cell. Following the link may close this
    // window: the dialog when the user followed it and this window is still
    // open, else null.
    TfrmEnterMapLink* followMapLink(const QString& kind, const QString& mapLink, const QString& linkTarget,
                                    const QString& memberGroup, const QStringList& entries);
    // The view is emptied, the map's load command enabled again and the
    // switch-map button and the preview hidden.
    void closeView(const QString& loadCommand);

    Group* groupAt(int index);
    TfrmProgressBar* progressBar() const;

    QImage m_preview;
    bool m_open = false;

private:
    void watchKeys(QWidget* w);

    TPictureBox* m_view = nullptr;
    TfrmProgressBar* m_loadBar = nullptr;
    int m_loadTotal = -1;
    int m_loadDone = 0;
    int m_nextRepaint = 0;
};

} // namespace maps
