/*
 * Pure functions behind the group window, sharing no state: the screen preset lookup, repair and
 * key checks for number edits, a member's panel texts, picture path and weapon hint, the travel
 * load factors, and name and index checks. The factors are percentages that rateWithFactor turns
 * into a rounded whole rate, and ownLoadFactor reuses memberTransportFactor. File lookups answer
 * with an empty path or no value when the file cannot be found.
 */
#include "play/GroupRules.h"
#include "game/GroupNames.h"
#include "library/EquipmentFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cmath>

namespace grouprules {

std::optional<WindowPreset> windowPreset(QSize screen)
{
    const int w = screen.width();
    const int h = screen.height();
    // Bounds are inclusive and checked in order: 1366x768 gives preset 1, 1920x1080 gives preset
    // 3, 1920x1200 is past preset 3's height of 1199 and gives preset 4, and 1024x768 gives none.
    if (w >= 1280 && w <= 1439 && h >= 768 && h <= 1024) return WindowPreset{1, -150, -161, 8, 4, 6, 4};
    if (w >= 1440 && w <= 1679 && h >= 900 && h <= 1200) return WindowPreset{2, 0, 0, 12, 6, 8, 6};
    if (w >= 1680 && w <= 1920 && h >= 1050 && h <= 1199) return WindowPreset{3, 150, 240, 16, 6, 11, 7};
    if (w >= 1920 && h >= 1200) return WindowPreset{4, 150, 480, 20, 8, 14, 9};
    return std::nullopt;
}

QString repairNumber(QString s)
{
    if (s.isEmpty()) s = QStringLiteral("0");
    const int first = int(s.indexOf(QLatin1Char('-')));
    // A minus after the first character is dropped, so "5-3" becomes "53"; "-5-3" keeps its
    // leading minus and gives "-53", while "--5" is left to the double-minus step below and gives
    // "-5".
    if (first >= 1) {
        s.remove(first, 1);
    } else {
        // No minus sign, or one in front: a later one from the third character on goes.
        const int next = int(s.indexOf(QLatin1Char('-'), 1));
        if (next >= 2) s.remove(next, 1);
    }
    const int twice = int(s.indexOf(QStringLiteral("--")));
    if (twice >= 0) s.remove(twice, 1);
    return s;
}

bool keyAllowed(QChar typed, bool allowMinus)
{
    // Only ASCII digits pass, though isDigit accepts the digits of other scripts too; character 8
    // is backspace.
    if (typed.isDigit() && typed.unicode() < 128) return true;
    if (typed == QChar(8)) return true;
    return allowMinus && typed == QLatin1Char('-');
}

std::pair<QString, QString> summaryLines(const GroupMember& m, bool gurps)
{
    if (gurps) return {m.isCharacter() ? m.Class : m.Race, QString()};
    if (m.isCharacter())
        return {m.Race + QStringLiteral(", ") + m.Class, QStringLiteral("Level: ") + QString::number(m.Level)};
    return {m.Race, QStringLiteral("Hit dice: ") + QString::number(m.HitDice) + QStringLiteral(", Morale: ")
                        + QString::number(m.Morale)};
}

QString memberPicturePath(const QString& appFolder, const QString& ruleSystem, const GroupMember& m)
{
    const QString& name = m.isCharacter() ? m.Name : m.Race;
    // A name that fails plat::isSafeComponent yields an empty path.
    if (!plat::isSafeComponent(name)) return QString();
    const QString folder = m.isCharacter() ? QStringLiteral("Characters") : QStringLiteral("Creatures");
    return plat::dataPath(appFolder, ruleSystem, folder, name + QStringLiteral(".jpg"));
}

QStringList weaponItems(const GroupMember& m)
{
    QStringList items;
    for (const QString& w : m.Weapons)
        if (!w.isEmpty()) items << w;
    plat::sortNames(items);
    return items;
}

std::optional<QString> weaponHint(const QString& appFolder, const QString& ruleSystem, const QString& weapon)
{
    const QString file = equipment::filePath(appFolder, ruleSystem, QStringLiteral("Weapon"), weapon);
    if (file.isEmpty() || !plat::fileExists(file)) return std::nullopt;
    QString hint = weaponHintOf(plat::TextLines::read(file), ruleSystem == QLatin1String("GURPS"));
    // The parts stand on lines of their own; no empty line after the last.
    hint.replace(QChar(13), QChar(10));
    while (hint.endsWith(QChar(10))) hint.chop(1);
    return hint;
}

double groupTransportFactor(double load, int capacity)
{
    // Load 30 on capacity 120 gives 75; load 150 on capacity 100 gives -50, as nothing here stops
    // at 0.
    if (capacity == 0) return load > 0 ? 0 : 100;
    return 100 - load * 100 / capacity;
}

double memberTransportFactor(double load, int capacity)
{
    // Overload is tested first, so capacity 0 with load 0 falls through to the next line and gives
    // 100.
    if (capacity < load) return 0;
    if (capacity == 0) return 100;
    return 100 - load * 100 / capacity;
}

double ownLoadFactor(double carried, int maxLoad)
{
    // The same share as a member's transport, with the maximum load as its capacity.
    return memberTransportFactor(carried, maxLoad);
}

int rateWithFactor(int rate, double factor)
{
    // Rate 5 at factor 50 gives 2.5, which rounds to 2; a non-finite product gives 0, and the
    // clamp keeps the value within int before rounding.
    const double value = rate * factor / 100;
    if (!std::isfinite(value)) return 0;
    return plat::RoundHalfEven(std::clamp(value, -2147483648.0, 2147483647.0));
}

bool NameValidity(const QString& name)
{
    return groupnames::NameValidity(name);
}

int indexAfterPrefix(const QString& componentName, const QString& prefix)
{
    // With prefix "edtMember", "edtMember12" gives 12, while "edtMember" or "edtMember1a" gives
    // -1; a run of digits too long for an int fails toInt and also gives -1.
    if (!componentName.startsWith(prefix)) return -1;
    const QString rest = componentName.mid(prefix.size());
    if (rest.isEmpty()) return -1;
    for (QChar c : rest)
        if (!c.isDigit()) return -1;
    bool ok = false;
    const int i = rest.toInt(&ok);
    return ok ? i : -1;
}

} // namespace grouprules
