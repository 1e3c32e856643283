#pragma once
// The rule every group name and every name given to a group member follows:
// none of the characters \ / : * ? " < > | and no dot (names become file
// names, and "?" separates a group from its member in map marks).
#include <QString>

#include <algorithm>

namespace groupnames {

inline bool NameValidity(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|.");
    return std::none_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c); });
}

} // namespace groupnames
