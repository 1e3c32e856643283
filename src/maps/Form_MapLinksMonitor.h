#pragma once
// MAP LINKS MONITOR: two trees of where every world and every location
// leads, built once when the window opens (maps/MapLinksTree). A
// double-click on a world or location opens that map. The opener sets
// AppFolder (and the two map openers) and calls PreMDI.
#include "maps/MapLinksTree.h"
#include "platform/Forms.h"

#include <QIcon>
#include <QList>
#include <functional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmMapLinksMonitor : public plat::TMdiChild {
public:
    explicit TfrmMapLinksMonitor(QWidget* parent = nullptr);

    QString AppFolder;
    // Open a world or a location map window (set by the opener).
    std::function<void(const QString&)> OpenWorld;
    std::function<void(const QString&)> OpenLocation;

    QTreeWidget* treeMapLinksWorlds;
    QTreeWidget* treeMapLinksLocations;
    QPushButton* btnMapLinksMonitorExit;
    // World, location, location image, loop.
    QList<QIcon> imglstMapLinks;

    void PreMDI();
    void treeMapLinksWorldsDblClick();
    void treeMapLinksLocationsDblClick();
    void LoadWorld(const QString& name);
    void LoadLocation(const QString& name);
    void btnMapLinksMonitorExitClick();
    void FormClose() override;

    // The icon index of a tree item.
    static int iconOf(const QTreeWidgetItem* item);

private:
    void fillTree(QTreeWidget* tree, const maplinks::Tree& model);
    void openSelected(QTreeWidget* tree);
};
