#include "maps/TradeGoods.h"

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace tradegoods {

QString filePath(const QString& appFolder, const QString& worldName, const QString& terrainName)
{
    const QString file = terrainName + QStringLiteral(".trd");
    if (!plat::isSafeComponent(worldName) || !plat::isSafeComponent(terrainName) || !plat::isSafeComponent(file))
        return {};
    return plat::path(appFolder, QStringLiteral("Worlds"), worldName, QStringLiteral("Trade Commodities"), file);
}

QVector<Row> parse(const QStringList& lines)
{
    QVector<Row> rows(Rows);
    for (int r = 0; r < Rows; ++r) {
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

Priced price(QVector<Row> rows, const BasePricesTable& table)
{
    Priced p;
    for (Row& row : rows) {
        row.basePrice.clear();
        row.finalPrice.clear();
    }
    for (Row& row : rows) {
        const int i = table.indexOf(row.name);
        if (i < 0) continue;
        row.basePrice = table.Items.at(i).Price;
        try {
            const qint64 base = plat::StrToInt(row.basePrice);
            const qint64 percent = plat::StrToInt(row.percent);
            row.finalPrice = plat::IntToStr(plat::RoundHalfEven(double(base * percent) / 100.0));
        } catch (const plat::EConvertError& e) {
            p.error = e.message();
            break;
        }
    }
    p.rows = rows;
    return p;
}

} // namespace tradegoods
