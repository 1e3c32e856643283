/*
 * Tests BasePricesTable, which reads and writes name and price as alternating lines, together with
 * the trading commodities base prices window. The window shows one row per commodity, sorted by
 * name regardless of letter case. Each row has a pnlTradingGoods panel, an lblMerchandise label
 * and an edtBasePrice edit, all numbered from 0. A hidden list mirrors the rows as tab-separated
 * name and price entries. Add asks for a name and then a price, the panel popup renames or
 * deletes, and OK validates the prices and writes the file. The helpers find the controls by these
 * object names.
 */
#include "../../tools/sample/SampleTableData.h"
#include "TableFixture.h"
#include "library/BasePricesTable.h"
#include "library/Form_TableTradingCommoditiesBasePrices.h"

#include <QFrame>
#include <QMdiSubWindow>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Window = TfrmTableTradingCommoditiesBasePrices;

// The frame opens the window through its menu command and finds it by object name. pairs and file
// write and read the raw table lines.
struct PricesFrame : TableFrame {
    Window* open()
    {
        choose(frm->cmdTableTradingCommoditiesBasePrices);
        return window<Window>(QStringLiteral("frmTableTradingCommoditiesBasePrices"));
    }
    void pairs(const QStringList& lines) { writeTable(BasePricesTable::FileName, lines); }
    QStringList file() const { return readTable(BasePricesTable::FileName); }
};

// What the rows show, "name=price" each, found by their names.
QStringList rows(Window* w)
{
    // Rows are numbered contiguously from 0, so the loop stops at the first index whose label or
    // edit is missing.
    QStringList out;
    for (int i = 0;; ++i) {
        auto* label = w->findChild<QLabel*>(QStringLiteral("lblMerchandise%1").arg(i));
        auto* edit = w->findChild<QLineEdit*>(QStringLiteral("edtBasePrice%1").arg(i));
        if (!label || !edit) break;
        out << label->text() + '=' + edit->text();
    }
    return out;
}

// The hidden list's entries in the same "name=price" form.
QStringList entries(Window* w)
{
    // The list items hold name and price separated by a tab. Turning the tab into '=' lets them
    // compare directly with rows().
    QStringList out = w->lstTableTradingCommoditiesBasePrices->Items();
    for (QString& e : out) e.replace('\t', '=');
    return out;
}

// Opens the popup menu on row i's panel and chooses one of its entries.
void popup(Window* w, int row, const char* action)
{
    // The context-menu request on a row's panel is what tells the window which row the popup acts
    // on. The action is then triggered by object name, and the popup is hidden so it does not stay
    // shown between calls.
    auto* panel = w->findChild<QFrame*>(QStringLiteral("pnlTradingGoods%1").arg(row));
    ASSERT_NE(panel, nullptr);
    emit panel->customContextMenuRequested(QPoint(4, 4));
    w->findChild<QAction*>(action)->trigger();
    w->popTableTradingCommoditiesBasePrices->hide();
}

void typePrice(Window* w, int row, const QString& text)
{
    // Clearing and then typing by key events runs the edit's input filtering as real typing does.
    // The test at 527 relies on this.
    auto* edit = w->findChild<QLineEdit*>(QStringLiteral("edtBasePrice%1").arg(row));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void pressOK(Window* w)
{
    w->findChild<QPushButton*>("btnTableTradingCommoditiesBasePricesOK")->click();
}

void pressAdd(Window* w)
{
    w->findChild<QPushButton*>("btnTableTradingCommoditiesBasePricesAdd")->click();
}

} // namespace

TEST(BasePricesTable, ReadersTakePairsInFileOrder)
{
    // The sample must round-trip and hold only valid prices. An odd line count leaves the last
    // name with an empty price: 7 lines give 4 items, the last being Tin with "". basePrice
    // matches the exact name, so "salt" and "Salt" each find their own price and "SILK" finds
    // nothing. It also fails for Tin, whose price is empty.
    const BasePricesTable sample = sampletables::basePrices(false);
    EXPECT_GE(sample.Items.size(), 40);
    const BasePricesTable back = BasePricesTable::read(sample.write());
    EXPECT_EQ(back.Items, sample.Items);
    for (const Commodity& c : back.Items) EXPECT_TRUE(CommodityList::priceError(c.Price).isEmpty()) << qPrintable(c.Name);

    const BasePricesTable odd = BasePricesTable::read({"Silk", "200", "salt", "3", "Salt", "10", "Tin"});
    ASSERT_EQ(odd.Items.size(), 4);
    EXPECT_EQ(odd.Items[3], (Commodity{"Tin", ""}));
    int price = 0;
    EXPECT_TRUE(odd.basePrice("Salt", price));  // the exact name, letter case counting
    EXPECT_EQ(price, 10);
    EXPECT_TRUE(odd.basePrice("salt", price));
    EXPECT_EQ(price, 3);
    EXPECT_FALSE(odd.basePrice("SILK", price));
    EXPECT_FALSE(odd.basePrice("Tin", price));
    EXPECT_TRUE(BasePricesTable::read({}).Items.isEmpty());
}

TEST(BasePricesTable, AddingPutsTheCommodityInItsSortedRow)
{
    // File order Silk, Copper is shown sorted as Copper, Silk. After Add, Iron lands in its sorted
    // row, and OK writes the pairs in that sorted order and closes the window.
    PricesFrame f;
    f.pairs({"Silk", "200", "Copper", "25"});
    Window* w = f.open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TABLE - TRADING COMMODITIES BASE PRICES"));
    EXPECT_EQ(w->size(), QSize(369, 475));
    EXPECT_EQ(rows(w), (QStringList{"Copper=25", "Silk=200"}));
    EXPECT_FALSE(w->Changed);
    f.prompts.type("Iron").type("12");
    pressAdd(w);
    EXPECT_EQ(f.prompts.titles(), (QStringList{"NEW COMMODITY", "NEW BASE PRICE"}));
    EXPECT_EQ(rows(w), (QStringList{"Copper=25", "Iron=12", "Silk=200"}));
    EXPECT_EQ(entries(w), rows(w));
    pressOK(w);
    f.settle();
    EXPECT_EQ(f.file(), (QStringList{"Copper", "25", "Iron", "12", "Silk", "200"}));
    EXPECT_EQ(f.openCount(), 0);
}

TEST(BasePricesTable, AddRefusesBadNamesAndPrices)
{
    // Each case uses a fresh window holding only Salt=10, and queues a name and then a price. A
    // price queued after a refused or cancelled name is never asked for. A refused or cancelled
    // Add adds no row and leaves Changed false. A duplicate name is found regardless of letter
    // case, and a tab is refused since the list uses it as a separator.
    struct Case {
        const char* what;
        std::optional<QString> name, price;
        const char* message;  // empty: nothing shown
    };
    const Case cases[] = {
        {"name cancelled", std::nullopt, std::nullopt, ""},
        {"empty name", "", std::nullopt, "Commodity name cannot be left blank."},
        {"same name", "Salt", std::nullopt, "A commodity with same name already exists."},
        {"same name in other letter case", "sALT", std::nullopt, "A commodity with same name already exists."},
        {"a tab in the name", "Rock\tsalt", std::nullopt, "Commodity name cannot contain a tab character."},
        {"price cancelled", "Tin", std::nullopt, ""},
        {"price not a number", "Tin", "12a", "Base price must be a round number."},
        {"empty price", "Tin", "", "Base price must be a round number."},
        {"zero price", "Tin", "0", "Base price must be greater than zero."},
        {"negative price", "Tin", "-4", "Base price must be greater than zero."},
    };
    for (const Case& c : cases) {
        PricesFrame f;
        f.pairs({"Salt", "10"});
        Window* w = f.open();
        f.prompts.inputs << c.name << c.price;
        pressAdd(w);
        EXPECT_EQ(f.prompts.texts("message"), QString(c.message).isEmpty() ? QStringList{} : QStringList{c.message})
            << c.what;
        EXPECT_EQ(rows(w), QStringList{"Salt=10"}) << c.what;
        EXPECT_FALSE(w->Changed) << c.what;
    }
    // A name of blanks is a name.
    PricesFrame f;
    // No table file here, and OK starts disabled while there are no rows; it is enabled once a row
    // exists.
    Window* w = f.open();
    EXPECT_FALSE(w->btnTableTradingCommoditiesBasePricesOK->isEnabled());
    f.prompts.type("  ").type("5");
    pressAdd(w);
    EXPECT_EQ(rows(w), QStringList{"  =5"});
    EXPECT_TRUE(w->btnTableTradingCommoditiesBasePricesOK->isEnabled());
}

TEST(BasePricesTable, RenamingRefusesNamesThatDifferOnlyInLetterCase)
{
    // A rename is checked against the other commodities regardless of letter case, but a commodity
    // may match its own name. Renaming Copper to Wool moves it to the end with its own price of
    // 25. After SALT, row 0 is still Copper, so that is the row Wool renames.
    PricesFrame f;
    f.pairs({"Copper", "25", "Salt", "10", "Silk", "200"});
    Window* w = f.open();
    // Copper -> "salt" collides with Salt.
    f.prompts.type("salt");
    popup(w, 0, "cmdRenameCommoditie");
    EXPECT_EQ(f.prompts.texts("message"), QStringList{"A commodity with same name already exists."});
    EXPECT_EQ(rows(w), (QStringList{"Copper=25", "Salt=10", "Silk=200"}));
    EXPECT_FALSE(w->Changed);
    // A commodity may change the letter case of its own name.
    f.prompts.clear();
    f.prompts.type("SALT");
    popup(w, 1, "cmdRenameCommoditie");
    EXPECT_TRUE(f.prompts.texts("message").isEmpty());
    EXPECT_EQ(rows(w), (QStringList{"Copper=25", "SALT=10", "Silk=200"}));
    // A new name moves the commodity to its sorted row, with its own price.
    f.prompts.type("Wool");
    popup(w, 0, "cmdRenameCommoditie");
    EXPECT_EQ(rows(w), (QStringList{"SALT=10", "Silk=200", "Wool=25"}));
    EXPECT_EQ(entries(w), rows(w));
    // Cancelled: nothing changes.
    f.prompts.cancelInput();
    popup(w, 2, "cmdRenameCommoditie");
    EXPECT_EQ(rows(w), (QStringList{"SALT=10", "Silk=200", "Wool=25"}));
    pressOK(w);
    f.settle();
    EXPECT_EQ(f.file(), (QStringList{"SALT", "10", "Silk", "200", "Wool", "25"}));
}

TEST(BasePricesTable, DeletingActsOnTheRowItWasAskedOn)
{
    // Answering no keeps all three rows. Answering yes deletes Beer, row 1, and destroys the last
    // row's controls, since the rows renumber.
    PricesFrame f;
    f.pairs({"Amber", "120", "Beer", "3", "Coal", "1"});
    Window* w = f.open();
    f.prompts.no();
    popup(w, 1, "cmdDeleteCommoditie");
    EXPECT_EQ(f.prompts.texts("question"),
              QStringList{"Are you really sure that you want to delete the selected commoditie?"});
    EXPECT_EQ(rows(w).size(), 3);
    f.prompts.yes();
    popup(w, 1, "cmdDeleteCommoditie");
    f.settle();
    EXPECT_EQ(rows(w), (QStringList{"Amber=120", "Coal=1"}));
    EXPECT_EQ(entries(w), rows(w));
    EXPECT_EQ(w->findChild<QFrame*>("pnlTradingGoods2"), nullptr);  // the last row's controls go
    // Deleting every commodity leaves OK on; OK writes an empty file.
    f.prompts.yes().yes();
    popup(w, 1, "cmdDeleteCommoditie");
    popup(w, 0, "cmdDeleteCommoditie");
    f.settle();
    EXPECT_TRUE(rows(w).isEmpty());
    EXPECT_TRUE(w->btnTableTradingCommoditiesBasePricesOK->isEnabled());
    pressOK(w);
    f.settle();
    EXPECT_EQ(f.openCount(), 0);
    EXPECT_TRUE(f.tableExists(BasePricesTable::FileName));
    EXPECT_TRUE(f.file().isEmpty());
}

TEST(BasePricesTable, EditingAPriceChangesTheCommodityOfThatRow)
{
    // Here "salt" and "Salt" compare equal ignoring case and stay in file order after Iron. Typing
    // into row 1 or row 2 changes only that row's commodity and its list entry.
    PricesFrame f;
    // A file prepared outside the program may hold names that differ only in
    // letter case; each row still edits its own commodity.
    f.pairs({"salt", "30", "Salt", "10", "Iron", "15"});
    Window* w = f.open();
    ASSERT_EQ(rows(w), (QStringList{"Iron=15", "salt=30", "Salt=10"}));
    typePrice(w, 1, "5");
    EXPECT_EQ(rows(w), (QStringList{"Iron=15", "salt=5", "Salt=10"}));
    EXPECT_EQ(entries(w), rows(w));
    typePrice(w, 2, "99");
    EXPECT_EQ(rows(w), (QStringList{"Iron=15", "salt=5", "Salt=99"}));
    EXPECT_TRUE(w->Changed);
    // Only digits can be typed.
    auto* edit = w->findChild<QLineEdit*>("edtBasePrice0");
    QTest::keyClicks(edit, "x-7");
    EXPECT_EQ(edit->text(), QStringLiteral("157"));
    pressOK(w);
    f.settle();
    EXPECT_EQ(f.file(), (QStringList{"Iron", "157", "salt", "5", "Salt", "99"}));
}

// OK reports only the first bad price, in row order, and leaves the window open. "1x" is not a
// round number, and once it is fixed, Tin's "0" is not above zero. Once that is fixed too, Wax's
// missing price is reported as blank. Cancel then closes the window without writing, so even the
// odd trailing Wax line survives, and the menu command is enabled again.
TEST(BasePricesTable, OKRefusesTheFirstBadPriceAndCancelKeepsTheFile)
{
    PricesFrame f;
    const QStringList original{"Coal", "1x", "Tin", "0", "Wax"};
    f.pairs(original);
    Window* w = f.open();
    EXPECT_EQ(rows(w), (QStringList{"Coal=1x", "Tin=0", "Wax="}));
    pressOK(w);
    EXPECT_EQ(f.prompts.texts(), QStringList{"Commoditie base price must be a round number."});
    typePrice(w, 0, "1");
    f.prompts.clear();
    pressOK(w);
    EXPECT_EQ(f.prompts.texts(), QStringList{"Commoditie base price must be greater than zero."});
    typePrice(w, 1, "30");
    f.prompts.clear();
    pressOK(w);
    EXPECT_EQ(f.prompts.texts(), QStringList{"Commoditie base price cannot be a blank value."});
    EXPECT_EQ(f.openCount(), 1);
    w->findChild<QPushButton*>("btnTableTradingCommoditiesBasePricesCancel")->click();
    f.settle();
    EXPECT_EQ(f.openCount(), 0);
    EXPECT_EQ(f.file(), original);
    EXPECT_TRUE(f.frm->cmdTableTradingCommoditiesBasePrices->isEnabled());

    // The close box acts as Cancel.
    w = f.open();
    // The sub-window must offer a close box, and closing through it discards the edited price
    // without any prompt, as Cancel does.
    ASSERT_TRUE(w->subWindow()->windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_TRUE(w->subWindow()->windowFlags() & Qt::WindowSystemMenuHint);
    typePrice(w, 0, "8");
    f.prompts.clear();
    w->subWindow()->close();
    f.settle();
    EXPECT_EQ(f.openCount(), 0);
    EXPECT_TRUE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.file(), original);
}

TEST(BasePricesTable, AMissingFileIsCreatedByTheFirstOK)
{
    // A missing file opens the window already marked Changed, with OK disabled until Add creates a
    // row. The first OK then creates the file.
    PricesFrame f;
    Window* w = f.open();
    EXPECT_TRUE(w->Changed);
    EXPECT_FALSE(w->btnTableTradingCommoditiesBasePricesOK->isEnabled());
    f.prompts.type("Wool").type("13");
    pressAdd(w);
    pressOK(w);
    f.settle();
    EXPECT_EQ(f.file(), (QStringList{"Wool", "13"}));
}

TEST(BasePricesTable, AFailedWriteIsReportedAndTheWindowStaysOpen)
{
    // A folder standing at the table's path makes the write fail. Exactly one message is shown,
    // the window stays open and the added row is kept.
    PricesFrame f;
    f.pf.mkdir(f.table(BasePricesTable::FileName));
    Window* w = f.open();
    f.prompts.type("Wool").type("13");
    pressAdd(w);
    pressOK(w);
    ASSERT_EQ(f.prompts.texts("message").size(), 1);
    EXPECT_TRUE(f.prompts.texts("message")[0].contains("could not be saved"));
    EXPECT_EQ(f.openCount(), 1);
    EXPECT_EQ(rows(w), QStringList{"Wool=13"});
}

TEST(BasePricesTable, TheSampleFillsOneRowPerCommodity)
{
    // Every sample commodity gets one row, in case-insensitive name order. After OK, the file
    // still equals the sample's own line order.
    PricesFrame f;
    const BasePricesTable sample = sampletables::basePrices(false);
    f.pairs(sample.write());
    Window* w = f.open();
    const QStringList shown = rows(w);
    ASSERT_EQ(shown.size(), sample.Items.size());
    QStringList expected;
    for (const Commodity& c : sample.Items) expected << c.Name + '=' + c.Price;
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(shown, expected);
    pressOK(w);  // unchanged and valid: closes without writing
    f.settle();
    EXPECT_EQ(f.openCount(), 0);
    EXPECT_EQ(f.file(), sample.write());
}
