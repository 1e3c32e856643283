/*
 * Parses and writes the commodity base price table as name and price line pairs. It also keeps the
 * table window's working list in name order, ignoring letter case. CommodityList::rename
 * re-inserts through add's sorted insertion, so the order holds after every edit. The error
 * functions return empty text to accept and a message to refuse. nameError and newPriceError check
 * one entry, while firstPriceError runs priceError over all entries in order.
 */
#include "library/BasePricesTable.h"
#include "platform/Numbers.h"

BasePricesTable BasePricesTable::read(const QStringList& lines)
{
    BasePricesTable t;
    // The loop steps by two. value() gives empty text when the last name has no price line; for
    // example, five lines give three commodities, the third with an empty price.
    for (qsizetype i = 0; i < lines.size(); i += 2) t.Items << Commodity{lines.at(i), lines.value(i + 1)};
    return t;
}

QStringList BasePricesTable::write() const
{
    QStringList out;
    for (const Commodity& c : Items) out << c.Name << c.Price;
    return out;
}

int BasePricesTable::indexOf(const QString& name) const
{
    for (int i = 0; i < Items.size(); ++i)
        if (Items.at(i).Name == name) return i;
    return -1;
}

bool BasePricesTable::basePrice(const QString& name, int& price) const
{
    const int i = indexOf(name);
    // When the name is missing, the conversion is never tried and price is left as it was.
    return i >= 0 && plat::TryStrToInt(Items.at(i).Price, price);
}

QString CommodityList::entryText(int i) const
{
    return m_items.at(i).Name + QLatin1Char('\t') + m_items.at(i).Price;
}

QStringList CommodityList::entryTexts() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i) out << entryText(i);
    return out;
}

int CommodityList::add(const Commodity& c)
{
    int i = 0;
    while (i < count() && m_items.at(i).Name.compare(c.Name, Qt::CaseInsensitive) <= 0) ++i;
    m_items.insert(i, c);
    return i;
}

void CommodityList::setPrice(int i, const QString& price)
{
    if (i >= 0 && i < count()) m_items[i].Price = price;
}

void CommodityList::remove(int i)
{
    if (i >= 0 && i < count()) m_items.removeAt(i);
}

int CommodityList::rename(int i, const QString& name)
{
    if (i < 0 || i >= count()) return -1;
    // The entry is taken out before add so it is not compared against its own old place. The
    // returned index may differ from i.
    Commodity c = m_items.takeAt(i);
    c.Name = name;
    return add(c);
}

bool CommodityList::containsName(const QString& name, int except) const
{
    for (int i = 0; i < count(); ++i)
        if (i != except && m_items.at(i).Name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString CommodityList::nameError(const QString& name, int except) const
{
    if (name.isEmpty()) return QStringLiteral("Commodity name cannot be left blank.");
    // The entry text separates name and price with a TAB.
    if (name.contains(QLatin1Char('\t'))) return QStringLiteral("Commodity name cannot contain a tab character.");
    // Passing except skips the entry being renamed, so it may keep its name or change only its
    // letter case.
    if (containsName(name, except)) return QStringLiteral("A commodity with same name already exists.");
    return {};
}

QString CommodityList::newPriceError(const QString& price)
{
    int v = 0;
    if (!plat::TryStrToInt(price, v)) return QStringLiteral("Base price must be a round number.");
    // Zero and negative numbers are refused, so every accepted price is at least 1.
    if (v < 1) return QStringLiteral("Base price must be greater than zero.");
    return {};
}

QString CommodityList::priceError(const QString& price)
{
    int v = 0;
    // The blank test comes first so an empty price gets its own message. newPriceError has no such
    // separate test.
    if (price.isEmpty()) return QStringLiteral("Commoditie base price cannot be a blank value.");
    if (!plat::TryStrToInt(price, v)) return QStringLiteral("Commoditie base price must be a round number.");
    if (v < 1) return QStringLiteral("Commoditie base price must be greater than zero.");
    return {};
}

QString CommodityList::firstPriceError() const
{
    for (const Commodity& c : m_items) {
        const QString e = priceError(c.Price);
        if (!e.isEmpty()) return e;
    }
    return {};
}
