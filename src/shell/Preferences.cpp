#include "shell/Preferences.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace prefs {

QString configPath(const QString& appFolder)
{
    return plat::path(appFolder, QStringLiteral("Utilities"), QStringLiteral("Config.sys"));
}

QString readRuleSystem(const QString& appFolder)
{
    const QString file = configPath(appFolder);
    if (!plat::fileExists(file)) return QString();
    const QString identifier = plat::TextLines::read(file).line(0).mid(12);
    return plat::isSafeComponent(identifier) ? identifier : QString();
}

plat::FileResult writeRuleSystem(const QString& appFolder, const QString& ruleSystem)
{
    return plat::writeLines(configPath(appFolder), {QStringLiteral("RULE SYSTEM=") + ruleSystem});
}

void forgetRuleSystem(const QString& appFolder)
{
    plat::deleteFile(configPath(appFolder));
}

} // namespace prefs
