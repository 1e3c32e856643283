#pragma once
// The trade commodities of a place of a world:
// Worlds/<world>/Trade Commodities/<terrain name>.trd, 60 lines read as 30
// pairs (commodity name, percentage of the base price); missing lines read
// as empty. Nothing in the program writes the file. The prices come from
// the rule system's trading commodities base prices table.
#include "library/BasePricesTable.h"

#include <QString>
#include <QVector>

namespace tradegoods {

constexpr int Rows = 30;

struct Row {
    QString name;
    QString percent;
    QString basePrice;   // empty when the commodity is not in the table
    QString finalPrice;  // round(base x percent / 100), halves to even
};

// Empty when the world or terrain name is not a safe file name.
QString filePath(const QString& appFolder, const QString& worldName, const QString& terrainName);
// 30 rows of names and percentages from the file's lines.
QVector<Row> parse(const QStringList& lines);
// The file's rows; empty rows when there is no such file.
QVector<Row> read(const QString& path);

// Fills the base and final prices row by row. A base price or percentage
// that is not a whole number stops there: `error` then holds the message,
// naming the line of the base price table (tablePath) or of the trade
// commodities file (goodsPath) that holds it, and the rows before keep
// their prices.
struct Priced {
    QVector<Row> rows;
    QString error;
};
Priced price(QVector<Row> rows, const BasePricesTable& table, const QString& tablePath, const QString& goodsPath);

} // namespace tradegoods
