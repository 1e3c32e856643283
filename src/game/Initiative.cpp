/*
 * Implements the initiative command. It lists loaded members by index, reads a weapon's speed
 * factor from its equipment file, sums and formats values for the result list, and runs settle.
 * settle clears every member's result, then handles each chosen member in turn: it builds a
 * Pending with the four parts and their total, passes it to the caller's Settler, stores the
 * confirmed text in the member, and reports it through onResult. An exception from
 * weaponSpeedValue leaves settle at once.
 */
#include "game/Initiative.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/LineError.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace initiative {

QList<MemberRef> loadedMembers(const Groups& groups)
{
    QList<MemberRef> out;
    for (int g = 0; g < groups.size(); ++g)
        for (int m = 0; m < groups.at(g).Members.size(); ++m) out << MemberRef{g, m};
    return out;
}

QString memberEntry(const QString& group, const QString& member)
{
    return group + QLatin1Char('\t') + member;
}

namespace {

// The weapon's equipment file; empty when there is none to read.
QString weaponFile(const QString& dataFolder, const QString& weaponInUse)
{
    const QString fileName = weaponInUse + QStringLiteral(".equ");
    // The check covers the full file name with its ".equ" extension. An empty weapon names no
    // file.
    if (weaponInUse.isEmpty() || !plat::isSafeComponent(fileName)) return QString();
    const QString file = plat::path(dataFolder, QStringLiteral("Equipment"), QStringLiteral("Weapon"), fileName);
    // A missing file gives an empty path, which the caller reads as a speed of "0".
    return plat::fileExists(file) ? file : QString();
}

} // namespace

int weaponSpeedValue(const QString& dataFolder, const QString& weaponInUse, QString& text)
{
    const QString file = weaponFile(dataFolder, weaponInUse);
    const QString speed = file.isEmpty() ? QString() : plat::TextLines::read(file).line(WeaponSpeedLine);
    // An empty or missing line becomes "0", so only text that is present but not an integer can
    // throw.
    text = speed.isEmpty() ? QStringLiteral("0") : speed;
    int value = 0;
    if (!plat::TryStrToInt(text, value))
        throw plat::EConvertError(plat::lineError(file, WeaponSpeedLine + 1,
                                                  QStringLiteral("'%1' is not a valid integer value").arg(text)));
    return value;
}

qint64 partValue(const QString& text)
{
    int v = 0;
    // The value is parsed as an int, so any text that does not convert, including a number beyond
    // int range, counts as 0.
    return plat::TryStrToInt(text, v) ? v : 0;
}

qint64 sum(const QString& base, const QString& modifier, const QString& weaponSpeed, const QString& dieRoll)
{
    // Four int-range parts added in qint64 cannot overflow.
    return partValue(base) + partValue(modifier) + partValue(weaponSpeed) + partValue(dieRoll);
}

QString valueText(qint64 value)
{
    // The magnitude is padded and the sign put in front: -7 gives "0007" and then "-0007", and
    // 12345 stays "12345".
    const QString digits = QString::number(value < 0 ? -value : value).rightJustified(4, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString resultEntry(qint64 value, const QString& member, const QString& group)
{
    return valueText(value) + QLatin1Char(' ') + member + QStringLiteral(" (") + group + QLatin1Char(')');
}

bool comesBefore(qint64 value, const QString& entry, qint64 otherValue, const QString& otherEntry)
{
    if (value != otherValue) return value < otherValue;
    // Every entry begins with its value text, so for equal values the comparison in effect starts
    // at the member name.
    return entry.compare(otherEntry, Qt::CaseInsensitive) < 0;
}

void settle(Groups& groups, const QList<MemberRef>& chosen, const QString& dataFolder, const Settler& settler,
            const std::function<void(const Result&)>& onResult)
{
    // Members not chosen lose their result; chosen ones get a new one below.
    // Clearing all of them first means a run stopped part way leaves no old
    // result beside the new list.
    for (const MemberRef& r : loadedMembers(groups)) groups[r.group].Members[r.member].InitiativeResult.clear();

    for (const MemberRef& r : chosen) {
        // References outside the current groups are skipped without a message.
        if (r.group < 0 || r.group >= groups.size() || r.member < 0
            || r.member >= groups.at(r.group).Members.size())
            continue;
        const Group& group = groups.at(r.group);
        const GroupMember& member = group.Members.at(r.member);
        Pending p;
        p.ref = r;
        p.caption = QStringLiteral("INITIATIVE MODIFIERS - ") + group.Name + QStringLiteral(" - ") + member.Name;
        p.base = QString::number(member.Initiative);
        p.modifier = QString::number(member.InitiativeModifier);
        p.dieRoll = QStringLiteral("0");
        // A weapon speed that is not a whole number ends the run here.
        const qint64 total =
            qint64(weaponSpeedValue(dataFolder, member.WeaponInUse, p.weaponSpeed)) + member.Initiative
            + member.InitiativeModifier;
        p.finalValue = QString::number(total);
        // The names are copied before the Settler runs and are used for the result entry.
        const QString groupName = group.Name;
        const QString memberName = member.Name;

        const std::optional<QString> confirmed = settler(p);
        GroupMember& target = groups[r.group].Members[r.member];
        if (!confirmed) {
            target.InitiativeResult.clear();
            continue;
        }
        target.InitiativeResult = *confirmed;
        int value = 0;
        // If the confirmed text is not an int, the value stays 0 while the member keeps the text
        // as typed: "abc" is stored, and the list shows "0000 <member> (<group>)".
        plat::TryStrToInt(*confirmed, value);
        // onResult is optional; an empty function skips reporting, but the result is still stored.
        if (onResult) onResult(Result{value, resultEntry(value, memberName, groupName), groupName, memberName});
    }
}

} // namespace initiative
