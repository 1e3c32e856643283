#pragma once
// The map links monitor's two trees, free of widgets: under each world (or
// location) the maps its cells link to and the places on it that have
// location images, followed link by link down to the maps those lead to.
// A link back to a map already on the path from the root is shown as a
// loop and not followed.
//
// Names are compared ignoring letter case (the file system does too), and a
// world is never taken for a location of the same name.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace maplinks {

// The icon of a node, which also tells its kind.
enum Icon { WorldIcon = 0, LocationIcon = 1, ImageIcon = 2, LoopIcon = 3 };
enum class NodeKind { World, Location, Image };

struct Node {
    QString text;
    int icon = WorldIcon;
    NodeKind kind = NodeKind::World;  // a loop node keeps the kind of map it names
    int parent = -1;          // -1 for the root
    int level = 0;            // 0 for the root
    QVector<int> children;
};

// The values of one map cell that the trees use.
struct LinkCell {
    QString terrain;
    QString mapLink;  // "0<world>", "1<location>" or empty
    QString linkTarget;
};

// Reads the cells of a map, in file order; nullopt when the map file does
// not exist.
using MapReader = std::function<std::optional<QVector<LinkCell>>(NodeKind kind, const QString& name)>;
// Whether a map's folder holds the location image "<terrain>_01.jpg".
using ImageTest = std::function<bool(NodeKind kind, const QString& map, const QString& terrain)>;
// Asked once a tree holds 100 nodes: true goes on (up to 500 nodes).
using GoOnQuestion = std::function<bool()>;

constexpr int AskAtNodes = 100;
constexpr int StopAtNodes = 500;

class Tree {
public:
    // A tree with its root node (kind World for "Worlds", Location for "Locations").
    Tree(const QString& rootText, NodeKind rootKind);
    const QVector<Node>& nodes() const { return m_nodes; }
    const Node& node(int i) const { return m_nodes.at(i); }
    int count() const { return int(m_nodes.size()); }
    int add(int parent, const QString& text, int icon, NodeKind kind);
    // The child of `parent` with this kind and name ignoring letter case, or -1.
    int childNamed(int parent, NodeKind kind, const QString& name) const;
    // True when the node or one of its ancestors (not the root) is the map.
    bool onPath(int node, NodeKind kind, const QString& name) const;
    // The nodes in the order a tree view lists them (depth first).
    QVector<int> preorder() const;

private:
    QVector<Node> m_nodes;
};

// Adds the children of one world or location node from its map's cells.
void addChildren(Tree& tree, int node, const QVector<LinkCell>& cells, const ImageTest& hasImage);

// What stopped a walk early.
enum class WalkEnd { Complete, Declined, TooMany };

// Builds a whole tree: the maps in `names` under the root, each walked
// depth first. From 100 nodes on the question is asked (once, the answer
// kept in `goOn` for the next tree: unset means not asked yet); No stops;
// at 500 nodes the walk stops with TooMany.
struct Walk {
    std::optional<bool> goOn;
};
WalkEnd build(Tree& tree, const QStringList& names, const MapReader& read, const ImageTest& hasImage,
              const GoOnQuestion& ask, Walk& walk);

QString loopQuestion();
QString tooManyMessage();

// Readers of the program folder: the world map file Worlds/<w>/<w>.001 and
// the location map file Locations/<l>/<l>.001, keeping only the terrain
// name, map link and link target of each cell (cells read before a fault
// in the file are kept). Each file is read once per reader.
MapReader folderReader(const QString& appFolder);
ImageTest folderImageTest(const QString& appFolder);
// The location map file's cells: line 1 columns, line 2 rows, line 3
// skipped, then cells of 16 lines (line 9 terrain, 15 link, 16 target).
QVector<LinkCell> locationLinkCells(const QStringList& lines);

} // namespace maplinks
