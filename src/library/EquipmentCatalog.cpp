/*
 * Turns equipment files into widget-free monitor rows, column captions and sorts. makeRow reads
 * each field from the file line that the layout's table assigns to it, indexed by the Field or
 * GURPSField enum, and normalises the movement rates and the weight mark on the way. readCategory
 * applies it to every file of a category folder, and builtinRow/gurpsRow apply it to lines already
 * read. The caption functions merge paired fields into single columns, sortRows reorders rows by
 * one field and reports each row whose key does not convert, and SortState keeps the direction
 * that header clicks toggle.
 */
#include "library/EquipmentCatalog.h"

#include "library/EquipmentFile.h"
#include "library/GURPSEquipmentFile.h"
#include "library/RecordListing.h"
#include "platform/FileSystem.h"
#include "platform/LineError.h"
#include "platform/LineIndex.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace catalog {

namespace {

QString rate(const QString& text)
{
    // An empty movement rate reads as "0", which lets movementCaption blank a row whose four rates
    // are all missing.
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString mark(const QString& text)
{
    // Only exactly "X" becomes "Yes"; any other text, lowercase "x" included, becomes empty.
    return text == QLatin1String("X") ? QStringLiteral("Yes") : QString();
}

QString pair(const QString& a, const QString& b)
{
    // Both parts are needed: "19" and "2" give "19/2", while "19" and "" give an empty column.
    return !a.isEmpty() && !b.isEmpty() ? a + QLatin1Char('/') + b : QString();
}

} // namespace

namespace {

// The file line of each field, in the order of the fields of each layout.
constexpr int kBuiltinLines[Field::Count] = {
    EquipmentLine::Name, EquipmentLine::Value, EquipmentLine::Weight, EquipmentLine::Size,
    EquipmentLine::ArmorClass, EquipmentLine::HitPoints, EquipmentLine::SavingThrow, EquipmentLine::WeaponType,
    EquipmentLine::Damage, EquipmentLine::CriticalHit, EquipmentLine::CriticalDamage, EquipmentLine::SpeedFactor,
    EquipmentLine::RateOfFire1, EquipmentLine::RateOfFire2, EquipmentLine::Range, EquipmentLine::ArmorRating,
    EquipmentLine::ArmorPoints, EquipmentLine::ArmorRegeneration, EquipmentLine::MovementGround,
    EquipmentLine::MovementBurrow, EquipmentLine::MovementWater, EquipmentLine::MovementAir,
    EquipmentLine::MaxWeight, EquipmentLine::WeightAffectsMovement};
// makeRow and lineOf index this table by GURPSField value, so its entries must stay in the enum's
// order, as kBuiltinLines follows Field.
constexpr int kGURPSLines[GURPSField::Count] = {
    GURPSEquipmentLine::Name, GURPSEquipmentLine::Value, GURPSEquipmentLine::Weight,
    GURPSEquipmentLine::TechLevel, GURPSEquipmentLine::Size, GURPSEquipmentLine::LC,
    GURPSEquipmentLine::WeaponType, GURPSEquipmentLine::Damage, GURPSEquipmentLine::Strength,
    GURPSEquipmentLine::DamageType, GURPSEquipmentLine::Reach, GURPSEquipmentLine::Accuracy,
    GURPSEquipmentLine::Parry, GURPSEquipmentLine::Range, GURPSEquipmentLine::RateOfFire,
    GURPSEquipmentLine::Bulk, GURPSEquipmentLine::Shots, GURPSEquipmentLine::Recoil,
    GURPSEquipmentLine::ArmorLocation, GURPSEquipmentLine::ArmorDR, GURPSEquipmentLine::MovementGround,
    GURPSEquipmentLine::MovementBurrow, GURPSEquipmentLine::MovementWater, GURPSEquipmentLine::MovementAir,
    GURPSEquipmentLine::MaxWeight, GURPSEquipmentLine::WeightAffectsMovement};

// The row of either layout from any source of lines: at(n) is line n (from
// 1). The movement rates show "0" for an empty line, the weight mark "Yes".
template <int Count, class At>
Row makeRow(const QString& fileName, At at, const int (&lines)[Count], int firstRate, int markField, bool gurps)
{
    Row r;
    r.fileName = fileName;
    r.gurpsLayout = gurps;
    r.fields.reserve(Count);
    for (int f = 0; f < Count; ++f) {
        // lines[f] maps field f to its 1-based file line; the caller's `at` converts that to its
        // source's own indexing.
        const QString text = at(lines[f]);
        // The mark field goes through mark(), the four fields starting at firstRate go through
        // rate(), and the rest are kept as they are. In the built-in layout GroundMovement is
        // field 18, so fields 18 to 21 (ground, burrow, water, air) read "0" when empty.
        r.fields << (f == markField ? mark(text) : f >= firstRate && f < firstRate + 4 ? rate(text) : text);
    }
    return r;
}

template <class At>
Row makeBuiltinRow(const QString& fileName, At at)
{
    // The four movement fields must stay adjacent in both enums, starting at GroundMovement, for
    // makeRow's rate range to cover exactly them.
    return makeRow(fileName, at, kBuiltinLines, Field::GroundMovement, Field::WeightAffectsMovement, false);
}

template <class At>
Row makeGURPSRow(const QString& fileName, At at)
{
    return makeRow(fileName, at, kGURPSLines, GURPSField::GroundMovement, GURPSField::WeightAffectsMovement, true);
}

} // namespace

int lineOf(int field, bool gurpsLayout)
{
    // A field number outside the layout gives 0, meaning no line.
    if (gurpsLayout) return field >= 0 && field < GURPSField::Count ? kGURPSLines[field] : 0;
    return field >= 0 && field < Field::Count ? kBuiltinLines[field] : 0;
}

Row builtinRow(const QString& fileName, const plat::TextLines& lines)
{
    // `at` receives 1-based line numbers while TextLines::line is indexed from 0, hence n - 1.
    return makeBuiltinRow(fileName, [&](int n) { return lines.line(n - 1); });
}

Row gurpsRow(const QString& fileName, const plat::TextLines& lines)
{
    return makeGURPSRow(fileName, [&](int n) { return lines.line(n - 1); });
}

QList<Row> readCategory(const QString& appFolder, const QString& ruleSystem, const QString& category,
                        bool gurpsLayout)
{
    QList<Row> rows;
    // The folder is looked up once; every listed name is then the exact name
    // of its file, so each file is opened directly.
    QString folder = plat::resolve(equipment::categoryFolder(appFolder, ruleSystem, category));
    // The slash is added so that folder + file forms the file's path.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    // The files are listed once, in name order, and that order becomes the order of the rows.
    const QStringList files = lib::filesInNameOrder(folder, QStringLiteral(".equ"));
    rows.reserve(files.size());
    for (const QString& file : files) {
        const QString name = equipment::itemNameOf(file);
        QFile f(folder + file);
        // A file that cannot be opened is decoded from an empty byte array, so it still yields a
        // row in its place instead of being skipped.
        const plat::LineIndex lines = plat::LineIndex::decode(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        auto at = [&](int n) { return lines.text(n - 1); };
        rows << (gurpsLayout ? makeGURPSRow(name, at) : makeBuiltinRow(name, at));
    }
    return rows;
}

QString movementCaption(const QString& ground, const QString& water, const QString& air, const QString& burrow)
{
    const QString zero = QStringLiteral("0");
    // The comparison is with exactly "0", so "00" or "0.0" still produce a caption. Because
    // makeRow turns empty rates into "0", four empty lines give an empty caption.
    if (ground == zero && water == zero && air == zero && burrow == zero) return QString();
    // The order is ground/water/air/burrow, which differs from the field order
    // ground/burrow/water/air: ground 12 and air 6 give "12/0/6/0".
    return ground + QLatin1Char('/') + water + QLatin1Char('/') + air + QLatin1Char('/') + burrow;
}

QStringList builtinCaptions(const Row& row, bool showRecordName)
{
    const QStringList& f = row.fields;
    // This gives 19 columns: the critical and rate-of-fire pairs each merge two fields and
    // movement merges four, taking the 24 fields down to 19.
    return {showRecordName ? f[Field::Name] : row.fileName,
            f[Field::Value],
            f[Field::Weight],
            f[Field::Size],
            f[Field::ArmorClass],
            f[Field::HitPoints],
            f[Field::SavingThrow],
            f[Field::WeaponType],
            f[Field::Damage],
            pair(f[Field::CriticalHit], f[Field::CriticalDamage]),
            f[Field::SpeedFactor],
            pair(f[Field::RateOfFire1], f[Field::RateOfFire2]),
            f[Field::Range],
            f[Field::ArmorRating],
            f[Field::ArmorPoints],
            f[Field::ArmorRegeneration],
            movementCaption(f[Field::GroundMovement], f[Field::WaterMovement], f[Field::AirMovement],
                            f[Field::BurrowMovement]),
            f[Field::MaxWeight],
            f[Field::WeightAffectsMovement]};
}

QStringList gurpsCaptions(const Row& row, bool showRecordName)
{
    const QStringList& f = row.fields;
    QStringList out{showRecordName ? f[GURPSField::Name] : row.fileName};
    // The loop takes the 19 fields from Value to ArmorDR in enum order and relies on them being
    // contiguous. With the name, movement, MaxWeight and the weight mark the row has 23 columns.
    for (int i = GURPSField::Value; i <= GURPSField::ArmorDR; ++i) out << f[i];
    out << movementCaption(f[GURPSField::GroundMovement], f[GURPSField::WaterMovement],
                           f[GURPSField::AirMovement], f[GURPSField::BurrowMovement])
        << f[GURPSField::MaxWeight] << f[GURPSField::WeightAffectsMovement];
    return out;
}

namespace {

QString intError(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

// The numeric key of a field, or the conversion message when it has none.
std::optional<double> numericKey(const QString& text, Compare kind, QString& error)
{
    if (kind == Compare::Whole) {
        // An empty whole-number field sorts as 0.
        if (text.isEmpty()) return 0.0;
        int v = 0;
        if (plat::TryStrToInt(text, v)) return double(v);
        error = intError(text);
        return std::nullopt;
    }
    if (kind == Compare::ValueDigits) {
        QString digits;
        // Only ASCII digits are kept, so "1,250 gp" sorts as 1250 and "2.5" becomes 25. Empty text
        // becomes "0".
        for (QChar c : text)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
        if (text.isEmpty()) digits = QStringLiteral("0");
        int v = 0;
        if (plat::TryStrToInt(digits, v)) return double(v);
        // The message quotes the stripped digits, not the field's original text.
        error = intError(digits);
        return std::nullopt;
    }
    double v = 0;
    // Real keys have no empty-text case; whatever TryReadReal rejects is reported.
    if (plat::TryReadReal(text, v)) return v;
    error = QStringLiteral("'%1' is not a valid floating point value").arg(text);
    return std::nullopt;
}

} // namespace

QList<SortFailure> sortRows(QList<Row>& rows, int field, Compare kind, bool descending)
{
    QList<SortFailure> failures;
    if (kind == Compare::Text) {
        std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
            // The comparison is case-sensitive by UTF-16 code unit, so "Zebra" sorts before
            // "apple".
            const int c = a.fields[field].compare(b.fields[field], Qt::CaseSensitive);
            // Descending only flips the comparison; the stable sort keeps equal keys in their
            // previous order in both directions.
            return descending ? c > 0 : c < 0;
        });
        return failures;
    }
    // Keys are converted once; rows without one keep their order at the end.
    struct Keyed {
        // Each key is converted once per row, not on every comparison.
        double key;
        Row row;
    };
    QList<Keyed> good;
    QList<Row> bad;
    for (Row& r : rows) {
        QString error;
        if (const std::optional<double> k = numericKey(r.fields[field], kind, error)) {
            good.append(Keyed{*k, std::move(r)});
        } else {
            // lineOf gives the file line of the sorted field for this row's own layout, so one
            // message points at the exact line that failed.
            failures << SortFailure{r.fileName, plat::lineError(r.fileName + QStringLiteral(".equ"),
                                                                lineOf(field, r.gurpsLayout), error)};
            // Every row is moved out of `rows` into one of the two lists, which is why the list is
            // cleared before being rebuilt.
            bad << std::move(r);
        }
    }
    std::stable_sort(good.begin(), good.end(), [&](const Keyed& a, const Keyed& b) {
        return descending ? a.key > b.key : a.key < b.key;
    });
    rows.clear();
    for (Keyed& k : good) rows << std::move(k.row);
    // Failing rows follow all sorted rows in their original relative order, whichever direction
    // was asked for.
    rows << bad;
    return failures;
}

bool SortState::next(const QString& key)
{
    // Starting from "Name_A", a click on Value gives ascending and "Value_A", a second click gives
    // descending and "Value_D", and a third click gives ascending again, since "Value_D" is not
    // "Value_A".
    const bool descending = text == key + QLatin1String("_A");
    text = key + (descending ? QLatin1String("_D") : QLatin1String("_A"));
    return descending;
}

} // namespace catalog
