#pragma once
// The trading commodities base prices table: the tradeable commodities of a
// rule system, each with a whole-number base price greater than zero.
//
// File "Trading Commodities Base Prices.tab": pairs of lines to the end of
// the file, the name then the price as typed; no header and no count. A file
// with an odd number of lines gives its last commodity an empty price. The
// table window writes the pairs sorted by name; readers take them in file
// order. Read by the table window and by the world map's trade goods window.
#include "library/ProgramTables.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Commodity {
    QString Name;
    QString Price;
    bool operator==(const Commodity&) const = default;
};

struct BasePricesTable : programtables::ProgramTable<BasePricesTable> {
    static inline const QString FileName = QStringLiteral("Trading Commodities Base Prices.tab");

    // In file order.
    QList<Commodity> Items;

    static BasePricesTable read(const QStringList& lines);
    QStringList write() const;

    // The first commodity with exactly this name (letter case counts), or -1.
    int indexOf(const QString& name) const;
    // Its base price as a whole number; false when there is no such commodity
    // or its price is not a whole number.
    bool basePrice(const QString& name, int& price) const;
};

// The commodities as the table window keeps them: sorted by name without
// regard to letter case, so that row i of the window always shows entry i.
// A price change never moves an entry. Names that differ only in letter case
// are refused when a commodity is added or renamed (a file prepared outside
// the program may still hold such pairs; they are kept, in file order).
class CommodityList {
public:
    void clear() { m_items.clear(); }
    int count() const { return int(m_items.size()); }
    const Commodity& at(int i) const { return m_items.at(i); }
    const QList<Commodity>& items() const { return m_items; }
    // "name<TAB>price", the entry text of the hidden list.
    QString entryText(int i) const;
    QStringList entryTexts() const;

    // Inserts at its sorted place (after names equal ignoring case); returns the index.
    int add(const Commodity& c);
    void setPrice(int i, const QString& price);
    void remove(int i);
    // Gives entry i a new name; returns its new index.
    int rename(int i, const QString& name);
    // True when another entry than `except` has this name ignoring letter case.
    bool containsName(const QString& name, int except = -1) const;

    // The refusal of a new name for entry `except` (-1 for a new commodity),
    // empty when the name is accepted.
    QString nameError(const QString& name, int except = -1) const;
    // The refusal of the price of a new commodity, empty when accepted.
    static QString newPriceError(const QString& price);
    // The refusal of a price on OK, empty when accepted.
    static QString priceError(const QString& price);
    // The first refusal over all entries in order, empty when all are valid.
    QString firstPriceError() const;

private:
    QList<Commodity> m_items;
};
