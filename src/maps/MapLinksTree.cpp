/*
 * Builds the links-monitor trees in a flat vector of nodes. Each node holds its parent's index,
 * its level and its children's indices, with the root at index 0. build adds the named maps under
 * the root and walks depth first. Each world or location node gets its cells from the MapReader,
 * and addChildren turns them into child nodes: maps it links to (loop nodes when the map is
 * already an ancestor) and terrains that have images. After each expansion the node count is
 * checked against AskAtNodes and StopAtNodes, and the go-on answer is kept in Walk. folderReader
 * caches its reads by kind and lowercase name.
 */
#include "maps/MapLinksTree.h"

#include "maps/WorldMapFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QHash>
#include <memory>

namespace maplinks {

Tree::Tree(const QString& rootText, NodeKind rootKind)
{
    Node root;
    root.text = rootText;
    root.kind = rootKind;
    root.icon = rootKind == NodeKind::World ? WorldIcon : LocationIcon;
    m_nodes << root;
}

int Tree::add(int parent, const QString& text, int icon, NodeKind kind)
{
    Node n;
    n.text = text;
    n.icon = icon;
    n.kind = kind;
    n.parent = parent;
    // The parent must already be in the tree; the new node sits one level below it.
    n.level = m_nodes[parent].level + 1;
    m_nodes << n;
    // A node's index is its position in the vector, and it stays valid because nodes are only ever
    // appended.
    const int i = int(m_nodes.size()) - 1;
    m_nodes[parent].children << i;
    return i;
}

int Tree::childNamed(int parent, NodeKind kind, const QString& name) const
{
    for (int c : m_nodes.at(parent).children)
        if (m_nodes.at(c).kind == kind && m_nodes.at(c).text.compare(name, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

bool Tree::onPath(int node, NodeKind kind, const QString& name) const
{
    // The node itself is tested too; the loop stops before the root (n > 0).
    for (int n = node; n > 0; n = m_nodes.at(n).parent)
        if (m_nodes.at(n).kind == kind && m_nodes.at(n).text.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QVector<int> Tree::preorder() const
{
    QVector<int> out;
    QVector<int> stack{0};
    while (!stack.isEmpty()) {
        const int n = stack.takeLast();
        out << n;
        const QVector<int>& ch = m_nodes.at(n).children;
        // Children are pushed in reverse so the first child is popped first. For root children 1
        // and 2 the stack holds [2, 1], so 1 and all of its subtree are listed before 2.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack << *it;
    }
    return out;
}

void addChildren(Tree& tree, int node, const QVector<LinkCell>& cells, const ImageTest& hasImage)
{
    // A copy, because tree.add appends to the node vector, which can reallocate and leave a
    // reference dangling.
    const Node self = tree.node(node);
    for (const LinkCell& c : cells) {
        if (!c.mapLink.isEmpty()) {
            // A link without a target adds nothing, not even an image node for its terrain.
            if (c.linkTarget.isEmpty()) continue;
            // Any link whose first character is not '0' counts as a location here.
            const NodeKind kind = c.mapLink.startsWith(QLatin1Char('0')) ? NodeKind::World : NodeKind::Location;
            const QString name = c.mapLink.mid(1);
            // A link to the node's own map adds nothing.
            if (kind == self.kind && name.compare(self.text, Qt::CaseInsensitive) == 0) continue;
            if (tree.childNamed(node, kind, name) >= 0) continue;
            // The loop node keeps the map's kind but gets LoopIcon; walkFrom only reads nodes with
            // World or Location icons, so a loop is never followed.
            if (tree.onPath(node, kind, name))
                tree.add(node, name, LoopIcon, kind);
            else
                tree.add(node, name, kind == NodeKind::World ? WorldIcon : LocationIcon, kind);
            continue;
        }
        // Image nodes are added once per terrain name, ignoring letter case.
        if (c.terrain.isEmpty() || tree.childNamed(node, NodeKind::Image, c.terrain) >= 0) continue;
        // An empty ImageTest adds no image nodes.
        if (hasImage && hasImage(self.kind, self.text, c.terrain)) tree.add(node, c.terrain, ImageIcon, NodeKind::Image);
    }
}

QString loopQuestion()
{
    return QStringLiteral("There seems to be a looping link as more than 100 tree nodes have been created. Would you "
                          "still like to continue?");
}

QString tooManyMessage()
{
    return QStringLiteral("More than 500 tree nodes created. Quitting.");
}

namespace {

// Walks the subtree of `node` depth first; false when the walk must stop.
bool walkFrom(Tree& tree, int node, const MapReader& read, const ImageTest& hasImage, const GoOnQuestion& ask,
              Walk& walk, WalkEnd& end)
{
    const Node n = tree.node(node);
    // The root is never read; its children come from build.
    if (node > 0 && (n.icon == WorldIcon || n.icon == LocationIcon)) {
        if (const auto cells = read(n.kind, n.text)) addChildren(tree, node, *cells, hasImage);
    }
    if (tree.count() >= AskAtNodes) {
        // Asked at most once per Walk. An empty ask counts as No, and a Yes kept from an earlier
        // tree skips the question.
        if (!walk.goOn.has_value()) walk.goOn = ask ? ask() : false;
        if (!*walk.goOn) {
            end = WalkEnd::Declined;
            return false;
        }
        // Only reached after a Yes, so the hard stop applies from 500 nodes on.
        if (tree.count() >= StopAtNodes) {
            end = WalkEnd::TooMany;
            return false;
        }
    }
    // Children are added only by their parent's own step, so the list is
    // complete here.
    const QVector<int> children = tree.node(node).children;
    for (int c : children)
        if (!walkFrom(tree, c, read, hasImage, ask, walk, end)) return false;
    return true;
}

} // namespace

WalkEnd build(Tree& tree, const QStringList& names, const MapReader& read, const ImageTest& hasImage,
              const GoOnQuestion& ask, Walk& walk)
{
    const NodeKind kind = tree.node(0).kind;
    for (const QString& name : names) tree.add(0, name, kind == NodeKind::World ? WorldIcon : LocationIcon, kind);
    WalkEnd end = WalkEnd::Complete;
    // The returned bool is not needed; end already says why the walk stopped.
    walkFrom(tree, 0, read, hasImage, ask, walk, end);
    return end;
}

QVector<LinkCell> locationLinkCells(const QStringList& lines)
{
    QVector<LinkCell> cells;
    int columns = 0, rows = 0;
    // Both counts must parse and be positive, or no cells are returned.
    if (!plat::TryStrToInt(lines.value(0), columns) || !plat::TryStrToInt(lines.value(1), rows) || columns <= 0
        || rows <= 0)
        return cells;
    const qint64 total = qint64(columns) * rows;
    for (qint64 i = 0; i < total; ++i) {
        const qint64 at = 3 + i * 16;
        // A cut-short file yields the cells that start inside it; lines past its end read as empty
        // through value().
        if (at >= lines.size()) break;
        cells << LinkCell{lines.value(at + 8), lines.value(at + 14), lines.value(at + 15)};
    }
    return cells;
}

MapReader folderReader(const QString& appFolder)
{
    // Shared, so every copy of the returned function uses one cache.
    auto cache = std::make_shared<QHash<QString, std::optional<QVector<LinkCell>>>>();
    return [appFolder, cache](NodeKind kind, const QString& name) -> std::optional<QVector<LinkCell>> {
        // Names that fail plat::isSafeComponent reach neither the cache nor the disk and read as a
        // missing map.
        if (!plat::isSafeComponent(name)) return std::nullopt;
        // The kind digit keeps a world and a location of the same name apart, and lowering the
        // name lets case variants share one entry.
        const QString key = (kind == NodeKind::World ? QStringLiteral("0") : QStringLiteral("1")) + name.toLower();
        if (auto it = cache->constFind(key); it != cache->constEnd()) return *it;
        std::optional<QVector<LinkCell>> result;
        if (kind == NodeKind::World) {
            const QString path = worldmapfile::Files::mapPath(appFolder, name);
            if (plat::fileExists(path)) {
                WorldMapData map;
                QVector<LinkCell> cells;
                // Cells are collected by the per-cell callback as they are read, so those read
                // before a fault are kept; read's own result is not used.
                worldmapfile::read(path, worldmapfile::Files::mapLabel(name), map, [&](int column, int row) {
                    const Hexagon& h = map.at(column, row);
                    cells << LinkCell{h.TerrainName, h.MapLink, h.LinkTarget};
                });
                result = cells;
            }
        } else {
            // Built here as Locations/<name>/<name>.001 rather than through a Files helper.
            const QString path = plat::path(appFolder, QStringLiteral("Locations"), name, name + QStringLiteral(".001"));
            if (plat::fileExists(path)) result = locationLinkCells(plat::readLines(path));
        }
        // A missing file is cached as nullopt too, so no file is looked up twice.
        cache->insert(key, result);
        return result;
    };
}

ImageTest folderImageTest(const QString& appFolder)
{
    return [appFolder](NodeKind kind, const QString& map, const QString& terrain) {
        // The image file name is tested as a single path component.
        if (!plat::isSafeComponent(map) || !plat::isSafeComponent(terrain + QStringLiteral("_01.jpg"))) return false;
        const QString top = kind == NodeKind::World ? QStringLiteral("Worlds") : QStringLiteral("Locations");
        return plat::fileExists(
            plat::path(appFolder, top, map, QStringLiteral("Locations"), terrain + QStringLiteral("_01.jpg")));
    };
}

} // namespace maplinks
