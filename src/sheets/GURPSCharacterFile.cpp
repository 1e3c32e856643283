#include "sheets/GURPSCharacterFile.h"
#include "sheets/CharacterFile.h"

namespace gurpscharacterfile {

QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    // Both layouts live in the rule system's Characters folder as <name>.chr.
    return characterfile::filePath(appFolder, ruleSystem, name);
}

} // namespace gurpscharacterfile
