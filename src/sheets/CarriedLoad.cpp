/*
 * Computes the carried weight and the final armor class from the sheet's rows, reading each named
 * item's equipment file through an ItemLookup. The lookup is a function passed in, so any source
 * of lines can stand behind it. Both sums skip a row that lacks a usable quantity, file or value,
 * and go on with the next row.
 */
#include "sheets/CarriedLoad.h"
#include "library/EquipmentFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"

namespace carried {

ItemLookup fileLookup(const QString& appFolder, const QString& ruleSystem)
{
    // The lambda copies both strings, so the lookup does not depend on the caller's arguments
    // staying alive. An empty path or a missing file gives no lines.
    return [appFolder, ruleSystem](const QString& folder, const QString& name) -> std::optional<plat::TextLines> {
        const QString path = equipment::filePath(appFolder, ruleSystem, folder, name);
        if (path.isEmpty() || !plat::fileExists(path)) return std::nullopt;
        return plat::TextLines::read(path);
    };
}

std::optional<int> rowQuantity(const Row& row)
{
    if (row.name.isEmpty() || row.quantity.isEmpty()) return std::nullopt;
    int q = 0;
    if (!plat::TryStrToInt(row.quantity, q) || q < 0) return std::nullopt;
    return q;
}

namespace {

const QString kArmor = QStringLiteral("Armor");
const QString kWeapon = QStringLiteral("Weapon");
const QString kNormal = QStringLiteral("Normal");

double rowsWeight(const QVector<Row>& rows, const QString& folder, const ItemLookup& items)
{
    double total = 0;
    for (const Row& row : rows) {
        const auto q = rowQuantity(row);
        if (!q) continue;
        const auto file = items(folder, row.name);
        if (!file) continue;
        double w = 0;
        // Written as !(w >= 0) so that a NaN weight is dropped too, which a plain w < 0 test would
        // let through.
        if (!plat::TryReadReal(file->line(EquipmentLine::Weight - 1), w) || !(w >= 0)) continue;
        total += w * *q;
    }
    return total;
}

qint64 rowsRating(const QVector<Row>& rows, const QString& folder, bool everyRow, const ItemLookup& items)
{
    qint64 sum = 0;
    for (const Row& row : rows) {
        if (!everyRow && !row.inUse) continue;
        const auto q = rowQuantity(row);
        if (!q) continue;
        const auto file = items(folder, row.name);
        if (!file) continue;
        const QString text = file->line(EquipmentLine::ArmorRating - 1);
        int rating = 0;
        // An empty rating line leaves rating at 0, so the row adds nothing but is not treated as
        // bad; text that is not a whole number skips the row. The product is taken in qint64, so a
        // large rating times a large quantity stays in range.
        if (!text.isEmpty() && !plat::TryStrToInt(text, rating)) continue;
        sum += qint64(rating) * *q;
    }
    return sum;
}

} // namespace

double carriedWeight(const Inputs& in, const ItemLookup& items)
{
    double total = rowsWeight(in.armor, kArmor, items) + rowsWeight(in.weapons, kWeapon, items);
    double unit = 0;
    // A coin weight that is not a number of 0 or more leaves out every coin.
    if (plat::TryStrToFloat(in.coinWeight, unit) && unit >= 0)
        for (int count : in.coins) total += unit * count;
    total += rowsWeight(in.wealth, kNormal, items);
    total += rowsWeight(in.other, kNormal, items);
    return total;
}

std::optional<qint64> finalArmorClass(const Inputs& in, const ItemLookup& items)
{
    int base = 0, modifier = 0;
    if (!plat::TryStrToInt(in.baseArmorClass, base) || !plat::TryStrToInt(in.armorClassModifier, modifier))
        return std::nullopt;
    // Wealth rows pass everyRow = true, so they count whether or not they are in use; the other
    // families count only rows in use.
    return qint64(base) + modifier + rowsRating(in.armor, kArmor, false, items)
           + rowsRating(in.weapons, kWeapon, false, items) + rowsRating(in.wealth, kNormal, true, items)
           + rowsRating(in.other, kNormal, false, items);
}

} // namespace carried
