#pragma once
// The rule for names that become file names, free of widgets: editors, sheets
// and the checks of their records share it.
#include <QString>

namespace lib {

// The name rule for names that become file names: none of \ / : * ? " < > | .
// (and no hyphen where `noHyphen`). An empty name passes; it has its own check.
bool NameValidity(const QString& name, bool noHyphen = false);
// "<subject> must not contain the following characters: \ / : * ? " < > | ."
// (with " -" appended where `noHyphen`).
QString nameRuleMessage(const QString& subject, bool noHyphen = false);
// A typed name is usable as a file or folder name: passes the name rule and
// the platform's one-component check.
bool usableName(const QString& name, bool noHyphen = false);

// A record's name is the name of its file and cannot be changed once the
// record is open. The name rule therefore holds for a name that would make a
// new file: one other than the opened record's (letter case aside, since the
// file system finds a file in any letter case).
bool isNewName(const QString& name, const QString& opened);

} // namespace lib
