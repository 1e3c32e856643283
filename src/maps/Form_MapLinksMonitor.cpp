/*
 * Builds and shows the map links monitor: a fixed-size window with two trees, one under "Worlds"
 * and one under "Locations", filled once in PreMDI by maplinks::build over the subfolders of those
 * two folders in AppFolder. While the trees are built, PreMDI hides them and shows the progress
 * bar window with its own caption. fillTree then turns each maplinks::Tree into tree items that
 * carry their icon kind and a root flag. A double-click goes through openSelected, which reads
 * those stored values and checks the folder before calling OpenWorld or OpenLocation. The frame's
 * two monitor commands stay off from PreMDI until FormClose.
 */
#include "maps/Form_MapLinksMonitor.h"

#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"

#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Each item stores its icon kind under this role, which iconOf reads back; Qt::UserRole + 2 holds
// the root flag instead.
constexpr int IconRole = Qt::UserRole + 1;

// Paints a 16 x 16 icon on a transparent pixmap; any kind other than the three named cases gets
// the circular arrow.
QIcon drawnIcon(int kind)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case maplinks::WorldIcon:  // a globe
        p.setBrush(QColor(40, 110, 200));
        p.setPen(QColor(20, 50, 110));
        p.drawEllipse(1, 1, 14, 14);
        p.setPen(QColor(120, 200, 90));
        p.drawLine(4, 6, 10, 5);
        p.drawLine(5, 10, 12, 11);
        break;
    case maplinks::LocationIcon:  // a house
        p.setPen(QColor(90, 50, 20));
        p.setBrush(QColor(200, 140, 70));
        p.drawRect(3, 7, 10, 8);
        p.setBrush(QColor(170, 40, 30));
        p.drawPolygon(QPolygon({QPoint(1, 8), QPoint(8, 1), QPoint(15, 8)}));
        break;
    case maplinks::ImageIcon:  // a framed picture
        p.setPen(QColor(60, 60, 60));
        p.setBrush(QColor(250, 240, 200));
        p.drawRect(1, 2, 14, 12);
        p.setBrush(QColor(60, 150, 60));
        p.drawPolygon(QPolygon({QPoint(3, 12), QPoint(7, 6), QPoint(11, 12)}));
        break;
    default:  // a loop: a circular arrow
        p.setPen(QPen(QColor(200, 40, 40), 2));
        // Qt arc angles are in sixteenths of a degree, so the arc starts at 30 degrees and runs
        // 300, leaving a 60 degree gap on the right beside the arrowhead.
        p.drawArc(3, 3, 10, 10, 30 * 16, 300 * 16);
        p.setBrush(QColor(200, 40, 40));
        p.drawPolygon(QPolygon({QPoint(11, 1), QPoint(15, 5), QPoint(10, 6)}));
        break;
    }
    return QIcon(pm);
}

} // namespace

TfrmMapLinksMonitor::TfrmMapLinksMonitor(QWidget* parent) : TMdiChild(QStringLiteral("frmMapLinksMonitor"), parent)
{
    setWindowTitle(QStringLiteral("MAP LINKS MONITOR"));
    HasCloseBox = false;
    // Icon i is stored at index i, which is the index fillTree looks up with each node's icon;
    // QList::value gives an empty icon for any index outside 0 to 3.
    for (int i = 0; i < 4; ++i) imglstMapLinks << drawnIcon(i);
    auto tree = [this](const char* name) {
        auto* t = new QTreeWidget(this);
        t->setObjectName(QLatin1String(name));
        t->setHeaderHidden(true);
        // Only the expand button folds a node: a double-click opens its map.
        t->setExpandsOnDoubleClick(false);
        return t;
    };
    treeMapLinksWorlds = tree("treeMapLinksWorlds");
    treeMapLinksLocations = tree("treeMapLinksLocations");
    btnMapLinksMonitorExit = new QPushButton(QStringLiteral("Exit"), this);
    btnMapLinksMonitorExit->setObjectName(QStringLiteral("btnMapLinksMonitorExit"));
    treeMapLinksWorlds->setGeometry(8, 8, 230, 420);
    treeMapLinksLocations->setGeometry(246, 8, 230, 420);
    btnMapLinksMonitorExit->setGeometry(200, 438, 85, 27);
    setFixedClientSize(484, 474);

    QObject::connect(treeMapLinksWorlds, &QTreeWidget::itemDoubleClicked, this,
                     [this] { plat::guarded([&] { treeMapLinksWorldsDblClick(); }); });
    QObject::connect(treeMapLinksLocations, &QTreeWidget::itemDoubleClicked, this,
                     [this] { plat::guarded([&] { treeMapLinksLocationsDblClick(); }); });
    plat::onClick(btnMapLinksMonitorExit, [this] { btnMapLinksMonitorExitClick(); });
}

int TfrmMapLinksMonitor::iconOf(const QTreeWidgetItem* item)
{
    // A null item yields -1.
    return item ? item->data(0, IconRole).toInt() : -1;
}

void TfrmMapLinksMonitor::fillTree(QTreeWidget* tree, const maplinks::Tree& model)
{
    tree->clear();
    // items maps each model node index to its tree item. Preorder visits a parent before its
    // children, so items[n.parent] already exists when a child is created.
    QVector<QTreeWidgetItem*> items(model.count(), nullptr);
    for (int i : model.preorder()) {
        const maplinks::Node& n = model.node(i);
        auto* item = n.parent < 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(items[n.parent]);
        item->setText(0, n.text);
        item->setIcon(0, imglstMapLinks.value(n.icon));
        item->setData(0, IconRole, n.icon);
        item->setData(0, Qt::UserRole + 2, n.parent < 0);  // the root
        items[i] = item;
    }
    // Only the root's children show.
    tree->collapseAll();
    if (QTreeWidgetItem* root = tree->topLevelItem(0)) root->setExpanded(true);
    tree->scrollToTop();
}

void TfrmMapLinksMonitor::PreMDI()
{
    // Sizing by the screen.
    const QSize screen = plat::prompts().screenSize();
    // Example: a 1920 x 1200 screen gets 200, making each tree 356 x 620 and the client area 728 x
    // 674. A 1920 x 1199 screen fails the first test but passes the second and gets 125. Smaller
    // screens keep the 484 x 474 layout.
    int extraHeight = 0;
    if (screen.width() >= 1920 && screen.height() >= 1200)
        extraHeight = 200;
    else if (screen.width() >= 1680 && screen.width() <= 1920 && screen.height() >= 1050 && screen.height() <= 1199)
        extraHeight = 125;
    if (extraHeight > 0) {
        treeMapLinksWorlds->setGeometry(8, 8, 230 + 126, 420 + extraHeight);
        treeMapLinksLocations->setGeometry(246 + 117, 8, 230 + 126, 420 + extraHeight);
        btnMapLinksMonitorExit->setGeometry(200 + 120, 438 + extraHeight, 85, 27);
        setFixedClientSize(484 + 244, 474 + extraHeight);
    }
    // These commands stay disabled while the window is open, and FormClose enables them again.
    if (Frame) {
        Frame->setCommandEnabled(QStringLiteral("spdMapLinksMonitor"), false);
        Frame->setCommandEnabled(QStringLiteral("cmdMapLinksMonitor"), false);
    }

    // The progress bar is looked up among the children of the top-level window, and none is used
    // when this window is itself top-level. Its caption and bar are restored once the trees are
    // filled.
    TfrmProgressBar* bar =
        window() == this ? nullptr : dynamic_cast<TfrmProgressBar*>(window()->findChild<QWidget*>("frmProgressBar"));
    QString oldCaption;
    if (bar) {
        oldCaption = bar->windowTitle();
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE PROCESSING LINKS..."));
        bar->barProgress->hide();
        bar->Show();
    }
    treeMapLinksWorlds->hide();
    treeMapLinksLocations->hide();

    const maplinks::MapReader read = maplinks::folderReader(AppFolder);
    const maplinks::ImageTest images = maplinks::folderImageTest(AppFolder);
    const auto ask = [] { return plat::AskYesNo(QStringLiteral("WARNING"), maplinks::loopQuestion()); };
    maplinks::Walk walk;
    bool tooMany = false;
    maplinks::Tree worlds(QStringLiteral("Worlds"), maplinks::NodeKind::World);
    // The build result only decides whether the error is shown; the tree is filled and displayed
    // either way.
    tooMany = maplinks::build(worlds, plat::listFolders(plat::path(AppFolder, QStringLiteral("Worlds"))), read,
                              images, ask, walk) == maplinks::WalkEnd::TooMany;
    if (tooMany) plat::ShowMessage(QStringLiteral("ERROR"), maplinks::tooManyMessage());
    maplinks::Tree locations(QStringLiteral("Locations"), maplinks::NodeKind::Location);
    if (maplinks::build(locations, plat::listFolders(plat::path(AppFolder, QStringLiteral("Locations"))), read,
                        images, ask, walk) == maplinks::WalkEnd::TooMany)
        plat::ShowMessage(QStringLiteral("ERROR"), maplinks::tooManyMessage());

    fillTree(treeMapLinksWorlds, worlds);
    fillTree(treeMapLinksLocations, locations);
    treeMapLinksWorlds->show();
    treeMapLinksLocations->show();
    if (bar) {
        bar->Close();
        bar->barProgress->show();
        bar->setWindowTitle(oldCaption);
    }
}

void TfrmMapLinksMonitor::openSelected(QTreeWidget* tree)
{
    QTreeWidgetItem* item = tree->currentItem();
    // Roots and an empty selection open nothing. A name that fails plat::isSafeComponent is
    // dropped before it is joined into a path.
    if (!item || item->data(0, Qt::UserRole + 2).toBool()) return;
    const QString name = item->text(0);
    if (!plat::isSafeComponent(name)) return;
    const int icon = iconOf(item);
    // Only world and location icons can open anything, and only when the matching folder exists;
    // image and loop items are ignored.
    if (icon == maplinks::WorldIcon && plat::folderExists(plat::path(AppFolder, QStringLiteral("Worlds"), name)))
        LoadWorld(name);
    else if (icon == maplinks::LocationIcon
             && plat::folderExists(plat::path(AppFolder, QStringLiteral("Locations"), name)))
        LoadLocation(name);
}

void TfrmMapLinksMonitor::treeMapLinksWorldsDblClick() { openSelected(treeMapLinksWorlds); }
void TfrmMapLinksMonitor::treeMapLinksLocationsDblClick() { openSelected(treeMapLinksLocations); }

void TfrmMapLinksMonitor::LoadWorld(const QString& name)
{
    // If the opener set no callback, nothing happens.
    if (OpenWorld) OpenWorld(name);
}

void TfrmMapLinksMonitor::LoadLocation(const QString& name)
{
    if (OpenLocation) OpenLocation(name);
}

void TfrmMapLinksMonitor::btnMapLinksMonitorExitClick()
{
    // A window without a frame closes itself.
    if (Frame)
        Frame->CloseActiveChild(this);
    else
        Close();
}

void TfrmMapLinksMonitor::FormClose()
{
    if (Frame) {
        Frame->setCommandEnabled(QStringLiteral("spdMapLinksMonitor"), true);
        Frame->setCommandEnabled(QStringLiteral("cmdMapLinksMonitor"), true);
    }
}
