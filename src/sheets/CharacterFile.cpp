#include "sheets/CharacterFile.h"
#include "platform/Paths.h"

namespace characterfile {

QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    return plat::path(appFolder, QStringLiteral("Data"), ruleSystem, QStringLiteral("Characters"),
                      name + QStringLiteral(".chr"));
}

} // namespace characterfile
