/*
 * Resolves equipment category names, builds item and picture paths under the data folder, and
 * reads transport values and a weapon hint by position from a raw file of either layout. Every
 * category lookup walks searchOrder, so results follow that order. The path helpers return an
 * empty string instead of a path when a category or name is rejected, and callers must check for
 * that.
 */
#include "library/EquipmentFile.h"
#include "library/GURPSEquipmentFile.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace equipment {

const QStringList& searchOrder()
{
    // Static, so every call returns the same list; its order decides which category
    // categoriesHolding reports first.
    static const QStringList order{QStringLiteral("Armor"), QStringLiteral("Weapon"), QStringLiteral("Normal"),
                                   QStringLiteral("Transport"), QStringLiteral("Construction")};
    return order;
}

const QStringList& sortedCategories()
{
    static const QStringList sorted{QStringLiteral("Armor"), QStringLiteral("Construction"),
                                    QStringLiteral("Normal"), QStringLiteral("Transport"),
                                    QStringLiteral("Weapon")};
    return sorted;
}

QString canonicalCategory(const QString& text)
{
    // Case-insensitive match against the five folders, so "weapon" gives "Weapon"; any other text
    // gives an empty string.
    for (const QString& c : searchOrder())
        if (c.compare(text, Qt::CaseInsensitive) == 0) return c;
    return QString();
}

QString categoryFolder(const QString& appFolder, const QString& ruleSystem, const QString& category)
{
    return plat::dataPath(appFolder, ruleSystem, QStringLiteral("Equipment"), category);
}

static QString itemPath(const QString& appFolder, const QString& ruleSystem, const QString& category,
                        const QString& name, const char* ext)
{
    // If either component fails the check, the result is an empty path, so no path is built from a
    // name that could leave the category folder.
    if (!plat::isSafeComponent(category) || !plat::isSafeComponent(name)) return QString();
    return plat::path(categoryFolder(appFolder, ruleSystem, category), name + QLatin1String(ext));
}

QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& category,
                 const QString& name)
{
    return itemPath(appFolder, ruleSystem, category, name, ".equ");
}

QString picturePath(const QString& appFolder, const QString& ruleSystem, const QString& category,
                    const QString& name)
{
    return itemPath(appFolder, ruleSystem, category, name, ".jpg");
}

QString placeholderPicture(const QString& appFolder)
{
    return plat::path(appFolder, QStringLiteral("Graphics"), QStringLiteral("NoImage_Small.jpg"));
}

QStringList categoriesHolding(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    QStringList found;
    for (const QString& c : searchOrder()) {
        const QString p = filePath(appFolder, ruleSystem, c, name);
        // A rejected name gives an empty path and is skipped, so it yields an empty list without
        // touching the disk.
        if (!p.isEmpty() && plat::fileExists(p)) found << c;
    }
    return found;
}

QString itemNameOf(const QString& fileName)
{
    QString n = fileName;
    // Removes only the first ".equ", in exact letter case: "Axe.equ" gives "Axe", "a.equ.equ"
    // gives "a.equ", and "Axe.EQU" stays unchanged.
    const int at = n.indexOf(QLatin1String(".equ"));
    if (at >= 0) n.remove(at, 4);
    return n;
}

QStringList itemNames(const QString& appFolder, const QString& ruleSystem, const QString& category)
{
    return plat::listNames(categoryFolder(appFolder, ruleSystem, category), QStringLiteral(".equ"));
}

} // namespace equipment

TransportLines transportLinesOf(const plat::TextLines& file, bool gurpsLayout)
{
    // The movement block stands one line lower in the GURPS layout.
    const int shift = gurpsLayout ? GURPSEquipmentLine::MovementGround - EquipmentLine::MovementGround : 0;
    // Line numbers count from 1 and TextLines indexes from 0, so built-in MovementGround 23 reads
    // index 22.
    auto at = [&](int n) { return file.line(n - 1 + shift); };
    // Weight is read without the shift, so this keeps both layouts on the same weight line.
    static_assert(GURPSEquipmentLine::Weight == EquipmentLine::Weight);
    TransportLines t;
    t.weight = file.line(EquipmentLine::Weight - 1);
    t.ground = at(EquipmentLine::MovementGround);
    t.burrow = at(EquipmentLine::MovementBurrow);
    t.water = at(EquipmentLine::MovementWater);
    t.air = at(EquipmentLine::MovementAir);
    t.maxWeight = at(EquipmentLine::MaxWeight);
    // Only an exact "X" sets the flag; "x" or an empty line reads as false.
    t.loadAffectsMovement = at(EquipmentLine::WeightAffectsMovement) == QLatin1String("X");
    return t;
}

QString weaponHintOf(const plat::TextLines& file, bool gurpsLayout)
{
    auto at = [&](int n) { return file.line(n - 1); };
    const QChar cr(13);
    if (gurpsLayout) {
        using L = GURPSEquipmentLine;
        const QList<QPair<const char*, int>> parts{{"Type: ", L::WeaponType}, {"Damage: ", L::Damage},
                                                   {"Reach: ", L::Reach},     {"Accuracy: ", L::Accuracy},
                                                   {"Parry: ", L::Parry},     {"Range: ", L::Range},
                                                   {"Rate: ", L::RateOfFire}};
        QString hint;
        // Every GURPS part gets a trailing carriage return, the last one included.
        for (const auto& [label, line] : parts) hint += QLatin1String(label) + at(line) + cr;
        return hint;
    }
    using L = EquipmentLine;
    // Critical hit and damage, and the two rates of fire, are joined by '/', and nothing follows
    // the range.
    return QStringLiteral("Type: ") + at(L::WeaponType) + cr + QStringLiteral("Damage: ") + at(L::Damage) + cr
           + QStringLiteral("Critical: ") + at(L::CriticalHit) + QLatin1Char('/') + at(L::CriticalDamage) + cr
           + QStringLiteral("Speed: ") + at(L::SpeedFactor) + cr + QStringLiteral("Rate: ") + at(L::RateOfFire1)
           + QLatin1Char('/') + at(L::RateOfFire2) + cr + QStringLiteral("Range: ") + at(L::Range);
}
