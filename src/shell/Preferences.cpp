#include "shell/Preferences.h"
#include "platform/FileSystem.h"
#include "platform/LineError.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "library/EditorPattern.h"

#include <QDir>

namespace prefs {

QString configPath(const QString& appFolder)
{
    return plat::path(appFolder, QStringLiteral("Utilities"), QStringLiteral("Config.sys"));
}

RuleSystemRead readRuleSystem(const QString& appFolder)
{
    RuleSystemRead r;
    const QString file = configPath(appFolder);
    if (!plat::fileExists(file)) return r;
    // mid(12) drops the first 12 characters, the length of "RULE SYSTEM=", without checking what
    // they are. For example, "RULE SYSTEM=Fantasy" gives "Fantasy".
    const QString identifier = plat::TextLines::read(file).line(0).mid(12);
    if (plat::isSafeComponent(identifier))
        r.ruleSystem = identifier;
    else if (identifier.isEmpty())
        r.error = plat::lineError(file, 1, QStringLiteral("no rule system follows \"RULE SYSTEM=\""));
    else
        r.error = plat::lineError(file, 1, QStringLiteral("the rule system \"%1\" cannot name a data folder")
                                               .arg(identifier));
    return r;
}

plat::FileResult writeRuleSystem(const QString& appFolder, const QString& ruleSystem)
{
    return plat::writeLines(configPath(appFolder), {QStringLiteral("RULE SYSTEM=") + ruleSystem});
}

plat::FileResult forgetRuleSystem(const QString& appFolder)
{
    return plat::deleteFile(configPath(appFolder));
}

bool keepChoice(const QString& appFolder, const QString& ruleSystem, bool keep)
{
    const QString file = configPath(appFolder);
    // Without the Utilities folder nothing is written or deleted, and true is returned: a missing
    // folder is not an error.
    if (!plat::folderExists(plat::folderOf(file))) return true;
    if (keep) {
        const plat::FileResult written = writeRuleSystem(appFolder, ruleSystem);
        if (!written) plat::ShowMessage(QStringLiteral("ERROR"), lib::writeFailedMessage(file, written));
        return bool(written);
    }
    // Forgetting when no file exists has already succeeded.
    if (!plat::fileExists(file)) return true;
    const plat::FileResult deleted = forgetRuleSystem(appFolder);
    if (!deleted)
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("The file \"%1\" could not be deleted%2.")
                                                      .arg(QDir::toNativeSeparators(file), deleted.reasonNote()));
    return bool(deleted);
}

} // namespace prefs
