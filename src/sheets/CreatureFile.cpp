#include "sheets/CreatureFile.h"
#include "platform/Paths.h"

namespace creaturefile {

QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    return plat::path(appFolder, QStringLiteral("Data"), ruleSystem, QStringLiteral("Creatures"),
                      name + QStringLiteral(".mon"));
}

} // namespace creaturefile
