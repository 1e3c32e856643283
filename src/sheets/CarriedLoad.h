#pragma once
// The two values the character sheet computes from its carried rows: the
// carried weight and the final armor class. Each item's weight (line 3) and
// armor rating (line 20) come from its equipment file. A row whose quantity,
// weight or rating does not convert, or is negative, counts for nothing and
// the sum goes on; nothing the user typed is ever rewritten.
#include "platform/TextFile.h"

#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace carried {

// One carried row as the sheet holds it.
struct Row {
    QString name;
    QString quantity;
    bool inUse = false;
};

struct Inputs {
    QVector<Row> armor;    // folder Armor; armor class only when in use
    QVector<Row> weapons;  // folder Weapon; armor class only when in use
    QVector<Row> wealth;   // folder Normal; armor class always
    QVector<Row> other;    // folder Normal; armor class only when in use
    QString coinWeight;    // the weight of one coin, typed with the user's separator
    std::array<int, 5> coins{};  // carried platinum, gold, electrum, silver, copper
    QString baseArmorClass;
    QString armorClassModifier;
};

// The lines of the equipment file <folder>/<name>.equ; nothing when the name
// cannot be a file name or no such file exists.
using ItemLookup = std::function<std::optional<plat::TextLines>(const QString& folder, const QString& name)>;
// Reads the files of Data/<ruleSystem>/Equipment below the program folder.
ItemLookup fileLookup(const QString& appFolder, const QString& ruleSystem);

// The quantity of a row that takes part: its name and quantity are set and
// the quantity is a whole number of 0 or more.
std::optional<int> rowQuantity(const Row& row);

// Every armor, weapon, wealth and other row's quantity times its item's
// weight, plus every carried coin times the weight of one coin (coins count
// for nothing while that weight is not a number of 0 or more).
double carriedWeight(const Inputs& in, const ItemLookup& items);
// Base plus modifier plus the armor ratings of the rows that count. Nothing
// when the base or the modifier is not a whole number.
std::optional<qint64> finalArmorClass(const Inputs& in, const ItemLookup& items);

} // namespace carried
