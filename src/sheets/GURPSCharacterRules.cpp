/*
 * Works out the sheet's derived numbers from record lines and text alone. It builds three table
 * rows from one whole number each, totals the carried weight by looking up each carried item's
 * file in its weight category, and moves a carried row into the possessions. Each of these parses
 * through wholeValue(), so empty and non-numeric text give empty rows or skipped entries.
 */
#include "sheets/GURPSCharacterRules.h"
#include "library/EquipmentFile.h"
#include "library/GURPSEquipmentFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <limits>

namespace gurpsrules {

using namespace gurpscharacterfile;

namespace {

std::optional<qint64> wholeValue(const QString& text)
{
    int v = 0;
    // An empty text is refused before parsing; a value is limited to the int range and then
    // widened.
    if (text.isEmpty() || !plat::TryStrToInt(text, v)) return std::nullopt;
    return v;
}

const QString kTooLarge = QStringLiteral("The specified quantity is too large.");

} // namespace

EncumbranceRow encumbranceValues(const QString& basicLift)
{
    EncumbranceRow row;
    const auto v = wholeValue(basicLift);
    if (!v) return row;
    // Basic lift 20 gives 20, 40, 60, 120 and 200.
    const qint64 factors[5] = {1, 2, 3, 6, 10};
    for (int i = 0; i < 5; ++i) row[i] = QString::number(*v * factors[i]);
    return row;
}

EncumbranceRow moveValues(const QString& basicMove)
{
    EncumbranceRow row;
    const auto v = wholeValue(basicMove);
    if (!v) return row;
    // Basic move 10 gives 10, 8, 6, 4 and 2, formatted as reals.
    const double factors[5] = {1.0, 0.8, 0.6, 0.4, 0.2};
    for (int i = 0; i < 5; ++i) row[i] = plat::FloatToStr(double(*v) * factors[i]);
    return row;
}

EncumbranceRow dodgeValues(const QString& dodge)
{
    EncumbranceRow row;
    const auto v = wholeValue(dodge);
    if (!v) return row;
    // Dodge 8 gives 8, 7, 6, 5 and 4; a low dodge runs below zero.
    for (int i = 0; i < 5; ++i) row[i] = QString::number(*v - i);
    return row;
}

QString weightCategory(Family f)
{
    switch (f) {
    case Family::Armor: return QStringLiteral("Armor");
    case Family::Weapons: return QStringLiteral("Weapon");
    // Wealth and other equipment share the Normal folder.
    default: return QStringLiteral("Normal");
    }
}

std::optional<double> itemWeight(const QString& appFolder, const QString& ruleSystem, const QString& category,
                                 const QString& name)
{
    const QString path = equipment::filePath(appFolder, ruleSystem, category, name);
    if (path.isEmpty() || !plat::fileExists(path)) return std::nullopt;
    double w = 0;
    // GURPSEquipmentLine::Weight counts from 1, hence the index one lower.
    const QString text = plat::TextLines::read(path).line(GURPSEquipmentLine::Weight - 1);
    if (!plat::TryReadReal(text, w) || w < 0) return std::nullopt;
    return w;
}

double carriedWeight(const GURPSCharacter& c, const QString& appFolder, const QString& ruleSystem)
{
    double total = 0;
    auto addRows = [&](Family f) {
        // In families with an in-use box, field 0 is the mark, so the name is field 1 and the
        // quantity is the field after it.
        const int nameField = hasInUse(f) ? 1 : 0;
        const QString category = weightCategory(f);
        for (int r = 1; r <= family(f).rows; ++r) {
            const QString& name = c.line(rowLine(f, r, nameField));
            const auto qty = wholeValue(c.line(rowLine(f, r, nameField + 1)));
            if (name.isEmpty() || !qty || *qty < 1) continue;
            if (const auto w = itemWeight(appFolder, ruleSystem, category, name)) total += double(*qty) * *w;
        }
    };
    addRows(Family::Armor);
    addRows(Family::Weapons);
    double coinWeight = 0;
    // Only the carried coins weigh, and a negative count adds nothing. Example: 3 gold and 10
    // silver at a coin weight of 0.02 add 0.26.
    if (plat::TryStrToFloat(c.line(CoinWeight), coinWeight) && coinWeight >= 0)
        for (int k = 0; k < CoinCount; ++k) total += double(std::max(0, c.count(coinCountLine(true, k)))) * coinWeight;
    addRows(Family::Wealth);
    addRows(Family::Other);
    return total;
}

bool transferToPossessions(GURPSCharacter& c, Family f, int row, int amount, QString* error)
{
    if (error) error->clear();
    const int nameField = hasInUse(f) ? 1 : 0;
    const int nameLine = rowLine(f, row, nameField);
    const QString name = c.line(nameLine);
    int quantity = 0;
    // A quantity that is not a whole number stops here, before any line changes.
    if (!plat::TryStrToInt(c.line(nameLine + 1), quantity)) {
        if (error) *error = QStringLiteral("'%1' is not a valid integer value").arg(c.line(nameLine + 1));
        return false;
    }
    int target = 0;
    for (int p = 1; p <= family(Family::Possessions).rows && !target; ++p)
        if (c.line(rowLine(Family::Possessions, p)) == name) target = p;
    if (target) {
        const QString& held = c.line(rowLine(Family::Possessions, target, 1));
        int have = 0;
        if (!plat::TryStrToInt(held, have)) {
            if (error) *error = QStringLiteral("'%1' is not a valid integer value").arg(held);
            return false;
        }
        // Checked in 64 bits: 2147483000 held plus 1000 would wrap in int.
        if (qint64(have) + amount > std::numeric_limits<int>::max()) {
            if (error) *error = kTooLarge;
            return false;
        }
        c.setLine(rowLine(Family::Possessions, target, 1), QString::number(have + amount));
    } else {
        for (int p = 1; p <= family(Family::Possessions).rows && !target; ++p)
            if (c.line(rowLine(Family::Possessions, p)).isEmpty()) target = p;
        // With the possessions full, this returns false with error left empty by the clear above.
        if (!target) return false;
        c.setLine(rowLine(Family::Possessions, target, 0), name);
        c.setLine(rowLine(Family::Possessions, target, 1), QString::number(amount));
        c.setLine(rowLine(Family::Possessions, target, 2), c.line(nameLine + 2));
    }
    // Example: quantity 5 and amount 2 leave 3; amount 5 empties the row and clears its in-use
    // box.
    if (amount >= quantity) {
        if (hasInUse(f)) c.setMark(rowLine(f, row, 0), false);
        c.setLine(nameLine, QString());
        c.setLine(nameLine + 1, QString());
        c.setLine(nameLine + 2, QString());
    } else {
        c.setLine(nameLine + 1, QString::number(quantity - amount));
    }
    return true;
}

} // namespace gurpsrules
