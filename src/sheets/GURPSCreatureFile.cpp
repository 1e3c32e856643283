#include "sheets/GURPSCreatureFile.h"
#include "sheets/CreatureFile.h"

namespace gurpscreaturefile {

QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    // Both layouts live in the rule system's Creatures folder as <name>.mon.
    return creaturefile::filePath(appFolder, ruleSystem, name);
}

} // namespace gurpscreaturefile
