/*
 * Finds, reads and prices a place's trade commodities file. read gives 30 empty rows when the path
 * is empty or the file is absent; otherwise parse pairs the lines. price looks each name up in the
 * base prices table and computes its final price. It stops at the first bad number with a message
 * naming the file and line.
 */
#include "maps/TradeGoods.h"

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/LineError.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace tradegoods {

namespace {

QString notWhole(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

} // namespace

QString filePath(const QString& appFolder, const QString& worldName, const QString& terrainName)
{
    const QString file = terrainName + QStringLiteral(".trd");
    // All three parts must pass, else the path is empty, which read treats as no file.
    if (!plat::isSafeComponent(worldName) || !plat::isSafeComponent(terrainName) || !plat::isSafeComponent(file))
        return {};
    return plat::path(appFolder, QStringLiteral("Worlds"), worldName, QStringLiteral("Trade Commodities"), file);
}

QVector<Row> parse(const QStringList& lines)
{
    QVector<Row> rows(Rows);
    for (int r = 0; r < Rows; ++r) {
        // value() gives an empty string past the end, so a short file leaves the remaining rows
        // empty.
        rows[r].name = lines.value(2 * r);
        rows[r].percent = lines.value(2 * r + 1);
    }
    return rows;
}

QVector<Row> read(const QString& path)
{
    if (path.isEmpty() || !plat::fileExists(path)) return QVector<Row>(Rows);
    return parse(plat::readLines(path));
}

Priced price(QVector<Row> rows, const BasePricesTable& table, const QString& tablePath, const QString& goodsPath)
{
    Priced p;
    for (Row& row : rows) {
        // Cleared first, so rows missing from the table or after a stop keep no price from the
        // input.
        row.basePrice.clear();
        row.finalPrice.clear();
    }
    for (int r = 0; r < rows.size(); ++r) {
        Row& row = rows[r];
        const int i = table.indexOf(row.name);
        if (i < 0) continue;
        row.basePrice = table.Items.at(i).Price;
        // Each value's own line: the price of entry i, the percentage of row r.
        int base = 0;
        int percent = 0;
        if (!plat::TryStrToInt(row.basePrice, base)) {
            p.error = plat::lineError(tablePath, 2 * i + 2, notWhole(row.basePrice));
            break;
        }
        if (!plat::TryStrToInt(row.percent, percent)) {
            p.error = plat::lineError(goodsPath, 2 * r + 2, notWhole(row.percent));
            break;
        }
        try {
            // The product is taken in 64 bits so it cannot overflow; for example, base 25 at 50
            // percent gives 12.5, which rounds to 12.
            row.finalPrice = plat::IntToStr(plat::RoundHalfEven(double(qint64(base) * percent) / 100.0));
        } catch (const plat::EConvertError& e) {
            // A failed conversion is charged to the percentage's line.
            p.error = plat::lineError(goodsPath, 2 * r + 2, e.message());
            break;
        }
    }
    p.rows = rows;
    return p;
}

} // namespace tradegoods
