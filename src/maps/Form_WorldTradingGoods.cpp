/*
 * Builds and runs a read-only dialog that lists up to 30 trade commodities in two side-by-side
 * columns of 15 rows. Each row has four edits (name, base price, percentage, final price). The
 * code finds these edits again by object name, so the same naming scheme must be used when
 * creating and when looking up an edit. Each time the dialog is shown, it reloads the rule
 * system's base price table, clears every edit, fills names and percentages from the trade goods
 * file of the world and terrain, and then asks tradegoods::price for both price columns. Exit
 * empties the table again.
 */
#include "maps/Form_WorldTradingGoods.h"

#include "maps/TradeGoods.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QLabel>
#include <QScrollArea>

namespace {

const QString Name = QStringLiteral("edtTradingGoods");
const QString Base = QStringLiteral("edtTradingGoodsBase");
const QString Perc = QStringLiteral("edtTradingGoodsPerc");
const QString Final = QStringLiteral("edtTradingGoodsFinal");

QString rowName(const QString& family, int row)
{
    // Pads the row to two digits, so row 7 of the Base family becomes "edtTradingGoodsBase07" and
    // row 30 becomes "edtTradingGoodsBase30"; edit() rebuilds the same name to find the widget.
    return family + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

} // namespace

TfrmWorldTradingGoods::TfrmWorldTradingGoods(QWidget* parent)
    : TDialogForm(QStringLiteral("frmWorldTradingGoods"), parent)
{
    setWindowTitle(QStringLiteral("TRADE COMMODITIES"));
    setFixedSize(930, 480);
    scrTradingGoods = new QScrollArea(this);
    scrTradingGoods->setObjectName(QStringLiteral("scrTradingGoods"));
    scrTradingGoods->setGeometry(5, 5, 920, 432);
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("pnlTradingGoods"));
    scrTradingGoods->setWidget(inner);

    // Two columns of 15 rows: commodity, base price, percentage and "%", final price.
    constexpr int colWidth = 450;
    // Half 0 holds rows 1 to 15 at x 5, and half 1 holds rows 16 to 30 at x 455.
    for (int half = 0; half < 2; ++half) {
        const int x = 5 + half * colWidth;
        const struct {
            const char* caption;
            int left, width;
        } headers[] = {{"Trade commodities", 0, 180}, {"Base price", 185, 75}, {"% of base price", 265, 104},
                       {"Final price", 370, 70}};
        for (const auto& h : headers) {
            auto* l = new QLabel(QLatin1String(h.caption), inner);
            l->setGeometry(x + h.left, 6, h.width, 16);
        }
        for (int i = 0; i < 15; ++i) {
            // Rows are numbered from 1 across both halves: half 1 with i 0 gives row 16.
            const int row = half * 15 + i + 1;
            const int y = 26 + i * 26;
            // Captures x, y and row by reference, so each call places its edit on the current row.
            // The object name it sets is the only way edit() finds the widget later.
            auto make = [&](const QString& family, int left, int width) {
                auto* e = new plat::TEdit(inner);
                e->setObjectName(rowName(family, row));
                e->setGeometry(x + left, y, width, 23);
                e->setReadOnly(true);
                return e;
            };
            make(Name, 0, 180);
            make(Base, 185, 75)->setAlignment(Qt::AlignRight);
            // The percentage edit ends at x 345, leaving room for the "%" label at x 348 before
            // the final price at 370.
            make(Perc, 265, 80)->setAlignment(Qt::AlignRight);
            auto* pct = new QLabel(QStringLiteral("%"), inner);
            pct->setGeometry(x + 348, y + 3, 14, 16);
            make(Final, 370, 70)->setAlignment(Qt::AlignRight);
        }
    }
    // The panel is 905 wide and 26 + 390 + 6 = 422 high, which covers the header line and all 15
    // rows of a column.
    inner->resize(2 * colWidth + 5, 26 + 15 * 26 + 6);

    btnTradingGoodsExit = new QPushButton(QStringLiteral("Exit"), this);
    btnTradingGoodsExit->setObjectName(QStringLiteral("btnTradingGoodsExit"));
    btnTradingGoodsExit->setGeometry(422, 445, 85, 27);
    CancelButton = btnTradingGoodsExit;
    plat::onClick(btnTradingGoodsExit, [this] { btnTradingGoodsExitClick(); });
}

plat::TEdit* TfrmWorldTradingGoods::edit(const QString& family, int row) const
{
    // findChild searches the panel by the name from rowName and returns null for a name it never
    // created. Callers dereference the result, so the row must be one of the 30 built in the
    // constructor.
    return scrTradingGoods->widget()->findChild<plat::TEdit*>(rowName(family, row));
}

void TfrmWorldTradingGoods::FormShow()
{
    const QString table = BasePricesTable::path(AppFolder, RuleSystem);
    // An empty path or a missing file leaves a default, empty table instead of failing.
    TradingGoodsTable = !table.isEmpty() && plat::fileExists(table) ? BasePricesTable::load(table) : BasePricesTable();
    // Clearing every edit first keeps a previous showing's values out of rows that the new file
    // leaves empty.
    for (int r = 1; r <= tradegoods::Rows; ++r)
        for (const QString& family : {Name, Base, Perc, Final}) {
            plat::TEdit* e = edit(family, r);
            e->clear();
            e->setReadOnly(true);
        }
    LoadTradingGoods();
    // This must run after LoadTradingGoods, because it reads names and percentages back from the
    // edits, not from the file.
    CalculateValues();
    setWindowTitle(QStringLiteral("TRADE COMMODITIES"));
    scrTradingGoods->ensureVisible(0, 0);
}

void TfrmWorldTradingGoods::LoadTradingGoods()
{
    // at() is used for every index up to tradegoods::Rows, so read must return at least that many
    // rows.
    const auto rows = tradegoods::read(tradegoods::filePath(AppFolder, WorldName, TerrainName));
    for (int r = 1; r <= tradegoods::Rows; ++r) {
        edit(Name, r)->setText(rows.at(r - 1).name);
        edit(Perc, r)->setText(rows.at(r - 1).percent);
    }
}

void TfrmWorldTradingGoods::CalculateValues()
{
    // Prices are computed from the texts currently shown, so the base and final columns always
    // match the visible names and percentages.
    QVector<tradegoods::Row> rows(tradegoods::Rows);
    for (int r = 1; r <= tradegoods::Rows; ++r) {
        rows[r - 1].name = edit(Name, r)->Text();
        rows[r - 1].percent = edit(Perc, r)->Text();
    }
    const tradegoods::Priced p =
        tradegoods::price(rows, TradingGoodsTable, BasePricesTable::path(AppFolder, RuleSystem),
                          tradegoods::filePath(AppFolder, WorldName, TerrainName));
    for (int r = 1; r <= tradegoods::Rows; ++r) {
        edit(Base, r)->setText(p.rows.at(r - 1).basePrice);
        edit(Final, r)->setText(p.rows.at(r - 1).finalPrice);
    }
    // The error box comes only after both price columns are written, so whatever prices were
    // computed stay visible behind it.
    if (!p.error.isEmpty()) plat::prompts().errorBox(p.error);
}

void TfrmWorldTradingGoods::btnTradingGoodsExitClick()
{
    // Emptying the table on exit means the next showing always rereads it in FormShow.
    TradingGoodsTable = BasePricesTable();
    Close();
}
