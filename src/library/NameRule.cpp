/*
 * Checks names bound for file names against a fixed character set and the platform's one-component
 * check. It also compares a typed name with the opened one.
 */
#include "library/NameRule.h"
#include "platform/Paths.h"

namespace lib {

bool NameValidity(const QString& name, bool noHyphen)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|.");
    for (QChar c : name) {
        if (forbidden.contains(c)) return false;
        if (noHyphen && c == QLatin1Char('-')) return false;
    }
    return true;
}

QString nameRuleMessage(const QString& subject, bool noHyphen)
{
    return subject + QStringLiteral(" must not contain the following characters: \\ / : * ? \" < > | .")
           + (noHyphen ? QStringLiteral(" -") : QString());
}

bool usableName(const QString& name, bool noHyphen)
{
    return NameValidity(name, noHyphen) && plat::isSafeComponent(name);
}

bool isNewName(const QString& name, const QString& opened)
{
    // compare returns 0 for equal text in any letter case, so "rope" against an opened "Rope" is
    // not a new name.
    return name.compare(opened, Qt::CaseInsensitive) != 0;
}

} // namespace lib
