// The map links trees (links followed map by map, loops, images, the node
// limits) and the trade commodity prices.
#include "maps/MapLinksTree.h"
#include "maps/TradeGoods.h"
#include "support/Fixture.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace maplinks;

namespace {

// Maps given as cells: key "W:<name>" or "L:<name>".
struct Maps {
    QMap<QString, QVector<LinkCell>> cells;
    QStringList images;  // "W:<map>/<terrain>"
    int reads = 0;
    MapReader reader()
    {
        return [this](NodeKind k, const QString& name) -> std::optional<QVector<LinkCell>> {
            ++reads;
            const QString key = (k == NodeKind::World ? "W:" : "L:") + name;
            if (!cells.contains(key)) return std::nullopt;
            return cells.value(key);
        };
    }
    ImageTest images_()
    {
        return [this](NodeKind k, const QString& map, const QString& terrain) {
            return images.contains((k == NodeKind::World ? "W:" : "L:") + map + "/" + terrain);
        };
    }
};

LinkCell linkTo(const QString& link, const QString& target = "Gate") { return {"Cell", link, target}; }
LinkCell place(const QString& terrain) { return {terrain, QString(), QString()}; }

// "text(icon)" for each node in tree order, indented by level.
QStringList outline(const Tree& t)
{
    QStringList out;
    for (int i : t.preorder())
        out << QString(t.node(i).level * 2, ' ') + t.node(i).text + "(" + QString::number(t.node(i).icon) + ")";
    return out;
}

} // namespace

TEST(MapLinksTree, LinksLoopsImagesAndDuplicates)
{
    Maps m;
    // World A links to location B (three times), to itself, to world C, and
    // has an image place; a link without a target is skipped.
    m.cells["W:A"] = {linkTo("1B"), linkTo("1B"), linkTo("1b"), linkTo("0A"), linkTo("0a"), linkTo("0C"), linkTo("1Z", ""),
                      place("Well"), place("Field")};
    m.cells["L:B"] = {linkTo("0A"), linkTo("1Keep")};  // back to A: a loop
    m.cells["L:Keep"] = {place("Well"), linkTo("0a")};
    m.cells["W:C"] = {linkTo("1C")};  // a location of the same name is not a loop
    m.cells["L:C"] = {};
    m.images = {"W:A/Well", "L:Keep/Well"};

    Tree t("Worlds", NodeKind::World);
    Walk w;
    EXPECT_EQ(build(t, {"A", "C", "NoFile"}, m.reader(), m.images_(), [] { return true; }, w), WalkEnd::Complete);
    EXPECT_FALSE(w.goOn.has_value());
    EXPECT_EQ(outline(t), (QStringList{"Worlds(0)",
                                       "  A(0)",
                                       "    B(1)",
                                       "      A(3)",
                                       "      Keep(1)",
                                       "        Well(2)",
                                       "        a(3)",
                                       "    C(0)",
                                       "      C(1)",
                                       "    Well(2)",
                                       "  C(0)",
                                       "    C(1)",
                                       "  NoFile(0)"}));
}

TEST(MapLinksTree, TheQuestionComesOnceAndFiveHundredNodesStop)
{
    // Every world links to the next two: the tree doubles at each level.
    Maps m;
    for (int i = 0; i < 40; ++i)
        m.cells[QString("W:W%1").arg(i)] = {linkTo(QString("0W%1").arg(i + 1)), linkTo(QString("0W%1").arg(i + 2))};

    struct Case {
        bool answer;
        WalkEnd end;
        int minNodes, maxNodes;
    } cases[] = {{false, WalkEnd::Declined, 100, 101}, {true, WalkEnd::TooMany, 500, 501}};
    for (const Case& c : cases) {
        Tree t("Worlds", NodeKind::World);
        Walk w;
        int asked = 0;
        EXPECT_EQ(build(t, {"W0"}, m.reader(), {}, [&] { ++asked; return c.answer; }, w), c.end);
        EXPECT_EQ(asked, 1);
        EXPECT_GE(t.count(), c.minNodes);
        EXPECT_LE(t.count(), c.maxNodes);
        // The answer holds for the next tree: not asked again.
        Tree t2("Locations", NodeKind::Location);
        m.cells["L:L0"] = {linkTo("0W0")};
        build(t2, {"L0"}, m.reader(), {}, [&] { ++asked; return c.answer; }, w);
        EXPECT_EQ(asked, 1);
    }
}

TEST(MapLinksTree, ReadsTheProgramFolder)
{
    ProgramFolder pf;
    // A location of 2 x 1 cells of 16 lines: the second links to world Erdmark.
    QStringList loc{"2", "1", "x"};
    for (int c = 0; c < 2; ++c) {
        QStringList cell(16);
        cell[8] = c == 0 ? "Well" : "Gate";
        cell[14] = c == 0 ? "" : "0Erdmark";
        cell[15] = c == 0 ? "" : "Harbour";
        loc += cell;
    }
    pf.write("Locations/Keep/Keep.001", loc);
    pf.writeBytes("Locations/Keep/Locations/Well_01.jpg", "jpg");
    EXPECT_EQ(locationLinkCells(loc).size(), 2);
    EXPECT_EQ(locationLinkCells(loc).at(1).mapLink, "0Erdmark");
    EXPECT_TRUE(locationLinkCells({"x", "1"}).isEmpty());
    EXPECT_EQ(locationLinkCells(loc.mid(0, 3 + 16)).size(), 1);  // a cut file keeps what it has

    Tree t("Locations", NodeKind::Location);
    Walk w;
    build(t, {"Keep"}, folderReader(pf.root()), folderImageTest(pf.root()), {}, w);
    EXPECT_EQ(outline(t), (QStringList{"Locations(1)", "  Keep(1)", "    Well(2)", "    Erdmark(0)"}));
}

TEST(TradeGoods, PricesFromTheBaseTable)
{
    BasePricesTable table = BasePricesTable::read({"Wool", "45", "Salt", "75", "Wool", "99", "Iron", "10"});
    QStringList lines{"Wool", "50", "Salt", "50", "Amber", "200", "Iron", "150"};
    auto rows = tradegoods::parse(lines);
    ASSERT_EQ(rows.size(), 30);
    const QString tab = "/p/Prices.tab";
    const QString trd = "/p/Worlds/Erdmark/Trade Commodities/Harbour.trd";
    const auto p = tradegoods::price(rows, table, tab, trd);
    EXPECT_TRUE(p.error.isEmpty());
    struct Case {
        int row;
        const char *name, *percent, *base, *final;
    } cases[] = {
        {0, "Wool", "50", "45", "22"},  // 22.5: halves to even, first entry taken
        {1, "Salt", "50", "75", "38"},  // 37.5
        {2, "Amber", "200", "", ""},    // not in the table
        {3, "Iron", "150", "10", "15"},
        {4, "", "", "", ""},  // beyond the file's last pair
        {29, "", "", "", ""},
    };
    for (const Case& c : cases) {
        const auto& r = p.rows.at(c.row);
        EXPECT_EQ(r.name, c.name) << c.row;
        EXPECT_EQ(r.percent, c.percent) << c.row;
        EXPECT_EQ(r.basePrice, c.base) << c.row;
        EXPECT_EQ(r.finalPrice, c.final) << c.row;
    }

    // A percentage that is not a number stops there, naming the file and
    // its line; rows before keep prices.
    lines[3] = "half";
    const auto bad = tradegoods::price(tradegoods::parse(lines), table, tab, trd);
    EXPECT_EQ(bad.error, trd + ", line 4: 'half' is not a valid integer value");
    EXPECT_EQ(bad.rows.at(0).finalPrice, "22");
    EXPECT_EQ(bad.rows.at(1).basePrice, "75");
    EXPECT_EQ(bad.rows.at(1).finalPrice, "");
    EXPECT_EQ(bad.rows.at(3).finalPrice, "");
    // So does a base price, with the line of the table that holds it, and a
    // final price past the whole numbers, with the percentage's line.
    BasePricesTable badTable = BasePricesTable::read({"Wool", "45", "Salt", "7 5"});
    const auto badBase = tradegoods::price(tradegoods::parse({"Wool", "50", "Salt", "50"}), badTable, tab, trd);
    EXPECT_EQ(badBase.error, tab + ", line 4: '7 5' is not a valid integer value");
    EXPECT_EQ(badBase.rows.at(0).finalPrice, "22");
    BasePricesTable dear = BasePricesTable::read({"Gold", "2000000000"});
    const auto huge = tradegoods::price(tradegoods::parse({"", "", "Gold", "2000000000"}), dear, tab, trd);
    EXPECT_TRUE(huge.error.startsWith(trd + ", line 4: ")) << huge.error.toStdString();
    EXPECT_EQ(huge.rows.at(1).finalPrice, "");
    EXPECT_EQ(tradegoods::filePath("/p/", "Erdmark", "../x"), "");
    EXPECT_EQ(tradegoods::read("").size(), 30);
}
