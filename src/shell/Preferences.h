#pragma once
// The preferences file Utilities/Config.sys: one line, "RULE SYSTEM="
// followed by the identifier of the rule system in use.
#include "platform/FileSystem.h"

#include <QString>

namespace prefs {

QString configPath(const QString& appFolder);
// The identifier kept in the file: its first line from the 13th character on.
// Empty when the file is missing, or when the identifier is empty or not a
// single safe path component (it names the data folder); the latter is
// refused naming the file and line: "<file>, line 1: ...".
struct RuleSystemRead {
    QString ruleSystem;
    QString error;
};
RuleSystemRead readRuleSystem(const QString& appFolder);
// Writes the one line; false when it could not be written (no Utilities folder).
plat::FileResult writeRuleSystem(const QString& appFolder, const QString& ruleSystem);
// Deletes the file so that the choice is asked again at the next start.
plat::FileResult forgetRuleSystem(const QString& appFolder);
// Keeps the choice (writes the file) or forgets it (deletes the file), as the
// rule-system dialog's box says. Without a Utilities folder nothing is kept
// and nothing is said; otherwise a file that could not be written, or that
// remains, is told in an ERROR box naming it and the system's reason; then
// false, the file left as it was.
bool keepChoice(const QString& appFolder, const QString& ruleSystem, bool keep);

} // namespace prefs
